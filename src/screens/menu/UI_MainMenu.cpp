/*
 * Drives the main menu: it shows the current map and licence, opens the tab bars, pays for a
 * social visit and keeps the notification badges. A press on the load button goes through
 * OnMapLoadButton to EnterMap, which either offers a download, whose end repeats the press, or
 * goes through the licence to LoadScene. Facts that must outlast the menu, such as paid visits and
 * pending badges, are keys in the local save. The badge components look for the menu on their own
 * object and clear their keys on its button events. Coroutines check that the menu still exists
 * before touching it after a wait.
 */
#include "screens/menu/UI_MainMenu.h"

#include <fmt/format.h>

#include "boot/ScenesManager.h"
#include "core/data/CompetitionsDataSO.h"
#include "core/data/FishingDataSO.h"
#include "core/data/GameScenes.h"
#include "core/data/MapSO.h"
#include "core/data/PlayerSO.h"
#include "economy/PlayerBalancesManager.h"
#include "economy/chests/ChestCloudManager.h"
#include "economy/licences/LicensesManager.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/audio/AudioSystem.h"
#include "platform/cloud/CloudServices.h"
#include "platform/device/DeviceServices.h"
#include "platform/storage/LocalSave.h"
#include "platform/ui/Kit.h"
#include "screens/licence/UI_License.h"
#include "screens/menu/MenuPopups.h"
#include "services/FriendsManager.h"
#include "services/GameServerApi.h"

