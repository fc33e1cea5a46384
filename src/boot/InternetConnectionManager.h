#pragma once

#include <optional>

#include "common/AssetKey.h"
#include "common/DateTime.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/async/Routine.h"
#include "platform/async/Task.h"
#include "platform/scene/Component.h"

namespace sw {

// Watches the game server's requests once the start-up has finished: the first that finally fails with 404 shows
// the no-connection popup, and the server's health is then asked every 5 real seconds until it answers, when the
// connection-restored popup shows. One lives at a time; it outlives scene loads.
class InternetConnectionManager : public Component {
public:
    static inline InternetConnectionManager* Instance = nullptr;

    AssetReference networkErrorPopup;
    AssetReference networkRestoredPopup;
    bool networkErrorAlreadyShown = false;
    bool gameLoadingPassed = false;
    double pollSeconds = 5;  // real seconds between health checks

    void MarkGameLoadingAsCompleted() { gameLoadingPassed = true; }
    void NetworkErrorEventHandler();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Routine ConnectionRestoredCheckingRoutine();
};

// The reload of the whole game from the start-up scene when it comes back after a long time in the background, so
// that sign-in, tokens, licences and the competition are fetched fresh.
class ReloadGameManager : public Component {
public:
    int restartAfterMinutes = 15;
    std::optional<DateTime> pausedTime;
    AssetReferenceScene startupScene;  // what a restart loads

protected:
    void OnCreate() override;
    void OnApplicationPause(bool paused) override;
};

// Loads two interface templates as soon as the game starts, so that the tab bar and the fishing notification can be
// made at once when they are needed. Each stays loaded for the whole run.
class AssetPreloadManager : public Component {
public:
    static constexpr const char* NavigationBarKey = "MenuNavigationBarTabs";
    static constexpr const char* FishingNotificationKey = "FishingNotificationUI";
    static inline AssetPreloadManager* Instance = nullptr;

    // Empty until loaded.
    const AssetHandle& GetNavigationBarGO() const { return navigationBar; }
    const AssetHandle& GetFishingNotificationGO() const { return fishingNotification; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Task<> Load(AssetReference key, AssetHandle& into);

    AssetHandle navigationBar;
    AssetHandle fishingNotification;
};

}  // namespace sw
