#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "platform/async/Continuation.h"
#include "platform/scene/Ref.h"

namespace sw {

// Which clock a wait, a timer or a tween counts on: game time stops with a time scale of 0, real time never does.
enum class TimeKind { Game, Real };

// Runs what waits on time, on conditions and on the phases of a frame, for the engine's main loop. Also takes work
// from other threads, which it runs between frames on the main thread.
class Scheduler {
public:
    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // The scheduler of the running engine.
    static Scheduler& Current();

    // Clocks, in seconds since the start.
    double GameTime() const { return gameTime; }
    double RealTime() const { return realTime; }

    // Waits. A continuation that is not alive any more when its moment comes is dropped.
    void AtTime(TimeKind kind, double moment, ContinuationPtr continuation);
    void WhenTrue(std::function<bool()> condition, ContinuationPtr continuation, std::exception_ptr* failure);
    void AtNextUpdate(ContinuationPtr continuation);
    void AtNextPhysicsStep(ContinuationPtr continuation);
    void AtEndOfFrame(ContinuationPtr continuation);

    // A call after a delay, and again every `period` seconds when that is above 0, until the owner is destroyed or
    // the returned id is cancelled. Ids are never 0.
    std::uint64_t Call(Guard owner, TimeKind kind, double delay, double period, std::function<void()> call);
    void Cancel(std::uint64_t id);

    // Any thread: runs the work on the main thread before the next frame.
    void Post(std::function<void()> work);

    // The main loop's side. Each runs what has become due.
    void RunPosted();
    void AdvanceClocks(double gameSeconds, double realSeconds);
    void RunUpdate();
    void RunPhysicsStep();
    void RunEndOfFrame();
    // Whether anything is due that RunPosted would run.
    bool HasPosted();

private:
    struct Timed {
        TimeKind kind;
        double moment;
        ContinuationPtr continuation;
    };
    struct Conditional {
        std::function<bool()> condition;
        ContinuationPtr continuation;
        std::exception_ptr* failure;
    };
    struct Call_ {
        std::uint64_t id;
        Guard owner;
        TimeKind kind;
        double moment;
        double period;
        std::function<void()> call;
    };
    static void RunAll(std::vector<ContinuationPtr>& list);

    double gameTime = 0;
    double realTime = 0;
    std::vector<Timed> timed;
    std::vector<Conditional> conditional;
    std::vector<ContinuationPtr> nextUpdate, nextPhysicsStep, endOfFrame;
    std::vector<Call_> calls;
    std::uint64_t lastCallId = 0;
    std::mutex postedMutex;
    std::vector<std::function<void()>> posted;
    Scheduler* previous = nullptr;
};

// What a task or routine can await.
namespace detail {

struct TimeAwaiter {
    double seconds;
    TimeKind kind;
    bool await_ready() const noexcept { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> handle) {
        Scheduler& scheduler = Scheduler::Current();
        const double now = kind == TimeKind::Game ? scheduler.GameTime() : scheduler.RealTime();
        scheduler.AtTime(kind, now + seconds, ContinuationOf(handle));
    }
    void await_resume() const noexcept {}
};

struct ConditionAwaiter {
    std::function<bool()> condition;
    std::exception_ptr failure;
    bool await_ready() { return condition(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> handle) {
        Scheduler::Current().WhenTrue(condition, ContinuationOf(handle), &failure);
    }
    void await_resume() const {
        if (failure) std::rethrow_exception(failure);
    }
};

enum class FramePoint { NextUpdate, NextPhysicsStep, EndOfFrame };

struct FrameAwaiter {
    FramePoint point;
    bool await_ready() const noexcept { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> handle) {
        Scheduler& scheduler = Scheduler::Current();
        switch (point) {
            case FramePoint::NextUpdate: scheduler.AtNextUpdate(ContinuationOf(handle)); break;
            case FramePoint::NextPhysicsStep: scheduler.AtNextPhysicsStep(ContinuationOf(handle)); break;
            case FramePoint::EndOfFrame: scheduler.AtEndOfFrame(ContinuationOf(handle)); break;
        }
    }
    void await_resume() const noexcept {}
};

}  // namespace detail

// Goes on once the given seconds of game time (or real time) have passed, at the first update on which they have.
inline detail::TimeAwaiter WaitSeconds(double seconds, TimeKind kind = TimeKind::Game) { return {seconds, kind}; }
inline detail::TimeAwaiter WaitRealSeconds(double seconds) { return {seconds, TimeKind::Real}; }

// Goes on at the first update on which the condition holds; at once when it holds already. A condition that throws
// fails the waiting coroutine with its error.
inline detail::ConditionAwaiter WaitUntil(std::function<bool()> condition) { return {std::move(condition), nullptr}; }
inline detail::ConditionAwaiter WaitWhile(std::function<bool()> condition) {
    return WaitUntil([condition = std::move(condition)] { return !condition(); });
}

// Goes on at the next update, the next physics step, or the end of this frame.
inline detail::FrameAwaiter NextFrame() { return {detail::FramePoint::NextUpdate}; }
inline detail::FrameAwaiter NextPhysicsStep() { return {detail::FramePoint::NextPhysicsStep}; }
inline detail::FrameAwaiter EndOfFrame() { return {detail::FramePoint::EndOfFrame}; }

}  // namespace sw