namespace sw {
namespace {

// An empty address is logged, with the second argument naming the page, and nothing is opened. The
// caller is not told either way.
void OpenPage(const std::string& address, const char* what) {
    if (address.empty()) {
        Log::Warning("The {} has no address to open", what);
        return;
    }
    if (DeviceServices::Running()) DeviceServices::Current().OpenUrl(address);
}

// Accepts an unset reference, so a menu laid out without one of these panels needs no checks at
// the call.
void SetShown(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

// --- UI_MenuLoadMapButton ---

void UI_MenuLoadMapButton::OnCreate() {
    // Off until OnMapUnlockedInfo reports the map as unlocked, because that answer may have to
    // wait for the player's level or for the server.
    if (loadMapButton) loadMapButton->SetInteractable(false);
}

std::string UI_MenuLoadMapButton::ExpireText(int secondsLeft) {
    // Whole minutes, rounded down: 150 seconds read "2", 60 read "1", and 59 read "<1". A negative
    // time counts as 0 and also reads "<1".
    const int minutes = std::max(secondsLeft, 0) / 60;
    // Under a minute still runs: it reads as less than one, not as less than none.
    return minutes <= 0 ? "<1" : fmt::to_string(minutes);
}

void UI_MenuLoadMapButton::SetExpireText(const LicenseUniversalStateData& licenseData) {
    if (licenseTimeLeft)
        licenseTimeLeft->SetText(ExpireText(LicenseTimes::GetSecondsToLicenseEnd(licenseData.expireTime)));
}

// Can be called again at each change of licence: both branches set both panels, so nothing of the
// former state stays on screen.
void UI_MenuLoadMapButton::Initialize(const LicenseUniversalStateData& licenseData) {
    if (licenseData.isActive) {
        SetExpireText(licenseData);
        SetShown(licenseActivePanel, true);
        if (licensePanel) {
            licensePanel->GetObject().SetActive(true);
            licensePanel->Initialize(static_cast<LicenseType>(licenseData.licenseType));
        }
    } else {
        SetShown(licenseActivePanel, false);
        if (licensePanel) licensePanel->GetObject().SetActive(false);
    }
}

void UI_MenuLoadMapButton::OnMapUnlockedInfo(bool isUnlocked) {
    if (loadMapButton) loadMapButton->SetInteractable(isUnlocked);
}

// --- UI_MainMenu ---

void UI_MainMenu::OnCreate() {
    LocalSave& saves = Saves();
    CheckIfActiveMapUnlocked();
    UpdateMapImages();
    UpdateLicense();
    // The presence of the key is what counts here, not its value. One visited page hides its own
    // button; both hide the whole panel.
    const bool first = saves.Has(FACEBOOK_VISITED_KEY);
    const bool second = saves.Has(TWITTER_VISITED_KEY);
    if (first && second) {
        SetShown(socialMediaPanel, false);
    } else {
        SetShown(facebookButton, !first);
        SetShown(twitterButton, !second);
    }
    if (saves.Has(RATE_US_VISITED_KEY)) SetShown(rateUsPanel, false);
    // The key stays until the world map has been opened, so the highlight returns each time the
    // menu is made before that.
    if (saves.Has(MAP_BUTTON_HIGHLIGHT_SAVE_KEY)) {
        StartImageHighlightNotification();
        EnableStaticNotificationObject();
    }
}

void UI_MainMenu::OnEnable() {
    if (fishingDataSO) {
        ListenWhileEnabled(fishingDataSO->OnMapChanged, [this] {
            UpdateMapImages();
            UpdateLicense();
            CheckIfActiveMapUnlocked();
        });
    }
    ListenWhileEnabled(LicensesManager::OnLicenseStateChanged,
                       [this](const LicenseUniversalStateData&) { UpdateLicense(); });
    // The event belongs to the class and not to one map, so the handler first checks that the map
    // it brings is the current one.
    ListenWhileEnabled(MapSO::OnTimeOfDayChanged, [this](MapSO& map) { UpdateDataOnTimeOfDayChanged(map); });
}

Task<> UI_MainMenu::OpenBar(const NavigationTabGroupSO& group, Event<>* after) {
    const auto alive = KeepAlive();
    PlayClick();
    co_await NavigationBar::ShowMenuNavigationBar(group);
    // Raised after the wait for the bar, and only if the menu is still there. A null event means
    // nobody needs to be told.
    if (after && !IsDestroyed()) after->Raise();
}

Task<> UI_MainMenu::OnWorldMapButton() {
    const auto alive = KeepAlive();
    PlayClick();
    co_await NavigationBar::ShowMenuNavigationBar(worldMapTabGroupData);
    if (IsDestroyed()) co_return;
    // The highlight is cleared after the bar's opening has been awaited; if that throws, the key
    // and the highlight stay for another try.
    Saves().Delete(MAP_BUTTON_HIGHLIGHT_SAVE_KEY);
    StopImageHighlightNotification();
    DisableStaticNotificationObject();
}

void UI_MainMenu::UpdateMapImages() {
    const MapSO* map = fishingDataSO ? fishingDataSO->GetMap() : nullptr;
    if (!map) return;
    if (bgImage) bgImage->SetSprite(map->timeOfDayDependentData.GetMenuBgSprite(map->GetTimeOfDay()));
    if (legendaryFishImage) legendaryFishImage->SetSprite(map->legendaryFishSprite);
}

void UI_MainMenu::UpdateLicense() {
    if (menuLoadMapButton && LicensesManager::instance)
        menuLoadMapButton->Initialize(LicensesManager::instance->license);
}

void UI_MainMenu::UpdateDataOnTimeOfDayChanged(const MapSO& map) {
    if (fishingDataSO && fishingDataSO->GetMap() == &map) UpdateMapImages();
}

// Decides whether the load button works. The player's level is asked first; if it is too low, the
// button is turned off and the current competition may still turn it on, when it is held on this
// map.
Task<> UI_MainMenu::CheckIfActiveMapUnlockedAsync() {
    const MapSO* map = fishingDataSO ? fishingDataSO->GetMap() : nullptr;
    if (!map || !playerSO || !worldMapSO || !menuLoadMapButton) co_return;
    const auto alive = KeepAlive();
    const int level = co_await playerSO->GetPlayerLevel();
    if (IsDestroyed() || !menuLoadMapButton) co_return;
    const int mapId = map->mapId;
    if (worldMapSO->GetMapDataForMapId(mapId).IsUnlocked(level)) {
        menuLoadMapButton->OnMapUnlockedInfo(true);
        co_return;
    }
    menuLoadMapButton->OnMapUnlockedInfo(false);
    // The callbacks hold their own reference to the button, the map's id and the data pointer
    // instead of the menu, since the server's answer comes later.
    const Ref<UI_MenuLoadMapButton> button = menuLoadMapButton;
    const CompetitionsDataSO* competitions = competitionsData;
    const auto unlockFor = [button, mapId](int competitionMapId) {
        // With map 3 on screen, a competition on map 3 enables the button and one on map 5 changes
        // nothing. No competition, or a failed request, passes 0, which enables it only for the
        // map whose id is 0.
        if (button && competitionMapId == mapId) button->OnMapUnlockedInfo(true);
    };
    CompetitionsApiService::GetCurrentCompetitionData(
        [unlockFor, competitions](const std::optional<CompetitionViewModel>& competition) {
            if (!competition) {
                unlockFor(0);
                return;
            }
            const CompetitionBaseSO* known =
                competitions ? competitions->GetCompetitionByServicesId(competition->UnityId) : nullptr;
            // A competition missing from the local data names no map to compare, so the button
            // stays off.
            if (!known) {
                Log::Error("Server returned unknown competition as current one");
                return;
            }
            unlockFor(known->competitionData.competitionMapId);
        },
        [unlockFor](const RequestError&) { unlockFor(0); }, true, GetGuard());
}

Task<> UI_MainMenu::OnMapLoadButton() {
    // A press while the first one waits for its answer would start a second load.
    if (loadingMap) co_return;
    loadingMap = true;
    const auto alive = KeepAlive();
    try {
        co_await EnterMap();
    } catch (...) {
        // The flag must be cleared on failure too, or the button would ignore every later press.
        // It is a member, so it is touched only while the menu exists.
        if (!IsDestroyed()) loadingMap = false;
        throw;
    }
    if (!IsDestroyed()) loadingMap = false;
}

// A size of 0 means that nothing is left to download, and the way leads to the scene, through the
// licence screen if no licence is active. Any other size leads to the download popup and ends this
// attempt.
Task<> UI_MainMenu::EnterMap() {
    PlayClick();
    const MapSO* map = fishingDataSO ? fishingDataSO->GetMap() : nullptr;
    if (!map || !map->levelGameSceneSO) co_return;
    const std::uint64_t size =
        co_await AssetCatalog::Current().GetDownloadSizeAsync(map->levelGameSceneSO->sceneReferenceAddressableKey);
    if (IsDestroyed()) co_return;
    if (size == 0) {
        const LicensesManager* licences = LicensesManager::instance;
        if (licences && LicenseTimes::IsActive(licences->license.expireTime)) {
            LoadScene();
            co_return;
        }
        // The licence screen may call back after the menu has gone, so the callback holds a
        // checked reference instead of the bare pointer.
        const Ref<UI_MainMenu> self = *this;
        co_await UI_License::ShowLicense(
            [self] {
                if (self) self->LoadScene();
            },
            true, false, false);
        co_return;
    }
    co_await PrepareMapDownloadPopup();
}

void UI_MainMenu::LoadScene() {
    const MapSO* map = fishingDataSO ? fishingDataSO->GetMap() : nullptr;
    // The scene is picked at the moment of loading, so a change between day and night while the
    // licence screen was open is respected.
    const GameSceneSO* scene = map ? map->GetSceneReferenceForCurrentTimeOfDay() : nullptr;
    if (scene && ScenesManager::instance()) ScenesManager::instance()->LoadScene(*scene);
}

Task<> UI_MainMenu::PrepareMapDownloadPopup() {
    if (!downloadPopup || !AssetCatalog::IsRegistered(downloadPopup)) {
        Log::Error("The current map must be downloaded, and the menu has no download popup");
        co_return;
    }
    const auto alive = KeepAlive();
    const Ref<Object> made = co_await AssetCatalog::Current().Instantiate(downloadPopup);
    if (IsDestroyed()) co_return;
    if (UI_DownloadPopup* popup = made ? made->GetComponent<UI_DownloadPopup>() : nullptr) {
        // Repeats the press once the popup raises its event. EnterMap then asks for the size again
        // and, if it is 0, goes on to the licence.
        Listen(popup->OnMapDownloaded, [this] { Forget(OnMapLoadButton()); });
        if (fishingDataSO && fishingDataSO->GetMap()) popup->Initialize(*fishingDataSO->GetMap());
    }
    // Awaited as soon as the popup is set up; it does not wait for the download to end.
    if (LicensesManager::instance)
        co_await LicensesManager::instance->AddLicenseUniversal(LicenseType::STANDARD, false);
}

Task<> UI_MainMenu::SocialVisit(bool first) {
    // The reward is paid once: a second press while the first pays is ignored, and a paid button goes.
    const char* ownKey = first ? FACEBOOK_VISITED_KEY : TWITTER_VISITED_KEY;
    const char* otherKey = first ? TWITTER_VISITED_KEY : FACEBOOK_VISITED_KEY;
    // A reference into the menu's own array, with one flag per page, so paying for one does not
    // block the other. After a wait it may be used only if the menu still exists.
    bool& pending = paying[first ? 0 : 1];
    if (pending || Saves().Has(ownKey)) co_return;
    pending = true;
    const auto alive = KeepAlive();
    PlayClick();
    OpenPage(first ? webLinks.firstSocialPage : webLinks.secondSocialPage, "social page");
    try {
        co_await Cloud().economy.IncrementBalance(PlayerBalancesManager::kCurrency, kSocialReward);
    } catch (...) {
        // Nothing has been saved at this point, so a failed payment leaves the button in place and
        // free for another press.
        if (!IsDestroyed()) pending = false;
        throw;
    }
    // Saved before the check for a destroyed menu: the reward is already paid, and without the key
    // a new menu would offer it again.
    Saves().SetBool(ownKey, true);
    if (IsDestroyed()) co_return;
    SetShown(first ? facebookButton : twitterButton, false);
    if (Saves().GetBool(otherKey, false)) SetShown(socialMediaPanel, false);
    // The balances are refreshed before the reward panel appears, so the new amount has been asked
    // for by then.
    if (PlayerBalancesManager::instance()) co_await PlayerBalancesManager::instance()->RefreshBalances();
    if (IsDestroyed()) co_return;
    SetShown(socialMediaRewardPanel, true);
    pending = false;
}

void UI_MainMenu::RateUsButtonEventHandler() {
    PlayClick();
    OpenPage(webLinks.storePage, "store page");
    // Remembers the press itself; whether a rating was given is not known here.
    Saves().SetBool(RATE_US_VISITED_KEY, true);
    SetShown(rateUsPanel, false);
}

// --- UI_MapControlTab ---

void UI_MapControlTab::OnEnable() {
    if (fishingDataSO) ListenWhileEnabled(fishingDataSO->OnMapChanged, [this] { LoadData(); });
}

void UI_MapControlTab::LoadData() {
    const MapSO* map = fishingDataSO ? fishingDataSO->GetMap() : nullptr;
    if (!map) return;
    if (mapNameText) mapNameText->SetText(ui::Translate(map->mapName));
    if (mapCountryText) mapCountryText->SetText(ui::Translate(map->mapCountry));
    UpdateDayNightIndicators();
}

void UI_MapControlTab::UpdateDayNightIndicators() {
    const MapSO* map = fishingDataSO ? fishingDataSO->GetMap() : nullptr;
    if (!map || !onOffMultipleHandler) return;
    // The switch stands for daylight: off at night, on at any other time.
    if (map->GetTimeOfDay() == TimeOfDay::Night) {
        onOffMultipleHandler->TurnOff(true);
    } else {
        onOffMultipleHandler->TurnOn(true);
    }
}

void UI_MapControlTab::OnDayNightChangeButton() {
    PlayClick();
    MapSO* map = fishingDataSO ? fishingDataSO->GetMap() : nullptr;
    if (!map) return;
    // Day becomes night and anything else becomes day. The indicators are updated afterwards
    // because they read the new value from the map.
    map->SetTimeOfDay(map->GetTimeOfDay() == TimeOfDay::Day ? TimeOfDay::Night : TimeOfDay::Day);
    UpdateDayNightIndicators();
}

Task<> UI_MapControlTab::OnMapInfoButton() {
    PlayClick();
    co_await NavigationBar::ShowMenuNavigationBar(mapInfoTabGroupData);
}

// --- Badges ---

void UI_QuestsNotificationActivator::OnCreate() {
    // The badge is restored from the save, so a quest not yet looked at is still marked when the
    // menu is made again.
    if (Saves().GetBool(UNVISITED_QUEST_KEY, false)) EnableStaticNotificationObject();
}

void UI_QuestsNotificationActivator::OnStart() {
    if (auto* menu = GetComponent<UI_MainMenu>())
        Listen(menu->OnQuestsButtonPressed, [this] { OnQuestsButtonPressed(); });
}

void UI_QuestsNotificationActivator::OnQuestsButtonPressed() {
    // The key goes together with the badge; if it stayed, OnCreate would bring the badge back.
    Saves().Delete(UNVISITED_QUEST_KEY);
    DisableStaticNotificationObject();
}

void UI_ChestsNotificationActivator::OnStart() {
    if (auto* menu = GetComponent<UI_MainMenu>()) {
        Listen(menu->OnChestsButtonPressed, [this] {
            if (!Saves().Has(chestKeyNotification)) return;
            DisableStaticNotificationObject();
            Saves().Delete(chestKeyNotification);
        });
    }
    // The badge comes from the server's answer and not from the saved key, so a key left by an
    // earlier session does not light it.
    Forget(CheckChests());
}

Task<> UI_ChestsNotificationActivator::CheckChests() {
    const auto alive = KeepAlive();
    const std::optional<std::vector<ChestStateData>> states =
        (co_await ChestCloudManager::CallGetStatusForAllEndpoint()).chestsData;
    // Without an answer there is nothing to judge by, and the badge stays as it is.
    if (IsDestroyed() || !states) co_return;
    for (const ChestStateData& chest : *states) {
        // One chest ready to open is enough, so the search stops at the first. The key is saved
        // with the badge because the button's handler clears the badge only when it finds the key.
        if (chest.chestState != static_cast<int>(ChestState::ReadyToOpen)) continue;
        Saves().SetBool(chestKeyNotification, true);
        EnableStaticNotificationObject();
        break;
    }
}

void UI_FriendsNotificationActivator::OnCreate() {
    // Without a friends manager no invitation can be heard, but the saved key is still read in
    // OnStart.
    if (FriendsManager::Instance) {
        Listen(FriendsManager::Instance->OnFriendInvitationReceived, [this] { EnableStaticNotificationObject(); });
    }
}

void UI_FriendsNotificationActivator::OnStart() {
    if (auto* menu = GetComponent<UI_MainMenu>()) {
        Listen(menu->OnFriendsButtonPressed, [this] {
            if (!Saves().Has(FriendsManager::FRIENDS_NOTIFICATION_KEY)) return;
            DisableStaticNotificationObject();
            Saves().Delete(FriendsManager::FRIENDS_NOTIFICATION_KEY);
        });
    }
    // Covers an invitation recorded before this menu was made, which the listener from OnCreate
    // could not have heard.
    if (Saves().Has(FriendsManager::FRIENDS_NOTIFICATION_KEY)) EnableStaticNotificationObject();
}

}  // namespace sw
