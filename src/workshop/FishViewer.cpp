/*
 * Steps through a list of fish, spins a model with a finger, swaps detailed and simple models and
 * wets the skin. Fish_Scrolling keeps the index and hands the active flag from the fish it hides
 * to the one it shows. FishActive passes wetness and click requests on to the model that
 * IsHighPoly selects, and MaterialButton writes the wetness into the materials. Finger and button
 * share one animator flag, "IsClicked".
 */
#include "workshop/FishViewer.h"

#include "common/Log.h"
#include "platform/animation/Animator.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderers.h"
#include "platform/ui/Graphic.h"

namespace sw {

void RotateFish::OnEnable() { animator = GetObject().GetComponentInParent<Animator>(); }

void RotateFish::OnStart() {
    if (animator) animator->SetBool("IsClicked", false);
}

void RotateFish::OnUpdate() {
    const auto& fingers = Input().GetFingers();
    if (!isActive || fingers.empty()) return;
    const Finger& finger = fingers.front();
    const auto click = [this](bool down) {
        if (animator) animator->SetBool("IsClicked", down);
        isAnimPlaying = down;
    };
    switch (finger.phase) {
        case FingerPhase::Began: click(true); break;
        case FingerPhase::Moved:
            // The turn is multiplied on the right, so it goes about the model's own forward axis
            // wherever that already points. At 0.4 degrees per pixel, a finger that moves 50 to
            // the right adds -20 degrees.
            GetObject().SetLocalRotation(GetObject().GetLocalRotation() *
                                         AngleAxis(-finger.Delta().x * degreesPerPixel, kForward));
            break;
        case FingerPhase::Ended:
            click(false);
            isActive = false;
            break;
        case FingerPhase::Stationary: break;
    }
}

void MaterialButton::ReadMaterials() {
    // Without a skinned renderer both materials keep what they held; with one, a missing slot
    // becomes null, which the callers check before writing.
    if (auto* renderer = GetComponent<SkinnedMeshRenderer>()) {
        material1 = renderer->materials.empty() ? nullptr : renderer->materials[0];
        material2 = renderer->materials.size() > 1 ? renderer->materials[1] : nullptr;
    }
}

void MaterialButton::OnStart() {
    FishA = GetObject().GetComponentInParent<FishActive>();
    isActive = FishA && FishA->isActive;
    ReadMaterials();
    for (const auto& material : {material1, material2}) {
        if (material) material->SetFloat("_Wetnes", 0);
    }
    // Matches the dry value just written, so that the first ChangeWetness wets the skin; the field
    // itself starts out true.
    wet = false;
}

void MaterialButton::ChangeWetness() {
    ReadMaterials();
    wet = !wet;
    for (const auto& material : {material1, material2}) {
        if (material) material->SetFloat("_Wetnes", wet ? kWetness : 0);
    }
}

void MaterialButton::OnDestroy() {
    // The skins are the species' own, shared with the game's models: they leave the viewer dry.
    for (const auto& material : {material1, material2}) {
        if (material) material->SetFloat("_Wetnes", 0);
    }
}

void FishActive::ActivateLowPoly() {
    IsHighPoly = false;
    HighPoly->SetActive(false);
    LowPoly->SetActive(true);
}

void FishActive::ActivateHighPoly() {
    IsHighPoly = true;
    LowPoly->SetActive(false);
    HighPoly->SetActive(true);
}

void FishActive::ChangeShader() {
    if (MaterialButton* button = (IsHighPoly ? HighPolyMaterial : LowPolyMaterial).Get()) button->ChangeWetness();
}

void FishActive::RotateFishOnButtonClick() {
    Ref<Animator> animator = Shown().GetComponentInParent<Animator>();
    if (!animator) return;
    animator->SetBool("IsClicked", true);
    Invoke(1, [animator] {
        if (animator) animator->SetBool("IsClicked", false);
    });
}

void Fish_Scrolling::OnStart() {
    if (ActiveObject) ActiveObject->isActive = true;
}

void Fish_Scrolling::Show(int index) {
    // The old fish is hidden before the new one is shown: in a list of one they are the same
    // object, which must end up visible.
    if (FishActive* shown = ActiveObject.Get()) {
        shown->GetObject().SetActive(false);
        shown->isActive = false;
    }
    FishActive& fish = *FishList[static_cast<std::size_t>(index)];
    ActiveObject = fish;
    anim = fish.GetObject().GetComponentInChildren<Animator>();
    activeFishIndex = index;
    fish.GetObject().SetActive(true);
    fish.isActive = true;
    if (TextField) TextField->SetText(fish.GetObject().GetName());
    if (index == 0 && AnimationButton) AnimationButton->SetActive(true);
}

void Fish_Scrolling::Next() {
    if (FishList.empty()) return;
    // Wraps at the end: with three fish, index 2 gives 2 + 1 >= 3 and goes to 0, just as Previous
    // goes from 0 to 2.
    Show(activeFishIndex + 1 >= static_cast<int>(FishList.size()) ? 0 : activeFishIndex + 1);
}

void Fish_Scrolling::Previous() {
    if (FishList.empty()) return;
    Show(activeFishIndex - 1 < 0 ? static_cast<int>(FishList.size()) - 1 : activeFishIndex - 1);
}

void Fish_Scrolling::FishAnim() {
    const std::size_t index = static_cast<std::size_t>(activeFishIndex);
    // Place 0, a place beyond the table, an empty name or a missing animator all fall through to
    // the first fish's click animation.
    if (index > 0 && index < animationStates.size() && !animationStates[index].empty() && anim) {
        anim->Play(animationStates[index]);
        return;
    }
    Log::Info("ERR: No active fish found");
    if (FirstFish) FirstFish->RotateFishOnButtonClick();
}

}  // namespace sw
