/*
 * Runs the reel check, where the player steers a marker to keep it under a wandering stripe until
 * the progress bar is full or the countdown ends. The physics step is the hub: it takes the time,
 * lets the bar decay, steers by the buttons, looks for completion, moves the stripe, places the
 * marker and adds progress for contact. Contact comes from overlap events collected between steps.
 * Buttons or the wheel feed the same steering position and touch flag, which the marker and the
 * progress then read. Contact and its loss also start delayed camera moves, which check the shared
 * flags again before they act.
 */
#include "fight/underwater/SwipeReel.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "fight/underwater/UnderwaterCamera.h"
#include "fight/underwater/UnderwaterFish.h"
#include "fishing/input/PlayerInput.h"
#include "platform/animation/Animator.h"
#include "platform/input/InputSystem.h"
#include "platform/math/Random.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Timer.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Interface.h"
#include "platform/ui/RectTransform.h"

namespace sw {

// The negated comparison sends NaN to "00 : 00" along with zero and negative times. Rounding down
// keeps the second part below 100: 9.5 gives "09 : 50".
std::string CountdownLabel(float seconds) {
    if (!(seconds > 0)) return fmt::format("{:02} : {:02}", 0, 0);
    const int whole = static_cast<int>(std::floor(seconds));
    const int hundredths = static_cast<int>(std::floor((seconds - std::floor(seconds)) * 100));
    return fmt::format("{:02} : {:02}", whole, hundredths);
}

// --- LeftRightMove ---

void LeftRightMove::LeftToRightMove() {
    // A random turn starts a cooldown, during which further draws have no effect, so the stripe
    // can't jitter on the spot.
    if (Random::Shared().Range(0, 20) == 0 && IsAvailable) {
        targetTowardsLeft = !targetTowardsLeft;
        IsAvailable = false;
        Invoke(CooldownDuration, [this] { IsAvailable = true; });
    }
    if (!targetStripe || !leftBorder || !rightBorder) return;
    const float left = leftBorder->GetAnchoredPosition().x, right = rightBorder->GetAnchoredPosition().x;
    Vec2 at = targetStripe->GetAnchoredPosition();
    if (isMoving) {
        // speedRate is a distance per call, not per second, so the stripe's pace depends on how
        // often this is called. The limits stop it on the border: at -98 with a left border of
        // -100 and a rate of 5, it lands on -100.
        at.x = targetTowardsLeft ? std::max(at.x - speedRate, left) : std::min(at.x + speedRate, right);
        targetStripe->SetAnchoredPosition(at);
    }
    // The borders have the last word over a random turn, so the stripe heads inwards on the next
    // call.
    if (at.x <= left) targetTowardsLeft = false;
    if (at.x >= right) targetTowardsLeft = true;
}

// --- ReelControler ---

void ReelControler::OnCreate() {
    if (fish && !fishMain) {
        if (auto* follower = fish->GetComponentInChildren<FishMainFollower>(true)) fishMain = *follower;
    }
    // With both limits equal, the bar looks full exactly when the check is ready to complete.
    maxValue = stopThreshold;
    isTimerOn = true;
    if (hookMainRoot && !hookSetter) {
        if (auto* setter = hookMainRoot->GetComponent<HookSetter>()) hookSetter = *setter;
    }
    if (anim) {
        const Ref<Animator> animator = anim;
        Tween::Value(*anim, 0.2f, 0.7f, 4,
                     [animator](float y) {
                         if (animator) animator->SetFloat("yAxis", y);
                     })
            .SetProperty("yAxis")
            .Replace();
    }
    auto& trigger = RequireComponent<RectTrigger>();
    Listen(trigger.onOverlapEnter, [this](RectTrigger& other) { overlapping.emplace_back(other); });
    Listen(trigger.onOverlapExit, [this](RectTrigger& other) {
        std::erase_if(overlapping,
                      [&other](const Ref<RectTrigger>& touching) { return !touching || touching.Get() == &other; });
        // Set on an exit even if other triggers still overlap; Contact clears it again in the next
        // step if something does.
        isTriggerExited = true;
    });
    // The button handlers test this flag, so clearing it on completion silences them while they
    // stay subscribed.
    listening = true;
}

void ReelControler::OnEnable() {
    ListenWhileEnabled(SwipesPlayerInput::OnSwipeLeft, [this](bool pressed) {
        if (listening) OnSwipeLeft(pressed);
    });
    ListenWhileEnabled(SwipesPlayerInput::OnSwipeRight, [this](bool pressed) {
        if (listening) OnSwipeRight(pressed);
    });
    if (TimeBG) TimeBG->SetActive(true);
}

void ReelControler::OnPhysicsStep() {
    const float step = Time().deltaTime;
    Countdown(step);
    // A full bar no longer decays, so the completion test below can't miss it. Halfway, the fish's
    // distance is -0.2 * 0.5 = -0.1.
    if (value > 0 && value < maxValue) {
        value -= kDecay * step;
        if (progressBar) progressBar->SetFillAmount(value / maxValue);
        if (dynamicFishController) dynamicFishController->distanceAxisZ = -0.2f * value / maxValue;
    }
    if (isHookOnPosition) ButtonSteering(step);
    // Tested before Contact adds this step's gain, so a bar filled in one step completes in the
    // next.
    if (value >= stopThreshold && !isSkillCheckPassed) Complete();
    LeftToRightMove();
    if (fishSprite) fishSprite->SetLocalEulerAngles({0, 0, targetTowardsLeft ? 180.f : 0.f});
    PlaceMarker();
    Contact(step);
}

// The step that uses up the time still shows the label and returns; the next one calls TimeOut.
// Turning the timer off first makes that happen once. After a pass the time runs on, but the text
// stays frozen.
void ReelControler::Countdown(float step) {
    if (!isTimerOn) return;
    if (timerValue > 0) {
        timerValue -= step;
        if (!isSkillCheckPassed && text) text->SetText(CountdownLabel(timerValue));
        return;
    }
    timerValue = 0;
    isTimerOn = false;
    TimeOut();
}

// Exactly one held button steers. With both held, the touch counts as ended but the lure isn't
// centred; that needs both released.
void ReelControler::ButtonSteering(float step) {
    const bool onlyLeft = pointerDownL && !pointerDownR, onlyRight = pointerDownR && !pointerDownL;
    if (onlyLeft) {
        isPlayerTouching = true;
        // The limit is tested before the step is taken, so positionX can end up to one step beyond
        // -1.
        if (positionX > -1) positionX -= step;
        // The 100 is a tween duration in seconds, restarted on each step. OutCirc is steepest at
        // its start, so 0.02 s into it the lure has already covered about 2% of the remaining way.
        LeftBaitMove(100);
        if (anim) anim->SetBool("isLeft", true);
        AdjustReelRotation();
    } else if (onlyRight) {
        isPlayerTouching = true;
        if (positionX < 1) positionX += step;
        RightBaitMove(100);
        if (anim) anim->SetBool("isRight", true);
        AdjustReelRotation();
    } else {
        isPlayerTouching = false;
        if (anim) {
            anim->SetBool("isLeft", false);
            anim->SetBool("isRight", false);
        }
        if (!pointerDownL && !pointerDownR) {
            CenterBait();
            AdjustReelRotation();
        }
    }
    // isCamReturning keeps a lasting loss of contact from starting a new return on every step.
    if (isTriggerExited && !isCamReturning) StartCamReturn();
}

RectTransform* ReelControler::Marker() const { return GetComponent<RectTransform>(); }

void ReelControler::PlaceMarker() {
    RectTransform* marker = Marker();
    if (!marker || !leftBorder || !rightBorder) return;
    const float left = leftBorder->GetAnchoredPosition().x, right = rightBorder->GetAnchoredPosition().x;
    const float p = positionX;
    // Maps positionX to the marker's x. With borders at -300 and 300, 0.5 gives 150 and -0.5 gives
    // -150.
    const float along = p >= 0 ? -p * left : p * right;  // the left border's x is below 0, the right one's above
    const bool onlyLeft = pointerDownL && !pointerDownR, onlyRight = pointerDownR && !pointerDownL;
    if (marker->GetAnchoredPosition().x >= left && onlyLeft) marker->SetAnchoredPosition({along, 0});
    if (marker->GetAnchoredPosition().x <= right && onlyRight) marker->SetAnchoredPosition({along, 0});
    // The wheel steers without the buttons: while it is held, the marker follows it.
    if (!pointerDownL && !pointerDownR && isPlayerTouching && !isHookOnPosition) {
        // The wheel's reading at first touch isn't limited to its steering range, so positionX may
        // lie beyond 1 or -1 here; the clamp keeps the marker between the borders.
        marker->SetAnchoredPosition({std::clamp(along, left, right), 0});
    }
}

void ReelControler::Contact(float step) {
    std::erase_if(overlapping, [](const Ref<RectTrigger>& touching) { return !touching; });
    if (overlapping.empty()) return;
    // Loops over a copy, so a change to the list while a step is handled can't invalidate the
    // loop.
    for (const Ref<RectTrigger>& other : std::vector(overlapping)) {
        if (!other) continue;
        // Comes before the layer test, so an overlap on another layer also cancels a noted exit,
        // though it adds no progress.
        isTriggerExited = false;
        if (other->GetObject().GetLayer() != kInterfaceLayer) continue;
        if (isPlayerTouching) {
            // Applied per touching interface trigger, so two at once fill the bar twice as fast.
            // Past 90% of the maximum the final gain comes on top.
            value += kGain * step;
            if (value / maxValue > 0.9f) value += kFinalGain * step;
        }
        if (!isCamMove && !isSkillCheckPassed) StartCamMove();
    }
    if (progressBar) progressBar->SetFillAmount(value / maxValue);
}

void ReelControler::Complete() {
    isSkillCheckPassed = true;
    isMoving = false;
    if (UIInputHandler) UIInputHandler->SetActive(false);
    // Must precede CenterBait, which does nothing while a swipe is under way.
    isSwiping = false;
    listening = false;
    // Nothing hears the buttons let go from now on, so they count as let go now.
    pointerDownL = pointerDownR = false;
    // Drops an exit noted earlier, which would otherwise start a camera return in ButtonSteering.
    isTriggerExited = false;
    CenterBait();
    const Ref<ReelControler> self(*this);
    // The component may be gone when the timers fire, so they hold a handle and test it.
    Timer::Arm(0.1, [self] {
        if (!self) return;
        for (Ref<Graphic>& image : self->ImgList) {
            if (image) image->SetEnabled(false);
        }
        if (self->mainFishFollowerController) self->mainFishFollowerController->isSkillCheckDone = true;
        if (self->camera) self->camera->isSkillCheckPassed = true;
        if (self->fishMain) self->fishMain->delay = 0;
    });
    Timer::Arm(1, [self] {
        if (self && self->TimeBG) self->TimeBG->SetActive(false);
    });
}

// Also reached when the time runs out after a pass, where it must change nothing.
void ReelControler::TimeOut() {
    if (isSkillCheckPassed) return;
    timedOut = true;
    if (UIInputHandler) UIInputHandler->SetActive(false);
    // The timer holds the camera rather than this component, so the stage still changes if the
    // reel is gone by then.
    const Ref<UnderwaterCamera> stage = camera;
    Timer::Arm(0.5, [stage] {
        if (stage) stage->ChangeCameraToOverworld();
    });
    for (Ref<Graphic>& image : ImgList) {
        if (image) image->SetEnabled(false);
    }
}

// --- The camera's push and return ---

void ReelControler::CamMoveOnButtonClick() { StartCamMove(); }

void ReelControler::CamBackOnButtonReleased() { StartCamReturn(); }

// Keeps the two camera flags opposite. A routine of the other kind that is still in its first wait
// sees them and gives up.
void ReelControler::StartCamMove() {
    isCamMove = true;
    isCamReturning = false;
    StartRoutine(CamMove());
}

void ReelControler::StartCamReturn() {
    isCamMove = false;
    isCamReturning = true;
    StartRoutine(CamReturn());
}

Routine ReelControler::CamMove() {
    co_await NextFrame();
    if (!isCamMove || isCamReturning || isTriggerExited) co_return;
    if (hookSetter) hookSetter->ChangeCameraSpeed(4.5f, 3);
    if (cameraPlacement) {
        Tween::KillAll(*cameraPlacement);
        const Vec3 at = cameraPlacement->GetLocalPosition();
        Tween::LocalMove(*cameraPlacement, {at.x, -0.05f, -0.25f}, 0.7f).SetEase(Ease::OutCirc);
    }
    // The flags aren't read again after this wait. A return begun meanwhile still sets the speed
    // later, since its own waits add up to at least 0.8 s.
    co_await WaitSeconds(Random::Shared().Range(0.2f, 0.33f));
    if (mainFishFollowerController) mainFishFollowerController->ChangeSpeed(1.21f);
}

Routine ReelControler::CamReturn() {
    // A grace period: contact regained within 0.6 s starts a move, which clears isCamReturning and
    // ends this routine before the camera turns back.
    co_await WaitSeconds(0.6);
    if (!isCamReturning || isCamMove) co_return;
    if (hookSetter) hookSetter->ChangeCameraSpeed(1, 2);
    if (cameraPlacement) {
        Tween::KillAll(*cameraPlacement);
        Tween::LocalMove(*cameraPlacement, Vec3{0}, 1).SetEase(Ease::OutSine);
    }
    co_await WaitSeconds(Random::Shared().Range(0.2f, 0.33f));
    if (mainFishFollowerController) mainFishFollowerController->ChangeSpeed(1);
}

void ReelControler::ReelBouncingAnim() {
    if (!hookMainRoot) return;
    const float bounce = static_cast<float>(std::sin(Time().time)) * 0.0001f;
    Vec3 at = hookMainRoot->GetLocalPosition();
    at.x += bounce;
    if (Random::Shared().Range(0, 3) == 0) at.y += bounce;
    hookMainRoot->SetLocalPosition(at);
}

// --- The lure ---

void ReelControler::SwipedAnim(SwipeDirection swipeType) {
    // Holds off CenterBait for 0.3 s so that it can't undo the swing at once. The pivot is turned
    // back just after, at 0.33 s.
    isSwiping = true;
    const Ref<ReelControler> self(*this);
    Timer::Arm(0.3, [self] {
        if (self) self->isSwiping = false;
    });
    Timer::Arm(0.33, [self] {
        if (self) self->TurnPivot(Vec3{0});
    });
    switch (swipeType) {
        // The numbers are tween durations, much longer than the swing itself: with OutCirc, 0.3 s
        // of 7 s already covers about 29% of the way.
        case SwipeDirection::LeftSwipe: LeftBaitMove(7); break;
        case SwipeDirection::RightSwipe: RightBaitMove(7); break;
        case SwipeDirection::DownSwipe: DownBaitMove(9); break;
        case SwipeDirection::UpSwipe: UpBaitMove(9); break;
    }
}

void ReelControler::TurnPivot(Vec3 angles) {
    if (fishBaitRoot) Tween::LocalRotate(*fishBaitRoot, angles, 1).Replace();
}

// Uses the same property name as the opening sweep in OnCreate, so a new blend takes over from a
// running one instead of both writing the axis.
void ReelControler::BlendY(float target) {
    if (!anim) return;
    const Ref<Animator> animator = anim;
    Tween::Value(*anim, anim->GetFloat("yAxis"), target, 0.5f,
                 [animator](float y) {
                     if (animator) animator->SetFloat("yAxis", y);
                 })
        .SetProperty("yAxis")
        .Replace();
}

void ReelControler::StepX(float target) {
    if (!anim) return;
    const float x = anim->GetFloat("xAxis");
    // Closes a share of the gap equal to the frame time: with 0.02 s and a target of 1, 0 becomes
    // 0.02, then 0.0396. The clamp prevents overshoot on frames longer than a second.
    anim->SetFloat("xAxis", x + (target - x) * std::clamp(Time().deltaTime, 0.f, 1.f));
}

void ReelControler::CenterBait() {
    if (isSwiping) return;
    StepX(0);
    BlendY(0.7f);
    if (anim) anim->SetFloat("shakeSpeed", 1);
    TurnPivot(basicFishBaitRotation);
    if (hookArmatureRoot && center)
        tween = Tween::LocalMove(*hookArmatureRoot, center->GetLocalPosition(), 1).Replace();
    // Reset at once while the tween still runs, so an AdjustReelRotation that follows levels the
    // armature.
    reelPositionX = 0;
}

void ReelControler::SideBaitMove(const Ref<Object>& border, float towards, float time) {
    StepX(towards);
    BlendY(1.1f);
    TurnPivot(towards < 0 ? fishBaitRotationL : fishBaitRotationR);
    if (!hookArmatureRoot || !border) return;
    Tween::LocalMove(*hookArmatureRoot, border->GetLocalPosition(), time).SetEase(Ease::OutCirc).Replace();
    // reelPositionX builds up by elapsed time while the armature is still on its way and holds its
    // value once the border is reached.
    if (glm::distance(hookArmatureRoot->GetPosition(), border->GetPosition()) > 0.01f) {
        reelPositionX = towards < 0 ? std::max(reelPositionX - Time().deltaTime, -1.f)
                                    : std::min(reelPositionX + Time().deltaTime, 1.f);
    }
}

void ReelControler::LeftBaitMove(float time) { SideBaitMove(leftBaitBorder, -1, time); }

void ReelControler::RightBaitMove(float time) {
    if (anim) anim->SetFloat("shakeSpeed", 0);
    SideBaitMove(rightBaitBorder, 1, time);
}

void ReelControler::UpBaitMove(float time) {
    if (anim) anim->SetFloat("shakeSpeed", 0);
    const Vec3 fishAngles = fish ? fish->GetLocalEulerAngles() : Vec3{0};
    TurnPivot({35, fishAngles.y, fishAngles.z});
    if (hookArmatureRoot) {
        // The target is a fixed offset in the parent's space, not added to the current position,
        // so repeated swipes don't carry the lure further out.
        Tween::LocalMove(*hookArmatureRoot, hookArmatureRoot->Up() * -0.25f, time).SetEase(Ease::OutCirc).Replace();
    }
}

void ReelControler::DownBaitMove(float time) {
    if (anim) anim->SetFloat("shakeSpeed", 0);
    const Vec3 fishAngles = fish ? fish->GetLocalEulerAngles() : Vec3{0};
    TurnPivot({-35, fishAngles.y, fishAngles.z});
    if (hookArmatureRoot) {
        Tween::LocalMove(*hookArmatureRoot, hookArmatureRoot->Up() * 0.25f, time).SetEase(Ease::OutCirc).Replace();
    }
}

void ReelControler::AdjustReelRotation() {
    if (!hookArmatureRoot) return;
    const float r = reelPositionX;
    // Tilts the armature by the side reached: 0.5 gives -7.5 degrees, -0.5 gives -2.5, and
    // anything within 0.1 of the middle is level.
    const float z = r > 0.1f ? -15 * r : r < -0.1f ? 5 * r : 0;
    const Vec3 angles = hookArmatureRoot->GetLocalEulerAngles();
    Tween::LocalRotate(*hookArmatureRoot, {angles.x, angles.y, z}, 1).Replace();
}

// --- ReelWheel ---

float ReelWheel::UnsignedAngle(Vec2 from, Vec2 to) {
    const float lengths = glm::length(from) * glm::length(to);
    // A zero vector has no direction; returning 0 avoids a division by zero. The clamp below keeps
    // rounding from pushing the cosine out of range, where acos gives NaN.
    if (lengths <= 0) return 0;
    return glm::degrees(std::acos(std::clamp(glm::dot(from, to) / lengths, -1.f, 1.f)));
}

// Flips y so that it grows upwards, as the angle code expects: on a screen 1080 high, 100 becomes
// 980.
Vec2 ReelWheel::ScreenPoint(Vec2 window) const { return {window.x, Interface::Current().GetScreenSize().y - window.y}; }

// The wheel is drawn from the previous OutPut, before it is renewed from WheelAngle. The touch
// flag is written on every update, so a release also reaches the reel.
void ReelWheel::OnUpdate() {
    if (green) green->isPlayerTouching = Wheelbeingheld;
    if (Wheel) Wheel->SetLocalEulerAngles({0, 0, -MaxSteerAngle * OutPut});
    OutPut = WheelAngle / MaxSteerAngle;
    if (green) green->positionX = OutPut;
}

void ReelWheel::OnPointerDown(PointerEvent& event) {
    Wheelbeingheld = true;
    const auto* rect = (Wheel ? *Wheel : GetObject()).GetComponent<RectTransform>();
    center = rect ? ScreenPoint(rect->GetScreenRect().Center()) : Vec2{0};
    const Vec2 pointer = ScreenPoint(event.position);
    // Gives the first Drag its starting point, so it counts just the turn made since the press.
    LastWheelAngle = UnsignedAngle({0, 1}, pointer - center);
    // The angle between where the wheel stands and where the finger went down, as seen from the screen's corner.
    const float between = UnsignedAngle(center, pointer);
    // The sign tells on which side of the centre the finger lies. With the centre at (500, 300), a
    // press at (500, 400) has a positive product and gives about +7.7 degrees; one below gives a
    // negative angle.
    const float cross = center.x * pointer.y - center.y * pointer.x;
    WheelAngle = cross >= 0 ? between : -between;
    OutPut = WheelAngle / MaxSteerAngle;
    if (Wheel) Wheel->SetLocalEulerAngles({0, 0, -WheelAngle});
}

void ReelWheel::Drag(Vec2 window) {
    const Vec2 pointer = ScreenPoint(window);
    // This angle has no sign, so the side of the centre supplies it. Clockwise, it grows on the
    // right (30 to 40 adds 10) and shrinks on the left (40 to 30 also adds 10).
    const float turned = UnsignedAngle({0, 1}, pointer - center);
    const Vec2 off = pointer - center;
    // Within 20 units of the centre a tiny movement swings the angle widely, so it is ignored.
    // LastWheelAngle is still updated below, so the wheel doesn't jump when the finger moves out
    // again.
    if (glm::dot(off, off) >= 400) {
        if (pointer.x > center.x) {
            WheelAngle += turned - LastWheelAngle;
        } else {
            WheelAngle -= turned - LastWheelAngle;
        }
    }
    WheelAngle = std::clamp(WheelAngle, -MaxSteerAngle, MaxSteerAngle);
    LastWheelAngle = turned;
}

void ReelWheel::OnDrag(PointerEvent& event) { Drag(event.position); }

void ReelWheel::OnPointerUp(PointerEvent& event) {
    Drag(event.position);
    Wheelbeingheld = false;
}

// Harmless after OnPointerUp for the same position: the angle equals LastWheelAngle, so nothing is
// added.
void ReelWheel::OnEndDrag(PointerEvent& event) { OnPointerUp(event); }

void ReelWheel::LoadSceneByName(const std::string& name) {
    Engine::Current().GetScenes().Load(AssetReferenceScene{name}, LoadMode::Single);
}

// --- ReelDeltaAngle ---

void ReelDeltaAngle::OnEnable() {
    ListenWhileEnabled(Input().OnFingerUpdate, [this](const Finger& finger) {
        if (!isSelected) return;
        // A finger over the interface counts as not moving, which also clears the last delta. The
        // logged angle is measured from the y axis: (0, 1) gives 0 and (1, 0) gives 90.
        lastDelta = finger.overInterface ? Vec2{0} : finger.Delta();
        if (lastDelta != Vec2{0}) Log::Info("Reel drag angle {}", glm::degrees(std::atan2(lastDelta.x, lastDelta.y)));
    });
}

}  // namespace sw
