#include "content/models/ModelGallery.h"

#include "content/models/AnglerArms.h"
#include "content/models/FishBuilder.h"
#include "content/models/Models.h"
#include "content/models/Tackle.h"
#include "core/data/EquipmentParts.h"
#include "core/data/FishSO.h"
#include "platform/animation/Animator.h"
#include "platform/data/DataLibrary.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderers.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Kit.h"
#include "ui/Theme.h"

namespace sw::content {
namespace {

constexpr int kColumns = 8;

// A plain teal backdrop and a sun over the left shoulder, as a photographer's studio.
void LightStudio(Engine& engine) {
    Environment& air = Graphics().GetEnvironment();
    air.skyTop = Rgb(0x2C5A6A);
    air.skyHorizon = Rgb(0x9CC4C8);
    air.fog.enabled = false;
    Object& sun = engine.CreateObject("Sun");
    sun.SetEulerAngles({35, 20, 0});
    sun.AddComponent<Light>();
}

void Build(Scene&) {
    Engine& engine = Engine::Current();
    LightStudio(engine);

    // Every species side on, in rows of eight, swimming slowly on the spot.
    const auto& profiles = FishProfiles();
    const int rows = (static_cast<int>(profiles.size()) + kColumns - 1) / kColumns;
    for (std::size_t i = 0; i < profiles.size(); ++i) {
        const int column = static_cast<int>(i) % kColumns, row = static_cast<int>(i) / kColumns;
        Object& fish = FishBuilder(profiles[i]).Build(FishPose::InHands, nullptr);
        fish.SetName(profiles[i].name);
        fish.SetPosition({(static_cast<float>(column) - (kColumns - 1) / 2.f) * 1.1f,
                          (static_cast<float>(rows - 1) / 2.f - static_cast<float>(row)) * 0.62f, 0});
    }
    Object& eye = engine.CreateObject("Camera");
    eye.SetTag("MainCamera");
    eye.SetPosition({0, 0, -9.5f});
    eye.AddComponent<Camera>().fieldOfView = 30;
}

// The arms with rod and reel as the player sees them, over a calm lake, and the floats on the water.
void BuildAngler(Scene&) {
    Engine& engine = Engine::Current();
    Environment& air = Graphics().GetEnvironment();
    air.skyTop = Rgb(0x4C86B8);
    air.skyHorizon = Rgb(0xCFE6EA);
    Object& sun = engine.CreateObject("Sun");
    sun.SetEulerAngles({38, -35, 0});
    sun.AddComponent<Light>();
    auto water = Material::Lit(Rgb(0x2C7489));
    water->SetFloat("_Shine", 0.9f);
    engine.CreateObject("Water").AddComponent<MeshRenderer>(Mesh::Grid({200, 200}, {4, 4}), water);
    Object& eye = engine.CreateObject("Camera");
    eye.SetTag("MainCamera");
    eye.SetPosition({0, 1.6f, 0});
    eye.SetEulerAngles({12, 0, 0});
    eye.AddComponent<Camera>().nearClip = 0.05f;
    Object& hand = engine.CreateObject("RodHand", &eye);
    hand.SetTag("RodHand");
    hand.SetLocalPosition({0.2f, -0.2f, 0.5f});
    BuildAnglerArms(&hand);
    const auto& floats = FloatLooks();
    for (std::size_t i = 0; i < floats.size(); ++i) {
        Object& bob = BuildFloat(floats[i], nullptr);
        bob.SetPosition({-1.1f + 0.44f * static_cast<float>(i), 0, 4.5f});
        bob.SetLocalScale(Vec3{4});
    }
}

// A few species in each of their poses: hanging from the hook, across the hands, thrashing, swimming.
void BuildPoses(Scene&) {
    Engine& engine = Engine::Current();
    LightStudio(engine);
    const std::vector<std::string> shown{"northern-pike", "perch", "wels-catfish", "koi", "atlantic-salmon"};
    const std::vector<FishPose> poses{FishPose::Hanging, FishPose::InHands, FishPose::FastTap, FishPose::Underwater};
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const FishProfile* profile = FindFishProfile(shown[i]);
        const float x = (static_cast<float>(i) - 2) * 1.25f;
        for (std::size_t p = 0; p < poses.size(); ++p) {
            Object& fish = FishBuilder(*profile).Build(poses[p], nullptr);
            const float y = poses[p] == FishPose::Hanging ? 1.5f : 0.55f - 0.6f * static_cast<float>(p - 1);
            fish.SetPosition({x, y, 0});
            // The swimmers turned a little, to show their backs.
            if (poses[p] == FishPose::FastTap || poses[p] == FishPose::Underwater) fish.SetEulerAngles({20, -70, 0});
        }
    }
    Object& eye = engine.CreateObject("Camera");
    eye.SetTag("MainCamera");
    eye.SetPosition({0, 0.25f, -8.5f});
    eye.AddComponent<Camera>().fieldOfView = 30;
}

// Every picture rendered from the models, as the screens show them: the fish, then the rods, reels and floats.
void BuildPictures(Scene&) {
    Engine& engine = Engine::Current();
    engine.CreateObject("Camera").AddComponent<Camera>().clearColor = Rgb(0x1B3A4B);
    const Theme& theme = GetTheme();
    ui::Element grid = ui::Panel("Pictures", theme.popup).Anchor(Anchor::kCenter, Anchor::kCenter).Size(1860, 1020);
    grid.Grid({170, 96}, {12, 12}, 10);
    try {
        for (const FishSO* fish : Data().GetAll<FishSO>())
            grid.Add(ui::Icon(fish->fishIcon.key, fish->fishIcon, {168, 84}));
        for (const FishingEquipmentPartSO* part : Data().GetAll<FishingEquipmentPartSO>()) {
            if (part->partType == PartType::Rod || part->partType == PartType::Reel ||
                part->partType == PartType::Float) {
                grid.Add(ui::Icon(part->partIcon.key, part->partIcon, {92, 92}));
            }
        }
    } catch (const std::logic_error&) {
        // Without the game's data there is nothing to picture.
    }
    ui::Screen("ModelPictures", 10).Add(std::move(grid)).Build();
}

}  // namespace

void RegisterModelGallery() {
    SceneManager::Register(kPictureGallery, BuildPictures);
    SceneManager::Register(kPoseGallery, BuildPoses);
    SceneManager::Register(kModelGallery, Build);
    SceneManager::Register(kAnglerView, BuildAngler);
}

}  // namespace sw::content
