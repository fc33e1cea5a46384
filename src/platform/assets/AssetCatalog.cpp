/*
 * Makes objects from templates registered under keys, and keeps the content bundles that keys
 * depend on in a cache folder. Load and Instantiate only queue their work; BeginFrame settles it
 * at the next frame and lists what lives in loads, from which Release, ReleaseInstance and
 * GetLiveTemplates work. A key whose bundles are not cached is refused, so SetBundles,
 * SetDependencies and SetContentSource come first, then DownloadDependencies, which has each
 * bundle fetched, checked, unpacked and moved into place. The registered builders are shared by
 * all catalogs.
 */
#include "platform/assets/AssetCatalog.h"

#include <fstream>

#include <archive.h>
#include <archive_entry.h>
#include <openssl/evp.h>

#include "common/Log.h"

namespace sw {

namespace detail {

// One load of a template, shared by its handles, the waiting queues and the catalog's list.
// Because the flags live here and not in the handle, releasing through one handle makes every
// other handle to the same load invalid.
struct AssetLoad {
    AssetReference key;
    TemplateBuilder builder;
    bool loaded = false;
    bool released = false;
    bool forOneInstance = false;  // made by Instantiate(key), released with its instance
    // May hold references to objects destroyed by other means; GetLiveTemplates sweeps those out.
    std::vector<Ref<Object>> instances;
};

}  // namespace detail

namespace {

// The catalog made last, not owned. Each catalog remembers the one before it and puts it back when
// it goes.
AssetCatalog* current = nullptr;

// Made on first use, so that templates can be registered from static initialisers in other files,
// before any catalog exists.
std::map<std::string, TemplateBuilder>& Builders() {
    static std::map<std::string, TemplateBuilder> builders;
    return builders;
}

// A bundle's name becomes one folder directly under the cache folder, so it can hold no slash.
// Refusing a leading dot rules out "." and ".." and keeps ".incoming" free for downloads under
// way: "ui-1.2" passes, "../ui" does not.
bool IsBundleName(std::string_view name) {
    if (name.empty() || name.front() == '.' || name.size() > 100) return false;
    return std::ranges::all_of(name, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
               c == '_';
    });
}

std::string Sha256OfFile(const std::filesystem::path& file) {
    std::ifstream input(file, std::ios::binary);
    if (!input) throw AssetError("Cannot read " + file.string());
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr);
    std::vector<char> buffer(1 << 16);
    // The last read usually comes up short and fails the stream, but gcount still gives the bytes
    // it got, and they are hashed before the loop ends. A file of 70000 bytes is read as 65536 and
    // then 4464.
    while (input) {
        input.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        EVP_DigestUpdate(context.get(), buffer.data(), static_cast<std::size_t>(input.gcount()));
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_DigestFinal_ex(context.get(), digest, &length);
    std::string hex;
    // Two lower-case digits per byte, with a leading zero where needed (10 gives "0a"). The result
    // is compared as text, so the listed hashes must be lower case too.
    for (unsigned int i = 0; i < length; ++i) hex += fmt::format("{:02x}", digest[i]);
    return hex;
}

// The place inside the folder that an archive's entry names, or nothing when it would lead outside of it.
std::optional<std::filesystem::path> PlaceInside(const std::filesystem::path& folder, std::string_view name) {
    if (name.empty() || name.front() == '/') return std::nullopt;
    std::filesystem::path place = folder;
    bool any = false;
    while (!name.empty()) {
        const std::size_t slash = name.find('/');
        const std::string_view part = name.substr(0, slash);
        name = slash == std::string_view::npos ? std::string_view{} : name.substr(slash + 1);
        // Doubled slashes and "." parts add nothing: "a//./b" gives a/b inside the folder.
        if (part.empty() || part == ".") continue;
        // Refused wherever it stands, even in "a/../b", which would end up inside, so that no path
        // has to be resolved to judge it.
        if (part == "..") return std::nullopt;
        place /= part;
        any = true;
    }
    if (!any) return std::nullopt;
    return place;
}

void RemoveQuietly(const std::filesystem::path& path) {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

const char* kStamp = ".bundle";  // in a cached bundle's folder: the hash of the file it came from

// The library's words for its last failure, which it may not have.
const char* ErrorOf(archive* reader) {
    const char* error = archive_error_string(reader);
    return error ? error : "no reason given";
}
}  // namespace

// Unpacks a gzipped or plain tar file into a folder. It throws at the first entry it cannot accept
// and leaves what it has written so far, so the caller must clear the folder; FetchBundle unpacks
// beside the cache for this reason.
void UnpackBundle(const std::filesystem::path& file, const std::filesystem::path& folder, std::string_view bundle) {
    const std::unique_ptr<archive, decltype(&archive_read_free)> reader(archive_read_new(), archive_read_free);
    archive_read_support_format_tar(reader.get());
    archive_read_support_filter_gzip(reader.get());
    if (archive_read_open_filename(reader.get(), file.c_str(), 1 << 16) != ARCHIVE_OK) {
        throw AssetError(fmt::format("The bundle {} is not an archive: {}", bundle, ErrorOf(reader.get())));
    }
    std::filesystem::create_directories(folder);
    archive_entry* entry = nullptr;
    int status = ARCHIVE_OK;
    while ((status = archive_read_next_header(reader.get(), &entry)) == ARCHIVE_OK) {
        const char* path = archive_entry_pathname(entry);
        const std::string name = path ? path : "";
        const auto place = PlaceInside(folder, name);
        const auto type = archive_entry_filetype(entry);
        if (!place) throw AssetError(fmt::format("The bundle {} holds {}, which lies outside it", bundle, name));
        if (type == AE_IFDIR) {
            std::filesystem::create_directories(*place);
            continue;
        }
        // A symbolic link could lead a later entry out of the folder although its name passed
        // PlaceInside. A hard link can carry the type of a plain file, so it is asked about
        // separately.
        if (type != AE_IFREG || archive_entry_hardlink(entry)) {
            throw AssetError(fmt::format("The bundle {} holds {}, which is not a plain file", bundle, name));
        }
        // An archive need not list a folder before the files in it.
        std::filesystem::create_directories(place->parent_path());
        std::ofstream output(*place, std::ios::binary | std::ios::trunc);
        const void* block = nullptr;
        std::size_t size = 0;
        la_int64_t offset = 0;
        int read = ARCHIVE_OK;
        while ((read = archive_read_data_block(reader.get(), &block, &size, &offset)) == ARCHIVE_OK) {
            // Blocks come with their place in the file, and a sparse file leaves gaps between
            // them, so writing one after another would shift the data.
            output.seekp(offset);
            output.write(static_cast<const char*>(block), static_cast<std::streamsize>(size));
        }
        // A file that could not be opened is noticed here too, since the stream stays failed
        // through the writes.
        if (read != ARCHIVE_EOF || !output) {
            throw AssetError(fmt::format("The bundle {} could not be unpacked at {}", bundle, name));
        }
    }
    // Anything but a clean end stops the loop above, even a mere warning from the library, and
    // counts as damage.
    if (status != ARCHIVE_EOF) {
        throw AssetError(fmt::format("The bundle {} is damaged: {}", bundle, ErrorOf(reader.get())));
    }
}

bool AssetHandle::IsValid() const { return load && load->loaded && !load->released; }

const AssetReference& AssetHandle::GetKey() const {
    // Gives handles without a load something lasting to refer to.
    static const AssetReference none;
    return load ? load->key : none;
}

AssetCatalog::AssetCatalog(Engine& engine, std::filesystem::path cacheFolder)
    : engine(engine), cacheFolder(std::move(cacheFolder)), previous(current) {
    engine.AddModule(*this);
    current = this;
}

// Catalogs must go in the reverse order of their making for the chain of previous ones to hold,
// and the engine must outlive them.
AssetCatalog::~AssetCatalog() {
    if (current == this) current = previous;
    engine.RemoveModule(*this);
}

AssetCatalog& AssetCatalog::Current() {
    if (!current) throw std::logic_error("No asset catalog is running");
    return *current;
}

bool AssetCatalog::Exists() { return current != nullptr; }

void AssetCatalog::RegisterTemplate(AssetReference key, TemplateBuilder builder) {
    Builders()[key.key] = std::move(builder);
}

bool AssetCatalog::IsRegistered(const AssetReference& key) { return Builders().contains(key.key); }

std::vector<AssetReference> AssetCatalog::RegisteredTemplates() {
    std::vector<AssetReference> keys;
    for (const auto& [key, builder] : Builders()) keys.emplace_back(key);
    return keys;
}

// --- Templates ---

std::shared_ptr<detail::AssetLoad> AssetCatalog::StartLoad(const AssetReference& key, std::string& problem) const {
    const auto builder = Builders().find(key.key);
    if (builder == Builders().end()) {
        problem = "No template is known by the key " + key.key;
        return nullptr;
    }
    if (!MissingBundles(key.key).empty()) {
        problem = "The template " + key.key + " needs content that is not downloaded";
        return nullptr;
    }
    auto load = std::make_shared<detail::AssetLoad>();
    load->key = key;
    // A copy, so registering the key again later does not change what this load makes.
    load->builder = builder->second;
    return load;
}

Task<AssetHandle> AssetCatalog::Load(AssetReference key) {
    std::string problem;
    PendingLoad pending{StartLoad(key, problem), {}};
    if (!pending.load) {
        pending.done.SetError(AssetError(problem));
        return pending.done.GetTask();
    }
    // The task is taken before the pending entry, which owns its source, is moved into the queue.
    Task<AssetHandle> task = pending.done.GetTask();
    pendingLoads.push_back(std::move(pending));
    return task;
}

Task<Ref<Object>> AssetCatalog::Instantiate(const AssetHandle& loaded, Object* parent) {
    if (!loaded.IsValid()) {
        return FromError<Ref<Object>>(std::make_exception_ptr(
            AssetError("The template " + loaded.GetKey().key + " cannot be instantiated: it is not loaded")));
    }
    // Whether a parent was given is noted apart from the reference: by the next frame an empty
    // reference could mean either that none was asked for or that it was destroyed.
    PendingInstance pending{loaded.load, Ref<Object>(parent), parent != nullptr, false, {}};
    Task<Ref<Object>> task = pending.done.GetTask();
    pendingInstances.push_back(std::move(pending));
    return task;
}

Task<Ref<Object>> AssetCatalog::Instantiate(AssetReference key, Object* parent) {
    std::string problem;
    auto load = StartLoad(key, problem);
    if (!load) return FromError<Ref<Object>>(std::make_exception_ptr(AssetError(problem)));
    load->forOneInstance = true;
    PendingInstance pending{std::move(load), Ref<Object>(parent), parent != nullptr, true, {}};
    Task<Ref<Object>> task = pending.done.GetTask();
    pendingInstances.push_back(std::move(pending));
    return task;
}

void AssetCatalog::CancelInstances() {
    // The queue is emptied before any task is settled, so an instance asked for by a continuation
    // joins the new queue and is not cancelled with the old one. Waiters get the same error as
    // when their parent has gone.
    auto dropped = std::move(pendingInstances);
    pendingInstances.clear();
    for (PendingInstance& pending : dropped) pending.done.SetException(std::make_exception_ptr(EmptyRefError()));
}

void AssetCatalog::BeginFrame() {
    // What this frame's continuations ask for waits for the next frame.
    auto finishedLoads = std::move(pendingLoads);
    // A moved-from vector is only sure to be valid, not empty.
    pendingLoads.clear();
    auto instances = std::move(pendingInstances);
    pendingInstances.clear();

    for (PendingLoad& pending : finishedLoads) {
        // The load is marked and listed before its task is settled, so the handle is already valid
        // when a waiter gets it.
        pending.load->loaded = true;
        loads.push_back(pending.load);
        pending.done.SetResult(AssetHandle(pending.load));
    }
    for (PendingInstance& pending : instances) {
        detail::AssetLoad& load = *pending.load;
        // Its handle was released between the request and this frame.
        if (load.released) {
            pending.done.SetError(AssetError("The template " + load.key.key + " was released before it was made"));
            continue;
        }
        if (pending.underParent && !pending.parent) {
            pending.done.SetException(std::make_exception_ptr(EmptyRefError()));
            continue;
        }
        try {
            Object& made = engine.Instantiate([&]() -> Object& { return load.builder(pending.parent.Get()); });
            load.instances.emplace_back(made);
            // A load made for one instance is listed only once the builder has succeeded, so a
            // failed one leaves nothing behind to release.
            if (pending.ownsLoad) {
                load.loaded = true;
                loads.push_back(pending.load);
            }
            pending.done.SetResult(Ref<Object>(made));
        } catch (...) {
            pending.done.SetException(std::current_exception());
        }
    }
}

namespace {

// What an instantiation made, or none when it failed; a parent that went meanwhile still ends the task quietly.
Task<Ref<Object>> MadeOrNone(Task<Ref<Object>> making) {
    try {
        co_return co_await making;
    } catch (const EmptyRefError&) {
        throw;
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    co_return Ref<Object>();
}

}  // namespace

Task<Ref<Object>> AssetCatalog::TryInstantiate(AssetHandle loaded, Object* parent) {
    return MadeOrNone(Instantiate(loaded, parent));
}

Task<Ref<Object>> AssetCatalog::TryInstantiate(AssetReference key, Object* parent) {
    return MadeOrNone(Instantiate(std::move(key), parent));
}

void AssetCatalog::Release(AssetHandle& handle) {
    // The load is held here while its objects are destroyed and it is taken off the list. The
    // caller's handle is emptied in any case; a second release through another handle stops at the
    // released flag.
    const auto load = std::move(handle.load);
    handle.load.reset();
    if (!load || load->released) return;
    load->released = true;
    for (const Ref<Object>& instance : load->instances) {
        if (Object* live = instance.Get()) engine.Destroy(*live);
    }
    load->instances.clear();
    std::erase(loads, load);
}

void AssetCatalog::ReleaseInstance(Object& instance) {
    for (const auto& load : loads) {
        const auto found = std::ranges::find(load->instances, Ref<Object>(instance));
        if (found == load->instances.end()) continue;
        if (load->forOneInstance) {
            // Release destroys the instance and removes the load from the list being walked, so
            // the loop must not go on after this; the return below sees to that. The handle's own
            // share keeps the load alive meanwhile.
            AssetHandle handle(load);
            Release(handle);
        } else {
            load->instances.erase(found);
            engine.Destroy(instance);
        }
        return;
    }
    Log::Warning("The object {} was not made by the asset catalog; it is destroyed all the same", instance.GetName());
    engine.Destroy(instance);
}

// Also does the housekeeping of the list: references to destroyed objects are dropped here, and
// loads made for a single instance go with it. Loads with handles stay, even without instances,
// since more can be made from them.
std::vector<AssetReference> AssetCatalog::GetLiveTemplates() {
    std::vector<AssetReference> keys;
    for (const auto& load : loads) {
        std::erase_if(load->instances, [](const Ref<Object>& instance) { return !instance; });
        // Each call of Load makes a load of its own, so one key can turn up several times; it is
        // reported once.
        if (!load->instances.empty() && std::ranges::find(keys, load->key) == keys.end()) keys.push_back(load->key);
    }
    // An instance destroyed by other means takes its own load with it.
    std::erase_if(loads, [](const auto& load) { return load->forOneInstance && load->instances.empty(); });
    std::ranges::sort(keys);
    return keys;
}

// --- Scenes ---

std::shared_ptr<SceneLoad> AssetCatalog::LoadScene(AssetReferenceScene key, LoadMode mode, bool activateOnLoad) {
    if (!MissingBundles(key.key).empty()) {
        throw AssetError("The scene " + key.key + " needs content that is not downloaded");
    }
    return engine.GetScenes().Load(std::move(key), mode, activateOnLoad);
}

// --- Content ---

void AssetCatalog::SetContentSource(std::unique_ptr<ContentSource> newSource) { source = std::move(newSource); }

void AssetCatalog::SetBundles(std::vector<ContentBundle> list) {
    // All names are checked before the old list is cleared, so a bad one leaves the catalog as it
    // was. Of two bundles with the same name the later one wins.
    for (const ContentBundle& bundle : list) {
        if (!IsBundleName(bundle.name)) throw AssetError("\"" + bundle.name + "\" cannot be the name of a bundle");
    }
    bundles.clear();
    for (ContentBundle& bundle : list) bundles[bundle.name] = std::move(bundle);
}

void AssetCatalog::SetDependencies(std::string key, std::vector<std::string> bundleNames) {
    dependencies[std::move(key)] = std::move(bundleNames);
}

const ContentBundle& AssetCatalog::FindBundle(std::string_view name) const {
    const auto found = bundles.find(name);
    if (found == bundles.end()) throw AssetError("No bundle is called " + std::string(name));
    return found->second;
}

// The pointers lead into the map of bundles and hold only until SetBundles is called again. A key
// without dependencies needs nothing; one that names an unlisted bundle throws. A bundle named
// twice is returned once.
std::vector<const ContentBundle*> AssetCatalog::MissingBundles(std::string_view key) const {
    std::vector<const ContentBundle*> missing;
    const auto needed = dependencies.find(key);
    if (needed == dependencies.end()) return missing;
    for (const std::string& name : needed->second) {
        const ContentBundle& bundle = FindBundle(name);
        if (!IsCached(name) && std::ranges::find(missing, &bundle) == missing.end()) missing.push_back(&bundle);
    }
    return missing;
}

// Only the stamp is compared, not the files. When the list brings a new hash for a bundle, the old
// stamp no longer matches and the bundle counts as missing; a stamp that cannot be read has the
// same effect.
bool AssetCatalog::IsCached(std::string_view bundleName) const {
    const auto bundle = bundles.find(bundleName);
    if (bundle == bundles.end()) return false;
    const auto stamp = GetBundleFolder(bundleName) / kStamp;
    std::ifstream input(stamp);
    std::string hash;
    return input >> hash && hash == bundle->second.sha256;
}

std::filesystem::path AssetCatalog::GetBundleFolder(std::string_view bundleName) const {
    if (!IsBundleName(bundleName)) throw AssetError("\"" + std::string(bundleName) + "\" is not a bundle");
    return cacheFolder / bundleName;
}

// Counts whole bundles still to fetch, each once: with bundles of 30 and 70 bytes, of which the
// first is cached, it is 70.
std::uint64_t AssetCatalog::GetDownloadSize(std::string_view key) const {
    std::uint64_t size = 0;
    for (const ContentBundle* bundle : MissingBundles(key)) size += bundle->size;
    return size;
}

// Problems found before the first fetch are reported through the download's completion and not
// thrown. The bundles are copied, because the list may be replaced while they are fetched. When
// none is missing, no source is needed.
std::shared_ptr<ContentDownload> AssetCatalog::DownloadDependencies(std::string_view key) {
    auto download = std::make_shared<ContentDownload>();
    std::vector<ContentBundle> missing;
    try {
        for (const ContentBundle* bundle : MissingBundles(key)) missing.push_back(*bundle);
        if (!missing.empty() && !source) throw AssetError("No source of content is set");
    } catch (...) {
        download->completion.SetException(std::current_exception());
        return download;
    }
    std::uint64_t total = 0;
    for (const ContentBundle& bundle : missing) total += bundle.size;

    // One after another, each fetched once however many downloads ask for it.
    const auto run = [](AssetCatalog* catalog, Guard alive, std::vector<ContentBundle> missing,
                        std::shared_ptr<ContentDownload> download, std::uint64_t total) -> Task<> {
        try {
            std::uint64_t before = 0;
            for (const ContentBundle& bundle : missing) {
                // The catalog may have gone during the wait for the previous bundle, so this comes
                // before its map is touched.
                if (!alive.Alive()) co_return;
                auto running = catalog->fetching.find(bundle.name);
                if (running == catalog->fetching.end()) {
                    running =
                        catalog->fetching.emplace(bundle.name, catalog->FetchBundle(bundle, download, before, total))
                            .first;
                }
                // A copy of the task, because FetchBundle erases the map's entry when it ends,
                // which would leave the iterator dangling during the wait.
                const Task<> fetch = running->second;
                co_await fetch;
                before += bundle.size;
            }
            download->progress = 1;
            download->completion.SetResult();
        } catch (...) {
            download->completion.SetException(std::current_exception());
        }
    };
    // The lambda captures nothing and takes all it needs as parameters: those are kept in the
    // coroutine's frame, while captures would go with the lambda when this method returns.
    Forget(run(this, lifetime.GetGuard(), std::move(missing), download, total));
    return download;
}

Task<> AssetCatalog::FetchBundle(ContentBundle bundle, std::shared_ptr<ContentDownload> download, std::uint64_t before,
                                 std::uint64_t total) {
    // The guard and the paths are taken before the wait, so that the steps after it need no member
    // of a catalog that may be gone.
    const Guard alive = lifetime.GetGuard();
    const std::filesystem::path incoming = cacheFolder / ".incoming";
    const std::filesystem::path file = incoming / (bundle.name + ".part");
    const std::filesystem::path unpacked = incoming / (bundle.name + ".unpacked");
    const std::filesystem::path target = cacheFolder / bundle.name;
    const auto cleanUp = [file, unpacked] {
        RemoveQuietly(file);
        RemoveQuietly(unpacked);
    };
    std::exception_ptr failure;
    try {
        cleanUp();  // what a crash may have left
        std::filesystem::create_directories(incoming);
        // Progress runs over the whole download: with bundles of 30 and 70 bytes, 35 bytes into
        // the second give (30 + 35) / 100 = 0.65.
        co_await source->Fetch(bundle, file, [download, before, total](std::uint64_t received) {
            if (total > 0) download->progress = static_cast<float>(static_cast<double>(before + received) / total);
        });
        if (!alive.Alive()) throw AssetError("The catalog closed during the download of " + bundle.name);
        // The size is compared first, which spares hashing a file that is cut short.
        if (std::filesystem::file_size(file) != bundle.size || Sha256OfFile(file) != bundle.sha256) {
            throw AssetError(
                fmt::format("The download of the bundle {} is damaged: its size or hash is not the one "
                            "listed",
                            bundle.name));
        }
        UnpackBundle(file, unpacked, bundle.name);
        // The stamp goes in after everything is unpacked and before the folder is moved, so a
        // folder in the cache that has the right stamp was unpacked to the end.
        std::ofstream(unpacked / kStamp) << bundle.sha256 << '\n';
        // A folder cannot be renamed onto one that has files in it. If the program stops between
        // the two steps, the bundle is merely missing and is fetched again.
        RemoveQuietly(target);
        std::filesystem::rename(unpacked, target);
        RemoveQuietly(file);
    } catch (...) {
        failure = std::current_exception();
        cleanUp();
    }
    // Done after failures as well, so that a later download tries afresh instead of awaiting the
    // failed task; the error is therefore held back until the entry is gone.
    if (alive.Alive()) fetching.erase(bundle.name);
    if (failure) std::rethrow_exception(failure);
}

void AssetCatalog::ClearCache(std::string_view key) {
    const auto needed = dependencies.find(key);
    if (needed == dependencies.end()) return;
    // Bundles shared with other keys go too, and those keys then need a download again.
    // GetBundleFolder throws on a name that is not a bundle's, before it can become a path to
    // delete.
    for (const std::string& name : needed->second) RemoveQuietly(GetBundleFolder(name));
}

void AssetCatalog::ClearCache() { RemoveQuietly(cacheFolder); }

}  // namespace sw
