/*
 * Keeps the table of workshop scenes, each with a name, a description and the function that builds
 * it, and makes two pieces the scenes share. The backdrop sets the renderer's environment and adds
 * light, water, hills and, if asked, a camera. The icon button passes its arguments on with the
 * theme's round style.
 */
#include "content/workshop/WorkshopContent.h"

#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderers.h"
#include "platform/render/Renderer.h"
#include "ui/Theme.h"
#include "workshop/WorkshopScenes.h"

namespace sw {

const std::vector<WorkshopScene>& WorkshopScenes() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static const std::vector<WorkshopScene> scenes{
        {"workshop/towing", "The towing duel with its three values set by hand, the pickers and the real HUD",
         content::BuildTowingBench},
        {"workshop/fish-viewer", "Every species' model, to spin by finger, in high or low detail, wet or dry",
         content::BuildFishViewer},
        {"workshop/prototypes", "The sliding equipment and events panels, the health counter and the map toggle",
         content::BuildPrototypes},
        {"workshop/developer", "Frame time, scene loader, quality, server test, additive scenes and rotation",
         content::BuildDeveloperTools},
        {"workshop/developer/underwater", "The developer tools under water: the other half of the additive swap",
         content::BuildDeveloperUnderwater},
        {"workshop/underwater", "The tap and swipe checks under water and the swipe reel, each at a chosen difficulty",
         content::BuildUnderwaterChecks},
    };
    return scenes;
}

}  // namespace sw

namespace sw::content {

void BuildLakeBackdrop(bool withCamera) {
    Engine& engine = Engine::Current();
    Environment& air = Graphics().GetEnvironment();
    air.skyTop = Rgb(0x4C86B8);
    air.skyHorizon = Rgb(0xCFE6EA);
    air.fog = {.enabled = true, .color = Rgb(0xC2DCE0), .start = 30, .end = 160};
    Object& sun = engine.CreateObject("Sun");
    sun.SetEulerAngles({38, -35, 0});
    sun.AddComponent<Light>();

    auto water = Material::Lit(Rgb(0x2C7489));
    water->SetFloat("_Shine", 0.9f);
    water->SetFloat("_Specular", 0.6f);
    Object& lake = engine.CreateObject("Water");
    lake.AddComponent<MeshRenderer>(Mesh::Grid({240, 240}, {4, 4}), water);
    lake.SetLayer(4);
    // A far shore of low hills, so that the water meets land and not the sky.
    auto hills = Mesh::Grid({400, 60}, {80, 6});
    for (Vec3& p : hills->positions) {
        // The slope climbs from 0 at z = -30 to its full height at z = 30, where x = 0 gives 6 + 2
        // * sin(1), about 7.7, and so the darker green used above 5. The max keeps the height from
        // going below zero.
        p.y = std::max(0.f, (p.z + 30) / 60) * (6 + 3 * std::sin(p.x * 0.07f) + 2 * std::sin(p.x * 0.19f + 1));
        hills->colors.push_back(p.y > 5 ? Rgb(0x4F7541) : Rgb(0x6F9450));
    }
    // The vertices were moved after the grid was made, so the normals must follow the new slopes
    // before the mesh is marked as changed.
    hills->RecalculateNormals();
    hills->MarkChanged();
    Object& shore = engine.CreateObject("FarShore");
    // Lowered by 0.5, so the flat near edge lies under the water instead of level with it.
    shore.SetPosition({0, -0.5f, 110});
    shore.AddComponent<MeshRenderer>(hills, Material::Lit());

    if (!withCamera) return;
    Object& eye = engine.CreateObject("Camera");
    eye.SetTag("MainCamera");
    eye.SetPosition({0, 1.6f, 0});
    eye.SetEulerAngles({8, 0, 0});
    eye.AddComponent<Camera>().nearClip = 0.05f;
}

ui::Element WorkshopIconButton(std::string name, Sprite icon, std::function<void()> onTap) {
    return ui::IconButton(std::move(name), std::move(icon), GetTheme().round, std::move(onTap));
}

}  // namespace sw::content
