#include <gtest/gtest.h>

#include "EconomyPlay.h"
#include "core/data/FishSO.h"
#include "economy/PlayerBalancesManager.h"
#include "economy/chests/ChestCloudManager.h"
#include "economy/licences/LicensesManager.h"
#include "economy/vip/FreeClaims.h"
#include "economy/vip/VIPManager.h"
#include "services/GameServerApi.h"
#include "support/ExpectedErrors.h"

namespace sw {
namespace {

// The timed claims, the VIP points, the chests' speed-ups and skips, the per-map licences and the quests' count of
// different species, each through the game's own clients against the real backend.
using EconomyClaimsTest = EconomyFlowTest;

// The body of the last request to that path.
std::string LastBody(const HoldingProxy& proxy, const std::string& path) {
    std::string body;
    for (const HoldingProxy::Seen& seen : proxy.Requests()) {
        if (seen.path == path) body = seen.body;
    }
    return body;
}

TEST_F(EconomyClaimsTest, FreeCoinsAreClaimedOncePerCooldownAndShowInTheBalance) {
    StartGame();
    const FreeCoinsStateData state = Await(FreeCoinsCloud::CallGetFreeCoinsStateEndpoint());
    EXPECT_TRUE(CanClaim(state));
    EXPECT_EQ(state.standardClaimValue, 100);
    EXPECT_EQ(state.vipClaimValue, 250);

    const ClaimFreeCoinsData claim = Await(FreeCoinsCloud::CallClaimFreeCoinsEndpoint());
    EXPECT_TRUE(WasClaimed(claim));
    EXPECT_FALSE(CanClaim(claim));
    EXPECT_EQ(ClaimTimes::GetSecondsToClaim(claim.nextClaim), 4 * 3600);
    EXPECT_EQ(LastBody(*proxy, "/cloud/code/Shop_ClaimFreeCoins"), R"({"is_vip":false,"vip_level":0})");
    Await(PlayerBalancesManager::instance()->RefreshBalances());
    EXPECT_EQ(Balance("CURRENCY"), 1100);

    // Too soon: nothing more is credited; after the cooldown the coins can be claimed again.
    EXPECT_FALSE(Await(FreeCoinsCloud::CallClaimFreeCoinsEndpoint()).claimed);
    Advance(std::chrono::seconds(4 * 3600));
    EXPECT_TRUE(CanClaim(Await(FreeCoinsCloud::CallGetFreeCoinsStateEndpoint())));
    Await(PlayerBalancesManager::instance()->RefreshBalances());
    EXPECT_EQ(Balance("CURRENCY"), 1100);
}

TEST_F(EconomyClaimsTest, FreeVipPointsRaiseTheLevelThroughTheVipRecord) {
    StartGame();
    // The quests' first saves are done before a save is failed below.
    QuestsManager& quests = *QuestsManager::Instance;
    ASSERT_TRUE(RunUntil([&] { return quests.GetQuests(QuestType::Daily) && quests.GetQuests(QuestType::Weekly); }));
    Frames(0.2);
    VIPManager& vip = *VIPManager::instance();
    EXPECT_EQ(Await(vip.GetVipLevel()), 0);
    EXPECT_EQ(vip.MaxVipLevel(), 8);
    int told = 0;
    const Subscription counted = vip.OnVipPointsUpdatedDelegate.Subscribe([&] { ++told; });

    const FreeVipPointsStateData state = Await(VIPCloud::CallGetFreePointsStateEndpoint());
    ASSERT_TRUE(CanClaim(state));
    EXPECT_EQ(state.pointsToClaim, 10);
    const ClaimFreePointsData claim = Await(VIPCloud::CallClaimFreePointsEndpoint());
    ASSERT_TRUE(WasClaimed(claim));
    EXPECT_FALSE(CanClaim(claim));
    EXPECT_EQ(LastBody(*proxy, "/cloud/code/VIP_ClaimFreePoints"), R"({"vip_level":0})");
    vip.GainVipPoints(claim.pointsToClaim);
    ASSERT_TRUE(RunUntil([&] { return told == 1; }));
    EXPECT_EQ(Await(vip.GetVipLevel()), 1) << "10 points reach the first threshold";
    // The next state is asked for with the new level.
    const FreeVipPointsStateData next = Await(VIPCloud::CallGetFreePointsStateEndpoint());
    EXPECT_EQ(LastBody(*proxy, "/cloud/code/VIP_GetFreePointsState"), R"({"vip_level":1})");
    EXPECT_EQ(next.pointsToClaim, 15);
    EXPECT_FALSE(CanClaim(next));

    // A gain whose save fails is logged and told to nobody, but its points stay and go with the next save.
    proxy->FailNext("POST", "/cloud/save/save");
    ExpectError("503");
    vip.GainVipPoints(40);
    Frames(0.5);
    EXPECT_EQ(told, 1);
    vip.GainVipPoints(0);
    ASSERT_TRUE(RunUntil([&] { return told == 2; })) << "a gain of nothing is saved and told all the same";

    RestartGame();
    EXPECT_EQ(Await(VIPManager::instance()->GetVipLevel()), 2) << "50 points";
}

TEST_F(EconomyClaimsTest, AChestOpensSoonerByAdsAndAtOnceForPearls) {
    StartGame();
    ChestOpenManager& chests = Chests();
    const ChestSkipOptionsData skip = Await(chests.ChestsGetSkipData(3));
    EXPECT_EQ(skip.chestSpeedupVal, 3'600'000);
    EXPECT_EQ(skip.skipCurrency, "PREMIUM_CURRENCY");
    EXPECT_EQ(skip.skipCurrencyAmount, 30);

    for (int fish = 0; fish < 3; ++fish) Await(chests.AddFishToChest(3));
    const ChestStateData opening = Await(chests.StartOpen(3));
    ASSERT_EQ(opening.chestState, static_cast<int>(ChestState::Opening));
    const ChestFastOpenStateData faster = Await(chests.ChestsSpeedUpOpen(3));
    EXPECT_EQ(faster.chestState, static_cast<int>(ChestState::Opening));
    EXPECT_EQ(faster.chestOpenTime, opening.chestOpenTime - skip.chestSpeedupVal);
    EXPECT_EQ(Await(chests.GetChestStatus(3)).chestOpenTime, faster.chestOpenTime);

    // A new player's 25 pearls do not pay the skip: nothing is charged and the chest goes on opening.
    EXPECT_EQ(Await(chests.TryChestScalesOpenStatus(3)).chestState, static_cast<int>(ChestState::Opening));
    Await(PlayerBalancesManager::instance()->AddCurrency("PREMIUM_CURRENCY", 10));
    EXPECT_EQ(Await(chests.TryChestScalesOpenStatus(3)).chestState, static_cast<int>(ChestState::ReadyToOpen));
    Await(PlayerBalancesManager::instance()->RefreshBalances());
    EXPECT_EQ(Balance("PREMIUM_CURRENCY"), 5);
    EXPECT_FALSE(Await(chests.OpenChest(3, 1)).currencyId.empty());

    // Speed-ups down to nothing leave the chest ready.
    for (int fish = 0; fish < 5; ++fish) Await(chests.AddFishToChest(0));
    Await(chests.StartOpen(0));
    ChestFastOpenStateData state;
    for (int ad = 0; ad < 4 && state.chestState != static_cast<int>(ChestState::ReadyToOpen); ++ad) {
        state = Await(chests.ChestsSpeedUpOpen(0));
    }
    EXPECT_EQ(state.chestState, static_cast<int>(ChestState::ReadyToOpen));

    // A refused call names its step.
    const Task<ChestFastOpenStateData> refused = chests.ChestsSpeedUpOpen(7);
    ASSERT_TRUE(RunUntil([&] { return refused.Done(); }));
    try {
        refused.Result();
        ADD_FAILURE() << "a chest that does not exist was sped up";
    } catch (const CloudCodeResultUnavailableException& error) {
        EXPECT_STREQ(error.what(), "Handled exception in 'CallChestsSpeedUpOpenEndpoint.'");
        EXPECT_TRUE(error.cloudCodeException.has_value());
    }
}

TEST_F(EconomyClaimsTest, PerMapLicencesAnswerTheirOwnMapAndARefusalGivesTheDefaultRecord) {
    StartGame();
    const LicenseStateData added = Await(LicensesCloudManager::CallAddLicenseEndpoint(2, LicenseType::STANDARD, false));
    EXPECT_EQ(added.mapId, 2);
    EXPECT_TRUE(LicenseTimes::IsActive(added.expireTime));
    EXPECT_FALSE(added.connectionError);
    EXPECT_EQ(Await(LicensesCloudManager::CallGetLicenseEndpoint(2, false)).expireTime, added.expireTime);
    EXPECT_FALSE(LicenseTimes::IsActive(Await(LicensesCloudManager::CallGetLicenseEndpoint(3, false)).expireTime));

    const auto all = Await(LicensesCloudManager::CallGetAllLicensesEndpoint(5, false)).licenses;
    ASSERT_TRUE(all.has_value());
    ASSERT_EQ(all->size(), 5u);
    for (const LicenseStateData& licence : *all) {
        EXPECT_EQ(LicenseTimes::IsActive(licence.expireTime), licence.mapId == 2) << "map " << licence.mapId;
    }
    EXPECT_TRUE(Await(LicensesCloudManager::CallGetAllLicensesEndpoint(0, false)).licenses->empty());

    // No map 9: the purchase reads as a connection error, the read as no licence, the list as none.
    const LicenseStateData refused =
        Await(LicensesCloudManager::CallAddLicenseEndpoint(9, LicenseType::STANDARD, false));
    EXPECT_TRUE(refused.connectionError);
    EXPECT_FALSE(LicenseTimes::IsActive(refused.expireTime));
    const LicenseStateData unread = Await(LicensesCloudManager::CallGetLicenseEndpoint(9, false));
    EXPECT_FALSE(unread.connectionError);
    EXPECT_EQ(unread.expireTime, 0);
    ExpectError("CloudCodeException");
    EXPECT_FALSE(Await(LicensesCloudManager::CallGetAllLicensesEndpoint(9, false)).licenses.has_value());
    // The licence valid on all maps is another record.
    EXPECT_FALSE(LicensesManager::instance->GetLocalLicenseUniversal().connectionError);
}

TEST_F(EconomyClaimsTest, ASpeciesWhoseProgressRequestFailedCountsAgain) {
    StartGame();
    // The weekly set is the same for every player: go on to a week whose set counts different species.
    const auto setCountsSpecies = [&] {
        std::optional<QuestsFullInfoModel> served;
        QuestsApiService::GetCurrentQuests(QuestType::Weekly, [&](const auto& model) { served = model; }, {});
        EXPECT_TRUE(RunUntil([&] { return served.has_value(); }));
        return served && std::ranges::any_of(served->Quests, [](const QuestViewModel& quest) {
                   return quest.Identifier == QuestIdentifier::WeeklyCatchDifferentFish;
               });
    };
    for (int weeks = 0; !setCountsSpecies(); ++weeks) {
        ASSERT_LT(weeks, 30) << "no week counts different species";
        Advance(std::chrono::hours(24 * 7));
        RestartGame();  // a week on, the sign-in is renewed
    }
    QuestsManager& quests = *QuestsManager::Instance;
    const auto progress = [&] {
        for (const QuestSaveModel& quest : *quests.GetQuests(QuestType::Weekly)) {
            if (quest.identifier == static_cast<int>(QuestIdentifier::WeeklyCatchDifferentFish))
                return quest.progressValue;
        }
        return -1;
    };
    quests.LoadQuests(QuestType::Weekly);
    ASSERT_TRUE(RunUntil([&] { return quests.GetQuests(QuestType::Weekly) && progress() == 0; }, 12));
    Frames(0.2);

    const std::string route = "/api/quests/update-progress/8";
    proxy->FailNext("POST", route);
    MockFishCaughtEventRaiser::RaiseFishCaughtEvent(Catch(2, 0.5f), 10);
    ASSERT_TRUE(RunUntil([&] { return proxy->Count("POST", route) == 1; }));
    Frames(0.2);
    EXPECT_EQ(progress(), 0);
    // The same species again is counted now, and once only.
    MockFishCaughtEventRaiser::RaiseFishCaughtEvent(Catch(2, 0.5f), 10);
    ASSERT_TRUE(RunUntil([&] { return progress() == 1; }));
    MockFishCaughtEventRaiser::RaiseFishCaughtEvent(Catch(2, 0.5f), 10);
    Frames(0.2);
    EXPECT_EQ(proxy->Count("POST", route), 2);
    EXPECT_EQ(progress(), 1);
}

}  // namespace
}  // namespace sw
