/*
 * Takes scenes from request to removal, in steps spread over frames. Load only queues a request;
 * Advance holds it for a frame and until activation is allowed, then Activate runs the registered
 * builder on a new scene. Unload queues the destruction of the root objects, and FinishUnloads
 * later removes the scene and completes the waiting tasks. The scenes list owns every scene, while
 * the active, persistent and building pointers refer into it. RemoveScene can leave the active
 * pointer null, so its callers must set another before GetActive is used.
 */
#include "platform/scene/SceneManager.h"

#include <map>
#include <stdexcept>

#include "common/Log.h"
#include "platform/scene/Engine.h"

namespace sw {
namespace {

std::map<std::string, SceneBuilder>& Builders() {
    // Being created at first use, the table is ready even for registrations made during static
    // initialisation.
    static std::map<std::string, SceneBuilder> builders;
    return builders;
}

}  // namespace

SceneManager::SceneManager() {
    scenes.push_back(std::make_unique<Scene>("Persistent"));
    persistent = scenes.back().get();
    persistent->persistent = true;
    // An empty scene gives GetActive and GetTarget something to return before the first load.
    scenes.push_back(std::make_unique<Scene>("Empty"));
    active = scenes.back().get();
}

SceneManager::~SceneManager() = default;

// Registering a key again replaces its earlier builder.
void SceneManager::Register(AssetReferenceScene key, SceneBuilder builder) { Builders()[key.key] = std::move(builder); }

bool SceneManager::IsRegistered(const AssetReferenceScene& key) { return Builders().contains(key.key); }

std::vector<AssetReferenceScene> SceneManager::RegisteredKeys() {
    std::vector<AssetReferenceScene> keys;
    for (const auto& [key, builder] : Builders()) keys.emplace_back(key);
    return keys;
}

std::shared_ptr<SceneLoad> SceneManager::Load(AssetReferenceScene key, LoadMode mode, bool activateOnLoad) {
    auto load = std::make_shared<SceneLoad>();
    load->key = std::move(key);
    load->mode = mode;
    load->activationAllowed = activateOnLoad;
    queue.push_back(load);
    return load;
}

void SceneManager::CancelLoads() {
    // The requests are moved out before any is failed, so a load asked for in response joins the
    // new queue and is not dropped with the old.
    const auto dropped = std::move(queue);
    queue.clear();
    for (const auto& load : dropped) load->completion.SetException(std::make_exception_ptr(EmptyRefError()));
}

Task<> SceneManager::Unload(Scene& scene) {
    TaskSource<> done;
    auto task = done.GetTask();
    if (scene.persistent || scene.IsDestroyed()) {
        done.SetError(std::logic_error("The scene " + scene.GetName() + " cannot be unloaded"));
        return task;
    }
    if (!scene.unloading) {
        scene.unloading = true;
        for (const auto& root : std::vector(scene.roots)) Engine::Current().Destroy(*root);
    }
    // A repeated call destroys nothing again but still gets its own entry, so every caller's task
    // completes.
    unloading.emplace_back(Ref<Scene>(scene), std::move(done));
    return task;
}

void SceneManager::SetActive(Scene& scene) {
    if (!scene.IsDestroyed() && !scene.persistent) active = &scene;
}

std::vector<Scene*> SceneManager::GetLoaded() const {
    std::vector<Scene*> loaded;
    for (const auto& scene : scenes) loaded.push_back(scene.get());
    return loaded;
}

Scene* SceneManager::FindByName(std::string_view name) const {
    for (const auto& scene : scenes) {
        if (scene->GetName() == name) return scene.get();
    }
    return nullptr;
}

void SceneManager::Advance() {
    if (queue.empty()) return;
    SceneLoad& load = *queue.front();
    // Reading a scene takes a frame, which the loading screen gets to show.
    if (load.framesWaited++ == 0) {
        load.progress = 0.9f;
        return;
    }
    // A held load stays at the front and so blocks those queued behind it.
    if (!load.activationAllowed) return;
    // This copy keeps the load alive once its queue entry is erased. Erasing first lets a builder
    // queue further loads without disturbing this one.
    const auto taken = queue.front();
    queue.erase(queue.begin());
    Activate(*taken);
}

void SceneManager::Activate(SceneLoad& load) {
    const auto builder = Builders().find(load.key.key);
    if (builder == Builders().end()) {
        load.progress = 1;
        load.completion.SetError(std::runtime_error("No scene is known by the key " + load.key.key));
        return;
    }
    if (load.mode == LoadMode::Single) {
        // RemoveScene erases from the scenes list, so the scenes to drop are collected first.
        std::vector<Scene*> old;
        for (const auto& scene : scenes) {
            if (!scene->persistent) old.push_back(scene.get());
        }
        for (Scene* scene : old) RemoveScene(*scene);
    }
    scenes.push_back(std::make_unique<Scene>(load.key.key));
    Scene& scene = *scenes.back();
    if (load.mode == LoadMode::Single || !active) active = &scene;
    // While this is set, GetTarget sends new objects to this scene, even when an additive load
    // leaves another one active.
    building = &scene;
    try {
        Engine::Current().Instantiate([&] { builder->second(scene); });
    } catch (const std::exception& failure) {
        // Reset on failure too, or later objects would still go to this scene.
        building = nullptr;
        Log::Error("The scene {} failed to build: {}", load.key.key, failure.what());
        load.progress = 1;
        load.completion.SetException(std::current_exception());
        return;
    }
    building = nullptr;
    load.progress = 1;
    load.completion.SetResult(Ref<Scene>(scene));
}

void SceneManager::RemoveScene(Scene& scene) {
    // Objects point back to their scene with a plain pointer, so they are destroyed while it still
    // exists.
    for (const auto& root : std::vector(scene.roots)) Engine::Current().DestroyNow(*root);
    scene.End();
    // Holds the scene until the function returns, after it has left the list and the active
    // pointer no longer refers to it.
    std::unique_ptr<Scene> removed;
    for (auto each = scenes.begin(); each != scenes.end(); ++each) {
        if (each->get() == &scene) {
            removed = std::move(*each);
            scenes.erase(each);
            break;
        }
    }
    if (active == &scene) active = nullptr;
}

void SceneManager::EnsureActive() {
    // Searches from the newest: with Persistent, A and B loaded and B removed, A becomes active.
    for (auto each = scenes.rbegin(); !active && each != scenes.rend(); ++each) {
        if (!(*each)->persistent) active = each->get();
    }
    if (!active) {
        scenes.push_back(std::make_unique<Scene>("Empty"));
        active = scenes.back().get();
    }
}

void SceneManager::FinishUnloads() {
    auto finished = std::move(unloading);
    unloading.clear();
    for (auto& [scene, done] : finished) {
        // With two entries for one scene, the first removal ends its life, so the second Ref reads
        // as empty and is skipped.
        if (scene) RemoveScene(*scene);
    }
    EnsureActive();
    // Tasks complete only after every removal and the choice of an active scene, so whoever awaits
    // them finds a valid one.
    for (auto& [scene, done] : finished) done.SetResult();
}

}  // namespace sw
