/*
 * Builds three render pipelines, each with its own kind of fog, and pours the light of a level or
 * of an underwater scene into them. The pipelines live in the shared graphics settings and are
 * found by their place in the list, so SetUpRenderPipelines runs before either setter looks for a
 * fog. A level switches the fogs on and off through a component on its object. An underwater scene
 * saves the settings it finds, overwrites them, and writes them back when its holder is destroyed.
 */
#include "content/world/RenderPipelines.h"

#include <optional>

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
    // The fog goes in first because FogOf and both components reach it as the front feature;
    // anything added ahead of it would be switched in its place.
    data->AddFeature<Feature>();
    data->AddFeature<BlitRenderFeature>().SetActive(false);
    asset->renderers.push_back(data);
    return asset;
}

// Finds a fog by its pipeline's place in the list and by its type. The result is null for an index
// past the end, an empty list or a front feature of another type, so callers test it before
// writing.
template <class Feature>
Feature* FogOf(std::size_t pipeline) {
    const auto& pipelines = GetGraphicsSettings().renderPipelines;
    if (pipeline >= pipelines.size()) return nullptr;
    const auto& renderers = pipelines[pipeline]->renderers;
    if (renderers.empty() || renderers.front()->rendererFeatures.empty()) return nullptr;
    return dynamic_cast<Feature*>(renderers.front()->rendererFeatures.front().get());
}

// Serves both atmospheric fogs. Fields not named here keep their values, so the shimmer's
// distortion is set separately by the callers.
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

// Holds the fogs' and the air's settings of the level while a scene under water shows its own.
class UnderwaterAir : public Component {
public:
    void Apply(const Lighting& light);

protected:
    void OnEnable() override { SetFogsOn(); }
    void OnDestroy() override;

private:
    static void SetFogsOn();
    Environment air;
    // Each stays empty unless Apply finds that fog, so OnDestroy puts back only what was really
    // saved.
    std::optional<GradientFogSettings> gradient;
    std::optional<fog::AtmosphericFogSettings> atmosphere;
    std::optional<DistortedAtmosphericFogSettings> shimmer;
};

void UnderwaterAir::SetFogsOn() {
    for (const auto& asset : GetGraphicsSettings().renderPipelines) {
        for (const auto& renderer : asset->renderers) {
            if (!renderer->rendererFeatures.empty()) renderer->rendererFeatures.front()->SetActive(true);
        }
    }
}

void UnderwaterAir::Apply(const Lighting& light) {
    Environment& environment = Graphics().GetEnvironment();
    // The copy has to come before the writes below. A second call on the same component would
    // store the underwater air here and lose the level's.
    air = environment;
    environment.skyTop = light.skyTop;
    environment.skyHorizon = light.skyHorizon;
    environment.ground = light.ground;
    environment.ambientIntensity = light.ambient;
    environment.fog = {.enabled = false, .color = light.fog, .start = light.fogRange.x, .end = light.fogRange.y};
    environment.skyMaterial = nullptr;
    environment.sunDiscSize = 0;
    if (auto* plain = FogOf<GradientFog>(0)) {
        gradient = plain->settings;
        // Starts at the range's own near end, where SetLevelFog starts at a quarter of it: for a
        // range of 40 to 200 this fog begins at 40, a level's at 10.
        plain->settings = {.StartDistance = light.fogRange.x,
                           .EndDistance = light.fogRange.y,
                           .NearColor = light.fog,
                           .MiddleColor = light.fog,
                           .FarColor = light.skyHorizon};
    }
    if (auto* fog = FogOf<fog::AtmosphericFogRenderFeature>(1)) {
        atmosphere = fog->settings;
        SetAtmosphere(fog->settings, light);
    }
    if (auto* distorted = FogOf<DistortedAtmosphericFogRenderFeature>(2)) {
        shimmer = distorted->settings;
        SetAtmosphere(distorted->settings, light);
        distorted->settings.disortionPower = 0.004f;  // water wavers more than air
    }
    SetFogsOn();
}

// Restores values but not whether the fogs are active. If two holders overlap, the later one has
// saved the earlier one's air, so they must be destroyed in reverse order.
void UnderwaterAir::OnDestroy() {
    Graphics().GetEnvironment() = air;
    if (auto* plain = FogOf<GradientFog>(0); plain && gradient) plain->settings = *gradient;
    if (auto* fog = FogOf<fog::AtmosphericFogRenderFeature>(1); fog && atmosphere) fog->settings = *atmosphere;
    if (auto* distorted = FogOf<DistortedAtmosphericFogRenderFeature>(2); distorted && shimmer) {
        distorted->settings = *shimmer;
    }
}

}  // namespace

void SetUnderwaterAir(const Lighting& light, Object& holder) {
    SetUpRenderPipelines();
    holder.AddComponent<UnderwaterAir>().Apply(light);
}

// The order of the pushes is the index given to FogOf: 0, 1 and 2. A list that already holds
// something is left alone, so repeated calls add nothing.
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
