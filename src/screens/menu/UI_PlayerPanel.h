#pragma once

#include <string>

#include "platform/async/Event.h"
#include "platform/async/Task.h"
#include "platform/ui/Controls.h"
#include "ui/framework/ShowHide.h"
#include "ui/framework/Widgets.h"

namespace sw {

class PlayerSO;
struct NavigationTabGroupSO;

// The hub of the player's renames: the profile raises it after a rename that the server accepted.
class MockNameChangedEventRaiser {
public:
    static inline Event<const std::string&> OnNameChanged;
    static void RaiseNameChangedEvent(const std::string& newName) { OnNameChanged.Raise(newName); }
};

// The strip at the top of the menu screens: the player's name, level and progress (the player part) and the balances
// (the currency part). Its state says which parts show and where it sits; the tab bars set it. Tapping the currency
// opens the shop, tapping the player opens the profile. Its badge tells of a skills screen unvisited since a level-up.
// One lives at a time.
class UI_PlayerPanel : public UiElementNotificationActivator {
public:
    enum class PlayerPanelState { FULL = 0, CURRENCY = 1, OFF = 2, MAIN_MENU = 3, SHOP = 4 };
    static constexpr const char* PLAYER_NAME_KEY = "PlayerName";
    static constexpr const char* kDefaultPlayerName = "RizaridAvurer";
    static constexpr const char* SKILLS_UNVISITED_SAVE_KEY = "SKILLS_UNVISITED_SAVE_KEY";

    static inline Ref<UI_PlayerPanel> Instance;

    PlayerPanelState panelState = PlayerPanelState::FULL;  // the state it starts in
    const PlayerSO* player = nullptr;
    std::shared_ptr<NavigationTabGroupSO> shopTabGroupData;
    std::shared_ptr<NavigationTabGroupSO> profileTabGroupData;
    Ref<Text> playerNameText;
    Ref<Text> playerLevelText;
    Ref<Slider> nextLevelProgressSlider;
    Ref<UI_DefaultAnimations> playerDataPanelAnimations;
    Ref<UI_DefaultAnimations> currencyPanelAnimations;
    Ref<RectTransform> rect;

    PlayerPanelState GetPanelState() const { return panelState; }
    // Stores the state and shows it at once.
    void SetPanelState(PlayerPanelState state);
    void OnPlayerPanelStateChanged(PlayerPanelState state, bool instantAnim);

    Task<> OnCurrencyButton();
    Task<> OnPlayerButton();
    Task<> UpdatePlayerExperienceInfo();
    void NameChangedEventHandler(const std::string& newName);
    void ExperienceGainedEventHandler(int) { Forget(UpdatePlayerExperienceInfo()); }

    // The panel's anchored X in each state.
    static float PanelX(PlayerPanelState state);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    Task<> StartAsync();
    bool duplicate = false;
    Subscription expGained;
    Subscription nameChanged;
};

}  // namespace sw
