/*
 * Puts a bundle, and a link leading outside, into the maps folder of a running backend and reads
 * them through the content routes. The listing, the single entry and the download must agree on
 * the same file. Names that lead out of the folder must look the same as a missing one.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "TestBackend.h"

namespace sw::test {
namespace {

TEST(MapContent, ServesTheBundlesOfItsFolderWithSizeHashAndRanges) {
    TestBackend backend;
    Player player = backend.NewPlayer();
    std::filesystem::create_directories(backend.DataDirectory() / "maps");
    std::string content;
    for (int i = 0; i < 100000; ++i) content += static_cast<char>('a' + i % 26);
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before it is listed.
    std::ofstream(backend.DataDirectory() / "maps" / "map-2.bundle", std::ios::binary) << content;
    std::filesystem::create_directories(backend.directory.Path() / "outside");
    std::ofstream(backend.directory.Path() / "outside" / "secret") << "secret";
    std::filesystem::create_symlink(backend.directory.Path() / "outside" / "secret",
                                    backend.DataDirectory() / "maps" / "link");

    // Besides the bundles of the game's own maps, which the catalogue folder holds.
    const Json list = player.Get("/cloud/content/maps").body["bundles"];
    // Starts as null and stays so if the bundle is not listed, which the assertion after the loop
    // catches.
    Json entry;
    for (const Json& listed : list) {
        EXPECT_NE(listed["name"], "link");
        if (listed["name"] == "map-2.bundle") entry = listed;
    }
    ASSERT_FALSE(entry.is_null());
    EXPECT_EQ(entry["size"], 100000);
    // Belongs to the exact content built above; changing that loop needs a new hash.
    EXPECT_EQ(entry["sha256"], "bc634ceb27746878af610424e3afd5024f31e06f1f3479deda6cb33a21258bf7");
    EXPECT_EQ(player.Get("/cloud/content/maps/map-2.bundle").body, entry);

    const Reply whole = player.Get("/cloud/content/maps/map-2.bundle/download");
    EXPECT_EQ(whole.status, 200);
    EXPECT_EQ(whole.text, content);
    // Both ends of a byte range count, so this asks for ten bytes.
    const Reply part = player.Get("/cloud/content/maps/map-2.bundle/download", {{"Range", "bytes=50000-50009"}});
    EXPECT_EQ(part.status, 206);
    EXPECT_EQ(part.text, content.substr(50000, 10));

    // %2F is an encoded slash and %2E an encoded dot, so the names hold no plain path for the
    // client or the router to resolve.
    for (const char* name : {"link", "..%2Foutside%2Fsecret", "%2E%2E", "missing"}) {
        EXPECT_EQ(player.Get(std::string("/cloud/content/maps/") + name + "/download").status, 404) << name;
    }
}

}  // namespace
}  // namespace sw::test
