/*
 * Plays the coarse bite as a chain of float states driven by the fishing state. Floating starts a
 * wait, then FishSequence() nibbles and ends in the take; from there either PlayerSwipe() or the
 * timeout in OnUpdate() starts BackOverWater(), which leads to the tow or back to idle.
 * SetFloatState() publishes each step, and the float's visuals react to that event instead of
 * being called. appliedForce is shared by the nibbles, the take and the return, so that the pushes
 * can cancel out.
 */
#include "fishing/float/FloatCoarse.h"

#include <algorithm>

#include <boost/describe/enum_to_string.hpp>

#include "core/data/FishingEquipmentSO.h"
#include "core/data/MapSO.h"
#include "fishing/FishingNotification.h"
#include "fishing/float/FloatVisuals.h"
#include "fishing/input/PlayerInput.h"
#include "fishing/input/SliderOneDirectional.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/audio/AudioSystem.h"
#include "platform/device/DeviceServices.h"
#include "platform/math/Random.h"
#include "platform/storage/LocalSave.h"
#include "services/AnalyticsController.h"

namespace sw {

void FloatCoarse::SetFloatState(FloatState value) {
    // Stored before the event, so a listener that asks GetFloatState() gets the new state.
    floatState = value;
    OnFloatStateChange.Raise(value);
}

void FloatCoarse::OnCreate() {
    ShowSwipe(false);
    // The delegate reports changes, so the state already in force is replayed once by hand.
    OnFishingStateChanged(FishingState::Idle, fishingDataSO->fishingStateData.GetFishingState());
}

void FloatCoarse::OnEnable() {
    ListenWhileEnabled(
        fishingDataSO->fishingStateData.fishingStateDelegate,
        [this](FishingState oldState, FishingState newState) { OnFishingStateChanged(oldState, newState); });
    if (oneDirectionalSliderSwipeDetector) {
        ListenWhileEnabled(oneDirectionalSliderSwipeDetector->OnSwipeSuccessful, [this] { PlayerSwipe(); });
    }
    ListenWhileEnabled(StopFishingPlayerInput::OnInterruptFloating, [this] { OnInterruptFloating(); });
}

void FloatCoarse::OnFishingStateChanged(FishingState, FishingState newState) {
    const FishingMethod method = fishingDataSO->fishingGeneralData.GetFishingMethod();
    if (newState == FishingState::Floating && method == FishingMethod::Coarse) {
        SetFloatState(FloatState::WaterIdle);
        Invoke("StartFishingSequence", kBiteWait, [this] { StartFishingSequence(); });
        SetCamera(true);
    } else if (newState == FishingState::Towing && method == FishingMethod::Spin) {
        ResetFloat();
    } else if (newState == FishingState::Casting) {
        StartRoutine(SetCameraStateWithDelay(true, 1));
    } else if (newState == FishingState::Idle) {
        if (floatObjects) floatObjects->SetActive(true);
        SetCamera(false);
        SetFloatState(FloatState::LandIdle);
        // A new bite must begin with the full hook window.
        takingTime = 0;
    }
}

void FloatCoarse::StartFishingSequence() {
    // Fishing may have stopped during the wait; the float is then on LandIdle and no bite starts.
    if (floatState == FloatState::WaterIdle) fishSequenceCor = StartRoutine(FishSequence());
}

Vec3 FloatCoarse::GetRandomForce() const {
    Random& random = Random::Shared();
    const int side = random.Range(0, 2);
    // x is the push along and z the push to one side. The side is chosen first and the strength
    // drawn within its half of the range, from 0 to 0.6 or from -0.6 to 0 by default. y stays 0,
    // which the missed return relies on.
    const float along = random.Range(upDownRange.x, upDownRange.y);
    const float sideways = side == 1 ? random.Range(0.f, leftRightRange.y) : random.Range(leftRightRange.x, 0.f);
    return {along, 0, sideways};
}

int FloatCoarse::DrawNibbleCount() const {
    const FishingEquipmentSO* equipment = player ? player->fishingEquipmentSO.Get() : nullptr;
    const FishingFloatSO* floatPart = equipment ? equipment->GetFishingFloat(FishingMethod::Coarse) : nullptr;
    // Each full nibble interval saved takes one nibble off the upper end. With the range 3 to 6, a
    // reduction of 0.5 s gives 2 and a draw from 3 to 4; a reduction of 2 s gives 10, and the
    // count stays at 3.
    const int reduction = floatPart ? static_cast<int>(floatPart->waitTimeReductionSec / kNibbleInterval) : 0;
    // A reduction beyond the range leaves the fewest nibbles that the range allows.
    const int most = std::max(startTakingRepeats.x, startTakingRepeats.y - reduction);
    return Random::Shared().Range(startTakingRepeats.x, most + 1);
}

Routine FloatCoarse::FishSequence() {
    appliedForce = GetRandomForce();
    SetFloatState(FloatState::StartTaking);
    const int nibbles = DrawNibbleCount();
    Audio().Play(lureStartMoveSoundEvent);
    for (int i = 0; i < nibbles; ++i) {
        // The pushes are split so that together they make one appliedForce, however many nibbles
        // were drawn.
        if (rb) rb->AddForce(appliedForce / static_cast<float>(nibbles), ForceMode::Impulse);
        co_await WaitSeconds(kNibbleInterval);
    }
    // The take.
    if (rb) rb->AddForce(appliedForce, ForceMode::Impulse);
    SetFloatState(FloatState::Taking);
    if (Saves().GetBool(VIBRATIONS_KEY, true)) Device().Vibrate();
    ShowTutorialOnce(hookTutorial, HOOK_TUTORIAL_KEY);
    ShowSwipe(true);
}

void FloatCoarse::OnUpdate() {
    if (floatState != FloatState::Taking) return;
    takingTime += Time().deltaTime;
    if (takingTime >= maxTakingTime) backOverWaterCor = StartRoutine(BackOverWater(false));
}

void FloatCoarse::PlayerSwipe() {
    if (floatState != FloatState::Taking) return;
    Audio().Play(lureHookedSoundEvent);
    backOverWaterCor = StartRoutine(BackOverWater(true));
}

Routine FloatCoarse::BackOverWater(bool hooked) {
    // Leaving Taking comes first: OnUpdate() and PlayerSwipe() both test for it, so neither starts
    // a second return.
    SetFloatState(FloatState::Back);
    if (!hooked) appliedForce.x = appliedForce.z = 0;
    // Undoes the nibbles and the take. With x at 0.6 they add 0.6 each, 1.2 in all, and a hook
    // pushes back by 1.2. After a miss the force is zero and this push does nothing.
    if (rb) rb->AddForce(-2.f * appliedForce, ForceMode::Impulse);
    ShowSwipe(false);
    Audio().Play(backOverwaterSoundEvent);
    FishingDataSO& hub = *fishingDataSO;
    if (hooked) {
        ShowTutorialOnce(towingTutorial, TOWING_TUTORIAL_KEY);
        FishingNotificationUI::ShowFishingNotificationUI(FishingNotificationState::COARSE_FLOAT_JAM_SUCCESS);
        // The hooked return is spread out: the tow starts after one second, the float is finished
        // and its camera off after two, and its objects are hidden after three.
        co_await WaitSeconds(1);
        hub.fishingStateData.SetFishingState(FishingState::Towing);
        co_await WaitSeconds(1);
        OnFloatStageSuccess();
        co_await WaitSeconds(1);
        ResetFloat();
        takingTime = 0;
        co_return;
    }
    FishingNotificationUI::ShowFishingNotificationUI(FishingNotificationState::COARSE_FLOAT_JAM_FAIL);
    const FishSO* fish = hub.fish.Get();
    // A missing map or fish is reported with the id 0.
    AnalyticsController::OnFishingEnd(hub.GetMap() ? hub.GetMap()->mapId : 0, "FLOAT_FAIL",
                                      boost::describe::enum_to_string(FishingMethod::Coarse, "Coarse"),
                                      fish ? fish->id : 0, hub.fishWeightData.fishWeightKg);
    co_await WaitSeconds(1);
    OnFloatStageFail();
    if (floatModelPosition) floatModelPosition->SetStartPosition();
    takingTime = 0;
}

void FloatCoarse::OnFloatStageSuccess() {
    SetFloatState(FloatState::Finished);
    SetCamera(false);
}

void FloatCoarse::OnFloatStageFail() {
    // Finished has to come before the idle state, whose handler moves the float on to LandIdle;
    // the other way round it would be left on Finished.
    SetFloatState(FloatState::Finished);
    fishingDataSO->fishingStateData.SetFishingState(FishingState::Idle);
    SetCamera(false);
}

void FloatCoarse::ResetFloat() {
    if (floatModelPosition) floatModelPosition->SetStartPosition();
    // The objects stay hidden until the next idle state shows them again.
    if (floatObjects) floatObjects->SetActive(false);
}

void FloatCoarse::OnInterruptFloating() {
    fishingDataSO->fishingStateData.SetFishingState(FishingState::Idle);
    if (floatModelPosition) floatModelPosition->SetStartPosition();
    ShowSwipe(false);
    // A bite still nibbling would otherwise go on to the take and bring the slider back after the
    // stop.
    StopRoutine(fishSequenceCor);
    StopRoutine(backOverWaterCor);
}

Routine FloatCoarse::SetCameraStateWithDelay(bool on, float delay) {
    co_await WaitSeconds(delay);
    SetCamera(on);
}

void FloatCoarse::SetCamera(bool on) {
    if (floatVirtualCamera) floatVirtualCamera->GetObject().SetActive(on);
}

void FloatCoarse::ShowSwipe(bool show) {
    if (oneDirectionalSliderSwipeDetector) oneDirectionalSliderSwipeDetector->GetObject().SetActive(show);
}

void FloatCoarse::ShowTutorialOnce(const AssetReference& tutorial, const char* key) {
    // An unset tutorial returns before its key is saved, so it can still be shown once when one is
    // assigned.
    if (!tutorial || Saves().Has(key)) return;
    Forget(Assets().Instantiate(tutorial));
    Saves().SetBool(key, true);
}

}  // namespace sw
