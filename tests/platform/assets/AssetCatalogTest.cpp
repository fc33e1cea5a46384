/*
 * Checks both sides of the asset catalog: making objects from registered templates, and
 * downloading the bundles that a key depends on. Template work is handed out as tasks that finish
 * on a later frame, so the tests step the engine and then look at the task, the handle and the
 * objects. For downloads the tests build archives in memory and list them with a size and a hash.
 * The catalog gets them through a source that writes them to a file in parts, and a download is
 * followed frame by frame until it is done or has failed.
 */
#include <fstream>

#include <archive.h>
#include <archive_entry.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include "common/Paths.h"
#include "platform/assets/AssetCatalog.h"
#include "support/TemporaryDirectory.h"

namespace sw {
namespace {

// Runs a function at its first update.
class Runner : public Component {
public:
    std::function<void()> onUpdate;

private:
    void OnUpdate() override {
        // The member is emptied before the call, so the function runs once, and it may give
        // onUpdate a new function without replacing the one that is running.
        if (onUpdate) std::exchange(onUpdate, nullptr)();
    }
};

// Tells whether the create hook of an object has run, and not merely whether the object exists.
class Marker : public Component {
public:
    bool created = false;

private:
    void OnCreate() override { created = true; }
};

// The catalog keeps its cache inside the temporary folder, so the folder is built first and
// destroyed last.
struct AssetFixture : testing::Test {
    TemporaryDirectory folder;
    Engine engine;
    AssetCatalog catalog{engine, folder.Path() / "cache"};

    AssetFixture() {
        // Registration is static and belongs to no single catalog. The lambda captures nothing and
        // asks for the current engine when it is called, so it does not hold on to this fixture.
        AssetCatalog::RegisterTemplate("Popup", [](Object* parent) -> Object& {
            Object& popup = Engine::Current().CreateObject("Popup", parent);
            popup.AddComponent<Marker>();
            return popup;
        });
    }
    void Frame() { engine.Frame(1.0 / 60); }
};

using Templates = AssetFixture;

TEST_F(Templates, InstantiateOnALaterFrame) {
    Object& canvas = engine.CreateObject("Canvas");
    Task<Ref<Object>> made = catalog.Instantiate("Popup", &canvas);
    EXPECT_FALSE(made.Done());
    EXPECT_EQ(engine.Find("Popup"), nullptr);
    Frame();
    ASSERT_TRUE(made.Done());
    Object& popup = *made.Result();
    EXPECT_EQ(popup.GetParent(), &canvas);
    EXPECT_TRUE(popup.GetComponent<Marker>()->created) << "its hooks ran inside the instantiation";
    EXPECT_EQ(catalog.GetLiveTemplates(), std::vector<AssetReference>{"Popup"});

    catalog.ReleaseInstance(popup);
    Frame();
    // The task still has its result, but the reference in it turns empty once the object is gone.
    // The frame above lets the destruction take effect.
    EXPECT_FALSE(made.Result());
    EXPECT_TRUE(catalog.GetLiveTemplates().empty());
}

TEST_F(Templates, ReleasingAHandleDestroysWhatItMadeAndReleasingTwiceIsHarmless) {
    Task<AssetHandle> loading = catalog.Load("Popup");
    EXPECT_FALSE(loading.Done());
    Frame();
    AssetHandle handle = loading.Result();
    ASSERT_TRUE(handle.IsValid());
    Task<Ref<Object>> first = catalog.Instantiate(handle);
    Task<Ref<Object>> second = catalog.Instantiate(handle);
    Frame();
    // Asked for after the frame that made the other two, so it is still waiting when the handle is
    // released. It ends in an error, while the first two merely lose their objects.
    Task<Ref<Object>> late = catalog.Instantiate(handle);
    AssetHandle copy = handle;
    catalog.Release(handle);
    catalog.Release(handle);
    catalog.Release(copy);
    Frame();
    EXPECT_FALSE(first.Result());
    EXPECT_FALSE(second.Result());
    EXPECT_THROW(late.Result(), AssetError) << "released before it was made";
    EXPECT_FALSE(copy.IsValid());
    EXPECT_THROW(catalog.Instantiate(copy).Result(), AssetError);
    EXPECT_EQ(engine.Find("Popup"), nullptr);
}

TEST_F(Templates, AnUnknownKeyFailsAndAGoneParentEndsQuietly) {
    try {
        // No frame is run here: an unknown key has to fail without waiting for one.
        catalog.Instantiate("Nothing").Result();
        ADD_FAILURE() << "an unknown key was instantiated";
    } catch (const AssetError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("Nothing"));
    }
    // The parent goes at the end of the frame in which the instantiation was asked for.
    Object& parent = engine.CreateObject("parent");
    // Declared outside the lambda because the task is looked at after the parent and its component
    // are gone.
    Task<Ref<Object>> orphan;
    parent.AddComponent<Runner>().onUpdate = [&] {
        // The parent still exists when the popup is asked for, and is gone when the second frame
        // would make it.
        orphan = catalog.Instantiate("Popup", &parent);
        engine.Destroy(parent);
    };
    Frame();
    Frame();
    EXPECT_TRUE(orphan.Failed());
    EXPECT_EQ(engine.Find("Popup"), nullptr);
}

// --- Downloadable content ---

struct ArchiveEntry {
    std::string name;
    // For a link this is the path it points to.
    std::string content;
    bool link = false;
};

// Packs the entries in the given order. The buffer holds one mebibyte, which bounds the whole
// archive, headers and padding included.
std::string Tar(const std::vector<ArchiveEntry>& entries) {
    std::vector<char> buffer(1 << 20);
    std::size_t used = 0;
    archive* writer = archive_write_new();
    archive_write_set_format_pax_restricted(writer);
    archive_write_open_memory(writer, buffer.data(), buffer.size(), &used);
    for (const ArchiveEntry& each : entries) {
        archive_entry* entry = archive_entry_new();
        archive_entry_set_pathname(entry, each.name.c_str());
        archive_entry_set_perm(entry, 0644);
        if (each.link) {
            archive_entry_set_filetype(entry, AE_IFLNK);
            archive_entry_set_symlink(entry, each.content.c_str());
        } else {
            archive_entry_set_filetype(entry, AE_IFREG);
            // Tar stores the size in front of the data, so it must be set before the header is
            // written.
            archive_entry_set_size(entry, static_cast<la_int64_t>(each.content.size()));
        }
        archive_write_header(writer, entry);
        if (!each.link) archive_write_data(writer, each.content.data(), each.content.size());
        archive_entry_free(entry);
    }
    // Closing writes the end of the archive, so the number of bytes used is final only after it.
    archive_write_close(writer);
    archive_write_free(writer);
    return std::string(buffer.data(), used);
}

std::string Sha256(const std::string& bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr);
    std::string hex;
    // Two digits a byte, with a leading zero where needed, so a byte of 10 becomes 0a and the 32
    // bytes make 64 characters.
    for (unsigned int i = 0; i < length; ++i) hex += fmt::format("{:02x}", digest[i]);
    return hex;
}

