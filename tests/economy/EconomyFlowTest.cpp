/*
 * Plays one new player through the whole economy in a single test: starter grant, wear and repair,
 * a bait purchase, a chest, a daily quest and the competitions, then a restart that must find
 * everything as it was. The steps share one account, so each builds on the balances and counts
 * left by the one before and cannot be moved freely. Amounts that depend on earlier steps are
 * therefore compared with a balance read just before. What the restart is checked against is
 * copied out first, because the restart replaces the data objects.
 */
#include <gtest/gtest.h>

#include "EconomyPlay.h"
#include "core/data/EquipmentEconomy.h"
#include "core/data/MapSO.h"
#include "core/persistence/PlayerCloudRecords.h"
#include "economy/PlayerBalancesManager.h"
#include "economy/PlayerInventoryManager.h"
#include "economy/chests/ChestOpenManager.h"
#include "economy/competitions/Competitions.h"
#include "economy/quests/QuestsManager.h"
#include "economy/shop/VirtualShopManager.h"
#include "economy/shop/VirtualShopPages.h"
#include "fishing/MockFishCaughtEventRaiser.h"
#include "platform/scene/Object.h"
#include "support/ExpectedErrors.h"

namespace sw {
namespace {

constexpr const char* kGold = "CURRENCY";
constexpr const char* kPearls = "PREMIUM_CURRENCY";

TEST_F(EconomyFlowTest, ANewPlayerPlaysTheEconomyThroughAndFindsItAsLeftAfterARestart) {
    StartGame();
    TakeStarterGrant();
    FishingEquipmentSO& equipment = Equipment();
    EXPECT_FALSE(PlayerInventoryManager::instance()->IsInventoryEmpty());
    EXPECT_EQ(equipment.ownedBoats.size(), 1u);
    EXPECT_EQ(Balance(kGold), 1000);
    EXPECT_EQ(Balance(kPearls), 25);
    EXPECT_EQ(Count(PartType::Bait, 10400000), 1);  // the default record's infinite starter baits

    // Wear through casts: every third cast wears the coarse rig.
    equipment.SetPlayerActiveInventoryItems();
    FishingRodSO* rod = equipment.GetFishingRod(FishingMethod::Coarse);
    ASSERT_NE(rod, nullptr);
    // With wear on every third cast, 30 casts wear the rig ten times.
    for (int cast = 0; cast < 30; ++cast) equipment.ConsumePlayerEquipment(10, FishingMethod::Coarse);
    // The wear is saved in the background; waiting here settles that save before the repair starts
    // its own.
    Await(DurabilityUpdates::Pending(rod->economyInstanceItemId));
    const float worn = rod->currentDurability;
    ASSERT_LT(worn, rod->maxDurability);

    // A repair is paid in gold by its share of wear, and saved.
    const int price = rod->GetFixPrice();
    EXPECT_TRUE(Await(equipment.FixEquipmentPart(rod)));
    Await(DurabilityUpdates::Pending(rod->economyInstanceItemId));
    EXPECT_EQ(rod->currentDurability, rod->maxDurability);
    EXPECT_EQ(Balance(kGold), 1000 - price);
    // The repair price depends on the wear, so later checks start from this balance and not from a
    // fixed number.
    const int afterRepair = Balance(kGold);

    // A bait bought by the count: 10 of the first finite coarse bait for 40 gold.
    auto& baits = data->Get<VirtualShopPageSO>("shop/pages/baits-coarse");
    baits.Initialize();
    const VirtualPurchaseData offer = baits.GetPurchaseDataForItemId(10400001);
    ASSERT_EQ(offer.purchaseIds.front(), 20400011);
    EXPECT_TRUE(Await(VirtualShopManager::instance()->OnPurchaseClicked(offer, 0)));
    EXPECT_EQ(Balance(kGold), afterRepair - 40);
    // The purchase must show in two places: the counted inventory and the equipment's own list,
    // which fishing draws on.
    EXPECT_EQ(Count(PartType::Bait, 10400001), 10);
    EXPECT_EQ(equipment.ownedBaits.Find(10400001)->Get()->quantity, 10);

    // A chest filled with five fish, opened after its timer: gold and five more of the same bait.
    for (int fish = 0; fish < 5; ++fish) Await(Chests().AddFishToChest(0));
    EXPECT_EQ(Await(Chests().GetChestStatus(0)).chestFishes, 5);
    Await(Chests().StartOpen(0));
    Advance(std::chrono::seconds(900));
    // Read after the wait and right before opening, so the difference is the chest's gold alone.
    const int beforeChest = Balance(kGold);
    const OpenChestRewards rewards = Await(Chests().OpenChest(0, 1));
    ASSERT_EQ(rewards.currencyId, std::vector<std::string>{kGold});
    EXPECT_EQ(Balance(kGold), beforeChest + rewards.currencyQuantity.front());
    // The 10 bought baits and 5 from the chest add up in one entry; a grant that replaced the
    // amount would leave 5.
    EXPECT_EQ(Count(PartType::Bait, 10400001), 15);
    EXPECT_EQ(equipment.ownedBaits.Find(10400001)->Get()->quantity, 15);

    // The first daily quest finished and claimed: its reward once, a second claim ignored.
    QuestsManager& quests = *QuestsManager::Instance;
    // StartGame does not wait for the quests, so both sets are awaited here before the first one
    // is read.
    ASSERT_TRUE(RunUntil([&] { return quests.GetQuests(QuestType::Daily) && quests.GetQuests(QuestType::Weekly); }));
    const QuestSaveModel daily = quests.GetQuests(QuestType::Daily)->front();
    FinishQuest(daily);
    // A copy of the quest as finished but not yet claimed. It is not updated by the claim and is
    // passed in again further down.
    const QuestData finished = quests.GetQuestsData(QuestType::Daily).front();
    EXPECT_EQ(finished.userProgressValue, daily.completionValue);
    EXPECT_FALSE(finished.isRewardClaimed.has_value());
    const int goldBeforeClaim = Balance(kGold);
    const int pearlsBeforeClaim = Balance(kPearls);
    EXPECT_TRUE(Await(quests.ClaimQuest(finished, QuestType::Daily)));
    // The copy passed in still says unclaimed, so the refusal has to come from the manager's own
    // record of the claim.
    EXPECT_FALSE(Await(quests.ClaimQuest(finished, QuestType::Daily)));
    EXPECT_EQ(Balance(kGold), goldBeforeClaim + 300);
    EXPECT_EQ(Balance(kPearls), pearlsBeforeClaim + 2);
    EXPECT_EQ(Count(PartType::Bait, 10400002), 5);
    EXPECT_EQ(quests.GetQuestsData(QuestType::Daily).front().isRewardClaimed, std::optional<bool>(true));

    // A catch that counts under each rule starts its score; one that does not, none.
    auto& competitions = data->Get<CompetitionsDataSO>("competitions-data");
    int accepted = 0;
    for (const DataRef<CompetitionBaseSO>& competition : competitions.competitions) {
        Subscription counted = competition->OnScoreUpdated.Subscribe([&] { ++accepted; });
        const std::vector<std::int32_t>& fish = competition->competitionData.competitionFishId;
        // Each rule's first fish, as its own rule wants it.
        FishingDataSO& hub = Catch(fish.front(), 2.5f);
        // Each of the three checks applies to one kind of competition. One that matches none of
        // them gets the plain coarse catch of 2.5 kg.
        if (auto* timed = dynamic_cast<CompetitionSumBasedTimeOfDaySO*>(competition.Get())) {
            hub.map->SetTimeOfDay(*timed->competitionScoreSystem.fishTimeOfDayDictionary.Find(fish.front()));
        }
        if (auto* method = dynamic_cast<CompetitionSumBasedFishingMethodSO*>(competition.Get())) {
            hub.fishingGeneralData.fishingMethod =
                *method->competitionScoreSystem.fishFishingMethodDictionary.Find(fish.front());
        }
        if (auto* depth = dynamic_cast<CompetitionSumBasedWaterDepthSO*>(competition.Get())) {
            const WaterDepth wanted = *depth->competitionScoreSystem.fishWaterDepthDictionary.Find(fish.front());
            // The depth is set through the place where the line ends: a travel point of the wanted
            // depth lends its position. With several such points the last one is used.
            for (const FastTravelPointData& point : hub.map->fastTravelPointsData) {
                if (point.waterDepth == wanted) hub.rodData.lineEndPosition = point.inGamePosition;
            }
        }
        EXPECT_TRUE(Await(competition->SendCompetitionDataToServer(hub))) << competition->GetKey();
        // This call refills the same hub, so it may only come after the accepted catch has been
        // sent and awaited.
        EXPECT_FALSE(Await(competition->SendCompetitionDataToServer(Catch(40, 30.f)))) << competition->GetKey();
        // Lets this competition's requests finish before the next one reuses the hub.
        ASSERT_TRUE(RunUntil([&] { return http.GetInFlight() == 0; }));
        Frames(0.1);
    }
    // Only accepted catches may announce a score; a refused one that did so would push the count
    // above nine.
    EXPECT_EQ(accepted, 9);
    auto& limited = data->Get<CompetitionSumBasedLimitedNumberSO>("competitions/sum-based-limited-number");
    // One accepted catch was counted, and the refused one did not use up any of the limit.
    EXPECT_EQ(limited.GetMaxFishLimitCloudSaveData().GetRecord().currentCaught, 1);

    // Everything as it was left, after the game closed and started again.
    const int gold = Balance(kGold);
    const int pearls = Balance(kPearls);
    const std::vector<QuestSaveModel> dailySet = *quests.GetQuests(QuestType::Daily);
    // The rod belongs to the data library that the restart replaces, so its key is kept and the
    // pointer is not used again.
    const std::string rodKey = rod->GetKey();
    RestartGame();
    FishingEquipmentSO& again = Equipment();
    EXPECT_FALSE(PlayerInventoryManager::instance()->IsInventoryEmpty());
    EXPECT_EQ(again.ownedRods.size(), 2u);
    EXPECT_EQ(again.ownedBoats.size(), 1u);
    // The new library loads the rod afresh, so full durability here means the repair, and not the
    // earlier wear, was saved last.
    EXPECT_EQ(data->Get<FishingRodSO>(rodKey).currentDurability, data->Get<FishingRodSO>(rodKey).maxDurability);
    EXPECT_EQ(again.ownedBaits.Find(10400001)->Get()->quantity, 15);
    EXPECT_EQ(again.ownedBaits.Find(10400002)->Get()->quantity, 5);
    EXPECT_EQ(Balance(kGold), gold);
    EXPECT_EQ(Balance(kPearls), pearls);
    ASSERT_TRUE(RunUntil([&] { return QuestsManager::Instance->GetQuests(QuestType::Daily).has_value(); }));
    EXPECT_EQ(*QuestsManager::Instance->GetQuests(QuestType::Daily), dailySet);
    EXPECT_EQ(QuestsManager::Instance->GetQuestsData(QuestType::Daily).front().isRewardClaimed,
              std::optional<bool>(true));
    // The same unclaimed copy from before the restart is refused again, which shows that the claim
    // was stored and not just remembered by the old manager.
    EXPECT_FALSE(Await(QuestsManager::Instance->ClaimQuest(finished, QuestType::Daily)));
    auto& limitedAgain = data->Get<CompetitionSumBasedLimitedNumberSO>("competitions/sum-based-limited-number");
    // The new record object has to fetch its stored state before the count means anything.
    Await(limitedAgain.GetMaxFishLimitCloudSaveData().CheckForUpdate());
    EXPECT_EQ(limitedAgain.GetMaxFishLimitCloudSaveData().GetRecord().currentCaught, 1);
}

}  // namespace
}  // namespace sw
