/*
 * Checks which render features end up active, with which material, and what they queue. The water
 * tests replace the global pipelines with three of their own, each holding a fog and a blit, and
 * let scene components switch the blits. The fog test skips the pipelines and adds passes straight
 * to a queue, then reads the values from the pass materials. The last test covers detail levels:
 * lightmap data copied between renderers of one group, and a group's size and reference point
 * overridden.
 */
#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/render/LodGroup.h"
#include "platform/render/MeshRenderers.h"
#include "platform/scene/Engine.h"
#include "world/FogFeatures.h"
#include "world/LevelOfDetail.h"
#include "world/WaterShaderSwitch.h"

namespace sw {
namespace {

// Three pipelines like the game's: a fog first, the water look's blit second.
struct WaterLook : testing::Test {
    Engine engine;
    // Copied before the constructor body clears the list. The graphics settings are global, so
    // without the copy the three test pipelines would leak into later tests.
    std::vector<std::shared_ptr<RenderPipelineAsset>> saved = GetGraphicsSettings().renderPipelines;
    // Shares ownership with the pipelines, so a test can inspect or rename a feature after the
    // pipelines have taken the renderer.
    std::vector<std::shared_ptr<RendererData>> data;

    WaterLook() {
        auto& pipelines = GetGraphicsSettings().renderPipelines;
        pipelines.clear();
        for (int i = 0; i < 3; ++i) {
            auto renderer = std::make_shared<RendererData>();
            renderer->AddFeature<GradientFog>();
            renderer->AddFeature<BlitRenderFeature>();
            data.push_back(renderer);
            pipelines.push_back(std::make_shared<RenderPipelineAsset>(RenderPipelineAsset{"", {renderer}}));
        }
    }
    ~WaterLook() override { GetGraphicsSettings().renderPipelines = saved; }

    // Index 1 relies on the constructor adding the fog first. With another order the cast to a
    // reference would throw std::bad_cast instead of returning the wrong feature.
    BlitRenderFeature& Blit(std::size_t i) { return dynamic_cast<BlitRenderFeature&>(*data[i]->rendererFeatures[1]); }
};

TEST_F(WaterLook, TheChangerSwitchesTheLookOnWithItsMaterialAndOffWithout) {
    auto underwater = Material::Unlit();
    auto& changer = engine.CreateObject("Under").AddComponent<WaterShaderChanger>();
    changer.targetMaterial = underwater;
    engine.Frame(0.02);  // its first frame switches
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(Blit(i).IsActive());
        EXPECT_EQ(Blit(i).material, underwater);
    }
    // A scene above water: its changer has no material, and its controller switches when enabled.
    Object& above = engine.CreateObject("Above");
    // Kept inactive while it is put together, so the controller is enabled only once its
    // waterShader is set. Added to an active object, it would be enabled before the next
    // assignment.
    above.SetActive(false);
    auto& plain = above.AddComponent<WaterShaderChanger>();
    above.AddComponent<WaterShaderStateController>().waterShader = plain;
    above.SetActive(true);
    // No frame has run since the activation, so enabling alone must have switched all three looks
    // off.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_FALSE(Blit(i).IsActive()) << i;

