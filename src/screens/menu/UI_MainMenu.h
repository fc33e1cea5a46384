#pragma once

#include <memory>
#include <string>

#include "common/AssetKey.h"
#include "platform/async/Task.h"
#include "platform/ui/Controls.h"
#include "protocol/CloudCodeRecords.h"
#include "screens/menu/NavigationBar.h"
#include "ui/framework/Widgets.h"

namespace sw {

class CompetitionsDataSO;
class FishingDataSO;
class MapSO;
class PlayerSO;
class UI_LicensePanel;
class WorldMapSO;

// The maker's pages that the menu opens; settings of the game, empty when there is none.
struct MenuWebLinks {
    std::string firstSocialPage;
    std::string secondSocialPage;
    std::string storePage;

    // The addresses read from the game's settings at start, which every new menu takes.
    static MenuWebLinks& Configured() {
        static MenuWebLinks links;
        return links;
    }
};

// The load-map button: locked until the unlock check allows the map, with the licence's minutes and kind beside it.
class UI_MenuLoadMapButton : public Component {
public:
    Ref<Text> licenseTimeLeft;
    Ref<UI_LicensePanel> licensePanel;
    Ref<Object> licenseActivePanel;
    Ref<Button> loadMapButton;

    void Initialize(const LicenseUniversalStateData& licenseData);
    void SetExpireText(const LicenseUniversalStateData& licenseData);
    void OnMapUnlockedInfo(bool isUnlocked);
    // What the label reads for that many seconds left: whole minutes, and "<1" under a minute.
    static std::string ExpireText(int secondsLeft);

protected:
    void OnCreate() override;
};

// The screen of the menu scene: the current map's picture and legendary fish, the licence, and one button per menu
// area, each opening its area's tab bar. The load-map button enters the map, through a licence or a download when
// needed; the social buttons pay a small reward once each. Its own badge marks the world-map button.
class UI_MainMenu : public UiElementNotificationActivator {
public:
    static constexpr const char* FACEBOOK_VISITED_KEY = "FacebookVisited";
    static constexpr const char* TWITTER_VISITED_KEY = "TwitterVisited";
    static constexpr const char* RATE_US_VISITED_KEY = "RateUsVisited";
    static constexpr const char* MAP_BUTTON_HIGHLIGHT_SAVE_KEY = "MAP_BUTTON_HIGHLIGHT_SAVE_KEY";
    static constexpr int kSocialReward = 20;

    Event<> OnQuestsButtonPressed;
    Event<> OnChestsButtonPressed;
    Event<> OnFriendsButtonPressed;

    FishingDataSO* fishingDataSO = nullptr;
    const PlayerSO* playerSO = nullptr;
    NavigationTabGroupSO shopTabGroupData, seasonTabGroupData, chestsTabGroupData, equipmentTabGroupData,
        worldMapTabGroupData, friendsTabGroupData, questsTabGroupData, settingsTabGroupData;
    Ref<UI_MenuLoadMapButton> menuLoadMapButton;
    Ref<Object> facebookButton;
    Ref<Object> twitterButton;
    Ref<Object> socialMediaPanel;
    Ref<Object> socialMediaRewardPanel;
    Ref<Object> rateUsPanel;
    const WorldMapSO* worldMapSO = nullptr;
    const CompetitionsDataSO* competitionsData = nullptr;
    Ref<Image> bgImage;
    Ref<Image> legendaryFishImage;
    AssetReference downloadPopup;
    MenuWebLinks webLinks = MenuWebLinks::Configured();

    Task<> OnShopButton() { return OpenBar(shopTabGroupData, nullptr); }
    Task<> OnLeaderboardsButton() { return OpenBar(seasonTabGroupData, nullptr); }
    Task<> OnFriendsButton() { return OpenBar(friendsTabGroupData, &OnFriendsButtonPressed); }
    Task<> OnQuestsButton() { return OpenBar(questsTabGroupData, &OnQuestsButtonPressed); }
    Task<> OnChestsButton() { return OpenBar(chestsTabGroupData, &OnChestsButtonPressed); }
    Task<> OnEquipmentButton() { return OpenBar(equipmentTabGroupData, nullptr); }
    Task<> OnOptionsButton() { return OpenBar(settingsTabGroupData, nullptr); }
    Task<> OnWorldMapButton();

    Task<> OnMapLoadButton();
    Task<> FacebookButtonEventHandler() { return SocialVisit(true); }
    Task<> TwitterButtonEventHandler() { return SocialVisit(false); }
    void RateUsButtonEventHandler();
    void UpdateMapImages();
    void UpdateLicense();
    void UpdateDataOnTimeOfDayChanged(const MapSO& map);
    void CheckIfActiveMapUnlocked() { Forget(CheckIfActiveMapUnlockedAsync()); }
    void LoadScene();
    Task<> PrepareMapDownloadPopup();

    bool IsLoadingMap() const { return loadingMap; }

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    Task<> OpenBar(const NavigationTabGroupSO& group, Event<>* after);
    Task<> SocialVisit(bool first);
    Task<> CheckIfActiveMapUnlockedAsync();
    Task<> EnterMap();
    bool loadingMap = false;  // a press of load-map waits: a second one is ignored
    bool paying[2] = {false, false};
};

// The map tab of the menu: the current map's name and country, its day and night switch, and its information page.
class UI_MapControlTab : public Component {
public:
    FishingDataSO* fishingDataSO = nullptr;
    Ref<Text> mapNameText;
    Ref<Text> mapCountryText;
    Ref<IOnOffMultipleHandler> onOffMultipleHandler;  // on is day, off is night
    NavigationTabGroupSO mapInfoTabGroupData;

    void LoadData();
    void UpdateDayNightIndicators();
    void OnDayNightChangeButton();
    Task<> OnMapInfoButton();

protected:
    void OnCreate() override { LoadData(); }
    // The switch's own creation puts it at night; by the start it shows the time of day in force.
    void OnStart() override { UpdateDayNightIndicators(); }
    void OnEnable() override;
};

// The quests button's badge: shown while the quests are unvisited.
class UI_QuestsNotificationActivator : public UiElementNotificationActivator {
public:
    static constexpr const char* UNVISITED_QUEST_KEY = "UnvisitedQuestIndicator";
    void OnQuestsButtonPressed();

protected:
    void OnCreate() override;
    void OnStart() override;
};

// The chests button's badge: a chest ready to open when the menu starts.
class UI_ChestsNotificationActivator : public UiElementNotificationActivator {
public:
    static constexpr const char* chestKeyNotification = "CHESTS_NOTIFICATION";
    void ChestTimePassedEventHandler() { EnableStaticNotificationObject(); }

protected:
    void OnStart() override;

private:
    Task<> CheckChests();
};

// The friends button's badge: an invitation received.
class UI_FriendsNotificationActivator : public UiElementNotificationActivator {
protected:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace sw
