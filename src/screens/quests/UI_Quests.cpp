/*
 * Fills the quest displays and keeps them matched to QuestsManager and the server. The menu page
 * and the in-map bar both read a type's quests, make a row for each from a template, and ask the
 * server for unclaimed rewards when a quest's claimed flag is still unknown. The bar keeps
 * separate rows for daily and weekly quests and hides the type not selected, so activeQuestType
 * decides what is visible and which type a claim is for. Claims go to the manager, whose claim
 * event then removes the bar's row. The surrounding panel switches between quests and competition
 * and uses a saved flag to restore its badge.
 */
#include "screens/quests/UI_Quests.h"

#include <algorithm>

#include <fmt/format.h>

#include "common/Log.h"
#include "platform/audio/AudioSystem.h"
#include "platform/storage/LocalSave.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/Kit.h"
#include "platform/ui/Layout.h"
#include "screens/hud/HudNavigation.h"
#include "services/GameServerApi.h"

namespace sw {
namespace {

// How many of the server's unclaimed rewards belong to a quest type; fails for a type that has none.
int UnclaimedCount(const std::vector<UnclaimedRewardViewModel>& rewards, QuestType type, const char* message) {
    // The check has to come first, because QuestRewardId answers the weekly id for everything that
    // is not daily.
    if (type != QuestType::Daily && type != QuestType::Weekly) throw std::invalid_argument(message);
    const std::string id = QuestRewardId(type);
    return static_cast<int>(std::ranges::count_if(
        rewards, [&id](const UnclaimedRewardViewModel& reward) { return reward.RewardUnityId == id; }));
}

// An optional without a value means that it is not yet known whether the reward was claimed. An
// empty list gives false, so no request is made for it.
bool AnyUndecided(const std::vector<QuestData>& quests) {
    return std::ranges::any_of(quests, [](const QuestData& quest) { return !quest.isRewardClaimed.has_value(); });
}

void SetShown(const std::vector<Ref<UI_QuestEntryInGame>>& rows, bool shown) {
    for (const Ref<UI_QuestEntryInGame>& row : rows) {
        if (row) row->GetObject().SetActive(shown);
    }
}

}  // namespace

// Only daily is tested, so a caller that must refuse other types has to check before calling.
const char* QuestRewardId(QuestType type) {
    return type == QuestType::Daily ? QuestsManager::DAILY_REWARD_ID : QuestsManager::WEEKLY_REWARD_ID;
}

// --- The menu's pages ---

Task<bool> UI_Quests::Claim(QuestData questData) {
    if (!QuestsManager::Instance) co_return false;
    co_return co_await QuestsManager::Instance->ClaimQuest(std::move(questData), questType);
}

// Makes one row for each quest under the parent. It may run again from its own listener when the
// first run found no quests, so what it sets, such as the empty-state panel, is set in both
// directions.
void UI_Quests::SpawnQuests() {
    QuestsManager* manager = QuestsManager::Instance;
    if (!manager || !questEntryTemplate || !questEntryParent) return;
    const auto& currencies = manager->GetCurrencyRewards(questType);
    const auto& items = manager->GetCustomItemRewards(questType);
    const std::vector<QuestData> quests = manager->GetQuestsData(questType);
    for (const QuestData& quest : quests) {
        Object& made = questEntryTemplate(&questEntryParent->GetObject());
        auto* row = made.GetComponentInChildren<UI_QuestEntry>(true);
        if (!row) continue;
        row->Initialize(quest.questName, quest.completionValue, quest.userProgressValue, quest.isRewardClaimed, items,
                        currencies, *this, *this, quest);
        questsRows.emplace_back(*row);
    }
    if (emptyStatePanel) emptyStatePanel->SetActive(quests.empty());
    if (quests.empty()) {
        // The set is on its way: the page fills in once it is stored.
        Listen(manager->OnQuestsChanged, [this](QuestType type) {
            // Rows are only appended, so the test for no rows keeps a later change event from
            // adding a second set below the first.
            if (type == questType && questsRows.empty()) SpawnQuests();
        });
        return;
    }
    if (AnyUndecided(quests))
        RewardsApiService::GetUserUnclaimedRewards(
            [this](const std::vector<UnclaimedRewardViewModel>& rewards) { OnUnclaimedRewardsDataReceived(rewards); },
            {}, GetGuard());
}

// The server gives only a number of unclaimed rewards, not which quests they belong to, so they
// are handed out in row order. With 1 reward and three undecided rows, the first gets false (still
// claimable) and the other two get true.
void UI_Quests::OnUnclaimedRewardsDataReceived(const std::vector<UnclaimedRewardViewModel>& rewards) {
    int claimable = UnclaimedCount(rewards, questType, "Wrong quest type in method: OnUnclaimedRewardsDataReceived");
    for (const Ref<UI_QuestEntry>& row : questsRows) {
        // Rows that already have their reward state are passed over without using up the count.
        if (!row || row->RewardInfoInitialized) continue;
        row->InitializeRewardClaimedData(claimable <= 0);
        --claimable;
    }
}

// --- The daily and weekly switch ---

void UI_QuestsControlPanel::Initialize(QuestType questType, std::function<void()> actionOnDaily,
                                       std::function<void()> actionOnWeekly) {
    // The buttons only run the given actions. The switch does not change its own look on a click,
    // so an action must lead back to ActivateQuestType, as the bar's OnQuestTypeChanged does.
    ActivateQuestType(questType);
    if (dailyButton) Listen(dailyButton->onClick, std::move(actionOnDaily));
    if (weeklyButton) Listen(weeklyButton->onClick, std::move(actionOnWeekly));
}

void UI_QuestsControlPanel::ActivateQuestType(QuestType questType) {
    // A type that is neither daily nor weekly leaves the switch as it was.
    if (questType != QuestType::Daily && questType != QuestType::Weekly) return;
    const bool daily = questType == QuestType::Daily;
    SetImage(dailyImage.Get(), daily ? enabledSprite : disabledSprite, true);
    SetImage(weeklyImage.Get(), daily ? disabledSprite : enabledSprite, true);
    if (dailyButton) dailyButton->GetObject().SetActive(!daily);
    if (weeklyButton) weeklyButton->GetObject().SetActive(daily);
}

void UI_QuestsControlPanel::SetImage(Image* image, const Sprite& sprite, bool setNativeSize) {
    if (!image) return;
    image->SetSprite(sprite);
    if (!setNativeSize) return;
    const Vec2 size = GetSpriteSize(sprite);
    // A sprite without a positive width and height keeps the current size, since taking it over
    // would collapse the image.
    if (size.x > 0 && size.y > 0) image->GetRectTransform().SetSize(size);
}

// --- The in-map bar ---

void UI_QuestsInGame::OnCreate() {
    activeQuestType = QuestType::Daily;
    if (questTypeText) questTypeText->SetText(ui::Translate(dailyString) + ":");
    if (detailsButton) Listen(detailsButton->onClick, [this] { Forget(OpenQuestsBar()); });
    if (questsControlPanel)
        questsControlPanel->Initialize(
            QuestType::Daily, [this] { OnQuestTypeChanged(QuestType::Daily); },
            [this] { OnQuestTypeChanged(QuestType::Weekly); });
}

// Listens before the first build. Both types are built at once, so switching between them later
// only shows and hides rows.
void UI_QuestsInGame::OnStart() {
    QuestsManager* manager = QuestsManager::Instance;
    if (!manager) return;
    Listen(manager->OnQuestsChanged, [this](QuestType type) {
        // The old rows must go first, because building only appends. The last step uses the
        // selected type and not the one that changed, so a weekly set arriving while daily is
        // shown does not switch the bar.
        ClearRows(type);
        InitializeQuests(QuestsManager::Instance->GetQuestsData(type), type);
        ShowQuestsForType(activeQuestType);
    });
    Listen(manager->OnQuestClaimed, [this](QuestType type, int identifier) { UpdateOnClaimed(type, identifier); });
    InitializeQuests(manager->GetQuestsData(QuestType::Daily), QuestType::Daily);
    InitializeQuests(manager->GetQuestsData(QuestType::Weekly), QuestType::Weekly);
    ShowQuestsForType(activeQuestType);
}

// The claim is made for activeQuestType, which fits because only that type's rows are shown.
Task<bool> UI_QuestsInGame::Claim(QuestData questData) {
    PlayClick();
    if (!QuestsManager::Instance) co_return false;
    // The claimed row goes through the manager's claim event, here as for a claim made on the menu's page.
    co_return co_await QuestsManager::Instance->ClaimQuest(std::move(questData), activeQuestType);
}

Task<> UI_QuestsInGame::OpenQuestsBar() {
    // The tab index counts from zero and the type's value from one: value 1 opens index 0, value 2
    // opens index 1.
    co_await NavigationBar::ShowMenuNavigationBar(questTabSO.navigationTabs, questTabSO.playerPanelState,
                                                  static_cast<int>(activeQuestType) - 1);
}

// Builds the rows at once when each claimed flag is known, otherwise after the server's answer.
// The caller must have cleared the type's old rows.
void UI_QuestsInGame::InitializeQuests(std::vector<QuestData> quests, QuestType type) {
    // The count rises even when no request follows, so that an answer still pending for an older
    // set is dropped too.
    const std::uint64_t build = ++builds[type == QuestType::Daily ? 0 : 1];
    if (!AnyUndecided(quests)) {
        InitializeQuestsUiList(quests, type);
        return;
    }
    RewardsApiService::GetUserUnclaimedRewards(
        [this, quests = std::move(quests), type, build](const std::vector<UnclaimedRewardViewModel>& rewards) mutable {
            // If build 3 is waiting and a new set starts build 4, the answer for 3 finds 4 here
            // and stops. Otherwise it would add rows of the old set beside the new ones.
            if (build != builds[type == QuestType::Daily ? 0 : 1]) return;
            int claimable = UnclaimedCount(rewards, type,
                                           "unclaimedRewardsCount: Wrong quest type in method: InitializeQuestsUiList");
            for (QuestData& quest : quests) {
                // This tests whether the optional holds a value, not what the value is: a known
                // false is skipped just like a known true.
                if (quest.isRewardClaimed) continue;
                // With 1 reward and two undecided quests, the first becomes false and gets a row,
                // while the second becomes true and gets none.
                quest.isRewardClaimed = claimable <= 0;
                --claimable;
            }
            InitializeQuestsUiList(quests, type);
            // The caller's own ShowQuestsForType does not wait for the answer, so the display is
            // refreshed again here.
            ShowQuestsForType(activeQuestType);
        },
        {}, GetGuard());
}

// Each position is one step wider than the one before. With a template width of 200 and a step of
// 15, positions 0, 1 and 2 become 200, 215 and 230. The height is kept.
void UI_QuestsInGame::SetRowWidth(UI_QuestEntryInGame& row, int position) const {
    auto* rect = row.GetObject().GetComponent<RectTransform>();
    if (!rect) return;
    const Vec2 size = rect->GetSizeDelta();
    const float width = templateWidth + widthAddWithEveryQuest * static_cast<float>(position);
    rect->SetSizeDelta({width, size.y});
    // A row in a layout group takes the width its layout element asks for.
    if (auto* element = row.GetObject().GetComponent<LayoutElement>()) element->preferredSize.x = width;
}

void UI_QuestsInGame::InitializeQuestsUiList(const std::vector<QuestData>& quests, QuestType type) {
    QuestsManager* manager = QuestsManager::Instance;
    if (!manager || !questEntryTemplate || !questEntryParent) return;
    auto& rows = Rows(type);
    int position = 0;
    for (const QuestData& quest : quests) {
        // A flag without a value counts as unclaimed here, so such a quest would still get a row.
        if (quest.isRewardClaimed.value_or(false)) continue;
        Object& made = questEntryTemplate(&questEntryParent->GetObject());
        auto* row = made.GetComponentInChildren<UI_QuestEntryInGame>(true);
        if (!row) continue;
        // Zero means not measured yet. The width is taken from the first row made, before
        // SetRowWidth changes it, and a positive preferred width wins over the rectangle's:
        // preferred 0 and rectangle 300 give 300.
        if (templateWidth == 0) {
            const auto* element = made.GetComponent<LayoutElement>();
            const auto* rect = made.GetComponent<RectTransform>();
            templateWidth = element && element->preferredSize.x > 0 ? element->preferredSize.x
                            : rect                                  ? rect->GetSizeDelta().x
                                                                    : 0;
        }
        row->Initialize(quest.questName, quest.completionValue, quest.userProgressValue, quest.isRewardClaimed,
                        manager->GetCustomItemRewards(type), manager->GetCurrencyRewards(type), *this, *this, quest);
        SetRowWidth(*row, position);
        rows.emplace_back(*row);
        made.SetActive(type == activeQuestType);
        // Only rows really made are counted, so a claimed quest in the middle leaves no gap in the
        // widths.
        ++position;
    }
    // A set that is still loading has no rows yet, and is not all claimed.
    if (position == 0 && manager->GetQuests(type) && type == activeQuestType) Forget(ShowCompletedMarker());
}

// Destroys the row objects as well as emptying the list, since clearing the references alone would
// leave the objects in the scene.
void UI_QuestsInGame::ClearRows(QuestType type) {
    for (const Ref<UI_QuestEntryInGame>& row : Rows(type)) {
        if (row) Engine::Current().Destroy(row->GetObject());
    }
    Rows(type).clear();
}

// Loads the marker on first need and reuses it afterwards. The caller decides that it is due; only
// the loading path checks again.
Task<> UI_QuestsInGame::ShowCompletedMarker() {
    if (questsCompletedObject) {
        questsCompletedObject->SetActive(true);
        co_return;
    }
    if (markerLoading || !questsCompletedAsset || !questEntryParent) co_return;
    // Set before the wait, so that further calls during the load return instead of making a second
    // marker. It is cleared before the result is checked, so a failed load can be tried again.
    markerLoading = true;
    const Ref<Object> made =
        co_await AssetCatalog::Current().Instantiate(questsCompletedAsset, &questEntryParent->GetObject());
    markerLoading = false;
    if (!made) co_return;
    questsCompletedObject = made;
    // Shown only while the type shown has nothing left.
    made->SetActive(Rows(activeQuestType).empty() && QuestsManager::Instance &&
                    QuestsManager::Instance->GetQuests(activeQuestType));
}

void UI_QuestsInGame::OnQuestTypeChanged(QuestType newType) {
    // Set before the rest, because a marker load that finishes later reads the selected type from
    // here.
    activeQuestType = newType;
    if (questsControlPanel) questsControlPanel->ActivateQuestType(newType);
    if (questTabNumbersText) questTabNumbersText->SetText(fmt::format("{}/2", static_cast<int>(newType)));
    if (questTypeText)
        questTypeText->SetText(ui::Translate(newType == QuestType::Daily ? dailyString : weeklyString) + ":");
    ShowQuestsForType(newType);
}

// Tells three states apart: rows to show, a loaded set with nothing left (the marker), and a set
// not loaded yet (the loading panel without the marker). It does not change activeQuestType.
void UI_QuestsInGame::ShowQuestsForType(QuestType type) {
    const QuestType other = type == QuestType::Daily ? QuestType::Weekly : QuestType::Daily;
    const bool loaded = QuestsManager::Instance && QuestsManager::Instance->GetQuests(type);
    if (loadingPanel) loadingPanel->SetActive(!loaded);
    if (!Rows(type).empty()) {
        SetShown(Rows(type), true);
        SetShown(Rows(other), false);
        if (questsCompletedObject) questsCompletedObject->SetActive(false);
    } else {
        SetShown(Rows(other), false);
        if (loaded)
            Forget(ShowCompletedMarker());
        else if (questsCompletedObject)
            questsCompletedObject->SetActive(false);
    }
}

void UI_QuestsInGame::UpdateOnClaimed(QuestType type, int questIdentifier) {
    auto& rows = Rows(type);
    const auto found = std::ranges::find_if(rows, [questIdentifier](const Ref<UI_QuestEntryInGame>& row) {
        return row && row->questData.identifier == questIdentifier;
    });
    // A claim for a quest without a row here changes nothing.
    if (found == rows.end()) return;
    // The object is destroyed before the erase, which would make the iterator invalid.
    Engine::Current().Destroy((*found)->GetObject());
    rows.erase(found);
    ReinitializeQuestsUIList(type);
}

// Closes the step left by a removed row: widths 200 and 230 become 200 and 215.
void UI_QuestsInGame::ReinitializeQuestsUIList(QuestType type) {
    auto& rows = Rows(type);
    int position = 0;
    for (const Ref<UI_QuestEntryInGame>& row : rows) {
        if (row) SetRowWidth(*row, position++);
    }
    if (rows.empty() && type == activeQuestType) Forget(ShowCompletedMarker());
}

// --- The in-map panel ---

void UI_InGameQuestsCompetition::OnCreate() {
    if (questButton)
        Listen(questButton->onClick, [this] {
            ActivateQuestTab();
            PlayClick();
        });
    if (competitionButton)
        Listen(competitionButton->onClick, [this] {
            ActivateCompetitionTab();
            PlayClick();
        });
    ActivateCompetitionTab();
    if (QuestsManager::Instance)
        Listen(QuestsManager::Instance->OnQuestCompleted, [this](int) { QuestCompletedEventHandler(); });
    // Brings the badge back for a completion noted in an earlier session. Opening the competition
    // tab just before leaves the saved flag alone, so it can still be read here.
    if (Saves().GetBool(QuestsManager::UNVISITED_QUEST_INDICATOR, false)) {
        StartImageHighlightNotification();
        EnableStaticNotificationObject();
    }
}

void UI_InGameQuestsCompetition::ActivateCompetitionTab() {
    // Without a competition bar in the level, the quests are all the panel holds.
    if (!competitionPanel) {
        if (questButtonOnOffHandler) questButtonOnOffHandler->TurnOn(false);
        if (questPanel) questPanel->SetActive(true);
        return;
    }
    if (questButtonOnOffHandler) questButtonOnOffHandler->TurnOff(false);
    if (competitionButtonOnOffHandler) competitionButtonOnOffHandler->TurnOn(false);
    if (questPanel) questPanel->SetActive(false);
    competitionPanel->SetActive(true);
}

void UI_InGameQuestsCompetition::ActivateQuestTab() {
    // Opening the quest tab counts as the visit, so the saved flag is removed and will not bring
    // the badge back.
    if (Saves().Has(QuestsManager::UNVISITED_QUEST_INDICATOR)) Saves().Delete(QuestsManager::UNVISITED_QUEST_INDICATOR);
    if (questButtonOnOffHandler) questButtonOnOffHandler->TurnOn(false);
    if (competitionButtonOnOffHandler) competitionButtonOnOffHandler->TurnOff(false);
    if (questPanel) questPanel->SetActive(true);
    if (competitionPanel) competitionPanel->SetActive(false);
}

void UI_InGameQuestsCompetition::QuestCompletedEventHandler() {
    StartImageHighlightNotification();
    EnableStaticNotificationObject();
}

// Clears the badge whichever way the panel folds. If the saved flag exists, whatever its value,
// the quest tab is selected, which also deletes the flag.
void UI_InGameQuestsCompetition::ChangeMainPanelVisibility() {
    StopImageHighlightNotification();
    DisableStaticNotificationObject();
    if (inGamePanel) inGamePanel->ChangeState(false);
    if (Saves().Has(QuestsManager::UNVISITED_QUEST_INDICATOR)) ActivateQuestTab();
}

}  // namespace sw
