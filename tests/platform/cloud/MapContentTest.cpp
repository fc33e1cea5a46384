/*
 * Puts a real archive on the backend's shelf and follows it through the client: listing, download,
 * unpacking into the cache and clearing. Sync comes first, as it tells the catalog which bundles
 * exist and how large they are; SetDependencies then ties a map name to them. Downloads, their
 * sizes and clearing go by the map name, cache checks by the bundle name.
 */
#include <fstream>

#include <archive.h>
#include <archive_entry.h>

#include "CloudFixture.h"
#include "common/Paths.h"

namespace sw {
namespace {

// A bundle of one file, as the content pipeline makes them.
std::string Bundle(const std::string& name, const std::string& content) {
    // The archive is written into a buffer of fixed size, so 65536 bytes are added to the content
    // for the header, the padding and the end blocks; used tells how much of it was filled.
    std::vector<char> buffer(content.size() + (1 << 16));
    std::size_t used = 0;
    archive* writer = archive_write_new();
    archive_write_set_format_pax_restricted(writer);
    archive_write_open_memory(writer, buffer.data(), buffer.size(), &used);
    archive_entry* entry = archive_entry_new();
    archive_entry_set_pathname(entry, name.c_str());
    archive_entry_set_perm(entry, 0644);
    archive_entry_set_filetype(entry, AE_IFREG);
    // The size must be set before the header is written, because the tar header stands in front of
    // the data and states its length.
    archive_entry_set_size(entry, static_cast<la_int64_t>(content.size()));
    archive_write_header(writer, entry);
    archive_write_data(writer, content.data(), content.size());
    archive_entry_free(entry);
    // Closing writes out the last blocks and brings used up to date, so the string is cut from the
    // buffer after it.
    archive_write_close(writer);
    archive_write_free(writer);
    return std::string(buffer.data(), used);
}

using MapContentClient = CloudFixture;

TEST_F(MapContentClient, TheCatalogSizesDownloadsCachesAndClearsTheBackendsBundles) {
    const auto shelf = backend->DataDirectory() / "backend" / "maps";
    std::filesystem::create_directories(shelf);
    std::string bytes = Bundle("scene.txt", std::string(300'000, 'w'));
    // The unnamed stream closes at the end of this statement, so the file is complete before Sync
    // asks for it.
    std::ofstream(shelf / "map-2", std::ios::binary) << bytes;

    CloudServices& cloud = *SignedIn().cloud;
    AssetCatalog catalog(engine, folders.Path() / "cache");
    const auto bundles = Await(cloud.maps.Sync(catalog));
    const auto listed = std::ranges::find(bundles, std::string("map-2"), &ContentBundle::name);
    ASSERT_NE(listed, bundles.end());
    EXPECT_EQ(listed->size, bytes.size());

    catalog.SetDependencies("Map2", {"map-2"});
    EXPECT_EQ(catalog.GetDownloadSize("Map2"), bytes.size());
    const auto download = catalog.DownloadDependencies("Map2");
    std::vector<float> progress;
    RunUntil(
        [&] {
            // Read before IsDone, so the pass that ends the wait adds a sample too and
            // progress.back() is the value of the finished download.
            progress.push_back(download->GetProgress());
            return download->IsDone();
        },
        10);
    Await(download->GetTask());
    EXPECT_EQ(progress.back(), 1.f);
    EXPECT_TRUE(catalog.IsCached("map-2"));
    // What is cached no longer counts, so the size drops from the whole bundle to 0.
    EXPECT_EQ(catalog.GetDownloadSize("Map2"), 0u);
    EXPECT_EQ(ReadFile(catalog.GetBundleFolder("map-2") / "scene.txt").size(), 300'000u);
    catalog.ClearCache("Map2");
    EXPECT_FALSE(catalog.IsCached("map-2"));

    // A signed-out player fetches nothing.
    cloud.SignOut();
    const auto refused = catalog.DownloadDependencies("Map2");
    // The call itself does not throw: the refusal is kept in the task, and Result throws it once
    // the download is done.
    RunUntil([&] { return refused->IsDone(); }, 5);
    EXPECT_THROW(refused->GetTask().Result(), CloudAuthenticationError);
    EXPECT_FALSE(catalog.IsCached("map-2"));
}

}  // namespace
}  // namespace sw
