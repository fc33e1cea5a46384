/*
 * Keeps what waits in lists by the moment it waits for, and runs each list when the main loop
 * reaches that moment. RunUpdate compares due times with the clocks, so AdvanceClocks has to move
 * them first. A list of continuations is moved out before it runs, so that they can add new waits
 * to it for a later pass. Only posted work is guarded by a mutex; the rest belongs to the main
 * thread.
 */
#include "platform/async/Scheduler.h"

#include <stdexcept>

#include "common/Log.h"
#include "platform/async/Guarded.h"

namespace sw {
namespace {

Scheduler* current = nullptr;

}  // namespace

Scheduler::Scheduler() : previous(current) { current = this; }

Scheduler::~Scheduler() {
    if (current == this) current = previous;
    // What still waits is abandoned here, while the scheduler can still take the waits its destruction starts.
    while (!timed.empty() || !conditional.empty() || !nextUpdate.empty() || !nextPhysicsStep.empty() ||
           !endOfFrame.empty()) {
        // These locals destroy their continuations at the end of each pass; waits added by that
        // land in the emptied members and are dropped by the next pass.
        auto dropTimed = std::move(timed);
        auto dropConditional = std::move(conditional);
        auto dropUpdate = std::move(nextUpdate);
        auto dropPhysics = std::move(nextPhysicsStep);
        auto dropEnd = std::move(endOfFrame);
    }
}

Scheduler& Scheduler::Current() {
    if (!current) throw std::logic_error("No engine is running");
    return *current;
}

void Scheduler::AtTime(TimeKind kind, double moment, ContinuationPtr continuation) {
    timed.push_back({kind, moment, std::move(continuation)});
}

// The failure pointer must stay valid as long as the continuation: ConditionAwaiter points it into
// the suspended coroutine itself.
void Scheduler::WhenTrue(std::function<bool()> condition, ContinuationPtr continuation, std::exception_ptr* failure) {
    conditional.push_back({std::move(condition), std::move(continuation), failure});
}

void Scheduler::AtNextUpdate(ContinuationPtr continuation) { nextUpdate.push_back(std::move(continuation)); }
void Scheduler::AtNextPhysicsStep(ContinuationPtr continuation) { nextPhysicsStep.push_back(std::move(continuation)); }
void Scheduler::AtEndOfFrame(ContinuationPtr continuation) { endOfFrame.push_back(std::move(continuation)); }

std::uint64_t Scheduler::Call(Guard owner, TimeKind kind, double delay, double period, std::function<void()> call) {
    const double now = kind == TimeKind::Game ? gameTime : realTime;
    calls.push_back({++lastCallId, std::move(owner), kind, now + delay, period, std::move(call)});
    return lastCallId;
}

void Scheduler::Cancel(std::uint64_t id) {
    for (Call_& call : calls) {
        // Only marked dead, not erased, because a call that RunUpdate is running may cancel and
        // the loop there counts by index.
        if (call.id == id) call.owner = Guard{};
    }
}

void Scheduler::Post(std::function<void()> work) {
    const std::scoped_lock lock(postedMutex);
    posted.push_back(std::move(work));
}

bool Scheduler::HasPosted() {
    const std::scoped_lock lock(postedMutex);
    return !posted.empty();
}

void Scheduler::RunPosted() {
    std::vector<std::function<void()>> work;
    {
        const std::scoped_lock lock(postedMutex);
        // Swapped out so that the work runs unlocked and may itself Post, which would otherwise
        // deadlock.
        work.swap(posted);
    }
    for (const auto& item : work) RunGuarded(item);
}

void Scheduler::AdvanceClocks(double gameSeconds, double realSeconds) {
    gameTime += gameSeconds;
    realTime += realSeconds;
}

void Scheduler::RunAll(std::vector<ContinuationPtr>& list) {
    auto ready = std::move(list);
    list.clear();
    for (ContinuationPtr& continuation : ready) {
        if (continuation->Alive()) continuation->Run();
    }
}

void Scheduler::RunUpdate() {
    RunAll(nextUpdate);

    std::vector<ContinuationPtr> due;
    std::erase_if(timed, [&](Timed& wait) {
        // The tolerance absorbs rounding: ten steps of 0.1 add up to slightly less than 1, yet end
        // a wait of 1 second.
        if (wait.continuation->Alive() && (wait.kind == TimeKind::Game ? gameTime : realTime) < wait.moment - 1e-9) {
            return false;
        }
        due.push_back(std::move(wait.continuation));
        return true;
    });
    RunAll(due);

    // Conditions are tested once each update; a condition added while they run is first tested at the next one.
    auto waiting = std::move(conditional);
    conditional.clear();
    for (Conditional& wait : waiting) {
        if (!wait.continuation->Alive()) continue;
        bool holds = false;
        try {
            holds = wait.condition();
        } catch (...) {
            *wait.failure = std::current_exception();
            // Counts as holding so that the coroutine resumes and await_resume rethrows the stored
            // error.
            holds = true;
        }
        if (holds) {
            wait.continuation->Run();
        } else {
            conditional.push_back(std::move(wait));
        }
    }

    // A call may add others and reallocate the vector, hence the index and the copied function;
    // one added without delay still runs in this pass.
    for (std::size_t i = 0; i < calls.size(); ++i) {
        if (!calls[i].owner.Alive()) continue;
        const double now = calls[i].kind == TimeKind::Game ? gameTime : realTime;
        if (now < calls[i].moment - 1e-9) continue;
        const auto call = calls[i].call;
        if (calls[i].period > 0) {
            // Counted from the due moment, so lateness does not add up: due at 1.0 with period 0.5
            // but run at 1.2, it is next due at 1.5.
            calls[i].moment += calls[i].period;
        } else {
            calls[i].owner = Guard{};
        }
        RunGuarded(call);
    }
    std::erase_if(calls, [](const Call_& call) { return !call.owner.Alive(); });
}

void Scheduler::RunPhysicsStep() { RunAll(nextPhysicsStep); }
void Scheduler::RunEndOfFrame() { RunAll(endOfFrame); }

}  // namespace sw
