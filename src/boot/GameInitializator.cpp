/*
 * Runs the start-up as one coroutine, entered from OnStart directly when consent is stored, or
 * from the consent popup's answer. Sign-in, the economy services and the licences are awaited in
 * that order, because later steps read what earlier ones loaded. After each of these waits the
 * coroutine asks whether the game is quitting and stops if so. The ad settings live apart in one
 * static record, which must be configured before InitializeAds reads it.
 */
#include "boot/GameInitializator.h"

#include "boot/AnonymousAuthentication.h"
#include "boot/InternetConnectionManager.h"
#include "boot/ScenesManager.h"
#include "core/data/FishingDataSO.h"
#include "core/data/MapSO.h"
#include "economy/PlayerBalancesManager.h"
#include "economy/PlayerInventoryManager.h"
#include "economy/licences/LicensesManager.h"
#include "economy/quests/QuestsManager.h"
#include "economy/shop/VirtualShopManager.h"
#include "economy/vip/VIPManager.h"
#include "platform/ads/AdMediation.h"
#include "platform/async/Scheduler.h"
#include "platform/cloud/CloudServices.h"
#include "platform/storage/LocalSave.h"
#include "screens/consent/PlayerConsentPopup.h"
#include "services/FriendsManager.h"
#include "services/RemoteConfigManager.h"

