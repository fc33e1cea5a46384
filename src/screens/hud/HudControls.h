#pragma once

#include "common/AssetKey.h"
#include "core/data/FishingDataSO.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphic.h"
#include "ui/framework/AnimationGroups.h"
#include "ui/framework/ShowHide.h"
#include "ui/framework/Widgets.h"

// The small, fixed pieces of the HUD over a level: the top bar, the stop-fishing control with its yes/no popup, the
// first-cast blocker, the water depth panel and the VIP button.
namespace sw {

struct NavigationTabGroupSO;

// The top bar: back to the menu, the skills and settings bars. Its badge marks the skills button while the player
// has skills not yet looked at.
class MapControlUI : public UiElementNotificationActivator {
public:
    AssetReference minimapAsset;  // the minimap screen, when the level has one
    FishingDataSO* fishingData = nullptr;
    NavigationTabGroupSO* profileTabGroupData = nullptr;  // opened on its skills tab
    NavigationTabGroupSO* settingsTabGroupData = nullptr;
    bool canOpenMinimap = true;  // false while a minimap is being opened

    // Lights the badge: a level was gained, or the skills became unvisited.
    void LevelGainedEventHandler(int level);
    void MarkUnvisitedStateUpdate();

    // Buttons.
    void OnBackToMenuButton();
    void OnSkillButtonPressed();
    void OnSettingsButtonPressed();
    // Stops the water's mirror image, where the level draws one.
    void TurnOffReflectionCamera();

protected:
    void OnCreate() override;
};

// The stop-fishing control: during the skill bar it interrupts the cast at once; with the line out it pauses the
// game and asks whether to stop.
class FishingControlUI : public Component {
public:
    AssetReference stopFishingInfoAsset;  // the stop-fishing popup
    FishingDataSO* fishingDataSO = nullptr;
    AssetHandle handle;  // of the popup's template, loaded before the first frame

    void OnStopFishingButton();
    // Shows the popup and stands the game still; nothing before the popup's template has loaded.
    void StopTimeAndShowDecisionUI();
    // The player's answer: yes ends the attempt's stage; either answer lets time run again.
    void OnStopFishingDecision(bool stopFishing);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    Task<> LoadPopup();
    Task<> ShowPopup();
};

// The stop-fishing popup's answers; the back key means no.
class StopFishingDecisionUI : public Component {
public:
    Ref<FishingControlUI> fishingControlUI;  // set by the control that opened it
    Ref<UI_DefaultAnimations> defaultAnimations;

    void OnYesButton();
    void OnNoButton();

protected:
    void OnCreate() override;

private:
    void Answer(bool stopFishing);
};

// The stop popup's fade: the back key answers no rather than closing it unanswered.
class StopFishingDecisionShowHide : public UI_CanvasGroupShowHide {
public:
    void OnBackAction() override;
};

// Keeps a new player on the cast control: a blocker over the rest of the HUD, raised above other canvases, until the
// rod has been cast once. Later sessions never show it.
class UI_PlayerControl : public Component {
public:
    static constexpr const char* CAST_KEY = "RodCastedOnce";

    Ref<Image> firstTimeBlockerImage;
    FishingDataSO* fishingData = nullptr;
    Ref<Canvas> canvas;
    bool keyExists = false;
    int defaultSortOrder = 0;    // the canvas's order before it was raised
    int raisedSortOrder = 1000;  // while the blocker shows

    void OnFishingStateChanged(FishingState previous, FishingState current);

protected:
    void OnCreate() override;
    void OnEnable() override;
};

// Tells whether the cast goes into shallow or deep water: shown while casting, by the fast-travel point nearest the
// rod's tip.
class UI_WaterDeepnessPanel : public Component {
public:
    Ref<UI_MoveShowHide> panel;
    FishingDataSO* fishingDataSO = nullptr;
    Ref<Text> deepnessText;
    Ref<Image> deepnessImage;
    LocalizedText shallowLocalizedString;
    LocalizedText deepLocalizedString;
    Sprite shallowSprite;
    Sprite deepSprite;

    void OnFishingStateChanged(FishingState previous, FishingState current);
    void UpdatePanelInfo();

protected:
    void OnEnable() override;
};

// The VIP button: the player's VIP level and whether the status is active; opens the profile bar on its VIP tab.
class UI_VIPPanel : public Component {
public:
    Ref<Image> vipIcon;
    Ref<Text> vipLevel;
    Ref<Object> inactiveInfoPanel;  // shown to a player without VIP status
    Sprite vipIconActive;
    Sprite vipIconInactive;
    NavigationTabGroupSO* profileTabGroupData = nullptr;
    Ref<Button> button;  // its own, taken at creation

    void SetData();
    void OpenVipPanel();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    Task<> ShowVipLevel();
};

// Shows its panels in some fishing states and hides them in the others, following each change. The controls that
// would leave or change an attempt hide so during one, and do not test the state themselves.
class UI_StatesAnimationsGroupManager : public UI_AnimationsGroupManager {
public:
    FishingDataSO* fishingDataSO = nullptr;
    std::vector<FishingState> shownStates;

    // Standing, walking or boating: no attempt runs.
    static std::vector<FishingState> OutsideAttempt();
    // Matches the panels to the current state at once.
    void Follow(FishingState state, bool instant);

protected:
    void OnEnable() override;
};

}  // namespace sw
