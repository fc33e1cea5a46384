/*
 * Runs the underwater stage from the sinking of camera and lure to the return to the level, and
 * scrolls the scenery past the lure meanwhile. FishAttackOnLure opens the jam and starts its
 * clock, OnUpdate judges the slider against that clock, and both outcomes go through
 * ChangeCameraToOverworld into HandleTransition, which an interruption reaches directly. OnCreate
 * raises the shared isSpinning flag, which HookSetter and the fish's path follower read later.
 * HookSetter finishes its set-up on a timer that outlasts the default descent, and then publishes
 * the reel speed through scrollSpeed.
 */
#include "fight/underwater/UnderwaterCamera.h"

#include <cmath>

#include <boost/describe/enum_to_string.hpp>

#include "boot/ScenesManager.h"
#include "core/data/FishSO.h"
#include "core/data/FishingDataSO.h"
#include "core/data/MapSO.h"
#include "fight/CameraShakes.h"
#include "fight/underwater/SkillCheckLevelData.h"
#include "fight/underwater/UnderwaterFish.h"
#include "fishing/FishingNotification.h"
#include "fishing/input/PlayerInput.h"
#include "fishing/input/SliderOneDirectional.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/device/DeviceServices.h"
#include "platform/scene/Timer.h"
#include "platform/storage/LocalSave.h"
#include "services/AnalyticsController.h"
#include "world/WaterShaderSwitch.h"

