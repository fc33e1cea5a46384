/*
 * Follows competitions through their whole life: rotation, joining, scoring, ranking, and the
 * rewards written at the end. The helpers read the current competition and the caller's own row,
 * and tests reach the next competition by advancing the clock to the end date that the backend
 * reports. Endings are tried with the backend running, switched off while the end passes, and
 * ended by an operator. The admin routes for clock and competition are tested last.
 */
#include <set>

#include <gtest/gtest.h>

#include "TestBackend.h"
#include "common/Paths.h"

namespace sw::test {
namespace {

using namespace std::chrono_literals;

Json Info(Player& player) { return player.Get("/api/competitions/current-info").body; }
// An empty id list asks for the caller's own row, so the result is read at index 0.
Json Own(Player& player) { return player.Post("/api/competitions/users-ranking", std::string("[]")).body; }
// The points travel as text in the path, which lets a test send malformed numbers unchanged.
int Score(Player& player, const std::string& points) {
    return player.Patch("/api/competitions/score-progress/" + points).status;
}

TEST(Competitions, RotateThroughTheNineRulesAndOneIsAlwaysCurrent) {
    TestBackend backend;
    Player player = backend.NewPlayer();
    std::set<int> rules;
    std::string lastEnd;
    for (int i = 0; i < 9; ++i) {
        const Json info = Info(player);
        rules.insert(info["ScoreType"].get<int>());
        // Each competition starts at the very moment the one before ended, leaving no gap.
        if (!lastEnd.empty()) EXPECT_EQ(info["StartDateUtc"], lastEnd);
        lastEnd = info["EndDateUtc"];
        const auto end = ParseIso8601(lastEnd).value();
        EXPECT_GT(end, backend.clock.Now());
        // Advances exactly to the end, not past it. The next round then demands an end later than
        // now, so the new competition must already be current.
        backend.Advance(std::chrono::duration_cast<std::chrono::seconds>(end - backend.clock.Now()));
    }
    // Nine rounds gave nine different rules, so none came twice.
    EXPECT_EQ(rules.size(), 9u);
    const Json tiers = Info(player)["Tiers"];
    // The tiers start at level 1 and each begins one level above the end of the one before, so a
    // level up to the last maximum belongs to exactly one tier.
    EXPECT_EQ(tiers[0]["MinLevel"], 1);
    for (std::size_t i = 1; i < tiers.size(); ++i)
        EXPECT_EQ(tiers[i]["MinLevel"], tiers[i - 1]["MaxLevel"].get<int>() + 1);
    EXPECT_GE(tiers.back()["MaxLevel"].get<int>(), 20);
    // The last reward reaches to the largest 32-bit rank, so no place falls outside the table.
    for (const Json& tier : tiers) EXPECT_EQ(tier["Rewards"].back()["MaxRank"], 2147483647);
}

TEST(Competitions, TheJoinLevelIsFrozen) {
    TestBackend backend;
    Player player = backend.NewPlayer();
    // Six level-ups take the new player from level 1 to 7 before the competition is first read.
    // The seventh, later, must not change the level noted on joining.
    for (int i = 0; i < 6; ++i) player.Put("/api/users/levelup");
    EXPECT_EQ(Info(player)["CurrentUserLevelOnJoin"], 7);
    player.Put("/api/users/levelup");
    EXPECT_EQ(Info(player)["CurrentUserLevelOnJoin"], 7);
    EXPECT_EQ(player.Post("/api/seasons/users-ranking", std::string("[]")).body[0]["CompetitionStartPlayerLevel"], 7);
}

// Moves to the competition of a score rule.
void MoveToRule(TestBackend& backend, Player& player, int rule) {
    // Nine rules rotate, so at most nine moves reach the wanted one; the bound keeps an unknown
    // rule from looping forever.
    for (int i = 0; i < 9 && Info(player)["ScoreType"] != rule; ++i) {
        const auto end = ParseIso8601(Info(player)["EndDateUtc"].get<std::string>()).value();
        backend.Advance(std::chrono::duration_cast<std::chrono::seconds>(end - backend.clock.Now()));
    }
    // A failed ASSERT returns from this helper only, and the calling test goes on.
    ASSERT_EQ(Info(player)["ScoreType"], rule);
}

TEST(Competitions, ScoresFoldBySumBiggestOrNearest) {
    TestBackend backend;
    Player player = backend.NewPlayer();
    EXPECT_EQ(Info(player)["ScoreUpdateStrategy"], 0);
    EXPECT_EQ(Score(player, "12.5"), 200);
    EXPECT_EQ(Score(player, "7"), 200);
    EXPECT_EQ(Score(player, "0"), 200);
    // Strategy 0 sums: 12.5 + 7 + 0 = 19.5, and a score of zero is accepted.
    EXPECT_EQ(Own(player)[0]["CurrentCompetitionScore"], 19.5);
    for (const char* bad : {"-1", "abc", "nan", "inf", "1e99", ""}) EXPECT_EQ(Score(player, bad), 400) << bad;
    MoveToRule(backend, player, 7);
    EXPECT_EQ(Info(player)["ScoreUpdateStrategy"], 1);
    Score(player, "3.25");
    Score(player, "9.5");
    Score(player, "4");
    // Strategy 1 keeps the biggest, so the later 4 does not replace 9.5.
    EXPECT_EQ(Own(player)[0]["CurrentCompetitionScore"], 9.5);
    MoveToRule(backend, player, 5);
    EXPECT_EQ(Info(player)["ScoreUpdateStrategy"], 2);
    Score(player, "2.5");  // tier 1 targets 1.5 kg
    Score(player, "1.4");
    Score(player, "1.2");
    // Strategy 2 keeps the score nearest the target: 2.5 is 1.0 away, 1.4 is 0.1 and 1.2 is 0.3,
    // so 1.4 stays. It has no exact binary form, hence the float comparison.
    EXPECT_FLOAT_EQ(Own(player)[0]["CurrentCompetitionScore"].get<float>(), 1.4f);
}

TEST(Competitions, BothRankingsAnswerTheCallersRowForNoIdsAndBreakTiesAlike) {
    TestBackend backend;
    Player a = backend.NewPlayer();
    Player b = backend.NewPlayer();
    Player c = backend.NewPlayer();
    Player idle = backend.NewPlayer();
    Score(a, "10");
    Score(b, "20");
    Score(c, "10");
    const Json list = idle.Get("/api/competitions/current-ranking").body;
    // The fourth player has no score and is not listed.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]["UnityId"], b.playerId);
    // a and c are tied at 10; a, who scored first, stands ahead and takes place 2, and the tied c
    // takes 3 instead of sharing it.
    EXPECT_EQ(list[1]["UnityId"], a.playerId);
    EXPECT_EQ(list[2]["UnityId"], c.playerId);
    EXPECT_EQ(Own(a)[0]["Place"], 2);
    EXPECT_EQ(Own(c)[0]["Place"], 3);
    const Json own = Own(idle);
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0]["UnityId"], idle.playerId);
    EXPECT_EQ(own[0]["CurrentCompetitionScore"], 0);
    // An unknown id is left out without an error: three ids asked for, two rows returned.
    EXPECT_EQ(idle.Post("/api/competitions/users-ranking", Json::array({c.playerId, "nobody", a.playerId})).body.size(),
              2u);
    // This player has never asked for the current competition, yet still gets a row.
    Player fresh = backend.NewPlayer();
    EXPECT_EQ(Own(fresh).size(), 1u);
}

