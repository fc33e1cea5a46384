#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "common/DateTime.h"
#include "platform/async/Event.h"
#include "platform/async/Task.h"
#include "platform/cloud/CloudCode.h"
#include "platform/cloud/CloudCredentials.h"
#include "platform/cloud/CloudError.h"
#include "platform/cloud/CloudSave.h"
#include "platform/cloud/Economy.h"
#include "platform/cloud/Friends.h"
#include "platform/cloud/MapContent.h"
#include "platform/cloud/PushNotifications.h"
#include "platform/cloud/RemoteConfig.h"
#include "platform/scene/Engine.h"

namespace sw {

// Where the client finds its backend and keeps its credentials.
struct CloudSettings {
    std::string serverUrl;                // the backend's address, such as "http://127.0.0.1:8080"
    std::string serverName;               // what the data folder's credentials are bound to; the address when empty
    std::filesystem::path dataDirectory;  // where the credentials are kept
    double timeoutSeconds = 20;           // real seconds for one request
    double renewBeforeSeconds = 300;      // the access token is renewed this long before it expires
};

// The account's VIP status, by the backend's clock.
struct VipStatus {
    bool isVip = false;
    DateTime endDate = kEarliestDate;  // when the status ends or ended; kEarliestDate when never VIP
};

// The client of the game-services cloud: anonymous sign-in, and through it cloud save, cloud code, the economy, remote
// configuration, friends, push registration and the maps' content. Every call is a task that answers on the main
// thread, or fails with one of the errors of CloudError.h.
//
// A data folder belongs to one backend. The first sign-in keeps the player's session token in the data folder, in a
// file only its owner can read, with the backend's name and installation id; later starts sign the same player in
// again with it. A start with another backend (another name in the settings, or another installation answering at
// the address) refuses to sign in, with CloudAuthenticationError of kind "OtherBackend", and sends the credentials
// nowhere: the player stays with the backend it belongs to, and another data folder plays with another backend.
// Neither token is ever logged.
//
// The access token is renewed before it expires, in the background, and before any call once it has expired. A renewal
// that the backend refuses, or that finds another backend at the address, signs the player out with OnSessionExpired.
class CloudServices : public EngineModule {
public:
    // Joins the engine's modules; it must go before the engine and the HTTP client do.
    CloudServices(Engine& engine, CloudSettings settings);
    ~CloudServices() override;
    CloudServices(const CloudServices&) = delete;
    CloudServices& operator=(const CloudServices&) = delete;

    static CloudServices& Current();
    static bool Exists();

    const CloudSettings& GetSettings() const { return settings; }

    // Start: reads the data folder's credentials and asks the backend which installation it is. A data folder that
    // belongs to another backend fails it. Runs once; later calls share that run, or try again after a failure.
    Task<> Initialize();
    bool IsInitialized() const { return initialized; }

    // Anonymous sign-in: a new player the first time, the data folder's player after that. OnSignedIn is raised
    // before the task resumes whoever awaits it; a failure raises OnSignInFailed and fails the task. At once when
    // signed in already.
    Task<> SignInAnonymously();
    // Forgets the access token and stops following the friends' feed; the stored credentials stay, so that the next
    // sign-in is the same player.
    void SignOut();
    bool IsSignedIn() const { return signedIn; }
    // Whether the data folder holds a player to sign in as.
    bool SessionTokenExists() const { return credentials.has_value(); }
    // The player's id, and the access token for the game server's calls; empty while signed out.
    const std::string& GetPlayerId() const { return playerId; }
    const std::string& GetAccessToken() const { return accessToken; }
    DateTime GetAccessTokenExpiry() const { return accessTokenExpiry; }

    // The account's VIP status. Fails, like any call, when it cannot be read: a failure never means "not VIP".
    Task<VipStatus> GetVipStatus();

    Event<> OnSignedIn;
    Event<const CloudError&> OnSignInFailed;
    Event<> OnSignedOut;
    // The session could not be renewed, since the backend no longer knows it or another backend answers at the
    // address: the player has been signed out.
    Event<> OnSessionExpired;

    // The services.
    CloudSave save{*this};
    CloudCode code{*this};
    Economy economy{*this};
    RemoteConfig remoteConfig{*this};
    Friends friends{*this};
    PushNotifications push{*this};
    MapContent maps{*this};

private:
    friend class CloudSave;
    friend class CloudCode;
    friend class Economy;
    friend class RemoteConfig;
    friend class Friends;
    friend class PushNotifications;
    friend class MapContent;
    friend class CloudContentSource;

    // One call to the backend. A call for the player needs a sign-in and carries the access token.
    struct Call {
        std::string method = "GET";
        std::string path;  // below the server's address, such as "cloud/economy/balances"
        std::string body;  // JSON
        bool asPlayer = true;
        std::filesystem::path downloadTo;
        std::function<void(std::uint64_t received)> onProgress;
    };
    // The body of a successful answer; throws the error of any other.
    Task<std::string> Send(Call call);
    Task<> RunInitialize();
    Task<> RunSignIn();
    Task<> Renew();
    Task<> RunRenewal();
    Task<> RenewInBackground();
    // Puts a reply's token in force, once its expiry is known.
    void TakeAccessToken(const std::string& token);
    void SaveCredentials();
    std::string Url(std::string_view path) const;
    void BeginFrame() override;

    Engine& engine;
    CloudSettings settings;
    std::optional<CloudCredentials> credentials;
    std::exception_ptr unreadableCredentials;
    std::string installationId;  // of the backend that answers at the address
    bool initialized = false;
    bool signedIn = false;
    std::string playerId;
    std::string accessToken;
    DateTime accessTokenExpiry = kEarliestDate;
    std::uint64_t session = 0;  // counts sign-ins and sign-outs, so that late answers of an old session are dropped
    double nextRenewal = 0;     // real seconds before which a failed background renewal is not tried again
    Task<> initializing;
    Task<> signingIn;
    Task<> renewing;
    Destroyable lifetime;  // ends the requests in flight when the client goes
};

// The cloud client of the running game.
inline CloudServices& Cloud() { return CloudServices::Current(); }

// Percent-encodes a text for one segment of a path or a query value.
std::string EscapeUrlPart(std::string_view text);

}  // namespace sw
