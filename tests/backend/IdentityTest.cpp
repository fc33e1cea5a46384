/*
 * Checks sign-in, access tokens, secrets on disk, VIP status, the shape of refusals and the
 * installation id. Two credentials play together: the session token brings back the same player at
 * sign-in, and the short-lived access token from that sign-in opens the other routes. Token tests
 * use a plain client, because Player would sign in again by itself when a token has expired.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "TestBackend.h"
#include "common/Paths.h"

namespace sw::test {
namespace {

// Encodes as JSON Web Tokens need it: the URL alphabet and no "=" padding. For "a" (97) the loop
// emits 97 >> 2 = 24, "Y", and the two bits left over become 16, "Q", giving "YQ".
std::string Base64Url(const std::string& text) {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string out;
    int value = 0;
    // Holds the number of waiting bits minus six: -6 means none are left, and from 0 on a full
    // group of six can be written.
    int bits = -6;
    for (unsigned char c : text) {
        value = (value << 8) + c;
        bits += 8;
        while (bits >= 0) {
            out += kAlphabet[(value >> bits) & 0x3F];
            bits -= 6;
        }
    }
    // Two or four bits can remain; they are filled up with zeros on the right to make a last
    // character.
    if (bits > -6) out += kAlphabet[((value << 8) >> (bits + 8)) & 0x3F];
    return out;
}

TEST(Identity, AnonymousSignInGivesANewPlayerAndTheSessionTokenTheSameOne) {
    TestBackend backend;
    Player first = backend.NewPlayer();
    Player other = backend.NewPlayer();
    EXPECT_NE(first.playerId, other.playerId);
    Player again(backend.port, {{"sessionToken", first.sessionToken}});
    EXPECT_EQ(again.playerId, first.playerId);
    EXPECT_EQ(again.Get("/cloud/account").body["playerId"], first.playerId);
    // The constructor throws on any status but 200, so an unknown session token does not quietly
    // make a new player.
    EXPECT_THROW(Player(backend.port, {{"sessionToken", "unknown"}}), std::runtime_error);
}

TEST(Identity, SecretsAreKeptHashedAndOwnerOnly) {
    TestBackend backend;
    Player player = backend.NewPlayer();
    struct stat info{};
    ASSERT_EQ(stat((backend.DataDirectory() / "signing-key").c_str(), &info), 0);
    // The mask drops the file type and keeps the permission bits: read and write for the owner,
    // nothing for others.
    EXPECT_EQ(info.st_mode & 0777, 0600);
    // The backend is closed before its files are read. Recent writes of SQLite may still lie in
    // the write-ahead log, so that file is searched too when it exists.
    backend.Stop();
    const std::string database = ReadFile(backend.DataDirectory() / "backend.sqlite") +
                                 (std::filesystem::exists(backend.DataDirectory() / "backend.sqlite-wal")
                                      ? ReadFile(backend.DataDirectory() / "backend.sqlite-wal")
                                      : "");
    EXPECT_EQ(database.find(player.sessionToken), std::string::npos);
}

TEST(Identity, EveryRouteButSignInAndHealthNeedsAValidToken) {
    TestBackend backend;
    Player player = backend.NewPlayer();
    httplib::Client anonymous("127.0.0.1", backend.port);
    EXPECT_EQ(anonymous.Get("/api/systemstatus/health")->status, 200);
    // One route from each of several groups, not the full list.
    for (const char* path : {"/cloud/economy/balances", "/api/competitions/current-info", "/cloud/remote-config",
                             "/cloud/content/maps", "/api/rewards/user-unclaimed"}) {
        EXPECT_EQ(anonymous.Get(path)->status, 401) << path;
    }
    auto withToken = [&](const std::string& token) {
        return anonymous.Get("/cloud/economy/balances", {{"Authorization", "Bearer " + token}})->status;
    };
    EXPECT_EQ(withToken(player.accessToken), 200);
    // A changed payload breaks the signature.
    const auto dot = player.accessToken.find('.');
    const auto second = player.accessToken.find('.', dot + 1);
    // The expiry lies decades ahead, so a refusal cannot come from an old token.
    const std::string forgedPayload = Base64Url(R"({"exp":4102444800,"iss":"stillwater","sub":"someone-else"})");
    EXPECT_EQ(withToken(player.accessToken.substr(0, dot + 1) + forgedPayload + player.accessToken.substr(second)),
              401);
    // The algorithm "none" is refused.
    const std::string none = Base64Url(R"({"alg":"none","typ":"JWT"})") + "." + forgedPayload + ".";
    EXPECT_EQ(withToken(none), 401);
    EXPECT_EQ(withToken("garbage"), 401);
    // A token from another installation's key is refused.
    TestBackend elsewhere;
    Player stranger = elsewhere.NewPlayer();
    EXPECT_EQ(withToken(stranger.accessToken), 401);
    // The token expires by the backend's clock.
    backend.Advance(std::chrono::hours{2});
    EXPECT_EQ(withToken(player.accessToken), 401);
    Player renewed(backend.port, {{"sessionToken", player.sessionToken}});
    EXPECT_EQ(withToken(renewed.accessToken), 200);
}

TEST(Identity, TheAccountTellsItsVipStatusWithItsEnd) {
    TestBackend backend;
    Player player = backend.NewPlayer();
    EXPECT_EQ(player.Get("/cloud/account").body["isVip"], false);
    // The same data and catalogue directories as the running backend, so the grant goes into its
    // data from outside.
    Backend::Options options;
    options.dataDirectory = backend.DataDirectory();
    options.catalogueDirectory = AssetsDirectory() / "backend";
    operators::GrantVip(options, player.playerId, 30);
    // Read without a restart or a new sign-in: the running backend must see the grant at the next
    // request.
    const Reply account = player.Get("/cloud/account");
    EXPECT_EQ(account.body["isVip"], true);
    EXPECT_FALSE(account.body["vipEndDate"].get<std::string>().empty());
    // The VIP boat comes with it.
    const Reply inventory = player.Get("/cloud/economy/inventory?limit=50");
    ASSERT_EQ(inventory.body["items"].size(), 1u);
    EXPECT_EQ(inventory.body["items"][0]["inventoryItemId"], "10920007");
}

TEST(Identity, RefusalsHaveOneShape) {
    TestBackend backend;
    Player player = backend.NewPlayer();
    // Broken JSON, an unknown route and a field of the wrong type. The explicit std::string sends
    // the text as it is; a bare literal would fit both overloads of Post.
    for (const Reply& reply : {player.Post("/cloud/save/save", std::string("{not json")), player.Get("/no/such/route"),
                               player.Post("/cloud/economy/purchases", Json{{"id", 5}})}) {
        ASSERT_TRUE(reply.body.is_object()) << reply.text;
        EXPECT_TRUE(reply.body["error"]["code"].is_number_integer()) << reply.text;
        EXPECT_TRUE(reply.body["error"]["kind"].is_string()) << reply.text;
        EXPECT_FALSE(reply.body["error"]["message"].get<std::string>().empty()) << reply.text;
    }
    // 2 << 20 is 2,097,152 bytes of spaces; the size is refused (413) before it matters that they
    // are no JSON.
    const Reply tooLarge = player.Post("/cloud/save/save", std::string(2 << 20, ' '));
    EXPECT_EQ(tooLarge.status, 413);
}

}  // namespace
}  // namespace sw::test

namespace sw::test {
namespace {

TEST(Identity, EachInstallationHasItsOwnIdBeforeAnyCredentialIsSent) {
    TestBackend backend;
    TestBackend other;
    httplib::Client client("127.0.0.1", backend.port);
    // Health needs no token, so a client can compare the id before it sends anything secret.
    const Json health = Json::parse(client.Get("/api/systemstatus/health")->body);
    const std::string id = health["installationId"];
    EXPECT_EQ(id.size(), 32u);
    EXPECT_NE(
        Json::parse(httplib::Client("127.0.0.1", other.port).Get("/api/systemstatus/health")->body)["installationId"],
        id);
    const auto signIn = client.Post("/cloud/auth/anonymous", "{}", "application/json");
    EXPECT_EQ(Json::parse(signIn->body)["installationId"], id);
    // The port stays the same too, so the old client still reaches the backend.
    backend.Restart();
    EXPECT_EQ(Json::parse(client.Get("/api/systemstatus/health")->body)["installationId"], id);
}

}  // namespace
}  // namespace sw::test