TEST(Competitions, EndingWritesRewardsAndDiplomasExactlyOnceEvenWhenTheBackendWasOff) {
    TestBackend backend;
    Player winner = backend.NewPlayer();
    Player runnerUp = backend.NewPlayer();
    for (int i = 0; i < 12; ++i) winner.Put("/api/users/levelup");  // tier 3 at level 13
    const int competitionId = Info(winner)["Id"];
    Score(winner, "100");
    Score(runnerUp, "50");
    const auto end = ParseIso8601(Info(winner)["EndDateUtc"].get<std::string>()).value();
    backend.Stop();
    // The end passes while nothing is running, so the rewards have to be made up for at the next
    // start.
    backend.clock.Advance(std::chrono::duration_cast<TimeSpan>(end - backend.clock.Now()) + 1h);
    backend.Restart();
    // The second restart must find the ending already dealt with; otherwise the winner would have
    // two rewards.
    backend.Restart();
    EXPECT_NE(Info(winner)["Id"], competitionId);
    const Json rewards = winner.Get("/api/rewards/user-unclaimed").body;
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0]["RewardUnityId"], "COMPETITION_T3_R1");
    EXPECT_EQ(rewards[0]["RankFinished"], 1);
    // The rank counts across tiers: the runner-up is the only player in tier 1 but still finishes
    // second.
    EXPECT_EQ(runnerUp.Get("/api/rewards/user-unclaimed").body[0]["RewardUnityId"], "COMPETITION_T1_R2");
    const Json diploma = winner.Get("/api/achievements/user").body["PlacementAchievements"][0];
    EXPECT_EQ(diploma["CompetitionId"], 1);
    EXPECT_EQ(diploma["SeasonNumber"], nullptr);
    EXPECT_EQ(diploma["Place"], 1);

    // The reward is claimed once on the game server and granted once by the economy, in either order.
    EXPECT_EQ(winner.Post("/cloud/economy/purchases", Json{{"id", "COMPETITION_T3_R1"}}).status, 200);
    EXPECT_EQ(winner.Post("/cloud/economy/purchases", Json{{"id", "COMPETITION_T3_R1"}}).status, 409);
    EXPECT_EQ(winner.Get("/api/rewards/claim-reward/COMPETITION_T3_R1").status, 200);
    EXPECT_EQ(winner.Get("/api/rewards/claim-reward/COMPETITION_T3_R1").status, 409);
    EXPECT_EQ(winner.Get("/api/rewards/user-unclaimed").body, Json::array());
}

