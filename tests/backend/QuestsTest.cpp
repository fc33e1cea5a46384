/*
 * Checks the daily and weekly quest sets, their progress and the rewards they give. Kinds in a set
 * depend on the day and week, so the tests read the current set first and derive targets and
 * expected answers from it. Reaching a target records a reward, a purchase with the reward's id
 * grants its content, and a claim takes it off the unclaimed list.
 */
#include <set>

#include <gtest/gtest.h>

#include "TestBackend.h"

namespace sw::test {
namespace {

using namespace std::chrono_literals;

TEST(Quests, DailySetsHoldKindsOneToFiveAndWeeklySixToThirteenNoneTwice) {
    TestBackend backend;
    Player player = backend.NewPlayer();
    // The clock starts on a Monday, so ten days also cross into a second week. The one Player
    // lasts through them because it renews its expired token.
    for (int day = 0; day < 10; ++day) {
        const Json daily = player.Get("/api/quests/current-quests/1").body;
        const Json weekly = player.Get("/api/quests/current-quests/2").body;
        std::set<int> kinds;
        for (const Json& quest : daily["Quests"]) {
            EXPECT_GE(quest["Identifier"].get<int>(), 1);
            EXPECT_LE(quest["Identifier"].get<int>(), 5);
            EXPECT_EQ(quest["Type"], 1);
            EXPECT_GT(quest["CompletionValue"].get<int>(), 0);
            kinds.insert(quest["Identifier"].get<int>());
        }
        // The set keeps a repeated kind once, so equal sizes mean that no kind came twice.
        EXPECT_EQ(kinds.size(), daily["Quests"].size());
        kinds.clear();
        for (const Json& quest : weekly["Quests"]) {
            EXPECT_GE(quest["Identifier"].get<int>(), 6);
            EXPECT_LE(quest["Identifier"].get<int>(), 13);
            kinds.insert(quest["Identifier"].get<int>());
        }
        EXPECT_EQ(kinds.size(), weekly["Quests"].size());
        const auto end = ParseIso8601(daily["QuestsEndDateUtc"].get<std::string>()).value();
        // A day has 86,400,000 milliseconds, so no remainder means the set ends at midnight UTC.
        EXPECT_EQ(ToUnixMilliseconds(end) % 86'400'000, 0);
        // Asking again on the same day must not draw a new set.
        EXPECT_EQ(player.Get("/api/quests/current-quests/1").body, daily);
        backend.Advance(24h);
    }
    EXPECT_EQ(player.Get("/api/quests/current-quests/3").status, 400);
}

TEST(Quests, ReachingTheTargetRecordsOneRewardAndAClaimRemovesOne) {
    TestBackend backend;
    Player player = backend.NewPlayer();
    const Json quest = player.Get("/api/quests/current-quests/1").body["Quests"][0];
    const int identifier = quest["Identifier"];
    const int target = quest["CompletionValue"];
    const std::string path = "/api/quests/update-progress/" + std::to_string(identifier);
    // The reward cannot be granted before it is won.
    EXPECT_EQ(player.Post("/cloud/economy/purchases", Json{{"id", "DAILY_QUEST_REWARD"}}).status, 409);
    std::atomic<int> last = 0;
    // 31 more updates than needed, all at once: those past the target are still answered with 200,
    // but must not record a second reward.
    RunTogether(target + 31, [&](int) {
        Player same(backend.port, {{"sessionToken", player.sessionToken}});
        // The explicit empty string picks the Post overload that sends raw text, here an empty
        // body.
        const Reply reply = same.Post(path, std::string());
        EXPECT_EQ(reply.status, 200) << reply.text;
        last = std::max(last.load(), reply.body["ProgressValue"].get<int>());
    });
    EXPECT_EQ(last, target);
    const Json unclaimed = player.Get("/api/rewards/user-unclaimed").body;
    ASSERT_EQ(unclaimed.size(), 1u);
    EXPECT_EQ(unclaimed[0]["RewardUnityId"], "DAILY_QUEST_REWARD");
    EXPECT_EQ(unclaimed[0]["RankFinished"], nullptr);
    const Json progress = player.Get("/api/quests/current-progress/1").body;
    EXPECT_EQ(progress[0]["ProgressValue"], target);

    std::atomic<int> granted = 0;
    // The grant comes before the claim. It can be had once, yet leaves the reward on the unclaimed
    // list for the claim to remove.
    RunTogether(32, [&](int) {
        Player same(backend.port, {{"sessionToken", player.sessionToken}});
        if (same.Post("/cloud/economy/purchases", Json{{"id", "DAILY_QUEST_REWARD"}}).status == 200) ++granted;
    });
    EXPECT_EQ(granted, 1);
    std::atomic<int> claimed = 0;
    RunTogether(32, [&](int) {
        Player same(backend.port, {{"sessionToken", player.sessionToken}});
        if (same.Get("/api/rewards/claim-reward/DAILY_QUEST_REWARD").status == 200) ++claimed;
    });
    EXPECT_EQ(claimed, 1);
    EXPECT_EQ(player.Get("/api/rewards/user-unclaimed").body, Json::array());
    // 25 at the start and 2 from the single grant; the claim itself pays nothing.
    EXPECT_EQ(player.Balance("PREMIUM_CURRENCY"), 27);
}

TEST(Quests, KindsOutsideTheCurrentSetAreRefused) {
    TestBackend backend;
    Player player = backend.NewPlayer();
    const Json quests = player.Get("/api/quests/current-quests/2").body["Quests"];
    std::set<int> held;
    for (const Json& quest : quests) held.insert(quest["Identifier"].get<int>());
    for (int kind = 6; kind <= 13; ++kind) {
        const int status = player.Post("/api/quests/update-progress/" + std::to_string(kind), std::string()).status;
        // A known kind that is not in this week's set is a conflict (409), while 14 and "x" below
        // are no kinds at all (400).
        EXPECT_EQ(status, held.contains(kind) ? 200 : 409) << kind;
    }
    EXPECT_EQ(player.Post("/api/quests/update-progress/14", std::string()).status, 400);
    EXPECT_EQ(player.Post("/api/quests/update-progress/x", std::string()).status, 400);
}

}  // namespace
}  // namespace sw::test
