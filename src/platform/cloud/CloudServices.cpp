/*
 * Signs the player in at the backend, keeps the access token fresh and sends the requests of the
 * other cloud classes. Requests go through Send, which renews an expired token, attaches it and
 * turns an answer other than a success into an exception. Signing in first runs Initialize, which
 * checks that stored credentials belong to the backend that answers. Initialising, signing in and
 * renewing each keep their task in a member, so that callers who come meanwhile await the same
 * one. A session counter moves on each sign-in and sign-out, which tells a renewal that its player
 * has gone.
 */
#include "platform/cloud/CloudServices.h"

#include <curl/curl.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "common/Log.h"
#include "common/json/Json.h"
#include "platform/net/HttpClient.h"

namespace sw {
namespace {

// The clients alive, the latest last: it is the current one.
std::vector<CloudServices*> running;

// The records of the identity routes.
struct SessionRequest {
    // The described member names are the JSON names in plain mode, so renaming a member in these
    // records changes what is sent or read.
    std::string sessionToken;
};
BOOST_DESCRIBE_STRUCT(SessionRequest, (), (sessionToken))

struct SignInReply {
    std::string playerId;
    std::string accessToken;
    std::string sessionToken;
    std::string installationId;
};
BOOST_DESCRIBE_STRUCT(SignInReply, (), (playerId, accessToken, sessionToken, installationId))

struct HealthReply {
    std::string status;
    std::string installationId;
};
BOOST_DESCRIBE_STRUCT(HealthReply, (), (status, installationId))

struct AccountReply {
    std::string playerId;
    bool isVip = false;
    std::string vipEndDate;  // ISO 8601; empty when never VIP
};
BOOST_DESCRIBE_STRUCT(AccountReply, (), (playerId, isVip, vipEndDate))

struct ErrorDetail {
    std::int32_t code = 0;
    std::string kind;
    std::string message;
};
BOOST_DESCRIBE_STRUCT(ErrorDetail, (), (code, kind, message))

struct ErrorReply {
    // Optional, so that JSON without an "error" member can be told from a real refusal.
    std::optional<ErrorDetail> error;
};
BOOST_DESCRIBE_STRUCT(ErrorReply, (), (error))

struct TokenClaims {
    std::optional<std::int64_t> exp;  // seconds since 1970
};
BOOST_DESCRIBE_STRUCT(TokenClaims, (), (exp))

// A key of its own for one change, which its repeat carries too: the backend makes a change once per key.
std::string NewChangeKey() {
    unsigned char bytes[16];
    if (RAND_bytes(bytes, sizeof(bytes)) != 1) throw CloudError("No random bytes for a request's key");
    std::string key;
    // Two digits for each byte, so 10 gives "0a" and the key is 32 characters long.
    for (const unsigned char byte : bytes) key += fmt::format("{:02x}", byte);
    return key;
}

// The answer went missing on its way, so the request may or may not have reached the backend.
bool AnswerLost(const HttpResponse& response) {
    // Other errors, and any HTTP status, count as final: Send does not repeat after them.
    return response.error == HttpError::ConnectionFailed || response.error == HttpError::TimedOut;
}

// The error that an answer other than a success stands for.
[[noreturn]] void ThrowFor(const HttpResponse& response, std::string_view path, std::string_view server) {
    if (!response.Answered()) {
        throw CloudConnectionError(
            response.error, fmt::format("The backend at {} did not answer: {}", server,
                                        response.errorText.empty() ? ToString(response.error) : response.errorText));
    }
    // The fallback when the body holds no error of the backend's: a 503 with an HTML page gives
    // code 503 and kind "HttpError".
    ErrorDetail detail{response.status, "HttpError",
                       fmt::format("The backend answered {} with {}", path, response.status)};
    try {
        if (const auto reply = FromJson<ErrorReply>(response.body, JsonMode::Plain); reply.error) {
            detail = *reply.error;
        }
    } catch (const JsonError&) {
        // Not the backend's error shape: the status says it all.
    }
    // Tested before the path, so a cloud-code call with a refused token fails as an authentication
    // error. RunRenewal relies on this type to tell a refusal from an outage.
    if (response.status == 401) {
        throw CloudAuthenticationError(response.status, detail.code, detail.kind, detail.message);
    }
    if (path.starts_with("cloud/code/")) {
        throw CloudCodeError(response.status, detail.code, detail.kind, detail.message);
    }
    throw CloudRequestFailed(response.status, detail.code, detail.kind, detail.message);
}

// Turns a JsonError into a CloudError, which the handlers in RunSignIn and RenewInBackground
// catch.
template <class T>
T ReadReply(const std::string& text, std::string_view what) {
    try {
        return FromJson<T>(text, JsonMode::Plain);
    } catch (const JsonError& error) {
        throw CloudError(fmt::format("The backend's answer to {} could not be read: {}", what, error.what()));
    }
}

// When a JSON Web Token expires, by its "exp" claim; its signature is the backend's business.
DateTime ExpiryOf(const std::string& token) {
    const std::size_t first = token.find('.');
    // A missing first dot carries npos into `second`, so one test covers both. In "aaa.bbb.ccc"
    // the dots are at 3 and 7, and the claims are the three characters between them.
    const std::size_t second = first == std::string::npos ? first : token.find('.', first + 1);
    if (second == std::string::npos) throw CloudError("The access token is not a JSON Web Token");
    std::string payload = token.substr(first + 1, second - first - 1);
    // Tokens use the URL alphabet without padding, while EVP_DecodeBlock wants the standard one in
    // blocks of four: six characters get two '=' added.
    for (char& c : payload) c = c == '-' ? '+' : c == '_' ? '/' : c;
    while (payload.size() % 4 != 0) payload += '=';
    // Three bytes for every four characters. The decoder counts padding as zero bytes, so eight
    // characters ending in "==" report a length of 6 although only 4 bytes are text.
    std::string decoded(payload.size() / 4 * 3, '\0');
    const int length =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(decoded.data()),
                        reinterpret_cast<const unsigned char*>(payload.data()), static_cast<int>(payload.size()));
    if (length < 0) throw CloudError("The access token's claims are not Base64url");
    decoded.resize(static_cast<std::size_t>(length));
    while (!decoded.empty() && decoded.back() == '\0') decoded.pop_back();  // the padding's bytes
    TokenClaims claims;
    try {
        claims = FromJson<TokenClaims>(decoded, JsonMode::Plain);
    } catch (const JsonError&) {
        throw CloudError("The access token's claims are not JSON");
    }
    // Without an expiry, neither Send nor BeginFrame could tell when to renew.
    if (!claims.exp) throw CloudError("The access token does not say when it expires");
    return FromUnixMilliseconds(*claims.exp * 1000);
}

}  // namespace