    // The pipeline queues only what is active.
    Camera& camera = engine.CreateObject("Camera").AddComponent<Camera>();
    RenderPassQueue queue;
    GetGraphicsSettings().QueuePasses(0, queue, camera);
    // Two features sit in the first renderer, but the blit is off, which leaves one pass. The
    // assertion stops the test here because front() on an empty queue is undefined.
    ASSERT_EQ(queue.GetPasses().size(), 1u);
    EXPECT_EQ(queue.GetPasses().front()->stage, FullScreenPass::Stage::BeforeTransparent) << "the gradient fog";
}

TEST_F(WaterLook, SetMaterialGivesTheMaterialAndSwitchesOnTheBlitOfEachRendererData) {
    // All start switched off, so an active blit later can only come from the component.
    for (std::size_t i = 0; i < 3; ++i) Blit(i).SetActive(false);
    data[2]->rendererFeatures[1]->name = "Other";  // a renderer data without a "Blit" is skipped
    auto look = Material::Unlit();
    auto& set = engine.CreateObject("Transition").AddComponent<WaterShaderSetMaterial>();
    set.material = look;
    set.rendererData = {data[0], data[1], data[2]};
    engine.Frame(0.02);
    EXPECT_TRUE(Blit(0).IsActive() && Blit(1).IsActive());
    EXPECT_FALSE(Blit(2).IsActive());
    EXPECT_EQ(Blit(2).material, look) << "every renderer's look gets the material";
    // The version tells whether a renderer data was changed: the first went from 0 to 1 when its
    // blit was switched on, while the third got a material but no switch and stays at 0.
    EXPECT_EQ(data[0]->GetVersion(), 1);
    EXPECT_EQ(data[2]->GetVersion(), 0);
    RenderFeature* found = nullptr;
    // Index 2 exists but its feature is no longer called "Blit"; index 3 lies past the three
    // entries. Both give false.
    EXPECT_FALSE(set.TryGetFeature(found, 2));
    EXPECT_FALSE(set.TryGetFeature(found, 3));
}

TEST(AtmosphericFog, SendsItsSettingsForTheCameraAndItsShimmerOnlyWhenDistorted) {
    Engine engine;
    Camera& camera = engine.CreateObject("Camera").AddComponent<Camera>();
    camera.GetObject().SetPosition({1, 2, 3});
    fog::AtmosphericFogRenderFeature plain;
    plain.Create();
    // Set after Create, yet expected in the material below: settings are read when the passes are
    // added, not when the feature is created.
    plain.settings.useHeightFog = true;
    DistortedAtmosphericFogRenderFeature distorted;
    distorted.Create();
    distorted.settings.disortionPower = 0.5f;
    RenderPassQueue queue;
    plain.AddRenderPasses(queue, camera);
    distorted.AddRenderPasses(queue, camera);
    ASSERT_EQ(queue.GetPasses().size(), 2u);
    const Material& first = *plain.GetPass()->material;
    EXPECT_EQ(first.GetInt("_UseHeightFog"), 1);
    // The test never sets the density, so this pins the default of 0.01.
    EXPECT_FLOAT_EQ(first.GetFloat("_FogDensity"), 0.01f);
    // Column 3 of an inverse view matrix is the camera's position in the world.
    EXPECT_EQ(Vec3(first.GetMatrix("_InverseView")[3]), Vec3(1, 2, 3));
    // The second argument is the value returned for a property that was never set. Getting -1 back
    // shows that the plain fog leaves the property out, where 0 could also have been a value it
    // sent.
    EXPECT_FLOAT_EQ(first.GetFloat("_DisortionPower", -1), -1);
    EXPECT_FLOAT_EQ(distorted.GetPass()->material->GetFloat("_DisortionPower"), 0.5f);
    EXPECT_EQ(queue.GetPasses()[0]->stage, FullScreenPass::Stage::AfterTransparent);
}

TEST(LightmappedLOD, CopiesTheFirstLevelsLightOntoItsLastLevel) {
    Engine engine;
    Object& group = engine.CreateObject("Tree");
    // The index also fills the scale and offset, so one number tells whose light a renderer
    // carries, and a copy of only one of the two fields would show.
    const auto renderer = [&](const char* name, int index) -> MeshRenderer& {
        auto& made = engine.CreateObject(name, &group).AddComponent<MeshRenderer>();
        made.lightmap.lightmapIndex = index;
        made.lightmap.lightmapScaleOffset = Vec4(static_cast<float>(index));
        return made;
    };
    MeshRenderer &near = renderer("Near", 3), &far = renderer("Far", 7), &extra = renderer("Extra", 9);
    group.AddComponent<LodGroup>().SetLevels({{0.5f, {near}}, {0.2f, {far}}, {0.1f, {far, extra}}});
    // Adding the component is enough to copy the light; no frame runs before the checks.
    far.GetObject().AddComponent<LightmappedLOD>();
    EXPECT_EQ(far.lightmap.lightmapIndex, 3) << "level 2 holds it last, and its first renderer takes level 0's";
    EXPECT_EQ(far.lightmap.lightmapScaleOffset, Vec4(3));
    EXPECT_EQ(extra.lightmap.lightmapIndex, 9) << "level 0 has no second renderer: skipped";

    // A child of the group that is listed in none of its levels has no counterpart to copy from
    // and keeps its own index of 5.
    Object& stray = engine.CreateObject("Stray", &group);
    stray.AddComponent<MeshRenderer>().lightmap.lightmapIndex = 5;
    stray.AddComponent<LightmappedLOD>();
    EXPECT_EQ(stray.GetComponent<MeshRenderer>()->lightmap.lightmapIndex, 5);

    auto& override = group.AddComponent<LODGroupOverride>();
    override.lodSize = 6;
    override.localReference = {0, 2, 0};
    override.Apply();
    EXPECT_FLOAT_EQ(group.GetComponent<LodGroup>()->size, 6);
    EXPECT_EQ(group.GetComponent<LodGroup>()->localReference, Vec3(0, 2, 0));
}

}  // namespace
}  // namespace sw
