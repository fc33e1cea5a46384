/*
 * Registers a template for each pairing of a fish profile with a pose in kPoses, under a key made
 * from the two. Registration only stores a factory; the fish is built when the factory is called
 * with a parent. BuildTemplate then has FishBuilder make the model and adds the components that
 * the pose needs. The two catch panel poses are wrapped in extra objects, while the swimming poses
 * return the built fish itself. The game's data is looked up during the build, and its absence
 * gives null pointers rather than an error.
 */
#include "content/models/FishTemplates.h"

#include <array>

#include "content/models/FishBuilder.h"
#include "content/models/Models.h"
#include "core/data/FishSO.h"
#include "core/data/FishingDataSO.h"
#include "fight/fasttap/FastTapFish.h"
#include "fishing/models/CatchPresentation.h"
#include "fishing/models/FishModels.h"
#include "platform/animation/Animator.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/data/DataLibrary.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Engine.h"

namespace sw::content {
namespace {

// Both the keys and the registration run off this table, so a pose left out of it gets an empty
// key and no template.
const std::array<std::pair<FishPose, const char*>, 4> kPoses{{{FishPose::Hanging, "hanging"},
                                                              {FishPose::InHands, "in-hands"},
                                                              {FishPose::FastTap, "fast-tap"},
                                                              {FishPose::Underwater, "underwater"}}};

FishingDataSO* FishingData() {
    try {
        return Data().Find<FishingDataSO>("fishing-data");
    } catch (const std::logic_error&) {
        return nullptr;  // a model shown on its own
    }
}

// Works backwards from a model key to its species by comparing it with the four model references
// of each one. The first match wins, and null means that no species uses the key.
const FishSO* SpeciesOf(const AssetReference& key) {
    std::vector<FishSO*> species;
    try {
        species = Data().GetAll<FishSO>();
    } catch (const std::logic_error&) {
        return nullptr;  // built before the game's data, as by a test of the models alone
    }
    for (const FishSO* fish : species) {
        if (fish->winPanelHangingAsset == key || fish->winPanelInHandsAsset == key || fish->fastTapAsset == key ||
            fish->underwaterAsset == key) {
            return fish;
        }
    }
    return nullptr;
}

// For the catch panel the result is root, then "Presented", then the fish; for the other poses the
// fish is the root. The caller gets the root in both cases.
Object& BuildTemplate(const FishProfile& profile, FishPose pose, const AssetReference& key, Object* parent) {
    const FishBuilder builder(profile);
    Object* under = parent;
    Object* root = nullptr;
    CatchPresentation* presentation = nullptr;
    if (pose == FishPose::Hanging || pose == FishPose::InHands) {
        // The catch panel's fish: shown at its display scale, and brought up close to the view.
        Engine& engine = Engine::Current();
        // This name is temporary: the root takes the profile's name once the fish is built.
        root = &engine.CreateObject(pose == FishPose::Hanging ? "HangingFish" : "HeldFish", parent);
        Object& presented = engine.CreateObject("Presented", root);
        presentation = &presented.AddComponent<CatchPresentation>();
        presentation->fishingDataSO = FishingData();
        presentation->length = builder.GetLength();
        presentation->onLine = pose == FishPose::Hanging;
        if (!presentation->onLine) {
            // Lower in the view, where the hands come up to it, and a little smaller than a fish on the line.
            presentation->viewShare = 0.38f;
            presentation->below = 0.3f;
            presentation->across = 0.45f;
        }
        root->AddComponent<WinPanelFishScale>().fishingDataSO = presentation->fishingDataSO;
        under = &presented;
    }
    if (pose == FishPose::Hanging) {
        // What a tap on the panel's fish hits: the parent of the fish's animator controller.
        Object& presented = *under;
        presented.SetLayer(kTappableFishLayer);
        auto& body = presented.AddComponent<BoxCollider>();
        // Sized from the fish, which hangs down from the origin. A length of 2 gives a box 0.5 by
        // 2.1 by 0.4 centred 1 below, so it reaches from 0.05 above the origin to 2.05 below.
        body.SetSize({builder.GetLength() * 0.25f, builder.GetLength() * 1.05f, builder.GetLength() * 0.2f});
        body.SetCenter({0, -builder.GetLength() * 0.5f, 0});
        body.SetTrigger(true);
    }
    Object& fish = builder.Build(pose, under);
    fish.SetName(profile.name);
    // The hanging model must have a descendant named "Jaw", as the result of the search is
    // dereferenced at once.
    if (presentation && pose == FishPose::Hanging) presentation->jaw = Ref<Object>(*fish.FindDescendant("Jaw"));
    // Without a panel wrapper the fish becomes the root here, before the shared components below
    // are added to it.
    if (!root) root = &fish;
    root->SetName(profile.name);
    root->AddComponent<FishSOProperty>().fishData = SpeciesOf(key);
    root->AddComponent<FishJaw>();
    switch (pose) {
        case FishPose::Hanging: {
            auto& controller = fish.AddComponent<WinPanelHangingFishAnimatorController>();
            controller.awakeSetTrigger = "awake";
            controller.flapSoundEvent = "fight/fish-splash";
            break;
        }
        case FishPose::Underwater: root->AddComponent<FishChangeMaterialWetness>().isUnderwater = true; break;
        case FishPose::FastTap: fish.AddComponent<FastTapFishAnimatorController>(); break;
        case FishPose::InHands: break;
    }
    return *root;
}

}  // namespace

// A profile named "perch" with the underwater pose gives "fish/perch/underwater". A pose that is
// not in the table gives an empty reference.
AssetReference FishModelKey(const FishProfile& profile, FishPose pose) {
    for (const auto& [each, suffix] : kPoses) {
        if (each == pose) return AssetReference{"fish/" + profile.name + "/" + suffix};
    }
    return {};
}

void RegisterFishTemplates() {
    for (const FishProfile& profile : FishProfiles()) {
        for (const auto& [pose, suffix] : kPoses) {
            const AssetReference key = FishModelKey(profile, pose);
            // The profile is captured by reference, so the list from FishProfiles must outlive the
            // registered templates. The pose and key are copied, as they end with the loop.
            AssetCatalog::RegisterTemplate(key, [&profile, pose, key](Object* parent) -> Object& {
                return BuildTemplate(profile, pose, key, parent);
            });
        }
    }
}

}  // namespace sw::content