std::string EscapeUrlPart(std::string_view text) {
    char* escaped = curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()));
    if (!escaped) throw std::bad_alloc();
    // Copied because the buffer belongs to curl and goes back through curl_free. "a b/c" becomes
    // "a%20b%2Fc".
    std::string result(escaped);
    curl_free(escaped);
    return result;
}

CloudServices::CloudServices(Engine& engine, CloudSettings chosen) : engine(engine), settings(std::move(chosen)) {
    while (settings.serverUrl.ends_with('/')) settings.serverUrl.pop_back();
    // Taken after the trailing slashes are gone, so the address gives the same name with or
    // without them. RunInitialize compares this name with the stored one.
    if (settings.serverName.empty()) settings.serverName = settings.serverUrl;
    // A damaged file fails Initialize, where the caller hears of it.
    try {
        credentials = CloudCredentials::Load(CloudCredentials::FileIn(settings.dataDirectory));
    } catch (const CloudError&) {
        unreadableCredentials = std::current_exception();
    }
    running.push_back(this);
    engine.AddModule(*this);
}

CloudServices::~CloudServices() {
    friends.Stop();
    engine.RemoveModule(*this);
    // Removes this client wherever it stands in the list, so clients may end in any order and
    // Current falls back to the latest one left.
    std::erase(running, this);
}

CloudServices& CloudServices::Current() {
    if (running.empty()) throw std::logic_error("No cloud client is running");
    return *running.back();
}

bool CloudServices::Exists() { return !running.empty(); }

std::string CloudServices::Url(std::string_view path) const { return settings.serverUrl + "/" + std::string(path); }

Task<std::string> CloudServices::Send(Call call) {
    if (call.asPlayer) {
        // Refused here with status 0, before anything is sent.
        if (!signedIn) {
            throw CloudAuthenticationError(0, kCloudUnauthorized, "NotSignedIn",
                                           "No player is signed in to the game-services cloud");
        }
        // Must come before the header is built from accessToken below. The health check and the
        // sign-in pass asPlayer = false; otherwise a renewal would end up waiting for itself.
        if (engine.GetClock().Now() >= accessTokenExpiry) co_await Renew();
    }
    HttpRequest request;
    request.method = call.method;
    request.url = Url(call.path);
    request.body = std::move(call.body);
    request.timeoutSeconds = call.downloadTo.empty() ? settings.timeoutSeconds : 0;
    request.downloadTo = std::move(call.downloadTo);
    if (call.onProgress) {
        request.onProgress = [onProgress = std::move(call.onProgress)](std::uint64_t received, std::uint64_t) {
            onProgress(received);
        };
    }
    request.SetHeader("Accept", "application/json");
    if (!request.body.empty()) request.SetHeader("Content-Type", "application/json");
    if (call.asPlayer) request.SetHeader("Authorization", "Bearer " + accessToken);
    // A change whose answer was lost is asked once more with the same key: the backend then answers as it did the
    // first time, or makes the change if the first request never reached it, so nothing is paid or granted twice.
    const bool change = call.asPlayer && call.method != "GET" && request.downloadTo.empty();
    if (change) request.SetHeader("Idempotency-Key", NewChangeKey());
    // Copied before the first send moves the request away, headers and key included. Other calls
    // need no copy.
    const HttpRequest repeat = change ? request : HttpRequest{};
    HttpResponse response = co_await Http().Send(std::move(request), lifetime.GetGuard());
    if (change && AnswerLost(response)) {
        Log::Warning("The answer to {} was lost ({}); asking again", call.path, response.errorText);
        response = co_await Http().Send(repeat, lifetime.GetGuard());
    }
    // If the repeat is lost too, this reports a CloudConnectionError; there is no third try.
    if (!response.Succeeded()) ThrowFor(response, call.path, settings.serverUrl);
    co_return response.body;
}

