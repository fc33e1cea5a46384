/*
 * Tests single tweens from creation to their end, driven by engine frames. A tween is made by a
 * static function for a target, refined by chained setters and run by the Tweens object; the
 * handle returned stays usable after the tween has ended. The start value is normally taken at the
 * first update, so what happens between creation and the first frame affects the result. The
 * fixture's default ease is linear, and the journal records the order of callbacks.
 */
#include <gtest/gtest.h>

#include "platform/math/Random.h"
#include "platform/scene/Engine.h"
#include "platform/tween/Tweens.h"

namespace sw {
namespace {

// Notes the callbacks of the tweens it is given.
struct Journal {
    std::vector<std::string> entries;
    // Adds a recorder for each of four events as "name:event". The callbacks keep the journal's
    // address, so it has to stay alive for as long as a watched tween can still call back.
    Tween& Watch(Tween& tween, const std::string& name) {
        return tween.OnStart([this, name] { entries.push_back(name + ":start"); })
            .OnStepComplete([this, name] { entries.push_back(name + ":step"); })
            .OnComplete([this, name] { entries.push_back(name + ":complete"); })
            .OnKill([this, name] { entries.push_back(name + ":kill"); });
    }
    int Count(const std::string& entry) const { return static_cast<int>(std::ranges::count(entries, entry)); }
};

struct TweenFixture : testing::Test {
    // Constructed before the tweens and the object, which both need it.
    Engine engine;
    Tweens tweens{engine};
    Object& object = engine.CreateObject("moved");

    TweenFixture() { tweens.SetDefaultEase(Ease::Linear); }
    // Whole frames of a sixtieth of a second.
    void Seconds(double seconds) {
        // Adding 0.5 rounds to the nearest whole frame, so a product that lands just under a whole
        // number does not lose one.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) engine.Frame(1.0 / 60);
    }
    // Frames of at most a quarter of a second (the engine counts a longer frame as a third of a second).
    void Frame(double seconds) {
        // Frame(0.7) runs as 0.25, 0.25 and 0.2 s, while exactly 0.25 is a single frame.
        for (; seconds > 0.25; seconds -= 0.25) engine.Frame(0.25);
        engine.Frame(seconds);
    }
    float X() const { return object.GetLocalPosition().x; }
};

using Tweening = TweenFixture;

TEST_F(Tweening, MovesFromWhereTheValueIsWhenItStartsToItsEnd) {
    Journal journal;
    Tween tween = Tween::LocalMove(object, {10, 0, 0}, 1);
    journal.Watch(tween, "move");
    object.SetLocalPosition({2, 0, 0});  // before the first update: this is where it starts from
    Frame(0.25);
    // A quarter of the way from 2 to 10.
    EXPECT_FLOAT_EQ(X(), 4);
    Frame(0.25);
    EXPECT_FLOAT_EQ(X(), 6);
    EXPECT_TRUE(tween.IsPlaying());
    Frame(0.6);
    EXPECT_FLOAT_EQ(X(), 10);
    EXPECT_FALSE(tween.IsActive()) << "the handle outlives the tween";
    // A tween without loops still reports one step, before its completion, and the kill comes
    // last.
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"move:start", "move:step", "move:complete", "move:kill"}));
    tween.Kill();  // harmless on an ended tween
    EXPECT_EQ(tweens.Count(), 0u);
}

TEST_F(Tweening, WaitsForItsDelayAtItsStartValueAndEasesAsSet) {
    Journal journal;
    // The delay comes before the 1 s of the move and does not use it up.
    Tween tween = Tween::LocalMove(object, {8, 0, 0}, 1).SetDelay(0.5f).SetEase(Ease::InQuad);
    journal.Watch(tween, "move");
    Frame(0.3);
    EXPECT_FLOAT_EQ(X(), 0);
    EXPECT_TRUE(journal.entries.empty());
    Frame(0.7);  // 0.5 s into the move
    // After 1 s in all the move is half done, and InQuad gives 8 * 0.5^2 = 2.
    EXPECT_FLOAT_EQ(X(), 2);
    EXPECT_EQ(journal.entries, std::vector<std::string>{"move:start"});
}

