/*
 * Exercises the backend's cloud scripts for chests, licences and free claims by sending them
 * requests as a player would. Each test starts its own TestBackend and a new player, who begins
 * with 1000 CURRENCY and 25 PREMIUM_CURRENCY; the expected balances build on those two numbers.
 * Timers are passed by advancing the backend's clock, which lets end times be compared to the
 * exact millisecond. Tests of single grants send the same claim from 32 threads at once and count
 * the successes.
 */
#include <thread>

#include <gtest/gtest.h>
#include <yaml-cpp/yaml.h>

#include "TestBackend.h"
#include "common/Paths.h"

namespace sw::test {
namespace {

using namespace std::chrono_literals;

Json Chest(int id) { return {{"ChestId", id}}; }

// Adds the fish one by one and ignores the replies. The count has to reach what the chest
// requires, 5 for chests 0 and 1 and 3 for chest 3, because Chest_StartOpen leaves an underfilled
// chest unchanged.
void FillChest(Player& player, int id, int fishes) {
    for (int i = 0; i < fishes; ++i) player.Code("Chest_AddFish", Chest(id));
}

TEST(CloudCode, UnknownScriptsAndBadArgumentsHaveTheirCodes) {
    TestBackend backend;
    Player player = backend.NewPlayer();
    // Failures are requested with Post, whose reply keeps the status and error code; Code hands
    // back just the script's result.
    const Reply missing = player.Post("/cloud/code/Chest_Explode", Json::object());
    EXPECT_EQ(missing.Code(), 9002);
    const Reply bad = player.Post("/cloud/code/Chest_GetStatus", Json{{"ChestId", "zero"}});
    EXPECT_EQ(bad.Code(), 9009);
    const std::string message = bad.body["error"]["message"];
    // The error message holds a JSON object after some leading text, so parsing starts at the
    // first brace. A message without a brace makes substr throw, which fails the test too.
    const Json custom = Json::parse(message.substr(message.find('{')));
    EXPECT_EQ(custom["status"], 400);
    // Valid JSON that is not an object is refused like a wrongly typed argument.
    EXPECT_EQ(player.Post("/cloud/code/Chest_GetStatus", std::string("[1]")).Code(), 9009);
    // Chest ids run from 0 to 3, so 4 is the first one out of range.
    EXPECT_EQ(player.Post("/cloud/code/Chest_GetStatus", Chest(4)).Code(), 9009);
}

TEST(Chests, FillOpenOnATimerAndAnswerSanelyInEveryState) {
    TestBackend backend;
    Player player = backend.NewPlayer();
    EXPECT_EQ(player.Code("Chest_AddFish", Chest(0)), (Json{{"chestFishes", 1}, {"canOpen", false}}));
    EXPECT_EQ(player.Code("Chest_StartOpen", Chest(0))["chestState"], 0);  // not full: unchanged
    // One fish is in already, so these four make five. The sixth, added next, is not counted, but
    // the reply still says that the chest can open.
    FillChest(player, 0, 4);
    EXPECT_EQ(player.Code("Chest_AddFish", Chest(0)), (Json{{"chestFishes", 5}, {"canOpen", true}}));
    const Json opening = player.Code("Chest_StartOpen", Chest(0));
    EXPECT_EQ(opening["chestState"], 1);
    // The equality holds to the millisecond because the clock moves only when the test advances
    // it.
    EXPECT_EQ(opening["chestOpenTime"], ToUnixMilliseconds(backend.clock.Now() + 900s));
    // Busy: no fish added, no restart of the timer.
    EXPECT_EQ(player.Code("Chest_AddFish", Chest(0)), (Json{{"chestFishes", 5}, {"canOpen", false}}));
    EXPECT_EQ(player.Code("Chest_StartOpen", Chest(0))["chestOpenTime"], opening["chestOpenTime"]);
    // Opening too early is no error: the reply simply has an empty currency list.
    EXPECT_EQ(player.Code("Chest_Open", {{"ChestId", 0}, {"PlayerLevel", 1}})["currencyId"].size(), 0u);
    // One second past the 900 s timer; the state turns to 2 with no further call to start or
    // finish the opening.
    backend.Advance(901s);
    EXPECT_EQ(player.Code("Chest_GetStatus", Chest(0))["chestState"], 2);
    // canOpen means that the timer can be started, so it is false for a chest that is ready as
    // well as for a busy one.
    EXPECT_EQ(player.Code("Chest_AddFish", Chest(0))["canOpen"], false);
    const Json all = player.Code("Chest_GetStatusForAll", {{"chest_total_count", 4}});
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0]["chestState"], 2);
    // The list is in order of chest id, and it includes chests that were never touched.
    EXPECT_EQ(all[3]["chestRequiredFishes"], 3);
}

