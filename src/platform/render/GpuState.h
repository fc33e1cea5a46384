#pragma once

// The renderer's GL side: the frame's buffers, the state it last set, and the drawing of cameras and passes.
// Internal to the drawing layer.

#include <memory>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/Gl.h"
#include "platform/render/PlanarReflection.h"
#include "platform/render/Program.h"
#include "platform/render/Renderer.h"

namespace sw {

// The frame's uniform block, as std140 lays it out.
struct FrameBlock {
    Mat4 view, projection, viewProjection, inverseViewProjection, shadowMatrix;
    Vec4 cameraPosition;  // w: game time in seconds
    Vec4 sunDirection;    // towards the sun; w: 1 when there is a sun
    Vec4 sunColor;        // linear, times intensity; w: shadow strength
    Vec4 skyColor;        // linear; w: ambient intensity
    Vec4 horizonColor;    // linear; w: size of the sun's disc
    Vec4 groundColor;     // linear
    Vec4 fogColor;        // linear; w: 1 when fog is on
    Vec4 fogParams;       // start, end, density, 0
    Vec4 screenParams;    // width, height, 1 / width, 1 / height of the target
    Vec4 clipParams;      // near, far, 1 when orthographic, shadow texel size
};

// Where the screen's cameras draw when the picture needs more than the window: a smaller or larger scale,
// multisampling, passes or a depth texture.
struct ScreenBuffers {
    Vec2i size{0};
    int samples = 1;
    std::uint64_t generation = 0;
    unsigned framebuffer = 0;  // colour[current] and depth
    unsigned color[2] = {0, 0};
    unsigned depth = 0;            // depth and stencil texture
    unsigned msaaFramebuffer = 0;  // renderbuffers, when samples > 1
    unsigned msaaColor = 0, msaaDepth = 0;
    unsigned depthCopyFramebuffer = 0, depthCopy = 0;
    unsigned opaqueCopyFramebuffer = 0, opaqueCopy = 0;
    int current = 0;

    void Ensure(Vec2i wanted, int wantedSamples);
    void Release();
    void AttachColor(int index);
};

struct Renderer::Gpu {
    Gpu();
    ~Gpu();

    void BeginFrame(Vec2i windowSize, bool clearScreen);
    void BeginScreen(Renderer& renderer);
    void DrawCamera(Renderer& renderer, Camera& camera);
    void DrawReflection(Renderer& renderer, PlanarReflection& reflection);
    void EndScreen(Renderer& renderer);

    // Drawing pieces.
    void SetFrame(const FrameBlock& block);
    void Draw(Renderer& renderer, const DrawItem& item, unsigned features);
    void UseMaterial(detail::ProgramState& program, const Material& material);
    void ApplyState(const Material& material);
    void FullScreen(Renderer& renderer, Material& material, unsigned source, unsigned depthTexture);
    void ResetState();
    void BindReserved(unsigned depthTexture, unsigned opaqueTexture, unsigned shadowTexture);
    unsigned White();
    void DrawShadowMap(Renderer& renderer, const DrawView& view, const Light& sun, FrameBlock& block);

    std::uint64_t generation = 0;
    unsigned frameBuffer = 0;  // the uniform buffer of FrameBlock
    unsigned emptyVertexArray = 0;
    std::shared_ptr<Texture> white;
    std::shared_ptr<Material> skyMaterial;
    std::shared_ptr<Material> shadowMaterial;
    ScreenBuffers screen;
    Vec2i windowSize{0};

    // The shadow map of the sun.
    unsigned shadowFramebuffer = 0, shadowTexture = 0;
    int shadowSize = 0;
    bool shadowsDrawn = false;

    // What the screen's cameras draw into this frame.
    bool intermediate = false;
    bool inMsaa = false;  // the latest picture is in the multisampled buffers

    // State last set.
    unsigned program = 0;
    std::uint64_t material = 0;
    int blend = -1, cull = -1, depthWrite = -1, depthTest = -1;
    float depthOffset = 0;

    DrawList list;

    // While a reflection draws: the mirror, the plane that clips what lies below it, and the texture.
    const Mat4* mirror = nullptr;
    Vec4 mirrorPlane{0};
    RenderTexture* mirrorTarget = nullptr;
    std::uint32_t mirrorMask = ~0u;
};

}  // namespace sw
