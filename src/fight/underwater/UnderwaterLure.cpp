/*
 * Picks and paints the lure model for the equipped bait, then animates it with tweens. Selection
 * goes from the player's spin equipment to a bait, to a group listing it, to that group's
 * material. The movement code then looks for an active model under the bait root, so selection has
 * to come first. Each move combines a pivot turn, an armature position, a model scale and two
 * animator blends; a time passed in by the caller governs the armature alone, while the other
 * parts keep fixed durations.
 */
#include "fight/underwater/UnderwaterLure.h"

#include <algorithm>

#include "core/data/EquipmentParts.h"
#include "core/data/FishingEquipmentSO.h"
#include "core/data/PlayerSO.h"
#include "platform/animation/Animator.h"
#include "platform/render/Drawable.h"
#include "platform/render/MeshRenderers.h"
#include "platform/tween/Tweens.h"

namespace sw {

// --- TwitchbaitMaterialVariants ---

std::shared_ptr<Material> TwitchbaitMaterialVariants::SetUpVariantMaterial(const BaitSO* bait) const {
    // The first set that lists the bait wins. With no sets at all the result is null, which Paint
    // ignores.
    for (const FishingBaitVariantData& variant : baitVariants) {
        if (std::find(variant.baits.begin(), variant.baits.end(), bait) != variant.baits.end()) return variant.Material;
    }
    return baitVariants.empty() ? nullptr : baitVariants.front().Material;
}

void TwitchbaitMaterialVariants::SetUpMaterialOnModel(const BaitSO* bait) { Paint(SetUpVariantMaterial(bait)); }

void TwitchbaitMaterialVariants::SetUpMaterial(int index) {
    // An index outside the list changes nothing. activeMaterialIndex is not updated here, so a
    // direct call does not shift the place from which the preview steps on.
    if (index < 0 || index >= static_cast<int>(baitMaterials.size())) return;
    Paint(baitMaterials[static_cast<std::size_t>(index)]);
}

void TwitchbaitMaterialVariants::PreviousMaterial() {
    activeMaterialIndex = std::max(activeMaterialIndex - 1, 0);
    SetUpMaterial(activeMaterialIndex);
}

void TwitchbaitMaterialVariants::NextMaterial() {
    // Stops at the last material instead of wrapping: with three, index 2 gives min(3, 2) = 2. The
    // inner max holds the bound at 0 for an empty list, where the size less one would be -1.
    activeMaterialIndex = std::min(activeMaterialIndex + 1, std::max(static_cast<int>(baitMaterials.size()) - 1, 0));
    SetUpMaterial(activeMaterialIndex);
}

void TwitchbaitMaterialVariants::Paint(std::shared_ptr<Material> material) {
    if (!material) return;
    // The flag alone picks the renderer: without skinnedRend, a skinned model is not painted
    // through rend instead. The skinned renderer's whole material list becomes this one material.
    if (skinnedMesh) {
        if (skinnedRend) skinnedRend->materials = {std::move(material)};
    } else if (rend) {
        rend->SetMaterial(std::move(material));
    }
}

// --- TwitchBaitGroup ---

void TwitchBaitGroup::OnCreate() {
    if (!baitVariant) baitVariant = GetComponent<TwitchbaitMaterialVariants>();
}

bool TwitchBaitGroup::GroupCheck(const BaitSO* bait) const {
    // Select passes a null bait when there is no player or equipment; the first test keeps that
    // from matching a group.
    return bait && std::find(baits.begin(), baits.end(), bait) != baits.end();
}

void TwitchBaitGroup::MaterialVariantSet(const BaitSO* bait) {
    if (baitVariant) baitVariant->SetUpMaterialOnModel(bait);
}

// --- TwitchbaitSetter ---

void TwitchbaitSetter::Select() {
    if (selected) return;
    selected = true;
    const FishingEquipmentSO* equipment = playerSO ? playerSO->fishingEquipmentSO.Get() : nullptr;
    activeBait = equipment ? equipment->GetFishingBait(FishingMethod::Spin) : nullptr;
    for (const Ref<TwitchBaitGroup>& group : baitGroups) {
        if (group && group->GroupCheck(activeBait)) selectedGroup = group;
    }
    if (!selectedGroup) return;
    selectedGroup->GetObject().SetActive(true);
    if (selectedGroup->baitVariant) selectedGroup->baitVariant->SetUpMaterialOnModel(activeBait);
}

// --- ReelBaitControler ---

void ReelBaitControler::OnCreate() {
    if (Tweens::Running()) Tweens::Current().Reserve(3125 + 50);
}

void ReelBaitControler::OnStart() {
    // The setter may not have started yet, and the search below accepts only children active in
    // the hierarchy.
    if (twitchBaitSetter) twitchBaitSetter->Select();
    if (baitRoot) {
        for (const auto& child : baitRoot->GetChildren()) {
            Animator* animator = child->GetComponent<Animator>();
            // The loop does not stop at a match, so the last active child with an animator becomes
            // the model.
            if (animator && child->ActiveInHierarchy()) {
                baitModel = *child;
                anim = *animator;
            }
        }
    }
    // Sizes are multiples of this one, so repeated moves do not compound: a base of 2 goes to 3 at
    // 1.5, then to 1 at 0.5.
    if (baitModel) baseModelScale = baitModel->GetLocalScale();
    baitCategory =
        twitchBaitSetter && twitchBaitSetter->selectedGroup ? twitchBaitSetter->selectedGroup->groupName : "";
}

Vec3 ReelBaitControler::Up() const { return hookArmatureRoot ? hookArmatureRoot->Up() : kUp; }

void ReelBaitControler::TurnPivot(Vec3 angles, float time) {
    if (fishBaitRoot) Tween::LocalRotate(*fishBaitRoot, angles, time).Replace();
}

Tween ReelBaitControler::MoveArmature(Vec3 target, float time) {
    // Callers chain SetEase on the result, including the empty Tween returned here.
    if (!hookArmatureRoot) return {};
    return Tween::LocalMove(*hookArmatureRoot, target, time).Replace();
}

void ReelBaitControler::BlendFloat(const char* name, float target, float time) {
    if (!anim) return;
    // The tween outlives this call, so its callback keeps its own copy of the name and a Ref that
    // it tests at each value.
    const Ref<Animator> animator = anim;
    const std::string parameter = name;
    // Starting from the animator's present value lets a replacing blend carry on without a jump.
    // The property name keeps yAxis and blendTreeSpeed apart, so both can blend on one animator.
    Tween::Value(*anim, anim->GetFloat(name), target, time,
                 [animator, parameter](float value) {
                     if (animator) animator->SetFloat(parameter, value);
                 })
        .SetProperty(parameter)
        .Replace();
}

void ReelBaitControler::CentreLook() {
    TurnPivot(basicFishBaitRotation, 1);
    ChangeModelScale(1);
    SetBlendTreeAxisYValue(IsTwitch() ? 1.f : 1.1f, 0.75f);
    SetBlendTreeSpeed(IsTwitch() ? 3.4f : 4.5f, 0.5f);
}

void ReelBaitControler::CenterBait() {
    CentreLook();
    tween = MoveArmature({0, -0.01f, -0.01f}, 1);
}

void ReelBaitControler::CenterBaitContinous(float time, float percentage, bool isUp) {
    CentreLook();
    if (percentage > 0.9f && percentage <= 1) {
        tween = MoveArmature({0, -0.01f, -0.01f}, 1);
    } else if (percentage <= 0.9f) {
        // The offset shrinks as the percentage grows: at 0.4 it is 0.6 * -0.75 = -0.45 along Up()
        // when isUp, otherwise 0.6 * 0.21 = 0.126. Above 0.9 the branch before this one settles on
        // the exact centre.
        MoveArmature((1 - percentage) * Up() * (isUp ? -0.75f : 0.21f), time).SetEase(Ease::OutCirc);
    }
}

void ReelBaitControler::UpBaitMove(float time) {
    // The pivot's present y angle is passed back as its target, so the move drives only x and z.
    const float y = fishBaitRoot ? fishBaitRoot->GetLocalEulerAngles().y : 0;
    TurnPivot({-10, y, -46}, 1);
    MoveArmature(Up() * -0.75f, time).SetEase(Ease::OutCirc);
    ChangeModelScale(1.5f);
    SetBlendTreeAxisYValue(1.1f, 0.75f);
    SetBlendTreeSpeed(4.5f, 0.5f);
}

void ReelBaitControler::UpBaitMoveContinous(float time, float percentage) {
    const float y = fishBaitRoot ? fishBaitRoot->GetLocalEulerAngles().y : 0;
    TurnPivot({-10, y, -46}, 1);
    // Half way, the armature's target is -0.375 along Up() plus the fixed offset, which applies
    // even at 0.
    MoveArmature(Up() * -0.75f * percentage + Vec3{0.1f, 0, -0.01f}, time).SetEase(Ease::OutCirc);
    ChangeModelScale(1.5f);
    SetBlendTreeAxisYValue(1.1f, 0.75f);
    SetBlendTreeSpeed(4.5f, 0.5f);
}

void ReelBaitControler::DownBaitMove(float time) {
    const float y = fishBaitRoot ? fishBaitRoot->GetLocalEulerAngles().y : 0;
    TurnPivot({-20, y, 10}, 4);
    MoveArmature(Up() * 0.21f + Vec3{0, 0, -0.05f}, time).SetEase(Ease::OutCirc);
    ChangeModelScale(0.5f);
    SetBlendTreeAxisYValue(0.95f, 4);
    SetBlendTreeSpeed(0.95f, 0.5f);
}

void ReelBaitControler::DownBaitMoveContinous(float time, float percentage) {
    const float y = fishBaitRoot ? fishBaitRoot->GetLocalEulerAngles().y : 0;
    TurnPivot({-20, y, 10}, 4);
    // Only the part along Up() scales, to 0.105 at 0.5; at 1 the target equals that of
    // DownBaitMove.
    MoveArmature(Up() * 0.21f * percentage + Vec3{0, 0, -0.05f}, time).SetEase(Ease::OutCirc);
    ChangeModelScale(0.5f);
    SetBlendTreeAxisYValue(0.95f, 4);
    SetBlendTreeSpeed(0.95f, 0.5f);
}

void ReelBaitControler::SetBlendTreeAxisXValue(float value) {
    if (anim) anim->SetFloat("xAxis", value);
}

void ReelBaitControler::ChangeModelScale(float scalar) {
    if (baitModel) Tween::Scale(*baitModel, baseModelScale * scalar, 1).Replace();
}

void ReelBaitControler::SetBlendTreeAxisYValue(float target, float time) { BlendFloat("yAxis", target, time); }

void ReelBaitControler::SetBlendTreeSpeed(float target, float time) { BlendFloat("blendTreeSpeed", target, time); }

}  // namespace sw
