/*
 * Follows a competition reward from the server's list of unclaimed rewards to the player's
 * balance. A check first grants the reward through a purchase and then claims it from the server,
 * with a saved note of the grant in between. The tests let either request fail once and run the
 * check again, to show that the player is paid exactly once. The fixture's constructor does the
 * winning, so each test starts with one reward waiting.
 */
#include <gtest/gtest.h>

#include "EconomyPlay.h"
#include "economy/PlayerBalancesManager.h"
#include "economy/quests/RewardManager.h"
#include "platform/storage/LocalSave.h"
#include "services/GameServerApi.h"
#include "support/ExpectedErrors.h"

namespace sw {
namespace {

// A player who scored in the first competition, which has then ended: one reward won, of the first place.
struct WonRewardsTest : EconomyFlowTest {
    WonRewardsTest() {
        StartGame();
        bool scored = false;
        CompetitionsApiService::GetCurrentCompetitionData([](const auto&) {}, {}, false);
        CompetitionsApiService::ProcessNewUserScore(50, [&](const HttpResponse&) { scored = true; }, {});
        // The score must have arrived before the clock moves on 73 hours, or it would miss the
        // competition it is meant for.
        EXPECT_TRUE(RunUntil([&] { return scored; }));
        Advance(std::chrono::hours(24 * 3 + 1));
        RestartGame();  // days on, the sign-in is renewed
        // Read after the restart, so the tests measure only what the checks add.
        gold = Balance("CURRENCY");
    }

    std::vector<UnclaimedRewardViewModel> Unclaimed() {
        std::optional<std::vector<UnclaimedRewardViewModel>> answer;
        RewardsApiService::GetUserUnclaimedRewards([&](const auto& rewards) { answer = rewards; }, {});
        EXPECT_TRUE(RunUntil([&] { return answer.has_value(); }));
        // With no answer in time, the failure is recorded and an empty list returned, so the
        // caller does not read a missing value.
        return answer.value_or(std::vector<UnclaimedRewardViewModel>{});
    }
    // One check as the menu's start runs it, to its end.
    void Check() {
        RewardManager& rewards = *RewardManager::Instance;
        rewards.CheckUnclaimedRewards();
        EXPECT_TRUE(RunUntil([&] { return !rewards.IsChecking(); }));
        Frames(0.2);
    }
    int NotedGrants() {
        // A reward without a note reads as 0, because the map's operator creates the missing entry
        // with that value.
        return Saves().GetRecord<std::map<std::string, int>>(RewardManager::GRANTED_UNCLAIMED_KEY)["COMPETITION_T1_R1"];
    }
    int gold = 0;
};

TEST_F(WonRewardsTest, AWonRewardIsGrantedClaimedAndLeftAloneAfterwards) {
    ASSERT_EQ(Unclaimed().size(), 1u);
    EXPECT_EQ(Unclaimed().front().RewardUnityId, "COMPETITION_T1_R1");
    EXPECT_EQ(Unclaimed().front().RankFinished, 1);
    Check();
    EXPECT_EQ(Balance("CURRENCY"), gold + 4000);
    EXPECT_TRUE(Unclaimed().empty());
    EXPECT_EQ(NotedGrants(), 0);
    // A second check finds nothing to claim and must leave the balance alone.
    Check();
    EXPECT_EQ(Balance("CURRENCY"), gold + 4000);
}

TEST_F(WonRewardsTest, AClaimThatFailedIsSentAgainWithoutASecondGrant) {
    proxy->FailNext("GET", "/api/rewards/claim-reward");
    Check();
    EXPECT_EQ(Balance("CURRENCY"), gold + 4000);
    EXPECT_EQ(Unclaimed().size(), 1u) << "the server still holds it";
    // The note outlives the failed claim. It tells the next check that the 4000 are already paid
    // and only the claim is to be sent.
    EXPECT_EQ(NotedGrants(), 1);
    Check();
    EXPECT_EQ(Balance("CURRENCY"), gold + 4000);
    // Counted over both checks, which shows that the second made no purchase.
    EXPECT_EQ(proxy->Count("POST", "/cloud/economy/purchases"), 1);
    EXPECT_TRUE(Unclaimed().empty());
    EXPECT_EQ(NotedGrants(), 0);
}

TEST_F(WonRewardsTest, AGrantThatFailedIsNotClaimedAndIsGrantedAtTheNextCheck) {
    ExpectError("503");
    proxy->FailNext("POST", "/cloud/economy/purchases");
    Check();
    EXPECT_EQ(Balance("CURRENCY"), gold);
    // The claim must not go out before the grant has succeeded: the server would drop the reward
    // and the player would get nothing.
    EXPECT_EQ(proxy->Count("GET", "/api/rewards/claim-reward"), 0);
    EXPECT_EQ(Unclaimed().size(), 1u);
    Check();
    EXPECT_EQ(Balance("CURRENCY"), gold + 4000);
    EXPECT_TRUE(Unclaimed().empty());
}

}  // namespace
}  // namespace sw
