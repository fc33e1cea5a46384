/*
 * Draws fog as full-screen passes whose materials are fed from settings on each frame. A feature's
 * Create builds its pass, and from then on AddRenderPasses calls Setup and then Execute, so a
 * changed setting shows the next time the passes are added. The atmospheric pass sends its values
 * in Execute, where it has the camera, while the gradient pass needs no camera and sends them in
 * Setup. Passes point into the feature's settings rather than copying them, so a pass must not
 * outlive its feature.
 */
#include "world/FogFeatures.h"

#include "common/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/Object.h"

namespace sw {
namespace fog {
namespace {

// The fog's material, or null when its shader cannot be found.
std::shared_ptr<Material> FogMaterial(const char* shader) {
    // A failed lookup becomes a warning and a null material, so Create still yields a pass and the
    // feature merely queues nothing.
    try {
        return std::make_shared<Material>(Shader::Find(shader));
    } catch (const std::exception& error) {
        Log::Warning("{}", error.what());
        return nullptr;
    }
}

}  // namespace

// The queued draw is given the same material that Execute writes to, which is how the values set
// there reach the picture.
AtmosphericFogPass::AtmosphericFogPass(const std::string& name) : material(FogMaterial(kShader)) {
    tempTexture.name = name;
    tempTexture.material = material;
    tempTexture.stage = FullScreenPass::Stage::AfterTransparent;
}

void AtmosphericFogPass::Execute(RenderPassQueue& queue, const Camera& camera) {
    if (!material || !settings) return;
    const AtmosphericFogSettings& s = *settings;
    // The camera's local-to-world matrix is the inverse of its view matrix. It is sent on each
    // call because the camera moves.
    material->SetMatrix("_InverseView", camera.GetObject().LocalToWorld());
    material->SetColor("_Color", s.color);
    material->SetColor("_SunColor", s.sunColor);
    material->SetFloat("_FogDensity", s.fogDensity);
    material->SetFloat("_FogDensityPower", s.fogDensityPower);
    material->SetFloat("_SkyAlpha", s.skyAlpha);
    material->SetInt("_UseHeightFog", s.useHeightFog ? 1 : 0);
    material->SetFloat("_FogHeightStart", s.fogHeightStart);
    material->SetFloat("_FogHeightEnd", s.fogHeightEnd);
    material->SetFloat("_FogHeightPower", s.fogHeightPower);
    material->SetFloat("_ExtraFogHeightEnd", s.extraFogHeightEnd);
    material->SetFloat("_ExtraFogHeightPower", s.extraFogHeightPower);
    material->SetFloat("_DirectionalIntesity", s.directionalIntesity);
    material->SetFloat("_DirectionalPower", s.directionalPower);
    // Runs after the null check and before the draw is queued, so an override may use the material
    // freely and its values belong to the same draw.
    SendExtra();
    queue.Enqueue(tempTexture);
}

void AtmosphericFogRenderFeature::Create() { pass = std::make_unique<AtmosphericFogPass>(name); }

}  // namespace fog

namespace {

// The atmospheric pass that also sends the shimmer.
class DistortedFogPass : public fog::AtmosphericFogPass {
public:
    // The base class sees the settings as plain atmospheric ones, so the shimmer values need this
    // second, fully typed reference to the same object.
    DistortedFogPass(const std::string& name, const DistortedAtmosphericFogSettings& distorted)
        : AtmosphericFogPass(name), distorted(distorted) {
        // Set once, as nothing here changes it later. The material can still be null at this
        // point, unlike in SendExtra.
        if (material) material->SetFloat("_Distorted", 1);
    }

protected:
    void SendExtra() override {
        material->SetFloat("_Disortion1X", distorted.disortion1X);
        material->SetFloat("_Disortion1Y", distorted.disortion1Y);
        material->SetFloat("_Disortion2X", distorted.disortion2X);
        material->SetFloat("_Disortion2Y", distorted.disortion2Y);
        material->SetFloat("_DisortionPower", distorted.disortionPower);
        material->SetFloat("_ScreenPositionMultiplier", distorted.screenPositionMultiplier);
    }

private:
    const DistortedAtmosphericFogSettings& distorted;
};

}  // namespace

// Hands over the feature's own settings member, which is declared before the pass and so is
// destroyed after it.
void DistortedAtmosphericFogRenderFeature::Create() { pass = std::make_unique<DistortedFogPass>(name, settings); }

GradientFogPass::GradientFogPass() : fogMaterial(fog::FogMaterial(kShader)) {
    m_TempTex.name = "_TempTex";
    m_TempTex.material = fogMaterial;
    m_TempTex.stage = FullScreenPass::Stage::BeforeTransparent;
}

void GradientFogPass::Setup(const GradientFogSettings& current) {
    settings = &current;
    if (!fogMaterial) return;
    fogMaterial->SetFloat("_StartDist", current.StartDistance);
    fogMaterial->SetFloat("_EndDist", current.EndDistance);
    fogMaterial->SetColor("_NearCol", current.NearColor);
    fogMaterial->SetColor("_MidCol", current.MiddleColor);
    fogMaterial->SetColor("_FarCol", current.FarColor);
}

void GradientFogPass::Execute(RenderPassQueue& queue, const Camera&) {
    // Settings stay null until the first Setup, so an Execute before it queues nothing.
    if (fogMaterial && settings) queue.Enqueue(m_TempTex);
}

void GradientFog::Create() { pass = std::make_unique<GradientFogPass>(); }

}  // namespace sw
