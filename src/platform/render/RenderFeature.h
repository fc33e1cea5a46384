#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/Renderer.h"

namespace sw {

class Camera;

// A step that a renderer adds to the pictures of its screen cameras: a fog, a blit of a material. It lives in a
// RendererData for the whole run; while active, the renderer asks it once a frame for each screen camera that takes
// passes to queue its own.
class RenderFeature {
public:
    explicit RenderFeature(std::string name) : name(std::move(name)) {}
    virtual ~RenderFeature() = default;
    RenderFeature(const RenderFeature&) = delete;
    RenderFeature& operator=(const RenderFeature&) = delete;

    std::string name;

    bool IsActive() const { return active; }
    void SetActive(bool isActive) { active = isActive; }

    // (Re)makes its passes from its settings; run when it is added to a renderer data and after a change of them.
    virtual void Create() {}
    // Queues its passes for the camera, set up for it.
    virtual void AddRenderPasses(RenderPassQueue& queue, const Camera& camera) = 0;

private:
    bool active = true;
};

// Draws one material over the whole picture while active and given one; the material gets the picture as _MainTex.
class BlitRenderFeature : public RenderFeature {
public:
    explicit BlitRenderFeature(std::string name = "Blit") : RenderFeature(std::move(name)) {}

    std::shared_ptr<Material> material;
    FullScreenPass::Stage stage = FullScreenPass::Stage::AfterTransparent;

    void Create() override;
    void AddRenderPasses(RenderPassQueue& queue, const Camera& camera) override;

private:
    FullScreenPass pass;
};

// The features of one renderer, in their order.
class RendererData {
public:
    std::string name;
    std::vector<std::shared_ptr<RenderFeature>> rendererFeatures;

    // Adds a feature at the end, made.
    template <class T, class... Args>
    T& AddFeature(Args&&... args) {
        auto feature = std::make_shared<T>(std::forward<Args>(args)...);
        feature->Create();
        rendererFeatures.push_back(feature);
        return *feature;
    }
    // The first feature of that name, or null.
    RenderFeature* FindFeature(std::string_view featureName) const;

    // Marks the data changed, so that whoever keeps a copy of it knows to read it again.
    void SetDirty() { ++version; }
    int GetVersion() const { return version; }

private:
    int version = 0;
};

// A render pipeline asset: its renderers, of which the first draws the screen cameras.
struct RenderPipelineAsset {
    std::string name;
    std::vector<std::shared_ptr<RendererData>> renderers;
};

// The render pipeline assets of the graphics settings, one for each quality level (the last serves the levels past
// the list). Process-wide: what is switched in one scene stays switched for the next.
class GraphicsSettings {
public:
    std::vector<std::shared_ptr<RenderPipelineAsset>> renderPipelines;

    // The asset that draws at a quality level, or null when there is none.
    RenderPipelineAsset* ForQuality(int level) const;
    // The renderer of the screen cameras at a quality level, or null.
    RendererData* ScreenRenderer(int level) const;
    // Asks the active features of the screen renderer at that quality for the camera's passes.
    void QueuePasses(int level, RenderPassQueue& queue, const Camera& camera) const;
};

GraphicsSettings& GetGraphicsSettings();

}  // namespace sw
