/*
 * Signs the player in anonymously, registers a new one with the game server and keeps the REST
 * client's Authorization header filled from the cloud session. Initialize subscribes and signs in;
 * the sign-in event copies the token into the header, saves its expiry date and starts the routine
 * that copies it again once that date has passed. The saved date is what links the copying to the
 * routine.
 */
#include "boot/AnonymousAuthentication.h"

#include <optional>
#include <stdexcept>

#include <fmt/format.h>

#include "boot/Base64UrlTextEncoder.h"
#include "common/Log.h"
#include "common/json/Json.h"
#include "platform/cloud/CloudServices.h"
#include "platform/math/Random.h"
#include "platform/storage/LocalSave.h"
#include "services/GameServerApi.h"

namespace sw {
namespace {

struct TokenClaims {
    // Optional, so that a token without the claim is told apart from one that expires at 0.
    std::optional<std::int64_t> exp;  // seconds since 1970
};
BOOST_DESCRIBE_STRUCT(TokenClaims, (), (exp))

}  // namespace

void AnonymousAuthentication::OnCreate() {
    if (!GetObject().GetParent()) Engine::Current().MakePersistent(GetObject());
}

void AnonymousAuthentication::OnDestroy() { signedIn.Reset(); }

Task<> AnonymousAuthentication::Initialize() {
    co_await Cloud().Initialize();
    // Subscribed once, however often this runs.
    signedIn.Reset();
    // Must come before the sign-in below, whose event would otherwise find no handler and leave
    // the header unset.
    signedIn = Cloud().OnSignedIn.Subscribe(GetGuard(), [this] { SignInEventHandler(); });
    co_await SignInAnonymouslyAsync();
}

Task<> AnonymousAuthentication::SignInAnonymouslyAsync() {
    // Asked before signing in, so that it tells of a session from earlier, not of the one about to
    // begin.
    const bool returning = Cloud().SessionTokenExists();
    try {
        co_await Cloud().SignInAnonymously();
    } catch (const CloudError& error) {
        Log::Exception(error);
        throw;
    }
    // A new player: a flag left by another identity on this device says nothing of this one.
    if (!returning) Saves().Delete(REGISTER_INDICATOR_SAVE_KEY);
    // The flag is set only in the callback of RegisterUser, so a registration that did not get
    // there is tried again at the next start.
    if (!Saves().GetBool(REGISTER_INDICATOR_SAVE_KEY)) RegisterUserOnServer();
}

void AnonymousAuthentication::RegisterUserOnServer() {
    // The mask keeps 28 bits, which fit seven hex digits: 0x1A2B becomes Player-0001a2b.
    const std::string nickname = fmt::format("Player-{:07x}", Random::Shared().Next() & 0xFFFFFFF);
    UsersApiService::RegisterUser(
        {Cloud().GetPlayerId(), nickname},
        [nickname](const std::optional<UserViewModel>&) {
            Saves().SetBool(REGISTER_INDICATOR_SAVE_KEY, true);
            Saves().SetString(PLAYER_NAME_KEY, nickname);
        },
        nullptr);
}

void AnonymousAuthentication::SignInEventHandler() {
    // Comes before the routine starts, which reads the expiry date saved here.
    SetFishingAuthenticationToken();
    // One routine follows the token, however often the player signs in again.
    StopRoutine(refresh);
    refresh = StartRoutine(TokenRefreshCaptureRoutine());
}

void AnonymousAuthentication::SetFishingAuthenticationToken() {
    auto& headers = RestClient::DefaultRequestHeaders();
    headers.erase("Authorization");
    const std::string& token = Cloud().GetAccessToken();
    headers["Authorization"] = "Bearer " + token;
    Saves().SetDate(TOKEN_EXPIRATION_DATE_KEY, GetTokenExpirationDateUtc(token));
}

DateTime AnonymousAuthentication::GetTokenExpirationDateUtc(std::string token) {
    if (token.starts_with("Bearer ")) token.erase(0, 7);
    const std::size_t first = token.find('.');
    const std::size_t second = first == std::string::npos ? first : token.find('.', first + 1);
    if (second == std::string::npos) throw std::invalid_argument("The access token is not a JSON Web Token");
    // In "aaa.bbb.ccc" the dots are at 3 and 7, so the payload is the 3 characters from 4 on.
    const std::vector<std::uint8_t> payload =
        Base64UrlTextEncoder::Decode(std::string_view(token).substr(first + 1, second - first - 1));
    TokenClaims claims;
    try {
        claims = FromJson<TokenClaims>(std::string(payload.begin(), payload.end()), JsonMode::Plain);
    } catch (const JsonError& error) {
        throw std::invalid_argument(std::string("The access token's claims cannot be read: ") + error.what());
    }
    if (!claims.exp) throw std::invalid_argument("The access token does not say when it expires");
    // The claim counts seconds: 1700000000 becomes 1700000000000 milliseconds.
    return FromUnixMilliseconds(*claims.exp * 1000);
}

void AnonymousAuthentication::SignOut() { Cloud().SignOut(); }

Routine AnonymousAuthentication::TokenRefreshCaptureRoutine() {
    while (true) {
        // Read anew on each turn; with no date saved, the earliest date ends the wait at once.
        const DateTime expiry = Saves().GetDate(TOKEN_EXPIRATION_DATE_KEY, kEarliestDate);
        co_await WaitUntil([expiry] { return UtcNow() > expiry; });
        // Signed out meanwhile, by a restart or a session that could not be renewed: there is no token to copy, and
        // the next sign-in starts a routine of its own.
        if (!Cloud().IsSignedIn()) co_return;
        SetFishingAuthenticationToken();
        // If the cloud still holds the expired token, the saved date stays in the past and the
        // wait ends at once; the pause keeps the loop from spinning until a new token is there.
        co_await WaitSeconds(5);
    }
}

void ServicesInitialization::OnCreate() {
    Cloud().Initialize().Then(Guard::Always(), [] {}, [](const std::exception& error) { Log::Exception(error); });
}

void AuthenticationEvents::OnCreate() {
    Listen(Cloud().OnSignedIn, [] { Log::Info("PlayerID: {}", Cloud().GetPlayerId()); });
    Listen(Cloud().OnSignInFailed, [](const CloudError& error) { Log::Exception(error); });
    Listen(Cloud().OnSignedOut, [] { Log::Info("Player signed out."); });
    Listen(Cloud().OnSessionExpired, [] { Log::Info("Player session could not be refreshed and expired."); });
}

}  // namespace sw
