/*
 * Runs the economy managers against single failed, held back or refused requests and checks what
 * the player still owns afterwards. A test that needs a fault arms the proxy for the next request
 * of one method and path, makes the call that sends it, and then compares balances, counts or
 * stored quests. The order matters, because an armed fault is used up by the first matching
 * request. Later calls in the same test then get through, and show that the managers recover
 * without granting twice or losing anything.
 */
#include <gtest/gtest.h>

#include "EconomyPlay.h"
#include "core/data/FishSO.h"
#include "economy/PlayerBalancesManager.h"
#include "economy/licences/LicensesManager.h"
#include "economy/shop/CloudSaveItemsParser.h"
#include "economy/shop/VirtualShopManager.h"
#include "economy/shop/VirtualShopPages.h"
#include "services/GameServerApi.h"
#include "support/ExpectedErrors.h"

namespace sw {
namespace {

using EconomyFaultsTest = EconomyFlowTest;

// The page is initialized before the lookup. The offer is returned by value, so a test can keep it
// without holding on to the page.
VirtualPurchaseData BaitOffer(DataLibrary& data, int itemId) {
    auto& page = data.Get<VirtualShopPageSO>("shop/pages/baits-coarse");
    page.Initialize();
    return page.GetPurchaseDataForItemId(itemId);
}

TEST_F(EconomyFaultsTest, ALabelHiddenDuringAChangeShowsTheNewBalanceWhenItComesBack) {
    StartGame();
    // The currency is set inside the factory, so the view already has it when Instantiate returns
    // and the first frame runs.
    auto& label = engine.Instantiate([&]() -> CurrencyItemView& {
        auto& view = engine.CreateObject("gold").AddComponent<CurrencyItemView>();
        view.currencyId = "CURRENCY";
        return view;
    });
    Frames(1.0 / 60);
    EXPECT_EQ(label.GetShownBalance(), 1000);
    label.SetEnabled(false);
    Await(PlayerBalancesManager::instance()->AddCurrency("CURRENCY", 50));
    // The 50 gold have been credited, but a disabled label keeps its old text: 1000, not 1050.
    EXPECT_EQ(label.GetShownBalance(), 1000);
    label.SetEnabled(true);
    EXPECT_EQ(label.GetShownBalance(), 1050);
    // A second change shows that the label follows changes again, and did not merely read the
    // balance once on being enabled: 1050 + 5 = 1055.
    Await(PlayerBalancesManager::instance()->AddCurrency("CURRENCY", 5));
    EXPECT_EQ(label.GetShownBalance(), 1055);
}

TEST_F(EconomyFaultsTest, APaidPurchaseWhoseBalanceReadFailsStillDeliversItsBaits) {
    StartGame();
    const VirtualPurchaseData offer = BaitOffer(*data, 10400001);
    // Armed after StartGame, so that a balance read during start-up cannot use up the fault before
    // the purchase.
    proxy->FailNext("GET", "/cloud/economy/balances");
    // The purchase has to report success although the read after it fails: the gold is already
    // spent, and a false here would tell the player that nothing was bought.
    EXPECT_TRUE(Await(VirtualShopManager::instance()->OnPurchaseClicked(offer, 0)));
    EXPECT_EQ(Count(PartType::Bait, 10400001), 10);
    EXPECT_EQ(Equipment().ownedBaits.Find(10400001)->Get()->quantity, 10);
    // The next read shows what was paid.
    Await(PlayerBalancesManager::instance()->RefreshBalances());
    // 1000 gold less the offer's price of 40.
    EXPECT_EQ(Balance("CURRENCY"), 960);
}

TEST_F(EconomyFaultsTest, AnOpenedChestKeepsItsGrantWhenTheBalanceReadFailsAndTheNextCountIsSaved) {
    StartGame();
    TakeStarterGrant();
    for (int fish = 0; fish < 5; ++fish) Await(Chests().AddFishToChest(0));
    Await(Chests().StartOpen(0));
    Advance(std::chrono::seconds(900));
    // Armed only once the chest is full and its 900 seconds are over, so the fault meets the
    // balance read that belongs to opening it.
    proxy->FailNext("GET", "/cloud/economy/balances");
    const OpenChestRewards rewards = Await(Chests().OpenChest(0, 1));
    EXPECT_EQ(rewards.inventoryCloudItemId, std::vector<std::string>{"10400001"});
    EXPECT_EQ(Count(PartType::Bait, 10400001), 5);
    // A bait used up saves the whole record: the chest's baits are in it.
    auto& record = *PlayerInventoryManager::instance()->baitsCloudSaveData;
    // Changing another bait, 10400000, is what makes this check strict. Had the five chest baits
    // been missing from the record in memory, this save would have written them out of the stored
    // one.
    EXPECT_TRUE(Await(record.SetPartAmount(10400000, 1)));
    const auto stored = Await(record.RequestParts(true));
    ASSERT_NE(stored.Find(10400001), nullptr);
    EXPECT_EQ(stored.Find(10400001)->amount, 5);
}

// Needs no started game, since the parser works on the text alone. A skill card's id is its whole
// property name plus the name of its skill type, so "SKILLS_CARDS.2" with type 1 becomes
// "SKILLS_CARDS.2_PRACTICAL". A bait takes the id inside its value, and the suffix of "BAIT.1"
// only keeps the property names apart.
TEST_F(EconomyFaultsTest, ASuffixedSkillCardPropertyReadsItsOwnValue) {
    const auto rewards = CloudSaveItemsParser::ParseCustomCloudSave(
        R"({"SKILLS_CARDS": {"skillsType": 0, "amount": 1}, "SKILLS_CARDS.2": {"skillsType": 1, "amount": 2},)"
        R"( "RANKING_POINTS": {"id": 0, "amount": 40}, "BAIT.1": {"id": "10400003", "amount": 3}, "OTHER": {}})");
    // Five properties go in and four rewards come out: "OTHER" is no known reward and is passed
    // over without an error.
    ASSERT_EQ(rewards.size(), 4u);
    EXPECT_EQ(rewards[0].first.id, "SKILLS_CARDS_TECHNICAL");
    EXPECT_EQ(rewards[0].first.amount, 1);
    EXPECT_EQ(rewards[1].first.id, "SKILLS_CARDS.2_PRACTICAL");
    EXPECT_EQ(rewards[1].first.amount, 2);
    EXPECT_EQ(rewards[2].second, RewardType::RANKING_POINTS);
    EXPECT_EQ(rewards[2].first.amount, 40);
    EXPECT_EQ(rewards[3].first.id, "10400003");
    EXPECT_EQ(rewards[3].second, RewardType::BAIT);
}

TEST_F(EconomyFaultsTest, APackListWhoseCompetitionRequestFailsOffersTheDayPacks) {
    StartGame();
    // Only the first of the two list requests below meets this fault; the second one gets the
    // competition's answer.
    proxy->FailNext("GET", "/api/competitions/current-info");
    auto& packs = data->Get<VirtualShopPackListSO>("shop/pack-list");
    const auto offered = Await(packs.GetShopPackListSOWithState());
    ASSERT_EQ(offered.size(), 2u);
    // A new player's first day: the starter pack in the first place.
    EXPECT_EQ(offered[0].second.packType, PackType::StarterPack);
    EXPECT_EQ(offered[1].second.packType, PackType::ShopItemOffer);
    // With the competition known, its pack comes first.
    EXPECT_EQ(Await(packs.GetShopPackListSOWithState()).front().second.packType, PackType::CompetitionOffer);
}

TEST_F(EconomyFaultsTest, ARefusedLicencePurchaseLeavesTheRunningLicence) {
    StartGame();
    LicensesManager& licences = *LicensesManager::instance;
    const LicenseUniversalStateData standard = Await(licences.AddLicenseUniversal(LicenseType::STANDARD, false));
    ASSERT_TRUE(LicenseTimes::IsActive(standard.expireTime));
    int changes = 0;
    // Subscribed after the standard licence was bought, so that purchase is not among the counted
    // changes.
    Subscription counted = LicensesManager::OnLicenseStateChanged.Subscribe([&](const auto&) { ++changes; });
    // The premium licence costs 30 pearls; a new player has 25.
    const LicenseUniversalStateData refused = Await(licences.AddLicenseUniversal(LicenseType::PREMIUM, false));
    // The caller gets the refusal as an inactive licence, while the manager's own record keeps the
    // standard one. Storing the refusal would take away time the player has paid for.
    EXPECT_FALSE(LicenseTimes::IsActive(refused.expireTime));
    EXPECT_EQ(licences.GetLocalLicenseUniversal().expireTime, standard.expireTime);
    EXPECT_EQ(changes, 0);
    // Without a running licence a refusal is stored and told, as any answer.
    Advance(std::chrono::seconds(7201));
    Await(licences.AddLicenseUniversal(LicenseType::PREMIUM, false));
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(LicenseTimes::IsActive(licences.GetLocalLicenseUniversal().expireTime));
}

TEST_F(EconomyFaultsTest, AQuestWhoseGrantFailedStaysClaimableAndIsGrantedOnce) {
    StartGame();
    QuestsManager& quests = *QuestsManager::Instance;
    ASSERT_TRUE(RunUntil([&] { return quests.GetQuests(QuestType::Daily) && quests.GetQuests(QuestType::Weekly); }));
    FinishQuest(quests.GetQuests(QuestType::Daily)->front());
    // A copy taken before any claim. It serves all three claims below, so whether a claim is
    // granted has to come from the manager's own state.
    const QuestData finished = quests.GetQuestsData(QuestType::Daily).front();
    proxy->FailNext("POST", "/cloud/economy/purchases");
    ExpectError("503");
    EXPECT_FALSE(Await(quests.ClaimQuest(finished, QuestType::Daily)));
    EXPECT_FALSE(quests.GetQuestsData(QuestType::Daily).front().isRewardClaimed.has_value());
    EXPECT_EQ(Count(PartType::Bait, 10400002), 0);
    // Claimed twice at once: one grant.
    Task<bool> first = quests.ClaimQuest(finished, QuestType::Daily);
    Task<bool> second = quests.ClaimQuest(finished, QuestType::Daily);
    EXPECT_TRUE(Await(first));
    EXPECT_FALSE(Await(second));
    EXPECT_EQ(Count(PartType::Bait, 10400002), 5);
    // 1000 gold plus one reward of 300; a double grant would give 1600.
    EXPECT_EQ(Balance("CURRENCY"), 1300);
}

TEST_F(EconomyFaultsTest, ASlowQuestAnswerDoesNotReplaceTheSetStoredMeanwhile) {
    // Held before StartGame, because starting the quests sends this request. The answer is already
    // made when it is held, so it carries the set as it was before any progress.
    proxy->HoldNext("GET", "/api/quests/current-quests/1", HoldingProxy::Hold::AfterAnswer);
    StartGame();
    QuestsManager& quests = *QuestsManager::Instance;
    // The next poll asks again and stores that answer.
    ASSERT_TRUE(RunUntil([&] { return quests.GetQuests(QuestType::Daily).has_value(); }, 12));
    const QuestSaveModel quest = quests.GetQuests(QuestType::Daily)->front();
    // Progress now differs from the held answer. If that answer were stored on release, the value
    // would fall from 1 back to 0.
    FinishQuest(quest, 1);
    ASSERT_EQ(quests.GetQuests(QuestType::Daily)->front().progressValue, 1);
    proxy->Release();
    Frames(1);
    EXPECT_EQ(quests.GetQuests(QuestType::Daily)->front().progressValue, 1);
    // The held request and the poll that overtook it; the late answer causes no third one.
    EXPECT_EQ(proxy->Count("GET", "/api/quests/current-quests/1"), 2);
}

TEST_F(EconomyFaultsTest, AQuestWithoutATargetOnTheUnlockedMapsIsLeftOutOfItsSet) {
    // Maps with common fish alone: no rare or epic fish to draw.
    FishSO& perch = *data->Get<FishListSO>("fish-list").GetFishForId(1);
    MapSO pond;
    pond.mapId = 1;
    pond.mapFishes = {DataRef<FishSO>(perch)};
    WorldMapSO world;
    world.mapsData = {{.map = DataRef<MapSO>(pond)}};
    StartGame();
    QuestsManager& quests = *QuestsManager::Instance;
    // StartGame starts the quests without waiting for their sets, so the small world is in place
    // before the frames below bring in the weekly one.
    quests.worldMapData = &world;
    ASSERT_TRUE(RunUntil([&] { return quests.GetQuests(QuestType::Weekly).has_value(); }, 12));
    // The weekly set is asked for directly as well, so the expectation follows what the server
    // serves and not a fixed list.
    std::optional<QuestsFullInfoModel> served;
    QuestsApiService::GetCurrentQuests(QuestType::Weekly, [&](const auto& model) { served = model; }, {});
    ASSERT_TRUE(RunUntil([&] { return served.has_value(); }));
    std::vector<int> expected;
    for (const QuestViewModel& quest : served->Quests) {
        if (quest.Identifier != QuestIdentifier::WeeklyCatchRareFish &&
            quest.Identifier != QuestIdentifier::WeeklyEpicFish) {
            expected.push_back(static_cast<int>(quest.Identifier));
        }
    }
    std::vector<int> stored;
    for (const QuestSaveModel& quest : *quests.GetQuests(QuestType::Weekly)) stored.push_back(quest.identifier);
    // Vectors compare element by element, so the remaining quests must also keep the order in
    // which they were served.
    EXPECT_EQ(stored, expected);
}

}  // namespace
}  // namespace sw
