/*
 * Loads YAML files from a temporary folder into typed assets and checks either the objects that
 * come out or the text of the error. A key such as fish/pike is the path of the file below the
 * folder and also the name that references use, and its first part picks the registered kind. The
 * files must be written and the kinds registered before Load. FishData and MapData refer to each
 * other, so the good files form a cycle.
 */
#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/data/DataLibrary.h"
#include "support/TemporaryDirectory.h"

namespace sw {
namespace {

// The order counts, because a file may give a number instead of a name: type: 1 reads as Rare.
enum class FishType { Common, Rare, Epic, Legendary };
BOOST_DESCRIBE_ENUM(FishType, Common, Rare, Epic, Legendary)

struct MapData;

struct FishData : DataAsset {
    int id = 0;
    FishType type = FishType::Common;
    Vec2 weightRangeKg{0};
    float basePool = 1;
    // MapData is only declared at this point, which is enough for a DataRef and lets the two types
    // name each other.
    DataRef<MapData> map;

    // The field name given here lets the error point at the right line: basePool: 0 on the second
    // line of the file is reported as pike.yaml:2.
    void Validate(const DataCheck& check) const override { check.Require(basePool > 0, "basePool", "must be above 0"); }
};
// The loader goes by the fields listed here: their names are the keys in the file, and a key that
// is not among them is an error.
BOOST_DESCRIBE_STRUCT(FishData, (DataAsset), (id, type, weightRangeKg, basePool, map))

struct Scenes {
    AssetReferenceScene day;
    AssetReferenceScene night;
};
BOOST_DESCRIBE_STRUCT(Scenes, (), (day, night))

struct MapData : DataAsset {
    int id = 0;
    std::vector<DataRef<FishData>> fish;
    // A key that stands twice in the file is refused, so the later value does not quietly win.
    OrderedMap<int, float> poolBonus;
    Scenes scenes;
    Color water;

    int visits = 0;  // live state, not read from the file
};
BOOST_DESCRIBE_STRUCT(MapData, (DataAsset), (id, fish, poolBonus, scenes, water))

struct DataFixture : testing::Test {
    // Held by pointer so that a test can swap in a fresh directory between cases. folder is
    // initialized from it, so it comes second and has to be set again after a swap.
    std::unique_ptr<TemporaryDirectory> temporary = std::make_unique<TemporaryDirectory>();
    std::filesystem::path folder = temporary->Path();
    void Write(const std::string& key, const std::string& text) {
        const auto file = folder / (key + ".yaml");
        // Keys contain a slash, so the directory of the kind has to exist before the file can be
        // opened.
        std::filesystem::create_directories(file.parent_path());
        // Opening truncates, so writing a key a second time replaces the earlier file.
        std::ofstream(file) << text;
    }
    void Register(DataLibrary& library) {
        library.RegisterKind<FishData>("fish");
        library.RegisterKind<MapData>("maps");
    }
    // The lake lists both fish and each fish names the lake. The tench gives its type as a number,
    // and the pike leaves out basePool, which then stays at 1.
    void WriteGoodFiles() {
        Write("maps/forest-lake",
              "id: 1\n"
              "fish: [fish/pike, fish/tench]\n"
              "poolBonus: {1: 0.5, 3: 2}\n"
              "scenes:\n  day: ForestLakeDay\n  night: ForestLakeNight\n"
              "water: '#1E6F74'\n");
        Write("fish/pike", "id: 7\ntype: Epic\nweightRangeKg: [0.5, 12]\nmap: maps/forest-lake\n");
        Write("fish/tench", "id: 8\ntype: 1\nmap: maps/forest-lake\nbasePool: 3\n");
    }
};

using DataAssets = DataFixture;

TEST_F(DataAssets, ReferencesResolveToTheSameSharedObjectsEvenInACycle) {
    WriteGoodFiles();
    DataLibrary library(folder);
    Register(library);
    library.Load();

    // Data() is not told which library to use, yet the comparisons below show that it hands out
    // the same objects as library does.
    MapData& lake = Data().Get<MapData>("maps/forest-lake");
    FishData& pike = library.Get<FishData>("fish/pike");
    ASSERT_EQ(lake.fish.size(), 2u);
    EXPECT_EQ(lake.fish[0].Get(), &pike);
    EXPECT_EQ(pike.map.Get(), &lake);
    EXPECT_EQ(lake.fish[1]->map.Get(), &lake);
    lake.visits = 3;
    EXPECT_EQ(pike.map->visits, 3) << "every holder sees the same mutable asset";

    EXPECT_EQ(pike.type, FishType::Epic);
    EXPECT_EQ(lake.fish[1]->type, FishType::Rare);
    EXPECT_EQ(pike.weightRangeKg, Vec2(0.5f, 12));
    EXPECT_EQ(pike.basePool, 1.f) << "a field that the file lacks keeps its default";
    EXPECT_EQ(lake.poolBonus, (OrderedMap<int, float>{{1, 0.5f}, {3, 2.f}}));
    EXPECT_EQ(lake.scenes.night, AssetReferenceScene("ForestLakeNight"));
    EXPECT_EQ(lake.water, Rgb(0x1E6F74));
    EXPECT_EQ(library.GetAll<FishData>().size(), 2u);
    // The key exists but belongs to another kind, and the answer is null rather than an object of
    // the wrong type.
    EXPECT_EQ(library.Find<FishData>("maps/forest-lake"), nullptr);
}

TEST_F(DataAssets, ABrokenFileNamesFileLineAndField) {
    struct Case {
        std::string key, text, named;
    };
    const std::vector<Case> cases = {
        {"fish/pike", "id: 7\nweightRangeKg: [1, x]\n", "pike.yaml:2: weightRangeKg[1]: expected a number"},
        {"fish/pike", "id: 7\ntype: Huge\n", "pike.yaml:2: type: Huge is none of Common, Rare, Epic, Legendary"},
        {"fish/pike", "id: 7\n\nweight: 3\n", "pike.yaml:3: weight: there is no such field"},
        {"fish/pike", "id: 7\nmap: maps/nowhere\n", "pike.yaml:2: map: no data asset is called maps/nowhere"},
        {"fish/pike", "map: fish/tench\n", "pike.yaml:1: map: fish/tench is not the kind"},
        {"fish/pike", "id: 7\nbasePool: 0\n", "pike.yaml:2: basePool: must be above 0"},
        {"maps/forest-lake", "id: 1\npoolBonus:\n  1: 0.5\n  1: 2\n", "forest-lake.yaml:4: poolBonus.1: the key is"},
        {"maps/forest-lake", "id: 1\nscenes:\n  day: [a, b]\n", "forest-lake.yaml:3: scenes.day: expected an asset"},
        {"fish/pike", "id: [7\n", "pike.yaml:2: not valid YAML"},
        {"boats/raft", "id: 1\n", "raft.yaml:1: no kind of data asset"},
    };
    for (const Case& each : cases) {
        // Each case begins with good files in a new folder, so the one file written over or added
        // is the sole cause of the error.
        temporary = std::make_unique<TemporaryDirectory>();
        folder = temporary->Path();
        WriteGoodFiles();
        Write(each.key, each.text);
        DataLibrary library(folder);
        Register(library);
        try {
            library.Load();
            // Reached when Load does not throw. An exception of a type other than DataError is not
            // caught here and fails the test as well.
            ADD_FAILURE() << each.text << " loaded";
        } catch (const DataError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(each.named)) << each.text;
            EXPECT_THAT(error.what(), testing::HasSubstr(folder.string()));
        }
    }
}

}  // namespace
}  // namespace sw
