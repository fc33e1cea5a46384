#pragma once

#include <coroutine>
#include <memory>

#include "platform/async/Continuation.h"

namespace sw {

// A coroutine that belongs to a component: started with Component::StartRoutine, it runs at once to its first wait
// and is ended, wherever it waits, when its object is deactivated or destroyed or it is stopped. It awaits the waits
// of the scheduler (seconds, real seconds, conditions, frames) and tasks.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // Owns the coroutine; whoever holds the last one decides when it ends.
    struct Core {
        explicit Core(Handle handle) : handle(handle) {}
        ~Core() { handle.destroy(); }
        Core(const Core&) = delete;
        Core& operator=(const Core&) = delete;
        bool Finished() const { return handle.done(); }
        Handle handle;
    };

    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        ContinuationPtr MakeContinuation(Handle handle);

        std::weak_ptr<Core> core;
    };

    Routine(Routine&& other) noexcept : core(std::move(other.core)) {}
    Routine& operator=(Routine&&) = delete;

    // Takes the coroutine to run it; used by Component::StartRoutine.
    std::shared_ptr<Core> Release() { return std::move(core); }

private:
    explicit Routine(Handle handle) : core(std::make_shared<Core>(handle)) { handle.promise().core = core; }
    std::shared_ptr<Core> core;
};

// Names a started routine, to stop it; empty when it has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Routine::Core> core) : core(std::move(core)) {}
    bool Running() const {
        const auto live = core.lock();
        return live && !live->Finished();
    }

private:
    friend class Component;
    std::weak_ptr<Routine::Core> core;
};

}  // namespace sw
