/*
 * Chooses the renderer for a quality level and lets its active features queue full-screen passes
 * for a camera, in list order. A missing asset, renderer or feature is passed over, so nothing is
 * queued for it.
 */
#include "platform/render/RenderFeature.h"

#include <algorithm>

namespace sw {

void BlitRenderFeature::Create() {
    pass.name = name;
    pass.material = material;
    pass.stage = stage;
}

void BlitRenderFeature::AddRenderPasses(RenderPassQueue& queue, const Camera&) {
    if (!material) return;
    // Only the material is read afresh here; a changed name or stage reaches the pass through
    // Create. The queue keeps the pass's address, so this feature must outlive the queue's use of
    // it.
    pass.material = material;
    queue.Enqueue(pass);
}

RenderFeature* RendererData::FindFeature(std::string_view featureName) const {
    for (const auto& feature : rendererFeatures) {
        if (feature && feature->name == featureName) return feature.get();
    }
    return nullptr;
}

RenderPipelineAsset* GraphicsSettings::ForQuality(int level) const {
    if (renderPipelines.empty()) return nullptr;
    // With two assets, level 3 gives index 1 and level -1 gives index 0.
    const auto index = static_cast<std::size_t>(std::clamp(level, 0, static_cast<int>(renderPipelines.size()) - 1));
    return renderPipelines[index].get();
}

RendererData* GraphicsSettings::ScreenRenderer(int level) const {
    const RenderPipelineAsset* asset = ForQuality(level);
    return asset && !asset->renderers.empty() ? asset->renderers.front().get() : nullptr;
}

void GraphicsSettings::QueuePasses(int level, RenderPassQueue& queue, const Camera& camera) const {
    const RendererData* data = ScreenRenderer(level);
    if (!data) return;
    for (const auto& feature : data->rendererFeatures) {
        if (feature && feature->IsActive()) feature->AddRenderPasses(queue, camera);
    }
}

GraphicsSettings& GetGraphicsSettings() {
    static GraphicsSettings settings;
    return settings;
}

}  // namespace sw