TEST_F(Tweening, OfADestroyedTargetOrOwnerNeverCallsBack) {
    struct Owner : Component {};
    Object& other = engine.CreateObject("other");
    auto& owner = other.AddComponent<Owner>();
    Journal journal;
    int updates = 0;
    Tween byTarget = Tween::LocalMove(object, {1, 0, 0}, 1).OnUpdate([&] { ++updates; });
    journal.Watch(byTarget, "target");
    // The target "kept" is never destroyed, so only the death of the owner can end this tween.
    Tween byOwner = Tween::Scale(engine.CreateObject("kept"), 2, 1).SetOwner(owner);
    journal.Watch(byOwner, "owner");
    const Task<bool> awaited = byTarget.Completion();
    Seconds(0.1);
    engine.Destroy(object);
    engine.Destroy(owner);
    Frame(0.1);  // destruction comes at the end of this frame
    // Updates during the frame that carries out the destruction are allowed, so the baseline is
    // taken after it.
    const int updatesBefore = updates;
    Seconds(2);
    EXPECT_EQ(updates, updatesBefore);
    // There is no "kill" entry: destruction ends a tween silently, unlike a call to Kill.
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"target:start", "owner:start"}));
    EXPECT_FALSE(byTarget.IsActive());
    EXPECT_FALSE(byOwner.IsActive());
    ASSERT_TRUE(awaited.Done());
    // Waiters are still released, and false tells them that the tween did not complete.
    EXPECT_FALSE(awaited.Result());
    EXPECT_EQ(tweens.Count(), 0u);
}

TEST_F(Tweening, KilledStopsWhereItIsOrCompletesFirst) {
    Journal journal;
    Tween stopped = Tween::LocalMove(object, {10, 0, 0}, 1);
    journal.Watch(stopped, "stopped");
    Object& other = engine.CreateObject("other");
    Tween completed = Tween::LocalMove(other, {10, 0, 0}, 1).SetDelay(5);
    journal.Watch(completed, "completed");
    Frame(0.5);
    stopped.Kill();
    // The 5 s delay has not passed, so the tween has not started yet; completing first makes it
    // report start, step, complete and kill in one go.
    completed.Kill(true);
    // Another half second shows that the killed tween stays at 5.
    Frame(0.5);
    EXPECT_FLOAT_EQ(X(), 5);
    EXPECT_FLOAT_EQ(other.GetLocalPosition().x, 10) << "completing skips the delay";
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"stopped:start", "stopped:kill", "completed:start",
                                                         "completed:step", "completed:complete", "completed:kill"}));
}

TEST_F(Tweening, InRealTimeGoOnAtTimeScaleZeroAndInGameTimeDoNot) {
    Object& popup = engine.CreateObject("popup");
    Tween::LocalMove(object, {1, 0, 0}, 0.5f);
    Tween::LocalMove(popup, {1, 0, 0}, 0.5f).SetTimeKind(TimeKind::Real);
    engine.SetTimeScale(0);
    // A full second passes in real time and none in game time.
    Seconds(1);
    EXPECT_FLOAT_EQ(X(), 0);
    EXPECT_FLOAT_EQ(popup.GetLocalPosition().x, 1);
    engine.SetTimeScale(2);
    // 0.125 s at time scale 2 are 0.25 s of game time, half of the move.
    Frame(0.125);
    EXPECT_FLOAT_EQ(X(), 0.5f) << "game time runs at the time scale";
}

