#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/AssetKey.h"
#include "platform/async/Task.h"
#include "platform/scene/Scene.h"

namespace sw {

// Builds a scene's objects; registered under the scene's key.
using SceneBuilder = std::function<void(Scene&)>;

enum class LoadMode {
    Single,    // every scene but the persistent objects' is unloaded first, and the new one becomes active
    Additive,  // the new scene joins those loaded; the active scene stays
};

// A scene on its way in. It reaches a progress of 0.9 and waits there while its activation is held.
class SceneLoad {
public:
    float GetProgress() const { return progress; }
    bool IsDone() const { return completion.Settled(); }
    bool IsActivationAllowed() const { return activationAllowed; }
    void AllowActivation() { activationAllowed = true; }
    // Gives the loaded scene once it is active.
    Task<Ref<Scene>> GetTask() const { return completion.GetTask(); }
    const AssetReferenceScene& GetKey() const { return key; }

private:
    friend class SceneManager;
    AssetReferenceScene key;
    LoadMode mode = LoadMode::Single;
    float progress = 0;
    bool activationAllowed = true;
    int framesWaited = 0;
    TaskSource<Ref<Scene>> completion;
};

// Loads and unloads scenes by key, and knows the active one.
class SceneManager {
public:
    SceneManager();
    ~SceneManager();

    // The process-wide table of scene builders.
    static void Register(AssetReferenceScene key, SceneBuilder builder);
    static bool IsRegistered(const AssetReferenceScene& key);
    static std::vector<AssetReferenceScene> RegisteredKeys();

    // Starts loading a scene; it is built at the first frame after its activation is allowed. An unknown key fails
    // the load's task. Loads run one after another, in the order asked.
    std::shared_ptr<SceneLoad> Load(AssetReferenceScene key, LoadMode mode, bool activateOnLoad = true);
    // Drops every load not built yet, as a restart of the whole game does: those scenes never come, and whoever
    // awaits one ends quietly, as at an empty handle.
    void CancelLoads();
    // Destroys a scene's objects at the end of the frame; the task ends then.
    Task<> Unload(Scene& scene);

    Scene& GetActive() const { return *active; }
    void SetActive(Scene& scene);
    // The scene that new objects go to: the one being built, else the active one.
    Scene& GetTarget() const { return building ? *building : *active; }
    Scene& GetPersistent() const { return *persistent; }
    // The loaded scenes in the order of their loading, the persistent one first.
    std::vector<Scene*> GetLoaded() const;
    Scene* FindByName(std::string_view name) const;
    bool IsLoading() const { return !queue.empty(); }

    // The engine's side: builds whatever may be built now, and removes the scenes that finished unloading.
    void Advance();
    void FinishUnloads();

private:
    void Activate(SceneLoad& load);
    void RemoveScene(Scene& scene);
    void EnsureActive();

    std::vector<std::unique_ptr<Scene>> scenes;
    Scene* persistent = nullptr;
    Scene* active = nullptr;
    Scene* building = nullptr;
    std::vector<std::shared_ptr<SceneLoad>> queue;
    std::vector<std::pair<Ref<Scene>, TaskSource<>>> unloading;
};

}  // namespace sw