namespace sw {
namespace {

struct AdsValues {
    std::string interstitial;
    std::string rewarded;
    std::string sdkKey;
};
// Built on first use and kept for the whole run; the getters return references into it, so a later
// Configure changes what a held reference shows.
AdsValues& Ads_() {
    static AdsValues values;
    return values;
}

}  // namespace

void AdsSettings::Configure(std::string interstitialAdId, std::string rewardedAdId, std::string sdkKey) {
    Ads_() = {std::move(interstitialAdId), std::move(rewardedAdId), std::move(sdkKey)};
}
const std::string& AdsSettings::GetInterstitialAdId() { return Ads_().interstitial; }
const std::string& AdsSettings::GetRewardedAdId() { return Ads_().rewarded; }
const std::string& AdsSettings::GetSdkKey() { return Ads_().sdkKey; }
bool AdsSettings::InterstitialReady() {
    // Running is asked first, so a query before the ads run answers false without reaching the
    // mediation.
    return AdMediation::Running() && Ads().interstitial.IsReady(GetInterstitialAdId());
}

void GameInitializator::OnStart() {
    // After a long pause the game starts again from here, perhaps in the middle of an attempt, on a boat or under
    // water, whose state outlives the scenes: it starts as the first time did.
    fishingDataSO->fishingStateData.Reset();
    ScenesData::Instance().Reset();
    // A missing key and a stored refusal both lead to the popup; only a stored true skips it.
    if (Saves().Has(PLAYER_CONSENT_KEY) && Saves().GetBool(PLAYER_CONSENT_KEY)) {
        InitializeGameUnawaitable();
        return;
    }
    playerConsentPopup->ShowPlayerConsentPopup();
    consent = playerConsentPopup->OnPlayerConsentStateChanged.Subscribe(
        GetGuard(), [this](bool agreed) { InitializeGameOnPlayerConsent(agreed); });
}

void GameInitializator::InitializeGameOnPlayerConsent(bool agreed) {
    if (!agreed) return;  // the popup quits the game
    // Ends the subscription before the start, so that a further agreement does not run a second
    // InitializeGame beside this one.
    consent.Reset();
    InitializeGameUnawaitable();
}

void GameInitializator::InitializeGameUnawaitable() { Forget(InitializeGame()); }

Task<> GameInitializator::InitializeGame() {
    const auto keep = KeepAlive();
    // Read before the first wait; the key is written only near the end, so a first start that
    // fails on the way counts as a first launch again.
    const bool firstLaunch = !Saves().Has(FIRST_LAUNCH_KEY);
    // The player may quit while the start-up waits: the managers are gone then, and so is the rest of the start.
    const auto quit = [] { return Engine::Current().QuitRequested(); };
    co_await AnonymousAuthentication::instance()->Initialize();
    if (quit()) co_return;
    InitializeAds();
    // Must come before the scene choice at the end, which asks fishingDataSO for the current map.
    fishingDataSO->LoadLastActiveMapOnStartup(*worldMapSO);

    std::vector<Task<>> services;
    services.push_back(PlayerInventoryManager::instance()->Initialize());
    services.push_back(VirtualShopManager::instance()->Initialize());
    services.push_back(PlayerBalancesManager::instance()->Initialize());
    services.push_back(RemoteConfigManager::instance->FetchConfigs());
    services.push_back(FriendsManager::Instance->Initialize());
    // Turns the token task into a plain one for the list. The task is a parameter, not a capture,
    // because parameters live in the coroutine's frame while the lambda object is gone after this
    // statement.
    services.push_back([](Task<std::optional<std::string>> push) -> Task<> {
        co_await push;
    }(RegisterForPushNotificationsWithTimeout(pushRegistrationTimeout)));
    co_await WhenAll(std::move(services));
    if (quit()) co_return;
    co_await VIPManager::instance()->RefreshVipStatus();
    if (quit()) co_return;

    co_await LicensesManager::instance->Initialize();
    if (quit()) co_return;
    QuestsManager::Instance->Initialize();
    // Meaningful only after the inventory has been initialized above. Besides a new player, this
    // also catches one whose earlier starter purchase did not come through.
    if (PlayerInventoryManager::instance()->IsInventoryEmpty()) {
        co_await VirtualShopManager::instance()->MakeSpecialPurchaseAsync(
            VirtualShopManager::SPECIAL_PURCHASE_TYPES::INITIAL_PURCHASE);
        if (quit()) co_return;
        PlayerInventoryManager::instance()->SetActiveInventory();
    }
    // Until this mark the connection manager ignores network errors, so its popup cannot appear
    // over the start-up.
    if (InternetConnectionManager::Instance) InternetConnectionManager::Instance->MarkGameLoadingAsCompleted();

    ScenesManager& scenes = *ScenesManager::instance();
    if (!firstLaunch) {
        // The main menu when the game has one; until then the level of the current map.
        if (sceneToLoad && SceneManager::IsRegistered(sceneToLoad)) {
            Forget(scenes.LoadScene(sceneToLoad));
            co_return;
        }
    } else {
        // The licence is granted before the flag is stored: a launch cut short between the two
        // grants it again, where the other order could leave the player without one.
        co_await LicensesManager::instance->AddLicenseUniversal(LicenseType::STANDARD, false);
        if (quit()) co_return;
        Saves().SetBool(FIRST_LAUNCH_KEY, true);
    }
    // Reached on a first launch, and on later ones when sceneToLoad is empty or not registered.
    // This overload takes the scene's data and also starts its music.
    scenes.LoadScene(*fishingDataSO->GetMap()->GetSceneReferenceForCurrentTimeOfDay());
}

void GameInitializator::InitializeAds() {
    // The ads outlive the start-up scene; a second start replaces the listeners of the first.
    static Subscription sdkInitialized, rewardedHidden, interstitialHidden;
    AdMediation& ads = Ads();
    // Subscribed before Initialize below, so that an SDK ready at once is not missed. The
    // subscriptions are static, so the lambda can assign them without a capture.
    sdkInitialized = ads.OnSdkInitialized.Subscribe([] {
        AdMediation& mediation = Ads();
        mediation.interstitial.Load(AdsSettings::GetInterstitialAdId());
        mediation.rewarded.Load(AdsSettings::GetRewardedAdId());
        // Every ad shown is replaced by a fresh one.
        rewardedHidden = mediation.rewarded.OnHidden.Subscribe(
            [](const std::string&, const AdInfo&) { Ads().rewarded.Load(AdsSettings::GetRewardedAdId()); });
        interstitialHidden = mediation.interstitial.OnHidden.Subscribe(
            [](const std::string&, const AdInfo&) { Ads().interstitial.Load(AdsSettings::GetInterstitialAdId()); });
    });
    ads.SetSdkKey(AdsSettings::GetSdkKey());
    // "DefaultUser" stands in while no nickname is stored, as when the registration has not been
    // answered yet.
    ads.SetUserId(Saves().GetString(PLAYER_NAME_KEY, "DefaultUser"));
    ads.Initialize();
}

Task<std::optional<std::string>> GameInitializator::RegisterForPushNotificationsWithTimeout(double timeoutSeconds) {
    Task<std::string> registration = Cloud().push.Register();
    // Measured in unscaled time, so the game's time scale does not stretch the wait: with a
    // timeout of 5, a call at 12 gives up at 17.
    const double deadline = Time().unscaledTime + timeoutSeconds;
    // The lambda may refer to registration because both live in this coroutine's frame until the
    // wait is over.
    co_await WaitUntil([&registration, deadline] { return registration.Done() || Time().unscaledTime >= deadline; });
    // A registration that is late goes on unobserved.
    if (!registration.Done()) co_return std::nullopt;
    co_return std::optional<std::string>(co_await registration);
}

Task<> GameInitializator::InitializeNotifications() {
    try {
        co_await Cloud().push.Register();
    } catch (const std::exception&) {
        Log::Warning("Failed to retrieve a push notification token.");
    }
}

}  // namespace sw
