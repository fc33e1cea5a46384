/*
 * Lets whatever a routine waits for resume it without owning it: the continuation holds the core
 * weakly, so a routine that ended meanwhile is passed over.
 */
#include "platform/async/Routine.h"

#include "common/Log.h"
#include "platform/scene/Ref.h"

namespace sw {
namespace {

// Goes on with a routine only while it lives.
class RoutineContinuation : public Continuation {
public:
    RoutineContinuation(std::weak_ptr<Routine::Core> core, Routine::Handle handle)
        : core(std::move(core)), handle(handle) {}
    bool Alive() const override { return !core.expired(); }
    void Run() override {
        // The locked pointer keeps the coroutine frame alive until resume returns, even when the
        // routine drops its own last owner while running.
        if (const auto live = core.lock(); live && !live->Finished()) live->handle.resume();
    }

private:
    std::weak_ptr<Routine::Core> core;
    Routine::Handle handle;
};

}  // namespace

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const EmptyRefError&) {
    } catch (const std::exception& failure) {
        Log::Exception(failure);
    }
}

ContinuationPtr Routine::promise_type::MakeContinuation(Handle handle) {
    return std::make_unique<RoutineContinuation>(core, handle);
}

}  // namespace sw
