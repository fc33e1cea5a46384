#pragma once

#include <filesystem>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "platform/async/Event.h"
#include "platform/math/Color.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Material.h"
#include "platform/scene/Engine.h"

namespace sw {

class Camera;
class CameraBrain;
class Drawable;
class InterfaceBatch;
class Light;
class LodGroup;
class PlanarReflection;
class VirtualCamera;
class Window;

// What a quality level changes. Level 0 is for the weakest phones, 3 for the strongest.
struct QualitySettings {
    float renderScale = 1;      // the share of the screen's pixels that the 3D scene is drawn at
    int shadowMapSize = 0;      // texels along a side of the sun's shadow map; 0 draws no shadows
    float shadowDistance = 40;  // metres from the camera that shadows reach
    float reflectionScale = 0;  // the share of the screen for reflection textures; 0 makes none
    float particleFactor = 1;   // the share of particles emitted
    float lodBias = 1;          // above 1 keeps detailed models further away
    int msaaSamples = 1;        // 1 is no multisampling

    static constexpr int kLevels = 4;
    static QualitySettings ForLevel(int level);
};

// Distance fog, in the scene's shaders.
struct Fog {
    bool enabled = true;
    Color color = Rgb(0xBFD9E0);
    float start = 40;   // metres where it begins (linear fog)
    float end = 450;    // metres where it hides everything (linear fog)
    float density = 0;  // above 0: exponential fog of this density instead of linear
};

// The light and air of a scene: the sky, the ambient light that comes from it, and the fog.
struct Environment {
    Color skyTop = Rgb(0x3F7FB8);
    Color skyHorizon = Rgb(0xC4E2EC);
    Color ground = Rgb(0x5E6B55);
    float ambientIntensity = 1;
    Fog fog;
    // Drawn behind everything in place of the gradient when set: a full-screen material.
    std::shared_ptr<Material> skyMaterial;
    float sunDiscSize = 1;  // 0 hides the disc that the gradient sky draws round the sun
};

// A material drawn over a camera's whole picture: fog, fades, tints, the look under water. Its shader gets the
// picture as _MainTex, in screen colours, and the depth as _SceneDepth when the camera makes it; its colour
// properties arrive in linear light, as every material's do (common.glsl's ToScreen and ToLinear convert).
struct FullScreenPass {
    enum class Stage {
        BeforeTransparent,  // over the opaque scene and the sky; see-through things are drawn over it
        AfterTransparent,   // over the whole scene
    };
    std::string name;
    std::shared_ptr<Material> material;
    Stage stage = Stage::AfterTransparent;
    int order = 0;  // lower first within a stage
    bool enabled = true;
};

// The passes that a camera's picture gets this frame from the features of its renderer.
class RenderPassQueue {
public:
    void Enqueue(FullScreenPass& pass) { passes.push_back(&pass); }
    const std::vector<FullScreenPass*>& GetPasses() const { return passes; }
    void Clear() { passes.clear(); }

private:
    std::vector<FullScreenPass*> passes;
};

// Measurements of the last frame drawn.
struct RenderStats {
    int drawCalls = 0;
    long long triangles = 0;
    int visible = 0;  // drawables drawn by some camera
    int culled = 0;   // drawables that a camera left out
    int cameras = 0;
    double glMilliseconds = 0;     // time in the drawing layer's GL work, the wait for the GPU included
    double glCpuMilliseconds = 0;  // of that, the time that the drawing thread itself ran
};

// The engine's drawing on OpenGL ES 3.0: the cameras, the scene, the passes and the interface. Made by the game's
// runtime after the window and added to the engine before the interface's module, so that quads added in that
// module's Render hook go over the scene of the same frame; the runtime swaps the window after each frame. Drawables,
// cameras and lights join it while enabled. Virtual cameras move their real cameras after the late update.
class Renderer : public EngineModule {
public:
    explicit Renderer(Window& window);
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The renderer of the running game, or null.
    static Renderer* Find();

    // Quality, 0 to 3.
    int GetQuality() const { return quality; }
    void SetQuality(int level);
    const QualitySettings& GetQualitySettings() const { return settings; }
    // Overrides single settings of the current level, until the level changes.
    void SetQualitySettings(const QualitySettings& custom);
    Event<int> OnQualityChanged;

    // The scene's light and air.
    Environment& GetEnvironment() { return environment; }

    // Full-screen passes, kept and drawn in their stage and order while enabled. What AddPass gives stays valid until
    // the pass is removed.
    FullScreenPass& AddPass(FullScreenPass pass);
    // The pass of that name, or null.
    FullScreenPass* FindPass(std::string_view name);
    void RemovePass(std::string_view name);

    // The interface is drawn after the scene, in the order its quads are added.
    InterfaceBatch& Interface() { return *interface; }

    // Drawing. A game run without a window to look at (the driver, tests) turns it off, and on for the frames it
    // wants to see.
    bool IsDrawing() const { return drawing; }
    void SetDrawing(bool draw) { drawing = draw; }
    // Waits at the end of each frame until the GPU has finished it, so that frame times include its work.
    void SetFinishEachFrame(bool finish) { finishEachFrame = finish; }
    const RenderStats& GetStats() const { return stats; }
    Vec2i GetScreenSize() const;

    // Screenshots: what the screen holds now, after the frame's drawing and before the window's swap.
    Bitmap ReadScreen() const;
    void SaveScreenshot(const std::filesystem::path& path) const;

    // Draws one camera now, outside the frame (Camera::Render).
    void RenderCamera(Camera& camera);

    // Registration, by the components themselves.
    void Add(Drawable& drawable);
    void Remove(Drawable& drawable);
    void Add(Camera& camera);
    void Remove(Camera& camera);
    void Add(Light& light);
    void Remove(Light& light);
    void Add(LodGroup& group);
    void Remove(LodGroup& group);
    void Add(VirtualCamera& camera);
    void Remove(VirtualCamera& camera);
    void Add(CameraBrain& brain);
    void Remove(CameraBrain& brain);
    void Add(PlanarReflection& reflection);
    void Remove(PlanarReflection& reflection);
    const std::vector<Camera*>& GetCameras() const { return cameras; }
    const std::vector<VirtualCamera*>& GetVirtualCameras() const { return virtualCameras; }

    // The engine's side.
    void LateUpdate() override;
    void Render() override;
    void EndOfFrame() override;

    // The drawing layer's side: counts a draw.
    void CountDraw(long long triangles) {
        ++frameStats.drawCalls;
        frameStats.triangles += triangles;
    }

private:
    struct Gpu;

    Window& window;
    std::unique_ptr<Gpu> gpu;
    std::unique_ptr<InterfaceBatch> interface;
    int quality = 2;
    QualitySettings settings = QualitySettings::ForLevel(2);
    Environment environment;
    std::list<FullScreenPass> passes;  // a pass stays where it is while others come and go
    RenderPassQueue featurePasses;     // the passes of the render features, for the camera being drawn
    std::vector<Drawable*> drawables;
    std::vector<Camera*> cameras;
    std::vector<Light*> lights;
    std::vector<LodGroup*> lodGroups;
    std::vector<VirtualCamera*> virtualCameras;
    std::vector<CameraBrain*> brains;
    std::vector<PlanarReflection*> reflections;
    bool drawing = true;
    bool finishEachFrame = false;
    bool frameOpen = false;
    RenderStats stats, frameStats;
    double frameStart = 0;
    Renderer* previous = nullptr;
};

// The running game's renderer. Throws when there is none.
Renderer& Graphics();

}  // namespace sw
