#pragma once

#include "platform/async/Event.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Controls.h"

namespace sw {

class Animator;
class HookSetter;
class MainFishFollowerController;
class ReelBaitControler;
class ReelProgressBar;
class UnderwaterCamera;

// The reel button's event: pressed true, released false.
struct ReelPlayerInput {
    static inline Event<bool> OnReelButton;
};

// The reel button: held, it reels.
class ReelInputHandler : public HoldButton {
public:
    void OnReelButton(bool pressed) { ReelPlayerInput::OnReelButton.Raise(pressed); }

protected:
    void OnHold(bool pressed) override { OnReelButton(pressed); }
};

// The hold-to-reel check before the strike. Holding the reel button turns the handle and lifts a pointer up a
// gauge; letting go lets it sink. Inside the target range the progress bar fills, below it drains. The scenery's
// speed, the lure and the fish follow where the pointer is. At 15 % the fish comes; two seconds later the pointer's
// gain is locked until the fish's first pass at the lure; past 100 % the check passes and the fish comes back to
// bite. A countdown shown after the first pass fails the stage when it runs out first. Pointer positions are the
// gauge's own units, those of the pointer's anchored y.
class ReelMechanic : public Component {
public:
    static inline Event<> OnSkillCheck;  // the check passed

    Ref<Object> reelHandle;
    Ref<RectTransform> pointerIndicator;
    Ref<RectTransform> UpperPointerLimit;
    Ref<RectTransform> LowerPointerLimit;
    Ref<RectTransform> Range;
    Ref<Object> timerObject;
    Ref<Object> mechanicUI;
    Ref<Object> glowUI;
    Ref<Image> overlayBlack;
    float rotationSpeed = 9;  // degrees per physics step
    float progressRate = 0.1f;
    float glowingInterval = 0.35f;
    Ref<ReelProgressBar> progressBar;
    Ref<Object> mainFollower;
    Ref<ReelBaitControler> reelBaitController;
    float progress = 0;
    float distanceMax = 0;
    Ref<Image> indicatorBarImageOrange;
    Ref<Image> indicatorBarImageGreen;
    bool isInRange = false;
    bool isSpinning = false;
    bool isSkillCheckPassed = false;
    bool shake = false;
    int shakeVal = 0;
    bool isStartingSequenceDone = false;
    bool isPositionLocked = false;
    bool m_attackStarted = false;
    bool playerAnyAction = false;
    bool isRoutineRunning = false;
    Ref<HookSetter> hookSetter;
    Ref<Animator> anim;
    Ref<MainFishFollowerController> mainFishFollowerController;
    Ref<UnderwaterCamera> camera;

    void OnReelButton(bool pressed);
    void OnDetectorTrigger(bool isTriggered);
    void FishAttacked() { isPositionLocked = false; }
    void OnTimerEnd();
    void AttackCentering() { m_attackStarted = true; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnPhysicsStep() override;

private:
    float PointerY() const;
    void SetPointerY(float y);
    void ReelStartSpin();
    void ReelStopSpin();
    void TurnAndMovePointer();
    void ProgressEvents();
    void CentreLureByPointer();
    void OnProgressBarComplete();
    void SetSpeed(float speed);
};

// The countdown after the fish's first pass: seconds and hundredths, darkening the screen near its end.
class ReelTimer : public Component {
public:
    static inline Event<> OnTimerEnd;

    Ref<Text> text;
    float timerValue = 12;  // seconds left
    Ref<Image> overlayBlack;
    bool isSkillCheckPassed = false;  // the label stays as it is
    bool isTimerOn = false;

    void SkillCheck();
    void HideTimer() { GetObject().SetActive(false); }
    // "<b>03 : 45</b>s" for 3.456 s left; "00 : 00" at the end.
    static std::string Label(float seconds);

protected:
    void OnCreate() override { isTimerOn = true; }
    void OnEnable() override;
    void OnUpdate() override;
};

// The check's progress, filled smoothly, green while the pointer is in range.
class ReelProgressBar : public Component {
public:
    Ref<Image> progressFillImage;
    Color activatedColor = kWhite;

    void UpdateProgressBar(float fillAmount);
    void ChangeToGreenColor(bool state);
};

// The target range of the gauge: says when the pointer's trigger, tagged "indicator", enters it and leaves it.
class ReelRangeDetector : public Component {
public:
    static inline Event<bool> DetectorTriggered;

protected:
    void OnEnable() override;
};

// Puts the countdown at its anchor and starts it.
class ReelUIEnabler : public Component {
public:
    Ref<Object> timer;
    Ref<Object> timerAnchor;
    Ref<ReelTimer> reelTimer;

    Vec3 timerObjPosition() const { return timerAnchor ? timerAnchor->GetPosition() : Vec3{0}; }

protected:
    void OnStart() override;
};

}  // namespace sw
