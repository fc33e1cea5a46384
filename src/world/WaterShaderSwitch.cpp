/*
 * Switches a full-screen blit on or off and sets its material by editing the renderers that the
 * graphics settings hold. WaterLookRenderers gathers pointers into those shared assets, and the
 * components change the features through them, so a change reaches everything drawn with the same
 * renderer. Load must run before BlitFeatures, which otherwise finds nothing.
 */
#include "world/WaterShaderSwitch.h"

namespace sw {

void WaterLookRenderers::Load() {
    pipelineAssets.clear();
    renderers.clear();
    features.clear();
    for (const auto& asset : GetGraphicsSettings().renderPipelines) {
        if (!asset) continue;
        pipelineAssets.push_back(asset.get());
        // An asset without a first renderer is still listed above, so pipelineAssets can be longer
        // than the other two lists, and their indices need not match.
        if (asset->renderers.empty() || !asset->renderers.front()) continue;
        renderers.push_back(asset->renderers.front().get());
        features.push_back(&asset->renderers.front()->rendererFeatures);
    }
}

std::vector<BlitRenderFeature*> WaterLookRenderers::BlitFeatures() const {
    std::vector<BlitRenderFeature*> blits;
    for (const auto* list : features) {
        if (list->size() <= kBlitFeature) continue;
        // The cast drops a feature of another type, or an empty slot, at this index.
        if (auto* blit = dynamic_cast<BlitRenderFeature*>((*list)[kBlitFeature].get())) blits.push_back(blit);
    }
    return blits;
}

void WaterShaderChanger::FogShaderToggle() {
    LoadShaderData();
    for (BlitRenderFeature* blit : lists.BlitFeatures()) {
        // Switched off first, so without a material it simply stays off. Otherwise Create runs
        // after the new material is set and before the feature is active again.
        blit->SetActive(false);
        if (!targetMaterial) continue;
        blit->material = targetMaterial;
        blit->Create();
        blit->SetActive(true);
    }
}

void WaterShaderSetMaterial::OnStart() {
    lists.Load();
    for (BlitRenderFeature* blit : lists.BlitFeatures()) blit->material = material;
    EndTransition();
}

void WaterShaderSetMaterial::EndTransition() {
    for (int index = 0; index < static_cast<int>(rendererData.size()); ++index) {
        RenderFeature* feature = nullptr;
        // An empty slot or a renderer without the named feature is skipped, and the remaining ones
        // are still handled.
        if (!TryGetFeature(feature, index)) continue;
        feature->SetActive(true);
        rendererData[static_cast<std::size_t>(index)]->SetDirty();
    }
}

bool WaterShaderSetMaterial::TryGetFeature(RenderFeature*& feature, int index) const {
    feature = nullptr;
    if (index < 0 || index >= static_cast<int>(rendererData.size())) return false;
    const auto& data = rendererData[static_cast<std::size_t>(index)];
    if (data) feature = data->FindFeature(kBlitName);
    return feature != nullptr;
}

void WaterShaderStateController::CheckWaterShaderState() {
    if (waterShader) waterShader->FogShaderToggle();
}

}  // namespace sw
