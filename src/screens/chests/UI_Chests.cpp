/*
 * Drives the fish chests page: the page asks ChestOpenManager for the chests' states, and the
 * slots turn the replies into buttons, counts and a countdown. A click on a slot goes to
 * UI_Chests, which sends the request and hands the reply back to that slot. Because a slot
 * remembers no state but the end time, it asks for its record again after a fish is added, after
 * an opening and when a countdown ends. Opening a chest shows two popups in turn, first the wait
 * and then the rewards.
 */
#include "screens/chests/UI_Chests.h"

#include <fmt/format.h>

#include "common/Log.h"
#include "core/data/ChestsDataSO.h"
#include "core/data/PlayerSO.h"
#include "economy/PlayerBalancesManager.h"
#include "economy/chests/ChestOpenManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Object.h"
#include "screens/chests/ChestPopups.h"
#include "ui/framework/Widgets.h"

namespace sw {
namespace {

void SetShown(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// A Ref<Object> takes the plain overload above, which C++ prefers to a template. This one serves
// components and switches the whole object they sit on.
template <class T>
void SetShown(const Ref<T>& component, bool shown) {
    if (component) component->GetObject().SetActive(shown);
}

}  // namespace

// --- One chest ---

void UI_SingleChest::OnCreate() {
    // An empty record reads as a chest holding all it needs: the glowing picture, until the page's load answers.
    if (chestImage && chestsDataSO)
        chestImage->SetSprite(chestsDataSO->GetChestSprite(chestFishType, ChestStateData{}));
    const Ref<UI_SingleChest> self = *this;
    const auto wire = [this](const Ref<Button>& button, auto action) {
        if (!button) return;
        // The listener keeps its own copy of the action, since the parameter of wire is gone by
        // the time of a click. The page is looked up at the click, so uI_Chests may be set after
        // OnCreate.
        Listen(button->onClick, [action] {
            action();
            PlayClick();
        });
    };
    wire(catchFishButton, [this, self] { Forget(uI_Chests->AddFishToChest(self)); });
    wire(startOpenChestButton, [this, self] { Forget(uI_Chests->StartOpen(self)); });
    wire(openChestButton, [this, self] { Forget(uI_Chests->OpenChest(self)); });
    wire(skipOpenButton, [this, self] { Forget(uI_Chests->OpenSkipOpeningPopup(self, uI_Chests)); });
}

void UI_SingleChest::ProcessChestStateData(const ChestStateData& chestStateData) {
    UpdateFishesCaught(chestStateData.chestFishes);
    UpdateFishesRequired(chestStateData.chestRequiredFishes);
    SetButtons(chestStateData);
    HandleChestOpening(chestStateData);
    if (chestImage && chestsDataSO) chestImage->SetSprite(chestsDataSO->GetChestSprite(chestFishType, chestStateData));
}

void UI_SingleChest::ProcessFishUpdateData(const FishUpdateData& fishUpdateData) {
    UpdateFishesCaught(fishUpdateData.chestFishes);
    // The count alone does not update the buttons: a chest that has just become full needs its
    // start button enabled, and SetButtons decides that from the full record.
    Forget(uI_Chests->GetChestStatus(*this));
}

void UI_SingleChest::UpdateChestOpenTime(const ChestFastOpenStateData& chestFastOpenStateData) {
    lastServerOpenDateTime = FromUnixMilliseconds(chestFastOpenStateData.chestOpenTime);
}

// The rewards are not read here; the slot only asks for its state after the opening.
void UI_SingleChest::ProcessOpenChestRewards(const OpenChestRewards&) { Forget(uI_Chests->GetChestStatus(*this)); }

void UI_SingleChest::UpdateFishesCaught(int fishesCaughtCount) {
    if (fishesCaught) fishesCaught->SetText(fmt::to_string(fishesCaughtCount));
}

void UI_SingleChest::UpdateFishesRequired(int fishesRequiredCount) {
    if (fishesRequired) fishesRequired->SetText(fmt::to_string(fishesRequiredCount));
}

void UI_SingleChest::SetButtons(const ChestStateData& chestStateData) {
    switch (static_cast<ChestState>(chestStateData.chestState)) {
        case ChestState::Idle: {
            // With 3 of 5 fish the start button is visible but disabled; with 5 of 5 or more it
            // can be pressed.
            const bool full = chestStateData.chestFishes >= chestStateData.chestRequiredFishes;
            SetShown(startOpenChestButton, true);
            if (startOpenChestButton) startOpenChestButton->SetInteractable(full);
            if (startOpenTextColor) full ? startOpenTextColor->TurnOn(true) : startOpenTextColor->TurnOff(true);
            SetShown(openChestButton, false);
            SetShown(openingPanel, false);
            SetShown(fishesCollectedPanel, true);
            return;
        }
        case ChestState::Opening:
            SetShown(startOpenChestButton, false);
            SetShown(openChestButton, false);
            SetShown(openingPanel, true);
            SetShown(fishesCollectedPanel, false);
            return;
        case ChestState::ReadyToOpen:
            SetShown(startOpenChestButton, false);
            SetShown(openChestButton, true);
            SetShown(openingPanel, false);
            SetShown(fishesCollectedPanel, false);
            return;
    }
    // A state this client does not know leaves the slot as it was.
}

void UI_SingleChest::HandleChestOpening(const ChestStateData& chestStateData) {
    lastServerOpenDateTime = FromUnixMilliseconds(chestStateData.chestOpenTime);
    if (chestStateData.chestState != static_cast<int>(ChestState::Opening)) return;
    // A refresh during an opening comes through here again. Without the stop, two countdowns would
    // write the same text and each would request the state at the end.
    StopRoutine(countdown);
    countdown = StartRoutine(Countdown());
}

std::string UI_SingleChest::TimeLeftText(TimeSpan remaining) {
    // Part seconds are dropped and a time already past is held at 0, so 1.9 s reads 00:01 and -0.5
    // s reads 00:00.
    const auto seconds = std::max<std::int64_t>(0, std::chrono::floor<std::chrono::seconds>(remaining).count());
    const std::int64_t hours = seconds / 3600;
    // 3725 s gives 01:02:05. Hours are not wrapped into days, so 100 hours give 100:00:00.
    if (hours > 0) return fmt::format("{:02}:{:02}:{:02}", hours, seconds / 60 % 60, seconds % 60);
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

Routine UI_SingleChest::Countdown() {
    while (true) {
        const TimeSpan remaining = lastServerOpenDateTime - UtcNow();
        if (timeLeft) timeLeft->SetText(TimeLeftText(remaining));
        co_await WaitRealSeconds(1);
        // This tests the time taken before the wait, so the state is requested at least a second
        // after the end, not at the very moment of it.
        if (remaining <= TimeSpan::zero()) {
            // One refresh shows what the chest has become.
            Forget(uI_Chests->GetChestStatus(*this));
            co_return;
        }
    }
}

// --- The page ---

void UI_Chests::OnStart() { Forget(GetAllChestStatus()); }

Task<> UI_Chests::GetAllChestStatus() {
    const std::optional<std::vector<ChestStateData>> states =
        (co_await chestOpenManager->GetChestStatusForAll()).chestsData;
    if (!states) co_return;
    // Records are matched by position alone, so 3 records for 4 slots are all dropped rather than
    // shown on the wrong chests.
    if (states->size() != chests.size()) {
        Log::Error("Chests count {} doesn't match returned count {}", chests.size(), states->size());
        co_return;
    }
    // The order of the reply decides which slot a record is for.
    for (std::size_t i = 0; i < chests.size(); ++i) {
        if (chests[i]) chests[i]->ProcessChestStateData((*states)[i]);
    }
}

Task<> UI_Chests::AddFishToChest(Ref<UI_SingleChest> singleChest) {
    const FishUpdateData update = co_await chestOpenManager->AddFishToChest(singleChest->GetChestId());
    singleChest->ProcessFishUpdateData(update);
}

Task<> UI_Chests::StartOpen(Ref<UI_SingleChest> singleChest) {
    // The reply is a whole state record, so the slot can move to its countdown without a second
    // request.
    const ChestStateData state = co_await chestOpenManager->StartOpen(singleChest->GetChestId());
    singleChest->ProcessChestStateData(state);
}

Task<> UI_Chests::OpenChest(Ref<UI_SingleChest> singleChest) {
    const int chestId = singleChest->GetChestId();
    const int level = co_await player->GetPlayerLevel();
    // The task is kept and not awaited yet: the popup gets it to watch for its end, and it is
    // awaited below for the rewards.
    const Task<OpenChestRewards> opening = chestOpenManager->OpenChest(chestId, level);
    const Task<bool> popup = UI_ChestOpeningPopup::OpenChestOpeningPopup(chestId, opening);
    // The popup closes once the request has ended; a failed request then ends here, and no rewards show.
    co_await popup;
    const OpenChestRewards rewards = co_await opening;
    // Not awaited, so the slot is refreshed while the rewards popup is open and does not hold it
    // back.
    Forget(GetChestStatus(singleChest));
    co_await UI_ChestRewardPopup::OpenChestRewardPopup(chestId, rewards);
}

Task<> UI_Chests::GetChestStatus(Ref<UI_SingleChest> singleChest) {
    const ChestStateData state = co_await chestOpenManager->GetChestStatus(singleChest->GetChestId());
    singleChest->ProcessChestStateData(state);
}

Task<> UI_Chests::ChestsSpeedUpOpen(Ref<UI_SingleChest> singleChest) {
    const ChestFastOpenStateData reply = co_await chestOpenManager->ChestsSpeedUpOpen(singleChest->GetChestId());
    // When the shortened opening is already over, the chest opens right away, and this task ends
    // only after the reward popup's task.
    if (reply.chestState == static_cast<int>(ChestState::ReadyToOpen)) {
        co_await OpenChest(singleChest);
        co_return;
    }
    // The running countdown shows the earlier end at its next pass.
    singleChest->UpdateChestOpenTime(reply);
}

Task<bool> UI_Chests::TryChestScalesOpenStatus(Ref<UI_SingleChest> singleChest) {
    const ChestFastOpenStateData reply = co_await chestOpenManager->TryChestScalesOpenStatus(singleChest->GetChestId());
    // The balances are refreshed on either answer, and before the caller learns the result.
    co_await PlayerBalancesManager::instance()->RefreshBalances();
    if (reply.chestState != static_cast<int>(ChestState::ReadyToOpen)) co_return false;
    // Not awaited, so the caller gets its answer without waiting for the popups of the opening.
    Forget(OpenChest(singleChest));
    co_return true;
}

Task<> UI_Chests::OpenSkipOpeningPopup(Ref<UI_SingleChest> singleChest, Ref<UI_Chests> chestsScreen) {
    co_await UI_ChestSkipOpening::OpenChestSkipOpening(std::move(singleChest), std::move(chestsScreen));
}

Task<ChestSkipOptionsData> UI_Chests::GetSkipData(Ref<UI_SingleChest> singleChest) {
    return chestOpenManager->ChestsGetSkipData(singleChest->GetChestId());
}

}  // namespace sw
