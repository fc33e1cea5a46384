/*
 * Pins down when components get their hooks and what remains usable once an object is destroyed or
 * its scene unloaded. A Recorder writes its hooks to the fixture's journal, whose order the tests
 * compare, while a Waiter suspends on a task and then touches a reference that may have lost its
 * target. Destruction takes effect in a frame, so the tests run frames between asking for it and
 * checking its results.
 */
#include <gtest/gtest.h>

#include "platform/async/Task.h"
#include "platform/scene/Engine.h"
#include "support/ExpectedErrors.h"

namespace sw {
namespace {

// Notes every hook it gets, in order.
class Recorder : public Component {
public:
    std::vector<std::string>* journal = nullptr;
    std::string label = "recorder";

    // A recorder without a journal stays silent, which lets other tests use it as a plain
    // component.
    void Note(const std::string& what) {
        if (journal) journal->push_back(label + ":" + what);
    }

protected:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

struct EngineFixture : testing::Test {
    std::vector<std::string> journal;  // outlives the engine, whose end the recorders note too
    Engine engine;
    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) engine.Frame(1.0 / 60);
    }
};

using Hooks = EngineFixture;

TEST_F(Hooks, RunInOrderAndSeeTheFieldsThatInstantiationSet) {
    // Instantiate holds the hooks back until the lambda has returned. Without that, "create" would
    // come before the journal and the label were set.
    Object& object = engine.Instantiate([&]() -> Object& {
        Object& made = engine.CreateObject("made");
        auto& recorder = made.AddComponent<Recorder>();
        recorder.journal = &journal;
        recorder.label = "set";
        return made;
    });
    EXPECT_EQ(journal, (std::vector<std::string>{"set:create", "set:enable"}));
    Frames();
    // Both hooks run at once, outside a frame, and the second activation brings no second "start".
    object.SetActive(false);
    object.SetActive(true);
    engine.Destroy(object);
    EXPECT_FALSE(object.IsDestroyed()) << "destruction waits for the end of the frame";
    // The doomed object still gets this frame's update before its disable and destroy, hence the
    // second "set:update" in the list.
    Frames();
    EXPECT_EQ(journal, (std::vector<std::string>{"set:create", "set:enable", "set:start", "set:update", "set:disable",
                                                 "set:enable", "set:update", "set:disable", "set:destroy"}));
}

TEST_F(Hooks, OfAnInactiveObjectWaitForItsFirstActivation) {
    Object& parent = engine.CreateObject("parent");
    parent.SetActive(false);
    Object& child = engine.CreateObject("child", &parent);
    // Setting the journal after AddComponent is early enough here, as the inactive parent delays
    // even "create".
    child.AddComponent<Recorder>().journal = &journal;
    Frames();
    EXPECT_TRUE(journal.empty());
    parent.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"recorder:create", "recorder:enable"}));
}

// Raises an event that destroys the listener in the middle of the list.
TEST_F(Hooks, AListenerDestroyedDuringItsOwnEventIsNotCalledAgain) {
    Event<int> event;
    Object& object = engine.CreateObject("listener");
    auto& first = object.AddComponent<Recorder>();
    int heard = 0;
    first.Listen(event, [&](int) {
        ++heard;
        engine.Destroy(object);
    });
    Subscription second = event.Subscribe([&](int value) {
        // The check for 1 ends the recursion: raising 1 raises 2 inside it, and 2 raises nothing
        // more. The first listener hears both, because its object is still alive until the frame
        // ends.
        if (value == 1) event.Raise(2);
    });
    event.Raise(1);
    Frames();
    event.Raise(3);
    EXPECT_EQ(heard, 2) << "once for the raise, once for the raise inside it, never after the destruction";
}

class Waiter : public Component {
public:
    Task<int> answer;
    int* seen = nullptr;
    Ref<Object> label;

    Task<> Wait() {
        // The component may be destroyed during this wait. Writing the value before the label is
        // used shows how far the coroutine came: the awaited number means that it resumed and
        // stopped at the label, -1 that it got past it.
        const int value = co_await answer;
        *seen = value;  // happens even once the component is gone: its memory is kept
        label->SetName("answered");
        *seen = -1;  // never reached when the label has gone
    }
};

TEST_F(Hooks, ATaskOutlivesItsComponentAndEndsQuietlyAtAnEmptyRef) {
    int errors = 0;
    Log::Listener listener([&](Log::Level level, std::string_view) { errors += level == Log::Level::Error; });
    Object& object = engine.CreateObject("waiter");
    Object& label = engine.CreateObject("label");
    auto& waiter = object.AddComponent<Waiter>();
    int seen = 0;
    waiter.seen = &seen;
    waiter.label = label;
    TaskSource<int> source;
    waiter.answer = source.GetTask();
    // The wait has to be suspended before the objects go, so the result is set last. SetResult(7)
    // then resumes the coroutine, which stores 7 and fails at the label, whose target is gone; the
    // task counts as failed, yet no error is logged.
    Task<> task = waiter.Wait();
    engine.Destroy(object);
    engine.Destroy(label);
    Frames();
    source.SetResult(7);
    EXPECT_EQ(seen, 7);
    EXPECT_TRUE(task.Failed());
    EXPECT_EQ(errors, 0);
}

TEST_F(Hooks, ARefNeverSetIsAFaultThatIsLoggedNotAQuietEnd) {
    Object& object = engine.CreateObject("waiter");
    auto& waiter = object.AddComponent<Waiter>();
    int seen = 0;
    waiter.seen = &seen;
    TaskSource<int> source;
    // With the result already there, Wait runs through to the unset label without suspending, so
    // the error has to be announced before the call.
    source.SetResult(3);
    waiter.answer = source.GetTask();
    ExpectError("A reference that was never set was used");
    Forget(waiter.Wait());
    EXPECT_EQ(seen, 3);

    // A Ref taken from another that has lost its target is an empty one still, not one never set.
    Object& label = engine.CreateObject("label");
    const Ref<Object> kept = label;
    engine.Destroy(label);
    Frames();
    const Ref<const Object> copy = kept;
    EXPECT_THROW(copy->GetName(), EmptyRefError);
}

TEST_F(Hooks, AnUnloadedSceneTakesItsObjectsTimersAndRoutines) {
    SceneManager::Register("first", [](Scene&) { Engine::Current().CreateObject("one"); });
    SceneManager::Register("second", [](Scene&) {});
    engine.GetScenes().Load("first", LoadMode::Single);
    // Loading is not immediate; the scene's object is looked up after the frames that carry the
    // load out.
    Frames(2);
    Ref<Object> one = engine.Find("one");
    ASSERT_TRUE(one);
    bool fired = false;
    one->AddComponent<Recorder>().Invoke(0.5, [&] { fired = true; });
    auto load = engine.GetScenes().Load("second", LoadMode::Single);
    Frames(2);
    EXPECT_TRUE(load->IsDone());
    EXPECT_FALSE(one);
    // Sixty frames make one second, well past the half second of the delayed call, so a call that
    // had survived the scene would have fired by now.
    Frames(60);
    EXPECT_FALSE(fired);
}

}  // namespace
}  // namespace sw
