/*
 * Takes a component through creation, enabling, start, disabling and destruction, and looks after
 * its routines and delayed calls. The flags created, enableCalled and started change before the
 * matching hook runs, so a hook that throws still counts as run. Being enabled is not enough for
 * OnEnable: the component must also be created and its object active. Deactivating the object ends
 * the routines but leaves the delayed calls.
 */
#include "platform/scene/Component.h"

#include "common/Log.h"
#include "platform/async/Guarded.h"
#include "platform/scene/Engine.h"

namespace sw {
void Component::SetEnabled(bool enable) {
    if (enabled == enable || IsDestroyed()) return;
    enabled = enable;
    // While the object is inactive or a batch is open, only the flag changes; Enable reads it
    // later, when the batch ends or the object is activated.
    if (!object->ActiveInHierarchy() || detail::Instantiating()) return;
    if (enable) {
        Create();
        Enable();
    } else {
        Disable(false);
    }
}

std::shared_ptr<const void> Component::KeepAlive() const {
    struct Both {
        std::shared_ptr<const Object> object;
        std::shared_ptr<const Component> component;
    };
    // The component holds its object by a plain pointer, so keeping only the component could leave
    // that pointer dangling.
    return std::make_shared<Both>(Both{object->shared_from_this(), shared_from_this()});
}

RoutineHandle Component::StartRoutine(Routine routine) {
    std::erase_if(routines, [](const auto& core) { return core->Finished(); });
    auto core = routine.Release();
    if (!enableCalled && !object->ActiveInHierarchy()) {
        Log::Warning("A routine cannot start on the inactive object {}", object->GetName());
        return {};
    }
    routines.push_back(core);
    RoutineHandle handle{core};
    // Holding the core while it runs lets the routine stop itself.
    const auto running = core;
    // Runs the body up to its first suspension before returning. The core is already in the list,
    // so a StopAllRoutines from inside finds it.
    running->handle.resume();
    return handle;
}

void Component::StopRoutine(const RoutineHandle& routine) {
    const auto core = routine.core.lock();
    if (core) std::erase(routines, core);
}

void Component::StopAllRoutines() {
    // The cores are released at the end of this method, when the member list is already empty and
    // fit for use by whatever their destructors call.
    auto stopped = std::move(routines);
    routines.clear();
}

std::uint64_t Component::Schedule(std::string name, double delay, double period, TimeKind kind,
                                  std::function<void()> call) {
    std::erase_if(invokes, [](const Invocation& each) { return !*each.pending; });
    auto pending = std::make_shared<bool>(true);
    auto wrapped = [pending, period, call = std::move(call)] {
        // A one-shot call is marked done before it runs, so inside it IsInvoking no longer counts
        // it and it can schedule itself again under the same name. Its entry stays until a later
        // Schedule or a cancel removes it.
        if (period <= 0) *pending = false;
        call();
    };
    const auto id = Engine::Current().GetScheduler().Call(GetGuard(), kind, delay, period, std::move(wrapped));
    invokes.push_back({id, std::move(name), std::move(pending)});
    return id;
}

std::uint64_t Component::Invoke(double delaySeconds, std::function<void()> call, TimeKind kind) {
    return Schedule({}, delaySeconds, 0, kind, std::move(call));
}

std::uint64_t Component::Invoke(std::string name, double delaySeconds, std::function<void()> call) {
    return Schedule(std::move(name), delaySeconds, 0, TimeKind::Game, std::move(call));
}

std::uint64_t Component::InvokeRepeating(double delaySeconds, double periodSeconds, std::function<void()> call) {
    return Schedule({}, delaySeconds, periodSeconds, TimeKind::Game, std::move(call));
}

std::uint64_t Component::InvokeRepeating(std::string name, double delaySeconds, double periodSeconds,
                                         std::function<void()> call) {
    return Schedule(std::move(name), delaySeconds, periodSeconds, TimeKind::Game, std::move(call));
}

void Component::CancelInvoke(std::uint64_t id) {
    Engine::Current().GetScheduler().Cancel(id);
    std::erase_if(invokes, [id](const Invocation& each) { return each.id == id; });
}

void Component::CancelInvoke(std::string_view name) {
    std::erase_if(invokes, [name](const Invocation& each) {
        if (each.name != name) return false;
        Engine::Current().GetScheduler().Cancel(each.id);
        return true;
    });
}

void Component::CancelInvokes() {
    if (Engine::Running()) {
        for (const Invocation& each : invokes) Engine::Current().GetScheduler().Cancel(each.id);
    }
    invokes.clear();
}

bool Component::IsInvoking(std::string_view name) const {
    return std::ranges::any_of(invokes, [name](const Invocation& each) { return each.name == name && *each.pending; });
}

void Component::Create() {
    if (created || IsDestroyed()) return;
    created = true;
    RunGuarded([this] { OnCreate(); });
}

void Component::Enable() {
    if (enableCalled || !enabled || !created || IsDestroyed() || !object->ActiveInHierarchy()) return;
    enableCalled = true;
    Engine& engine = Engine::Current();
    engine.Track(*this);
    // Enabled, disabled and enabled again before its start, a component is queued twice; the
    // second entry does nothing.
    if (!started) engine.QueueStart(*this);
    RunGuarded([this] { OnEnable(); });
}

void Component::Disable(bool objectDeactivated) {
    // Comes before the check below because a component that is already disabled can still have
    // routines running.
    if (objectDeactivated) StopAllRoutines();
    if (!enableCalled) return;
    enableCalled = false;
    Engine::Current().Untrack(*this);
    RunGuarded([this] { OnDisable(); });
    enabledSubscriptions.clear();
}

void Component::Start() {
    if (started || !enableCalled) return;
    started = true;
    RunGuarded([this] { OnStart(); });
}

void Component::Destroy() {
    if (IsDestroyed()) return;
    Disable(true);
    // A component that was never created gets no OnDestroy. EndLife comes last, so the hooks run
    // while IsDestroyed is still false.
    if (created) RunGuarded([this] { OnDestroy(); });
    subscriptions.clear();
    enabledSubscriptions.clear();
    CancelInvokes();
    // OnDisable and OnDestroy can start routines after Disable has stopped the earlier ones.
    StopAllRoutines();
    EndLife();
}

}  // namespace sw
