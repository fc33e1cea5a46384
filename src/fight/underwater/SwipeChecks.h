#pragma once

#include <string_view>
#include <vector>

#include "fight/TowingHud.h"
#include "fight/underwater/SwipeReel.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/async/Event.h"
#include "platform/scene/Component.h"

// The swipe checks under water: the swipe sequence, the double swipe, and the hints of the swipe reel.
namespace sw {

class BlinkingAnim;
struct Finger;
class MainFishFollowerController;
class RectTransform;
class Text;
class UnderwaterCamera;

// One arrow of the swipe sequence. It shows one of three looks (not yet due, due now, done) and tells once, when it
// may be swiped and is swiped its way; the gesture detectors bound to it report each swipe's direction.
class ArrowDirectionalSwipe : public Component {
public:
    using SwipeAction = Event<>;
    static inline SwipeAction OnSwiped;

    SwipeDirection swipeDirection = SwipeDirection::UpSwipe;
    SwipeDirection firstDetectedSwipe = SwipeDirection::RightSwipe;  // the last one reported
    Ref<Object> beforeClearingImg, clearingImg, clearedImg;
    Ref<BlinkingAnim> blinkAnim;
    bool isSwipeable = false;
    bool wasSwiped = false;
    bool isInSlot = false;  // the one due now

    void SwipedLeft() { Detected(SwipeDirection::LeftSwipe); }
    void SwipedRight() { Detected(SwipeDirection::RightSwipe); }
    void SwipedUp() { Detected(SwipeDirection::UpSwipe); }
    void SwipedDown() { Detected(SwipeDirection::DownSwipe); }
    void UpdateSwipe();

    // "before", "clearing" (due now: it blinks) or "cleared"; anything else changes nothing.
    void ChangeImage(std::string_view img);
    // Shows or hides the due, done and not-yet-due looks, in that order.
    void ImageSetter(bool val1, bool val2, bool val3);
    void LeftShiftAnimation(float targetX, float time);

private:
    void Detected(SwipeDirection direction) {
        firstDetectedSwipe = direction;
        UpdateSwipe();
    }
};

// Switches its own object on and off at a steady pace once started, until told to stop.
class BlinkingAnim : public Component {
public:
    float interval = 0.33f;
    bool stop = false;

    void StartFlash();

protected:
    void OnUpdate() override;

private:
    std::uint64_t flashing = 0;
};

class SpinningSwipesController;

// The arrow that slides over the screen the way the due arrow points, again and again, as a hint.
class ArrowPromptTooltip : public Component {
public:
    static constexpr float kSpeed = 1400;  // units per second
    static constexpr float kWrap = 999;    // the distance at which it starts again

    Ref<SpinningSwipesController> swipesController;
    SwipeDirection currentOrientation = SwipeDirection::UpSwipe;
    Vec2 startingPos{0};
    float speedX = 0, speedY = 0;
    bool isHorizontal = false;

    void UpdateOrientation();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;

private:
    RectTransform& Rect() const;
};

// The swipe sequence: a row of arrows in random directions to be swiped one after another, each swipe swinging the
// lure, before the countdown runs out. All swiped, the check passes; out of time first, the stage is lost.
class SpinningSwipesController : public Component {
public:
    using SwipeDirection = sw::SwipeDirection;
    static constexpr int kSlotParts = 6;  // the row's width is split in six
    static constexpr double kSuccessShown = 1;

    std::vector<float> startingPositionList;  // the row's x, per difficulty
    std::vector<Vec3> ArrowPosition;          // the slots; at least difficulty + 2 of them
    Vec3 rotation{0};                         // given to new arrows, degrees
    Vec3 activeArrowScale{1.3f};
    Ref<Object> canvas;  // the arrows' parent
    Ref<RectTransform> leftBorder, rightBorder;
    Ref<Text> text;
    float timerValue = 10;  // seconds left
    bool isTimerOn = false;
    Ref<UnderwaterCamera> camera;
    Ref<Object> MISSED, GREAT, timerObject;
    Ref<ArrowPromptTooltip> prompt;
    Ref<ReelControler> reelControler;
    Ref<MainFishFollowerController> mainFishFollowerController;
    bool isSkillCheckPassed = false;
    std::vector<TemplateBuilder> ArrowTemplatesList;  // each makes an arrow of one direction
    std::vector<Ref<ArrowDirectionalSwipe>> SwipeablesList;
    int difficulty = 1;
    int swipeIndex = 0;  // the arrow due next

    void Swiped();
    void SetupArrow(Vec3 position, bool isFirst);
    ArrowDirectionalSwipe* InstantiateArrow(Vec3 position, std::string_view image);
    int ChoseRandomArrow() const;
    SwipeDirection GetCurrentSwipeableDirection() const;
    void UpdateTimerValue(float currentTimeValue);
    void SkillCheckBonusCheck();
    void SkillCheckPassed();
    void HideOnExit();
    bool AllDone() const { return swipeIndex >= difficulty + 2; }

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
};

class DoubleSwipeFish;

// One of the double swipe's arrows, for one half of the screen: it rises again and again as a hint, and tells when
// a finger that went down on its half moves up fast.
class ArrowSwipeUp : public Component {
public:
    using LeftSwipe = Event<>;
    using RightSwipe = Event<>;
    static inline LeftSwipe OnLeftSwipe;
    static inline RightSwipe OnRightSwipe;
    static constexpr float kThreshold = 22;  // reference pixels upwards in one frame

    bool isLeft = false;
    float targetY = 60;  // the hint's rise
    Vec2 startingPosition{0};
    bool isMoving = false;
    Ref<DoubleSwipeFish> doubleSwipe;

protected:
    void OnEnable() override;
    void OnDisable() override {}
    void OnStart() override;
    void OnUpdate() override;

private:
    void OnFinger(const Finger& finger);
};

// The double swipe: both halves of the screen swiped up within two seconds of each other, before the reaction time
// runs out, make the final pull.
class DoubleSwipeFish : public Component {
public:
    static constexpr double kPairing = 2;  // seconds

    Ref<UnderwaterCamera> cameraUnderwater;
    float timeForReaction = 5;
    bool isLeftSwiped = false, isRightSwiped = false;
    bool isTimerStarted = false;
    bool isSwiped = false;

    void LeftSwipeAction();
    void RightSwipeAction();
    void StartCountdownTimer();
    void SwipeFailed();
    void CheckForBothSwipes();
    void Reset();
    // Whether the reaction time ran out without both swipes.
    bool HasFailed() const { return failed; }

protected:
    void OnEnable() override;

private:
    void SideSwiped(bool& side);
    bool failed = false;
};

// The swipe reel's hints: one blinks while the reel's progress bar lies right of its marker, until the right button
// is pressed; the other while it lies left, until the left one is. With the bar on the stripe, each hint rings the
// button that brings the marker back under it.
class SwipesLeftDirectionArrowUIHelper : public TowingDirectionArrowUIHelper {
public:
    Ref<ReelControler> reelMechanic;

protected:
    void OnEnable() override;
    bool ShouldShow() const override;
};

class SwipesRightDirectionArrowUIHelper : public TowingDirectionArrowUIHelper {
public:
    Ref<ReelControler> reelMechanic;

protected:
    void OnEnable() override;
    bool ShouldShow() const override;
};

}  // namespace sw
