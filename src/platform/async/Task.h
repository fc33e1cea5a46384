#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "common/Log.h"
#include "platform/async/Continuation.h"
#include "platform/scene/Ref.h"

namespace sw {

template <class T = void>
class Task;

namespace detail {

// What a task has come to, shared by the task's handles, its coroutine and its awaiters.
class TaskStateBase {
public:
    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    ~TaskStateBase();

    bool Done() const { return done; }
    bool Failed() const { return error != nullptr; }
    // Whether it failed only because an object that it used was destroyed; nobody is told of that.
    bool EndedQuietly() const { return quiet; }

    void Await(ContinuationPtr continuation) { waiters.push_back(std::move(continuation)); }
    void Fail(std::exception_ptr failure);
    // Lets the waiters go on, once the task is done.
    void RunWaiters();
    // Forgets the waiters without running them: what they waited for will never happen.
    void Abandon() { waiters.clear(); }
    void RethrowIfFailed() {
        observed = true;
        if (error) std::rethrow_exception(error);
    }

protected:
    void Finish() { done = true; }

private:
    std::vector<ContinuationPtr> waiters;
    std::exception_ptr error;
    bool done = false;
    bool quiet = false;
    bool observed = false;
};

template <class T>
class TaskState : public TaskStateBase {
public:
    void Succeed(T value) {
        result.emplace(std::move(value));
        Finish();
    }
    const T& Result() {
        RethrowIfFailed();
        return *result;
    }

private:
    std::optional<T> result;
};

template <>
class TaskState<void> : public TaskStateBase {
public:
    void Succeed() { Finish(); }
    void Result() { RethrowIfFailed(); }
};

template <class T>
concept KeepsAlive = requires(const T& owner) {
    { owner.KeepAlive() } -> std::convertible_to<std::shared_ptr<const void>>;
};

// A continuation that owns a suspended task coroutine: dropped unrun, it destroys the coroutine.
class OwnedCoroutine : public Continuation {
public:
    explicit OwnedCoroutine(std::coroutine_handle<> handle) : handle(handle) {}
    ~OwnedCoroutine() override {
        if (handle) handle.destroy();
    }
    void Run() override { std::exchange(handle, nullptr).resume(); }

private:
    std::coroutine_handle<> handle;
};

template <class T>
class TaskPromiseBase {
public:
    TaskPromiseBase() = default;
    // A member coroutine keeps its object's memory alive until it ends.
    template <class Owner, class... Rest>
    explicit TaskPromiseBase(Owner& owner, Rest&...) {
        if constexpr (KeepsAlive<Owner>) keepAlive = owner.KeepAlive();
    }
    ~TaskPromiseBase() {
        if (!state->Done()) state->Abandon();
    }

    Task<T> get_return_object();
    std::suspend_never initial_suspend() noexcept { return {}; }
    auto final_suspend() noexcept {
        struct Finisher {
            bool await_ready() noexcept { return false; }
            void await_suspend(std::coroutine_handle<> handle) noexcept {
                // The coroutine goes first, so that what it held is released before the waiters go on.
                auto finished = std::move(state);
                handle.destroy();
                finished->RunWaiters();
            }
            void await_resume() noexcept {}
            std::shared_ptr<TaskState<T>> state;
        };
        return Finisher{state};
    }
    void unhandled_exception() { state->Fail(std::current_exception()); }
    ContinuationPtr MakeContinuation(std::coroutine_handle<> handle) {
        return std::make_unique<OwnedCoroutine>(handle);
    }

protected:
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
    std::shared_ptr<const void> keepAlive;
};

template <class T>
struct TaskAwaiter {
    std::shared_ptr<TaskState<T>> state;
    bool await_ready() const { return state->Done(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> handle) {
        state->Await(ContinuationOf(handle));
    }
    T await_resume() const {
        if constexpr (std::is_void_v<T>) {
            state->Result();
        } else {
            return state->Result();
        }
    }
};

}  // namespace detail

// An asynchronous operation, written as a coroutine that starts at once and goes on, on the main thread, whenever
// what it awaits has happened. It may be awaited by any number of others, also after it finished, which then go on
// at once; its handles may all be dropped while it runs, and it still ends. A coroutine that is a member of a component
// keeps the component's memory alive, and ends quietly at its first use of an empty Ref. A failure that nobody awaited
// is logged once the task is forgotten. Take parameters by value: the caller's may be gone before the task ends.
template <class T>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::TaskPromiseBase<T> {
        using detail::TaskPromiseBase<T>::TaskPromiseBase;
        template <class U>
        void return_value(U&& value) {
            this->state->Succeed(T(std::forward<U>(value)));
        }
    };

    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : state(std::move(state)) {}

    bool Valid() const { return state != nullptr; }
    bool Done() const { return state && state->Done(); }
    bool Failed() const { return state && state->Failed(); }
    // The result of a finished task; rethrows its failure.
    const T& Result() const { return state->Result(); }