// --- Start and sign-in ---

Task<> CloudServices::Initialize() {
    // A running or successful task is shared, and only a failed one is started over.
    if (!initializing.Valid() || initializing.Failed()) initializing = RunInitialize();
    co_await initializing;
}

Task<> CloudServices::RunInitialize() {
    // Stops before any request, so the sign-in cannot replace a file that could not be read.
    if (unreadableCredentials) std::rethrow_exception(unreadableCredentials);
    if (credentials && credentials->server != settings.serverName) {
        throw CloudAuthenticationError(
            0, kCloudUnauthorized, "OtherBackend",
            fmt::format("The player of the data folder {} belongs to the backend {}, not to {}: start with that "
                        "server, or with another data folder",
                        settings.dataDirectory.string(), credentials->server, settings.serverName));
    }
    const auto health = ReadReply<HealthReply>(co_await Send({.path = "api/systemstatus/health", .asPlayer = false}),
                                               "the health check");
    if (health.installationId.empty()) {
        throw CloudError(fmt::format("The server at {} does not say which backend it is", settings.serverUrl));
    }
    // The same server name can come to lead to another backend, so the id is compared too.
    // RunSignIn sends the session token only after both checks have passed.
    if (credentials && credentials->installationId != health.installationId) {
        throw CloudAuthenticationError(
            0, kCloudUnauthorized, "OtherBackend",
            fmt::format("The player of the data folder {} belongs to another backend than the one that now answers "
                        "at {}: start with that backend, or with another data folder",
                        settings.dataDirectory.string(), settings.serverUrl));
    }
    installationId = health.installationId;
    initialized = true;
}

Task<> CloudServices::SignInAnonymously() {
    if (signedIn) co_return;
    // Unlike in Initialize, a task that succeeded is also started over, because the player may
    // have signed out since.
    if (!signingIn.Valid() || signingIn.Done()) signingIn = RunSignIn();
    co_await signingIn;
}

Task<> CloudServices::RunSignIn() {
    try {
        co_await Initialize();
        const bool returning = credentials.has_value();
        // The stored session token asks for the same player again; an empty object goes out when
        // there is none yet.
        const std::string body = returning ? ToJson(SessionRequest{credentials->sessionToken}, JsonMode::Plain) : "{}";
        const auto reply = ReadReply<SignInReply>(
            co_await Send({.method = "POST", .path = "cloud/auth/anonymous", .body = body, .asPlayer = false}),
            "the sign-in");
        if (reply.playerId.empty() || reply.accessToken.empty() || reply.sessionToken.empty()) {
            throw CloudError("The backend's answer to the sign-in lacks the player or a token");
        }
        if (reply.installationId != installationId) {
            throw CloudAuthenticationError(0, kCloudUnauthorized, "OtherBackend",
                                           "The sign-in was answered by another backend than the one asked before");
        }
        // Read before any state changes, so a token that cannot be read leaves credentials and
        // session as they were.
        const DateTime expiry = ExpiryOf(reply.accessToken);
        // The file is written only when the player or the session token differs from what it
        // holds.
        if (!returning || credentials->playerId != reply.playerId || credentials->sessionToken != reply.sessionToken) {
            // Starting from the old record keeps its push token.
            CloudCredentials kept = credentials.value_or(CloudCredentials{});
            kept.server = settings.serverName;
            kept.installationId = installationId;
            kept.playerId = reply.playerId;
            kept.sessionToken = reply.sessionToken;
            credentials = std::move(kept);
            // Kept before anything else happens: without it, the next start could not come back to this player.
            SaveCredentials();
        }
        // Set only after the save: if that throws a CloudError, the client stays signed out and
        // OnSignInFailed is raised.
        playerId = reply.playerId;
        accessToken = reply.accessToken;
        accessTokenExpiry = expiry;
        signedIn = true;
        ++session;
    } catch (const CloudError& error) {
        OnSignInFailed.Raise(error);
        throw;
    }
    // Outside the try, so an error thrown by a listener is not reported as a failed sign-in.
    OnSignedIn.Raise();
}

