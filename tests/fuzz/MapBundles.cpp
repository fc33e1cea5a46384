#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzTargets.h"
#include "content/level/Landform.h"
#include "content/level/MapDownloads.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/data/DataAsset.h"
#include "support/TemporaryDirectory.h"

namespace sw::fuzz {
namespace {

// Whatever unpacking made must lie inside the bundle's folder and be plain files and folders.
void CheckUnpacked(const std::filesystem::path& folder) {
    if (!std::filesystem::exists(folder)) return;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file() && !entry.is_directory()) {
            throw FuzzFailure("The bundle left something that is not a plain file: " + entry.path().string());
        }
    }
}

}  // namespace

void FuzzMapBundles(const std::uint8_t* data, std::size_t size) {
    static const TemporaryDirectory work;
    const std::filesystem::path file = work.Path() / "map.bundle";
    const std::filesystem::path folder = work.Path() / "map";
    std::filesystem::remove_all(folder);
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), size);
    try {
        UnpackBundle(file, folder, "map.bundle");
    } catch (const AssetError&) {
        CheckUnpacked(work.Path());
        return;
    } catch (const std::filesystem::filesystem_error&) {
        // An entry that clashes with another (a file where a folder was): the download fails, as it should.
        CheckUnpacked(work.Path());
        return;
    }
    CheckUnpacked(work.Path());
    const std::filesystem::path landformFile = folder / content::MapDownloads::kLandformFile;
    if (!std::filesystem::is_regular_file(landformFile)) return;
    try {
        const content::Landform land = content::Landform::LoadFile(landformFile);
        // What the level's builder asks of it first: where the shore lies, how high the land is there.
        land.ShoreDistance(Vec2{10, 20});
        land.HeightAt(Vec2{-30, 5});
        land.WaterlineDistance();
        for (const content::Jetty& jetty : land.jetties) land.JettyEnd(jetty);
    } catch (const DataError&) {
    }
}

}  // namespace sw::fuzz
