/*
 * Turns a panel state into an X position and the visibility of two parts, and fills in the name,
 * level and progress bar. Creation claims the shared Instance and applies the starting state.
 * Start applies it again, then listens for experience gains before the first read and for renames
 * after it. A gain makes the panel read its totals again; the amount in the event is not used.
 */
#include "screens/menu/UI_PlayerPanel.h"

#include <fmt/format.h>

#include "core/data/PlayerSO.h"
#include "economy/levels/ProgressionEvents.h"
#include "platform/audio/AudioSystem.h"
#include "platform/scene/Engine.h"
#include "platform/storage/LocalSave.h"
#include "screens/menu/NavigationBar.h"

namespace sw {
namespace {

void ShowPart(UI_DefaultAnimations* part, bool show, bool instant) {
    // A part already in the wanted condition is left alone, so setting the same state twice does
    // not run its animation again.
    if (!part || part->IsShown == show) return;
    if (show) {
        part->TurnOn(instant);
    } else {
        part->TurnOff(instant);
    }
}

}  // namespace

float UI_PlayerPanel::PanelX(PlayerPanelState state) { return state == PlayerPanelState::MAIN_MENU ? -172 : -275; }

void UI_PlayerPanel::SetPanelState(PlayerPanelState state) {
    panelState = state;
    OnPlayerPanelStateChanged(state, true);
}

// Shows a state without storing it: panelState, which OnCurrencyButton checks, changes only
// through SetPanelState.
void UI_PlayerPanel::OnPlayerPanelStateChanged(PlayerPanelState state, bool instantAnim) {
    bool playerShown = false;
    bool currencyShown = false;
    switch (state) {
        case PlayerPanelState::FULL:
        case PlayerPanelState::MAIN_MENU: playerShown = currencyShown = true; break;
        case PlayerPanelState::CURRENCY:
        case PlayerPanelState::SHOP: currencyShown = true; break;
        case PlayerPanelState::OFF: break;
        // A value outside the enum leaves both the position and the parts as they were.
        default: return;
    }
    if (rect) rect->SetAnchoredPosition({PanelX(state), rect->GetAnchoredPosition().y});
    ShowPart(playerDataPanelAnimations.Get(), playerShown, instantAnim);
    ShowPart(currencyPanelAnimations.Get(), currencyShown, instantAnim);
}

void UI_PlayerPanel::OnCreate() {
    if (Instance && Instance.Get() != this) {
        // Remembered so that OnStart does nothing if it still runs for this second panel.
        duplicate = true;
        Engine::Current().Destroy(*this);
        return;
    }
    Instance = *this;
    if (!rect) rect = GetComponent<RectTransform>();
    SetPanelState(panelState);
}

void UI_PlayerPanel::OnStart() {
    if (duplicate) return;
    // The parts' own creation hides them; by now every part has been made, so the state shows as it should.
    OnPlayerPanelStateChanged(panelState, true);
    Forget(StartAsync());
}

Task<> UI_PlayerPanel::StartAsync() {
    const auto alive = KeepAlive();
    if (playerNameText) playerNameText->SetPlainText(Saves().GetString(PLAYER_NAME_KEY, kDefaultPlayerName));
    expGained = MockExpGainedEventRaiser::OnExpGained.Subscribe(GetGuard(),
                                                                [this](int exp) { ExperienceGainedEventHandler(exp); });
    co_await UpdatePlayerExperienceInfo();
    // A panel destroyed while it read the experience stays unsubscribed.
    if (IsDestroyed()) co_return;
    nameChanged = MockNameChangedEventRaiser::OnNameChanged.Subscribe(
        GetGuard(), [this](const std::string& name) { NameChangedEventHandler(name); });
    // The key's presence is enough to show the badge; its value is not read.
    if (Saves().Has(SKILLS_UNVISITED_SAVE_KEY)) EnableStaticNotificationObject();
}

void UI_PlayerPanel::OnDestroy() {
    expGained.Reset();
    nameChanged.Reset();
    // A duplicate that is destroyed must not clear the reference to the panel in use.
    if (Instance.Get() == this) Instance = nullptr;
}

Task<> UI_PlayerPanel::UpdatePlayerExperienceInfo() {
    if (!player || !player->GetPlayerRecords()) co_return;
    const auto alive = KeepAlive();
    const Task<int> experienceRead = player->GetPlayerRecords()->RequestExperience();
    const Task<int> levelRead = player->GetPlayerLevel();
    const int experience = co_await experienceRead;
    const int level = co_await levelRead;
    if (IsDestroyed()) co_return;
    const int from = player->GetExperienceForLevel(level);
    const int to = player->GetExperienceForLevel(level + 1);
    // With thresholds 100 and 300, an experience of 150 gives 50 / 200 = 0.25. Equal thresholds
    // give a full bar instead of a division by zero.
    const float progress = to == from ? 1.f : static_cast<float>(experience - from) / static_cast<float>(to - from);
    if (nextLevelProgressSlider) nextLevelProgressSlider->SetNormalizedValue(progress, false);
    if (playerLevelText) playerLevelText->SetText(fmt::to_string(level));
}

void UI_PlayerPanel::NameChangedEventHandler(const std::string& newName) {
    if (playerNameText) playerNameText->SetPlainText(newName);
}

Task<> UI_PlayerPanel::OnCurrencyButton() {
    // In the SHOP state a tap does nothing, not even the click sound.
    if (panelState == PlayerPanelState::SHOP || !shopTabGroupData) co_return;
    PlayClick();
    co_await NavigationBar::ShowMenuNavigationBar(*shopTabGroupData);
}

Task<> UI_PlayerPanel::OnPlayerButton() {
    if (!profileTabGroupData) co_return;
    const auto alive = KeepAlive();
    PlayClick();
    co_await NavigationBar::ShowMenuNavigationBar(*profileTabGroupData);
    // Reached only when the bar call ends without an exception; otherwise the badge stays.
    if (!IsDestroyed()) DisableStaticNotificationObject();
}

}  // namespace sw
