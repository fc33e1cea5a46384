/*
 * Runs the game frame by frame and decides when objects and components are created, started,
 * called and destroyed. Hooks rarely act at once: creations, starts and destructions go into
 * queues of Refs, which are emptied at fixed points, so an entry whose target has gone is skipped.
 * Enabled components sit in the list live, which the hook loops walk by index while hooks change
 * it. Frame ties this together: posted work and scenes first, then physics steps, updates, layout
 * and drawing, and the destructions near the end.
 */
#include "platform/scene/Engine.h"

#include <stdexcept>

#include "common/Log.h"
#include "platform/async/Guarded.h"

namespace sw {
namespace {

Engine* current = nullptr;

}  // namespace

bool detail::Instantiating() { return current && current->batchDepth > 0; }

// A new engine becomes the current one and remembers the one before, which its destructor puts
// back, so nested engines must end in reverse order.
Engine::Engine() : previous(current) { current = this; }

Engine::~Engine() {
    quitting = true;
    for (Scene* scene : scenes.GetLoaded()) {
        // DestroyNow removes the root from the scene's list, so the loop walks a copy.
        for (const auto& root : std::vector(scene->GetRoots())) DestroyNow(*root);
    }
    pendingStart.clear();
    // Last, because disabling a component above still goes through Engine::Current.
    current = previous;
}

Engine& Engine::Current() {
    if (!current) throw std::logic_error("No engine is running");
    return *current;
}

bool Engine::Running() { return current != nullptr; }

void Engine::SetTimeScale(float scale) {
    // Written as a negation so that NaN is refused too; scale < 0 would let it through.
    if (!(scale >= 0)) throw std::invalid_argument("The time scale cannot be negative");
    time.timeScale = scale;
}

// The list does not own the module, which must be removed before it is destroyed.
void Engine::AddModule(EngineModule& module) { modules.push_back(&module); }

void Engine::RemoveModule(EngineModule& module) { std::erase(modules, &module); }

Object& Engine::CreateObject(std::string name, Object* parent) {
    Scene& scene = parent ? parent->GetScene() : scenes.GetTarget();
    auto object = std::make_shared<Object>(std::move(name), &scene);
    Object& created = *object;
    if (parent) {
        object->parent = parent;
        parent->children.push_back(std::move(object));
    } else {
        scene.roots.push_back(std::move(object));
    }
    created.activeInHierarchy = parent ? parent->activeInHierarchy : true;
    return created;
}

Engine::Batch::Batch(Engine& engine) : engine(engine) { ++engine.batchDepth; }

Engine::Batch::~Batch() {
    // Only the outermost batch runs the hooks: a template instantiated while a scene is built
    // takes the depth from 1 to 2 and back, and the hooks wait for 0. The depth is already 0 when
    // they run, so SetEnabled acts at once inside them.
    if (--engine.batchDepth == 0) engine.FinishBatch();
}

void Engine::QueueCreation(Object& object) { pendingCreation.emplace_back(object); }

// A hook that opens a batch of its own starts this walk again from the first entry and clears the
// list. That is harmless: Create and Enable do nothing for components already handled, and the
// outer loop then finds its index past the end.
void Engine::FinishBatch() {
    // Hooks may make more objects; those are taken in the same pass.
    for (std::size_t i = 0; i < pendingCreation.size(); ++i) {
        Object* object = pendingCreation[i].Get();
        if (!object || !object->ActiveInHierarchy()) continue;
        const auto snapshot = object->components;
        for (const auto& component : snapshot) {
            if (!object->ActiveInHierarchy()) break;
            // Each component is created and enabled before the next one is created, so an OnEnable
            // can run before the OnCreate of a later component on the same object.
            component->Create();
            component->Enable();
        }
    }
    pendingCreation.clear();
}

void Engine::Destroy(Object& object, float delaySeconds) {
    if (object.IsDestroyed() || object.destroyQueued) return;
    if (delaySeconds > 0) {
        // destroyQueued stays false during the delay, so an undelayed Destroy can still come
        // first; the delayed one then finds nothing to do.
        scheduler.Call(object.GetGuard(), TimeKind::Game, delaySeconds, 0, [this, ref = Ref<Object>(object)] {
            if (ref) Destroy(*ref);
        });
        return;
    }
    object.destroyQueued = true;
    destroyQueue.emplace_back(object);
}

void Engine::Destroy(Component& component) {
    if (component.IsDestroyed() || component.destroyQueued) return;
    component.destroyQueued = true;
    componentDestroyQueue.emplace_back(component);
}

void Engine::MakePersistent(Object& object) {
    Object* root = &object;
    while (root->GetParent()) root = root->GetParent();
    if (root->scene == &scenes.GetPersistent()) return;
    // Erasing the root from its scene may drop the last other reference to it.
    auto self = root->shared_from_this();
    std::erase(root->scene->roots, self);
    std::function<void(Object&)> move = [&](Object& each) {
        each.scene = &scenes.GetPersistent();
        for (const auto& child : each.children) move(*child);
    };
    move(*root);
    scenes.GetPersistent().roots.push_back(std::move(self));
}

void Engine::DestroyNow(Object& object) {
    if (object.IsDestroyed()) return;
    object.destroyQueued = true;
    // Everything below is disabled first, then told of its destruction, parents before children.
    object.UpdateActivation(false);
    std::function<void(Object&)> destroyComponents = [&](Object& each) {
        for (const auto& component : std::vector(each.components)) component->Destroy();
        for (const auto& child : std::vector(each.children)) destroyComponents(*child);
    };
    destroyComponents(object);
    // Lives end only after every OnDestroy in the tree has run, so those hooks still see the other
    // objects as not destroyed.
    std::function<void(Object&)> end = [&](Object& each) {
        each.EndLife();
        for (const auto& child : each.children) end(*child);
    };
    end(object);

    auto self = object.shared_from_this();
    auto& list = object.parent ? object.parent->children : object.scene->roots;
    std::erase(list, self);
    object.parent = nullptr;
    std::function<void(Object&)> release = [&](Object& each) {
        for (const auto& child : each.children) {
            // A child kept alive elsewhere, as by KeepAlive, must not point to a parent that is
            // gone.
            child->parent = nullptr;
            release(*child);
        }
        each.children.clear();
        each.lookups.clear();
        each.components.clear();
    };
    release(object);
}

void Engine::DestroyQueued() {
    // Hooks may queue further destructions. They land in the emptied member lists and are handled
    // by another round in the same frame.
    while (!destroyQueue.empty() || !componentDestroyQueue.empty()) {
        auto components = std::move(componentDestroyQueue);
        componentDestroyQueue.clear();
        for (const auto& ref : components) {
            if (Component* component = ref.Get()) {
                component->Destroy();
                // The object's list may hold the last reference: the component is gone after this.
                Object& owner = *component->object;
                owner.lookups.clear();
                std::erase_if(owner.components, [component](const auto& each) { return each.get() == component; });
            }
        }
        auto objects = std::move(destroyQueue);
        destroyQueue.clear();
        for (const auto& ref : objects) {
            if (Object* object = ref.Get()) DestroyNow(*object);
        }
    }
}

void Engine::Track(Component& component) {
    component.liveIndex = live.size();
    live.push_back(&component);
}

void Engine::Untrack(Component& component) {
    if (component.liveIndex < live.size() && live[component.liveIndex] == &component) {
        // The slot is emptied, not erased, because a hook loop may be walking the list by index
        // and would skip a component if the rest moved up.
        live[component.liveIndex] = nullptr;
        ++liveRemoved;
    }
    component.liveIndex = SIZE_MAX;
}

void Engine::QueueStart(Component& component) { pendingStart.emplace_back(component); }

void Engine::RunStarts() {
    while (!pendingStart.empty()) {
        auto starting = std::move(pendingStart);
        pendingStart.clear();
        for (const auto& ref : starting) {
            Component* component = ref.Get();
            // One disabled before its start is queued again when it is enabled.
            if (component && !component->started && component->enableCalled) component->Start();
        }
    }
}

void Engine::ForEachComponent(void (*call)(Component&)) {
    // Components enabled during the walk lie beyond this count and wait for the next one.
    const std::size_t count = live.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = live[i];
        if (component && component->started) RunGuarded([&] { call(*component); });
    }
}

