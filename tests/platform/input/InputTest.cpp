/*
 * Drives InputSystem by hand with touches, keys, text and pauses and checks what its listeners
 * hear. Touches wait for the next engine frame, so the tests make their calls, run a frame and
 * then look; a pause takes effect at once. Within a frame the interface hears of a finger before
 * the other listeners do, so it can claim or capture the finger before they read its flags. The
 * fixture's journal keeps what was heard, in order.
 */
#include <gtest/gtest.h>

#include "platform/input/InputSystem.h"

namespace sw {
namespace {

// A stand-in for the interface toolkit: a joystick in the left quarter of the window that captures what lands on it.
class Joystick : public Destroyable {};

// The order of the members matters: input is built on engine and the subscriptions on input, so
// they are destroyed before it, and journal exists before the listeners that write to it.
struct Fingers : testing::Test {
    Engine engine;
    InputSystem input{engine};
    Joystick joystick;
    std::vector<std::string> journal;
    Subscription toolkit = input.OnFingerForInterface.Subscribe([this](Finger& finger) {
        // 480 is a quarter of a window that is 1920 wide.
        if (finger.phase == FingerPhase::Began && finger.position.x < 480) {
            input.SetOverInterface(finger.id, true);
            input.Capture(finger.id, joystick);
        }
        // A captured finger keeps the flag it got on landing; a free one is judged anew by where
        // it is now.
        if (finger.phase == FingerPhase::Moved && !input.IsCaptured(finger.id)) {
            input.SetOverInterface(finger.id, finger.position.x < 480);
        }
    });
    Subscription downs = input.OnFingerDown.Subscribe([this](const Finger& finger) {
        journal.push_back(fmt::format("down {}{}", finger.id, finger.startedOverInterface ? " on interface" : ""));
    });
    Subscription ups =
        input.OnFingerUp.Subscribe([this](const Finger& f) { journal.push_back(fmt::format("up {}", f.id)); });
    Subscription taps =
        input.OnFingerTap.Subscribe([this](const Finger& f) { journal.push_back(fmt::format("tap {}", f.id)); });
    Subscription swipes = input.OnFingerSwipe.Subscribe([this](const Finger& finger) {
        journal.push_back(fmt::format("swipe {} by {}", finger.id, finger.SwipeDelta().x));
    });

    void Frame(double seconds = 1.0 / 60) { engine.Frame(seconds); }
};

TEST_F(Fingers, TwoAtOnceKeepTheirOwnStateAndACapturedOneStaysWithItsOwner) {
    input.TouchDown(1, {200, 900});   // on the joystick
    input.TouchDown(2, {1500, 500});  // on the world
    EXPECT_EQ(input.GetFingerCount(), 0) << "input waits for the frame";
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"down 1 on interface", "down 2"}));
    EXPECT_TRUE(input.IsOverInterface(1));
    EXPECT_FALSE(input.IsOverInterface(2));
    EXPECT_TRUE(input.IsCapturedBy(1, joystick));
    EXPECT_EQ(input.GetFinger(1)->phase, FingerPhase::Began);

    // The joystick's finger wanders onto the world and the other one over the joystick: neither changes hands.
    input.TouchMove(1, {900, 880});
    input.TouchMove(2, {300, 520});
    Frame();
    const Finger& first = *input.GetFinger(1);
    const Finger& second = *input.GetFinger(2);
    EXPECT_EQ(first.phase, FingerPhase::Moved);
    // From {200, 900} to {900, 880}. Delta is the way since the frame before and is back at zero
    // in a frame without a move, whereas SwipeDelta is measured from the landing point: 300 - 1500
    // = -1200.
    EXPECT_EQ(first.Delta(), Vec2(700, -20));
    EXPECT_TRUE(input.IsOverInterface(1)) << "captured, wherever it goes";
    // overInterface follows the finger, while startedOverInterface is settled when it lands, so
    // the two can differ.
    EXPECT_TRUE(second.overInterface);
    EXPECT_FALSE(second.startedOverInterface);
    EXPECT_EQ(second.SwipeDelta(), Vec2(-1200, 20));
    Frame();
    EXPECT_EQ(input.GetFinger(1)->phase, FingerPhase::Stationary);
    EXPECT_EQ(input.GetFinger(1)->Delta(), Vec2(0, 0));

    input.TouchUp(1);
    Frame();
    EXPECT_FALSE(input.IsCaptured(1)) << "going up ends the capture";
    EXPECT_EQ(input.GetFinger(1)->phase, FingerPhase::Ended) << "for the frame in which it ended";
    // This is finger 2 alone: in its last frame an ended finger can still be looked up but no
    // longer counts.
    EXPECT_EQ(input.GetFingerCount(), 1);
    Frame();
    EXPECT_EQ(input.GetFinger(1), nullptr);
    EXPECT_EQ(input.GetFinger(2)->phase, FingerPhase::Stationary);
}

