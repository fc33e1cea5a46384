#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/AssetKey.h"
#include "platform/assets/ContentSource.h"
#include "platform/async/Task.h"
#include "platform/scene/Engine.h"

namespace sw {

// Makes the objects of a template under a parent (or at the root of the active scene), and gives its root object.
using TemplateBuilder = std::function<Object&(Object* parent)>;

// A key that names nothing, content that is not downloaded, a broken download.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Unpacks a bundle's file, a tar (plain or gzipped), into a new folder, taking only plain files and folders, all
// inside it. Throws AssetError naming the bundle when the file is damaged or holds anything else.
void UnpackBundle(const std::filesystem::path& file, const std::filesystem::path& folder, std::string_view bundle);

namespace detail {
struct AssetLoad;
}

// A loaded template, kept until it is released, with the instances made through it.
class AssetHandle {
public:
    AssetHandle() = default;
    // Loaded and not yet released.
    bool IsValid() const;
    const AssetReference& GetKey() const;

private:
    friend class AssetCatalog;
    explicit AssetHandle(std::shared_ptr<detail::AssetLoad> load) : load(std::move(load)) {}
    std::shared_ptr<detail::AssetLoad> load;
};

// The downloading of a key's content, to follow on a loading screen.
class ContentDownload {
public:
    // From 0 to 1, by bytes.
    float GetProgress() const { return progress; }
    bool IsDone() const { return completion.Settled(); }
    bool Failed() const { return completion.GetTask().Failed(); }
    Task<> GetTask() const { return completion.GetTask(); }

private:
    friend class AssetCatalog;
    float progress = 0;
    TaskSource<> completion;
};

// What the game loads by key: templates of objects, scenes, and the content that some of them need from the backend.
//
// Templates are C++ functions that the content layer registers under their keys. Loading and instantiating are
// asynchronous, as they would be from disk: a load completes, and an instantiation builds its objects, at the start
// of a later frame. An instantiation belongs to its load: releasing the handle destroys what was made through it,
// and releasing it again does nothing. Scenes are the builders registered with SceneManager; they load through it.
//
// Content that is not shipped (the maps but the first) comes in bundles: tar files that a ContentSource fetches,
// which are checked against their size and SHA-256 hash and unpacked into the cache folder, each into a folder of
// its own. A bundle may only hold plain files and folders, all inside its own folder. A download that fails for any
// reason leaves nothing behind, and a bundle counts as cached only once it is wholly in place. Keys name the
// bundles they depend on, and cannot load until those are cached.
class AssetCatalog : public EngineModule {
public:
    // Joins the engine's modules; it must go before the engine does. Bundles are kept in the cache folder.
    AssetCatalog(Engine& engine, std::filesystem::path cacheFolder);
    ~AssetCatalog() override;
    AssetCatalog(const AssetCatalog&) = delete;
    AssetCatalog& operator=(const AssetCatalog&) = delete;

    static AssetCatalog& Current();
    // Whether one runs: objects destroyed as the game closes may outlive it.
    static bool Exists();

    // The process-wide table of templates.
    static void RegisterTemplate(AssetReference key, TemplateBuilder builder);
    static bool IsRegistered(const AssetReference& key);
    static std::vector<AssetReference> RegisteredTemplates();

    // Templates. The tasks fail with AssetError for a key that is not registered or whose content is missing; an
    // instantiation whose parent has gone by then ends quietly, like a task that meets an empty Ref.
    Task<AssetHandle> Load(AssetReference key);
    Task<Ref<Object>> Instantiate(const AssetHandle& loaded, Object* parent = nullptr);
    // Loads for this one instance alone; ReleaseInstance destroys it and releases that load.
    Task<Ref<Object>> Instantiate(AssetReference key, Object* parent = nullptr);
    // The same, for screens that go on without what could not be made: a failure is logged and gives an empty Ref.
    Task<Ref<Object>> TryInstantiate(AssetHandle loaded, Object* parent = nullptr);
    Task<Ref<Object>> TryInstantiate(AssetReference key, Object* parent = nullptr);
    // Drops the instantiations not made yet, as a restart of the whole game does: whoever awaits one ends quietly,
    // as at an empty handle.
    void CancelInstances();
    void Release(AssetHandle& handle);
    void ReleaseInstance(Object& instance);
    // The keys that have an instance alive, in order.
    std::vector<AssetReference> GetLiveTemplates();

    // Scenes. Throws AssetError when the scene's content is not cached.
    std::shared_ptr<SceneLoad> LoadScene(AssetReferenceScene key, LoadMode mode, bool activateOnLoad = true);
    Task<> UnloadScene(Scene& scene) { return engine.GetScenes().Unload(scene); }

    // Content from the backend: where it comes from, which bundles exist, which keys need which bundles. Keys are
    // the text of any asset key, or a content key of its own.
    void SetContentSource(std::unique_ptr<ContentSource> source);
    // Throws AssetError for a name that cannot be a folder of the cache.
    void SetBundles(std::vector<ContentBundle> bundles);
    void SetDependencies(std::string key, std::vector<std::string> bundleNames);
    // Bytes still to download for a key; 0 when all is cached or it needs nothing.
    std::uint64_t GetDownloadSize(std::string_view key) const;
    Task<std::uint64_t> GetDownloadSizeAsync(std::string_view key) const { return FromResult(GetDownloadSize(key)); }
    // Downloads what a key needs and is not cached; a bundle being downloaded already is waited for, not fetched again.
    std::shared_ptr<ContentDownload> DownloadDependencies(std::string_view key);
    bool IsCached(std::string_view bundleName) const;
    // Where a cached bundle's files are.
    std::filesystem::path GetBundleFolder(std::string_view bundleName) const;
    // Removes a key's bundles from the cache, or every bundle.
    void ClearCache(std::string_view key);
    void ClearCache();

private:
    struct PendingLoad {
        std::shared_ptr<detail::AssetLoad> load;
        TaskSource<AssetHandle> done;
    };
    struct PendingInstance {
        std::shared_ptr<detail::AssetLoad> load;
        Ref<Object> parent;
        bool underParent = false;
        bool ownsLoad = false;
        TaskSource<Ref<Object>> done;
    };

    void BeginFrame() override;
    std::shared_ptr<detail::AssetLoad> StartLoad(const AssetReference& key, std::string& problem) const;
    std::vector<const ContentBundle*> MissingBundles(std::string_view key) const;
    const ContentBundle& FindBundle(std::string_view name) const;
    Task<> FetchBundle(ContentBundle bundle, std::shared_ptr<ContentDownload> download, std::uint64_t before,
                       std::uint64_t total);

    Engine& engine;
    std::filesystem::path cacheFolder;
    std::unique_ptr<ContentSource> source;
    std::map<std::string, ContentBundle, std::less<>> bundles;
    std::map<std::string, std::vector<std::string>, std::less<>> dependencies;
    std::map<std::string, Task<>, std::less<>> fetching;
    std::vector<std::shared_ptr<detail::AssetLoad>> loads;  // every load not released, for the live templates
    std::vector<PendingLoad> pendingLoads;
    std::vector<PendingInstance> pendingInstances;
    Destroyable lifetime;  // tells the catalog's downloads, which may outlive it, that it has gone
    AssetCatalog* previous = nullptr;
};

// The asset catalog of the running game.
inline AssetCatalog& Assets() { return AssetCatalog::Current(); }

}  // namespace sw