TEST(Chests, OpeningGrantsOnceIntoBalancesAndTheCountRecords) {
    TestBackend backend;
    Player player = backend.NewPlayer();
    // The chest is filled and its timer run out before the race, so the one thing the threads
    // compete for is the grant.
    FillChest(player, 1, 5);
    player.Code("Chest_StartOpen", Chest(1));
    backend.Advance(3601s);
    std::vector<Json> replies(32);
    RunTogether(32, [&](int i) {
        // Each thread gets its own client with the same session token: all 32 act for one account
        // without sharing a Player object.
        Player same(backend.port, {{"sessionToken", player.sessionToken}});
        // Every thread writes to its own element of a vector sized beforehand, so no lock is
        // needed.
        replies[static_cast<std::size_t>(i)] = same.Code("Chest_Open", {{"ChestId", 1}, {"PlayerLevel", 3}});
    });
    int granted = 0;
    // The calls that lost the race are answered with an empty currency list, which is how a grant
    // is told from a refusal.
    for (const Json& reply : replies) granted += reply["currencyId"].empty() ? 0 : 1;
    EXPECT_EQ(granted, 1);
    // One grant at player level 3 is worth 460, so the balance is 1460; a second grant would make
    // it 1920.
    EXPECT_EQ(player.Balance("CURRENCY"), 1000 + 400 + 30 * 2);
    EXPECT_EQ(player.Balance("PREMIUM_CURRENCY"), 25 + 2);
    const Json records = player.Post("/cloud/save/load", Json{{"keys", {"EQUIPMENT_BAITS", "EQUIPMENT_LURES"}}}).body;
    // The save record is a string that itself contains JSON, hence the second parse after the
    // reply's own.
    const Json baits = Json::parse(records["EQUIPMENT_BAITS"].get<std::string>());
    EXPECT_EQ(baits["parts"]["keyData"], (Json::array({10400000, 10410043, 10400004})));
    // keyData and valueData run in parallel: the id at index 2 of the keys is the id of the entry
    // at index 2 of the values.
    EXPECT_EQ(baits["parts"]["valueData"][2], (Json{{"id", 10400004}, {"amount", 8}}));
    const Json lures = Json::parse(records["EQUIPMENT_LURES"].get<std::string>());
    EXPECT_EQ(lures["parts"]["valueData"][0], (Json{{"id", 10620000}, {"amount", 3}}));
    // Opening puts the chest back to state 0, from which it can be filled again.
    EXPECT_EQ(player.Code("Chest_GetStatus", Chest(1))["chestState"], 0);
}

TEST(Chests, OpeningAddsToTheGamesOwnCountRecord) {
    TestBackend backend;
    Player player = backend.NewPlayer();
    // Two of 10400004 are owned before the chest is opened. The chest brings eight, so the entry
    // must end at 10, in its old place at index 1.
    const Json record = {{"parts",
                          {{"keyData", {10400000, 10400004}},
                           {"valueData", {{{"id", 10400000}, {"amount", 1}}, {{"id", 10400004}, {"amount", 2}}}}}}};
    ASSERT_EQ(player.Post("/cloud/save/save", Json{{"EQUIPMENT_BAITS", record.dump()}}).status, 200);
    FillChest(player, 1, 5);
    player.Code("Chest_StartOpen", Chest(1));
    backend.Advance(3601s);
    player.Code("Chest_Open", {{"ChestId", 1}, {"PlayerLevel", 1}});
    const Json baits = Json::parse(player.Post("/cloud/save/load", Json{{"keys", {"EQUIPMENT_BAITS"}}})
                                       .body["EQUIPMENT_BAITS"]
                                       .get<std::string>());
    EXPECT_EQ(baits["parts"]["valueData"][1], (Json{{"id", 10400004}, {"amount", 10}}));
    // At player level 1 this chest brings no id that the record lacks, so a third key would mean
    // that an existing entry was duplicated instead of raised.
    EXPECT_EQ(baits["parts"]["keyData"].size(), 2u);
}