    // Calls one of the two when the task ends: with the result, or with the failure. Neither runs once the owner is
    // destroyed. A failure that ended quietly calls neither.
    template <class OnSuccess, class OnFailure>
    void Then(Guard owner, OnSuccess onSuccess, OnFailure onFailure) const;

    detail::TaskAwaiter<T> operator co_await() const { return {state}; }

private:
    std::shared_ptr<detail::TaskState<T>> state;
};

template <>
class [[nodiscard]] Task<void> {
public:
    struct promise_type : detail::TaskPromiseBase<void> {
        using detail::TaskPromiseBase<void>::TaskPromiseBase;
        void return_void() { state->Succeed(); }
    };

    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskState<void>> state) : state(std::move(state)) {}

    bool Valid() const { return state != nullptr; }
    bool Done() const { return state && state->Done(); }
    bool Failed() const { return state && state->Failed(); }
    void Result() const { state->Result(); }

    template <class OnSuccess, class OnFailure>
    void Then(Guard owner, OnSuccess onSuccess, OnFailure onFailure) const;

    detail::TaskAwaiter<void> operator co_await() const { return {state}; }

private:
    std::shared_ptr<detail::TaskState<void>> state;
};

// The producing side of a task that no coroutine computes: an answer from another thread, a callback, a dialog.
// Dropped before it is settled, its task never ends and whoever awaits it is abandoned.
template <class T = void>
class TaskSource {
public:
    TaskSource() = default;
    TaskSource(TaskSource&&) = default;
    TaskSource& operator=(TaskSource&&) = default;
    ~TaskSource() {
        if (state && !state->Done()) state->Abandon();
    }

    Task<T> GetTask() const { return Task<T>(state); }
    bool Settled() const { return state->Done(); }

    template <class U = T>
        requires(!std::is_void_v<U>)
    void SetResult(U value) {
        if (state->Done()) return;
        state->Succeed(std::move(value));
        state->RunWaiters();
    }
    void SetResult()
        requires std::is_void_v<T>
    {
        if (state->Done()) return;
        state->Succeed();
        state->RunWaiters();
    }
    void SetException(std::exception_ptr failure) {
        if (state->Done()) return;
        state->Fail(std::move(failure));
        state->RunWaiters();
    }
    template <class Error>
    void SetError(Error error) {
        SetException(std::make_exception_ptr(std::move(error)));
    }

private:
    std::shared_ptr<detail::TaskState<T>> state = std::make_shared<detail::TaskState<T>>();
};

// A finished task.
template <class T>
Task<std::decay_t<T>> FromResult(T&& value) {
    TaskSource<std::decay_t<T>> source;
    source.SetResult(std::forward<T>(value));
    return source.GetTask();
}
Task<> Completed();
template <class T>
Task<T> FromError(std::exception_ptr failure) {
    TaskSource<T> source;
    source.SetException(std::move(failure));
    return source.GetTask();
}

// Waits for every task, then gives their results in the order of the tasks, or the first failure in that order.
template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    std::vector<T> results;
    std::exception_ptr failure;
    for (const Task<T>& task : tasks) {
        try {
            results.push_back(co_await task);
        } catch (...) {
            if (!failure) failure = std::current_exception();
        }
    }
    if (failure) std::rethrow_exception(failure);
    co_return results;
}
Task<> WhenAll(std::vector<Task<>> tasks);

// Lets a task run to its end without waiting for it: a failure is logged, an empty Ref ends it quietly.
template <class T>
void Forget(const Task<T>&) {}

// --- Implementation ---

namespace detail {

template <class T>
Task<T> TaskPromiseBase<T>::get_return_object() {
    return Task<T>(state);
}

}  // namespace detail

namespace detail {

// Calls one of the two handlers once the task's state is done, unless its owner has gone or it ended quietly.
template <class T, class OnSuccess, class OnFailure>
void Then(const std::shared_ptr<TaskState<T>>& state, Guard owner, OnSuccess onSuccess, OnFailure onFailure) {
    auto callback = [state, owner, onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)] {
        if (!owner.Alive()) return;
        if (state->Failed()) {
            if (state->EndedQuietly()) return;
            try {
                state->RethrowIfFailed();
            } catch (const std::exception& error) {
                onFailure(error);
            }
        } else if constexpr (std::is_void_v<T>) {
            onSuccess();
        } else {
            onSuccess(state->Result());
        }
    };
    if (state->Done()) {
        callback();
    } else {
        state->Await(MakeContinuation(std::move(callback)));
    }
}

}  // namespace detail

template <class T>
template <class OnSuccess, class OnFailure>
void Task<T>::Then(Guard owner, OnSuccess onSuccess, OnFailure onFailure) const {
    detail::Then(state, std::move(owner), std::move(onSuccess), std::move(onFailure));
}

template <class OnSuccess, class OnFailure>
void Task<void>::Then(Guard owner, OnSuccess onSuccess, OnFailure onFailure) const {
    detail::Then(state, std::move(owner), std::move(onSuccess), std::move(onFailure));
}

}  // namespace sw
