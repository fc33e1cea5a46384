#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "common/AssetKey.h"
#include "platform/async/Task.h"
#include "platform/data/DataAsset.h"
#include "platform/scene/Component.h"

namespace sw {

class FishingDataSO;
class PlayerConsentPopup;
class WorldMapSO;

// The two ad units and the ads SDK's key: settings of the installation, given at start-up.
class AdsSettings {
public:
    static void Configure(std::string interstitialAdId, std::string rewardedAdId, std::string sdkKey);
    static const std::string& GetInterstitialAdId();
    static const std::string& GetRewardedAdId();
    static const std::string& GetSdkKey();
    // An interstitial is there to show: the ads run, and one has loaded.
    static bool InterstitialReady();
};

// Brings the game from a cold start to its first playable scene, behind the player's consent: sign-in, the ads,
// the map of the last session, the economy, configuration, friends and push services together, the licence, the
// starter equipment of a new player, and the first scene. A failing step ends the sequence there, with the start-up
// screen still up.
class GameInitializator : public Component {
public:
    // Local keys.
    static constexpr const char* PLAYER_CONSENT_KEY = "PlayerConsent";  // the player agreed (true) or refused
    static constexpr const char* FIRST_LAUNCH_KEY = "FirstLaunch";      // the first launch has completed
    static constexpr const char* PLAYER_NAME_KEY = "PlayerName";

    AssetReferenceScene sceneToLoad;  // the first scene of a launch that is not the first
    DataRef<FishingDataSO> fishingDataSO;
    DataRef<WorldMapSO> worldMapSO;
    Ref<PlayerConsentPopup> playerConsentPopup;
    double pushRegistrationTimeout = 5;  // seconds

    Task<> InitializeGame();
    void InitializeGameUnawaitable();
    void InitializeGameOnPlayerConsent(bool agreed);
    void InitializeAds();
    // The push token, or none when the registration takes longer than the timeout.
    Task<std::optional<std::string>> RegisterForPushNotificationsWithTimeout(double timeoutSeconds);
    // Registers for push notifications and waits for the token; a failure is logged and ends it normally.
    Task<> InitializeNotifications();

protected:
    void OnStart() override;

private:
    Subscription consent;
};

}  // namespace sw
