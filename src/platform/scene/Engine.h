#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/Clock.h"
#include "platform/async/Scheduler.h"
#include "platform/scene/Object.h"
#include "platform/scene/SceneManager.h"

namespace sw {

// The clocks of the frame that is running.
struct FrameTime {
    float deltaTime = 0;          // game seconds of this frame; the step's length inside a physics step
    float unscaledDeltaTime = 0;  // real seconds of this frame
    double time = 0;              // game seconds since the start
    double unscaledTime = 0;      // real seconds since the start
    float timeScale = 1;          // 0 stops physics, game-time waits and tweens, never input
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.f / 3;  // a longer frame counts as this long
    std::uint64_t frameCount = 0;
    bool inPhysicsStep = false;
};

// A part of the engine that runs at fixed points of every frame: physics, tweens, layout, drawing, sound.
class EngineModule {
public:
    virtual ~EngineModule() = default;
    virtual void BeginFrame() {}
    virtual void PhysicsStep(float /*seconds*/) {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void Layout() {}
    virtual void Render() {}
    virtual void EndOfFrame() {}
    virtual void ApplicationPaused(bool /*paused*/) {}
};

// The running game: its scenes and objects, its clocks and its frame. There is one at a time.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool Running();

    Scheduler& GetScheduler() { return scheduler; }
    // The date: the system's, unless a simulated clock is set (the driver and tests move it by hand).
    Clock& GetClock() { return *clock; }
    void SetClock(Clock& newClock) { clock = &newClock; }
    SceneManager& GetScenes() { return scenes; }
    const FrameTime& GetTime() const { return time; }
    void SetTimeScale(float scale);

    // Modules run in the order they were added.
    void AddModule(EngineModule& module);
    void RemoveModule(EngineModule& module);

    // Objects. New objects go to the scene being built, else the active one, or under the parent given.
    Object& CreateObject(std::string name, Object* parent = nullptr);
    // Runs a function that makes objects, then the creation and enable hooks of all it made, so that they see the
    // fields it set. Instantiation of templates and building of scenes run through this.
    template <class Build>
    decltype(auto) Instantiate(Build&& build) {
        Batch batch(*this);
        return build();
    }
    // Destruction happens at the end of the frame (or after the delay, in game seconds).
    void Destroy(Object& object, float delaySeconds = 0);
    void Destroy(Component& component);
    // Keeps an object (a root) over every scene load.
    void MakePersistent(Object& object);

    // Finding. By name and tag only active objects are found.
    Object* Find(std::string_view name) const;
    Object* FindWithTag(std::string_view tag) const;
    std::vector<Object*> FindAllWithTag(std::string_view tag) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    // Calls a function for every object of the loaded scenes, depth first.
    void ForEachObject(const std::function<void(Object&)>& visit, bool includeInactive = true) const;

    // One frame of the given real length: posted work, input, physics steps, updates, layout, drawing, then the
    // end of the frame with the destructions.
    void Frame(double realSeconds);
    // The game goes to the background or comes back; components hear it through OnApplicationPause.
    void SetPaused(bool paused);
    bool IsPaused() const { return paused; }
    void Quit();
    bool QuitRequested() const { return quitRequested; }
    bool IsQuitting() const { return quitting; }
    // The rate the main loop aims at; 0 is as fast as possible.
    int GetTargetFrameRate() const { return targetFrameRate; }
    void SetTargetFrameRate(int rate) { targetFrameRate = rate; }
    bool GetVerticalSync() const { return verticalSync; }
    void SetVerticalSync(bool sync) { verticalSync = sync; }

private:
    friend class Component;
    friend class Object;
    friend class SceneManager;
    friend bool detail::Instantiating();

    struct Batch {
        explicit Batch(Engine& engine);
        ~Batch();
        Engine& engine;
    };

    void Track(Component& component);
    void Untrack(Component& component);
    void QueueStart(Component& component);
    void RunStarts();
    void QueueCreation(Object& object);
    void FinishBatch();
    void ForEachComponent(void (*call)(Component&));
    void DestroyNow(Object& object);
    void DestroyQueued();

    Scheduler scheduler;
    Clock systemClock;
    Clock* clock = &systemClock;
    SceneManager scenes;
    FrameTime time;
    std::vector<EngineModule*> modules;
    std::vector<Component*> live;
    std::size_t liveRemoved = 0;
    std::vector<Ref<Component>> pendingStart;
    std::vector<Ref<Object>> pendingCreation;
    std::vector<Ref<Object>> destroyQueue;
    std::vector<Ref<Component>> componentDestroyQueue;
    int batchDepth = 0;
    double physicsTime = 0;
    bool paused = false;
    bool quitRequested = false;
    bool quitting = false;
    int targetFrameRate = 0;
    bool verticalSync = false;
    Engine* previous = nullptr;
};

// The clocks of the running engine.
inline const FrameTime& Time() { return Engine::Current().GetTime(); }
// The date in UTC, by the engine's clock.
inline DateTime UtcNow() { return Engine::Current().GetClock().Now(); }

template <class T>
T* Engine::FindObjectOfType(bool includeInactive) const {
    T* found = nullptr;
    ForEachObject(
        [&](Object& object) {
            if (found) return;
            T* component = object.GetComponent<T>();
            if (component && (includeInactive || component->IsActiveAndEnabled())) found = component;
        },
        includeInactive);
    return found;
}

template <class T>
std::vector<T*> Engine::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> found;
    ForEachObject(
        [&](Object& object) {
            for (T* component : object.GetComponents<T>()) {
                if (includeInactive || component->IsActiveAndEnabled()) found.push_back(component);
            }
        },
        includeInactive);
    return found;
}

}  // namespace sw
