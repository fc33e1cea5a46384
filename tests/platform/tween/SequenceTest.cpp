/*
 * Tests tweens that are grouped into a Sequence and advanced by engine frames. Appended members
 * follow one another, joined ones start with the member before them, and inserted callbacks sit at
 * a fixed time. The fixture's log records the callbacks in order, and its linear default ease
 * makes positions plain fractions of the elapsed time. Completing or killing a sequence carries
 * over to its members.
 */
#include <gtest/gtest.h>

#include "platform/scene/Engine.h"
#include "platform/tween/Tweens.h"

namespace sw {
namespace {

struct SequenceFixture : testing::Test {
    // The order of these members matters: the tweens and objects are built from the engine, so it
    // has to be constructed first.
    Engine engine;
    Tweens tweens{engine};
    Object& a = engine.CreateObject("a");
    Object& b = engine.CreateObject("b");
    std::vector<std::string> log;

    SequenceFixture() { tweens.SetDefaultEase(Ease::Linear); }
    // Frames of at most a quarter of a second (the engine counts a longer frame as a third of a second).
    void Frame(double seconds) {
        for (; seconds > 0.25; seconds -= 0.25) engine.Frame(0.25);
        engine.Frame(seconds);
    }
    std::function<void()> Note(std::string what) {
        // The text is captured by value, since the callback runs long after Note has returned.
        return [this, what] { log.push_back(what); };
    }
    static float X(const Object& object) { return object.GetLocalPosition().x; }
};

using Sequences = SequenceFixture;

TEST_F(Sequences, PlayTheirMembersInOrderWithJoinsIntervalsAndCallbacks) {
    // The timeline: a moves from 0 to 1 s and b from 0 to 0.5 s, the pause lasts until 1.5 s,
    // where the callback runs, and a moves back until 2.5 s. "early" runs at 0.25 s wherever it
    // stands in the chain.
    Sequence sequence = Sequence::Create()
                            .Append(Tween::LocalMove(a, {1, 0, 0}, 1).OnComplete(Note("a done")))
                            .Join(Tween::LocalMove(b, {2, 0, 0}, 0.5f).OnStart(Note("b start")))
                            .AppendInterval(0.5f)
                            .AppendCallback(Note("callback"))
                            .Append(Tween::LocalMove(a, {0, 0, 0}, 1))
                            .InsertCallback(0.25f, Note("early"));
    sequence.OnComplete(Note("sequence done"));
    EXPECT_EQ(tweens.Count(), 1u) << "the members are run by the sequence alone";
    EXPECT_FLOAT_EQ(sequence.Duration(), 2.5f);

    Frame(0.25);
    EXPECT_FLOAT_EQ(X(a), 0.25f);
    EXPECT_FLOAT_EQ(X(b), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"b start", "early"}));
    for (int i = 0; i < 3; ++i) Frame(0.25);  // 1 s
    EXPECT_FLOAT_EQ(X(a), 1);
    EXPECT_FLOAT_EQ(X(b), 2);
    Frame(0.25);
    EXPECT_EQ(log, (std::vector<std::string>{"b start", "early", "a done"}));
    Frame(0.25);  // 1.5 s
    Frame(0.25);
    EXPECT_EQ(log.back(), "callback");
    // At 1.75 s the second move is a quarter done on its way from 1 to 0.
    EXPECT_FLOAT_EQ(X(a), 0.75f) << "the second move starts from where the first ended";
    for (int i = 0; i < 3; ++i) Frame(0.25);
    EXPECT_FLOAT_EQ(X(a), 0);
    EXPECT_EQ(log.back(), "sequence done");
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(Sequences, LoopFromTheirStartOrBackAndForth) {
    struct Case {
        LoopType type;
        float inSecondLoop, atEnd;
    };
    // At 1.25 s a restarted loop is 0.25 s in, halfway to 1, so 0.5. A yoyo runs backwards and
    // stands where it did at 0.75 s, at 2.
    for (const Case& each : {Case{LoopType::Restart, 0.5f, 3}, Case{LoopType::Yoyo, 2, 0}}) {
        // Without this the second case would start from where the first one ended.
        a.SetLocalPosition(Vec3{0});
        Sequence::Create()
            .Append(Tween::LocalMove(a, {1, 0, 0}, 0.5f))
            .Append(Tween::LocalMove(a, {3, 0, 0}, 0.5f))
            .SetLoops(2, each.type);
        Frame(0.25);
        Frame(0.25);
        Frame(0.25);
        EXPECT_FLOAT_EQ(X(a), 2);
        Frame(0.25);
        Frame(0.25);
        EXPECT_FLOAT_EQ(X(a), each.inSecondLoop) << "a restart puts the members back at their starts";
        for (int i = 0; i < 4; ++i) Frame(0.25);
        EXPECT_FLOAT_EQ(X(a), each.atEnd);
        EXPECT_EQ(tweens.Count(), 0u);
    }
}

TEST_F(Sequences, CompleteOrDieAsAWholeAndOutliveAMemberOfADestroyedTarget) {
    Sequence completed = Sequence::Create()
                             .Append(Tween::LocalMove(a, {1, 0, 0}, 1))
                             .AppendCallback(Note("callback"))
                             .Append(Tween::LocalMove(a, {5, 0, 0}, 1).OnKill(Note("member killed")));
    Frame(0.5);
    // Completing at 0.5 s runs the rest at once: the callback that was still ahead is called, and
    // the second move ends at 5 though it had never started.
    completed.Complete();
    EXPECT_FLOAT_EQ(X(a), 5);
    EXPECT_EQ(log, (std::vector<std::string>{"callback", "member killed"}));

    Object& doomed = engine.CreateObject("doomed");
    Sequence survivor =
        Sequence::Create().Append(Tween::LocalMove(doomed, {1, 0, 0}, 1)).Join(Tween::LocalMove(b, {1, 0, 0}, 1));
    survivor.OnComplete(Note("survivor done"));
    engine.Destroy(doomed);
    // The 1.25 s outlast the remaining member, so the sequence still completes after losing the
    // other.
    for (int i = 0; i < 5; ++i) Frame(0.25);
    EXPECT_FLOAT_EQ(X(b), 1);
    EXPECT_EQ(log.back(), "survivor done");

    // This handle still refers to the tween after it has been appended, so it shows whether the
    // kill reached the member.
    Tween member = Tween::LocalMove(b, {0, 0, 0}, 1);
    Sequence killed = Sequence::Create().Append(member);
    Frame(0.25);
    killed.Kill();
    EXPECT_FALSE(member.IsActive());
    Frame(0.25);
    // b had gone a quarter of the way from 1 to 0 and stays there.
    EXPECT_FLOAT_EQ(X(b), 0.75f);
}

}  // namespace
}  // namespace sw
