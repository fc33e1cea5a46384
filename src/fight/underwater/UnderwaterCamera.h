#pragma once

#include <vector>

#include "common/AssetKey.h"
#include "platform/audio/AudioSystem.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace sw {

class CameraShake;
class FishingDataSO;
class ScenesData;
class SliderOneDirectional;
class WaterShaderChanger;

// The stage of a spinning cast under water, on the underwater camera: the camera and the lure sink into view, a
// skill check runs (it says it passed through isSkillCheckPassed and calls ChangeCameraToOverworld when it failed),
// the fish strikes the lure, and the jam slider decides within its time whether the fish is hooked. Then the way back
// to the level sets Towing or Idle. Everything here lives in the underwater scene and dies with it.
class UnderwaterCamera : public Component {
public:
    static constexpr const char* SPINNING_TUTORIAL_KEY = "SpinningTutorial";
    static constexpr const char* VIBRATIONS_KEY = "VIBRATIONS";

    // The descent; the first frame takes half a second off the camera's, and the hook sinks slower still.
    float cameraDuration = 2;  // seconds
    float hookDuration = 0;
    Ref<Object> hook;               // the sinking lure rig; its children go at the strike
    Ref<Object> mainHook;           // the lure, hidden at the strike
    Ref<Object> DummyFishSpinning;  // the fish on the lure, shown at the strike
    Ref<Object> sliderObject;       // the jam slider
    Ref<SliderOneDirectional> slider;
    ScenesData* scenesData = nullptr;
    FishingDataSO* fishingDataSO = nullptr;
    Ref<WaterShaderChanger> waterShader;
    AssetReference spinningTutorial;
    SoundEvent baitSoundEvent;  // the lure's whirr, for as long as the stage lasts
    Ref<CameraShake> cameraShake;

    // Written by the skill checks and the jam.
    bool isSkillCheckPassed = false;
    bool isSwipePassed = false;  // taken at the next frame
    bool isSwipePassedCameraChangeSave = false;
    // The jam's time.
    bool isTimerRunning = false;
    float timerDuration = 5;  // seconds
    float timerElapsed = 0;

    // The fish bites: the slider shows and its time starts. Ignored until the check has passed, and after the pull.
    void FishAttackOnLure();
    // Ends the stage: a success only when the pull was taken by this component and the check had passed.
    void ChangeCameraToOverworld();
    // The way back to the level. Only the first end of a stage counts.
    void HandleTransition(bool swipePassed, bool interrupted);
    void OnInterrupt() { HandleTransition(false, true); }
    void SwipeEvent();
    void StartTimer() {
        isTimerRunning = true;
        timerElapsed = 0;
    }
    bool HasEnded() const { return ended; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    SoundHandle baitSound;
    bool ended = false;
};

// The hook and camera rig: it sets the skill check up a moment after the descent and scrolls the scenery past the
// lure. The scroll's time scale is the reel speed of the whole stage: the check sets it, the fish reads it.
class HookSetter : public Component {
public:
    static constexpr float kSetUpDelay = 2.15f;  // seconds after the first frame
    static constexpr float kScrollTo = -120;     // the scenery's world x at the end of its scroll
    static constexpr float kScrollSeconds = 42.9f;
    static constexpr float kCameraShift = 0.14f;  // along x at the first frame

    Ref<Object> hook;  // marks where the lure hangs; hidden at the first frame
    Ref<Object> spinningHook;
    std::vector<Ref<Object>> objectsToParentList;
    Ref<Object> mainCamera;  // the camera rig
    Ref<Object> objectToMove;
    Ref<Object> ReelMechanicUI;
    Vec3 vectRotation{0};  // world angles that the lure is held at
    Vec3 startPosition{0};
    bool isMoving = false;
    Tween tween;

    float GetCameraSpeed() const;
    void ChangeCameraSpeed(float scale, float time);
    void FishAttack() {}
    void StopCameraMove();
    void UnparentObjects();
    Routine SpinningSkillCheckRoutine();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnPhysicsStep() override;

private:
    void SetUpSkillCheck();
    float scrollSpeed = 1;  // the scroll tween's time scale, mirrored for reading after it ends
};

}  // namespace sw
