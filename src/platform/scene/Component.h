#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/async/Event.h"
#include "platform/async/Routine.h"
#include "platform/async/Scheduler.h"
#include "platform/scene/Ref.h"

namespace sw {

class Object;
class Collider;
struct Collision;

// A piece of behaviour or data attached to a scene object. The engine calls its hooks:
// - OnCreate when it comes into being, inside the instantiation of its template (for an inactive object, at its
//   first activation); OnEnable then, and whenever it or its object becomes active again; OnDisable at the opposite.
// - OnStart once, before its first physics step or update.
// - OnPhysicsStep every step of 0.02 s of game time; OnUpdate and then OnLateUpdate once a frame.
// - OnDestroy at the end of the frame in which it or its object was destroyed.
// A hook that throws is logged, and the frame goes on.
class Component : public Destroyable, public std::enable_shared_from_this<Component> {
public:
    Component() = default;
    ~Component() override = default;

    Object& GetObject() const { return *object; }
    template <class T>
    T* GetComponent() const;
    template <class T>
    T& RequireComponent() const;

    // A disabled component keeps its state and gets no hooks but OnDestroy.
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool enable);
    bool IsActiveAndEnabled() const { return enableCalled; }

    // Keeps this component's memory, and its object's, alive while a task of its own runs.
    std::shared_ptr<const void> KeepAlive() const;

    // Routines: they stop when the object is deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& routine);
    void StopAllRoutines();

    // Delayed calls, in game seconds: they survive deactivation and end with the component. A name lets a call be
    // cancelled or asked after by that name; several calls may share one. Ids are never 0.
    std::uint64_t Invoke(double delaySeconds, std::function<void()> call, TimeKind kind = TimeKind::Game);
    std::uint64_t Invoke(std::string name, double delaySeconds, std::function<void()> call);
    std::uint64_t InvokeRepeating(double delaySeconds, double periodSeconds, std::function<void()> call);
    std::uint64_t InvokeRepeating(std::string name, double delaySeconds, double periodSeconds,
                                  std::function<void()> call);
    void CancelInvoke(std::uint64_t id);
    void CancelInvoke(std::string_view name);
    void CancelInvokes();
    bool IsInvoking(std::string_view name) const;

    // Listens to an event until this component is destroyed.
    template <class... Args, class Listener>
    void Listen(Event<Args...>& event, Listener listener) {
        subscriptions.push_back(event.Subscribe(GetGuard(), std::move(listener)));
    }
    // Listens to an event until this component is next disabled. Call it from OnEnable.
    template <class... Args, class Listener>
    void ListenWhileEnabled(Event<Args...>& event, Listener listener) {
        enabledSubscriptions.push_back(event.Subscribe(GetGuard(), std::move(listener)));
    }

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // The game went to the background (true) or came back (false).
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    // Physics: this object's collider met another; triggers report overlaps, solid bodies report contacts.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    // Every physics step on which the contact goes on.
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

private:
    friend class Object;
    friend class Engine;
    friend class PhysicsWorld;

    void Create();
    void Enable();
    void Disable(bool objectDeactivated);
    void Destroy();
    void Start();

    Object* object = nullptr;
    bool enabled = true;
    bool created = false;
    bool enableCalled = false;
    bool started = false;
    bool destroyQueued = false;
    std::size_t liveIndex = SIZE_MAX;
    std::vector<std::shared_ptr<Routine::Core>> routines;
    struct Invocation {
        std::uint64_t id;
        std::string name;
        std::shared_ptr<bool> pending;
    };
    std::uint64_t Schedule(std::string name, double delay, double period, TimeKind kind, std::function<void()> call);
    std::vector<Invocation> invokes;
    std::vector<Subscription> subscriptions;
    std::vector<Subscription> enabledSubscriptions;
};

}  // namespace sw
