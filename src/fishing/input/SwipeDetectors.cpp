/*
 * Turns finished finger swipes into recognised gestures. The single detector flips the finger's
 * coordinates, tests start and delta, then holds the swipe in isSwiped until it expires or is
 * reset. The multiple detector keeps no state of its own: at each success it reads that flag on
 * all its detectors, so the order of the swipes does not matter.
 */
#include "fishing/input/SwipeDetectors.h"

#include "platform/input/InputSystem.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Interface.h"

namespace sw {

void SwipeCustomDetector::OnEnable() {
    ListenWhileEnabled(Input().OnFingerSwipe, [this](const Finger& finger) { OnFingerSwipe(finger); });
}

void SwipeCustomDetector::OnFingerSwipe(const Finger& finger) {
    // The input counts from the top left; swipes here count upwards from the bottom left.
    const float height = Interface::Current().GetScreenSize().y;
    // On a screen 1000 high, a start at 200 from the top becomes 800, and a delta of -50 becomes
    // +50, a swipe upwards.
    const Vec2 start{finger.startPosition.x, height - finger.startPosition.y};
    const Vec2 delta = finger.SwipeDelta();
    OnSwipe(start, {delta.x, -delta.y}, finger.startedOverInterface);
}

void SwipeCustomDetector::OnSwipe(Vec2 start, Vec2 delta, bool startedOverInterface) {
    if (ignoreIfSwipedOnUI && startedOverInterface) return;
    if (!CheckIfStartPositionInRange(start) || !CheckIfDeltaFulfilled(delta)) return;
    // Must be set before the event: MultipleSwipeCustomDetector reads this flag while it handles
    // the event, and would otherwise miss the very swipe that completes the gesture.
    isSwiped = true;
    OnSwipeSuccessful.Raise();
}

bool SwipeCustomDetector::CheckIfStartPositionInRange(Vec2 start) const {
    const Vec2 screen = Interface::Current().GetScreenSize();
    return start.x >= minStartFingerXPosition * screen.x && start.x <= maxStartFingerXPosition * screen.x &&
           start.y >= minStartFingerYPosition * screen.y && start.y <= maxStartFingerYPosition * screen.y;
}

bool SwipeCustomDetector::CheckIfDeltaFulfilled(Vec2 delta) const {
    return delta.x >= minXDelta && delta.x <= maxXDelta && delta.y >= minYDelta && delta.y <= maxYDelta;
}

void SwipeCustomDetector::OnUpdate() {
    if (!expireSwipe || !isSwiped) return;
    currentExpireTimer += Time().deltaTime;
    if (currentExpireTimer >= swipeExpireTime) Reset();
}

void SwipeCustomDetector::Reset() {
    isSwiped = false;
    currentExpireTimer = 0;
}

void MultipleSwipeCustomDetector::OnEnable() {
    // Swipes held from before the enabling do not count towards the gesture.
    Reset();
    for (const Ref<SwipeCustomDetector>& detector : requiredSwipes) {
        if (detector) ListenWhileEnabled(detector->OnSwipeSuccessful, [this] { OnSwipeAction(); });
    }
}

void MultipleSwipeCustomDetector::OnSwipeAction() { CheckForAllSwipes(); }

void MultipleSwipeCustomDetector::Reset() {
    for (const Ref<SwipeCustomDetector>& detector : requiredSwipes) {
        if (detector) detector->Reset();
    }
}

void MultipleSwipeCustomDetector::CheckForAllSwipes() {
    for (const Ref<SwipeCustomDetector>& detector : requiredSwipes) {
        // An unset entry counts as a swipe not made, so it blocks the gesture, while Reset and
        // OnEnable merely skip it.
        if (!detector || !detector->isSwiped) return;
    }
    OnSwipesSuccessful.Raise();
}

}  // namespace sw
