/*
 * Draws a quest's row and carries its claim. The shared Initialize stores the data, spawns the
 * reward cells, shows the progress and applies the claimed state, calling virtual methods through
 * which the menu row and the in-map row differ in look and separators. A press on the claim button
 * goes through SendClaim to the page or bar that owns the row. The menu row marks itself claimed
 * on success, while the in-map row also counts progress events until its quest is complete.
 */
#include "screens/quests/UI_QuestEntry.h"

#include <fmt/format.h>

#include "core/data/GameFishingEquipmentSO.h"
#include "economy/PlayerBalancesManager.h"
#include "platform/audio/AudioSystem.h"
#include "screens/competitions/CompetitionScreens.h"
#include "screens/hud/HudNavigation.h"

namespace sw {

// Visibility and input change together, so a group that looks inactive takes no presses either. An
// inactive alpha of 0 hides the group completely, while 0.3 leaves it dimmed.
void UI_QuestEntryBase::SetCanvasGroup(bool active, CanvasGroup* canvasGroup, float inactiveAlpha) {
    if (!canvasGroup) return;
    canvasGroup->alpha = active ? 1 : inactiveAlpha;
    canvasGroup->interactable = active;
    canvasGroup->blocksRaycasts = active;
}

void UI_QuestEntryBase::SetProgressData(int currentProgress, int completionValue) {
    if (questProgressText) questProgressText->SetText(fmt::format("{}/{}", currentProgress, completionValue));
    // Reaching the target counts as complete: 5/5 takes the completed background, 4/5 the normal
    // one.
    if (questNameBg)
        questNameBg->SetSprite(currentProgress >= completionValue ? questNameCompletedSprite : questNameNormalSprite);
    // A target of zero would divide by zero, so the slider is left alone then. Otherwise it gets
    // the share done: 3 of 4 gives 0.75.
    if (questProgressSlider && completionValue > 0)
        questProgressSlider->SetValue(static_cast<float>(currentProgress) / static_cast<float>(completionValue));
}

void UI_QuestEntryBase::Initialize(const std::string& questName, int completionValue, int userProgressValue,
                                   std::optional<bool> isRewardClaimed,
                                   std::vector<CloudSaveItemsParser::CustomReward> customRewards,
                                   std::vector<ItemAndAmountSpec> currencies, IClaimableQuest& quests,
                                   Component& questsOwner, QuestData data) {
    // The rewards are stored before the spawn calls below, which take no arguments and read these
    // fields. A second call on the same row would add another claim listener and another set of
    // cells.
    customItemRewards = std::move(customRewards);
    currencyRewards = std::move(currencies);
    questData = std::move(data);
    uiQuests = &quests;
    uiQuestsOwner = questsOwner;
    if (claimButton) Listen(claimButton->onClick, [this] { Forget(OnClaimButton()); });
    SpawnCurrencyRewards();
    SpawnCustomRewards();
    if (questNameText) questNameText->SetText(questName);
    SetProgressData(userProgressValue, completionValue);
    // Without a value the claimed state is not known yet, and the row waits for a later call to
    // InitializeRewardClaimedData.
    if (isRewardClaimed) InitializeRewardClaimedData(*isRewardClaimed);
}

void UI_QuestEntryBase::InitializeRewardClaimedData(bool isRewardClaimed) {
    // The first state applied wins. Once UpdateRewardClaimedData has run, an initial state that
    // arrives late is ignored, so it cannot undo a claim the row already shows.
    if (!RewardInfoInitialized) UpdateRewardClaimedData(isRewardClaimed);
}

Task<bool> UI_QuestEntryBase::SendClaim() {
    PlayClick();
    // The button is switched off before the wait, so a second press cannot send the same claim
    // again. After a granted claim it stays off.
    if (claimButton) claimButton->SetInteractable(false);
    // The plain pointer cannot tell whether its object still exists, so the reference to the
    // owning component is tested along with it.
    if (!uiQuests || !uiQuestsOwner) co_return false;
    const bool claimed = co_await uiQuests->Claim(questData);
    // A claim that was not granted can be made again.
    if (!claimed && claimButton) claimButton->SetInteractable(true);
    co_return claimed;
}

Task<> UI_QuestEntryBase::OnClaimButton() { co_await SendClaim(); }

// The counter belongs to the caller and carries over from the currency cells to the item cells, so
// a separator also falls between the two kinds. Two currencies and one item in the menu row give
// separators before the second and third cells, and none at the ends. The in-map row passes no
// separator and no counter.
void UI_QuestEntryBase::SpawnCells(bool currencies, const TemplateBuilder& separator, int* counted) {
    if (!questSingleReward || !singleRewardsParent) return;
    Object& parent = singleRewardsParent->GetObject();
    const auto cell = [&](int amount, Sprite icon) {
        if (separator && counted && *counted > 0) separator(&parent);
        Object& made = questSingleReward(&parent);
        if (auto* entry = made.GetComponentInChildren<UI_CompetitionSingleRewardEntry>(true))
            entry->Initialize(amount, std::move(icon));
        if (counted) ++*counted;
    };
    if (currencies) {
        // Currency icons come from the balances manager, so without it no currency cell is made.
        PlayerBalancesManager* balances = PlayerBalancesManager::instance();
        for (const ItemAndAmountSpec& reward : currencyRewards) {
            const DataRef<CurrencySO>* currency =
                balances ? balances->balancesCurrencyDictionary.Find(reward.id) : nullptr;
            if (!currency || !*currency) continue;  // items are not shown here
            cell(reward.amount, (*currency)->icon);
        }
        return;
    }
    for (const auto& [item, type] : customItemRewards) {
        // Without an icon source the cell still shows its amount, with an empty sprite.
        cell(item.amount, customCloudItemsIconSO ? customCloudItemsIconSO->GetSprite(type, item, 0) : Sprite{});
    }
}

// --- The menu's row ---

void UI_QuestEntry::Initialize(const std::string& questName, int completionValue, int userProgressValue,
                               std::optional<bool> isRewardClaimed,
                               std::vector<CloudSaveItemsParser::CustomReward> customRewards,
                               std::vector<ItemAndAmountSpec> currencies, IClaimableQuest& quests,
                               Component& questsOwner, QuestData data) {
    UI_QuestEntryBase::Initialize(questName, completionValue, userProgressValue, isRewardClaimed,
                                  std::move(customRewards), std::move(currencies), quests, questsOwner,
                                  std::move(data));
    // The claim button depends on progress alone here. A claimed quest is complete too, so its row
    // is blocked through the entry's own group in UpdateRewardClaimedData.
    SetCanvasGroup(userProgressValue >= completionValue, claimButtonCanvasGroup.Get(), inactiveCanvasGroupAlpha);
}

Task<> UI_QuestEntry::OnClaimButton() {
    // The row is marked without waiting for a rebuild of the page, and stays unchanged when the
    // claim is refused.
    if (co_await SendClaim()) UpdateRewardClaimedData(true);
}

void UI_QuestEntry::UpdateRewardClaimedData(bool isRewardClaimed) {
    // A claimed row is dimmed as a whole and stops taking input, and its progress gives way to the
    // claimed panel.
    SetCanvasGroup(!isRewardClaimed, entryCanvasGroup.Get(), inactiveCanvasGroupAlpha);
    if (progressPanel) progressPanel->SetActive(!isRewardClaimed);
    if (claimedPanel) claimedPanel->SetActive(isRewardClaimed);
    RewardInfoInitialized = true;
}

void UI_QuestEntry::SpawnCurrencyRewards() { SpawnCells(true, rewardSeparator, &spawnedRewards); }
void UI_QuestEntry::SpawnCustomRewards() { SpawnCells(false, rewardSeparator, &spawnedRewards); }

// --- The in-map row ---

void UI_QuestEntryInGame::Initialize(const std::string& questName, int completionValue, int userProgressValue,
                                     std::optional<bool> isRewardClaimed,
                                     std::vector<CloudSaveItemsParser::CustomReward> customRewards,
                                     std::vector<ItemAndAmountSpec> currencies, IClaimableQuest& quests,
                                     Component& questsOwner, QuestData data) {
    // The row's own state goes first: the claimed state that the base applies reads it.
    isCompleted = userProgressValue >= completionValue;
    currentProgressValue = userProgressValue;
    maxValue = completionValue;
    UI_QuestEntryBase::Initialize(questName, completionValue, userProgressValue, isRewardClaimed,
                                  std::move(customRewards), std::move(currencies), quests, questsOwner,
                                  std::move(data));
    if (progressPanel) progressPanel->SetActive(userProgressValue < completionValue);
    // A known claimed state is applied again here, because the base skips it when
    // RewardInfoInitialized was already set.
    if (isRewardClaimed) {
        SetCanvasGroup(isCompleted && !*isRewardClaimed, claimButtonCanvasGroup.Get(), 0);
        if (claimedPanel) claimedPanel->SetActive(*isRewardClaimed);
    }
    // A quest that is already complete has nothing left to count, so it does not subscribe.
    if (!isCompleted && QuestsManager::Instance)
        progressed = QuestsManager::Instance->OnQuestProgressed.Subscribe(
            GetGuard(), [this](int identifier) { OnQuestProgressed(identifier); });
}

void UI_QuestEntryInGame::InitializeRewardClaimedData(bool isRewardClaimed) {
    if (!RewardInfoInitialized) UpdateRewardClaimedData(isRewardClaimed);
}

void UI_QuestEntryInGame::UpdateRewardClaimedData(bool isRewardClaimed) {
    // The button appears for a quest that is complete and not yet claimed. In the other cases the
    // alpha of 0 hides it, where the menu row would just dim it.
    SetCanvasGroup(isCompleted && !isRewardClaimed, claimButtonCanvasGroup.Get(), 0);
    if (claimedPanel) claimedPanel->SetActive(isRewardClaimed);
    RewardInfoInitialized = true;
}

void UI_QuestEntryInGame::SpawnCurrencyRewards() { SpawnCells(true, {}, nullptr); }
void UI_QuestEntryInGame::SpawnCustomRewards() { SpawnCells(false, {}, nullptr); }

// The event carries a quest's identifier and no amount, so the row adds one step per event. From
// 3/5, two events bring it to 5/5: the progress panel hides and the claim button appears.
void UI_QuestEntryInGame::OnQuestProgressed(int questIdentifier) {
    if (questIdentifier != questData.identifier) return;
    ++currentProgressValue;
    isCompleted = currentProgressValue >= maxValue;
    SetProgressData(currentProgressValue, maxValue);
    if (progressPanel) progressPanel->SetActive(!isCompleted);
    // A quest that still progresses has not been claimed, hence false. The update is called
    // directly because InitializeRewardClaimedData does nothing after the first state.
    UpdateRewardClaimedData(false);
    // Dropping the subscription at completion stops the count at the target, so later events for
    // this quest cannot push it past.
    if (isCompleted) progressed.Reset();
}

}  // namespace sw
