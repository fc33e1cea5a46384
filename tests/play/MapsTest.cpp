/*
 * Plays the downloadable maps through the test driver and checks both the journey and what waits
 * at its end. A map's name leads to its MapSO, which gives the scene keys and travel points, and
 * the same name finds the bundle and the landform. Order matters in the first test, which reads
 * download sizes before and after the journey that fetches the map. The second test puts broken
 * bundles in the session's own folder, sees the journey refused, then removes the copy and travels
 * again.
 */
#include <fstream>

#include "GameSession.h"
#include "common/Paths.h"
#include "content/level/Landform.h"
#include "content/level/MapDownloads.h"
#include "core/data/FishingDataSO.h"
#include "core/data/GameScenes.h"
#include "core/data/MapSO.h"
#include "fishing/input/PlayerInput.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/data/DataLibrary.h"
#include "platform/scene/Engine.h"
#include "support/ExpectedErrors.h"
#include "world/WaterDetection.h"

namespace sw {
namespace {

// Binary mode keeps line endings as they are, so two files compare byte for byte. A file that
// cannot be opened reads as an empty string.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

struct Map {
    int id;
    std::string name;
};

// The maps that come from the backend, played by a veteran who may go anywhere.
struct DownloadedMaps : VeteranSession {
    static const MapSO& MapData(const std::string& name) { return Data().Get<MapSO>("maps/" + name); }
    // Every key under which a map's scenes are loaded or downloaded.
    static std::vector<std::string> SceneKeys(const std::string& name) {
        const LevelGameSceneSO& scenes = *MapData(name).levelGameSceneSO;
        return {scenes.sceneReferenceAddressableKey, scenes.sceneReference.key,
                scenes.nightGameScene->sceneReference.key, scenes.shallowWaterGameSceneSO->sceneReference.key,
                scenes.deepWaterGameSceneSO->sceneReference.key};
    }
    FishingStateData& FishingState() { return Data().Get<FishingDataSO>("fishing-data").fishingStateData; }
    Object& Player() { return *driver->GetRuntime().GetEngine().FindWithTag("Player"); }
    void TravelTo(const FastTravelPointData& point) {
        FastTravelPlayerInput::OnFastTravel.Raise(point.inGamePosition, FromEuler(point.inGameRotation));
        Run("step 0.5");
    }
    // The served bundle of a map, as the backend of this game keeps it in its own folder.
    std::filesystem::path ServedCopy(const std::string& name) {
        const auto folder = data.Path() / "backend" / "maps";
        // A stream opened for writing creates the file but not its folders, so they must exist
        // before the path is handed out.
        std::filesystem::create_directories(folder);
        return folder / content::MapDownloads::BundleName(name);
    }
};

struct EveryDownloadedMap : DownloadedMaps, testing::WithParamInterface<Map> {};

TEST_P(EveryDownloadedMap, IsDownloadedWithAllItsScenesAndLandsAFishAtEveryTravelPoint) {
    Run("settle");
    {
        const Map& map = GetParam();
        // The map must still be waiting for download here, or the zero sizes after the journey
        // would prove nothing.
        for (const std::string& key : SceneKeys(map.name)) EXPECT_GT(Assets().GetDownloadSize(key), 0u) << key;
        EXPECT_EQ(Run(fmt::format("travel {} day", map.id))["scene"], "levels/" + map.name + "/day");
        for (const std::string& key : SceneKeys(map.name)) EXPECT_EQ(Assets().GetDownloadSize(key), 0u) << key;
        const std::string bundle = content::MapDownloads::BundleName(map.name);
        EXPECT_EQ(ReadAll(Assets().GetBundleFolder(bundle) / content::MapDownloads::kLandformFile),
                  ReadAll(AssetsDirectory() / "maps" / (map.name + ".yaml")))
            << "the served bundle holds the map's landform as it stands: run scripts/pack-maps";

        const content::Landform land = content::Landform::Load(map.name);
        bool shallow = false, deep = false;
        for (const FastTravelPointData& point : MapData(map.name).fastTravelPointsData) {
            SCOPED_TRACE(point.pointName.key);
            TravelTo(point);
            // Read after the half step in TravelTo, so it is where the player came to stand, not
            // the position stored with the point.
            const Vec3 at = Player().GetPosition();
            EXPECT_TRUE(land.ShoreDistance({at.x, at.z}) > land.WaterlineDistance() || at.y > land.DeckHeight())
                << "on land or a jetty";
            Player().GetComponent<WaterDetection>()->PerformCheck();
            // Asserted rather than expected: where no cast is possible the attempts below are
            // pointless, so the test for this map ends here.
            ASSERT_TRUE(FishingState().GetCanCastRod()) << "faces castable water";
            (point.waterDepth == WaterDepth::Deep ? deep : shallow) = true;
            bool landed = false;
            for (int attempt = 0; attempt < 3 && !landed; ++attempt) {
                // A bot's attempt may miss the strike; the point must give a fish within a few.
                landed = driver->Execute("fish coarse")["result"] == "SUCCESS";
                if (landed) {
                    Run("step 1");
                    Tap("ContinueButton");
                }
                // Hit or miss, the player is put back afterwards, so the next attempt starts from
                // the same spot.
                Run("settle");
                TravelTo(point);
            }
            EXPECT_TRUE(landed);
        }
        // A depth other than Deep counts as shallow, so the map needs at least one point of both
        // sorts.
        EXPECT_TRUE(shallow && deep);
        EXPECT_EQ(Run(fmt::format("travel {} night", map.id))["scene"], "levels/" + map.name + "/night");
    }
    EXPECT_EQ(State()["errors"], 0);
}

// The cases are named Map2 to Map5 by id, because GoogleTest allows no hyphen in a test name and
// "mountain-lake" has one.
INSTANTIATE_TEST_SUITE_P(Maps, EveryDownloadedMap,
                         testing::Values(Map{2, "river"}, Map{3, "mountain-lake"}, Map{4, "marsh"}, Map{5, "sea-bay"}),
                         [](const testing::TestParamInfo<Map>& info) { return fmt::format("Map{}", info.param.id); });

TEST_F(DownloadedMaps, AnInterruptedOrCorruptedDownloadLeavesNothingAndTheNextOneSucceeds) {
    Run("settle");
    const std::string whole = ReadAll(AssetsDirectory() / "backend" / "maps" / "marsh.bundle");
    const std::string scene = State()["scene"];
    std::string corrupted = whole;
    // Flips one bit of byte 600 and leaves the length as it was, so a check of size alone would
    // let this copy pass.
    corrupted[600] ^= 0x20;
    for (const std::string& broken : {whole.substr(0, whole.size() / 3), corrupted}) {
        // The backend now serves other bytes than those it listed, as when a connection breaks or data rots.
        std::ofstream(ServedCopy("marsh"), std::ios::binary) << broken;
        // Execute hands back the refusal so that it can be checked here. The stream above is a
        // temporary, closed at the end of its statement, so the bytes are written out before the
        // journey starts.
        EXPECT_FALSE(driver->Execute("travel 4 day")["ok"].get<bool>());
        EXPECT_FALSE(Assets().IsCached("marsh.bundle"));
        EXPECT_FALSE(std::filesystem::exists(Assets().GetBundleFolder("marsh.bundle"))) << "nothing is left behind";
        EXPECT_EQ(State()["scene"], scene) << "the current map stays";
    }
    // The session is not restarted, so this also shows that two failed journeys do not block a
    // later one.
    std::filesystem::remove(ServedCopy("marsh"));
    EXPECT_EQ(Run("travel 4 day")["scene"], "levels/marsh/day");
    EXPECT_TRUE(Assets().IsCached("marsh.bundle"));
}

}  // namespace
}  // namespace sw