TEST_F(Tweening, LoopByRestartingGoingBackAndForthOrAddingUp) {
    struct Case {
        LoopType type;
        float atOneAndAHalf, atEnd;
    };
    // After 1.5 loops of a move from 0 to 10, Restart is at 5 again, Yoyo is at 5 on the way back,
    // and Incremental has added a second move on top of the first, 10 + 5.
    for (const Case& each :
         {Case{LoopType::Restart, 5, 10}, Case{LoopType::Yoyo, 5, 0}, Case{LoopType::Incremental, 15, 20}}) {
        SCOPED_TRACE(static_cast<int>(each.type));
        // A new object for each case, so that each move starts from 0.
        Object& looped = engine.CreateObject("looped");
        Journal journal;
        Tween tween = Tween::LocalMove(looped, {10, 0, 0}, 1).SetLoops(2, each.type);
        journal.Watch(tween, "loop");
        for (int i = 0; i < 6; ++i) Frame(0.25);
        EXPECT_NEAR(looped.GetLocalPosition().x, each.atOneAndAHalf, 1e-4f);
        Frame(0.3);
        // The two frames bring the total to 2.1 s, just past both loops.
        Frame(0.3);
        EXPECT_FLOAT_EQ(looped.GetLocalPosition().x, each.atEnd);
        EXPECT_EQ(journal.Count("loop:step"), 2);
        EXPECT_EQ(journal.Count("loop:complete"), 1);
    }
    // For ever, until killed.
    Tween endless = Tween::LocalMove(object, {1, 0, 0}, 0.1f).SetLoops(-1, LoopType::Yoyo);
    Seconds(10);
    EXPECT_TRUE(endless.IsPlaying());
    // 10 s hold 100 loops of 0.1 s; the allowance covers rounding in the sum of the frames.
    EXPECT_NEAR(endless.CompletedLoops(), 100, 1);
}

TEST_F(Tweening, GoRelativeOrFromAnEndOrAtASpeed) {
    object.SetLocalPosition({1, 0, 0});
    // Relative makes the end an offset from the start: 1 + 2 = 3.
    Tween::LocalMove(object, {2, 0, 0}, 1).SetRelative();
    Seconds(1.1);
    EXPECT_FLOAT_EQ(X(), 3);

    // From swaps the ends: the tween starts at the given -5 and goes to the current 3, so it is at
    // -1 halfway.
    Tween::LocalMove(object, {-5, 0, 0}, 1).From();
    EXPECT_FLOAT_EQ(X(), -5) << "a from tween shows its start at once";
    Frame(0.5);
    EXPECT_FLOAT_EQ(X(), -1);
    Seconds(1);
    EXPECT_FLOAT_EQ(X(), 3);

    // Given a value, From starts there and keeps the end that was passed at creation.
    Tween::LocalMove(object, {0, 0, 0}, 1).From(Vec3{7, 0, 0});
    EXPECT_FLOAT_EQ(X(), 7);

    // Speed-based tweens read the third argument as units a second. Replace ends the tween above,
    // so the start is the 7 it left behind and the distance is 10.
    Tween fast = Tween::LocalMove(object, {17, 0, 0}, 5).SetSpeedBased().Replace();
    Frame(0.2);
    // Read after a frame, since the distance is known only once the start value has been taken.
    EXPECT_FLOAT_EQ(fast.Duration(), 2) << "10 units at 5 a second";
    EXPECT_FLOAT_EQ(X(), 8);
}

TEST_F(Tweening, OfValuesCoverTheirTypes) {
    float alpha = 1;
    int count = 0;
    Color color = kBlack;
    Vec2 anchored{0};
    Tween::Fade(object, [&] { return alpha; }, [&](float value) { alpha = value; }, 0, 1);
    Tween::To(object, [&] { return count; }, [&](int value) { count = value; }, 10, 1);
    Tween::To(object, [&] { return color; }, [&](const Color& value) { color = value; }, kWhite, 1);
    Tween::To(object, [&] { return anchored; }, [&](const Vec2& value) { anchored = value; }, Vec2{4, -4}, 1);
    std::vector<float> seen;
    Tween::Value(object, 0.f, 1.f, 1, [&](float value) { seen.push_back(value); });
    // A single engine frame on purpose: Frame would split 0.26 s in two, and the list of seen
    // values would have two entries.
    engine.Frame(0.26);
    EXPECT_FLOAT_EQ(alpha, 0.74f);
    // The exact value is 2.6.
    EXPECT_EQ(count, 3) << "an integer is rounded";
    EXPECT_FLOAT_EQ(color.g, 0.26f);
    EXPECT_FLOAT_EQ(anchored.y, -1.04f);
    EXPECT_EQ(seen, std::vector<float>{0.26f});
}

