/*
 * Advertises one random unbought pack while fishing is idle, then folds the advert into a button.
 * Each state change starts Advertise, which clears both panels for a cast, or on idle loads the
 * offers, shows the main panel and starts a timed fold. The player may cast or the panel may be
 * destroyed during the waits, so the code checks again after them. A separate component opens the
 * shop from the navigation bar.
 */
#include "screens/hud/InGamePacksPanel.h"

#include "core/data/PlayerSO.h"
#include "core/persistence/PlayerCloudRecords.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/audio/AudioSystem.h"
#include "platform/math/Random.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Kit.h"
#include "screens/hud/HudNavigation.h"
#include "screens/menu/UI_PlayerPanel.h"

namespace sw {

void UI_InGamePacksPanel::OnCreate() {
    if (shopButton) Listen(shopButton->onClick, [this] { OnShopButton(); });
}

// The advert runs once as the level starts.
void UI_InGamePacksPanel::OnStart() { OnFishingStateChanged(FishingState::Idle, FishingState::Idle); }

void UI_InGamePacksPanel::OnEnable() {
    if (fishingDataSO)
        ListenWhileEnabled(
            fishingDataSO->fishingStateData.fishingStateDelegate,
            [this](FishingState previous, FishingState current) { OnFishingStateChanged(previous, current); });
}

// The handle is reset as well, so calling this with no fold waiting does nothing.
void UI_InGamePacksPanel::StopFold() {
    if (hideFullRoutine.Running()) StopRoutine(hideFullRoutine);
    hideFullRoutine = {};
}

void UI_InGamePacksPanel::OnFishingStateChanged(FishingState oldState, FishingState newState) {
    Forget(Advertise(oldState, newState));
}

Task<> UI_InGamePacksPanel::Advertise(FishingState oldState, FishingState newState) {
    // Nothing waits for this task, so it can outlive the panel; self is tested after the wait
    // before any member is touched.
    const Ref<UI_InGamePacksPanel> self(*this);
    if (newState == FishingState::CastingCheck || newState == FishingState::Casting) {
        // The fold must stop first, or its delay could run out during the cast and bring the
        // button back.
        StopFold();
        if (mainPanel && mainPanel->IsShown) mainPanel->TurnOff(false);
        if (buttonPanel && buttonPanel->IsShown) buttonPanel->TurnOff(false);
    }
    // Coming to idle from walking or boating shows no advert. The Idle to Idle pair passed by
    // OnStart gets through.
    if (newState != FishingState::Idle || oldState == FishingState::Walking || oldState == FishingState::Boating)
        co_return;
    co_await GetRandomPack();
    // A cast may have begun while the offers loaded, and the advert must not open over it.
    if (!self || !fishingDataSO || fishingDataSO->fishingStateData.GetFishingState() != FishingState::Idle) co_return;
    // If the load gave up early, packAvailable still holds the result of the previous one.
    if (packAvailable) {
        if (mainPanel && !mainPanel->IsShown) mainPanel->TurnOn(false);
        if (buttonPanel && buttonPanel->IsShown) buttonPanel->TurnOff(false);
        // Only the latest return to idle folds the advert: an earlier fold still waiting would cut it short.
        StopFold();
        hideFullRoutine = StartRoutine(HideAfterDelay(hideDelay));
    } else if (buttonPanel && !buttonPanel->IsShown) {
        buttonPanel->TurnOn(false);
    }
}

Task<> UI_InGamePacksPanel::GetRandomPack() {
    // The bought packs are read from the player's cloud records, which the start-up connects.
    if (!virtualShopPackListSO || !virtualShopPackListSO->player ||
        !dynamic_cast<PlayerCloudRecords*>(virtualShopPackListSO->player->GetPlayerRecords()))
        co_return;
    const Ref<UI_InGamePacksPanel> self(*this);
    std::vector<VirtualShopPackListSO::OfferedPack> offered;
    try {
        offered = co_await virtualShopPackListSO->GetShopPackListSOWithState();
    } catch (const std::exception& error) {
        Log::Exception(error);
        co_return;
    }
    if (!self) co_return;
    std::vector<VirtualShopPackSO*> candidates;
    int competitionPacks = 0;
    for (const auto& [pack, state] : offered) {
        if (!pack || state.isBought) continue;
        if (state.packType == PackType::CompetitionOffer) {
            // Bought packs are skipped before this count, so they don't use up the limit. With a
            // limit of 1 and three unbought competition offers, only the first in the list can be
            // drawn; other pack types are not limited.
            if (competitionPacks >= competitionPacksMaxCount) continue;
            ++competitionPacks;
        }
        candidates.push_back(pack);
    }
    packAvailable = !candidates.empty();
    if (!packAvailable) co_return;
    // The empty list has returned above, so there is at least one index to draw from.
    VirtualShopPackSO& pack =
        *candidates[static_cast<std::size_t>(Random::Shared().Range(0, static_cast<int>(candidates.size())))];
    if (packNameText) packNameText->SetText(ui::Translate(pack.packName));
    // The old icon goes before the new one loads, so the new pack's name never stands beside the
    // previous pack's picture, even if no icon is registered for it.
    if (packIconGO) Engine::Current().Destroy(*packIconGO);
    packIconGO = {};
    if (!packIconParent || !AssetCatalog::IsRegistered(pack.packIconTemplate)) co_return;
    const Ref<Object> icon =
        co_await AssetCatalog::Current().Instantiate(pack.packIconTemplate, &packIconParent->GetObject());
    if (self) packIconGO = icon;
}

// StopFold can cancel this during the wait. The IsShown tests leave alone a panel that is already
// in the wanted state.
Routine UI_InGamePacksPanel::HideAfterDelay(float delay) {
    co_await WaitSeconds(delay);
    if (mainPanel && mainPanel->IsShown) mainPanel->TurnOff(false);
    if (buttonPanel && !buttonPanel->IsShown) buttonPanel->TurnOn(false);
}

void UI_InGamePacksPanel::OnShopButton() {
    PlayClick();
    Forget(OpenTabGroup(shopTabGroupData, 0));
}

void UI_OpenShopNavBar::CallOpenShop() {
    // The click sounds even when the shop is already showing and nothing opens.
    PlayClick();
    // The shop bar is open already.
    if (UI_PlayerPanel::Instance && UI_PlayerPanel::Instance->GetPanelState() == UI_PlayerPanel::PlayerPanelState::SHOP)
        return;
    Forget(OpenTabGroup(tabGroupData, shopTabId));
}

}  // namespace sw
