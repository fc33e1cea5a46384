/*
 * Pins down the arithmetic behind rewards, levels, weights and repair prices with small worked
 * numbers. Most tests set values in the fake records or the tables of PlayerSO, run the returned
 * task to its end and compare the result. Level, VIP level and skills are read from the records at
 * the time of the call, so a test can change them between two calls. The rest call plain
 * functions: skill points for the pool, weight text, rod action and repair price.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "GameDataFixture.h"
#include "core/data/EquipmentParts.h"
#include "core/data/FishingDataSO.h"
#include "core/data/FishingEquipmentSO.h"
#include "core/data/PlayerSO.h"
#include "core/data/WeightUnitUtility.h"
#include "support/ExpectedErrors.h"

namespace sw {
namespace {

// The default records put the player at level 1 without VIP, and the tables are short enough to
// run past their ends in a test.
struct Formulas : GameDataFixture {
    std::shared_ptr<FakeRecords> records = std::make_shared<FakeRecords>();
    FishingEquipmentSO equipment;
    FishingDataSO hub;
    PlayerSO player;
    FishSO fish;
    EquipmentBonusSO goldKind, expKind, weightKind;
    FishingLureSO lure;

    Formulas() {
        player.SetPlayerRecords(records);
        player.fishingEquipmentSO = DataRef<FishingEquipmentSO>(equipment);
        player.experienceForLevel = {0, 100, 250};
        player.vipPointsForLevel = {10, 50};
        // Entry 0 is a filler for level 0: level 1 reads the 0.1.
        player.goldMultiplier.multiplier = {0, 0.1f};
        player.expMultiplier.multiplier = {0, 0};
        player.playerSkills.goldPercentageMultiplierForLevel = 5;
        player.playerSkills.rankingPointsPercentageMultiplierForLevel = 10;
        fish.goldReward = 10;
        fish.expReward = 10;
        fish.rankingPointsReward = 15;
        goldKind.bonusType = BonusType::Gold;
        expKind.bonusType = BonusType::Exp;
        weightKind.bonusType = BonusType::Weight;
        PlayerStatus::ConnectVipStatus(nullptr);
    }
    // Frames run before the check, so a task that needs a frame to finish is accepted here.
    template <class T>
    T Run(Task<T> task) {
        Frames();
        EXPECT_TRUE(task.Done());
        return task.Result();
    }
};

TEST_F(Formulas, GiveTheWorkedRewards) {
    EXPECT_EQ(records->resets, 1) << "connecting the records resets them";
    // Skill level 2 at 5 percent each gives 1, and the level 1 multiplier of 0.1 gives another 1,
    // on top of the base of 10.
    records->fishSkills.gold = 2;
    EXPECT_EQ(Run(player.GetGoldForFish(&fish, 1, &hub)), 12) << "ceiling of 10 + 1 + 1";
    records->fishSkills.gold = 0;
    // Level 1 lies past this one-entry table and takes its last value, 0, so the base of 10 times
    // 1.5 stands alone.
    player.goldMultiplier.multiplier = {0};
    EXPECT_EQ(Run(player.GetGoldForFish(&fish, 1.5f, &hub)), 15) << "the base counts once on its own";

    EXPECT_EQ(Run(player.GetExperienceForFish(&fish, 1, &hub)), 0) << "no lone base in experience";
    // Experience consists of the multiplied parts alone, so a multiplier of 1 is needed to get the
    // base of 10 back.
    player.expMultiplier.multiplier = {0, 1};
    EXPECT_EQ(Run(player.GetExperienceForFish(&fish, 1, &hub)), 10);

    // A VIP at VIP level 3 with the default multiplier: 0.03 of the base more, before the ceiling.
    PlayerStatus::ConnectVipStatus([] { return true; });
    records->vipPoints = 60;
    // The fixture's two thresholds end at VIP level 2. With three of them, 60 points reach level
    // 3.
    player.vipPointsForLevel = {10, 20, 50};
    EXPECT_EQ(Run(player.GetExperienceForFish(&fish, 1, &hub)), 11) << "ceiling of 10.3";
    PlayerStatus::ConnectVipStatus(nullptr);

    // An odd reward makes the rounding visible: half of 13 is 6.5 and a fifth is 2.6, and both are
    // rounded up.
    fish.expReward = 13;
    EXPECT_EQ(Run(player.GetExperienceForFish(&fish, 1, &hub)), 13);
    EXPECT_EQ(Run(player.GetExperienceForNewKindFish(&fish, 1, &hub)), 7) << "ceiling of 6.5, on top of 13";
    EXPECT_EQ(Run(player.GetExperienceForReleaseFish(&fish, 1, &hub)), 3) << "ceiling of 2.6";

    EXPECT_EQ(Run(player.GetRankingPointsForFish(&fish)), 15);
    // One skill level at 10 percent adds 1.5 to the 15.
    records->fishSkills.rankingPoints = 1;
    EXPECT_EQ(Run(player.GetRankingPointsForFish(&fish)), 17) << "ceiling of 16.5";
}

TEST_F(Formulas, CountTheEquipmentBonusesOfTheRodOnlyAfterTheSkillBar) {
    FishingRodSO rod;
    rod.equipmentBonuses.bonuses = {{0.5f, DataRef<EquipmentBonusSO>(goldKind)}};
    // The lure carries two gold bonuses and sits in slot 2, so this also shows that a lure outside
    // slot 1 counts. The values 0.25 and 0.5 are exact in binary, which allows exact comparison.
    lure.equipmentBonuses.bonuses = {{0.25f, DataRef<EquipmentBonusSO>(goldKind)},
                                     {0.5f, DataRef<EquipmentBonusSO>(goldKind)}};
    equipment.coarseEquipment.fishingRodSO = DataRef<FishingRodSO>(rod);
    equipment.fishingLureSlot2SO = DataRef<FishingLureSO>(lure);
    player.goldMultiplier.multiplier = {0};

    EXPECT_EQ(equipment.GetTotalBonusValue(BonusType::Gold, hub), 0.25f) << "the first bonus of a kind counts";
    EXPECT_EQ(equipment.GetBonusValueSources(BonusType::Gold, hub), std::vector<PartType>{PartType::Lure});
    EXPECT_EQ(Run(player.GetGoldForFish(&fish, 1, &hub)), 13) << "ceiling of 2.5 + 10";
    // Passing the skill bar brings in the rod's 0.5 beside the lure's 0.25. The source list
    // changes along with the total.
    hub.fishingGeneralData.skillCheckPassed = true;
    EXPECT_EQ(equipment.GetTotalBonusValue(BonusType::Gold, hub), 0.75f);
    EXPECT_EQ(equipment.GetBonusValueSources(BonusType::Gold, hub),
              (std::vector<PartType>{PartType::Rod, PartType::Lure}));
    EXPECT_EQ(equipment.GetTotalBonusValue(BonusType::Exp, hub), 0.f);

    lure.equipmentBonuses.bonuses = {{0.2f, DataRef<EquipmentBonusSO>(weightKind)}};
    hub.fishWeightData.fishWeightKg = 2.5f;
    // Turns 2.5 into 3. The raised weight is written back to the hub, so a second call would start
    // from 3.
    player.UpdateFishWeight(hub);
    EXPECT_EQ(hub.fishWeightData.fishWeightKg, 2.5f + 2.5f * 0.2f) << "raised in place, once per call";
}

TEST_F(Formulas, ReadLevelsAndSharesFromTheTables) {
    struct Case {
        int experience, level;
    };
    // Tests both sides of every threshold: reaching the value is enough for the level. The first
    // entry names the type that the braced others convert to.
    for (const Case each : {Case{0, 1}, {99, 1}, {100, 2}, {249, 2}, {250, 3}, {100000, 3}}) {
        records->experience = each.experience;
        EXPECT_EQ(Run(player.GetPlayerLevel()), each.level) << each.experience;
    }
    // VIP levels start at 0, below the first threshold, while player levels start at 1.
    for (const auto [points, vipLevel] : {std::pair{0, 0}, {9, 0}, {10, 1}, {49, 1}, {50, 2}, {500, 2}}) {
        records->vipPoints = points;
        EXPECT_EQ(Run(player.GetVipLevel()), vipLevel) << points;
    }
    // The tables are indexed differently: level L reads experience entry L - 1, but VIP and
    // multiplier entries are read by the level itself. Mixing them up shifts a result by one
    // level.
    EXPECT_EQ(player.GetExperienceForLevel(1), 0);
    EXPECT_EQ(player.GetExperienceForLevel(3), 250);
    EXPECT_EQ(player.GetExperienceForLevel(9), 250) << "past the table, the last entry";
    EXPECT_EQ(player.GetVipPointsForLevel(0), 10);
    EXPECT_EQ(player.GetVipPointsForLevel(7), 50);
    EXPECT_EQ(player.goldMultiplier.GetMultiplierForLevel(1), 0.1f) << "indexed by the level itself";
    EXPECT_EQ(player.goldMultiplier.GetMultiplierForLevel(20), 0.1f);

    player.playerLevelToMaxFishWeight.maxFishWeightForTiers = {{FishTier::B, {0.5f, 0.75f}}};
    fish.fishTier = FishTier::B;
    records->experience = 100;
    EXPECT_EQ(Run(player.GetWeightPercentageForFish(&fish)), 0.75f) << "entry L - 1 for level L";
    records->experience = 300;
    // A fourth threshold puts 300 experience at level 4, beyond the two shares of tier B, so no
    // limit applies. Without it the player would be level 3.
    player.experienceForLevel = {0, 100, 250, 300};
    EXPECT_EQ(Run(player.GetWeightPercentageForFish(&fish)), 1.f) << "past the tier's table";
    // A tier missing from the table is logged, unlike a level past its end, but the share is 1 in
    // both cases.
    fish.fishTier = FishTier::D;
    ExpectError("Tier not found");
    EXPECT_EQ(Run(player.GetWeightPercentageForFish(&fish)), 1.f);
}

TEST_F(Formulas, AddPoolPointsOnlyForUnlockedPracticalSkills) {
    player.playerSkills.nightPoolBonus = 4;
    player.playerSkills.deepPoolBonus = 5;
    player.playerSkills.spinningPoolBonus = 6;
    fish.preferredPartOfDay = TimeOfDay::Night;
    fish.preferredWaterDepth = WaterDepth::Deep;
    fish.prefferedFishingMethod = FishingMethod::Spin;
    PracticalSkills skills;
    // Left locked on purpose: 3 levels at 4 points would add 12. The unlocked ones add 2 times 5
    // and 1 times 6.
    skills.night = 3;
    skills.deep = 2;
    skills.deepUnlocked = true;
    skills.spinning = 1;
    skills.spinningUnlocked = true;
    skills.day = 9;
    skills.dayUnlocked = true;
    EXPECT_EQ(player.playerSkills.GetSkillsPoolForFish(skills, fish), 0 + 10 + 6) << "night is locked; day is not "
                                                                                     "preferred";
}

TEST_F(Formulas, ShowWeightsAndRodActionsAsTheScreensNeedThem) {
    using namespace WeightUnitUtility;
    EXPECT_EQ(GetCurrentWeightUnit(), WeightUnit::kg) << "an absent key means kilograms";
    // The last argument adds the unit and the one before it sets the decimals. The weight passed
    // in is in kilograms.
    EXPECT_EQ(GetWeightString(10, WeightUnit::lbs, 1, true), "22.0lbs");
    EXPECT_EQ(GetWeightString(10, WeightUnit::kg, 2, false), "10.00");
    // False selects pounds, and GetFishWeight reads the choice from the save when it is called.
    save.SetBool(WEIGHT_UNIT_KEY, false);
    hub.fishWeightData.fishWeightKg = 1;
    EXPECT_EQ(hub.fishWeightData.GetFishWeight(), "2.205lbs");

    struct Case {
        float weight, rodMax;
        RodActionType action;
    };
    // The action depends on the weight's share of the rod's maximum: 0.33 is still fast, 0.66
    // still moderate, and 0.67 slow. A maximum of 0 has no share and must give slow.
    for (const Case each : {Case{3.3f, 10, RodActionType::FAST_ACTION},
                            {6.6f, 10, RodActionType::MODERATE_ACTION},
                            {6.7f, 10, RodActionType::SLOW_ACTION},
                            {0, 0, RodActionType::SLOW_ACTION}}) {
        EXPECT_EQ(FishTowingData::GetRodActionType(each.weight, each.rodMax), each.action) << each.weight;
    }
}

TEST_F(Formulas, ChargeRepairsByWholeQuartersLost) {
    FishingLineSO line;
    line.maxDurability = 100;
    line.totalFixPrice = 10;
    // A quarter counts once it is lost completely, so 75.1 is still free. The fraction is dropped
    // after multiplying: one quarter of 10 is 2.5 and costs 2, yet two quarters cost 5 and not 4.
    for (const auto [durability, price] :
         {std::pair{100.f, 0}, {80.f, 0}, {75.1f, 0}, {75.f, 2}, {70.f, 2}, {50.f, 5}, {0.f, 10}}) {
        line.currentDurability = durability;
        EXPECT_EQ(line.GetFixPrice(), price) << durability;
    }
}

}  // namespace
}  // namespace sw
