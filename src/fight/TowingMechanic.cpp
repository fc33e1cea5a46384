/*
 * Runs a tow one physics step at a time until the fish is landed or the clock runs out. StartTow
 * sets everything up through Restart, then makes the HUD and begins the preloads. Each
 * OnPhysicsStep applies held buttons, decides on turns and penalties, moves the fish sideways, and
 * then uses up time and distance. ChangeSides is the shared way into a turn, and while
 * changingSides is set the buttons do nothing. The fast tap pauses the steps through the stopped
 * flag, and its end event resumes them.
 */
#include "fight/TowingMechanic.h"

#include <boost/describe/enum_to_string.hpp>

#include "common/Log.h"
#include "core/data/FishSO.h"
#include "core/data/FishingDataSO.h"
#include "core/data/FishingEquipmentSO.h"
#include "core/data/MapSO.h"
#include "fight/TowingTuning.h"
#include "fight/fasttap/FastTapMechanic.h"
#include "fishing/FishingNotification.h"
#include "fishing/input/PlayerInput.h"
#include "platform/device/DeviceServices.h"
#include "platform/math/Random.h"
#include "platform/scene/Engine.h"
#include "platform/storage/LocalSave.h"
#include "services/AnalyticsController.h"

namespace sw {

float TowingMechanic::GetMaxFishDistance() const { return fishingDataSO->fishTowingData.GetMaxTowDistanceLeft(); }
float TowingMechanic::GetFishDistance() const { return fishingDataSO->fishTowingData.GetTowDistanceLeft(); }
// A maximum of 0 or less counts as fully pulled, which also avoids dividing by zero.
float TowingMechanic::GetFishPullProgress() const {
    const float max = GetMaxFishDistance();
    return max > 0 ? 1 - GetFishDistance() / max : 1;
}

float TowingMechanic::GetPlayerMaxTime() const {
    const FishingLineSO* line = fishingEquipment ? fishingEquipment->GetFishingLine() : nullptr;
    return baseTime + static_cast<float>(line ? line->movingTimeAdd : 0);
}

// The wander's sine slows the pull while positive and quickens it while negative. A fish lighter
// than the rod's class gains nothing, as rangeDiff is floored at 0. With no fast tap due, speed 1,
// reducer 0.12, two classes over and the sine at 0: 1.1 - 0.24 = 0.86 units per second.
float TowingMechanic::GetFishPullSpeed() const {
    // Without a fast tap due, the fish comes in a little faster, so that tows of both kinds last alike.
    const float k = fastTapConditionsMet ? 1.f : 1.1f;
    return fishPullSpeed * k - (std::sin(sinValue) * sinAmplitude +
                                pullSpeedSingleRangeReducer * static_cast<float>(std::max(0, rangeDiff)));
}

// The result is signed and counted per physics step, so it is not scaled by time. The safe range
// is tested first because by default it lies inside the untouchable one. The player's multiplier
// applies only outside both.
float TowingMechanic::GetFishSpeed() const {
    if (IsInSafePosition()) return fishSideSpeed * fishSpeedPercentageWhileInSafePosition;
    if (IsInUntouchableWhileChangingSideRange()) return fishSideSpeed * fishSpeedPercentageWhileInUntouchablePosition;
    return fishSideSpeed * playerLevelTowingSpeed;
}

float TowingMechanic::GetOutsideAcceptableRangePenaltyProgress() const {
    return maxTimeOutsideAcceptableRange > 0 ? timeOutsideAcceptableRange / maxTimeOutsideAcceptableRange : 0;
}

void TowingMechanic::SetStopped(bool value) {
    stopped = value;
    if (value) {
        if (loopSound && AudioSystem::Running()) Audio().Stop(loopSound, true);
        loopSound = {};
    } else {
        PlayLoop();
    }
}

void TowingMechanic::PlayLoop() {
    if (!AudioSystem::Running() || !towingFishSoundEvent) return;
    // Resuming a tow whose loop still plays would otherwise leave two loops sounding, with a
    // handle to only one.
    if (loopSound) Audio().Stop(loopSound, false);
    loopSound = Audio().Play(towingFishSoundEvent);
}

void TowingMechanic::RedrawWander() {
    Random& random = Random::Shared();
    // At phase 0 the sine adds nothing, so a new wander starts from the plain pull speed whatever
    // amplitude is drawn.
    sinValue = 0;
    sinAmplitude = random.Range(sinAmplitudeRange.x, sinAmplitudeRange.y);
    sinRadDeltaUpdate = random.Range(sinRadDeltaUpdateRange.x, sinRadDeltaUpdateRange.y);
}

void TowingMechanic::ResetTow() {
    timeLeft = GetPlayerMaxTime();
    FishTowingData& towing = fishingDataSO->fishTowingData;
    if (towing.maxFishDistance <= towing.stopWhenDistanceToPlayer) {
        // A tow with no distance would be landed in its first step: the hook stage left none.
        Log::Warning("The tow starts with no distance to pull ({}); it pulls from {}", towing.maxFishDistance,
                     fallbackFishDistance);
        towing.maxFishDistance = fallbackFishDistance;
    }
    towing.Restart();
    // With no side speed the fish rests in the centre until the first ChangeSides gives it a
    // direction.
    fishSideSpeed = 0;
    currentFishPosition = 0.5f;
    changingSides = false;
    penaltyGiven = false;
    moveSide = MoveSide::NONE;
    timeOutsideAcceptableRange = 0;
    // The fish starts inside the safe range, where it would turn in the very first step. This flag
    // holds that rule back until the first timed turn.
    firstMoveCompleted = false;
}

void TowingMechanic::Restart() {
    Random& random = Random::Shared();
    stopped = false;
    PlayLoop();
    ResetTow();

    const FishSO& fish = *fishingDataSO->fish;
    const MapSO* map = fishingDataSO->GetMap();
    fastTapConditionsMet = map && map->GetTimeOfDay() == fish.fastTapPartOfDay;
    fastTapCompleted = false;
    fastTapAppearDistance = random.Range(fastTapAppearDistanceRange.x, fastTapAppearDistanceRange.y);
    changeSidesTimeLeft = random.Range(firstFishMoveDelayRange.x, firstFishMoveDelayRange.y);
    ReadFishData();

    const FishingRodSO* rod =
        fishingEquipment ? fishingEquipment->GetFishingRod(fishingDataSO->fishingGeneralData.GetFishingMethod())
                         : nullptr;
    // Without a rod the weight taken is 0, so the fish is compared with the class that weight
    // falls in.
    const int rodRange = fishWeightRangesSO->GetRangeIdForWeight(static_cast<float>(rod ? rod->maxFishWeight : 0));
    rangeDiff = fishWeightRangesSO->GetRangeIdForWeight(fishingDataSO->fishWeightData.fishWeightKg) - rodRange;

    RedrawWander();
    // Raised last, so that listeners read the new clock, band and weight difference.
    DebugReset.Raise();
}

void TowingMechanic::ReadFishData() {
    const FishSO& fish = *fishingDataSO->fish;
    if (const TowingFishDependentDataSO* entry = fishDependentDataSetSO->GetFishDependentDataSOForFish(fish)) {
        acceptableFishRange = entry->acceptableFishRange;
        timePenaltyForOutsideAcceptableRange = entry->timePenaltyForOutsideAcceptableRange;
    } else {
        // The data's checks require an entry per rarity; a hand-made set without one tows on the whole width.
        Log::Error("The towing data has no entry for the rarity {} of {}", static_cast<int>(fish.type), fish.GetKey());
        // Positions are clamped to 0..1, so this band can't be left by swinging and no penalty
        // falls.
        acceptableFishRange = {0, 1};
        timePenaltyForOutsideAcceptableRange = 0;
    }
    const float* sideSpeed =
        fishDependentDataSetSO->weightRangeTowingFishSpeed.Find(fishingDataSO->fishWeightData.pickedFishThresholdId);
    // Without a speed for the weight class the fish does not drift sideways at all.
    plainFishSideSpeed = sideSpeed ? *sideSpeed : 0;
}

void TowingMechanic::OnEnable() {
    ListenWhileEnabled(TowingPlayerInput::OnTowLeft, [this](bool pressed) { OnLeftButton(pressed); });
    ListenWhileEnabled(TowingPlayerInput::OnTowRight, [this](bool pressed) { OnRightButton(pressed); });
    ListenWhileEnabled(TowingPlayerInput::OnTowReel, [this](bool pressed) { OnReelButton(pressed); });
    ListenWhileEnabled(FastTapMechanic::OnAddTimeReward, [this](float seconds) { AddTime(seconds); });
    // CheckFastTap raises this event itself, so the tow pauses on the same signal that other
    // listeners get.
    ListenWhileEnabled(FastTapMechanic::OnFastTapEventPrepareStart, [this] { OnFastTapEventPrepareAction(); });
    ListenWhileEnabled(FastTapMechanic::OnFastTapEventStart, [this] { OnFastTapEventStartAction(); });
    ListenWhileEnabled(FastTapMechanic::OnFastTapEventEnd, [this] { OnFastTapEventEndAction(); });
}

void TowingMechanic::OnStart() { Forget(StartTow()); }

Task<> TowingMechanic::StartTow() {
    Restart();
    // Restart has already raised DebugReset, before this HUD exists. Its widgets must therefore
    // read the tow when they start, as FishPositionSliderWidthAdjuster does.
    if (towingMechanicUI) Forget(Assets().Instantiate(towingMechanicUI, &GetObject()));
    // Preloads: the interlude, when one is due and exists, and the model that the landing shows.
    if (fastTapConditionsMet && fastTapAsset && AssetCatalog::IsRegistered(fastTapAsset)) {
        fastTapHandle = Assets().Load(fastTapAsset);
    }
    const FishSO& fish = *fishingDataSO->fish;
    const FishingState winState = fishingDataSO->GetFishWinPanelData().fishingState;
    const AssetReference& model = winState == FishingState::WinPanel              ? fish.winPanelHangingAsset
                                  : winState == FishingState::WinPanelHoldInHands ? fish.winPanelInHandsAsset
                                                                                  : AssetReference{};
    if (model && AssetCatalog::IsRegistered(model)) winFishHandle = Assets().Load(model);
    // The duel runs meanwhile with a multiplier of 1.
    if (towingPlayerDependentDataSetSO)
        playerLevelTowingSpeed = co_await towingPlayerDependentDataSetSO->GetSpeedMultiplier();
}

void TowingMechanic::OnDestroy() {
    for (auto* handle : {&fastTapHandle, &winFishHandle}) {
        // An empty optional is a preload that was never begun; Result is read only from a load
        // that finished without failing.
        if (*handle && (*handle)->Done() && !(*handle)->Failed()) {
            AssetHandle loaded = (*handle)->Result();
            Assets().Release(loaded);
        }
    }
    if (loopSound && AudioSystem::Running()) Audio().Stop(loopSound, true);
}

void TowingMechanic::OnPhysicsStep() {
    if (stopped) return;
    // The distance is tested first: a fish that comes in on the last second is landed.
    if (GetFishDistance() <= 0) return Landed();
    if (timeLeft <= 0) return Lost();
    const float dt = Time().deltaTime;
    HandleHeldControls();
    // The turn clock runs only while the fish is settled on a side and inside its band.
    if (!changingSides && IsInAcceptableRange()) changeSidesTimeLeft -= dt;
    if (changeSidesTimeLeft <= 0) {
        ChangeSides();
        firstMoveCompleted = true;
    }
    // A fish brought back to the centre turns at once instead of waiting for the clock.
    if (!changingSides && IsInSafePosition() && firstMoveCompleted) ChangeSides();
    if (!IsInAcceptableRange()) {
        timeOutsideAcceptableRange += dt;
        CheckPenalty();
    } else if (timeOutsideAcceptableRange > 0) {
        timeOutsideAcceptableRange = std::max(0.f, timeOutsideAcceptableRange - dt);
    }
    currentFishPosition = Clamp01(currentFishPosition + GetFishSpeed());
    if (changingSides) {
        // Once per turn, as the fish crosses the centre, a draw may send it back to the side it
        // came from. After sameSideMaxRepeats such reversals in a row the next turn goes through.
        if (!changeSidesDrawCompleted && IsInSafePosition()) {
            if (changeSidesSameSideCounter < sameSideMaxRepeats && Random::Shared().Value() > 0.5f) {
                ++changeSidesSameSideCounter;
                ChangeSides();
            } else {
                changeSidesSameSideCounter = 0;
            }
            // Must follow the draw: ChangeSides clears this flag, and a reversal would otherwise
            // be drawn again in the next step.
            changeSidesDrawCompleted = true;
        }
        // Leaving the untouchable range is not enough. A fish at 0.7 that turns left is outside
        // 0.4..0.6 but still on its old side, so the turn lasts until it is below 0.4.
        const bool onFightingSide = (moveSide == MoveSide::LEFT && currentFishPosition <= 0.5f) ||
                                    (moveSide == MoveSide::RIGHT && currentFishPosition >= 0.5f);
        if (!IsInUntouchableWhileChangingSideRange() && onFightingSide) {
            changingSides = false;
            penaltyGiven = false;
        }
    }
    // A penalty may have used up the clock earlier in this step. The distance then stays as it is,
    // and the next step ends the tow as lost.
    if (timeLeft > 0 && GetFishDistance() > 0) {
        timeLeft = std::max(0.f, timeLeft - dt);
        fishingDataSO->fishTowingData.currentFishDistance -= dt * GetFishPullSpeed();
        sinValue += sinRadDeltaUpdate;
    }
    if (loopSound && AudioSystem::Running()) {
        // The line is tight as the fish nears the edge of its band.
        const float half = std::max(0.01f, 0.5f * (acceptableFishRange.y - acceptableFishRange.x));
        Audio().SetIntensity(loopSound, Clamp01(std::abs(currentFishPosition - 0.5f) / half));
    }
    CheckFastTap();
}

void TowingMechanic::MoveLeft() {
    currentFishPosition = std::max(0.5f, currentFishPosition - onButtonMoveStrength * playerLevelTowingSpeed);
}
void TowingMechanic::MoveRight() {
    currentFishPosition = std::min(0.5f, currentFishPosition + onButtonMoveStrength * playerLevelTowingSpeed);
}

void TowingMechanic::OnLeftButton(bool pressed) {
    OnButton(pressed, leftPressed, MoveSide::RIGHT, &TowingMechanic::MoveLeft);
}
void TowingMechanic::OnRightButton(bool pressed) {
    OnButton(pressed, rightPressed, MoveSide::LEFT, &TowingMechanic::MoveRight);
}

// The held argument refers to leftPressed or rightPressed. Releases are taken even during a turn,
// but a press made then is dropped and must be repeated after it. An accepted press moves the fish
// at once; HandleHeldControls adds the repeats.
void TowingMechanic::OnButton(bool pressed, bool& held, MoveSide pullingAway, void (TowingMechanic::*move)()) {
    if (!pressed) {
        held = false;
        return;
    }
    if (changingSides) return;
    held = true;
    if (towingInputSoundEvent && AudioSystem::Running()) Audio().Play(towingInputSoundEvent);
    // A button only answers a fish that pulls away from it.
    if (moveSide == pullingAway) (this->*move)();
}

// Both buttons share one step counter. With pressInterval at 4, a held button moves the fish on
// every fourth step.
void TowingMechanic::HandleHeldControls() {
    if (changingSides) return;
    if (leftPressed) {
        ++pressCurInterval;
        if (pressCurInterval >= pressInterval && moveSide == MoveSide::RIGHT) {
            MoveLeft();
            pressCurInterval = 0;
        }
    } else if (rightPressed) {
        ++pressCurInterval;
    } else {
        pressCurInterval = 0;
    }
    // Kept outside the chain above so that with both buttons held, where the left branch does the
    // counting, the right one still answers a fish pulling left.
    if (rightPressed && pressCurInterval >= pressInterval && moveSide == MoveSide::LEFT) {
        pressCurInterval = 0;
        MoveRight();
    }
}

void TowingMechanic::ChangeSides() {
    Random& random = Random::Shared();
    changingSides = true;
    pressCurInterval = 0;
    // Drawn anew at each turn, since a clock left at 0 or below would force another turn in every
    // step.
    changeSidesTimeLeft = random.Range(changeSidesTimeRange.x, changeSidesTimeRange.y);
    switch (moveSide) {
        case MoveSide::RIGHT: moveSide = MoveSide::LEFT; break;
        case MoveSide::LEFT: moveSide = MoveSide::RIGHT; break;
        // The cast relies on LEFT being 1 and RIGHT being 2.
        case MoveSide::NONE: moveSide = static_cast<MoveSide>(random.Range(1, 3)); break;
    }
    fishSideSpeed = moveSide == MoveSide::LEFT ? -plainFishSideSpeed : plainFishSideSpeed;
    changeSidesDrawCompleted = false;
}

// The penalty falls in the first step outside the band. penaltyGiven then blocks another until the
// turn begun here is over, so the fish is not charged again on its way back.
void TowingMechanic::CheckPenalty() {
    if (penaltyGiven) return;
    penaltyGiven = true;
    anyPenaltyGiven = true;
    timeLeft -= timePenaltyForOutsideAcceptableRange;
    timeOutsideAcceptableRange = 0;
    // Raised before ChangeSides, so listeners still see the side the fish was pulling to.
    OnOutsideOfAcceptableRangePenalty.Raise(currentFishPosition);
    if (Saves().GetBool(VIBRATIONS_KEY, true) && DeviceServices::Running()) Device().Vibrate();
    ChangeSides();
}

void TowingMechanic::ReportEnd(const char* result) const {
    const MapSO* map = fishingDataSO->GetMap();
    AnalyticsController::OnFishingEnd(
        map ? map->mapId : 0, result,
        boost::describe::enum_to_string(fishingDataSO->fishingGeneralData.GetFishingMethod(), "Coarse"),
        fishingDataSO->fish->id, fishingDataSO->fishWeightData.fishWeightKg);
}

void TowingMechanic::Landed() {
    ReportEnd("SUCCESS");
    // Stopping makes later steps return early, so the end is reported and announced once.
    SetStopped(true);
    fishingDataSO->fishingStateData.SetFishingState(fishingDataSO->GetFishWinPanelData().fishingState);
    OnTowingEnd.Raise(true);
}

void TowingMechanic::Lost() {
    SetStopped(true);
    if (towingFailedSoundEvent && AudioSystem::Running()) Audio().Play(towingFailedSoundEvent);
    // A tow lost without a single penalty simply ran out of time, and is reported apart from one
    // that left the band.
    ReportEnd(anyPenaltyGiven ? "TOWING_FAIL" : "TOWING_OUT_OF_TIME");
    if (anyPenaltyGiven && !Saves().Has(TOWING_TUTORIAL_AFTER_FAIL_KEY)) {
        if (towingTutorial && AssetCatalog::IsRegistered(towingTutorial)) Forget(Assets().Instantiate(towingTutorial));
        Saves().SetBool(TOWING_TUTORIAL_AFTER_FAIL_KEY, true);
    }
    if (AssetCatalog::IsRegistered(FishingNotificationUI::kTemplate))
        FishingNotificationUI::ShowFishingNotificationUI(FishingNotificationState::TOWING_FAIL);
    fishingDataSO->fishingStateData.SetFishingState(FishingState::TowingFail);
    OnTowingEnd.Raise(false);
}

void TowingMechanic::CheckFastTap() {
    if (!fastTapConditionsMet || fastTapCompleted || GetFishDistance() > fastTapAppearDistance) return;
    // Set before the load is looked at, so this check passes at most once per tow.
    fastTapCompleted = true;
    // An interlude that has not loaded by now is skipped for this tow.
    if (!fastTapHandle || !(*fastTapHandle).Done() || (*fastTapHandle).Failed()) return;
    Assets()
        .Instantiate((*fastTapHandle).Result(), &GetObject())
        .Then(
            GetGuard(), [](const Ref<Object>&) { FastTapMechanic::OnFastTapEventPrepareStart.Raise(); },
            [](const std::exception& error) { Log::Exception(error); });
}

void TowingMechanic::OnFastTapEventPrepareAction() {
    SetStopped(true);
    fishingDataSO->fishingStateData.SetFishingState(FishingState::FastTap);
}

void TowingMechanic::OnFastTapEventStartAction() {
    // A button held going into the interlude is let go, so it does not carry on moving the fish
    // afterwards.
    leftPressed = false;
    rightPressed = false;
    pressCurInterval = 0;
}

void TowingMechanic::OnFastTapEventEndAction() {
    // The duel resumes with the fish in a turn. One already under way is left alone, as a second
    // call would reverse it.
    if (!changingSides) ChangeSides();
    RedrawWander();
    SetStopped(false);
    fishingDataSO->fishingStateData.SetFishingState(FishingState::Towing);
}

}  // namespace sw