void Engine::ForEachObject(const std::function<void(Object&)>& visit, bool includeInactive) const {
    std::function<void(Object&)> walk = [&](Object& object) {
        // An inactive object hides its whole subtree when inactive ones are left out.
        if (object.IsDestroyed() || (!includeInactive && !object.ActiveInHierarchy())) return;
        visit(object);
        for (const auto& child : std::vector(object.children)) walk(*child);
    };
    for (Scene* scene : scenes.GetLoaded()) {
        for (const auto& root : std::vector(scene->GetRoots())) walk(*root);
    }
}

Object* Engine::Find(std::string_view name) const {
    Object* found = nullptr;
    ForEachObject(
        [&](Object& object) {
            // The walk cannot be cut short, so the first match in depth-first order is kept.
            if (!found && object.GetName() == name) found = &object;
        },
        false);
    return found;
}

Object* Engine::FindWithTag(std::string_view tag) const {
    Object* found = nullptr;
    ForEachObject(
        [&](Object& object) {
            if (!found && object.CompareTag(tag)) found = &object;
        },
        false);
    return found;
}

std::vector<Object*> Engine::FindAllWithTag(std::string_view tag) const {
    std::vector<Object*> found;
    ForEachObject(
        [&](Object& object) {
            if (object.CompareTag(tag)) found.push_back(&object);
        },
        false);
    return found;
}

