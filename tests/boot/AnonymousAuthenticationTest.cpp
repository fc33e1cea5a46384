/*
 * Drives anonymous sign-in end to end through engine frames, a proxy in front of the game server
 * and the device's saves. A test makes a manager with Start() and awaits its Initialize(), which
 * ends once the cloud sign-in is done; further frames then run, because the game server answers
 * the registration only later. The checks read what is left behind: the shared Authorization
 * header, the saved keys and the requests the proxy counted. The last two tests need no fixture
 * and cover token expiry parsing and the Base64 URL codec.
 */
#include <regex>

#include <gtest/gtest.h>

#include "../services/ServicesFixture.h"
#include "boot/AnonymousAuthentication.h"
#include "boot/Base64UrlTextEncoder.h"
#include "common/Log.h"
#include "services/GameServerApi.h"
#include "support/ExpectedErrors.h"

namespace sw {
namespace {

struct AnonymousAuthenticationTest : ServicesFixture {
    // The manager of a fresh start: the long-pause restart and a new start both begin without one.
    AnonymousAuthentication& Start() {
        if (auto* old = engine.FindObjectOfType<AnonymousAuthentication>(true)) {
            engine.Destroy(old->GetObject());
            // A destroyed manager goes only at the end of a frame, so one frame runs before
            // instance() is asked for a new one.
            Frames(1.0 / 60);
        }
        return *AnonymousAuthentication::instance();
    }
    std::string Header() const {
        const auto& headers = RestClient::DefaultRequestHeaders();
        const auto found = headers.find("Authorization");
        return found == headers.end() ? "" : found->second;
    }
    int Registrations() const { return proxy->Count("POST", "/api/users/register"); }
    bool Registered() const { return Saves().GetBool(AnonymousAuthentication::REGISTER_INDICATOR_SAVE_KEY); }
    std::string Nickname() const { return Saves().GetString(AnonymousAuthentication::PLAYER_NAME_KEY); }
    // The outer optional tells whether an answer came, the inner one whether the server knows the
    // player. A failed request leaves the outer one empty, so the wait runs out and nullopt is
    // returned beside the recorded failures.
    std::optional<UserViewModel> ServerUser() {
        std::optional<std::optional<UserViewModel>> user;
        UsersApiService::GetUser(
            Cloud().GetPlayerId(), [&](const std::optional<UserViewModel>& found) { user = found; },
            [](const RequestError& error) { ADD_FAILURE() << error.what(); });
        EXPECT_TRUE(RunUntil([&] { return user.has_value(); }));
        return user.value_or(std::nullopt);
    }
};

TEST_F(AnonymousAuthenticationTest, ANewPlayerIsRegisteredWithAMadeUpNickname) {
    // A flag left behind by an earlier identity of this device is not this player's.
    Saves().SetBool(AnonymousAuthentication::REGISTER_INDICATOR_SAVE_KEY, true);
    // Run no frames between this await and the wait below: the registration answer could arrive
    // and set the flag. The flag saved as true above must read false by then, so Initialize() has
    // to clear it for a new player.
    Await(Start().Initialize());
    EXPECT_TRUE(Cloud().IsSignedIn());
    EXPECT_EQ(Header(), "Bearer " + Cloud().GetAccessToken());
    EXPECT_EQ(Saves().GetDate(AnonymousAuthentication::TOKEN_EXPIRATION_DATE_KEY), Cloud().GetAccessTokenExpiry());
    // Nothing is kept before the server has answered.
    EXPECT_FALSE(Registered());
    EXPECT_FALSE(Saves().Has(AnonymousAuthentication::PLAYER_NAME_KEY));

    ASSERT_TRUE(RunUntil([&] { return Registered(); }));
    EXPECT_EQ(Registrations(), 1);
    // Seven lowercase hex digits follow the dash, as in Player-0a1b2c3.
    EXPECT_TRUE(std::regex_match(Nickname(), std::regex("Player-[0-9a-f]{7}"))) << Nickname();
    const auto user = ServerUser();
    ASSERT_TRUE(user);
    EXPECT_EQ(user->Nickname, Nickname());
}

TEST_F(AnonymousAuthenticationTest, AReturningPlayerIsRegisteredOnlyWhileTheServerHasNotConfirmed) {
    // The first start cannot reach the game server: the registration is lost, and nothing says it happened.
    serverSettings.LocalServerUrl = proxy->Url() + "/gone/";
    Await(Start().Initialize());
    Frames(0.5);
    const std::string player = Cloud().GetPlayerId();
    // The proxy counts by path, and a request sent under /gone/ does not match the registration
    // path.
    EXPECT_EQ(Registrations(), 0);
    EXPECT_FALSE(Registered());

    // The next start is the same player, registered now.
    serverSettings.LocalServerUrl = GameServerUrl();
    RestartDevice();
    Await(Start().Initialize());
    EXPECT_EQ(Cloud().GetPlayerId(), player);
    ASSERT_TRUE(RunUntil([&] { return Registered(); }));
    // The count runs over the whole test, so one means that this start sent a single request and
    // the lost attempt was not counted.
    EXPECT_EQ(Registrations(), 1);
    const std::string nickname = Nickname();

    // Once confirmed, no start registers again.
    RestartDevice();
    Await(Start().Initialize());
    Frames(0.5);
    EXPECT_EQ(Cloud().GetPlayerId(), player);
    EXPECT_EQ(Registrations(), 1);
    EXPECT_EQ(Nickname(), nickname);
    EXPECT_EQ(ServerUser()->Nickname, nickname);
}

TEST_F(AnonymousAuthenticationTest, TheHeaderFollowsTheRenewedToken) {
    Await(Start().Initialize());
    const std::string first = Header();
    // Passing time alone must leave the header as it is, otherwise the change awaited below would
    // say nothing about renewal.
    Frames(1);
    EXPECT_EQ(Header(), first);

    // Past the token's life the cloud renews it, and within a few seconds the header carries the new one.
    Advance(std::chrono::seconds(3601));
    ASSERT_TRUE(RunUntil([&] { return Header() != first; }, 12));
    EXPECT_EQ(Header(), "Bearer " + Cloud().GetAccessToken());
    EXPECT_EQ(Saves().GetDate(AnonymousAuthentication::TOKEN_EXPIRATION_DATE_KEY), Cloud().GetAccessTokenExpiry());
    EXPECT_GT(Cloud().GetAccessTokenExpiry(), UtcNow());
    // A real request under the renewed header shows that the server accepts it; a new player's
    // first advance gives level 2.
    std::optional<int> level;
    UsersApiService::AdvanceUserLevel([&](const std::optional<UserViewModel>& user) { level = user->Level; },
                                      [](const RequestError& error) { ADD_FAILURE() << error.what(); });
    ASSERT_TRUE(RunUntil([&] { return level.has_value(); }));
    EXPECT_EQ(*level, 2);

    // Signing in again, the same player, sets the header anew.
    AnonymousAuthentication& authentication = *AnonymousAuthentication::instance();
    authentication.SignOut();
    Advance(std::chrono::seconds(5));
    // Taken after signing out, so the difference checked below comes from the new sign-in.
    const std::string renewed = Header();
    Await(authentication.SignInAnonymouslyAsync());
    EXPECT_NE(Header(), renewed);
    EXPECT_EQ(Header(), "Bearer " + Cloud().GetAccessToken());
}

TEST_F(AnonymousAuthenticationTest, ASignedOutPlayerOutlivesTheTokenQuietlyWithTheHeaderKept) {
    AnonymousAuthentication& authentication = Start();
    Await(authentication.Initialize());
    const std::string header = Header();
    // As the long-pause restart does, before the manager goes at the frame's end.
    authentication.SignOut();
    Advance(std::chrono::seconds(3601));
    // For a signed-in player a renewed token reaches the header within a few seconds, so six
    // seconds would show a replacement here.
    Frames(6);
    EXPECT_EQ(Header(), header);
}

TEST_F(AnonymousAuthenticationTest, TheSignInEventsAreLoggedAndAFailedSignInFailsTheStart) {
    // Declared before the listener that writes to it, so it is destroyed after it.
    std::vector<std::string> messages;
    const Log::Listener listener([&](Log::Level, std::string_view message) { messages.emplace_back(message); });
    engine.Instantiate([&] {
        Object& bootstrap = engine.CreateObject("Services");
        bootstrap.AddComponent<ServicesInitialization>();
        bootstrap.AddComponent<AuthenticationEvents>();
    });
    ASSERT_TRUE(RunUntil([&] { return Cloud().IsInitialized(); }));

    ExpectError("503");
    proxy->FailNext("POST", "/cloud/auth/anonymous");
    // The task is kept rather than passed to Await(), so that Result() can rethrow the sign-in
    // error where the test expects it.
    const Task<> failed = Start().Initialize();
    RunUntil([&] { return failed.Done(); });
    EXPECT_THROW(failed.Result(), CloudError);
    EXPECT_FALSE(Cloud().IsSignedIn());

    AnonymousAuthentication& authentication = Start();
    Await(authentication.Initialize());
    const std::string player = Cloud().GetPlayerId();
    authentication.SignOut();
    EXPECT_FALSE(Cloud().IsSignedIn());
    EXPECT_NE(std::ranges::find(messages, "PlayerID: " + player), messages.end());
    EXPECT_NE(std::ranges::find(messages, "Player signed out."), messages.end());
}

TEST(TokenExpiry, IsTheExpClaimWithOrWithoutBearer) {
    // Joins the encoded header, the encoded claims and a constant third part. That part is not
    // computed from the claims, so the expiry must be readable without a matching signature.
    auto token = [](std::string_view claims) {
        const std::string_view header = R"({"alg":"HS256","typ":"JWT"})";
        return Base64UrlTextEncoder::Encode(
                   std::span(reinterpret_cast<const std::uint8_t*>(header.data()), header.size())) +
               "." +
               Base64UrlTextEncoder::Encode(
                   std::span(reinterpret_cast<const std::uint8_t*>(claims.data()), claims.size())) +
               ".c2lnbmF0dXJl";
    };
    const std::string jwt = token(R"({"sub":"p-1","exp":1772449200,"iat":1772445600})");
    // The claim counts seconds and this call takes milliseconds: 1772449200 becomes 1772449200000.
    const DateTime expiry = FromUnixMilliseconds(1'772'449'200'000);
    EXPECT_EQ(AnonymousAuthentication::GetTokenExpirationDateUtc(jwt), expiry);
    EXPECT_EQ(AnonymousAuthentication::GetTokenExpirationDateUtc("Bearer " + jwt), expiry);
    // In order: no dots at all, claims without exp, a payload that decodes but is not JSON, and a
    // payload with a character outside the alphabet.
    for (const std::string& broken :
         {std::string("not-a-token"), token(R"({"sub":"p-1"})"), token("not json"), std::string("a.b*c.d")}) {
        EXPECT_THROW(AnonymousAuthentication::GetTokenExpirationDateUtc(broken), std::invalid_argument) << broken;
    }
}

TEST(Base64Url, RoundTripsWithoutPadding) {
    const std::vector<std::uint8_t> bytes = {0xFB, 0xFF, 0x00, 0x3E, 0x3F, 0x7A};
    // Lengths 0 to 6 cover each remainder of a division by three, which decides how many
    // characters the last group has.
    for (std::size_t length = 0; length <= bytes.size(); ++length) {
        const std::vector<std::uint8_t> part(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
        const std::string text = Base64UrlTextEncoder::Encode(part);
        EXPECT_EQ(text.find('='), std::string::npos);
        EXPECT_EQ(Base64UrlTextEncoder::Decode(text), part);
        // Padded text must decode too. One byte gives two characters and so two '=' here; three
        // bytes give four characters and none.
        EXPECT_EQ(Base64UrlTextEncoder::Decode(text + std::string((4 - text.size() % 4) % 4, '=')), part);
    }
    // The bits regroup as 62, 63 and 60, which are '-', '_' and '8' in the URL alphabet.
    EXPECT_EQ(Base64UrlTextEncoder::Encode(std::vector<std::uint8_t>{0xFB, 0xFF}), "-_8");
    EXPECT_THROW(Base64UrlTextEncoder::Decode("ab+c"), std::invalid_argument);
    // Five characters leave one over after a group of four, and its six bits cannot fill a byte.
    EXPECT_THROW(Base64UrlTextEncoder::Decode("abcde"), std::invalid_argument);
}

}  // namespace
}  // namespace sw
