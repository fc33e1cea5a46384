/*
 * Turns the fishing state and the active equipment into the look of the rod: a bent chain of
 * bones, an animator switched on and off, hidden renderers and the materials of the parts.
 * Entering a bending state picks a bone set-up by the fish's weight against the rod's limit; the
 * late update then eases a target toward the line's end and lays the bones along a Bezier curve.
 * Rest poses must be recorded at creation, before the first bend, because every reset restores
 * them. The components meet through the shared fishing data, which carries the state and the tip
 * and line end positions.
 */
#include "fishing/models/RodVisuals.h"

#include "common/Log.h"
#include "core/data/EquipmentParts.h"
#include "core/data/FishingDataSO.h"
#include "core/data/FishingEquipmentSO.h"
#include "core/data/PlayerSO.h"
#include "platform/animation/Animator.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tween.h"

namespace sw {
namespace {

// States in which code poses the bones; a state left out of this list makes RodBending stop and
// restore the rest pose.
bool Bends(FishingState state) {
    return state == FishingState::Towing || state == FishingState::TowingFail || state == FishingState::WinPanel ||
           state == FishingState::WinPanelHoldInHands;
}

// The look rotation toward a direction, pitched a quarter turn: the bones point along their y axis.
Quat AimAlong(Vec3 direction) { return LookRotation(direction) * FromEuler({90, 0, 0}); }

// The four weights sum to 1 for every t, so the curve starts exactly at p0 and ends exactly at p3.
// At t = 0.5 they are 1/8, 3/8, 3/8 and 1/8: the inner points pull the curve without lying on it.
Vec3 Bezier(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
    const float u = 1 - t;
    return u * u * u * p0 + 3 * t * u * u * p1 + 3 * t * t * u * p2 + t * t * t * p3;
}

}  // namespace

void RodBendingData::RecordStartPose() {
    // Starting from zero keeps a second recording from adding to the first. Bones without an
    // object are left out here and in Bend, so the fractions along the curve still reach 1 at the
    // last bone.
    rodBendLength = 0;
    for (WayPointData& bone : pointsData) {
        if (!bone.point) continue;
        bone.startPosition = bone.point->GetLocalPosition();
        bone.startRotation = bone.point->GetLocalRotation();
        rodBendLength += bone.step;
    }
}

void RodBendingData::ResetBones() {
    for (const WayPointData& bone : pointsData) {
        if (!bone.point) continue;
        bone.point->SetLocalPosition(bone.startPosition);
        bone.point->SetLocalRotation(bone.startRotation);
    }
}

void RodBending::SetIsEnabled(bool value) {
    isEnabled = value;
    // The flag makes the next Bend jump to its target rather than ease from wherever the previous
    // bend left it.
    if (value) firstFrameAfterEnabled = true;
}

void RodBending::OnCreate() {
    for (auto& [type, setUp] : rodActionTypeBendingDataDictionary) {
        if (setUp) setUp->RecordStartPose();
    }
}

void RodBending::OnStart() { targetPosition = CurrentTargetPosition(); }

void RodBending::OnEnable() {
    if (!fishingDataSO) return;
    ListenWhileEnabled(
        fishingDataSO->fishingStateData.fishingStateDelegate,
        [this](FishingState oldState, FishingState newState) { OnFishingStateChanged(oldState, newState); });
}

Vec3 RodBending::CurrentTargetPosition() const {
    if (!fishingDataSO) return GetObject().GetPosition();
    Vec3 target = fishingDataSO->rodData.lineEndPosition;
    // The offset to the object's right applies in WinPanel alone; its strength grows through the
    // tween started on entering that state.
    if (fishingState == FishingState::WinPanel) target += GetObject().Right() * curWinPanelSideMoveStrength;
    return target;
}

void RodBending::ResetBones() {
    if (rodBendingData) rodBendingData->ResetBones();
}

void RodBending::SetRodActionTypeData() {
    // Must come before the set-up is replaced: afterwards the old bones are out of reach and would
    // stay bent.
    ResetBones();
    // Stands when the data, the player's equipment or an active rod is absent, so the lookup below
    // still has a key.
    RodActionType type = RodActionType::FAST_ACTION;
    if (fishingDataSO && player && player->fishingEquipmentSO) {
        const FishingMethod method = fishingDataSO->fishingGeneralData.GetFishingMethod();
        if (auto* rod = player->fishingEquipmentSO->GetActiveItem<FishingRodSO>(PartType::Rod, method)) {
            type = FishTowingData::GetRodActionType(fishingDataSO->fishWeightData.fishWeightKg,
                                                    static_cast<float>(rod->maxFishWeight));
        }
    }
    // Uses find so that a type without a set-up adds no entry to the map. The empty reference then
    // makes OnLateUpdate skip the bend.
    const auto found = rodActionTypeBendingDataDictionary.find(type);
    rodBendingData = found == rodActionTypeBendingDataDictionary.end() ? Ref<RodBendingData>{} : found->second;
}

void RodBending::OnFishingStateChanged(FishingState, FishingState newState) {
    fishingState = newState;
    if (!Bends(newState)) {
        isEnabled = false;
        // Back to full strength, as the WinPanel states lower this value and towing sets no value
        // of its own.
        finalizedTime = 1;
        ResetBones();
        return;
    }
    // Runs on each change into a bending state, also from one to another, so the set-up follows
    // the current weight and rod. The bones return to rest here and the next late update bends
    // them again.
    SetRodActionTypeData();
    SetIsEnabled(true);
    const auto setFinalized = [this](float value) { finalizedTime = value; };
    const auto getFinalized = [this] { return finalizedTime; };
    switch (newState) {
        case FishingState::WinPanel:
            Tween::To(
                *this, [this] { return curWinPanelSideMoveStrength; },
                [this](float value) { curWinPanelSideMoveStrength = value; }, winPanelSideMoveStrength,
                sideMoveStrengthSmoothTime);
            // Relaxes the rod after a pause. With the default values the factor goes from 1 to
            // 0.35 over one second, starting 1.5 seconds in, which lowers the blend in Bend from
            // 0.4 to 0.4 * 0.35 = 0.14.
            Tween::To(*this, getFinalized, setFinalized, winPanelHangingFinalizedTime, winPanelHangingFinalizedTimeTime)
                .SetDelay(winPanelHangingFinalizedTimeDelay);
            smoothTime = winPanelHangingSmoothTime;
            break;
        case FishingState::WinPanelHoldInHands:
            Tween::To(*this, getFinalized, setFinalized, winPanelHandsFinalizedTime, winPanelHandsFinalizedTimeTime)
                .SetDelay(winPanelHandsFinalizedTimeDelay);
            smoothTime = winPanelHandsSmoothTime;
            break;
        default: smoothTime = defaultSmoothTime; break;
    }
}

void RodBending::OnLateUpdate() {
    if (isEnabled && rodBendingData) Bend();
}

// Works in three steps: ease the target, turn the two inner control objects partly toward it, then
// place the bones along the resulting curve. It relies on OnLateUpdate having checked
// rodBendingData.
void RodBending::Bend() {
    const Vec3 target = CurrentTargetPosition();
    if (firstFrameAfterEnabled) {
        targetPosition = target;
        firstFrameAfterEnabled = false;
    } else if (fishingDataSO) {
        targetPosition = fishingDataSO->rodData.GetSmoothPosition(target, targetPosition, velocity, smoothTime);
    }
    myHead = targetPosition - GetObject().GetPosition();
    distance = glm::length(myHead);
    // A target exactly on the object has no direction, and dividing by zero would spread NaN into
    // the rotations, so a fixed axis is used.
    direction = distance > 0 ? myHead / distance : Vec3{0, 0, 1};
    if (arrow) arrow->SetRotation(AimAlong(direction));
    // Share of the way from the rest orientation to the full aim: 0 leaves the rod at rest, and
    // the default MaxPower caps it at 0.4.
    normalized = MaxPower * std::clamp(finalizedTime, 0.f, 1.f);

    RodBendingData& setUp = *rodBendingData;
    if (!setUp.pos0 || !setUp.pos1 || !setUp.pos2 || !setUp.pos3 || setUp.rodBendLength <= 0) return;
    // Blends from the separate rest object and not from pos2's own rotation, so the turn does not
    // build up from frame to frame.
    if (setUp.pos22) {
        setUp.pos2->SetRotation(
            glm::slerp(setUp.pos22->GetRotation(), AimAlong(targetPosition - setUp.pos2->GetPosition()), normalized));
    }
    if (setUp.pos11) {
        setUp.pos1->SetRotation(
            glm::slerp(setUp.pos11->GetRotation(), AimAlong(targetPosition - setUp.pos1->GetPosition()), normalized));
    }
    // Read only after both turns. The curve uses positions alone, so a turn shapes it by moving
    // control objects that hang below the turned one.
    const Vec3 p0 = setUp.pos0->GetPosition(), p1 = setUp.pos1->GetPosition(), p2 = setUp.pos2->GetPosition(),
               p3 = setUp.pos3->GetPosition();
    const Quat turn = FromEuler(setUp.localRotator);
    float s = 0;
    // Each bone sits at the sum of the steps before it and aims at the point where its own step
    // ends. With steps 1, 1 and 2 the length is 4: the bones sit at t = 0, 0.25 and 0.5 and aim at
    // 0.25, 0.5 and 1. The list must run from butt to tip, as the sum follows its order.
    for (const WayPointData& bone : setUp.pointsData) {
        if (!bone.point) continue;
        const float t0 = s / setUp.rodBendLength;
        s += bone.step;
        const float t1 = s / setUp.rodBendLength;
        const Vec3 at = Bezier(t0, p0, p1, p2, p3);
        bone.point->SetPosition(at);
        bone.point->SetRotation(AimAlong(Bezier(t1, p0, p1, p2, p3) - at));
        // Multiplied on the right, so the correction turns about the bone's own axes after the
        // aim.
        bone.point->SetLocalRotation(bone.point->GetLocalRotation() * turn);
    }
}

void RodAnimatorController::OnEnable() {
    if (!fishingDataSO) return;
    ListenWhileEnabled(
        fishingDataSO->fishingStateData.fishingStateDelegate,
        [this](FishingState oldState, FishingState newState) { OnFishingStateChanged(oldState, newState); });
}

// The animator and the bend would both pose the rod, so the animator goes off when a fish is
// hooked from Floating or Spinning and comes back on Idle. Towing reached from another state
// leaves it as it is.
void RodAnimatorController::OnFishingStateChanged(FishingState oldState, FishingState newState) {
    if (!rodAnimator) return;
    if (newState == FishingState::Idle) {
        rodAnimator->SetFloat("rodX", 0);
        rodAnimator->SetFloat("rodY", 0);
        StartRoutine(ChangeStateWithDelay(true, true));
    } else if (newState == FishingState::Casting) {
        rodAnimator->SetTrigger("cast");
    } else if (newState == FishingState::Towing &&
               (oldState == FishingState::Floating || oldState == FishingState::Spinning)) {
        StartRoutine(ChangeStateWithDelay(false, false));
    }
}

Routine RodAnimatorController::ChangeStateWithDelay(bool enabled, bool atEndOfFrame) {
    if (atEndOfFrame) {
        co_await EndOfFrame();
    } else {
        co_await NextFrame();
    }
    // Checked again because the animator may have gone during the wait.
    if (!rodAnimator) co_return;
    if (enabled) rodAnimator->Play("", 0);
    rodAnimator->SetEnabled(enabled);
}

void RodEndPositionSetter::OnUpdate() {
    if (fishingDataSO) fishingDataSO->rodData.rodEndPosition = GetObject().GetPosition();
}

void RodLineEndPosition::OnLateUpdate() {
    if (fishingDataSO) GetObject().SetPosition(fishingDataSO->rodData.lineEndPosition);
}

void PlayerRodDisableForWinPanelHands::OnEnable() {
    if (!fishingDataSO) return;
    ListenWhileEnabled(
        fishingDataSO->fishingStateData.fishingStateDelegate,
        [this](FishingState oldState, FishingState newState) { OnFishingStateChanged(oldState, newState); });
}

// Acts only on entering or leaving the hold; other changes leave the renderers alone. The delays
// are in seconds.
void PlayerRodDisableForWinPanelHands::OnFishingStateChanged(FishingState oldState, FishingState newState) {
    if (newState == FishingState::WinPanelHoldInHands) {
        StartRoutine(DelayObjectStateChange(false, 1.1f));
    } else if (oldState == FishingState::WinPanelHoldInHands) {
        StartRoutine(DelayObjectStateChange(true, 1.0f));
    }
}

Routine PlayerRodDisableForWinPanelHands::DelayObjectStateChange(bool enabled, float delay) {
    co_await WaitSeconds(delay);
    for (const auto& renderer : renderersToDisable) {
        if (renderer) renderer->SetEnabled(enabled);
    }
}

void PlayerEquipmentMaterialUpdater::OnEnable() {
    if (fishingEquipmentSO) {
        ListenWhileEnabled(fishingEquipmentSO->OnEquipmentChanged, [this](FishingEquipmentPartSO* part, PartType type,
                                                                          const std::vector<FishingMethod>& methods) {
            OnEquipmentChanged(part, type, methods);
        });
    }
    if (fishingDataSO) {
        ListenWhileEnabled(fishingDataSO->fishingGeneralData.OnFishingMethodChanged,
                           [this](FishingMethod method) { OnFishingMethodChanged(method); });
    }
}

FishingEquipmentPartSO* PlayerEquipmentMaterialUpdater::GetCurrentPartType() const {
    if (!fishingEquipmentSO || !fishingDataSO) return nullptr;
    return fishingEquipmentSO->GetActiveItem(partType, fishingDataSO->fishingGeneralData.GetFishingMethod());
}

void PlayerEquipmentMaterialUpdater::SetMaterialForCurrentEquipment() {
    const FishingEquipmentPartSO* part = GetCurrentPartType();
    SetMaterial(part, GetMaterial(part));
}

// Gives null when the part has no changeable material or its key is not registered. A null part
// ends in the first case, since a dynamic_cast of null is null. The mesh updaters ignore a null
// material, so the model keeps the one it has.
std::shared_ptr<Material> PlayerEquipmentMaterialUpdater::GetMaterial(const FishingEquipmentPartSO* part) const {
    const auto* changeable = dynamic_cast<const IChangeableMaterial*>(part);
    if (!changeable) {
        Log::Error("Part type {} not implemented to switch materials",
                   boost::describe::enum_to_string(partType, "unknown"));
        return nullptr;
    }
    auto material = Materials().Find(changeable->GetMaterial().key);
    if (!material) Log::Error("The material '{}' of a part is not registered", changeable->GetMaterial().key);
    return material;
}

void PlayerEquipmentMaterialUpdater::OnEquipmentChanged(FishingEquipmentPartSO* changedPart, PartType changedType,
                                                        const std::vector<FishingMethod>&) {
    if (changedType != partType || !changedPart || !fishingDataSO) return;
    // A part changed for a method not in use must not show yet; OnFishingMethodChanged picks up
    // the active part once the method switches.
    if (!changedPart->IsAvailableForFishingMethod(fishingDataSO->fishingGeneralData.GetFishingMethod())) return;
    SetMaterial(changedPart, GetMaterial(changedPart));
}

void PlayerEquipmentMaterialUpdater::OnFishingMethodChanged(FishingMethod) { SetMaterialForCurrentEquipment(); }

}  // namespace sw
