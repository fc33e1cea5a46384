#pragma once

#include <string>
#include <vector>

#include "platform/async/Routine.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Pointer.h"

namespace sw {

class Animator;
class FishMainFollower;
class Graphic;
class HookSetter;
class Image;
class MainFishFollowerController;
class RectTrigger;
class RectTransform;
class Text;
class UnderwaterCamera;

// The four ways a swipe of the underwater checks can go.
enum class SwipeDirection { LeftSwipe = 0, RightSwipe = 1, DownSwipe = 2, UpSwipe = 3 };

// "03 : 45" for 3.456 s left: whole seconds and hundredths; "00 : 00" once none are left.
std::string CountdownLabel(float seconds);

// Sends a stripe to and fro between two borders, turning at them and now and then on its own, though not twice
// within its cooldown. Positions are the anchored x of the stripe and the borders, which share one parent.
class LeftRightMove : public Component {
public:
    Ref<RectTransform> rightBorder, leftBorder, targetStripe;
    float speedRate = 6;  // units per physics step
    bool targetTowardsLeft = false;
    bool isMoving = false;
    bool IsAvailable = true;  // a turn of its own is allowed
    float CooldownDuration = 2.5f;

    // One step: perhaps a turn of its own, then the move, then the turn at a border.
    void LeftToRightMove();
    void StopMoving() { isMoving = false; }
    bool CheckLeftMoving() const { return targetTowardsLeft; }

protected:
    void OnStart() override { isMoving = true; }
};

// The swipe reel: a check before the strike in which the player keeps a marker on a wandering stripe, with the left
// and right swipe buttons or with the reel wheel, while a countdown runs. Steering on the stripe fills the value,
// which leaks away between contacts; full, the check passes and the fish comes for the lure. The component sits on
// the marker, moves the stripe, swings the lure to the side it steers to, and pushes the camera on while on the
// stripe. The swipe sequence borrows its lure moves.
class ReelControler : public LeftRightMove {
public:
    static constexpr float kDecay = 0.08f;     // value per second between contacts
    static constexpr float kGain = 1.2f;       // per second of steering on the stripe
    static constexpr float kFinalGain = 4;     // more per second over the last tenth
    static constexpr int kInterfaceLayer = 5;  // the stripe's

    bool pointerDownL = false, pointerDownR = false;
    Ref<Object> fishSprite;  // faces the way the stripe goes
    Ref<Image> progressBar;
    Ref<Object> UIInputHandler;  // the buttons
    float stopThreshold = 1;
    float value = 0;
    float maxValue = 1;
    Ref<MainFishFollowerController> dynamicFishController;
    Ref<Animator> anim;  // the lure: floats "xAxis", "yAxis", "shakeSpeed"; bools "isLeft", "isRight"
    Ref<Object> hookMainRoot;
    Ref<Object> hookArmatureRoot, leftBaitBorder, rightBaitBorder, center, fishBaitRoot;
    Vec3 fishBaitRotationL{0}, fishBaitRotationR{0}, basicFishBaitRotation{0};
    float positionX = 0;      // -1 to 1 along the bar
    float reelPositionX = 0;  // -1 to 1, the reel's tilt
    Ref<Object> fish;
    Ref<FishMainFollower> fishMain;
    std::vector<Ref<Graphic>> ImgList;  // switched off at the end
    Ref<MainFishFollowerController> mainFishFollowerController;
    Ref<UnderwaterCamera> camera;
    Ref<Object> cameraPlacement;
    float timerValue = 20;  // seconds
    Ref<Text> text;
    Ref<Object> TimeBG;
    bool isTimerOn = false;
    bool isHookOnPosition = false;  // the buttons steer
    bool isSwiping = false, isCamMove = false, isCamReturning = false, isTriggerExited = false;
    bool isSkillCheckPassed = false, isPlayerTouching = false;
    Ref<HookSetter> hookSetter;
    Tween tween;  // the last move of the armature to the centre

    void OnSwipeLeft(bool pressed) { pointerDownL = pressed; }
    void OnSwipeRight(bool pressed) { pointerDownR = pressed; }
    // The lure's answer to one swipe of the swipe sequence.
    void SwipedAnim(SwipeDirection swipeType);
    void CamMoveOnButtonClick();
    void CamBackOnButtonReleased();
    void ReelBouncingAnim();

    // The lure's moves.
    void CenterBait();
    void LeftBaitMove(float time);
    void RightBaitMove(float time);
    void UpBaitMove(float time);
    void DownBaitMove(float time);
    void AdjustReelRotation();

    // Whether the countdown ran out before the value was full.
    bool HasTimedOut() const { return timedOut; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnPhysicsStep() override;

private:
    void Countdown(float step);
    void ButtonSteering(float step);
    void PlaceMarker();
    void Contact(float step);
    void Complete();
    void TimeOut();
    void StartCamMove();
    void StartCamReturn();
    Routine CamMove();
    Routine CamReturn();
    void TurnPivot(Vec3 angles);
    void BlendY(float target);
    void StepX(float target);
    void SideBaitMove(const Ref<Object>& border, float towards, float time);
    void StopListening();
    RectTransform* Marker() const;

    std::vector<Ref<RectTrigger>> overlapping;  // the stripes that the marker's trigger touches now
    bool listening = false;                     // to the swipe buttons, until the check passes
    bool timedOut = false;
};

// A wheel that the finger turns to steer the swipe reel: two whole turns either way take the marker to a border.
class ReelWheel : public Component, public PointerHandler {
public:
    Ref<Object> Wheel;  // turned
    Ref<ReelControler> green;
    bool Wheelbeingheld = false;
    float WheelAngle = 0, LastWheelAngle = 0;  // degrees
    Vec2 center{0};                            // the wheel's centre on the screen
    float MaxSteerAngle = 720;
    float OutPut = 0;

    bool HandlesPress() const override { return true; }
    bool HandlesDrag() const override { return true; }
    void OnPointerDown(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    // A drag takes the press over: its end lets the wheel go as a lift would.
    void OnEndDrag(PointerEvent& event) override;
    void LoadSceneByName(const std::string& name);

    // The angle between two directions, 0 to 180 degrees.
    static float UnsignedAngle(Vec2 from, Vec2 to);

protected:
    void OnUpdate() override;

private:
    // Screen points count from the bottom left, as the wheel's angles do.
    Vec2 ScreenPoint(Vec2 window) const;
    void Drag(Vec2 window);
};

// Logs the angle of a finger's drag while it is selected; nothing more.
class ReelDeltaAngle : public Component {
public:
    bool GetIsSelected() const { return isSelected; }
    void SetIsSelected(bool selected) { isSelected = selected; }
    Vec2 GetLastDelta() const { return lastDelta; }
    void Selecte() {}

protected:
    void OnEnable() override;

private:
    bool isSelected = false;
    Vec2 lastDelta{0};
};

}  // namespace sw
