/*
 * Checks how MapSO chooses a fish: the pool of each of three species, the targeted casts a bait
 * earns, the weight picked afterwards, and the travel point that decides the water depth. The
 * fixture wires map, hub, player, bait and hook together, and the tests change parts of that rig
 * before calling CalculatePool, DrawRandomFish or DrawRandomWeightForFish. Two kinds of state
 * outlive a call: the cast and target counters in the save, and the baitApplied mark on a species.
 * A targeted cast relies on marks left by an earlier computation, so several tests run
 * FullComputation first.
 */
#include <map>

#include <gtest/gtest.h>

#include "GameDataFixture.h"
#include "core/data/FishingDataSO.h"
#include "core/data/FishingEquipmentSO.h"
#include "core/data/MapSO.h"
#include "core/data/PlayerSO.h"
#include "support/ExpectedErrors.h"

namespace sw {
namespace {

// A map of three species, its hub, the player and a rig, built in code.
struct CatchDraw : GameDataFixture {
    std::shared_ptr<FakeRecords> records = std::make_shared<FakeRecords>();
    FishingEquipmentSO equipment;
    FishingDataSO hub;
    PlayerSO player;
    MapSO map;
    FishSO roach, tench, pike;
    BaitGroupSO bait;
    FishingHookSO hook;

