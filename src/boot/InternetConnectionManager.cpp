/*
 * Guards the running game against a lost connection and a long absence, and preloads two interface
 * templates. Errors reach InternetConnectionManager through RestClient's event;
 * networkErrorAlreadyShown then both blocks further popups and keeps the polling routine going.
 * ReloadGameManager compares the times of pause and return, and tears the session down before it
 * loads the start-up scene.
 */
#include "boot/InternetConnectionManager.h"

#include "boot/AnonymousAuthentication.h"
#include "economy/EconomySetup.h"
#include "platform/async/Scheduler.h"
#include "services/GameServerApi.h"
#include "services/RestClient.h"

namespace sw {

void InternetConnectionManager::OnCreate() {
    // A duplicate leaves before it listens, so one network error cannot open two popups.
    if (Instance && Instance != this) {
        Engine::Current().Destroy(*this);
        return;
    }
    Instance = this;
    Listen(RestClient::OnNetworkError, [this] { NetworkErrorEventHandler(); });
    if (!GetObject().GetParent()) Engine::Current().MakePersistent(GetObject());
}

void InternetConnectionManager::OnDestroy() {
    // A destroyed duplicate must not clear the pointer to the one that stays.
    if (Instance == this) Instance = nullptr;
}

void InternetConnectionManager::NetworkErrorEventHandler() {
    if (networkErrorAlreadyShown || !gameLoadingPassed) return;
    Forget(AssetCatalog::Current().Instantiate(networkErrorPopup));
    // Set before the routine starts, because its loop runs only while this is true.
    networkErrorAlreadyShown = true;
    StartRoutine(ConnectionRestoredCheckingRoutine());
}

Routine InternetConnectionManager::ConnectionRestoredCheckingRoutine() {
    while (networkErrorAlreadyShown) {
        SystemStatusApiService::HealthCheck(
            [this](const HttpResponse&) {
                Forget(AssetCatalog::Current().Instantiate(networkRestoredPopup));
                // Ends the loop at its next test and lets a later network error show the popup
                // again.
                networkErrorAlreadyShown = false;
            },
            nullptr, GetGuard());
        co_await WaitRealSeconds(pollSeconds);
    }
}

void ReloadGameManager::OnCreate() {
    if (!GetObject().GetParent()) Engine::Current().MakePersistent(GetObject());
}

void ReloadGameManager::OnApplicationPause(bool paused) {
    const DateTime now = UtcNow();
    if (paused) {
        pausedTime = now;
        return;
    }
    // The limit itself does not restart: with 15 minutes, a pause at 12:00:00 resumes normally at
    // 12:15:00 and restarts at 12:15:01. A return with no pause noted does nothing.
    if (!pausedTime || now - *pausedTime <= std::chrono::minutes(restartAfterMinutes)) return;
    AnonymousAuthentication::instance()->SignOut();
    EconomySetup::DisconnectEconomy();
    Engine& engine = Engine::Current();
    for (Scene* scene : engine.GetScenes().GetLoaded()) {
        for (const auto& object : scene->GetRoots()) engine.Destroy(*object);
    }
    // A scene or a screen still on its way in would come in signed out in the middle of the start-up.
    engine.GetScenes().CancelLoads();
    AssetCatalog::Current().CancelInstances();
    engine.GetScenes().Load(startupScene, LoadMode::Single);
}

void AssetPreloadManager::OnCreate() {
    if (Instance && Instance != this) {
        Engine::Current().Destroy(*this);
        return;
    }
    Instance = this;
    if (!GetObject().GetParent()) Engine::Current().MakePersistent(GetObject());
    // The two loads run independently; until each finishes, its getter returns an empty handle.
    Forget(Load(NavigationBarKey, navigationBar));
    Forget(Load(FishingNotificationKey, fishingNotification));
}

void AssetPreloadManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

Task<> AssetPreloadManager::Load(AssetReference key, AssetHandle& into) {
    // A template that no folder registers yet stays empty, as a failed load would leave it.
    if (!AssetCatalog::IsRegistered(key)) co_return;
    into = co_await AssetCatalog::Current().Load(key);
}

}  // namespace sw
