/*
 * Runs a hold-to-reel check in the physics step, together with its countdown, progress bar and
 * range detector. The button event only sets a spinning flag; the physics step then moves the
 * pointer, and the detector reports by event whether the pointer is in range, which decides if
 * progress grows or drains. Progress in turn brings in the fish, starts the lock and finally
 * passes the check. The parts signal each other through static events: a pass stops the countdown,
 * and the countdown's end sends the camera away unless the check has passed.
 */
#include "fight/underwater/ReelMechanic.h"

#include <cmath>

#include <fmt/format.h>

#include "fight/underwater/SwipeReel.h"
#include "fight/underwater/UnderwaterCamera.h"
#include "fight/underwater/UnderwaterFish.h"
#include "fight/underwater/UnderwaterLure.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Timer.h"
#include "platform/ui/Graphic.h"
#include "ui/framework/Widgets.h"

namespace sw {

// --- ReelMechanic ---

void ReelMechanic::OnCreate() {
    // The gauge's height is measured once, here. With a limit missing, distanceMax keeps its
    // default of 0 and the physics step skips the fill rather than divide by zero.
    if (UpperPointerLimit && LowerPointerLimit) {
        distanceMax = UpperPointerLimit->GetAnchoredPosition().y - LowerPointerLimit->GetAnchoredPosition().y;
    }
    if (reelHandle && !anim) {
        if (auto* animator = reelHandle->GetComponent<Animator>()) anim = *animator;
    }
}

void ReelMechanic::OnEnable() {
    // These events are static, so a raise reaches every enabled mechanic, whichever object it came
    // from.
    ListenWhileEnabled(ReelPlayerInput::OnReelButton, [this](bool pressed) { OnReelButton(pressed); });
    ListenWhileEnabled(ReelRangeDetector::DetectorTriggered, [this](bool inZone) { OnDetectorTrigger(inZone); });
    ListenWhileEnabled(ReelTimer::OnTimerEnd, [this] { OnTimerEnd(); });
    ListenWhileEnabled(MainFishFollowerController::OnFishAttack, [this] { FishAttacked(); });
}

void ReelMechanic::OnStart() {
    const Ref<ReelMechanic> self(*this);
    // For the first 4 seconds, or until the first press, the pointer sinks at the slower rate. The
    // Ref is tested when the timer fires because the component may be gone by then.
    Timer::Arm(4, [self] {
        if (self) self->isStartingSequenceDone = true;
    });
    if (hookSetter) hookSetter->ChangeCameraSpeed(0.1f, 0.01f);
}

void ReelMechanic::OnReelButton(bool pressed) {
    if (pressed) {
        ReelStartSpin();
        isStartingSequenceDone = true;
    } else {
        ReelStopSpin();
    }
}

void ReelMechanic::ReelStartSpin() {
    isSpinning = true;
    playerAnyAction = true;
    if (anim) anim->SetBool("isSpinning", true);
}

void ReelMechanic::ReelStopSpin() {
    isSpinning = false;
    if (anim) anim->SetBool("isSpinning", false);
}

void ReelMechanic::OnDetectorTrigger(bool isTriggered) {
    isInRange = isTriggered;
    if (progressBar) progressBar->ChangeToGreenColor(isTriggered);
}

void ReelMechanic::OnTimerEnd() {
    if (isSkillCheckPassed) return;
    // The camera is captured instead of this component, so the switch half a second later does not
    // depend on the mechanic still existing.
    const Ref<UnderwaterCamera> stage = camera;
    Timer::Arm(0.5, [stage] {
        if (stage) stage->ChangeCameraToOverworld();
    });
}

float ReelMechanic::PointerY() const { return pointerIndicator ? pointerIndicator->GetAnchoredPosition().y : 0; }

void ReelMechanic::SetPointerY(float y) {
    if (!pointerIndicator) return;
    pointerIndicator->SetAnchoredPosition({pointerIndicator->GetAnchoredPosition().x, y});
}

void ReelMechanic::SetSpeed(float speed) {
    // The physics step asks for a speed again and again; a request for the speed already reported
    // is dropped so that the 0.5 change is not started anew.
    if (hookSetter && hookSetter->GetCameraSpeed() != speed) hookSetter->ChangeCameraSpeed(speed, 0.5f);
}

void ReelMechanic::OnPhysicsStep() {
    const float step = Time().deltaTime;
    if (hookSetter && mainFishFollowerController) {
        const float reel = hookSetter->GetCameraSpeed();
        // The speeds set below, 0.1, 0.7 and 1, fall into these three bands and give the fish 0.1,
        // 1 and 1.5. At exactly 0.2 or 0.9 the fish keeps its last speed.
        if (reel < 0.2f) {
            mainFishFollowerController->SetFishSpeed(0.1f);
        } else if (reel > 0.2f && reel < 0.9f) {
            mainFishFollowerController->SetFishSpeed(1);
        } else if (reel > 0.9f) {
            mainFishFollowerController->SetFishSpeed(1.5f);
        }
    }
    const bool locked = isPositionLocked;
    // This uses the shake values left by the previous step, since the branches below set them
    // later. A twitch sways wider and slower: 4 radians a second is a swing of about 1.6 s, 16
    // about 0.4 s.
    if (shake && reelBaitController) {
        const bool twitch = shakeVal == 1 && reelBaitController->IsTwitch();
        const float amplitude = twitch ? 0.3f : 0.2f, frequency = twitch ? 4.f : 16.f;
        reelBaitController->SetBlendTreeAxisXValue(std::sin(static_cast<float>(Time().time) * frequency) * amplitude);
    }

    // ProgressEvents is not called while locked, so the check cannot pass until FishAttacked
    // releases the lock, even if progress goes past 1.
    if (locked) {
        Invoke("AttackCentering", 0.5, [this] { AttackCentering(); });
        if (m_attackStarted && reelBaitController) reelBaitController->CenterBait();
        TurnAndMovePointer();
        // With progressRate at 0.1 the locked gain is 0.06 a second in range and the loss 0.05 out
        // of it. There is no floor here, so progress can drop below 0.
        progress += progressRate * (isInRange ? 0.6f : -0.5f) * step;
        if (progressBar) progressBar->UpdateProgressBar(progress);
        if (PointerY() < -180 && reelBaitController) reelBaitController->DownBaitMove(400);
    } else {
        ProgressEvents();
        TurnAndMovePointer();
        const float y = PointerY();
        if (isInRange) {
            // Gain stops once progress is past 1; the next unlocked step's ProgressEvents then
            // sees the value above 1 and completes the check.
            if (progress <= 1) {
                if (indicatorBarImageGreen) indicatorBarImageGreen->SetEnabled(true);
                if (playerAnyAction) {
                    // The start is quickened: at a rate of 0.1 progress grows 0.16 a second below
                    // 0.2, 0.1 in the middle and 0.105 above 0.75. Nothing is gained before the
                    // first press.
                    const float k = progress < 0.2f ? 1.6f : progress > 0.75f ? 1.05f : 1.f;
                    progress += progressRate * k * step;
                }
                shake = true;
                shakeVal = 1;
                CentreLureByPointer();
                SetSpeed(0.7f);
                if (progressBar) progressBar->UpdateProgressBar(progress);
            }
        } else if (progress >= 0) {
            if (indicatorBarImageGreen) indicatorBarImageGreen->SetEnabled(false);
            const float drained = progress - 0.5f * progressRate * step;
            progress = drained > 0 ? drained : 0;
            if (Range && y > Range->GetAnchoredPosition().y) {
                // From 0.95 on, overshooting the range leaves the lure, the shake and the speed as
                // they were, so a nearly finished check is not disturbed.
                if (progress < 0.95f) {
                    if (reelBaitController) {
                        if (isSpinning) {
                            // The second argument grows with the overshoot: at y = 152 it is 82 /
                            // 205 = 0.4.
                            reelBaitController->UpBaitMoveContinous(10, (y - 70) / 205);
                        } else {
                            reelBaitController->CenterBaitContinous(5, 0.01f, true);
                        }
                    }
                    shake = true;
                    shakeVal = 0;
                    SetSpeed(1);
                }
            } else {
                if (reelBaitController) {
                    if (progress != 0 || playerAnyAction) {
                        if (isSpinning) {
                            // The same scale counted downwards from -185: at y = -267 it is again
                            // 82 / 205 = 0.4.
                            reelBaitController->DownBaitMoveContinous(10, (std::abs(y) - 185) / 205);
                        } else {
                            reelBaitController->DownBaitMoveContinous(100, 1);
                        }
                    } else {
                        reelBaitController->DownBaitMoveContinous(100000, 1);
                    }
                }
                shake = false;
                SetSpeed(0.1f);
                // No new blink starts while isRoutineRunning is set; the flag is handed to the
                // routine and is not set here.
                if (!isRoutineRunning && IsActiveAndEnabled()) {
                    StartRoutine(BlinkOnce(glowUI, glowingInterval, isRoutineRunning));
                }
            }
            if (progressBar) progressBar->UpdateProgressBar(progress);
        }
    }

    if (LowerPointerLimit && distanceMax != 0) {
        // Both bars get the same fill, so switching the green one on or off never makes the level
        // jump. Clamping absorbs a pointer that has run slightly past a limit.
        const float fill = Clamp01((PointerY() - LowerPointerLimit->GetAnchoredPosition().y) / distanceMax);
        if (indicatorBarImageOrange) indicatorBarImageOrange->SetFillAmount(fill);
        if (indicatorBarImageGreen) indicatorBarImageGreen->SetFillAmount(fill);
    }
}

// Moves by fixed amounts per physics step, not per second, so a different step rate changes how
// fast the pointer climbs and sinks. The limit is tested before the move, which lets the pointer
// pass it by less than one move.
void ReelMechanic::TurnAndMovePointer() {
    if (isSpinning && reelHandle) {
        Vec3 angles = reelHandle->GetLocalEulerAngles();
        angles.z += rotationSpeed;
        reelHandle->SetLocalEulerAngles(angles);
    }
    const float y = PointerY();
    if (isSpinning) {
        if (UpperPointerLimit && y < UpperPointerLimit->GetAnchoredPosition().y) SetPointerY(y + 13);
    } else if (LowerPointerLimit && y > LowerPointerLimit->GetAnchoredPosition().y) {
        SetPointerY(y - (isStartingSequenceDone ? 6 : 3.95f));
    }
}

void ReelMechanic::ProgressEvents() {
    if (progress > 1) OnProgressBarComplete();
    if (progress > 0.9f && mainFishFollowerController) mainFishFollowerController->FishCentering();
    // The follower being active is what marks this as done. If something deactivates it while
    // progress is above 0.15, it is shown again and another lock is armed.
    if (progress > 0.15f && mainFollower && !mainFollower->ActiveInHierarchy()) {
        mainFollower->SetActive(true);
        const Ref<ReelMechanic> self(*this);
        Timer::Arm(2, [self] {
            if (self) self->isPositionLocked = true;
        });
    }
}

// The strength peaks at y = -57, where both formulas give 1, so the lure does not jump between
// them. It falls to 0 at y = 70 on the upper side and at y = -180 on the lower.
void ReelMechanic::CentreLureByPointer() {
    if (!reelBaitController) return;
    const float y = PointerY();
    if (y > -57) {
        reelBaitController->CenterBaitContinous(10, std::abs(y - 70) / 127, true);
    } else {
        reelBaitController->CenterBaitContinous(10, 1 - (std::abs(y) - 57) / 123, false);
    }
}

void ReelMechanic::OnProgressBarComplete() {
    // ProgressEvents calls this in every unlocked step while progress is above 1; the flag lets
    // the pass take effect once and also silences a later OnTimerEnd.
    if (isSkillCheckPassed) return;
    shakeVal = 1;
    if (overlayBlack) overlayBlack->SetEnabled(false);
    if (mainFishFollowerController) mainFishFollowerController->isSkillCheckDone = true;
    if (camera) camera->isSkillCheckPassed = true;
    isSkillCheckPassed = true;
    if (mechanicUI) mechanicUI->SetActive(false);
    if (timerObject) timerObject->SetActive(false);
    OnSkillCheck.Raise();
}

// --- ReelTimer ---

void ReelTimer::OnEnable() {
    ListenWhileEnabled(ReelMechanic::OnSkillCheck, [this] { SkillCheck(); });
}

void ReelTimer::SkillCheck() {
    isTimerOn = false;
    Invoke("HideTimer", 1, [this] { HideTimer(); });
}

std::string ReelTimer::Label(float seconds) {
    // Zero and negative times share one plain label, as the last subtraction in OnUpdate can take
    // the time below 0.
    if (seconds <= 0) return CountdownLabel(0);
    return fmt::format("<b>{}</b>s", CountdownLabel(seconds));
}

void ReelTimer::OnUpdate() {
    if (!isTimerOn) return;
    const float step = Time().deltaTime;
    if (timerValue > 0) {
        timerValue -= step;
        if (!isSkillCheckPassed && text) text->SetText(Label(timerValue));
    } else {
        // The end is raised on the update after the time ran out, and once only, because the
        // cleared isTimerOn makes later updates return early.
        timerValue = 0;
        isTimerOn = false;
        OnTimerEnd.Raise();
    }
    if (timerValue < 5.5f && overlayBlack) {
        Color color = overlayBlack->color;
        // Each frame covers part of the remaining distance to opaque: with steps of 0.02 s alpha
        // goes 0, 0.04, 0.0784. The clamp keeps a frame longer than half a second from
        // overshooting 1.
        color.a += (1 - color.a) * Clamp01(2 * step);
        overlayBlack->color = color;
    }
}

// --- ReelProgressBar ---

void ReelProgressBar::UpdateProgressBar(float fillAmount) {
    if (!progressFillImage) return;
    Image& fill = *progressFillImage;
    Tween::To(
        fill, [&fill] { return fill.fillAmount; }, [&fill](float amount) { fill.SetFillAmount(amount); },
        Clamp01(fillAmount), 0.1f)
        .SetProperty("fillAmount")
        .Replace();
}

void ReelProgressBar::ChangeToGreenColor(bool state) {
    if (progressFillImage) progressFillImage->color = state ? activatedColor : kWhite;
}

// --- ReelRangeDetector ---

void ReelRangeDetector::OnEnable() {
    auto* trigger = GetComponent<RectTrigger>();
    // Without a trigger on the same object nothing is ever raised from here, and isInRange keeps
    // its last value.
    if (!trigger) return;
    ListenWhileEnabled(trigger->onOverlapEnter, [](RectTrigger& other) {
        if (other.GetObject().CompareTag("indicator")) DetectorTriggered.Raise(true);
    });
    ListenWhileEnabled(trigger->onOverlapExit, [](RectTrigger& other) {
        if (other.GetObject().CompareTag("indicator")) DetectorTriggered.Raise(false);
    });
}

// --- ReelUIEnabler ---

void ReelUIEnabler::OnStart() {
    if (timer && timerAnchor) {
        auto* moved = timer->GetComponent<RectTransform>();
        auto* anchor = timerAnchor->GetComponent<RectTransform>();
        if (moved && anchor) {
            // Interface elements are placed by their rectangles: the countdown's centre goes to the anchor's.
            const Rect from = moved->GetCanvasRect(), to = anchor->GetCanvasRect();
            // A centre at (100, 50) with the anchor's at (300, 80) gives a shift of (200, 30).
            // Adding it to the anchored position is exact only if the timer's parent has the
            // canvas's scale and rotation.
            const Vec2 shift = Vec2{to.x + to.width / 2, to.y + to.height / 2} -
                               Vec2{from.x + from.width / 2, from.y + from.height / 2};
            moved->SetAnchoredPosition(moved->GetAnchoredPosition() + shift);
        } else {
            timer->SetPosition(timerObjPosition());
        }
    }
    // The countdown is enabled after the move, so it does not start from its old place.
    if (reelTimer) reelTimer->SetEnabled(true);
}

}  // namespace sw