void CloudServices::SignOut() {
    if (!signedIn) return;
    // The state is cleared before OnSignedOut is raised, so listeners see a client that is signed
    // out. The credentials stay, and the next sign-in asks for the same player.
    signedIn = false;
    ++session;
    playerId.clear();
    accessToken.clear();
    accessTokenExpiry = kEarliestDate;
    friends.Stop();
    OnSignedOut.Raise();
}

// Needs credentials to be set; RunSignIn fills them just before.
void CloudServices::SaveCredentials() { credentials->Save(CloudCredentials::FileIn(settings.dataDirectory)); }

// --- Renewal ---

Task<> CloudServices::Renew() {
    // Calls that find the token expired while a renewal runs wait for that one.
    if (!renewing.Valid() || renewing.Done()) renewing = RunRenewal();
    co_await renewing;
}

Task<> CloudServices::RunRenewal() {
    // Taken before the first wait. From session 3, a sign-out gives 4 and a new sign-in 5; both
    // differ from 3, and the answer is dropped.
    const std::uint64_t renewed = session;
    std::exception_ptr refused;
    std::string text;
    try {
        // The backend at the address may have been replaced since the sign-in: the session token goes to its own.
        const auto health = ReadReply<HealthReply>(
            co_await Send({.path = "api/systemstatus/health", .asPlayer = false}), "the health check");
        if (health.installationId != installationId) {
            throw CloudAuthenticationError(
                0, kCloudUnauthorized, "OtherBackend",
                fmt::format("Another backend than the player's now answers at {}", settings.serverUrl));
        }
        text = co_await Send({.method = "POST",
                              .path = "cloud/auth/anonymous",
                              .body = ToJson(SessionRequest{credentials->sessionToken}, JsonMode::Plain),
                              .asPlayer = false});
    } catch (const CloudAuthenticationError&) {
        // Kept for later, because the session must be compared first: a refusal meant for an
        // earlier session must not sign out the present player. Other errors, such as a lost
        // connection, leave at once and the player stays signed in.
        refused = std::current_exception();
    }
    if (renewed != session) {
        // Signed out, or in again, meanwhile: this answer belongs to nobody.
        throw CloudAuthenticationError(0, kCloudUnauthorized, "NotSignedIn",
                                       "The player signed out while the access token was renewed");
    }
    if (refused) {
        SignOut();
        OnSessionExpired.Raise();
        std::rethrow_exception(refused);
    }
    const auto reply = ReadReply<SignInReply>(text, "the renewal of the access token");
    // Worked out before either member changes, so that the token and its expiry stay a pair.
    const DateTime expiry = ExpiryOf(reply.accessToken);
    accessToken = reply.accessToken;
    accessTokenExpiry = expiry;
}

// Nobody awaits this task, so it handles CloudError itself instead of passing it on.
Task<> CloudServices::RenewInBackground() {
    try {
        co_await Renew();
    } catch (const CloudAuthenticationError&) {
        // Signed out: OnSessionExpired told whoever listens.
    } catch (const CloudError& error) {
        Log::Warning("The access token could not be renewed yet: {}", error.what());
        // Without this pause of ten real seconds, BeginFrame would try again on the next frame. It
        // does not hold back Send, which still renews once the token has expired.
        nextRenewal = engine.GetScheduler().RealTime() + 10;
    }
}

void CloudServices::BeginFrame() {
    if (!signedIn || (renewing.Valid() && !renewing.Done())) return;
    const auto margin =
        std::chrono::duration_cast<TimeSpan>(std::chrono::duration<double>(settings.renewBeforeSeconds));
    // With a margin of 60 seconds and an expiry at 12:00:00, renewal begins on the first frame
    // from 11:59:00 on, so calls seldom have to wait for it.
    if (engine.GetClock().Now() < accessTokenExpiry - margin) return;
    if (engine.GetScheduler().RealTime() < nextRenewal) return;
    Forget(RenewInBackground());
}

// --- The account ---

Task<VipStatus> CloudServices::GetVipStatus() {
    const auto reply = ReadReply<AccountReply>(co_await Send({.path = "cloud/account"}), "the account's status");
    VipStatus status;
    status.isVip = reply.isVip;
    // An empty date leaves endDate at its default, while one that cannot be parsed fails the call.
    if (!reply.vipEndDate.empty()) {
        const auto end = ParseIso8601(reply.vipEndDate);
        if (!end) throw CloudError("The backend's VIP end date is not a date: " + reply.vipEndDate);
        status.endDate = *end;
    }
    co_return status;
}

}  // namespace sw
