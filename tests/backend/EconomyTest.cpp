/*
 * Drives the cloud save, economy and remote configuration routes over HTTP, with a fresh backend
 * per test. A test signs in one or two players, sends requests and checks status, body and the
 * balance or inventory left behind, so a refusal is also shown to change nothing. The expected
 * amounts build on the starting balances of 1000 and 25, which come from the catalogue. Races are
 * run with RunTogether, where each thread signs in again with the session token of one player and
 * all of them work on the same account.
 */
#include <thread>

#include <gtest/gtest.h>

#include "TestBackend.h"

namespace sw::test {
namespace {

TEST(CloudSave, SavesAndLoadsOnlyTheCallersKeys) {
    TestBackend backend;
    Player player = backend.NewPlayer();
    Player other = backend.NewPlayer();
    // The saved value is a string that happens to hold JSON; it comes back as the same text, not
    // as a nested object.
    EXPECT_EQ(player.Post("/cloud/save/save", Json{{"PLAYER", R"({"experience":5})"}}).status, 200);
    // A key that was never saved is left out of the answer instead of being given as null.
    EXPECT_EQ(player.Post("/cloud/save/load", Json{{"keys", {"PLAYER", "MISSING"}}}).body,
              (Json{{"PLAYER", R"({"experience":5})"}}));
    EXPECT_EQ(other.Post("/cloud/save/load", Json{{"keys", {"PLAYER"}}}).body, Json::object());
    // A value must be a string, so the bare number is refused; the next line does the same for a
    // key with a space and slashes.
    EXPECT_EQ(player.Post("/cloud/save/save", Json{{"PLAYER", 5}}).status, 400);
    EXPECT_EQ(player.Post("/cloud/save/save", Json{{"bad key/../x", "1"}}).status, 400);
    // Neither refused save touched the value stored first.
    EXPECT_EQ(player.Post("/cloud/save/load", Json{{"keys", {"PLAYER"}}}).body["PLAYER"], R"({"experience":5})");
}

TEST(Economy, BalancesStartFromTheCatalogueAndChangeAtomically) {
    TestBackend backend;
    Player player = backend.NewPlayer();
    // Json is an ordered_json, so this comparison also fixes the order of the two currencies.
    EXPECT_EQ(player.Get("/cloud/economy/balances").body, (Json{{"CURRENCY", 1000}, {"PREMIUM_CURRENCY", 25}}));
    EXPECT_EQ(player.Post("/cloud/economy/balances/CURRENCY/increment", Json{{"amount", 250}}).body["balance"], 1250);
    // Zero is an accepted amount: 1250 stays 1250.
    EXPECT_EQ(player.Post("/cloud/economy/balances/CURRENCY/decrement", Json{{"amount", 0}}).body["balance"], 1250);
    // One more than the 1250 held, the smallest amount that overdraws.
    const Reply overdraft = player.Post("/cloud/economy/balances/CURRENCY/decrement", Json{{"amount", 1251}});
    EXPECT_EQ(overdraft.status, 400);
    EXPECT_EQ(overdraft.Code(), 10504);
    // Negative, fractional, textual, absent and far beyond any integer type: an amount has to be a
    // whole number that is not below zero.
    for (const Json& bad : {Json{{"amount", -1}}, Json{{"amount", 1.5}}, Json{{"amount", "3"}}, Json::object(),
                            Json{{"amount", 1e300}}}) {
        EXPECT_EQ(player.Post("/cloud/economy/balances/CURRENCY/increment", bad).status, 400) << bad.dump();
    }
    EXPECT_EQ(player.Post("/cloud/economy/balances/GOLD/increment", Json{{"amount", 1}}).status, 404);
    int refusal = 0;
    // The balance is 1250 here, so 1999 steps of a million reach 1,999,001,250 and the 2000th
    // would pass the limit of 2,000,000,000. The bound of 2100 only ends the loop if no refusal
    // comes.
    for (int i = 0; i < 2100 && refusal == 0; ++i) {
        const Reply reply = player.Post("/cloud/economy/balances/CURRENCY/increment", Json{{"amount", 1'000'000}});
        if (reply.status != 200) refusal = reply.status;
    }
    EXPECT_EQ(refusal, 409);
    // The refused step is dropped whole, not cut down to fit, so the balance stays less than one
    // step under the limit.
    EXPECT_GT(player.Balance("CURRENCY"), 2'000'000'000 - 1'000'000);
    EXPECT_LE(player.Balance("CURRENCY"), 2'000'000'000);
}

TEST(Economy, ThirtyTwoSimultaneousDecrementsNeverOverdraw) {
    TestBackend backend;
    Player player = backend.NewPlayer();
    std::atomic<int> paid = 0;
    RunTogether(32, [&](int) {
        // Each thread has its own Player, because a Player holds one client and replaces its
        // access token when it renews.
        Player same(backend.port, {{"sessionToken", player.sessionToken}});
        if (same.Post("/cloud/economy/balances/CURRENCY/decrement", Json{{"amount", 300}}).status == 200) ++paid;
    });
    // 1000 pays for 300 three times and leaves 100; a check made apart from the write would let
    // more through.
    EXPECT_EQ(paid, 3);
    EXPECT_EQ(player.Balance("CURRENCY"), 100);
}

// A client that lost an answer sends the change again with the key it sent first: the change is made once per player
// and key, and every repeat gets the first answer, across a restart too.
TEST(Economy, AChangeSentAgainWithItsKeyIsMadeOnceAndAnsweredAsTheFirstTime) {
    TestBackend backend;
    Player player = backend.NewPlayer();
    Player other = backend.NewPlayer();
    // Uses a plain client because Player::Post takes no extra headers. It also does not renew an
    // expired token, which matters once the clock moves below. Status and raw body are returned
    // together, so comparing two answers compares them to the byte.
    const auto decrement = [&](const Player& who, const std::string& key, std::int64_t amount) {
        httplib::Client client("127.0.0.1", backend.port);
        httplib::Headers headers{{"Authorization", "Bearer " + who.accessToken}};
        if (!key.empty()) headers.emplace("Idempotency-Key", key);
        const auto result = client.Post("/cloud/economy/balances/CURRENCY/decrement", headers,
                                        Json{{"amount", amount}}.dump(), "application/json");
        return std::pair{result->status, result->body};
    };
    const auto first = decrement(player, "a1", 300);
    EXPECT_EQ(first.first, 200);
    EXPECT_EQ(decrement(player, "a1", 300), first);
    // Two requests with one key took 300 once: 1000 - 300 = 700.
    EXPECT_EQ(player.Balance("CURRENCY"), 700);
    EXPECT_EQ(decrement(player, "a2", 300).first, 200) << "another key is another change";
    EXPECT_EQ(decrement(other, "a1", 300).first, 200) << "keys are the player's own";
    EXPECT_EQ(other.Balance("CURRENCY"), 700);

    // A refusal is an answer too, and stays the answer of its key.
    const auto refused = decrement(player, "b", 5000);
    EXPECT_EQ(refused.first, 400);
    ASSERT_EQ(player.Post("/cloud/economy/balances/CURRENCY/increment", Json{{"amount", 10000}}).status, 200);
    // With 10400 the decrement could now be paid, yet the key still gives its old refusal and
    // nothing is taken.
    EXPECT_EQ(decrement(player, "b", 5000), refused);
    EXPECT_EQ(player.Balance("CURRENCY"), 10400);

    backend.Restart();
    // The backend object is new, so the first answer must have come from the data directory.
    EXPECT_EQ(decrement(player, "a1", 300), first);
    EXPECT_EQ(decrement(player, std::string(65, 'k'), 300).first, 400) << "a key has 64 characters at most";
    EXPECT_EQ(decrement(player, "", 300).first, 200);
    EXPECT_EQ(decrement(player, "", 300).first, 200) << "without a key every request is a change";
    // The repeated key and the overlong one cost nothing; the two requests without a key take 600
    // from 10400.
    EXPECT_EQ(player.Balance("CURRENCY"), 9800);
    backend.Advance(std::chrono::hours(25));
    // The access token has run out after 25 hours and the lambda sends it as it is, so a new
    // sign-in is needed first.
    Player later(backend.port, {{"sessionToken", player.sessionToken}});
    // The key has been forgotten, so this is a new change: 9800 - 300 = 9500.
    EXPECT_EQ(decrement(later, "a1", 300).first, 200);
    EXPECT_EQ(later.Balance("CURRENCY"), 9500) << "a key is kept for a day";
}

TEST(Economy, APurchasePaysItsCostsAndGrantsItsRewardsOrNothing) {
    TestBackend backend;
    Player player = backend.NewPlayer();
    const Reply bought = player.Post("/cloud/economy/purchases", Json{{"id", "20000001"}});
    ASSERT_EQ(bought.status, 200) << bought.text;
    EXPECT_EQ(bought.body["costs"], (Json::array({{{"id", "CURRENCY"}, {"amount", 400}}})));
    EXPECT_EQ(bought.body["rewards"]["inventory"][0]["id"], "10000001");
    EXPECT_EQ(player.Balance("CURRENCY"), 600);
    const Reply refused = player.Post("/cloud/economy/purchases", Json{{"id", "20000003"}});
    // The same code as for a decrement that overdraws; the 600 and the single item checked next
    // show that nothing was half done.
    EXPECT_EQ(refused.Code(), 10504);
    EXPECT_EQ(player.Balance("CURRENCY"), 600);
    EXPECT_EQ(player.Get("/cloud/economy/inventory").body["items"].size(), 1u);
    EXPECT_EQ(player.Post("/cloud/economy/purchases", Json{{"id", "nope"}}).status, 404);
    // A bait offer keeps its ordered custom data for the game and grants no inventory item.
    const Reply bait = player.Post("/cloud/economy/purchases", Json{{"id", "20400011"}});
    // The custom data is compared as text, so the order of its fields counts as well.
    EXPECT_EQ(bait.body["customData"], R"({"id":10400001,"amount":10})");
    // Once-only and VIP-only grants.
    EXPECT_EQ(player.Post("/cloud/economy/purchases", Json{{"id", "999999999"}}).status, 200);
    // The first purchase of this id succeeded, so the second is a conflict (409), while the VIP
    // offer below is forbidden (403) to a player without VIP.
    EXPECT_EQ(player.Post("/cloud/economy/purchases", Json{{"id", "999999999"}}).status, 409);
    EXPECT_EQ(player.Post("/cloud/economy/purchases", Json{{"id", "20920007"}}).status, 403);
}

TEST(Economy, ThirtyTwoSimultaneousPurchasesPayExactlyOnce) {
    TestBackend backend;
    Player player = backend.NewPlayer();
    // Leaves 100, exactly the price of one purchase of the offer below, so a second success would
    // have to overdraw.
    ASSERT_EQ(player.Post("/cloud/economy/balances/CURRENCY/decrement", Json{{"amount", 900}}).status, 200);
    std::atomic<int> bought = 0;
    RunTogether(32, [&](int) {
        Player same(backend.port, {{"sessionToken", player.sessionToken}});
        if (same.Post("/cloud/economy/purchases", Json{{"id", "20000000"}}).status == 200) ++bought;
    });
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(player.Balance("CURRENCY"), 0);
    EXPECT_EQ(player.Get("/cloud/economy/inventory").body["items"].size(), 1u);
}

TEST(Economy, TheInventoryPagesAndKeepsInstanceDataOfItsOwnerOnly) {
    TestBackend backend;
    Player player = backend.NewPlayer();
    Player other = backend.NewPlayer();
    ASSERT_EQ(player.Post("/cloud/economy/balances/CURRENCY/increment", Json{{"amount", 100000}}).status, 200);
    // 71 purchases at 100 each cost 7100, well within the 101000 held, and split into pages of 50,
    // 20 and 1.
    for (int i = 0; i < 71; ++i)
        ASSERT_EQ(player.Post("/cloud/economy/purchases", Json{{"id", "20000000"}}).status, 200);
    const Reply first = player.Get("/cloud/economy/inventory?limit=50");
    ASSERT_EQ(first.body["items"].size(), 50u);
    // The "next" value of one page is passed as "after" for the following one; the last page has
    // null there.
    const Reply second = player.Get("/cloud/economy/inventory?limit=20&after=" + first.body["next"].get<std::string>());
    ASSERT_EQ(second.body["items"].size(), 20u);
    const Reply third = player.Get("/cloud/economy/inventory?limit=20&after=" + second.body["next"].get<std::string>());
    ASSERT_EQ(third.body["items"].size(), 1u);
    EXPECT_TRUE(third.body["next"].is_null());

    const std::string instance = first.body["items"][0]["playersInventoryItemId"];
    const Reply updated =
        player.Put("/cloud/economy/inventory/" + instance, {{"instanceData", {{"CurrentDurability", 12.5}}}});
    EXPECT_EQ(updated.body["instanceData"]["CurrentDurability"], 12.5);
    // A durability below zero is refused, as is instance data that is not an object.
    EXPECT_EQ(
        player.Put("/cloud/economy/inventory/" + instance, {{"instanceData", {{"CurrentDurability", -1}}}}).status,
        400);
    EXPECT_EQ(player.Put("/cloud/economy/inventory/" + instance, {{"instanceData", 5}}).status, 400);
    // Another player gets 404, not 403. These two tries must come before the owner's delete, after
    // which the item would be gone for anyone.
    EXPECT_EQ(other.Put("/cloud/economy/inventory/" + instance, {{"instanceData", Json::object()}}).status, 404);
    EXPECT_EQ(other.Delete("/cloud/economy/inventory/" + instance).status, 404);
    EXPECT_EQ(player.Delete("/cloud/economy/inventory/" + instance).status, 200);
    // 71 - 1 = 70: only the owner's delete removed something.
    EXPECT_EQ(player.Get("/cloud/economy/inventory?limit=100").body["items"].size(), 70u);
}

TEST(RemoteConfig, PublishesTheLicenceTermsAndTheCompetitions) {
    TestBackend backend;
    Player player = backend.NewPlayer();
    const Json config = player.Get("/cloud/remote-config").body;
    EXPECT_EQ(config["LICENSE_STANDARD"]["currencyAmount"], 0);
    EXPECT_EQ(config["LICENSE_PREMIUM"]["currencyPrice"], "PREMIUM_CURRENCY");
    ASSERT_EQ(config["COMPETITION_LIST"]["remoteData"].size(), 9u);
    // An entry of the list holds just a name, under which the record itself lies at the top level
    // of the same configuration.
    for (const Json& entry : config["COMPETITION_LIST"]["remoteData"]) {
        const Json& record = config[entry["remoteName"].get<std::string>()];
        EXPECT_TRUE(record["competitionData"]["serverIdentifier"].is_string());
        EXPECT_TRUE(record["competitionScoreSystem"].is_object());
    }
}

}  // namespace
}  // namespace sw::test