namespace sw {

// --- UnderwaterCamera ---

void UnderwaterCamera::OnCreate() {
    SkillCheckLevelData::isSpinning = true;
    if (sliderObject && !slider) slider = sliderObject->GetComponentInChildren<SliderOneDirectional>(true);
}

void UnderwaterCamera::OnEnable() {
    ListenWhileEnabled(StopFishingPlayerInput::OnInterruptSpinning, [this] { OnInterrupt(); });
}

void UnderwaterCamera::OnStart() {
    if (spinningTutorial && !Saves().Has(SPINNING_TUTORIAL_KEY)) {
        Forget(Assets().Instantiate(spinningTutorial));
        Saves().SetBool(SPINNING_TUTORIAL_KEY, true);
    }
    if (waterShader) waterShader->FogShaderToggle();
    if (!cameraShake) cameraShake = GetComponent<CameraShake>();
    if (baitSoundEvent) baitSound = Audio().Play(baitSoundEvent);
    // With the default 2 seconds the camera sinks in 1.5 and the hook in 1.5 / 0.7, about 2.14.
    // HookSetter's set-up delay of 2.15 seconds ends just after that, so a longer descent needs a
    // longer delay there.
    cameraDuration -= 0.5f;
    hookDuration = cameraDuration / 0.7f;
    Tween::MoveAxis(GetObject(), 1, 4, cameraDuration);
    if (hook) Tween::MoveAxis(*hook, 1, 3.955f, hookDuration).SetEase(Ease::OutCirc);
}

void UnderwaterCamera::OnUpdate() {
    if (isTimerRunning) {
        timerElapsed += Time().deltaTime;
        if (timerElapsed >= timerDuration) {
            isTimerRunning = false;
            // Between the two marks the slider waits for the push to finish.
            if (sliderObject && sliderObject->ActiveInHierarchy() && slider && slider->GetValue() < 0.75f) {
                ChangeCameraToOverworld();
                sliderObject->SetActive(false);
            }
        }
    }
    // This stands before the slider test below, so a pull is acted on in the frame after it is
    // made. The outcome is copied to isSwipePassedCameraChangeSave first, because
    // ChangeCameraToOverworld clears isSwipePassed before it reads the result.
    if (isSwipePassed) {
        isSwipePassedCameraChangeSave = true;
        isSwipePassed = false;
        Tween::MoveAxis(GetObject(), 1, 5.5f, 3);
        ChangeCameraToOverworld();
    }
    if (sliderObject && sliderObject->ActiveInHierarchy() && slider && slider->GetValue() >= 0.8f) {
        isSwipePassed = true;
        sliderObject->SetActive(false);
    }
}

void UnderwaterCamera::FishAttackOnLure() {
    if (isSwipePassed || !isSkillCheckPassed) return;
    Tween::LocalMoveAxis(GetObject(), 0, -11.5f, 3);
    if (mainHook) mainHook->SetActive(false);
    if (hook) {
        for (const auto& child : hook->GetChildren()) child->SetActive(false);
    }
    if (DummyFishSpinning) DummyFishSpinning->SetActive(true);
    if (Saves().GetBool(VIBRATIONS_KEY, true)) Device().Vibrate();
    if (sliderObject) sliderObject->SetActive(true);
    isTimerRunning = true;
    timerElapsed = 0;
    SwipeEvent();
}

void UnderwaterCamera::SwipeEvent() {
    // The timer holds the shake and not this component, and tests it when it fires, since the
    // scene may be gone by then.
    const Ref<CameraShake> shake = cameraShake;
    Timer::Arm(0.05, [shake] {
        if (shake) shake->CamShake();
    });
}

// A time-out or a failed check arrives with the saved flag still false and so ends as a failure;
// OnUpdate sets the flag when it takes a pull.
void UnderwaterCamera::ChangeCameraToOverworld() {
    isSwipePassed = false;
    // No reload of the scene is armed here: the way back unloads this scene behind its fade, and a reload that
    // outlived a slow fade would throw the level away with the hooked fish.
    HandleTransition(isSwipePassedCameraChangeSave, false);
    isSwipePassedCameraChangeSave = false;
}

void UnderwaterCamera::HandleTransition(bool swipePassed, bool interrupted) {
    // A stop during the way back, or a time-out after a stop, must not turn the first outcome into another.
    if (ended) return;
    ended = true;
    FishingDataSO* hub = fishingDataSO;
    // Captures the hub and the state but not this component, whose scene is unloaded on the way
    // back.
    const auto setState = [hub](FishingState state) {
        return [hub, state] {
            if (hub) hub->fishingStateData.SetFishingState(state);
        };
    };
    if (swipePassed && isSkillCheckPassed) {
        if (scenesData) scenesData->ReactivateLevelAndUnloadUnderwater(setState(FishingState::Towing));
        FishingNotificationUI::ShowFishingNotificationUI(FishingNotificationState::SPINNING_UNDERWATER_JAM_SUCCESS);
        return;
    }
    if (scenesData) scenesData->ReactivateLevelAndUnloadUnderwater(setState(FishingState::Idle));
    // An interruption goes back to Idle as well, but shows no failure notice and sends no
    // analytics.
    if (interrupted) return;
    FishingNotificationUI::ShowFishingNotificationUI(FishingNotificationState::SPINNING_UNDERWATER_JAM_FAIL);
    if (!hub) return;
    const FishingMethod method = hub->fishingGeneralData.GetFishingMethod();
    const FishSO* fish = hub->fish.Get();
    // Map and fish are sent as id 0 when none is set, and a method without a described name as
    // "Coarse".
    AnalyticsController::OnFishingEnd(hub->GetMap() ? hub->GetMap()->mapId : 0, "UNDERWATER_FAIL",
                                      boost::describe::enum_to_string(method, "Coarse"), fish ? fish->id : 0,
                                      hub->fishWeightData.fishWeightKg);
}

void UnderwaterCamera::OnDestroy() {
    if (baitSound && AudioSystem::Running()) Audio().Stop(baitSound);
}

// --- HookSetter ---

void HookSetter::OnCreate() {
    // Without a tagged object the one already assigned stays in place.
    if (Object* scenery = Engine::Current().FindWithTag("Environment")) objectToMove = *scenery;
}

void HookSetter::OnEnable() {
    ListenWhileEnabled(MainFishFollowerController::OnFishAttack, [this] { FishAttack(); });
}

void HookSetter::OnStart() {
    if (hook) {
        startPosition = hook->GetPosition();
        hook->SetActive(false);
    }
    Timer::Arm(kSetUpDelay, [self = Ref<HookSetter>(*this)] {
        if (self) self->SetUpSkillCheck();
    });
    if (mainCamera) mainCamera->SetPosition(mainCamera->GetPosition() + Vec3{kCameraShift, 0, 0});
}

void HookSetter::SetUpSkillCheck() {
    if (SkillCheckLevelData::isSpinning && spinningHook && mainCamera && !mainCamera->GetChildren().empty()) {
        spinningHook->SetParent(mainCamera->GetChildren().front().get(), true);
    }
    if (objectToMove) {
        // At time scale 1 the scroll takes 42.9 seconds; the 0.7 set below stretches it to about
        // 61.3.
        tween = Tween::MoveAxis(*objectToMove, 0, kScrollTo, kScrollSeconds);
        isMoving = true;
    }
    scrollSpeed = 0.7f;
    tween.SetTimeScale(scrollSpeed);
    if (ReelMechanicUI) ReelMechanicUI->SetActive(true);
}

float HookSetter::GetCameraSpeed() const { return scrollSpeed; }

// Eases from the present speed to the new one, writing the field and the scroll's time scale
// together so that GetCameraSpeed agrees with what is seen. The shared property name lets a later
// call take over from one still running.
void HookSetter::ChangeCameraSpeed(float scale, float time) {
    Tween::To(
        *this, [this] { return scrollSpeed; },
        [this](float value) {
            scrollSpeed = value;
            tween.SetTimeScale(value);
        },
        scale, time)
        .SetProperty("reelSpeed")
        .Replace();
}

void HookSetter::OnPhysicsStep() {
    // Issued anew at every step, so a change of vectRotation is followed at once; Replace keeps
    // the one-second turns from piling up.
    if (spinningHook) Tween::Rotate(*spinningHook, vectRotation, 1).Replace();
    if (SkillCheckLevelData::isSpinning && isMoving && mainCamera) {
        Vec3 angles = mainCamera->GetEulerAngles();
        // This is an increment and not an angle: the small steps add up to a slow nod that repeats
        // about every 3.14 seconds.
        angles.x += 0.01f * std::sin(2 * static_cast<float>(Time().time));
        mainCamera->SetEulerAngles(angles);
    }
}

void HookSetter::StopCameraMove() {
    if (mainCamera) Tween::PauseAll(*mainCamera);
    // Must be cleared before the angles are fixed for good, or the nod in OnPhysicsStep would go
    // on shifting them. The scenery's scroll is a tween on objectToMove, so pausing the camera's
    // tweens leaves it alone.
    isMoving = false;
    if (mainCamera) mainCamera->SetEulerAngles({25, 90, 0});
}

void HookSetter::UnparentObjects() {
    for (const Ref<Object>& each : objectsToParentList) {
        if (each) each->SetParent(nullptr, true);
    }
}

Routine HookSetter::SpinningSkillCheckRoutine() { co_await WaitSeconds(2); }

}  // namespace sw