TEST(Chests, SpeedUpsAndPaidSkips) {
    TestBackend backend;
    Player player = backend.NewPlayer();
    // The skip data can be asked for while the chest is still empty.
    const Json skip = player.Code("Chest_GetSkipData", Chest(3));
    EXPECT_EQ(skip,
              (Json{{"chestSpeedupVal", 3'600'000}, {"skipCurrency", "PREMIUM_CURRENCY"}, {"skipCurrencyAmount", 30}}));
    FillChest(player, 3, 3);
    const Json opening = player.Code("Chest_StartOpen", Chest(3));
    const Json faster = player.Code("Chests_SpeedUpOpen", Chest(3));
    EXPECT_EQ(faster["chestState"], 1);
    // Read as 64 bits, since Unix time in milliseconds does not fit an int. One speed-up takes
    // exactly the hour given by chestSpeedupVal off the end time.
    EXPECT_EQ(faster["chestOpenTime"], opening["chestOpenTime"].get<std::int64_t>() - 3'600'000);
    // 25 premium cannot pay 30: the skip answers a state other than ready and charges nothing.
    EXPECT_EQ(player.Code("Chest_ScalesOpenCheck", Chest(3))["chestState"], 1);
    EXPECT_EQ(player.Balance("PREMIUM_CURRENCY"), 25);
    // 25 + 10 = 35 covers the price of 30 and leaves the 5 expected after the skip.
    player.Post("/cloud/economy/balances/PREMIUM_CURRENCY/increment", Json{{"amount", 10}});
    EXPECT_EQ(player.Code("Chest_ScalesOpenCheck", Chest(3))["chestState"], 2);
    EXPECT_EQ(player.Balance("PREMIUM_CURRENCY"), 5);
    EXPECT_EQ(player.Code("Chest_ScalesOpenCheck", Chest(3))["chestState"], 2);  // ready already: no second charge
    EXPECT_EQ(player.Balance("PREMIUM_CURRENCY"), 5);
    // Speed-ups down to nothing make the chest ready.
    FillChest(player, 0, 5);
    player.Code("Chest_StartOpen", Chest(0));
    // The clock is not advanced here, so the speed-ups alone must use up this chest's 900 s timer.
    // The state is read from the fourth call.
    for (int i = 0; i < 3; ++i) player.Code("Chests_SpeedUpOpen", Chest(0));
    EXPECT_EQ(player.Code("Chests_SpeedUpOpen", Chest(0))["chestState"], 2);
}

// Points an operators call at the data directory of the given backend, so that it changes the same
// accounts the test plays with. The catalogue comes from the assets.
Backend::Options OptionsOf(TestBackend& backend) {
    Backend::Options options;
    options.dataDirectory = backend.DataDirectory();
    options.catalogueDirectory = AssetsDirectory() / "backend";
    return options;
}