// Serves bundles from memory, a quarter a frame.
class MemorySource : public ContentSource {
public:
    std::map<std::string, std::string> files;
    int fetches = 0;

    // The arguments are taken by value so that they live in the coroutine and outlast its waits.
    Task<> Fetch(ContentBundle bundle, std::filesystem::path file,
                 std::function<void(std::uint64_t)> onProgress) override {
        ++fetches;
        const std::string bytes = files.at(bundle.name);
        std::ofstream output(file, std::ios::binary);
        for (std::size_t part = 1; part <= 4; ++part) {
            co_await NextFrame();
            // Multiplying before dividing makes the parts meet and the last one end at the full
            // size: 10 bytes are cut at 2, 5, 7 and 10.
            const std::size_t from = bytes.size() * (part - 1) / 4, to = bytes.size() * part / 4;
            output.write(bytes.data() + from, static_cast<std::streamsize>(to - from));
            // Reports the total written so far, not the size of this part.
            onProgress(to);
        }
    }
};

struct ContentFixture : AssetFixture {
    MemorySource* source = nullptr;

    ContentFixture() {
        auto memory = std::make_unique<MemorySource>();
        // The pointer is taken before the catalog becomes the owner, and is good only while the
        // catalog keeps this source.
        source = memory.get();
        catalog.SetContentSource(std::move(memory));
    }
    // Lists bundles as the backend would, with their true sizes and hashes unless told otherwise.
    void Serve(std::map<std::string, std::string> files, std::string listedHash = {}) {
        std::vector<ContentBundle> list;
        for (const auto& [name, bytes] : files) {
            list.push_back({name, bytes.size(), listedHash.empty() ? Sha256(bytes) : listedHash});
        }
        // Sizes and hashes are taken above, before the contents are moved away.
        source->files = std::move(files);
        catalog.SetBundles(list);
    }
    std::shared_ptr<ContentDownload> Download(std::string_view key, std::vector<float>* progress = nullptr) {
        return Wait(catalog.DownloadDependencies(key), progress);
    }
    std::shared_ptr<ContentDownload> Wait(std::shared_ptr<ContentDownload> download, std::vector<float>* progress) {
        // The limit makes a download that never ends fail the test instead of hanging it. A failed
        // download counts as done too, so callers check for failure themselves.
        for (int frame = 0; frame < 100 && !download->IsDone(); ++frame) {
            Frame();
            if (progress) progress->push_back(download->GetProgress());
        }
        EXPECT_TRUE(download->IsDone());
        return download;
    }
    // Every file left under the temporary folder, whatever its depth.
    std::vector<std::string> Files() const {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path())) {
            // Folders are skipped, so an empty one left behind does not count.
            if (!entry.is_directory()) found.push_back(std::filesystem::relative(entry.path(), folder.Path()));
        }
        std::ranges::sort(found);
        return found;
    }
};