TEST(Competitions, TheOperatorEndsOneNow) {
    TestBackend backend(true);
    Player player = backend.NewPlayer();
    const int first = Info(player)["Id"];
    Score(player, "5");
    Backend::Options options;
    options.dataDirectory = backend.DataDirectory();
    options.catalogueDirectory = AssetsDirectory() / "backend";
    // The operator call works on the data directory while the backend is stopped, and the restart
    // picks up the result.
    backend.Stop();
    operators::EndCompetition(options);
    backend.Restart();
    EXPECT_EQ(Info(player)["Id"], first + 1);
    EXPECT_EQ(player.Get("/api/rewards/user-unclaimed").body.size(), 1u);
}

}  // namespace
}  // namespace sw::test

namespace sw::test {
namespace {

TEST(Admin, TheDriverMovesTheClockWithTheRunsSecretOnly) {
    TestBackend backend;
    httplib::Client client("127.0.0.1", backend.port);
    const httplib::Headers secret = {{"X-Admin-Secret", TestBackend::kAdminSecret}};
    EXPECT_EQ(
        client.Post("/admin/clock", {{"X-Admin-Secret", "wrong"}}, R"({"advanceSeconds":60})", "application/json")
            ->status,
        403);
    EXPECT_EQ(client.Post("/admin/clock", R"({"advanceSeconds":60})", "application/json")->status, 403);
    const auto moved = client.Post("/admin/clock", secret, R"({"advanceSeconds":86400})", "application/json");
    ASSERT_EQ(moved->status, 200);
    // Just the 24 hours of the accepted request count; the two refused ones moved nothing.
    EXPECT_EQ(ParseIso8601(Json::parse(moved->body)["now"].get<std::string>()),
              TestBackend::Start() + std::chrono::hours{24});
    EXPECT_EQ(client.Post("/admin/clock", secret, R"({"now":"2020-01-01T00:00:00Z"})", "application/json")->status,
              400);
    EXPECT_EQ(client.Post("/admin/clock", secret, R"({"advanceSeconds":-5})", "application/json")->status, 400);
    Player player = backend.NewPlayer();
    const int id = Info(player)["Id"];
    // Here the competition ends in the running backend, with no restart before the next id
    // appears.
    EXPECT_EQ(client.Post("/admin/end/competition", secret, "", "application/json")->status, 200);
    EXPECT_EQ(Info(player)["Id"], id + 1);
}

}  // namespace
}  // namespace sw::test
