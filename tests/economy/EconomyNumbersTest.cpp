/*
 * Checks the economy's number rules against worked values: VIP levels, countdowns, purchase id
 * ranges, the pack of the day and competition scores. The rules are called directly on data built
 * inside each test. The fixture gives the engine a clock that starts on the first day of a year,
 * and the countdown inputs are written as offsets from that moment. Many inputs sit on either side
 * of a boundary, so a changed comparison or rounding shows at once.
 */
#include <gtest/gtest.h>

#include "common/Clock.h"
#include "core/data/FishSO.h"
#include "core/data/FishingDataSO.h"
#include "core/data/MapSO.h"
#include "core/data/PlayerSO.h"
#include "economy/competitions/Competitions.h"
#include "economy/licences/LicensesManager.h"
#include "economy/shop/VirtualShopManager.h"
#include "economy/shop/VirtualShopPages.h"
#include "economy/vip/FreeClaims.h"
#include "platform/scene/Engine.h"

namespace sw {
namespace {

// 2026-01-01 00:00 UTC, the first day of the year.
constexpr std::int64_t kNewYear = 1'767'225'600'000;

// The clock is declared before the engine and so outlives it. InMs counts from the new year and
// not from the clock's present time, so its results are offsets from now only while a test has not
// advanced the clock.
struct EconomyNumbersTest : testing::Test {
    Clock clock{FromUnixMilliseconds(kNewYear)};
    Engine engine;
    EconomyNumbersTest() { engine.SetClock(clock); }
    std::int64_t InMs(double seconds) const { return kNewYear + static_cast<std::int64_t>(seconds * 1000); }
};

TEST_F(EconomyNumbersTest, VipLevelsCountTheThresholdsReached) {
    PlayerSO player;
    player.vipPointsForLevel = {0, 500, 1500, 4000};
    // The level is the number of thresholds at or below the points: 499 reaches only the 0, while
    // 500 reaches 0 and 500 and gives 2. Points beyond the last threshold stay at the top level,
    // 4.
    for (const auto [points, level] : {std::pair{0, 1}, {499, 1}, {500, 2}, {3999, 3}, {4000, 4}, {9000, 4}}) {
        EXPECT_EQ(player.VipLevelForPoints(points), level) << points;
    }
    // Level 1 is not a floor. It comes from the threshold of 0 above, so with a table that starts
    // at 100, 50 points reach nothing and give level 0.
    player.vipPointsForLevel = {100};
    EXPECT_EQ(player.VipLevelForPoints(50), 0);
    player.vipPointsForLevel = {};
    EXPECT_EQ(player.VipLevelForPoints(50), 0);
    EXPECT_EQ(player.MaxVipLevel(), 0);
}

TEST_F(EconomyNumbersTest, RemainingTimesAreWholeSecondsNeverBelowZero) {
    // The fraction is dropped, not rounded: 2.9 s left reads as 2. A time already past reads as 0.
    EXPECT_EQ(LicenseTimes::GetSecondsToLicenseEnd(InMs(2.9)), 2);
    EXPECT_EQ(LicenseTimes::GetSecondsToLicenseEnd(InMs(-1)), 0);
    EXPECT_FALSE(LicenseTimes::IsActive(InMs(-1)));
    EXPECT_EQ(LicenseTimes::GetSecondsToLicenseEnd(-1), 0);  // the placeholder before the first read
    EXPECT_EQ(ClaimTimes::GetSecondsToClaim(InMs(1.5)), 1);
    // A claim opens when no whole second is left. 1.5 s still holds one, while 0.4 s is cut to 0
    // and can be claimed a little early.
    EXPECT_FALSE(CanClaim(FreeCoinsStateData{InMs(1.5), 0, 0}));
    EXPECT_TRUE(CanClaim(FreeCoinsStateData{InMs(0.4), 0, 0}));
    // Unlike the count of seconds, the time span keeps its sign once the moment has passed.
    EXPECT_LT(ClaimTimes::GetTimeSpanToClaim(InMs(-3)).count(), 0);
    // For VIP points the time alone is not enough: with the same moment passed, the first flag
    // decides.
    EXPECT_FALSE(CanClaim(FreeVipPointsStateData{InMs(-3), false, false, 10}));
    EXPECT_TRUE(CanClaim(FreeVipPointsStateData{InMs(-3), true, false, 10}));
    EXPECT_TRUE(CanClaim(FreeCoinsStateData{}));       // an empty record: claimable at once
    EXPECT_FALSE(CanClaim(FreeVipPointsStateData{}));  // but no VIP points
}

TEST_F(EconomyNumbersTest, PurchaseIdsRouteByTheirRanges) {
    // The pairs mark the edges: 20400000 and 20499999 are both bait, and 20500000 no longer is. An
    // id that is not a number must answer false to all three questions.
    for (const auto [id, bait, lure, pack] : {std::tuple{"20399999", false, false, false},
                                              {"20400000", true, false, false},
                                              {"20499999", true, false, false},
                                              {"20500000", false, false, false},
                                              {"20799999", false, true, false},
                                              {"20800000", false, false, false},
                                              {"20900000", false, false, true},
                                              {"DAILY_QUEST_REWARD", false, false, false}}) {
        EXPECT_EQ(VirtualShopManager::IsBaitPurchase(id), bait) << id;
        EXPECT_EQ(VirtualShopManager::IsLurePurchase(id), lure) << id;
        EXPECT_EQ(VirtualShopManager::IsPackPurchase(id), pack) << id;
    }
    EXPECT_EQ(VirtualShopManager::GetSpecialPurchaseId(static_cast<VirtualShopManager::SPECIAL_PURCHASE_TYPES>(3)), "");

    using Methods = std::vector<FishingMethod>;
    using enum FishingMethod;
    // The methods are compared as vectors, so their order counts: a line that serves both must
    // list Coarse before Spin. An id of no known part, or one as short as "1", gives no type and
    // an empty list.
    for (const auto& [id, type, methods] : {std::tuple{"10000000", std::optional(PartType::Rod), Methods{Coarse}},
                                            {"10310010", std::optional(PartType::Hook), Methods{Spin}},
                                            {"10120000", std::optional(PartType::Line), Methods{Coarse, Spin}},
                                            {"10750000", std::optional<PartType>(), Methods{}},
                                            {"1", std::optional<PartType>(), Methods{}}}) {
        const VirtualShopManager::InventoryItemCustomDefinition item(InventoryItemDefinition{id});
        EXPECT_EQ(item.idResolver.partType, type) << id;
        EXPECT_EQ(item.idResolver.fishingMethods, methods) << id;
    }
}

TEST_F(EconomyNumbersTest, DayPacksRotateByTheDayOfTheYear) {
    VirtualShopPackListSO list;
    std::vector<std::unique_ptr<VirtualShopPackSO>> packs;
    // Each pack's id equals the key it is filed under, so the id of the pack returned tells which
    // key was chosen. The packs are held by pointer because the list refers to them while the
    // vector grows.
    for (int key = 0; key < 7; ++key) {
        packs.push_back(std::make_unique<VirtualShopPackSO>());
        packs.back()->economyId = key;
        list.dayPack[key] = PackList{{DataRef<VirtualShopPackSO>(*packs.back())}};
    }
    const auto keyOn = [&](int day) {
        // Advance takes a step, not a date, so the present time is subtracted. This lets keyOn
        // take any day counted from the new year, whatever the call before it left on the clock.
        clock.Advance(FromUnixMilliseconds(kNewYear) + std::chrono::days{day - 1} - clock.Now());
        return list.GetPacksForDay().front()->economyId;
    };
    EXPECT_EQ(keyOn(1), 1);
    // The key is the day of the year modulo 7, so day 7 wraps to 0.
    EXPECT_EQ(keyOn(7), 0);
    // Day 366 leaves 2, as 364 is 52 weeks. A count running on from 2026 would be 1096 and leave
    // 4, so this also proves that the count restarts each year.
    EXPECT_EQ(keyOn(365 + 365 + 366), 2);  // 2028-12-31, day 366 of a leap year
    list.dayPack = {};
    EXPECT_TRUE(list.GetPacksForDay().empty());
}

TEST_F(EconomyNumbersTest, ScoreRulesReportTheWorkedValues) {
    FishSO pike, perch;
    pike.id = 101;
    perch.id = 103;
    MapSO lake;
    FastTravelPointData shallow{}, deep{};
    shallow.inGamePosition = {0, 0, 0};
    shallow.waterDepth = WaterDepth::Shallow;
    deep.inGamePosition = {10, 0, 0};
    deep.waterDepth = WaterDepth::Deep;
    lake.fastTravelPointsData = {shallow, deep};
    FishingDataSO hub;
    hub.map = DataRef<MapSO>(lake);
    hub.fish = DataRef<FishSO>(pike);
    hub.fishWeightData.fishWeightKg = 2.5f * 1.1f;  // 2.5 kg with a 10 % weight bonus

    // Here a listed fish scores its weight. The pike, 101, is on the list and brings 2.75.
    CompetitionsScoreSystemSumBased sum;
    sum.fishIds = {101, 102};
    EXPECT_EQ(sum.GetNewCompetitionScore(hub), std::pair(true, 2.75f));
    // The score is flat: 50 for a participating fish, with the 2.75 kg playing no part.
    CompetitionsScoreSystemPointsForEveryFish points;
    points.participatingFishId = {101};
    points.pointsForFish = 50;
    EXPECT_EQ(points.GetNewCompetitionScore(hub), std::pair(true, 50.f));
    CompetitionsScoreSystemFishBasedPoints fishPoints;
    // A fish listed at 0 points still counts as a valid catch. Only the first half of the pair
    // tells it from a fish that is not listed.
    fishPoints.fishPointsDictionary[101] = 0;
    EXPECT_EQ(fishPoints.GetNewCompetitionScore(hub), std::pair(true, 0.f));
    CompetitionsScoreSystemSumBasedTimeOfDay timed;
    timed.fishTimeOfDayDictionary[101] = TimeOfDay::Day;
    lake.timeOfDay = TimeOfDay::Night;
    EXPECT_FALSE(timed.GetNewCompetitionScore(hub).first);
    CompetitionsScoreSystemSumBasedWaterDepth depth;
    depth.fishWaterDepthDictionary[101] = WaterDepth::Shallow;
    // Both points are 5 units from the line's end. The shallow one stands first in the map's list,
    // so the catch counts as shallow, as the table asks for the pike.
    hub.rodData.lineEndPosition = {5, 0, 0};  // halfway: the first point listed wins
    EXPECT_TRUE(depth.GetNewCompetitionScore(hub).first);
    // The perch, 103, is not among the sum's fish, so the catch is refused with a score of 0.
    hub.fish = DataRef<FishSO>(perch);
    EXPECT_EQ(sum.GetNewCompetitionScore(hub), std::pair(false, 0.f));
}

}  // namespace
}  // namespace sw