TEST(Licences, TheStandardLicenceIsFreeAndNeverStacksShortensOrDowngrades) {
    TestBackend backend;
    Player player = backend.NewPlayer();
    const Json none = player.Code("License_GetLicenseUniversal", {{"is_vip", false}});
    EXPECT_EQ(none["isActive"], false);
    // Without a licence the end time reads 0, not the present moment.
    EXPECT_EQ(none["expireTime"], 0);
    const Json standard = player.Code("License_AddLicenseUniversal", {{"is_vip", false}, {"license_type", 0}});
    EXPECT_EQ(standard["isActive"], true);
    // The standard licence lasts 7200 s from the moment it is asked for.
    EXPECT_EQ(standard["expireTime"], ToUnixMilliseconds(backend.clock.Now() + 7200s));
    EXPECT_EQ(player.Balance("CURRENCY"), 1000);
    // Asking again 600 s later must return the old end. Restarting would move the end 600 s later,
    // and stacking would move it by 7200 s.
    backend.Advance(600s);
    EXPECT_EQ(player.Code("License_AddLicenseUniversal", {{"is_vip", false}, {"license_type", 0}})["expireTime"],
              standard["expireTime"]);
    // A premium licence the player cannot pay: a reply with no time left; nothing changes.
    const Json refused = player.Code("License_AddLicenseUniversal", {{"is_vip", false}, {"license_type", 1}});
    EXPECT_EQ(refused["isActive"], false);
    EXPECT_EQ(refused["expireTime"], 0);
    EXPECT_EQ(player.Balance("PREMIUM_CURRENCY"), 25);
    EXPECT_EQ(player.Code("License_GetLicenseUniversal", {{"is_vip", false}})["expireTime"], standard["expireTime"]);
    // Premium is charged the remote key's price and replaces the running standard licence. "is_vip" of an account
    // that is not VIP gets the standard terms.
    player.Post("/cloud/economy/balances/PREMIUM_CURRENCY/increment", Json{{"amount", 10}});
    // Price and duration are taken from the remote configuration, so the expectations follow its
    // values instead of repeating them.
    const Json config = player.Get("/cloud/remote-config").body;
    const Json premium = player.Code("License_AddLicenseUniversal", {{"is_vip", true}, {"license_type", 1}});
    EXPECT_EQ(premium["licenseType"], 1);
    EXPECT_EQ(premium["autoChest"], true);
    EXPECT_EQ(premium["expireTime"],
              ToUnixMilliseconds(backend.clock.Now() +
                                 std::chrono::seconds{config["LICENSE_PREMIUM"]["durationTimeSec"].get<int>()}));
    // 35 is the starting 25 plus the 10 just added; the refused attempt before cost nothing.
    EXPECT_EQ(player.Balance("PREMIUM_CURRENCY"), 35 - config["LICENSE_PREMIUM"]["currencyAmount"].get<int>());
    // The standard licence asked for unasked leaves the premium one as it is.
    EXPECT_EQ(player.Code("License_AddLicenseUniversal", {{"is_vip", false}, {"license_type", 0}}), premium);
    // A VIP account pays the VIP price, and a second premium licence lengthens the first.
    operators::GrantVip(OptionsOf(backend), player.playerId, 10);
    player.Post("/cloud/economy/balances/PREMIUM_CURRENCY/increment", Json{{"amount", 100}});
    // The balance is read afresh because what the first premium licence left depends on the
    // configured price.
    const std::int64_t before = player.Balance("PREMIUM_CURRENCY");
    const Json longer = player.Code("License_AddLicenseUniversal", {{"is_vip", true}, {"license_type", 1}});
    // The new time is added to the end of the running licence, not to the present. The
    // configuration counts in seconds and the reply in milliseconds, hence the factor of 1000.
    EXPECT_EQ(longer["expireTime"], premium["expireTime"].get<std::int64_t>() +
                                        config["LICENSE_PREMIUM_VIP"]["durationTimeSec"].get<std::int64_t>() * 1000);
    EXPECT_EQ(player.Balance("PREMIUM_CURRENCY"), before - config["LICENSE_PREMIUM_VIP"]["currencyAmount"].get<int>());
    // Per-map licences.
    EXPECT_EQ(player.Code("License_GetAllLicenses", {{"is_vip", false}, {"map_count", 5}}).size(), 5u);
    EXPECT_EQ(player.Code("License_AddLicense", {{"is_vip", false}, {"license_type", 0}, {"map_id", 2}})["mapId"], 2);
    // A licence for a map id out of range is an argument error, not an inactive licence.
    EXPECT_EQ(player.Post("/cloud/code/License_GetLicense", Json{{"is_vip", false}, {"map_id", 9}}).Code(), 9009);
    // After its end the licence reads inactive.
    backend.Advance(std::chrono::hours{24 * 40});
    EXPECT_EQ(player.Code("License_GetLicenseUniversal", {{"is_vip", false}})["isActive"], false);
}

