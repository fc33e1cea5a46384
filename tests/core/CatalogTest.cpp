/*
 * Loads the game's shipped data and checks it twice over: as it is, and with single values
 * spoiled. The first fixture loads the real folder and counts and cross-checks maps, fish,
 * equipment and player levels, then confirms that the text keys found in the files exist in the
 * string tables. The second copies the folder, changes one place in one file and expects loading
 * to fail with a message that names the file and the field. The numbers and quoted snippets here
 * mirror the data files, so a change to those files often needs one here too.
 */
#include <fstream>
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/Paths.h"
#include "core/data/ChestsDataSO.h"
#include "core/data/FishingDataSO.h"
#include "core/data/GameData.h"
#include "core/data/GameFishingEquipmentSO.h"
#include "core/data/GameScenes.h"
#include "core/data/MapSO.h"
#include "core/data/PlayerAvatarSO.h"
#include "core/data/PlayerSO.h"
#include "platform/strings/StringTables.h"
#include "support/TemporaryDirectory.h"

namespace sw {
namespace {

// Every text key the data names, found by walking the files' values.
void CollectTextKeys(const std::filesystem::path& folder, std::set<std::string>& keys) {
    // Reads the files as plain lines, without parsing them, so a key is found in whatever field it
    // stands.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream file(entry.path());
        for (std::string line; std::getline(file, line);) {
            for (const char* table : {"Fish/", "Maps/", "Equipment/", "Chests/", "Currencies/"}) {
                for (auto at = line.find(table); at != std::string::npos; at = line.find(table, at + 1)) {
                    // A match counts at the start of a line or after a space. Inside a longer word
                    // or path, as in "Old/Fish/x", it is skipped.
                    if (at > 0 && line[at - 1] != ' ') continue;
                    std::size_t end = at;
                    // The key runs on through letters, digits, underscores and slashes and ends at
                    // anything else, such as a comma or quote. The cast is needed because isalnum
                    // must not be given a negative char.
                    while (end < line.size() && (std::isalnum(static_cast<unsigned char>(line[end])) ||
                                                 line[end] == '_' || line[end] == '/')) {
                        ++end;
                    }
                    keys.insert(line.substr(at, end - at));
                }
            }
        }
    }
}

struct ShippedCatalog : testing::Test {
    DataLibrary library{AssetsDirectory() / "data"};
    // Loading reports bad data by throwing, so a fault in the shipped files fails the tests here,
    // before their bodies run.
    void SetUp() override { GameData::Load(library); }
};

TEST_F(ShippedCatalog, LoadsAndHoldsWhatTheGameShips) {
    const auto maps = library.GetAll<MapSO>();
    ASSERT_EQ(maps.size(), 5u);
    const WorldMapSO& world = library.Get<WorldMapSO>("world-map");
    // Map id to the player level that opens it.
    const std::map<int, int> unlockLevels{{1, 1}, {2, 2}, {3, 4}, {4, 6}, {5, 9}};
    for (const auto& [id, level] : unlockLevels) {
        const MapSO* map = world.GetMapSOForId(id);
        ASSERT_NE(map, nullptr) << id;
        EXPECT_EQ(map->minimumPlayerLevel, level) << map->GetKey();
        const LevelGameSceneSO& scenes = *map->levelGameSceneSO;
        // Equal keys collapse in the set, so fewer than four entries means that two of the map's
        // day, night, shallow and deep scenes are the same.
        const std::set<std::string> keys{scenes.sceneReference.key, scenes.nightGameScene->sceneReference.key,
                                         scenes.shallowWaterGameSceneSO->sceneReference.key,
                                         scenes.deepWaterGameSceneSO->sceneReference.key};
        EXPECT_EQ(keys.size(), 4u) << map->GetKey() << " has four scenes of its own";
    }

    const auto species = library.GetAll<FishSO>();
    EXPECT_EQ(species.size(), 40u);
    std::set<std::string> names;
    for (const FishSO* fish : species) names.insert(fish->GetKey());
    for (const char* wanted :
         {"fish/brown-bullhead", "fish/chinook-salmon", "fish/sockeye-salmon", "fish/tench", "fish/koi",
          "fish/brown-trout", "fish/rainbow-trout", "fish/brook-trout", "fish/lake-trout"}) {
        EXPECT_TRUE(names.contains(wanted)) << wanted;
    }
    std::set<std::string> onMaps;
    for (const MapSO* map : maps) {
        for (const auto& fish : map->mapFishes) onMaps.insert(fish.GetKey());
    }
    // Comparing the sets checks both ways: a species that lives nowhere fails, and so does a map
    // that names a fish outside the catalog.
    EXPECT_EQ(onMaps, names) << "every species lives on a map";
    EXPECT_EQ(library.Get<FishListSO>("fish-list").fishSODictionary.size(), 40u);

    const auto& catalog = library.Get<GameFishingEquipmentSO>("equipment/catalog");
    const auto count = [&](PartType type, FishingMethod method) {
        int n = 0;
        for (const int key : catalog.GetAllItemsSortedKeysListByType(type)) {
            // The answer is a bool, added as 0 or 1. A part that suits both methods is counted
            // under each of them.
            n += catalog.GetPart(type, key)->IsAvailableForFishingMethod(method);
        }
        return n;
    };
    EXPECT_EQ(count(PartType::Rod, FishingMethod::Coarse), 6);
    EXPECT_EQ(count(PartType::Rod, FishingMethod::Spin), 6);
    EXPECT_EQ(count(PartType::Hook, FishingMethod::Coarse), 6);
    EXPECT_EQ(count(PartType::Hook, FishingMethod::Spin), 6);
    EXPECT_EQ(count(PartType::Bait, FishingMethod::Coarse), 12);
    EXPECT_EQ(count(PartType::Bait, FishingMethod::Spin), 12);
    EXPECT_EQ(catalog.allReels.size(), 6u);
    EXPECT_EQ(catalog.allLines.size(), 6u);
    EXPECT_EQ(catalog.allFloats.size(), 6u);
    EXPECT_EQ(catalog.allLures.size(), 9u);
    ASSERT_EQ(catalog.allBoats.size(), 4u);
    EXPECT_EQ(std::ranges::count_if(catalog.allBoats, [](const auto& boat) { return boat.second->vipOnly; }), 1);

    // The lure slots: gold, experience and weight, each in three powers.
    std::set<std::pair<BonusType, ItemPower>> lures;
    // There are nine lures and nine different pairs of first bonus and power are expected, so no
    // two lures may share a pair.
    for (const auto& [key, lure] : catalog.allLures) {
        lures.insert({lure->equipmentBonuses.bonuses.front().GetBonusType(), lure->itemPower});
    }
    EXPECT_EQ(lures.size(), 9u);

    const PlayerSO& player = library.Get<PlayerSO>("player");
    EXPECT_EQ(player.MaxLevel(), 20);
    // One less than the 20 levels, because the first entry is the gold for reaching level 2 and
    // level 1 is where the player starts.
    EXPECT_EQ(player.goldForLevel.size(), 19u);
    EXPECT_EQ(player.expMultiplier.multiplier.size(), 21u);
    EXPECT_EQ(player.playerLevelToMaxFishWeight.maxFishWeightForTiers.size(), 4u);
    const auto& avatars = library.Get<PlayerAvatarSO>("avatars");
    EXPECT_EQ(avatars.avatarData.size(), 10u);
    EXPECT_EQ(library.Get<ChestsDataSO>("chests").chestData.size(), 4u);
}

TEST_F(ShippedCatalog, NamesOnlyTextsThatTheStringTablesHold) {
    StringTables strings(AssetsDirectory() / "strings");
    strings.Load();
    std::set<std::string> keys;
    CollectTextKeys(AssetsDirectory() / "data", keys);
    // Without this, a search that found no keys would leave the loop below empty and the test
    // would pass without checking anything.
    EXPECT_GT(keys.size(), 200u);
    for (const std::string& key : keys) EXPECT_TRUE(strings.Has(LocalizedText(key))) << key;
}

// A copy of the shipped data with one file changed.
struct BrokenCatalog : testing::Test {
    TemporaryDirectory folder;
    void Change(const std::string& key, const std::string& from, const std::string& to) {
        // Copies into the temporary folder, so the shipped files are never altered. The folder
        // must be empty, because this copy option raises an error on files that already exist.
        std::filesystem::copy(AssetsDirectory() / "data", folder.Path(), std::filesystem::copy_options::recursive);
        const auto file = folder.Path() / (key + ".yaml");
        std::string text = ReadFile(file);
        // Finds the first place where the text occurs, and just that one is replaced, so the
        // snippet must be long enough to hit the right spot.
        const auto at = text.find(from);
        // A failed assertion leaves this function but not the calling test. The data then stays
        // unchanged, loads, and the case fails there as well.
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before loading starts.
        std::ofstream(file) << text;
    }
    std::string LoadError() {
        DataLibrary library(folder.Path());
        try {
            GameData::Load(library);
        } catch (const DataError& error) {
            return error.what();
        }
        // Stands for success. It contains none of the expected messages, so a broken catalog that
        // loads anyway fails its case.
        return "loaded";
    }
};

TEST_F(BrokenCatalog, NamesTheFileTheLineAndTheField) {
    struct Case {
        // The last field is a part of the expected message, not the whole of it.
        std::string key, from, to, named;
    };
    // An empty third text deletes the snippet. The file named may differ from the one changed,
    // since some rules span files: raising the forest lake's level is reported in the world map.
    // For the hook, going from 0.125 to 0.25 lifts a total of 1 to 1.125.
    const std::vector<Case> cases = {
        {"fish/tench", "basePool: 40", "basePool: 0", "tench.yaml:11: basePool: must be above 0"},
        {"fish/tench", "goldReward: 15", "goldReward: -1", "tench.yaml:15: goldReward: must be above 0"},
        {"fish/tench", "weightRange: [0.3, 5.5]", "weightRange: [5.5, 0.3]", "tench.yaml:10: weightRange"},
        {"fish/tench", "    - {weightThresholdId: 5, fishScale: 1.2, fishingState: WinPanelHoldInHands}\n", "",
         "tench.yaml:18: winPanelData: must have the weight thresholds 1, 2, 3, 4, 5"},
        {"equipment/hooks/carp-hook", "  5: 0.125", "  5: 0.25",
         "carp-hook.yaml:12: weightThresholdPercentage: the "
         "probabilities must add up to exactly 1"},
        {"equipment/rods/oak-carp-rod", "availableFishingMethods: [Coarse]", "availableFishingMethods: [Spin]",
         "oak-carp-rod.yaml:1: itemId: the fourth character must be 1"},
        {"equipment/boats/aluminium-skiff", "isIndestructible: true", "isIndestructible: false",
         "aluminium-skiff.yaml:12: isIndestructible: a boat must be indestructible"},
        {"maps/mountain-lake", "  - fish/chinook-salmon\n", "",
         "mountain-lake.yaml:43: mapFishes: needs a species of each of the four rarities"},
        {"maps/forest-lake", "minimumPlayerLevel: 1", "minimumPlayerLevel: 2",
         "world-map.yaml:2: mapsData: the map with id 1 must be open from level 1"},
        {"fishing-data", "    1: 1.0\n", "    1: 0\n", "fishing-data.yaml:18: fishWeightData.weightThresholdIDToExp"},
        {"player", "goldForLevel: [100,", "goldForLevel: [0,", "player.yaml:17: goldForLevel: the gold for level 2"},
        {"player", "expMultiplier:\n  multiplier: [1.0,", "expMultiplier:\n  multiplier: [0.5,",
         "player.yaml:34: expMultiplier.multiplier: must be 1 or more"},
        {"world-map", "map: maps/forest-lake", "map: maps/river", "world-map.yaml:8: mapsData[1].map: another map"},
        {"equipment/catalog", "  10500005: equipment/floats/glow-float\n", "",
         "catalog.yaml:67: allFloats: does not "
         "list the part equipment/floats/glow"},
        {"chests", "chestFishType: Legendary", "chestFishType: Epic", "chests.yaml:17: chestData[3].chestFishType"},
    };
    for (const Case& each : cases) {
        // Starts each case from a fresh copy, so that the change made by the case before does not
        // remain and the copying meets no existing files.
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directories(folder.Path());
        Change(each.key, each.from, each.to);
        const std::string error = LoadError();
        EXPECT_THAT(error, testing::HasSubstr(each.named)) << each.key << ": " << each.to;
        // The message must also hold the folder's path, so that the reader can tell which copy of
        // the data was at fault.
        EXPECT_THAT(error, testing::HasSubstr(folder.Path().string()));
    }
}

}  // namespace
}  // namespace sw