TEST_F(Tweening, OfTextTypeTheNewTextOverTheOld) {
    std::string text = "old";
    std::vector<std::string> shown;
    Tween::Text(
        object, [&] { return text; },
        [&](const std::string& value) {
            text = value;
            shown.push_back(value);
        },
        "Nové!", 1);
    // Ten frames lead to only five entries, so the setter is not called while the text stays the
    // same.
    for (int i = 0; i < 10; ++i) Frame(0.1);
    // The new text covers the old one from the left: one character in, "N" is followed by the
    // remaining "ld". The "é" takes two bytes in UTF-8 and must arrive whole.
    EXPECT_EQ(shown, (std::vector<std::string>{"Nld", "Nod", "Nov", "Nové", "Nové!"}))
        << "one character at a time, never half of one";
}

TEST_F(Tweening, ReplacedOnOneTargetPropertyDoNotPileUp) {
    // A tween remade at every physics step, with a long duration, as a lure is steered.
    for (int i = 0; i < 200; ++i) {
        // With 100000 s to run none of these would end by itself, so without Replace 400 tweens
        // would be alive after the loop.
        Tween::LocalMove(object, {static_cast<float>(i), 0, 0}, 100000).Replace();
        Tween::Scale(object, 2, 100000).Replace();
        Frame(0.02);
    }
    EXPECT_EQ(tweens.Count(), 2u);
    float value = 0;
    // The property is named before Replace is called, because the name decides which older tween
    // has to go.
    Tween::To(object, [&] { return value; }, [&](float next) { value = next; }, 1.f, 1).SetProperty("yAxis").Replace();
    Tween::To(object, [&] { return value; }, [&](float next) { value = next; }, 1.f, 1).SetProperty("speed").Replace();
    EXPECT_EQ(tweens.Count(), 4u) << "only the same property is replaced";

    EXPECT_TRUE(Tween::IsTweening(object));
    EXPECT_EQ(Tween::Kill(object, "scale"), 1);
    // Three are left once the scale tween is gone: the move, "yAxis" and "speed".
    EXPECT_EQ(Tween::KillAll(object), 3);
    EXPECT_FALSE(Tween::IsTweening(object));
}

TEST_F(Tweening, OneAxisMovesLeaveTheOthersToOtherTweensAndPauseByTargetHoldsThemAll) {
    Object& other = engine.CreateObject("still");
    // The axis is an index, 0 for x, 1 for y and 2 for z. The object has no parent, so its local
    // and world positions agree.
    Tween::LocalMoveAxis(object, 0, 10, 1);
    Tween::MoveAxis(object, 1, -4, 1);
    Tween::LocalMoveAxis(other, 2, 3, 1);
    Seconds(0.5);
    EXPECT_NEAR(X(), 5, 0.01f);
    EXPECT_NEAR(object.GetPosition().y, -2, 0.01f);
    // The return value counts the paused tweens; the one on the other object is not among them and
    // reaches its end.
    EXPECT_EQ(Tween::PauseAll(object), 2);
    Seconds(1);
    EXPECT_NEAR(X(), 5, 0.01f);
    EXPECT_NEAR(object.GetPosition().y, -2, 0.01f);
    EXPECT_NEAR(other.GetLocalPosition().z, 3, 0.01f);
}

TEST_F(Tweening, PunchesSwingAroundTheStartAndReturnToIt) {
    object.SetLocalScale(Vec3{2});
    // The extremes start outside the possible range, so the first update replaces them.
    float lowest = 10, highest = 0;
    Object& other = engine.CreateObject("stiff");
    float stiffLowest = 10;
    // The last argument is the elasticity, 1 here and 0 for the punch below.
    Tween::PunchScale(object, Vec3{1}, 1, 5, 1).OnUpdate([&] {
        lowest = std::min(lowest, object.GetLocalScale().x);
        highest = std::max(highest, object.GetLocalScale().x);
    });
    Tween::PunchPosition(other, {0, 1, 0}, 1, 5, 0).OnUpdate([&] {
        stiffLowest = std::min(stiffLowest, other.GetLocalPosition().y);
    });
    Seconds(1.2);
    // Compared exactly: the end puts back the start value itself, not something close to it.
    EXPECT_EQ(object.GetLocalScale(), Vec3{2});
    // From 2 with a punch of 1 the peak lies near 3.
    EXPECT_GT(highest, 2.8f);
    EXPECT_LT(lowest, 1.4f) << "elastic: it swings past the start";
    EXPECT_EQ(other.GetLocalPosition(), Vec3{0});
    EXPECT_GE(stiffLowest, 0) << "without elasticity it never goes below the start";
}

