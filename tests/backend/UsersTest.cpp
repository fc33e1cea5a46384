/*
 * Sends requests to a test backend as signed-in players and checks the status codes and JSON
 * bodies of the account and season routes. Each test makes its own TestBackend and draws its
 * players from it. Within a test the order of requests matters, because later expectations rest on
 * what the earlier ones stored. The last test also stops the backend, moves its clock and restarts
 * it, to check what a season's end leaves behind.
 */
#include <gtest/gtest.h>

#include "TestBackend.h"

namespace sw::test {
namespace {

// Gives the reply's body and drops its status, so a test that expects a refusal posts the request
// itself, as the 403 check does.
Json Register(Player& player, const std::string& nickname) {
    return player.Post("/api/users/register", Json{{"UnityId", player.playerId}, {"Nickname", nickname}}).body;
}

TEST(Users, CallsMayArriveBeforeTheRegistrationAndARepeatedOneAdoptsItsNickname) {
    TestBackend backend;
    Player player = backend.NewPlayer();
    // An empty list of ids asks for the caller's own row, and a player who has not registered yet
    // still gets one.
    const Reply early = player.Post("/api/seasons/users-ranking", std::string("[]"));
    ASSERT_EQ(early.status, 200);
    // ASSERT ends the test here on a mismatch, because the next line indexes row 0.
    ASSERT_EQ(early.body.size(), 1u);
    EXPECT_EQ(early.body[0]["UnityId"], player.playerId);
    EXPECT_EQ(Register(player, "Player-1a2b3c4")["Nickname"], "Player-1a2b3c4");
    // Registering the same id again is no conflict: the newer nickname replaces the first.
    EXPECT_EQ(Register(player, "Player-9f9f9f9")["Nickname"], "Player-9f9f9f9");
    // Member names are read ignoring letter case.
    EXPECT_EQ(player.Put("/api/users/rename", Json{{"nickname", "Pike Hunter"}}).body["Nickname"], "Pike Hunter");
}

TEST(Users, RegistrationIsForTheTokensOwnPlayerAndNamesAreChecked) {
    TestBackend backend;
    Player player = backend.NewPlayer();
    Player other = backend.NewPlayer();
    // The request carries one player's token but names the other's id, so it is refused before any
    // name is taken.
    EXPECT_EQ(player.Post("/api/users/register", Json{{"UnityId", other.playerId}, {"Nickname", "Thief"}}).status, 403);
    Register(other, "Carp King");
    // Names clash ignoring letter case: "carp king" meets the "Carp King" registered just above,
    // which must therefore come first.
    EXPECT_EQ(player.Put("/api/users/rename", Json{{"Nickname", "carp king"}}).status, 409);
    // One name for each rule: two characters are too few, angle brackets are not allowed, a
    // leading space is refused, and 27 characters are too many. Hyphens are not the reason for the
    // last, as "Player-1a2b3c4" is accepted.
    for (const char* bad : {"ab", "<script>", " padded", "a-name-that-is-far-too-long"}) {
        EXPECT_EQ(player.Put("/api/users/rename", Json{{"Nickname", bad}}).status, 400) << bad;
    }
    // A wrong type under the right key, and then a body that is not complete JSON, both count as
    // the caller's mistake.
    EXPECT_EQ(player.Put("/api/users/rename", Json{{"Nickname", 5}}).status, 400);
    EXPECT_EQ(player.Put("/api/users/rename", std::string("{")).status, 400);
}

TEST(Users, LookupsAndSearchesNeverAnswer404) {
    TestBackend backend;
    Player player = backend.NewPlayer();
    Player other = backend.NewPlayer();
    Register(other, "Tench Tamer");
    // An unknown id gives 204, an answer without content, where a search that finds nothing gives
    // an empty array.
    EXPECT_EQ(player.Get("/api/users/user/nobody").status, 204);
    EXPECT_EQ(player.Get("/api/users/user/" + other.playerId).body["Nickname"], "Tench Tamer");
    EXPECT_EQ(player.Get("/api/users/search/zzzz").body, Json::array());
    EXPECT_EQ(player.Get("/api/users/search/tench").body[0]["UnityId"], other.playerId);
    EXPECT_EQ(player.Get("/api/users/search/Tench%20T").body.size(), 1u);
    // %25 decodes to a percent sign, a wildcard in SQL patterns. An empty result shows that it is
    // matched literally; as a wildcard it would find Tench Tamer.
    EXPECT_EQ(player.Get("/api/users/search/%25").body, Json::array());
    // Three ids give one row: the repeated id is answered once and the unknown one is left out.
    const Reply many = player.Post("/api/users/users", Json::array({other.playerId, "nobody", other.playerId}));
    EXPECT_EQ(many.body.size(), 1u);
    // Here an empty list means nobody, unlike in users-ranking, where it means the caller.
    EXPECT_EQ(player.Post("/api/users/users", std::string("[]")).body, Json::array());
    EXPECT_EQ(player.Post("/api/users/users", std::string("{}")).status, 400);
}

TEST(Users, LevelsAndAvatars) {
    TestBackend backend;
    Player player = backend.NewPlayer();
    EXPECT_EQ(player.Put("/api/users/change-avatar/2").body["AvatarId"], 2);
    // The same avatar is accepted further down, once the player has reached level 2, so this check
    // must stay ahead of the level-up.
    EXPECT_EQ(player.Put("/api/users/change-avatar/1").status, 409);  // level 2
    EXPECT_EQ(player.Put("/api/users/change-avatar/6").status, 409);  // VIP
    EXPECT_EQ(player.Put("/api/users/change-avatar/42").status, 400);
    EXPECT_EQ(player.Put("/api/users/levelup").body["Level"], 2);
    EXPECT_EQ(player.Put("/api/users/change-avatar/1").body["AvatarId"], 1);
    // The player is at level 2 here, so 30 more calls would reach 32 without a cap. The call after
    // them still answers with level 20 rather than an error.
    for (int i = 0; i < 30; ++i) player.Put("/api/users/levelup");
    EXPECT_EQ(player.Put("/api/users/levelup").body["Level"], 20);
}

// The body of a first catch: the count is 1 and the species sum equals the weight. Tests that need
// other totals overwrite those fields.
Json Catch(int fishId, double weight, int points) {
    return {{"FishId", fishId},     {"FishCount", 1},
            {"FishWeight", weight}, {"FishSpeciesWeightSum", weight},
            {"FishType", 1},        {"FishRankingPoints", points}};
}

TEST(Seasons, TheOwnRowAndTheListsRankAlikeAndTiesBreakByRegistration) {
    TestBackend backend;
    std::vector<Player> players;
    for (int i = 0; i < 4; ++i) players.push_back(backend.NewPlayer());
    // Registering in index order settles the tie between players 0 and 2, who both end with 50
    // points.
    for (int i = 0; i < 4; ++i) Register(players[static_cast<std::size_t>(i)], "Angler " + std::to_string(i));
    players[0].Patch("/api/seasons/fish-caught", Catch(1, 2.0, 50));
    players[1].Patch("/api/seasons/fish-caught", Catch(1, 2.5, 80));
    players[2].Patch("/api/seasons/fish-caught", Catch(2, 1.0, 50));
    const Json list = players[3].Get("/api/seasons/global-ranking").body;
    // Three rows for four players: the one without a catch is not listed.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]["UnityId"], players[1].playerId);
    EXPECT_EQ(list[1]["UnityId"], players[0].playerId);
    EXPECT_EQ(list[2]["UnityId"], players[2].playerId);
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string id = list[i]["UnityId"];
        // The list is ordered by rank and the vector by creation, so the player behind a row is
        // looked up by id.
        const auto own = std::ranges::find(players, id, &Player::playerId)
                             ->Post("/api/seasons/users-ranking", std::string("[]"))
                             .body;
        ASSERT_EQ(own.size(), 1u);
        EXPECT_EQ(own[0]["Rank"], list[i]["Rank"]);
        // Tied players do not share a rank: 80, 50 and 50 points give ranks 1, 2 and 3.
        EXPECT_EQ(own[0]["Rank"], static_cast<int>(i + 1));
    }
    const Json zero = players[3].Post("/api/seasons/users-ranking", std::string("[]")).body;
    ASSERT_EQ(zero.size(), 1u);
    EXPECT_EQ(zero[0]["RankingPoints"], 0);
    EXPECT_EQ(zero[0]["UnityId"], players[3].playerId);
    // When ids are given, only those players come back; the caller's own row is not added.
    EXPECT_EQ(players[3]
                  .Post("/api/seasons/users-ranking", Json::array({players[0].playerId, players[1].playerId}))
                  .body.size(),
              2u);
}

TEST(Seasons, CountAndSumEachSeasonFromTheWeightAndRefuseNonsense) {
    TestBackend backend;
    Player player = backend.NewPlayer();
    Player other = backend.NewPlayer();
    // The game sends its running totals over all seasons; the server counts for itself.
    Json fish = Catch(7, 2.5, 10);
    // These totals contradict a single catch of 2.5, so a server that copied them would answer 40
    // instead of 1.
    fish["FishCount"] = 40;
    fish["FishSpeciesWeightSum"] = 999.0;
    const Reply first = player.Patch("/api/seasons/fish-caught", fish);
    ASSERT_EQ(first.status, 200) << first.text;
    EXPECT_EQ(first.body["FishCount"], 1);
    player.Patch("/api/seasons/fish-caught", Catch(7, 1.0, 10));
    other.Patch("/api/seasons/fish-caught", Catch(7, 3.0, 10));
    const Json records = player.Get("/api/seasons/season-fish-data").body;
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]["FishId"], 7);
    // The heaviest single fish is the other player's 3.0, while the sum goes to 2.5 + 1.0 = 3.5
    // over two catches, so the two records have different holders.
    EXPECT_EQ(records[0]["WeightRecord"], 3.0);
    EXPECT_EQ(records[0]["WeightRecordPlayerUnityId"], other.playerId);
    EXPECT_EQ(records[0]["SumWeightRecord"], 3.5);
    EXPECT_EQ(records[0]["SumWeightRecordPlayerUnityId"], player.playerId);
    EXPECT_EQ(records[0]["CaughtRecord"], 2.0);
    EXPECT_EQ(player.Get("/api/seasons/season-fish-data/8").body["WeightRecord"], nullptr);
    // Each body breaks one rule: negative weight, negative points, fish id 0, and a weight above
    // the limit.
    for (const Json& bad : {Catch(7, -1, 1), Catch(7, 2, -5), Catch(0, 2, 1), Catch(7, 5000, 1)}) {
        EXPECT_EQ(player.Patch("/api/seasons/fish-caught", bad).status, 400) << bad.dump();
    }
    Json wrongType = Catch(7, 2, 1);
    wrongType["FishWeight"] = "heavy";
    EXPECT_EQ(player.Patch("/api/seasons/fish-caught", wrongType).status, 400);
    // Two accepted catches of 10 points make 20, so the refused ones added nothing.
    EXPECT_EQ(player.Post("/api/seasons/users-ranking", std::string("[]")).body[0]["RankingPoints"], 20);
}