using Content = ContentFixture;

TEST_F(Content, DownloadsAKeysBundlesWithProgressBeforeItsSceneLoads) {
    // One entry begins with "./" and is read back below without it, so unpacking has to resolve
    // such names.
    Serve({{"map-2", Tar({{"terrain/height.txt", "lake"}})}, {"shared", Tar({{"./fish.txt", "pike"}})}});
    catalog.SetDependencies("Map2Day", {"map-2", "shared"});
    std::string seen;
    // The scene reads from the bundle while it loads, so the text it sees proves that the bundle
    // was unpacked by then.
    SceneManager::Register("Map2Day",
                           [&](Scene&) { seen = ReadFile(Assets().GetBundleFolder("map-2") / "terrain/height.txt"); });
    const std::uint64_t size = source->files["map-2"].size() + source->files["shared"].size();
    EXPECT_EQ(catalog.GetDownloadSize("Map2Day"), size);
    EXPECT_EQ(catalog.GetDownloadSize("Menu"), 0u);
    EXPECT_THROW(catalog.LoadScene("Map2Day", LoadMode::Single), AssetError);

    std::vector<float> progress;
    const auto download = catalog.DownloadDependencies("Map2Day");
    // Asked for while the first download is under way, so it has to join that one rather than
    // fetch again.
    const auto joining = catalog.DownloadDependencies("Map2Day");
    Wait(download, &progress);
    Wait(joining, nullptr);
    EXPECT_FALSE(download->Failed());
    EXPECT_FALSE(joining->Failed());
    EXPECT_EQ(source->fetches, 2) << "two downloads at once fetch each bundle once";
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    // A leap from 0 to 1 would be sorted as well, so at least four frames must report something in
    // between.
    EXPECT_GT(std::ranges::count_if(progress, [](float each) { return each > 0 && each < 1; }), 3);
    EXPECT_EQ(progress.back(), 1.f);
    EXPECT_EQ(catalog.GetDownloadSize("Map2Day"), 0u);
    EXPECT_EQ(ReadFile(catalog.GetBundleFolder("shared") / "fish.txt"), "pike");

    const auto load = catalog.LoadScene("Map2Day", LoadMode::Single);
    Frame();
    Frame();
    ASSERT_TRUE(load->IsDone());
    EXPECT_EQ(seen, "lake");

    // A key and its bundles are named separately: clearing the key drops both of its bundles,
    // while IsCached asks for one bundle by its own name.
    catalog.ClearCache("Map2Day");
    EXPECT_EQ(catalog.GetDownloadSize("Map2Day"), size);
    EXPECT_FALSE(catalog.IsCached("map-2"));
}

TEST_F(Content, ABrokenOrHostileBundleLeavesNothingBehind) {
    struct Case {
        std::string why;
        std::string bytes;
        // Empty means that the true hash is listed, so the bundle gets past that check and must
        // fail for another reason.
        std::string listedHash;
        // A part of the message that the error must carry.
        std::string named;
    };
    // In two cases a harmless file comes before the bad entry, so unpacking may already have
    // written something that has to be removed again.
    const std::vector<Case> cases = {
        {"its hash is not the one listed", Tar({{"a.txt", "a"}}), std::string(64, '0'), "hash"},
        {"it climbs out of its folder", Tar({{"a.txt", "a"}, {"../../escape.txt", "x"}}), "", "outside"},
        {"it names an absolute path", Tar({{"/tmp/stillwater-escape.txt", "x"}}), "", "outside"},
        {"it holds a link", Tar({{"a.txt", "a"}, {"link", "/etc/passwd", true}}), "", "not a plain file"},
        {"it is not an archive", "plainly not a tar file, yet listed with its own hash", "", "map-3"},
    };
    for (const Case& each : cases) {
        // Each case uses the same bundle name, so leftovers of one would show up in the next.
        Serve({{"map-3", each.bytes}}, each.listedHash);
        catalog.SetDependencies("Map3Day", {"map-3"});
        const auto download = Download("Map3Day");
        EXPECT_TRUE(download->Failed()) << each.why;
        // Failure itself is checked above; this only looks at the message.
        try {
            download->GetTask().Result();
        } catch (const AssetError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(each.named)) << each.why;
        }
        EXPECT_THAT(Files(), testing::IsEmpty()) << each.why;
        EXPECT_FALSE(std::filesystem::exists("/tmp/stillwater-escape.txt"));
        // The full size is still to be fetched, so a failed bundle is not taken for a cached one.
        EXPECT_EQ(catalog.GetDownloadSize("Map3Day"), each.bytes.size()) << each.why;
    }
    EXPECT_THROW(catalog.SetBundles({{"../map", 1, "00"}}), AssetError) << "a bundle's name becomes a folder";
}

}  // namespace
}  // namespace sw
