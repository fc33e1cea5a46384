#include "fishing/input/InputHandlers.h"

#include "fishing/input/PlayerInput.h"

namespace sw {
namespace {

// Whether the angler stands ready to cast, or is on the skill bar's second press; past that an attempt is under way.
bool ReadyToCast(FishingState state) {
    return state == FishingState::Idle || state == FishingState::Walking || state == FishingState::Boating ||
           state == FishingState::CastingCheck;
}

}  // namespace

void CastInputHandler::OnButtonClick() {
    FishingDataSO& hub = *fishingDataSO;
    FishingEquipmentSO& equipment = *fishingEquipmentSO;
    FishingStateData& state = hub.fishingStateData;
    // The button still answers while it fades out at the cast: a second press would cast again into the attempt.
    if (!ReadyToCast(state.GetFishingState())) return;
    const FishingMethod method = hub.fishingGeneralData.GetFishingMethod();
    if (equipment.IsAnyEquipmentUsed(method)) {
        state.castFailedEquipmentNeedFix.Raise(true);
        return;
    }
    // The second press of a bonus rod, while its skill bar runs.
    if (state.GetCanCastRod() && state.GetFishingState() == FishingState::CastingCheck) {
        state.SetCanCastRod(false);
        CastPlayerInput::OnCastStartButton.Raise();
        return;
    }
    const FishingRodSO* rod = equipment.GetFishingRod(method);
    if (rod && rod->equipmentBonuses.HasBonus()) {
        CastPlayerInput::OnCastPrepareButton.Raise();
        return;
    }
    state.SetCanCastRod(false);
    CastPlayerInput::OnCastStartButton.Raise();
}

void FastTapInputHandler::OnDealDamageButton() { FastTapPlayerInput::OnDealDamageButton.Raise(); }

void SwipesInputHandler::OnSwipeLeftButton(bool pressed) { SwipesPlayerInput::OnSwipeLeft.Raise(pressed); }
void SwipesInputHandler::OnTowRightButton(bool pressed) { SwipesPlayerInput::OnSwipeRight.Raise(pressed); }
void SwipesInputHandler::OnSwipeReelButton(bool pressed) { SwipesPlayerInput::OnSwipeReel.Raise(pressed); }

void TowingInputHandler::OnTowLeftButton(bool pressed) { TowingPlayerInput::OnTowLeft.Raise(pressed); }
void TowingInputHandler::OnTowRightButton(bool pressed) { TowingPlayerInput::OnTowRight.Raise(pressed); }
void TowingInputHandler::OnTowReelButton(bool pressed) { TowingPlayerInput::OnTowReel.Raise(pressed); }

}  // namespace sw