    CatchDraw() {
        player.SetPlayerRecords(records);
        player.fishingEquipmentSO = DataRef<FishingEquipmentSO>(equipment);
        // A single entry keeps the player at level 1, so the weight share per level is read from
        // its first entry.
        player.experienceForLevel = {0};
        map.fishingDataSO = DataRef<FishingDataSO>(hub);
        map.player = DataRef<PlayerSO>(player);
        map.poolForCorrectFishingMethod = 10;
        map.poolForCorrectWaterDepth = 20;
        map.poolForCorrectTimeOfDay = 40;
        map.fastTravelPointsData = {{.inGamePosition = {0, 0, 0}, .waterDepth = WaterDepth::Shallow},
                                    {.inGamePosition = {100, 0, 0}, .waterDepth = WaterDepth::Deep}};
        for (FishSO* fish : {&roach, &tench, &pike}) map.mapFishes.emplace_back(*fish);
        roach.basePool = 100;
        tench.basePool = 50;
        pike.basePool = 30;
        tench.preferredPartOfDay = TimeOfDay::Night;
        pike.prefferedFishingMethod = FishingMethod::Spin;
        roach.weightRange = {0.1f, 2};
        hub.map = DataRef<MapSO>(map);
        // Both ranges have equal ends, so threshold 1 gives a factor of exactly 0.5 and threshold
        // 2 exactly 1, and drawn weights can be compared without a tolerance.
        hub.fishWeightData.weightThresholdPercentage[1] = {0.5f, 0.5f};
        hub.fishWeightData.weightThresholdPercentage[2] = {1, 1};
        bait.poolBonus = 1000;
        bait.fishes = {DataRef<FishSO>(tench)};
        equipment.coarseEquipment.baitSO = DataRef<BaitSO>(bait);
        equipment.coarseEquipment.fishingHookSO = DataRef<FishingHookSO>(hook);
    }
    // Runs no frames, unlike a real wait: a task that has not finished by now fails the
    // expectation.
    template <class T>
    T Run(Task<T> task) {
        EXPECT_TRUE(task.Done());
        return task.Result();
    }
    int Targeted() const { return save.GetInt(MapSO::TARGET_FISH_COUNT_KEY); }
    // A draw over every species: the run's quota is used up.
    void FullComputation() {
        // High, the strongest power, earns three casts a run, so a count of 3 leaves nothing due.
        // The draw still marks the bait's species.
        save.SetInt(MapSO::CAST_COUNT_KEY, 0);
        save.SetInt(MapSO::TARGET_FISH_COUNT_KEY, 3);
        Run(map.CalculatePool());
    }
    // A draw that is certainly targeted: three casts left in the run and three still due.
    void TargetedComputation() {
        // High makes three casts due, and a cast count of 3 leaves exactly three of the six. With
        // as many due as left, chance has no say.
        bait.itemPower = ItemPower::High;
        save.SetInt(MapSO::CAST_COUNT_KEY, 3);
        save.SetInt(MapSO::TARGET_FISH_COUNT_KEY, 0);
        Run(map.CalculatePool());
    }
};

TEST_F(CatchDraw, WeighsTheSpeciesByTheirPools) {
    // Without bonus points or power the bait changes neither the pools nor the choice of species,
    // yet it still leaves its mark.
    bait.poolBonus = 0;
    bait.itemPower = ItemPower::None;
    const int total = Run(map.CalculatePool());
    // Day, coarse, shallow: roach gets all three bonuses, tench two, pike two.
    EXPECT_EQ(roach.fishPool, 100 + 10 + 20 + 40);
    EXPECT_TRUE(roach.allConditionsMet);
    EXPECT_EQ(tench.fishPool, 50 + 10 + 20);
    EXPECT_EQ(pike.fishPool, 30 + 20 + 40);
    EXPECT_EQ(total, 170 + 80 + 90);
    EXPECT_TRUE(tench.baitApplied) << "the rig's bait marked its species";

    std::map<FishSO*, int> drawn;
    const int draws = 1500;
    // Each draw recomputes the pool and so counts as a cast: 1500 here and one above make the 1501
    // checked below.
    for (int i = 0; i < draws; ++i) ++drawn[Run(map.DrawRandomFish())];
    // For a share of one half, 1500 draws have a standard deviation of about 0.013, so 0.04 allows
    // roughly three of them.
    EXPECT_NEAR(drawn[&roach] / double(draws), 170.0 / 340, 0.04);
    EXPECT_NEAR(drawn[&tench] / double(draws), 80.0 / 340, 0.04);
    EXPECT_NEAR(drawn[&pike] / double(draws), 90.0 / 340, 0.04);
    EXPECT_EQ(save.GetInt(MapSO::CAST_COUNT_KEY), draws + 1);

    // The walk: n = 0 lands on the first species with a pool; past the pool is an error.
    roach.fishPool = 0;
    // The tench still holds 80 points and the roach none, so the valid numbers are 0 to 79 and 80
    // is the first one outside.
    map.castFishPool = {&roach, &tench};
    EXPECT_EQ(map.GetRandomFish(0), &tench);
    ExpectError("Drawn number outside of pool");
    EXPECT_EQ(map.GetRandomFish(80), nullptr);
}

TEST_F(CatchDraw, GuaranteesTheBaitsTargetedCastsInEachRunOfSix) {
    FullComputation();  // the tench is marked as the bait's target: a targeted cast offers it alone
    struct Case {
        ItemPower power;
        int perRun;
    };
    for (const Case each :
         {Case{ItemPower::Low, 1}, {ItemPower::Average, 2}, {ItemPower::High, 3}, {ItemPower::None, 0}}) {
        bait.itemPower = each.power;
        // Restarts both counters for the next power. The tench keeps its mark, which lives on the
        // species and not in the save.
        save.DeleteAll();
        std::vector<int> targetedPerRun(10, 0);
        for (int cast = 0; cast < 60; ++cast) {
            Run(map.CalculatePool());
            // Which casts of a run are targeted is left open; their number in each group of six
            // must hold.
            if (map.castFishPool == std::vector<FishSO*>{&tench}) ++targetedPerRun[cast / 6];
            if (cast % 6 == 5) EXPECT_EQ(Targeted(), 0) << "a run's last cast starts the count anew";
        }
        EXPECT_EQ(targetedPerRun, std::vector<int>(10, each.perRun)) << static_cast<int>(each.power);
    }
}

TEST_F(CatchDraw, OffersOnlyTheTargetedSpeciesOnATargetedCast) {
    FullComputation();  // marks the tench
    TargetedComputation();
    EXPECT_EQ(map.castFishPool, std::vector<FishSO*>{&tench});
    EXPECT_EQ(Targeted(), 1);

    // Among the targeted, those that met all three preferences push out the rest.
    bait.fishes = {DataRef<FishSO>(tench), DataRef<FishSO>(roach)};
    // The roach has just joined the bait's list and bears no mark until a full draw has run.
    FullComputation();
    TargetedComputation();
    // The roach suits day, coarse and shallow; the tench prefers night and so meets two of the
    // three.
    EXPECT_EQ(map.castFishPool, std::vector<FishSO*>{&roach});
    EXPECT_EQ(Run(map.CalculatePool()), roach.fishPool) << "the fourth cast of the run is targeted too";
}

TEST_F(CatchDraw, FallsBackToAFullDrawWhenNoSpeciesWasTargetedYet) {
    bait.itemPower = ItemPower::High;
    // With an empty list no species gets marked, so the targeted cast that is due finds no
    // candidate.
    bait.fishes.clear();
    save.SetInt(MapSO::CAST_COUNT_KEY, 3);
    const int total = Run(map.CalculatePool());
    EXPECT_EQ(map.castFishPool.size(), 3u);
    EXPECT_GT(total, 0);
    EXPECT_EQ(Targeted(), 1) << "the attempt still counts";
}

TEST_F(CatchDraw, MakesNoTargetedCastWithoutABait) {
    FullComputation();  // the tench is marked as a bait's target
    // The tench keeps its mark, so the empty bait slot alone has to prevent a targeted cast.
    equipment.coarseEquipment.baitSO = {};
    save.SetInt(MapSO::CAST_COUNT_KEY, 5);  // the last cast of a run, with nothing targeted yet
    save.SetInt(MapSO::TARGET_FISH_COUNT_KEY, 0);
    Run(map.CalculatePool());
    EXPECT_EQ(map.castFishPool.size(), 3u);
    EXPECT_EQ(save.GetInt(MapSO::CAST_COUNT_KEY), 6);
}

TEST_F(CatchDraw, DrawsTheWeightFromTheHooksThresholdAndTheLevelsShare) {
    player.playerLevelToMaxFishWeight.maxFishWeightForTiers = {{FishTier::A, {0.5f}}};
    hub.fish = DataRef<FishSO>(roach);
    // Threshold 2 is certain here. Level 1 allows 0.5 of the roach's largest weight, 2, and the
    // factor 1 leaves 1.
    hook.weightThresholdPercentage = {{2, 1.f}};
    EXPECT_EQ(Run(map.DrawRandomWeightForFish()), 1.f) << "factor 1 of half the largest weight";
    EXPECT_EQ(hub.fishWeightData.pickedFishThresholdId, 2);

    hook.weightThresholdPercentage = {{1, 0.5f}, {2, 0.4f}};
    std::map<int, int> picked;
    for (int i = 0; i < 2000; ++i) ++picked[hook.GetRandomWeightThreshold()];
    EXPECT_NEAR(picked[1] / 2000.0, 0.6, 0.04) << "past the sum of 0.9 comes the fallback, 1";
    EXPECT_NEAR(picked[2] / 2000.0, 0.4, 0.04);
    // The shares add up to 0.9, so the table does not validate, although drawing from it still
    // works.
    EXPECT_FALSE(hook.ValidateThresholds());

    hook.weightThresholdPercentage = {{7, 1.f}};  // a threshold the hub has no range for
    EXPECT_EQ(Run(map.DrawRandomWeightForFish()), 0.1f) << "the species' least weight";
    equipment.coarseEquipment.fishingHookSO = {};
    Run(map.DrawRandomWeightForFish());
    EXPECT_EQ(hub.fishWeightData.pickedFishThresholdId, 1) << "a rig without a hook takes the fallback";

    hub.fish = {};
    // The 3 is a marker value that shows whether the failing call touched the weight.
    hub.fishWeightData.fishWeightKg = 3;
    const Task<float> none = map.DrawRandomWeightForFish();
    EXPECT_TRUE(none.Failed());
    EXPECT_EQ(hub.fishWeightData.fishWeightKg, 3.f) << "nothing is written";
    EXPECT_THROW(none.Result(), std::logic_error);
}

TEST_F(CatchDraw, FindsTheNearestFastTravelPointForTheDepth) {
    map.fastTravelPointsData.push_back({.inGamePosition = {-100, 0, 0}, .waterDepth = WaterDepth::Deep});
    // The distances are 60, 40 and 160, so the deep point at index 1 wins.
    EXPECT_EQ(map.GetClosestPointId({60, 0, 0}), 1);
    EXPECT_EQ(map.GetClosestPointId({50, 0, 0}), 0) << "a tie goes to the lower index";
    EXPECT_EQ(map.GetClosestPointId({-50, 0, 0}), 0);
    // The rod's end is 10 away from the deep point at index 1, and the pool takes its depth from
    // there: the roach gets 150 instead of 170.
    hub.rodData.SetRodEndPosition({90, 0, 0});
    bait.poolBonus = 0;
    Run(map.CalculatePool());
    EXPECT_EQ(roach.fishPool, 100 + 10 + 40) << "deep water: no depth bonus for the roach";
}

}  // namespace
}  // namespace sw