TEST_F(Fingers, UpdatesReachListenersEveryFrameWhileDown) {
    int updates = 0;
    Subscription counting = input.OnFingerUpdate.Subscribe([&](const Finger&) { ++updates; });
    input.TouchDown(0, {10, 10});
    Frame();
    Frame();
    input.TouchUp(0);
    Frame();
    Frame();
    // The frame of the landing and the one after it make 2; the frame in which the finger goes up
    // adds none.
    EXPECT_EQ(updates, 2) << "none after it went up";
}

TEST_F(Fingers, AQuickShortPressIsATapAndAQuickLongOneASwipe) {
    struct Case {
        float moveBy;
        double heldSeconds;
        const char* heard;  // after the down and up
    };
    // Both gestures need a short press, and the distance decides between them: 10 is a tap, 300 a
    // swipe, and 40 falls in the gap. The sign shows the direction, so -300 is a swipe to the
    // left.
    const Case cases[] = {
        {10, 0.1, "tap 3"},
        {10, 1.0, nullptr},  // held too long for either
        {-300, 0.2, "swipe 3 by -300"},
        {-300, 1.0, nullptr},
        {40, 0.2, nullptr},  // too far for a tap, too short for a swipe
    };
    input.SetWindowSize({1920, 1080});
    for (const Case& each : cases) {
        journal.clear();
        input.TouchDown(3, {1000, 500});
        // Takes no time, so the finger is held for just as long as the frame with the move lasts.
        Frame(0);
        input.TouchMove(3, {1000 + each.moveBy, 500});
        Frame(each.heldSeconds);
        input.TouchUp(3);
        Frame(0);
        // The up is told before the tap or swipe that it completes.
        std::vector<std::string> expected{"down 3", "up 3"};
        if (each.heard) expected.emplace_back(each.heard);
        EXPECT_EQ(journal, expected) << each.moveBy << " in " << each.heldSeconds;
    }
    // Thresholds are in reference pixels: on a window half as high, half the pixels swipe as far.
    input.SetWindowSize({960, 540});
    journal.clear();
    input.TouchDown(3, {500, 200});
    // 30 pixels here go as far as 60 on the larger window, beyond the 40 that was too short there.
    // The journal still gives plain window pixels, hence -30. Landing, move and lift all fall into
    // one frame, and none of them is lost.
    input.TouchMove(3, {470, 200});
    input.TouchUp(3);
    Frame();
    EXPECT_EQ(journal.back(), "swipe 3 by -30");
}

TEST(Keys, EscapeIsTheBackKeyAndTextArrivesInOrder) {
    Engine engine;
    InputSystem input{engine};
    int backs = 0;
    std::string typed;
    Subscription back = input.OnBack.Subscribe([&] { ++backs; });
    Subscription text = input.OnText.Subscribe([&](const std::string& piece) { typed += piece; });
    input.TypeText("Pi");
    input.TypeText("ke ó");
    input.PressKey(Key::Escape);
    input.PressKey(Key::Escape);  // a held key repeats: no second press
    engine.Frame(0.1);
    EXPECT_EQ(typed, "Pike ó");
    EXPECT_EQ(input.GetTypedText(), "Pike ó");
    EXPECT_EQ(backs, 1);
    // Pressed holds for the frame of the press, whereas IsKeyDown stays true until the release.
    EXPECT_TRUE(input.WasBackPressed());
    EXPECT_TRUE(input.IsKeyDown(Key::Escape));
    input.ReleaseKey(Key::Escape);
    input.PressBack();  // the driver's back
    engine.Frame(0.1);
    // PressBack counts as back without touching the state of a key: backs goes from 1 to 2
    // although Escape is up.
    EXPECT_EQ(backs, 2);
    EXPECT_FALSE(input.IsKeyDown(Key::Escape));
    EXPECT_FALSE(input.WasKeyPressed(Key::Escape));
    // A frame without new input clears the back press and the text of the frame before.
    engine.Frame(0.1);
    EXPECT_FALSE(input.WasBackPressed());
    EXPECT_TRUE(input.GetTypedText().empty());
}

TEST(Pause, ReachesTheEngineOnceAndInputGoesOnAtTimeScaleZero) {
    Engine engine;
    InputSystem input{engine};
    Subscription forward = input.OnPause.Subscribe([&](bool paused) { engine.SetPaused(paused); });
    int pauses = 0;
    Subscription counting = input.OnPause.Subscribe([&](bool) { ++pauses; });
    input.Pause(true);
    // The state is already true, so nobody is told and pauses stays at 1. The change back to false
    // below is the second event.
    input.Pause(true);
    EXPECT_TRUE(engine.IsPaused());
    EXPECT_EQ(pauses, 1);
    // The engine is still paused here too, so the finger that is counted after the frame shows
    // that neither state holds input back.
    engine.SetTimeScale(0);
    input.TouchDown(0, {5, 5});
    engine.Frame(0.1);
    EXPECT_EQ(input.GetFingerCount(), 1);
    input.Pause(false);
    EXPECT_FALSE(engine.IsPaused());
    EXPECT_EQ(pauses, 2);
}

}  // namespace
}  // namespace sw
