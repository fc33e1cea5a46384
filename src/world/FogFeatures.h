#pragma once

#include <memory>
#include <string>

#include "platform/math/Color.h"
#include "platform/render/RenderFeature.h"

namespace sw {

namespace fog {

// How the atmospheric fog looks: a colour that thickens with distance, warmer towards the sun, optionally thinning
// with height.
struct AtmosphericFogSettings {
    Color color{0.7490196f, 0.8901961f, 1, 1};
    Color sunColor{0.8773585f, 0.8098478f, 0.6911268f, 1};
    float fogDensity = 0.01f;
    float fogDensityPower = 1;
    float skyAlpha = 1;  // how much of the fog lies over the sky
    bool useHeightFog = false;
    float fogHeightStart = 0;
    float fogHeightEnd = 30;
    float fogHeightPower = 0.5f;
    float extraFogHeightEnd = 0;
    float extraFogHeightPower = 0.5f;
    float directionalIntesity = 1;  // how strongly the sun colours the fog round it
    float directionalPower = 1;
};

// The pass of the atmospheric fog: the picture drawn through the fog's material, after the see-through things.
class AtmosphericFogPass {
public:
    static constexpr const char* kShader = "atmospheric_fog";

    explicit AtmosphericFogPass(const std::string& name);
    virtual ~AtmosphericFogPass() = default;
    AtmosphericFogPass(const AtmosphericFogPass&) = delete;
    AtmosphericFogPass& operator=(const AtmosphericFogPass&) = delete;

    const AtmosphericFogSettings* settings = nullptr;
    std::shared_ptr<Material> material;  // null when the shader is missing: then nothing is drawn
    FullScreenPass tempTexture;          // the draw of the picture through the material

    void Setup(const AtmosphericFogSettings& current) { settings = &current; }
    // Sends the settings and the camera's place, and queues the draw; nothing without a material or settings.
    void Execute(RenderPassQueue& queue, const Camera& camera);

protected:
    virtual void SendExtra() {}
};

// A feature of one full-screen pass made from its settings: each frame the pass takes the current settings and is
// queued for the camera.
template <class Settings, class Pass>
class SinglePassFeature : public RenderFeature {
public:
    using RenderFeature::RenderFeature;

    Settings settings;

    void AddRenderPasses(RenderPassQueue& queue, const Camera& camera) override {
        if (!pass) return;
        pass->Setup(settings);
        pass->Execute(queue, camera);
    }
    const Pass* GetPass() const { return pass.get(); }

protected:
    std::unique_ptr<Pass> pass;
};

// A fog over the whole picture, by distance and height, drawn after the see-through things.
class AtmosphericFogRenderFeature : public SinglePassFeature<AtmosphericFogSettings, AtmosphericFogPass> {
public:
    explicit AtmosphericFogRenderFeature(std::string name = "AtmosphericFog") : SinglePassFeature(std::move(name)) {}

    void Create() override;
};

}  // namespace fog

// The atmospheric fog's settings with a shimmer of the picture, as of warm air or water.
struct DistortedAtmosphericFogSettings : fog::AtmosphericFogSettings {
    float disortion1X = 0.03f;
    float disortion1Y = 0.4f;
    float disortion2X = 0.3f;
    float disortion2Y = 0.02f;
    float disortionPower = 0.01f;
    float screenPositionMultiplier = 2;
};

// The atmospheric fog, with the picture under it rippled a little.
class DistortedAtmosphericFogRenderFeature
    : public fog::SinglePassFeature<DistortedAtmosphericFogSettings, fog::AtmosphericFogPass> {
public:
    explicit DistortedAtmosphericFogRenderFeature(std::string name = "DistortedAtmosphericFog")
        : SinglePassFeature(std::move(name)) {}

    void Create() override;
};

// Colours of a fog that runs through three colours with distance.
struct GradientFogSettings {
    float StartDistance = 0;
    float EndDistance = 50;
    Color NearColor{0, 0.2f, 0.35f, 1};
    Color MiddleColor{0.62f, 0.86f, 1, 1};
    Color FarColor{0.85f, 0.96f, 1, 1};
};

// The pass of the gradient fog, drawn over the opaque scene before the see-through things.
class GradientFogPass {
public:
    static constexpr const char* kShader = "gradient_fog";

    GradientFogPass();

    const GradientFogSettings* settings = nullptr;
    std::shared_ptr<Material> fogMaterial;
    FullScreenPass m_TempTex;  // the draw of the picture through the material

    FullScreenPass& GetSource() { return m_TempTex; }
    // Takes the settings and sends them to the material.
    void Setup(const GradientFogSettings& current);
    void Execute(RenderPassQueue& queue, const Camera& camera);
};

// A distance fog in three colours, near, middle and far.
class GradientFog : public fog::SinglePassFeature<GradientFogSettings, GradientFogPass> {
public:
    explicit GradientFog(std::string name = "GradientFog") : SinglePassFeature(std::move(name)) {}

    void Create() override;
};

}  // namespace sw