void Engine::Frame(double realSeconds) {
    ++time.frameCount;
    const float real = static_cast<float>(std::max(realSeconds, 0.0));
    // The cap comes before the scale: with the default cap, a frame of 0.5 s counts as 1/3 s at
    // scale 1 and 2/3 s at scale 2, while the unscaled clock still moves by 0.5.
    const float delta = std::min(real, time.maximumDeltaTime) * time.timeScale;
    time.unscaledDeltaTime = real;
    time.unscaledTime += real;
    time.deltaTime = delta;
    time.time += delta;

    scheduler.RunPosted();
    scenes.Advance();
    for (EngineModule* module : std::vector(modules)) RunGuarded([&] { module->BeginFrame(); });
    RunStarts();

    physicsTime += delta;
    // Time left over is carried to the next frame: 0.05 s gives two steps of 0.02 and leaves 0.01.
    // The small tolerance keeps rounding from delaying a step that is due.
    while (physicsTime >= time.fixedDeltaTime - 1e-7) {
        physicsTime -= time.fixedDeltaTime;
        time.inPhysicsStep = true;
        // Hooks in the step read the step's length here; the frame's own is put back below. The
        // field time has already moved to the end of the frame, so all steps of one frame read the
        // same value.
        time.deltaTime = time.fixedDeltaTime;
        RunStarts();
        ForEachComponent([](Component& component) { component.OnPhysicsStep(); });
        for (EngineModule* module : std::vector(modules)) {
            RunGuarded([&] { module->PhysicsStep(time.fixedDeltaTime); });
        }
        scheduler.RunPhysicsStep();
        time.inPhysicsStep = false;
        time.deltaTime = delta;
    }

    RunStarts();
    scheduler.AdvanceClocks(delta, real);
    ForEachComponent([](Component& component) { component.OnUpdate(); });
    scheduler.RunUpdate();
    for (EngineModule* module : std::vector(modules)) RunGuarded([&] { module->Update(); });
    ForEachComponent([](Component& component) { component.OnLateUpdate(); });
    for (EngineModule* module : std::vector(modules)) RunGuarded([&] { module->LateUpdate(); });
    for (EngineModule* module : std::vector(modules)) RunGuarded([&] { module->Layout(); });
    for (EngineModule* module : std::vector(modules)) RunGuarded([&] { module->Render(); });

    scheduler.RunEndOfFrame();
    for (EngineModule* module : std::vector(modules)) RunGuarded([&] { module->EndOfFrame(); });
    DestroyQueued();
    scenes.FinishUnloads();
    // Empty slots are removed once they are more than half: with 10 slots, 6 empty ones trigger it
    // and 5 do not. It is done here because the frame's walks are over, and each liveIndex must
    // then be set anew for Untrack.
    if (liveRemoved > live.size() / 2) {
        std::erase(live, nullptr);
        for (std::size_t i = 0; i < live.size(); ++i) live[i]->liveIndex = i;
        liveRemoved = 0;
    }
}

void Engine::SetPaused(bool pause) {
    if (paused == pause) return;
    paused = pause;
    for (EngineModule* module : std::vector(modules)) RunGuarded([&] { module->ApplicationPaused(pause); });
    const std::size_t count = live.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Unlike the frame's hooks, this one also reaches components that are enabled but not yet
        // started.
        if (Component* component = live[i]) RunGuarded([&] { component->OnApplicationPause(pause); });
    }
}

void Engine::Quit() {
    if (quitRequested) return;
    quitRequested = true;
    const std::size_t count = live.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (Component* component = live[i]) RunGuarded([&] { component->OnApplicationQuit(); });
    }
    // Set after the hooks, so during OnApplicationQuit QuitRequested is already true and
    // IsQuitting still false.
    quitting = true;
}

}  // namespace sw
