/*
 * Checks how routines, delayed calls, timers and tasks end: by finishing, by cancellation, or with
 * the object, scene or source they depend on. The engine tests step time in frames of a sixtieth
 * of a second, so the expected counts follow from the waits alone. The task tests mostly need no
 * engine, since setting a TaskSource's result or error drives the waiting code directly.
 */
#include <gtest/gtest.h>

#include "platform/async/Task.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Timer.h"
#include "support/ExpectedErrors.h"

namespace sw {
namespace {

class Blinker : public Component {
public:
    int blinks = 0;
    bool reachedEnd = false;

    Routine Blink(int times) {
        for (int i = 0; i < times; ++i) {
            // Counted before the wait, so the first blink comes with StartRoutine itself and not
            // half a second later.
            ++blinks;
            co_await WaitSeconds(0.5);
        }
        reachedEnd = true;
    }
    Routine Stopper() {
        co_await WaitSeconds(0.1);
        GetObject().SetActive(false);
        reachedEnd = true;  // a routine that deactivates its own object still finishes its step
    }
};

struct Fixture : testing::Test {
    Engine engine;
    void Seconds(double seconds) {
        // Adding 0.5 rounds to the nearest whole frame: 1.05 seconds give 63 frames, even if the
        // product falls slightly short of 63.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) engine.Frame(1.0 / 60);
    }
};

using Routines = Fixture;

TEST_F(Routines, RunToTheirFirstWaitAtOnceAndDieWithTheirObjectsActivation) {
    Object& object = engine.CreateObject("blinker");
    auto& blinker = object.AddComponent<Blinker>();
    blinker.StartRoutine(blinker.Blink(10));
    EXPECT_EQ(blinker.blinks, 1);
    Seconds(1.05);
    // Blinks fall at 0, 0.5 and 1.0 seconds; the extra 0.05 keeps the last one clear of the edge.
    EXPECT_EQ(blinker.blinks, 3);
    object.SetActive(false);
    object.SetActive(true);
    // A routine that had merely paused would blink again within these two seconds.
    Seconds(2);
    EXPECT_EQ(blinker.blinks, 3) << "deactivation ended the routine for good";
    EXPECT_FALSE(blinker.reachedEnd);

    blinker.StartRoutine(blinker.Stopper());
    Seconds(0.2);
    EXPECT_TRUE(blinker.reachedEnd);
}

TEST_F(Routines, GameTimeWaitsStopAtTimeScaleZeroAndRealTimeOnesGoOn) {
    Object& object = engine.CreateObject("waiter");
    auto& owner = object.AddComponent<Blinker>();
    bool game = false, real = false, invoked = false;
    // The flag is a parameter and not a capture, because parameters are kept in the coroutine's
    // frame while captures live in the lambda, a temporary that is gone after this statement.
    Forget([](bool* flag) -> Task<> {
        co_await WaitSeconds(0.5);
        *flag = true;
    }(&game));
    Forget([](bool* flag) -> Task<> {
        co_await WaitRealSeconds(0.5);
        *flag = true;
    }(&real));
    owner.Invoke(0.5, [&] { invoked = true; });
    // The scale drops before any frame has run, so the game-time waits still have their full 0.5
    // seconds ahead when it returns to 1, and 0.6 seconds then suffice.
    engine.SetTimeScale(0);
    Seconds(1);
    EXPECT_FALSE(game);
    EXPECT_FALSE(invoked);
    EXPECT_TRUE(real);
    engine.SetTimeScale(1);
    Seconds(0.6);
    EXPECT_TRUE(game);
    EXPECT_TRUE(invoked);
}

TEST_F(Routines, DelayedCallsSurviveDeactivationAndTimersDieWithTheirScene) {
    SceneManager::Register("level", [](Scene&) {});
    Object& object = engine.CreateObject("caller");
    auto& owner = object.AddComponent<Blinker>();
    int calls = 0, timers = 0;
    owner.InvokeRepeating(0.1, 0.2, [&] { ++calls; });
    object.SetActive(false);
    Seconds(0.55);
    // The calls come at 0.1, 0.3 and 0.5 seconds; the next would be due at 0.7.
    EXPECT_EQ(calls, 3);

    engine.GetScenes().Load("level", LoadMode::Single);
    // Lets the first load take effect, so that the timer is armed in the new scene and it is the
    // second load that ends it.
    Seconds(0.1);
    Timer::Arm(0.5, [&] { ++timers; });
    engine.GetScenes().Load("level", LoadMode::Single);
    Seconds(1);
    EXPECT_EQ(timers, 0);
}

TEST_F(Routines, NamedDelayedCallsCanBeAskedAfterAndCancelled) {
    auto& owner = engine.CreateObject("caller").AddComponent<Blinker>();
    int hidden = 0;
    owner.Invoke("HideTimer", 0.3, [&] { ++hidden; });
    // The same name does not replace the earlier call: both are pending, and the one due at 0.3
    // has run when 0.4 seconds have passed. Cancelling then drops the one due at 0.6.
    owner.Invoke("HideTimer", 0.6, [&] { ++hidden; });
    EXPECT_TRUE(owner.IsInvoking("HideTimer"));
    Seconds(0.4);
    EXPECT_EQ(hidden, 1);
    owner.CancelInvoke("HideTimer");
    EXPECT_FALSE(owner.IsInvoking("HideTimer"));
    Seconds(0.5);
    EXPECT_EQ(hidden, 1);
}

TEST(Tasks, WhenAllKeepsOrderWaitsForEveryTaskThenFails) {
    TaskSource<int> first, second, third;
    auto all = WhenAll(std::vector{first.GetTask(), second.GetTask(), third.GetTask()});
    // The failure arrives first, yet the combined task stays open until the first task has ended
    // too; only then does its result throw.
    second.SetError(std::runtime_error("second failed"));
    third.SetResult(3);
    EXPECT_FALSE(all.Done()) << "the first task is still running";
    first.SetResult(1);
    ASSERT_TRUE(all.Done());
    EXPECT_THROW(all.Result(), std::runtime_error);

    TaskSource<int> a, b;
    auto both = WhenAll(std::vector{a.GetTask(), b.GetTask()});
    b.SetResult(2);
    a.SetResult(1);
    // Results stand in the order of the tasks passed in, although b finished before a.
    EXPECT_EQ(both.Result(), (std::vector{1, 2}));
}

TEST(Tasks, ThenCallsOneHandlerUnlessItsOwnerHasGone) {
    Engine engine;
    std::vector<std::string> heard;
    TaskSource<int> answer, failure, orphaned;
    Object& owner = engine.CreateObject("owner");
    const auto success = [&](int value) { heard.push_back(fmt::format("value {}", value)); };
    const auto error = [&](const std::exception& e) { heard.push_back(std::string("error ") + e.what()); };
    answer.GetTask().Then(owner.GetGuard(), success, error);
    failure.GetTask().Then(owner.GetGuard(), success, error);
    orphaned.GetTask().Then(engine.CreateObject("gone").GetGuard(), success, error);
    engine.Destroy(*engine.Find("gone"));
    // A frame of zero length carries out the destruction without moving time on. It has to come
    // before the results are set, or the orphaned handler would still have a living owner.
    engine.Frame(0);
    answer.SetResult(4);
    failure.SetError(std::runtime_error("refused"));
    orphaned.SetResult(5);
    // A task that is already complete still reaches its handler.
    FromResult(6).Then(owner.GetGuard(), success, error);
    EXPECT_EQ(heard, (std::vector<std::string>{"value 4", "error refused", "value 6"}));
}

TEST(Tasks, AFailureNobodyAwaitedIsLoggedOnceForgotten) {
    ExpectError("nobody awaited it: lost");
    TaskSource<> source;
    // The wrapper awaits the source's task and is itself forgotten, so the error travels through
    // it and ends with nobody to receive it.
    Forget([](Task<> inner) -> Task<> { co_await inner; }(source.GetTask()));
    source.SetError(std::runtime_error("lost"));
}

TEST(Tasks, AnAbandonedWaitFreesItsCoroutine) {
    auto alive = std::make_shared<int>(0);
    std::weak_ptr<int> watch = alive;
    {
        TaskSource<> never;
        // The pointer is moved in, leaving the coroutine's frame as the sole owner. When the
        // source goes out of scope unanswered, the weak pointer therefore tells whether that frame
        // was freed.
        Forget([](Task<> inner, std::shared_ptr<int> held) -> Task<> {
            co_await inner;
            ++*held;
        }(never.GetTask(), std::move(alive)));
    }
    EXPECT_TRUE(watch.expired()) << "the suspended coroutine and what it held are gone with the source";
}

}  // namespace
}  // namespace sw