TEST_F(Tweening, ShakesStayWithinTheirStrengthRepeatForASeedAndEndAtTheStart) {
    const auto shake = [&](std::uint64_t seed) {
        // Seeded just before the tween is made, so that it draws the same random numbers each
        // time.
        Random::Shared().Seed(seed);
        object.SetLocalPosition({1, 1, 1});
        std::vector<Vec3> path;
        // The strength is set per axis; the 0 keeps y still.
        Tween::ShakePosition(object, 1, {0.5f, 0, 2}, 10, 90).OnUpdate([&] {
            path.push_back(object.GetLocalPosition());
        });
        // The callback writes to a local of this lambda, so the tween has to be over before the
        // lambda returns.
        Seconds(1.1);
        EXPECT_EQ(object.GetLocalPosition(), (Vec3{1, 1, 1}));
        return path;
    };
    const auto first = shake(7);
    for (const Vec3& point : first) {
        EXPECT_LE(std::abs(point.x - 1), 0.5f + 1e-5f);
        EXPECT_FLOAT_EQ(point.y, 1);
        EXPECT_LE(std::abs(point.z - 1), 2 + 1e-5f);
    }
    // Picks the point farthest from the start along z. Going beyond 0.5 shows that z follows its
    // own strength and not that of x.
    const float farthest = std::ranges::max(first, {}, [](Vec3 p) { return std::abs(p.z - 1); }).z;
    EXPECT_GT(std::abs(farthest - 1), 0.5f);
    EXPECT_EQ(shake(7), first);
    EXPECT_NE(shake(8), first);
}

TEST_F(Tweening, RotateTheWayTheirModeSays) {
    // A quaternion and its negative describe the same rotation, so the sign of the dot product is
    // dropped.
    const auto same = [](Quat a, Quat b) { return std::abs(glm::dot(a, b)) > 1 - 1e-5f; };
    const Quat yaw = FromEuler({0, 90, 0});
    struct Case {
        RotateMode mode;
        Vec3 from, to;
        Quat half, end;
    };
    // From 10 to 350 the short way is 20 degrees back, through 0 at the middle, and the long way
    // passes 180. Two whole turns are at 360 halfway, which looks like no rotation. An added turn
    // multiplies on the left for world axes and on the right for the object's own.
    const Case cases[] = {
        // The short way, through 0.
        {RotateMode::Fast, {0, 10, 0}, {0, 350, 0}, kNoRotation, FromEuler({0, 350, 0})},
        // Two whole turns.
        {RotateMode::FastBeyond360, {0, 0, 0}, {0, 720, 0}, kNoRotation, kNoRotation},
        // The long way round.
        {RotateMode::FastBeyond360, {0, 10, 0}, {0, 350, 0}, FromEuler({0, 180, 0}), FromEuler({0, 350, 0})},
        // Tilts about the world's x axis, or about its own.
        {RotateMode::WorldAxisAdd, {0, 90, 0}, {90, 0, 0}, AngleAxis(45, kRight) * yaw, AngleAxis(90, kRight) * yaw},
        {RotateMode::LocalAxisAdd, {0, 90, 0}, {90, 0, 0}, yaw * AngleAxis(45, kRight), yaw * AngleAxis(90, kRight)},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(each.mode) << " to " << each.to.x << ", " << each.to.y);
        object.SetLocalEulerAngles(each.from);
        Tween::LocalRotate(object, each.to, 1, each.mode);
        Frame(0.5);
        EXPECT_TRUE(same(object.GetLocalRotation(), each.half));
        Frame(0.6);
        EXPECT_TRUE(same(object.GetLocalRotation(), each.end));
    }
    // World and local axes differ on a turned object.
    object.SetLocalEulerAngles({0, 0, 90});
    Tween::LocalRotate(object, {0, 90, 0}, 0.1f, RotateMode::WorldAxisAdd);
    Seconds(0.2);
    // The object is already rolled about z, so the two orders of multiplication give different
    // results, unlike for an unturned object.
    EXPECT_TRUE(same(object.GetLocalRotation(), AngleAxis(90, kUp) * FromEuler({0, 0, 90})));
    object.SetLocalEulerAngles({0, 0, 90});
    Tween::LocalRotate(object, {0, 90, 0}, 0.1f, RotateMode::LocalAxisAdd);
    Seconds(0.2);
    EXPECT_TRUE(same(object.GetLocalRotation(), FromEuler({0, 0, 90}) * AngleAxis(90, kUp)));
}

