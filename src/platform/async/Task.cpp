/*
 * Records how a task ended and then resumes its waiters, each guarded so that one that throws does
 * not hold back the rest. A failure that was neither observed nor quiet is logged when the state
 * is destroyed.
 */
#include "platform/async/Task.h"

#include "platform/async/Guarded.h"

namespace sw {
namespace detail {

TaskStateBase::~TaskStateBase() {
    if (!error || observed || quiet) return;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& failure) {
        Log::Error("A task failed and nobody awaited it: {}", failure.what());
    } catch (...) {
        Log::Error("A task failed and nobody awaited it");
    }
}

void TaskStateBase::Fail(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const EmptyRefError&) {
        // Rethrowing is how the stored exception's type is found out.
        quiet = true;
    } catch (...) {
    }
    error = std::move(failure);
    Finish();
}

void TaskStateBase::RunWaiters() {
    auto ready = std::move(waiters);
    waiters.clear();
    for (ContinuationPtr& waiter : ready) RunGuarded([&] { waiter->Run(); });
}

}  // namespace detail

Task<> Completed() {
    TaskSource<> source;
    source.SetResult();
    return source.GetTask();
}

Task<> WhenAll(std::vector<Task<>> tasks) {
    std::exception_ptr failure;
    for (const Task<>& task : tasks) {
        try {
            // The tasks are already running, so awaiting them in turn takes only as long as the
            // slowest.
            co_await task;
        } catch (...) {
            if (!failure) failure = std::current_exception();
        }
    }
    if (failure) std::rethrow_exception(failure);
}

}  // namespace sw
