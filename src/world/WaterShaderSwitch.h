#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/render/RenderFeature.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace sw {

// The water look is the second feature of every screen renderer: a blit of a material over the picture (the look
// under water). These switch it on with a scene's material or off; since the renderers live for the whole run, the
// last switch holds until the next.
struct WaterLookRenderers {
    static constexpr std::size_t kBlitFeature = 1;

    std::vector<RenderPipelineAsset*> pipelineAssets;  // those of the graphics settings
    std::vector<RendererData*> renderers;              // the first renderer of each
    std::vector<std::vector<std::shared_ptr<RenderFeature>>*> features;

    void Load();
    // The blit feature of each renderer that has one.
    std::vector<BlitRenderFeature*> BlitFeatures() const;
};

// Switches the water look to this scene's material, or off when it has none, at its first frame and whenever asked.
class WaterShaderChanger : public Component {
public:
    std::shared_ptr<Material> targetMaterial;

    void FogShaderToggle();
    void LoadShaderData() { lists.Load(); }
    const WaterLookRenderers& GetLists() const { return lists; }

protected:
    void OnStart() override { FogShaderToggle(); }

private:
    WaterLookRenderers lists;
};

// Gives every renderer's water look this material at its first frame, then switches on the "Blit" feature of its
// three renderer datas.
class WaterShaderSetMaterial : public Component {
public:
    static constexpr const char* kBlitName = "Blit";

    std::shared_ptr<Material> material;
    std::array<std::shared_ptr<RendererData>, 3> rendererData;

    void EndTransition();
    // The first feature named "Blit" of rendererData[index]; false when there is none.
    bool TryGetFeature(RenderFeature*& feature, int index) const;

protected:
    void OnStart() override;

private:
    WaterLookRenderers lists;
};

// Runs its changer's switch whenever it is enabled, and when a scene event asks.
class WaterShaderStateController : public Component {
public:
    Ref<WaterShaderChanger> waterShader;

    void CheckWaterShaderState();

protected:
    void OnEnable() override { CheckWaterShaderState(); }
};

}  // namespace sw
