/*
 * Checks friend requests, friendships, their event feed and push registration between players of
 * one backend. Both sides are read after a change, since one relationship looks different to each:
 * type 3 is an open request and type 1 a friendship, while the role tells which end the other
 * member is. The event test holds a long poll open on a second thread while the first one sends
 * the request.
 */
#include <future>

#include <gtest/gtest.h>

#include "TestBackend.h"

namespace sw::test {
namespace {

Json Relationships(Player& player) { return player.Get("/cloud/friends/relationships").body["relationships"]; }

TEST(Friends, AddingSendsARequestOrAcceptsTheIncomingOne) {
    TestBackend backend;
    Player anna = backend.NewPlayer();
    Player ben = backend.NewPlayer();
    // Asking oneself is a bad request (400), asking an unknown player finds nobody (404).
    EXPECT_EQ(anna.Post("/cloud/friends/requests", Json{{"memberId", anna.playerId}}).status, 400);
    EXPECT_EQ(anna.Post("/cloud/friends/requests", Json{{"memberId", "nobody"}}).status, 404);
    const Json sent = anna.Post("/cloud/friends/requests", Json{{"memberId", ben.playerId}}).body["relationship"];
    EXPECT_EQ(sent["type"], 3);
    EXPECT_EQ(sent["member"]["role"], 1);  // ben is the target
    // Asking twice changes nothing; the incoming side sees the request with anna as its source.
    anna.Post("/cloud/friends/requests", Json{{"memberId", ben.playerId}});
    ASSERT_EQ(Relationships(anna).size(), 1u);
    const Json incoming = Relationships(ben);
    ASSERT_EQ(incoming.size(), 1u);
    EXPECT_EQ(incoming[0]["member"]["id"], anna.playerId);
    EXPECT_EQ(incoming[0]["member"]["role"], 2);
    // Adding back accepts: one friendship, no request either way.
    EXPECT_EQ(ben.Post("/cloud/friends/requests", Json{{"memberId", anna.playerId}}).body["relationship"]["type"], 1);
    ASSERT_EQ(Relationships(anna).size(), 1u);
    EXPECT_EQ(Relationships(anna)[0]["type"], 1);
    EXPECT_EQ(Relationships(ben)[0]["type"], 1);
    // Either side can end the friendship, and it ends for both; a second delete finds nothing.
    EXPECT_EQ(anna.Delete("/cloud/friends/friends/" + ben.playerId).status, 200);
    EXPECT_EQ(Relationships(ben), Json::array());
    EXPECT_EQ(anna.Delete("/cloud/friends/friends/" + ben.playerId).status, 404);
    // Withdrawing and refusing requests.
    anna.Post("/cloud/friends/requests", Json{{"memberId", ben.playerId}});
    // The sender withdraws under "outgoing" and the receiver refuses under "incoming", each naming
    // the other player. The request is sent anew in between, as the first delete has already
    // removed it.
    EXPECT_EQ(anna.Delete("/cloud/friends/requests/outgoing/" + ben.playerId).status, 200);
    anna.Post("/cloud/friends/requests", Json{{"memberId", ben.playerId}});
    EXPECT_EQ(ben.Delete("/cloud/friends/requests/incoming/" + anna.playerId).status, 200);
    EXPECT_EQ(Relationships(anna), Json::array());
}

TEST(Friends, AnIncomingRequestReachesARunningGameWithinSeconds) {
    TestBackend backend;
    Player anna = backend.NewPlayer();
    Player ben = backend.NewPlayer();
    // The feed's position is read before the request is sent, so the poll below gets just what
    // comes after it.
    const std::int64_t start = ben.Get("/cloud/friends/events").body["last"];
    auto waiting = std::async(std::launch::async, [&] {
        // The poll has its own Player and connection. Its wait of 20 seconds stays under the
        // client's read timeout of 60.
        Player same(backend.port, {{"sessionToken", ben.sessionToken}});
        return same.Get("/cloud/friends/events?wait=20&after=" + std::to_string(start)).body;
    });
    // Gives the poll time to be waiting already when the request goes out. If it starts late, its
    // "after" position still finds the event.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const auto sent = std::chrono::steady_clock::now();
    anna.Post("/cloud/friends/requests", Json{{"memberId", ben.playerId}});
    const Json events = waiting.get();
    // Far below the 20 seconds of the poll, so the event itself must have ended the wait, not its
    // timeout.
    EXPECT_LT(std::chrono::steady_clock::now() - sent, std::chrono::seconds{3});
    ASSERT_EQ(events["events"].size(), 1u);
    EXPECT_EQ(events["events"][0]["kind"], "RELATIONSHIP_ADDED");
    EXPECT_EQ(events["events"][0]["relationship"]["type"], 3);
    EXPECT_EQ(events["events"][0]["relationship"]["member"]["id"], anna.playerId);
    EXPECT_EQ(events["events"][0]["relationship"]["member"]["role"], 2);
    // Events are the player's own: anna's feed holds nothing of her own request.
    EXPECT_EQ(anna.Get("/cloud/friends/events?after=0").body["events"], Json::array());
}

TEST(Push, RegistersATokenAndRefusesAnEmptyOne) {
    TestBackend backend;
    Player player = backend.NewPlayer();
    EXPECT_EQ(player.Post("/cloud/push/register", Json{{"token", "device-token"}, {"platform", "linux"}}).status, 200);
    // An empty token is refused just as one that is not a string.
    EXPECT_EQ(player.Post("/cloud/push/register", Json{{"token", ""}}).status, 400);
    EXPECT_EQ(player.Post("/cloud/push/register", Json{{"token", 5}}).status, 400);
}

}  // namespace
}  // namespace sw::test
