#include "content/world/RenderPipelines.h"

#include "content/level/Landform.h"
#include "platform/scene/Object.h"
#include "world/FogFeatures.h"

namespace sw::content {
namespace {

template <class Feature>
std::shared_ptr<RenderPipelineAsset> Pipeline(const char* name) {
    auto asset = std::make_shared<RenderPipelineAsset>();
    asset->name = name;
    auto data = std::make_shared<RendererData>();
    data->name = name;
    data->AddFeature<Feature>();
    data->AddFeature<BlitRenderFeature>().SetActive(false);
    asset->renderers.push_back(data);
    return asset;
}

template <class Feature>
Feature* FogOf(std::size_t pipeline) {
    const auto& pipelines = GetGraphicsSettings().renderPipelines;
    if (pipeline >= pipelines.size()) return nullptr;
    const auto& renderers = pipelines[pipeline]->renderers;
    if (renderers.empty() || renderers.front()->rendererFeatures.empty()) return nullptr;
    return dynamic_cast<Feature*>(renderers.front()->rendererFeatures.front().get());
}

void SetAtmosphere(fog::AtmosphericFogSettings& fog, const Lighting& light) {
    fog.color = light.fog;
    fog.sunColor = light.sunColor;
    fog.fogDensity = light.fogDensity;
    fog.fogDensityPower = 1;
    fog.skyAlpha = light.fogSkyHaze;
    fog.directionalIntesity = 0.35f;
    fog.directionalPower = 8;
}

// Keeps the fogs on while the level is loaded, so that scenes without its depth picture draw none.
class LevelFog : public Component {
protected:
    void OnEnable() override { SetFogsActive(true); }
    void OnDisable() override { SetFogsActive(false); }

private:
    static void SetFogsActive(bool active) {
        for (const auto& asset : GetGraphicsSettings().renderPipelines) {
            for (const auto& renderer : asset->renderers) {
                if (!renderer->rendererFeatures.empty()) renderer->rendererFeatures.front()->SetActive(active);
            }
        }
    }
};

}  // namespace

void SetUpRenderPipelines() {
    auto& pipelines = GetGraphicsSettings().renderPipelines;
    if (!pipelines.empty()) return;
    pipelines.push_back(Pipeline<GradientFog>("Low"));
    pipelines.push_back(Pipeline<fog::AtmosphericFogRenderFeature>("Medium"));
    pipelines.push_back(Pipeline<DistortedAtmosphericFogRenderFeature>("High"));
}

void SetLevelFog(const Lighting& light, Object& level) {
    SetUpRenderPipelines();
    level.AddComponent<LevelFog>();
    if (auto* gradient = FogOf<GradientFog>(0)) {
        // The plain fog runs from the land's colour through the haze to the horizon's.
        gradient->settings = {.StartDistance = light.fogRange.x * 0.25f,
                              .EndDistance = light.fogRange.y,
                              .NearColor = light.fog,
                              .MiddleColor = light.fog,
                              .FarColor = light.skyHorizon};
    }
    if (auto* atmosphere = FogOf<fog::AtmosphericFogRenderFeature>(1)) SetAtmosphere(atmosphere->settings, light);
    if (auto* shimmer = FogOf<DistortedAtmosphericFogRenderFeature>(2)) {
        SetAtmosphere(shimmer->settings, light);
        shimmer->settings.disortionPower = 0.002f;  // the air over a calm lake barely moves
    }
}

}  // namespace sw::content