TEST_F(Tweening, ArePausedRestartedRewoundAndMovedToATime) {
    // Without this the tween would be gone at its end, and the rewind and restart below would have
    // nothing to act on.
    Tween tween = Tween::LocalMove(object, {10, 0, 0}, 1).SetAutoKill(false);
    Frame(0.2);
    tween.Pause();
    Frame(0.5);
    EXPECT_FLOAT_EQ(X(), 2);
    EXPECT_FALSE(tween.IsPlaying());
    tween.Play();
    Frame(0.3);
    // The half second spent paused does not count: 0.2 + 0.3 s make 5.
    EXPECT_FLOAT_EQ(X(), 5);
    tween.Goto(0.9f);
    EXPECT_FLOAT_EQ(X(), 9);
    EXPECT_FALSE(tween.IsPlaying()) << "a goto pauses unless told to play";
    tween.Goto(1, true);
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_TRUE(tween.IsActive()) << "kept after its end";
    tween.Rewind();
    EXPECT_FLOAT_EQ(X(), 0);
    // Restart sets the tween playing again after the rewind, so 0.25 s bring it to 2.5.
    tween.Restart();
    Frame(0.25);
    EXPECT_FLOAT_EQ(X(), 2.5f);
    tween.Kill();
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(Tweening, AreAwaitedByTasks) {
    struct Waiter {
        // The parameters are taken by value, so the coroutine keeps its own copies while
        // suspended; the log is only pointed to and has to outlive it.
        static Task<> Wait(Tween tween, std::vector<std::string>* log, std::string name) {
            const bool completed = co_await tween.Completion();
            log->push_back(name + (completed ? " completed" : " killed"));
        }
    };
    std::vector<std::string> log;
    Tween finishing = Tween::LocalMove(object, {1, 0, 0}, 0.5f);
    Tween killed = Tween::Scale(object, 2, 0.5f);
    const Task<> first = Waiter::Wait(finishing, &log, "move");
    const Task<> second = Waiter::Wait(killed, &log, "scale");
    Seconds(0.25);
    killed.Kill();
    // No frame runs after the kill, so the waiter is resumed within the call to Kill itself.
    EXPECT_EQ(log, std::vector<std::string>{"scale killed"});
    Seconds(0.5);
    EXPECT_EQ(log, (std::vector<std::string>{"scale killed", "move completed"}));
    EXPECT_TRUE(first.Done() && second.Done());
}

TEST_F(Tweening, UseTheDefaultEaseAndCurves) {
    // Replaces the linear ease the fixture has set; OutQuad is at 0.75 halfway, where linear would
    // be at 0.5.
    tweens.SetDefaultEase(Ease::OutQuad);
    Tween::LocalMove(object, {1, 0, 0}, 1);
    Object& curved = engine.CreateObject("curved");
    // The curve reaches 1 at its middle key and stays there, so this object is at its end after
    // half the time.
    Tween::LocalMove(curved, {1, 0, 0}, 1).SetEase(Curve{{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 1, 0, 0}});
    Frame(0.5);
    EXPECT_FLOAT_EQ(X(), 0.75f);
    EXPECT_FLOAT_EQ(curved.GetLocalPosition().x, 1);
}

}  // namespace
}  // namespace sw
