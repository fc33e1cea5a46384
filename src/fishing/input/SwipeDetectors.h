#pragma once

#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace sw {

struct Finger;

// Recognises one swipe across the screen: a finger that started in a given part of the screen and moved by a delta
// within given bounds. Positions count from the bottom left, and a delta upwards or to the right is positive. A
// recognised swipe may be forgotten after a while, so that several detectors can ask for swipes close in time.
class SwipeCustomDetector : public Component {
public:
    bool ignoreIfSwipedOnUI = true;
    // Where the finger must start, as shares of the screen's width and height.
    float minStartFingerXPosition = 0, maxStartFingerXPosition = 1;
    float minStartFingerYPosition = 0, maxStartFingerYPosition = 1;
    // The accepted delta of the swipe, in screen pixels, bounds included.
    float minXDelta = -100000, maxXDelta = 100000;
    float minYDelta = -100000, maxYDelta = 100000;
    bool expireSwipe = true;
    float swipeExpireTime = 1;  // seconds

    float currentExpireTimer = 0;
    bool isSwiped = false;
    Event<> OnSwipeSuccessful;

    void Reset();
    bool CheckIfStartPositionInRange(Vec2 start) const;
    bool CheckIfDeltaFulfilled(Vec2 delta) const;
    // A finished swipe: the finger's start and its delta, as this detector counts them.
    void OnSwipe(Vec2 start, Vec2 delta, bool startedOverInterface);

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    void OnFingerSwipe(const Finger& finger);
};

// Recognises a gesture of several swipes: it tells once every one of its detectors holds a recent swipe.
class MultipleSwipeCustomDetector : public Component {
public:
    std::vector<Ref<SwipeCustomDetector>> requiredSwipes;
    Event<> OnSwipesSuccessful;

    void Reset();
    void CheckForAllSwipes();

protected:
    void OnEnable() override;

private:
    // Each required swipe that succeeds.
    void OnSwipeAction();
};

}  // namespace sw