TEST(Seasons, EndingWritesRewardsTrophiesAndMedalsOnceAndStartsAgain) {
    TestBackend backend;
    Player best = backend.NewPlayer();
    Player second = backend.NewPlayer();
    best.Patch("/api/seasons/fish-caught", Catch(3, 4.0, 500));
    second.Patch("/api/seasons/fish-caught", Catch(3, 1.0, 100));
    const Json season = best.Get("/api/seasons/season-info").body;
    EXPECT_EQ(season["SeasonNumber"], 1);
    // The last reward tier ends at the largest signed 32-bit number, so it has no practical lower
    // end.
    EXPECT_EQ(season["Rewards"].back()["MaxRank"], 2147483647);
    // The backend is off when the season ends.
    backend.Stop();
    // The clock moves while nothing runs, so the restarted backend has to find out for itself that
    // the season is over.
    backend.clock.Advance(std::chrono::hours{24 * 29});
    backend.Restart();
    EXPECT_EQ(best.Get("/api/seasons/season-info").body["SeasonNumber"], 2);
    const Json rewards = best.Get("/api/rewards/user-unclaimed").body;
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0]["RewardUnityId"], "SEASON_R1");
    EXPECT_EQ(rewards[0]["RankFinished"], 1);
    EXPECT_EQ(second.Get("/api/rewards/user-unclaimed").body[0]["RewardUnityId"], "SEASON_R2");
    const Json achievements = best.Get("/api/achievements/user").body;
    EXPECT_EQ(achievements["PlacementAchievements"][0]["SeasonNumber"], 1);
    EXPECT_EQ(achievements["PlacementAchievements"][0]["AchievementQuality"], 1);
    EXPECT_EQ(achievements["PlacementAchievements"][0]["CompetitionId"], nullptr);
    // Best leads by weight and by sum, 4.0 against 1.0, while both players have one catch.
    EXPECT_EQ(achievements["RecordAchievements"].size(), 3u);
    EXPECT_EQ(best.Post("/api/seasons/users-ranking", std::string("[]")).body[0]["RankingPoints"], 0);
    // Another start must not close the same season again: the reward count stays at one.
    backend.Restart();
    EXPECT_EQ(best.Get("/api/rewards/user-unclaimed").body.size(), 1u);
    EXPECT_EQ(best.Get("/api/seasons/season-fish-data").body, Json::array());
}

}  // namespace
}  // namespace sw::test