TEST(FreeClaims, CoinsAreCreditedOncePerCooldown) {
    TestBackend backend;
    Player player = backend.NewPlayer();
    const Json arguments = {{"is_vip", false}, {"vip_level", 0}};
    // A next claim of 0 means that the coins can be claimed at once.
    EXPECT_EQ(player.Code("Shop_GetFreeCoinsState", arguments)["nextClaim"], 0);
    // Atomic because the threads raise it at the same time.
    std::atomic<int> claimed = 0;
    RunTogether(32, [&](int) {
        Player same(backend.port, {{"sessionToken", player.sessionToken}});
        if (same.Code("Shop_ClaimFreeCoins", arguments)["claimed"] == true) ++claimed;
    });
    EXPECT_EQ(claimed, 1);
    // One claim is worth 100, so two successful ones would show as 1200 here.
    EXPECT_EQ(player.Balance("CURRENCY"), 1100);
    const Json state = player.Code("Shop_GetFreeCoinsState", arguments);
    EXPECT_EQ(state["nextClaim"], ToUnixMilliseconds(backend.clock.Now() + 14400s));
    // Exactly the cooldown and no second more: the claim must be open at the very moment that
    // nextClaim names.
    backend.Advance(14400s);
    // "is_vip" counts only for a VIP account.
    EXPECT_EQ(player.Code("Shop_ClaimFreeCoins", {{"is_vip", true}, {"vip_level", 0}})["claimed"], true);
    EXPECT_EQ(player.Balance("CURRENCY"), 1200);
    // The flag has to be a JSON boolean; the number 1 is not converted.
    EXPECT_EQ(player.Post("/cloud/code/Shop_ClaimFreeCoins", Json{{"is_vip", 1}, {"vip_level", 0}}).Code(), 9009);
}

TEST(FreeClaims, VipPointsAreClaimedByTheBackendsTimerAndAddedByTheGame) {
    TestBackend backend;
    Player player = backend.NewPlayer();
    const Json state = player.Code("VIP_GetFreePointsState", {{"vip_level", 2}});
    EXPECT_EQ(state["canClaim"], true);
    EXPECT_EQ(state["pointsToClaim"], 20);
    const Json claim = player.Code("VIP_ClaimFreePoints", {{"vip_level", 2}});
    EXPECT_EQ(claim["claimed"], true);
    EXPECT_EQ(claim["pointsToClaim"], 20);
    EXPECT_EQ(claim["canClaim"], false);
    // The second call follows at once, so the timer refuses it by a normal reply, not an error.
    EXPECT_EQ(player.Code("VIP_ClaimFreePoints", {{"vip_level", 2}})["claimed"], false);
    // Claiming credits no currency here. The reply only says how many points there are, and the
    // caller adds them.
    EXPECT_EQ(player.Balance("CURRENCY"), 1000);
    // The game's VIP levels run from 0 to the number of its thresholds; the highest has nothing more to claim.
    const YAML::Node game = YAML::LoadFile((AssetsDirectory() / "data" / "player.yaml").string());
    // With five thresholds, for instance, the levels would be 0 to 5: 4 can still claim, 5 is the
    // top and 6 is refused.
    const auto highest = static_cast<int>(game["vipPointsForLevel"].size());
    // A day later the claim made above no longer blocks, so the answers below differ by level
    // alone.
    backend.Advance(86400s);
    const Json below = player.Code("VIP_GetFreePointsState", {{"vip_level", highest - 1}});
    EXPECT_EQ(below["maxLevelReached"], false);
    EXPECT_EQ(below["canClaim"], true);
    const Json top = player.Code("VIP_GetFreePointsState", {{"vip_level", highest}});
    EXPECT_EQ(top["maxLevelReached"], true);
    EXPECT_EQ(top["canClaim"], false);
    EXPECT_EQ(player.Post("/cloud/code/VIP_GetFreePointsState", Json{{"vip_level", highest + 1}}).Code(), 9009);
    // Asking for the state uses nothing up: after the queries at other levels the claim is still
    // open.
    EXPECT_EQ(player.Code("VIP_GetFreePointsState", {{"vip_level", 3}})["canClaim"], true);
}

}  // namespace
}  // namespace sw::test

namespace sw::test {
namespace {

TEST(CloudCode, APlayerCallingTooFastIsRateLimitedWithCode50) {
    TestBackend backend;
    Player player = backend.NewPlayer();
    int limited = 0;
    // The test asks only that some of the 130 quick calls are refused, not how many or which, so
    // it does not depend on the exact limit.
    for (int i = 0; i < 130; ++i) {
        const Reply reply = player.Post("/cloud/code/Chest_GetSkipData", Json{{"ChestId", 0}});
        if (reply.status == 429) {
            EXPECT_EQ(reply.Code(), 50);
            ++limited;
        }
    }
    EXPECT_GT(limited, 0);
    // Other players are not held up by it.
    Player other = backend.NewPlayer();
    EXPECT_EQ(other.Post("/cloud/code/Chest_GetSkipData", Json{{"ChestId", 0}}).status, 200);
}

}  // namespace
}  // namespace sw::test
