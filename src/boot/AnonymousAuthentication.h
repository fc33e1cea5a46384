#pragma once

#include <string>

#include "common/DateTime.h"
#include "core/util/Singleton.h"
#include "platform/async/Event.h"
#include "platform/async/Routine.h"
#include "platform/async/Task.h"

namespace sw {

// Signs the player in to the game-services cloud as an anonymous player, registers a player new to the game server
// with a made-up nickname, and keeps the game server's bearer header equal to the cloud's current access token. The
// cloud's player id is the player's identity everywhere. Persistent from its creation on.
class AnonymousAuthentication : public Singleton<AnonymousAuthentication> {
public:
    // Local keys.
    static constexpr const char* REGISTER_INDICATOR_SAVE_KEY = "UserHasRegistered";  // the server knows this player
    static constexpr const char* PLAYER_NAME_KEY = "PlayerName";                     // the nickname as last known
    static constexpr const char* TOKEN_EXPIRATION_DATE_KEY = "SERVICES_TOKEN_EXPIRATION_DATE";  // of the header's token

    // Starts the cloud, then signs in. Fails when the sign-in fails.
    Task<> Initialize();
    // Signs in: the player of an earlier start on this device, registered on the game server when that never
    // succeeded; or a new player, registered at once. Sign-in errors are logged and fail the task.
    Task<> SignInAnonymouslyAsync();
    // Sends the registration and returns at once. Its success keeps the flag and the nickname; a failure is dropped,
    // and the next start tries again.
    void RegisterUserOnServer();
    // The cloud's signed-in event: sets the header and starts the routine that follows the token's renewals.
    void SignInEventHandler();
    // Puts "Bearer " and the cloud's access token in the game server's "Authorization" header and keeps its expiry.
    void SetFishingAuthenticationToken();
    // When a JSON Web Token expires, by its "exp" claim (a leading "Bearer " is allowed). Its signature is not checked.
    // Throws std::invalid_argument for a token whose claims cannot be read.
    static DateTime GetTokenExpirationDateUtc(std::string token);
    // Signs out of the cloud; the credentials stay, so that the next sign-in is the same player. The header stays.
    void SignOut();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    // Whenever the kept expiry has passed, copies the cloud's token into the header again, at most every 5 seconds.
    Routine TokenRefreshCaptureRoutine();

    Subscription signedIn;
    RoutineHandle refresh;
};

// Starts the game-services cloud when it is created; a failure is logged.
class ServicesInitialization : public Component {
protected:
    void OnCreate() override;
};

// Writes the cloud's sign-in events to the log.
class AuthenticationEvents : public Component {
protected:
    void OnCreate() override;
};

}  // namespace sw
