/*
 * Holds the swipe checks: a row of arrows to be cleared in order, a two-sided swipe that needs
 * both halves of the screen, and the direction hints of the swipe reel. In the row, an arrow
 * raises a static event when swiped; the controller moves its index on, lights the next arrow and
 * turns the prompt, while its update loop opens that arrow for swiping. The two-sided check
 * collects one event from each half and passes when both arrive close enough together. Running out
 * of time in either check sends the camera back to the overworld.
 */
#include "fight/underwater/SwipeChecks.h"

#include <cmath>

#include "fight/underwater/UnderwaterCamera.h"
#include "fight/underwater/UnderwaterFish.h"
#include "fishing/input/PlayerInput.h"
#include "platform/input/InputSystem.h"
#include "platform/math/Random.h"
#include "platform/scene/Timer.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Interface.h"
#include "platform/ui/RectTransform.h"

namespace sw {

// --- ArrowDirectionalSwipe ---

void ArrowDirectionalSwipe::UpdateSwipe() {
    // A swipe counts only in the arrow's own direction and only once the controller has opened the
    // arrow.
    if (firstDetectedSwipe != swipeDirection || !isSwipeable) return;
    ChangeImage("cleared");
    // The mark is set before the raise, so a handler that leads back here cannot report the arrow
    // twice. With no listener the arrow stays unmarked and a later swipe can still report it.
    if (OnSwiped.HasListeners() && !wasSwiped) {
        wasSwiped = true;
        OnSwiped.Raise();
    }
}

void ArrowDirectionalSwipe::ImageSetter(bool val1, bool val2, bool val3) {
    if (clearingImg) clearingImg->SetActive(val1);
    if (clearedImg) clearedImg->SetActive(val2);
    if (beforeClearingImg) beforeClearingImg->SetActive(val3);
}

// Exactly one of the three images shows for a known name; an unknown name changes nothing. Only
// "clearing" marks the arrow as in its slot, and the controller clears that mark when it moves on.
void ArrowDirectionalSwipe::ChangeImage(std::string_view img) {
    if (img == "clearing") {
        ImageSetter(true, false, false);
        isInSlot = true;
        if (blinkAnim) blinkAnim->StartFlash();
    } else if (img == "cleared") {
        ImageSetter(false, true, false);
    } else if (img == "before") {
        ImageSetter(false, false, true);
    }
}

void ArrowDirectionalSwipe::LeftShiftAnimation(float targetX, float time) {
    auto* rect = GetComponent<RectTransform>();
    if (!rect) return;
    Tween::To(
        *this, [rect] { return rect->GetAnchoredPosition().x; },
        [rect](float x) { rect->SetAnchoredPosition({x, rect->GetAnchoredPosition().y}); }, targetX, time)
        .SetEase(Ease::InFlash);
}

// --- BlinkingAnim ---

void BlinkingAnim::StartFlash() {
    // Two repeating toggles on one object would undo each other, so the earlier one is cancelled
    // first.
    CancelInvoke(flashing);
    flashing = InvokeRepeating(0, interval, [this] { GetObject().SetActive(!GetObject().ActiveSelf()); });
}

void BlinkingAnim::OnUpdate() {
    // The stop flag is a request used up here; the object stays shown or hidden, as the last
    // toggle left it.
    if (!stop) return;
    CancelInvoke(flashing);
    stop = false;
}

// --- ArrowPromptTooltip ---

RectTransform& ArrowPromptTooltip::Rect() const { return RequireComponent<RectTransform>(); }

void ArrowPromptTooltip::OnCreate() { startingPos = Rect().GetAnchoredPosition(); }

void ArrowPromptTooltip::OnStart() { startingPos = Rect().GetAnchoredPosition(); }

void ArrowPromptTooltip::UpdateOrientation() {
    // Going back to the start first keeps the old direction's travel from being carried into the
    // new one. OnPhysicsStep uses only the speed of the current axis, so the other may keep an old
    // value.
    Rect().SetAnchoredPosition(startingPos);
    currentOrientation = swipesController ? swipesController->GetCurrentSwipeableDirection() : SwipeDirection::UpSwipe;
    const auto turn = [this](float z) { GetObject().SetLocalEulerAngles({0, 0, z}); };
    switch (currentOrientation) {
        case SwipeDirection::LeftSwipe:
            turn(90);
            speedX = -kSpeed;
            isHorizontal = true;
            break;
        case SwipeDirection::RightSwipe:
            turn(-90);
            speedX = kSpeed;
            isHorizontal = true;
            break;
        case SwipeDirection::DownSwipe:
            turn(180);
            speedY = -kSpeed;
            isHorizontal = false;
            break;
        case SwipeDirection::UpSwipe:
            turn(0);
            speedY = kSpeed;
            isHorizontal = false;
            break;
    }
}

void ArrowPromptTooltip::OnPhysicsStep() {
    if (swipesController && swipesController->AllDone()) {
        GetObject().SetActive(false);
        return;
    }
    const float step = Time().deltaTime;
    Vec2 at = Rect().GetAnchoredPosition();
    if (isHorizontal) {
        at.x += speedX * step;
    } else {
        at.y += speedY * step;
    }
    // The wrap tests the coordinate itself, not the distance from the start, so a starting
    // position at or beyond kWrap would hold the prompt still.
    Rect().SetAnchoredPosition(std::abs(isHorizontal ? at.x : at.y) >= kWrap ? startingPos : at);
}

// --- SpinningSwipesController ---

void SpinningSwipesController::OnEnable() {
    ListenWhileEnabled(ArrowDirectionalSwipe::OnSwiped, [this] { Swiped(); });
}

void SpinningSwipesController::OnStart() {
    if (prompt) prompt->GetObject().SetActive(true);
    if (timerObject) timerObject->SetActive(true);
    if (mainFishFollowerController) mainFishFollowerController->isSwipingState = true;
    // Whatever difficulty was set before is replaced by 1, so the row has three arrows and uses
    // the first starting position.
    difficulty = 1;

    auto* own = GetComponent<RectTransform>();
    if (own && difficulty - 1 < static_cast<int>(startingPositionList.size())) {
        own->SetAnchoredPosition({startingPositionList[difficulty - 1], own->GetAnchoredPosition().y});
    }
    SwipeablesList.clear();
    const float left = leftBorder ? leftBorder->GetAnchoredPosition().x : 0;
    const float right = rightBorder ? rightBorder->GetAnchoredPosition().x : 0;
    for (std::size_t i = 0; i < ArrowPosition.size(); ++i) {
        // Slots are spaced evenly from the left border: with borders at -300 and 300, slot i lies
        // at -300 + i * 600 / kSlotParts.
        ArrowPosition[i] = {left + static_cast<float>(i) * (right - left) / kSlotParts, 0, 0};
    }
    for (std::size_t i = 0; i < ArrowPosition.size(); ++i) {
        SetupArrow(ArrowPosition[i], i == 0);
        // Only the first arrow is open at the start; OnUpdate opens each later one after its
        // predecessor has been swiped.
        if (!SwipeablesList.empty()) SwipeablesList.front()->isSwipeable = true;
        // At difficulty 1 the loop ends after i = 2, having made arrows 0, 1 and 2. Swiped counts
        // to difficulty + 2, so both numbers have to change together.
        if (static_cast<int>(i) == difficulty + 1) break;
    }
    if (prompt) prompt->UpdateOrientation();
}

void SpinningSwipesController::SetupArrow(Vec3 position, bool isFirst) {
    InstantiateArrow(position, isFirst ? "clearing" : "before");
}

int SpinningSwipesController::ChoseRandomArrow() const {
    return Random::Shared().Range(0, static_cast<int>(ArrowTemplatesList.size()));
}

ArrowDirectionalSwipe* SpinningSwipesController::InstantiateArrow(Vec3 position, std::string_view image) {
    // An empty template list must be caught here, as the random index below would have nothing to
    // point at.
    if (ArrowTemplatesList.empty()) return nullptr;
    Object& made = ArrowTemplatesList[static_cast<std::size_t>(ChoseRandomArrow())](canvas ? canvas.Get() : nullptr);
    made.SetLocalEulerAngles(rotation);
    if (auto* rect = made.GetComponent<RectTransform>()) {
        rect->SetAnchoredPosition({position.x, position.y});
    } else {
        made.SetLocalPosition(position);
    }
    auto* arrow = made.GetComponent<ArrowDirectionalSwipe>();
    if (!arrow) return nullptr;
    // The order of this list is the order of swiping, so arrows have to be made from first to
    // last.
    SwipeablesList.emplace_back(*arrow);
    arrow->ChangeImage(image);
    if (image == "clearing") made.SetLocalScale(activeArrowScale);
    return arrow;
}

SwipeDirection SpinningSwipesController::GetCurrentSwipeableDirection() const {
    // After the last swipe the index is past the end, and the up direction is returned as a
    // harmless default for the prompt.
    if (swipeIndex < static_cast<int>(SwipeablesList.size()) && SwipeablesList[swipeIndex]) {
        return SwipeablesList[swipeIndex]->swipeDirection;
    }
    return SwipeDirection::UpSwipe;
}

void SpinningSwipesController::OnUpdate() {
    if (isTimerOn) {
        if (timerValue > 0) {
            timerValue -= Time().deltaTime;
            UpdateTimerValue(timerValue);
        } else {
            timerValue = 0;
            isTimerOn = false;
            // The verdict is read from isSkillCheckPassed, so time running out on an unfinished
            // row shows the miss.
            SkillCheckBonusCheck();
        }
    }
    // The next arrow opens in an update, not in the swipe event, so one event cannot run through
    // several arrows at once. Writing the bound as i + 1 keeps an empty list from wrapping below
    // zero.
    for (std::size_t i = 0; i + 1 < SwipeablesList.size(); ++i) {
        if (SwipeablesList[i] && SwipeablesList[i]->wasSwiped && SwipeablesList[i + 1]) {
            SwipeablesList[i + 1]->isSwipeable = true;
        }
    }
}

void SpinningSwipesController::UpdateTimerValue(float currentTimeValue) {
    if (isSkillCheckPassed || !text) return;
    text->SetText(CountdownLabel(currentTimeValue));
}

void SpinningSwipesController::Swiped() {
    // The reel's animation needs the arrow just swiped, so this comes before the index moves on;
    // the prompt needs the next one and is turned after it.
    if (reelControler) reelControler->SwipedAnim(GetCurrentSwipeableDirection());
    // At difficulty 1 this lights a following arrow for indices 0 and 1; the third swipe has none
    // to light.
    if (swipeIndex < difficulty + 1 && swipeIndex + 1 < static_cast<int>(SwipeablesList.size())) {
        if (ArrowDirectionalSwipe* current = SwipeablesList[swipeIndex].Get()) {
            current->isInSlot = false;
            current->GetObject().SetLocalScale(Vec3{1});
        }
        if (ArrowDirectionalSwipe* next = SwipeablesList[swipeIndex + 1].Get()) {
            next->ChangeImage("clearing");
            next->GetObject().SetLocalScale(activeArrowScale);
        }
    }
    ++swipeIndex;
    if (prompt) prompt->UpdateOrientation();
    // With difficulty 1 the third swipe brings the index to 3 and passes the row.
    if (swipeIndex != difficulty + 2) return;
    // The flag must be set before SkillCheckBonusCheck, which would otherwise show the miss and
    // switch the camera.
    isSkillCheckPassed = true;
    SkillCheckBonusCheck();
    if (prompt) prompt->GetObject().SetActive(false);
    const Ref<SpinningSwipesController> self(*this);
    // The row stays up for kSuccessShown so that the result can be seen before everything is
    // hidden.
    Timer::Arm(kSuccessShown, [self] {
        if (self) self->SkillCheckPassed();
    });
}

void SpinningSwipesController::SkillCheckBonusCheck() {
    if (isSkillCheckPassed) {
        if (GREAT) GREAT->SetActive(true);
        if (camera) camera->isSkillCheckPassed = true;
    } else {
        if (MISSED) MISSED->SetActive(true);
        if (camera) camera->ChangeCameraToOverworld();
    }
}

void SpinningSwipesController::SkillCheckPassed() {
    HideOnExit();
    GetObject().SetActive(false);
}

void SpinningSwipesController::HideOnExit() {
    for (Ref<Object>* shown : {&GREAT, &MISSED, &timerObject}) {
        if (*shown) (*shown)->SetActive(false);
    }
    if (prompt) prompt->GetObject().SetActive(false);
}

// --- The double swipe ---

void ArrowSwipeUp::OnEnable() {
    ListenWhileEnabled(Input().OnFingerUpdate, [this](const Finger& finger) { OnFinger(finger); });
}

void ArrowSwipeUp::OnStart() {
    if (auto* found = GetObject().GetComponentInParent<DoubleSwipeFish>()) doubleSwipe = *found;
    startingPosition = RequireComponent<RectTransform>().GetAnchoredPosition();
    // Each arrow under the same parent asks for the countdown, and the parent ignores all but the
    // first request.
    if (doubleSwipe) doubleSwipe->StartCountdownTimer();
}

// Loops the hint: a tween raises the arrow by targetY in one second, then the arrow drops back and
// the next update starts a new rise.
void ArrowSwipeUp::OnUpdate() {
    auto& rect = RequireComponent<RectTransform>();
    const float top = startingPosition.y + targetY;
    if (rect.GetAnchoredPosition().y >= top) {
        // The tween is ended before the reset, or it could write its height over the starting
        // position.
        Tween::Kill(*this, "rise");
        rect.SetAnchoredPosition(startingPosition);
        isMoving = false;
    } else if (!isMoving) {
        RectTransform* moved = &rect;
        Tween::To(
            *this, [moved] { return moved->GetAnchoredPosition().y; },
            [moved](float y) { moved->SetAnchoredPosition({moved->GetAnchoredPosition().x, y}); }, top, 1)
            .SetEase(Ease::InCirc)
            .SetProperty("rise");
        isMoving = true;
    }
}

void ArrowSwipeUp::OnFinger(const Finger& finger) {
    const float middle = Interface::Current().GetScreenSize().x / 2;
    // The side is decided by where the finger first touched, so a swipe that crosses the middle
    // still belongs to its first half. A touch exactly on the middle belongs to neither.
    const bool onItsHalf = isLeft ? finger.startPosition.x < middle : finger.startPosition.x > middle;
    // The scaled y movement must be below -kThreshold. A long swipe can pass this in several
    // updates and raise the event each time; SideSwiped ignores the repeats.
    if (!onItsHalf || -finger.ScaledDelta().y <= kThreshold) return;
    if (isLeft) {
        OnLeftSwipe.Raise();
    } else {
        OnRightSwipe.Raise();
    }
}

void DoubleSwipeFish::OnEnable() {
    ListenWhileEnabled(ArrowSwipeUp::OnLeftSwipe, [this] { LeftSwipeAction(); });
    ListenWhileEnabled(ArrowSwipeUp::OnRightSwipe, [this] { RightSwipeAction(); });
}

void DoubleSwipeFish::StartCountdownTimer() {
    if (isTimerStarted) return;
    isTimerStarted = true;
    if (isSwiped) return;
    const Ref<DoubleSwipeFish> self(*this);
    // The timer is not cancelled by a success; SwipeFailed checks isSwiped when it fires.
    Timer::Arm(timeForReaction, [self] {
        if (self) self->SwipeFailed();
    });
}

void DoubleSwipeFish::LeftSwipeAction() { SideSwiped(isLeftSwiped); }

void DoubleSwipeFish::RightSwipeAction() { SideSwiped(isRightSwiped); }

// The first side to arrive opens a pairing window of kPairing. If the other side has not come by
// its end, Reset clears both and the player has to start over.
void DoubleSwipeFish::SideSwiped(bool& side) {
    if (side) return;
    side = true;
    if (!isSwiped) {
        const Ref<DoubleSwipeFish> self(*this);
        Timer::Arm(kPairing, [self] {
            if (self) self->Reset();
        });
    }
    CheckForBothSwipes();
}

void DoubleSwipeFish::CheckForBothSwipes() {
    if (!isLeftSwiped || !isRightSwiped) return;
    isSwiped = true;
    // The pass is reported through the camera's flag, and isSwiped keeps the countdown from
    // failing the check later.
    if (cameraUnderwater) cameraUnderwater->isSwipePassed = true;
}

void DoubleSwipeFish::Reset() {
    // A complete pair is kept, so a pairing timer still pending after the second swipe cannot undo
    // the success.
    if (isLeftSwiped && isRightSwiped) return;
    isLeftSwiped = false;
    isRightSwiped = false;
}

void DoubleSwipeFish::SwipeFailed() {
    if (isSwiped) return;
    failed = true;
    GetObject().SetActive(false);
    if (cameraUnderwater) cameraUnderwater->ChangeCameraToOverworld();
}

// --- The swipe reel's hints ---

namespace {

// Gives the centre on the canvas for interface elements and the scene position for others. The
// comparisons below make sense only when both components yield the same kind of value.
float CanvasX(const Component& component) {
    const auto* rect = component.GetComponent<RectTransform>();
    return rect ? rect->GetCanvasRect().Center().x : component.GetObject().GetPosition().x;
}

}  // namespace

void SwipesLeftDirectionArrowUIHelper::OnEnable() {
    // This hint answers to right swipes, and only to the press; the release is ignored.
    ListenWhileEnabled(SwipesPlayerInput::OnSwipeRight, [this](bool pressed) {
        if (pressed) Pressed();
    });
}

bool SwipesLeftDirectionArrowUIHelper::ShouldShow() const {
    // Shown while the progress bar's centre is to the right of the reel's. The other hint uses the
    // opposite test, and with equal centres neither shows.
    return reelMechanic && reelMechanic->progressBar && CanvasX(*reelMechanic->progressBar) > CanvasX(*reelMechanic);
}

void SwipesRightDirectionArrowUIHelper::OnEnable() {
    // The mirror case: this hint answers to presses of the left swipe.
    ListenWhileEnabled(SwipesPlayerInput::OnSwipeLeft, [this](bool pressed) {
        if (pressed) Pressed();
    });
}

bool SwipesRightDirectionArrowUIHelper::ShouldShow() const {
    return reelMechanic && reelMechanic->progressBar && CanvasX(*reelMechanic->progressBar) < CanvasX(*reelMechanic);
}

}  // namespace sw
