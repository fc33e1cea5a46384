/*
 * Runs a tow whose side position and distance are forced by hand, while turns between sides,
 * penalties and the fast-tap pause still play out. Restart sets up the tow; each physics step then
 * checks for the end, counts down to the next turn, handles time out of range and writes the
 * forced values. ChangeSides opens a turn and the step closes it; in between, the buttons are
 * ignored. The stopped flag freezes the steps, both after a win and during the fast tap.
 */
#include "workshop/TowingMechanic_dev.h"

#include "core/data/FishSO.h"
#include "core/data/FishingDataSO.h"
#include "fight/fasttap/FastTapMechanic.h"
#include "fishing/input/PlayerInput.h"
#include "platform/math/Random.h"
#include "platform/scene/Engine.h"

namespace sw {

float TowingMechanic_dev::GetFishSpeed() const {
    if (IsInSafePosition()) return fishSideSpeed * fishSpeedPercentageWhileInSafePosition;
    if (IsInUntouchableWhileChangingSideRange()) return fishSideSpeed * fishSpeedPercentageWhileInUntouchablePosition;
    return fishSideSpeed;
}

void TowingMechanic_dev::Restart() {
    stopped = false;
    ResetTow();
    fastTapCompleted = false;
    changeSidesTimeLeft = Random::Shared().Range(firstFishMoveDelayRange.x, firstFishMoveDelayRange.y);
    ReadFishData();
    // The weight class alone: no rod stands against it here.
    rangeDiff = fishWeightRangesSO->GetRangeIdForWeight(fishingDataSO->fishWeightData.fishWeightKg);
    RedrawWander();
    DebugReset.Raise();
}

void TowingMechanic_dev::OnEnable() {
    ListenWhileEnabled(TowingPlayerInput::OnTowLeft, [this](bool pressed) { OnLeftButton(pressed); });
    ListenWhileEnabled(TowingPlayerInput::OnTowRight, [this](bool pressed) { OnRightButton(pressed); });
    ListenWhileEnabled(FastTapMechanic::OnAddTimeReward, [this](float seconds) { AddTime(seconds); });
    ListenWhileEnabled(FastTapMechanic::OnFastTapEventPrepareStart, [this] { OnFastTapEventPrepareAction(); });
    ListenWhileEnabled(FastTapMechanic::OnFastTapEventEnd, [this] { OnFastTapEventEndAction(); });
}

void TowingMechanic_dev::OnStart() {
    Restart();
    if (towingMechanicUI) Forget(Assets().Instantiate(towingMechanicUI, &GetObject()));
}

void TowingMechanic_dev::OnPhysicsStep() {
    if (stopped) return;
    if (GetFishDistance() <= 0) {
        // Set before the event, so the win is announced once; the fishing state too is in place
        // when listeners run.
        stopped = true;
        fishingDataSO->fishingStateData.SetFishingState(fishingDataSO->GetFishWinPanelData().fishingState);
        OnTowingEnd.Raise(true);
        return;
    }
    const float dt = Time().deltaTime;
    if (!changingSides && IsInAcceptableRange()) changeSidesTimeLeft -= dt;
    if (changeSidesTimeLeft <= 0) {
        ChangeSides();
        firstMoveCompleted = true;
    }
    if (currentFishPosition > 0.51f && firstMoveCompleted) ChangeSides();
    if (!IsInAcceptableRange()) {
        timeOutsideAcceptableRange += dt;
        CheckPenalty();
    } else if (timeOutsideAcceptableRange > 0) {
        // Time outside drains at the rate it built up: with steps of 0.02, 0.05 goes to 0.03, 0.01
        // and then 0.
        timeOutsideAcceptableRange = std::max(0.f, timeOutsideAcceptableRange - dt);
    }
    // Replaces whatever the buttons moved since the previous step, so a press counts only in the
    // checks above.
    currentFishPosition = fishPositionHard;
    if (changingSides) {
        const bool onFightingSide = (moveSide == MoveSide::LEFT && currentFishPosition <= 0.5f) ||
                                    (moveSide == MoveSide::RIGHT && currentFishPosition >= 0.5f);
        // With the side LEFT, a forced position of 0.4 can close the turn while 0.6 holds it open;
        // exactly 0.5 serves both sides. Closing it also rearms the penalty.
        if (!IsInUntouchableWhileChangingSideRange() && onFightingSide) {
            changingSides = false;
            penaltyGiven = false;
        }
    }
    fishingDataSO->fishTowingData.currentFishDistance = fishDistanceHard;
}

void TowingMechanic_dev::ChangeSides() {
    changingSides = true;
    changeSidesTimeLeft = Random::Shared().Range(changeSidesTimeRange.x, changeSidesTimeRange.y);
    // Inside either of these ranges the fish is sent left whatever its side was; elsewhere it
    // swaps, and NONE, having no opposite, is drawn at random.
    if (IsInSafePosition() || IsInUntouchableWhileChangingSideRange()) {
        moveSide = MoveSide::LEFT;
    } else {
        switch (moveSide) {
            case MoveSide::RIGHT: moveSide = MoveSide::LEFT; break;
            case MoveSide::LEFT: moveSide = MoveSide::RIGHT; break;
            case MoveSide::NONE: moveSide = static_cast<MoveSide>(Random::Shared().Range(1, 3)); break;
        }
    }
    fishSideSpeed = moveSide == MoveSide::LEFT ? -plainFishSideSpeed : plainFishSideSpeed;
    changeSidesDrawCompleted = false;
}

void TowingMechanic_dev::CheckPenalty() {
    if (penaltyGiven) return;
    // Stays set until a turn is closed, so one stray outside costs one penalty and not one a step.
    penaltyGiven = true;
    timeLeft -= timePenaltyForOutsideAcceptableRange;
    timeOutsideAcceptableRange = 0;
    OnOutsideOfAcceptableRangePenalty.Raise(currentFishPosition);
    ChangeSides();
}

void TowingMechanic_dev::OnLeftButton(bool pressed) {
    if (!pressed || changingSides) return;
    const float moved = currentFishPosition - onButtonMoveStrength;
    currentFishPosition = moveSide == MoveSide::LEFT    ? std::min(moved, 0.5f)
                          : moveSide == MoveSide::RIGHT ? std::max(moved, 0.5f)
                                                        : moved;
}

void TowingMechanic_dev::OnRightButton(bool pressed) {
    if (!pressed || changingSides) return;
    const float moved = currentFishPosition + onButtonMoveStrength;
    // A fish pulling left is held at or below 0.5: from 0.48, a step of 0.05 gives 0.53 and is cut
    // to 0.5. Pulling right, 0.5 is the floor.
    currentFishPosition = moveSide == MoveSide::LEFT    ? std::min(moved, 0.5f)
                          : moveSide == MoveSide::RIGHT ? std::max(moved, 0.5f)
                                                        : moved;
}

Task<> TowingMechanic_dev::LoadFastTap() {
    if (!fastTapAsset || !AssetCatalog::IsRegistered(fastTapAsset)) co_return;
    AssetHandle loaded = co_await Assets().Load(fastTapAsset);
    Task<Ref<Object>> made = Assets().Instantiate(loaded, &GetObject());
    // The event stops the tow through the listener set in OnEnable, so it is raised only when the
    // instance exists; otherwise the tow runs on.
    if (made.Done() && !made.Failed()) {
        fastTapInstance = made.Result();
        FastTapMechanic::OnFastTapEventPrepareStart.Raise();
    }
    Assets().Release(loaded);
}

void TowingMechanic_dev::OnFastTapEventPrepareAction() {
    stopped = true;
    fishingDataSO->fishingStateData.SetFishingState(FishingState::FastTap);
}

void TowingMechanic_dev::OnFastTapEventEndAction() {
    // A turn already under way is left to finish; otherwise the pause ends with a new one.
    if (!changingSides) ChangeSides();
    RedrawWander();
    stopped = false;
    fishingDataSO->fishingStateData.SetFishingState(FishingState::Towing);
}

void TowingMechanic_dev::OnDestroy() {
    if (Object* instance = fastTapInstance.Get()) Engine::Current().Destroy(*instance);
}

}  // namespace sw
