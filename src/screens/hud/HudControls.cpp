/*
 * Connects the HUD over a level to the fishing state, the local save and the VIP manager. The stop
 * button reads the fishing state and either interrupts the cast at once or stops time and opens a
 * popup, whose answer comes back through OnStopFishingDecision and sets time running. The other
 * panels listen to the same state delegate while enabled and show, hide or unblock themselves on
 * its changes. Taps that open a screen start a task and do not wait for it.
 */
#include "screens/hud/HudControls.h"

#include <algorithm>

#include "boot/ScenesManager.h"
#include "core/data/MapSO.h"
#include "core/data/PlayerSO.h"
#include "economy/levels/LevelingController.h"
#include "economy/levels/ProgressionEvents.h"
#include "economy/vip/VIPManager.h"
#include "fishing/input/PlayerInput.h"
#include "platform/audio/AudioSystem.h"
#include "platform/render/PlanarReflection.h"
#include "platform/scene/Engine.h"
#include "platform/storage/LocalSave.h"
#include "platform/ui/Kit.h"
#include "screens/hud/HudNavigation.h"
#include "screens/minimap/MinimapController.h"

namespace sw {

// --- MapControlUI ---

void MapControlUI::OnCreate() {
    Listen(MockLevelGainedEventRaiser::OnLevelGained, [this](int level) { LevelGainedEventHandler(level); });
    // The event reaches only a bar that is already listening, so a key left in the save lights the
    // badge when the bar is created.
    if (Saves().Has(LevelingController::SKILLS_UNVISITED_SAVE_KEY)) MarkUnvisitedStateUpdate();
}

void MapControlUI::LevelGainedEventHandler(int) { MarkUnvisitedStateUpdate(); }

void MapControlUI::MarkUnvisitedStateUpdate() {
    EnableStaticNotificationObject();
    StartImageHighlightNotification();
}

void MapControlUI::OnBackToMenuButton() {
    PlayClick();
    if (ScenesManager* scenes = ScenesManager::instance()) Forget(scenes->LoadMainMenu());
}

void MapControlUI::OnSkillButtonPressed() {
    PlayClick();
    StopImageHighlightNotification();
    DisableStaticNotificationObject();
    // The number is the tab's index within the group: reordering the group's tabs means changing
    // it here.
    Forget(OpenTabGroup(profileTabGroupData, 2));
}

void MapControlUI::OnSettingsButtonPressed() {
    PlayClick();
    Forget(OpenTabGroup(settingsTabGroupData, 0));
}

Task<> MapControlUI::OnMinimapButton() {
    PlayClick();
    MapSO* map = fishingData ? fishingData->GetMap() : nullptr;
    if (!canOpenMinimap || !map) co_return;
    const auto alive = KeepAlive();
    // Lowered before the await, so that a second tap during the opening stops at the test above.
    // The map is tested first, so a tap without a map leaves the flag as it was.
    canOpenMinimap = false;
    co_await MinimapController::OpenMinimap(minimapAsset, *map);
    if (!IsDestroyed()) canOpenMinimap = true;
}

void MapControlUI::TurnOffReflectionCamera() {
    for (PlanarReflection* mirror : Engine::Current().FindObjectsOfType<PlanarReflection>()) mirror->SetEnabled(false);
}

// --- FishingControlUI ---

void FishingControlUI::OnStart() { Forget(LoadPopup()); }

Task<> FishingControlUI::LoadPopup() {
    const auto keep = KeepAlive();
    AssetHandle loaded = co_await AssetCatalog::Current().Load(stopFishingInfoAsset);
    // If the control was destroyed during the load, OnDestroy has already run with an empty
    // handle, so the template has to be released here or it would stay loaded.
    if (IsDestroyed()) {
        AssetCatalog::Current().Release(loaded);
        co_return;
    }
    handle = loaded;
}

void FishingControlUI::OnDestroy() {
    if (handle.IsValid() && AssetCatalog::Exists()) AssetCatalog::Current().Release(handle);
}

void FishingControlUI::OnStopFishingButton() {
    if (!fishingDataSO) return;
    // Three outcomes: the skill bar is interrupted without a question, a line that is out brings
    // the popup, and in the remaining states the button does nothing.
    switch (fishingDataSO->fishingStateData.GetFishingState()) {
        case FishingState::CastingCheck:
            if (StopFishingPlayerInput::OnInterruptCasting.HasListeners())
                StopFishingPlayerInput::OnInterruptCasting.Raise();
            break;
        case FishingState::Casting:
        case FishingState::Floating:
        case FishingState::Spinning: StopTimeAndShowDecisionUI(); break;
        default: break;
    }
}

void FishingControlUI::StopTimeAndShowDecisionUI() {
    // Tested before time stops: without a template no popup would appear, and no answer would set
    // time running again.
    if (!handle.IsValid()) return;
    Engine::Current().SetTimeScale(0);
    Forget(ShowPopup());
}

Task<> FishingControlUI::ShowPopup() {
    // A reference rather than a bare pointer, because the control can be destroyed while the popup
    // is being made. The popup then receives an empty reference, and its Answer restarts time by
    // itself.
    const Ref<FishingControlUI> self(*this);
    const Ref<Object> made = co_await AssetCatalog::Current().Instantiate(handle);
    if (!made) co_return;
    if (auto* decision = made->GetComponentInChildren<StopFishingDecisionUI>()) decision->fishingControlUI = self;
}

void FishingControlUI::OnStopFishingDecision(bool stopFishing) {
    if (stopFishing && fishingDataSO) {
        // The state is read again at the answer, not remembered from the tap. Casting and Floating
        // share one interruption; Spinning has its own.
        const FishingState state = fishingDataSO->fishingStateData.GetFishingState();
        if (state == FishingState::Casting || state == FishingState::Floating) {
            if (StopFishingPlayerInput::OnInterruptFloating.HasListeners())
                StopFishingPlayerInput::OnInterruptFloating.Raise();
        } else if (state == FishingState::Spinning) {
            if (StopFishingPlayerInput::OnInterruptSpinning.HasListeners())
                StopFishingPlayerInput::OnInterruptSpinning.Raise();
        }
    }
    // Reached on both answers, and after the interruption has been raised, so its listeners are
    // called while the time scale is still 0.
    Engine::Current().SetTimeScale(1);
}

// --- StopFishingDecisionUI ---

void StopFishingDecisionUI::OnCreate() { defaultAnimations = GetComponent<UI_DefaultAnimations>(); }

void StopFishingDecisionUI::OnYesButton() { Answer(true); }
void StopFishingDecisionUI::OnNoButton() { Answer(false); }

void StopFishingDecisionUI::Answer(bool stopFishing) {
    PlayClick();
    if (fishingControlUI) {
        fishingControlUI->OnStopFishingDecision(stopFishing);
    } else {
        // The control went with its level; the game must not stay still.
        Engine::Current().SetTimeScale(1);
    }
    if (defaultAnimations) defaultAnimations->TurnOff(false);
}

void StopFishingDecisionShowHide::OnBackAction() {
    if (auto* decision = GetComponent<StopFishingDecisionUI>()) {
        decision->OnNoButton();
        return;
    }
    UI_CanvasGroupShowHide::OnBackAction();
}

// --- UI_PlayerControl ---

void UI_PlayerControl::OnCreate() {
    // From here on keyExists also serves as the mark that the blocker's work is done.
    keyExists = Saves().Has(CAST_KEY);
    if (firstTimeBlockerImage) firstTimeBlockerImage->GetObject().SetActive(!keyExists);
    if (!keyExists && canvas) {
        // The order is remembered only when it is raised. With the key present neither line runs,
        // and OnFishingStateChanged returns before it could write the unset default of 0 to the
        // canvas.
        defaultSortOrder = canvas->sortOrder;
        canvas->sortOrder = raisedSortOrder;
    }
}

void UI_PlayerControl::OnEnable() {
    if (fishingData)
        ListenWhileEnabled(
            fishingData->fishingStateData.fishingStateDelegate,
            [this](FishingState previous, FishingState current) { OnFishingStateChanged(previous, current); });
}

void UI_PlayerControl::OnFishingStateChanged(FishingState, FishingState current) {
    // Passes once at most: the first Casting sets keyExists, and each later change returns here.
    if (keyExists || current != FishingState::Casting) return;
    keyExists = true;
    if (firstTimeBlockerImage) firstTimeBlockerImage->GetObject().SetActive(false);
    if (canvas) canvas->sortOrder = defaultSortOrder;
    Saves().SetBool(CAST_KEY, true);
}

// --- UI_WaterDeepnessPanel ---

void UI_WaterDeepnessPanel::OnEnable() {
    if (fishingDataSO)
        ListenWhileEnabled(
            fishingDataSO->fishingStateData.fishingStateDelegate,
            [this](FishingState previous, FishingState current) { OnFishingStateChanged(previous, current); });
}

void UI_WaterDeepnessPanel::OnFishingStateChanged(FishingState previous, FishingState current) {
    // Comes before the panel is turned on, so that it appears with the water of the present rod
    // position rather than that of the last cast.
    UpdatePanelInfo();
    if (!panel) return;
    switch (current) {
        case FishingState::CastingCheck:
        case FishingState::Casting:
            // CastingCheck and Casting can follow one another; the test keeps the second from
            // starting the entrance again.
            if (!panel->IsShown) panel->TurnOn(false);
            break;
        case FishingState::Idle:
            // Only the end of an attempt hides the panel here: Spinning to Idle turns it off,
            // while Walking to Idle leaves it as it is.
            if (previous != FishingState::Walking && previous != FishingState::Boating && panel->IsShown)
                panel->TurnOff(false);
            break;
        case FishingState::WinPanel:
        case FishingState::WinPanelHoldInHands:
            if (panel->IsShown) panel->TurnOff(false);
            break;
        default: break;
    }
}

void UI_WaterDeepnessPanel::UpdatePanelInfo() {
    // With no travel points there is no closest one to ask for, so the panel keeps what it showed.
    if (!fishingDataSO || !fishingDataSO->GetMap() || fishingDataSO->GetMap()->fastTravelPointsData.empty()) return;
    const FastTravelPointData& point =
        fishingDataSO->GetMap()->GetClosestFastTravelPoint(fishingDataSO->rodData.GetRodEndPosition());
    const bool deep = point.waterDepth == WaterDepth::Deep;
    // A point marked neither shallow nor deep leaves the last picture and text in place.
    if (point.waterDepth != WaterDepth::Shallow && !deep) return;
    if (deepnessImage) deepnessImage->SetSprite(deep ? deepSprite : shallowSprite);
    if (deepnessText) deepnessText->SetText(ui::Translate(deep ? deepLocalizedString : shallowLocalizedString));
}

// --- UI_VIPPanel ---

void UI_VIPPanel::OnCreate() {
    button = GetComponent<Button>();
    if (button) Listen(button->onClick, [this] { OpenVipPanel(); });
    SetData();
}

void UI_VIPPanel::OnEnable() {
    if (VIPManager* vip = VIPManager::instance()) {
        ListenWhileEnabled(vip->OnVipPointsUpdatedDelegate, [this] { SetData(); });
        ListenWhileEnabled(vip->OnVipStatusChanged, [this] { SetData(); });
    }
}

void UI_VIPPanel::SetData() { Forget(ShowVipLevel()); }

Task<> UI_VIPPanel::ShowVipLevel() {
    VIPManager* vip = VIPManager::instance();
    // No manager counts as no VIP status, so the icon and the info panel are set in either case,
    // before the wait for the level.
    const bool active = vip && vip->IsVip();
    if (vipIcon) vipIcon->SetSprite(active ? vipIconActive : vipIconInactive);
    if (inactiveInfoPanel) inactiveInfoPanel->SetActive(!active);
    // The level is read from the player's records, which the start-up connects.
    if (!vip || !vip->player || !vip->player->GetPlayerRecords()) co_return;
    // Taken before the await, since the panel may be gone when the level arrives. What follows
    // uses only this reference and no member of the panel.
    const Ref<Text> label = vipLevel;
    try {
        const int level = co_await vip->GetVipLevel();
        if (label) label->SetText(fmt::to_string(level));
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

void UI_VIPPanel::OpenVipPanel() {
    PlayClick();
    Forget(OpenTabGroup(profileTabGroupData, 1));
}

// --- UI_StatesAnimationsGroupManager ---

std::vector<FishingState> UI_StatesAnimationsGroupManager::OutsideAttempt() {
    return {FishingState::Idle, FishingState::Walking, FishingState::Boating};
}

void UI_StatesAnimationsGroupManager::Follow(FishingState state, bool instant) {
    // A state missing from shownStates hides the panels, so an empty list hides them in every
    // state.
    if (std::ranges::find(shownStates, state) != shownStates.end()) {
        TurnOn(instant);
        return;
    }
    // A panel on its way out takes no more touches: another control may be fading in at its place.
    for (const Ref<UI_DefaultAnimations>& panel : animations) {
        CanvasGroup* group = panel ? panel->GetComponent<CanvasGroup>() : nullptr;
        if (!group) continue;
        group->interactable = false;
        group->blocksRaycasts = false;
    }
    TurnOff(instant);
}

void UI_StatesAnimationsGroupManager::OnEnable() {
    if (!fishingDataSO) return;
    // A panel switched on later, as a jetty's controls are, starts out matching the state.
    Follow(fishingDataSO->fishingStateData.GetFishingState(), true);
    // Changes from here on are animated, unlike the instant match above.
    ListenWhileEnabled(fishingDataSO->fishingStateData.fishingStateDelegate,
                       [this](FishingState, FishingState now) { Follow(now, false); });
}

}  // namespace sw
