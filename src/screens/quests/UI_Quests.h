#pragma once

#include <functional>
#include <vector>

#include "screens/menu/NavigationBar.h"
#include "screens/quests/UI_QuestEntry.h"
#include "ui/framework/ShowHide.h"
#include "ui/framework/Widgets.h"

namespace sw {

// The reward id of a quest type's rewards on the server.
const char* QuestRewardId(QuestType type);

// A page of the menu's quests: the rows of one type, built when the page is made. A finished quest that the game has
// not recorded as claimed is claimable while the server holds an unclaimed reward of the type for it.
class UI_Quests : public Component, public IClaimableQuest {
public:
    TemplateBuilder questEntryTemplate;  // one row with its UI_QuestEntry
    Ref<RectTransform> questEntryParent;
    Ref<Object> emptyStatePanel;  // shown while the type has no quest
    QuestType questType = QuestType::Daily;
    std::vector<Ref<UI_QuestEntry>> questsRows;

    Task<bool> Claim(QuestData questData) override;
    void SpawnQuests();
    void OnUnclaimedRewardsDataReceived(const std::vector<UnclaimedRewardViewModel>& rewards);

protected:
    void OnStart() override { SpawnQuests(); }
};

class UI_QuestsDaily : public UI_Quests {};
class UI_QuestsWeekly : public UI_Quests {};

// The in-map switch between the daily and the weekly quests: the button shown is the one of the other type.
class UI_QuestsControlPanel : public Component {
public:
    Sprite enabledSprite;
    Sprite disabledSprite;
    Ref<Button> dailyButton;
    Ref<Image> dailyImage;
    Ref<Image> weeklyImage;
    Ref<Button> weeklyButton;

    void Initialize(QuestType questType, std::function<void()> actionOnDaily, std::function<void()> actionOnWeekly);
    void ActivateQuestType(QuestType questType);
    static void SetImage(Image* image, const Sprite& sprite, bool setNativeSize);
};

// The in-map quest bar: the quests not yet claimed, one type at a time, live with their progress. It is built again
// whenever a set arrives, and a quest claimed anywhere leaves it.
class UI_QuestsInGame : public Component, public IClaimableQuest {
public:
    QuestType activeQuestType = QuestType::Daily;
    TemplateBuilder questEntryTemplate;  // one row with its UI_QuestEntryInGame
    Ref<RectTransform> questEntryParent;
    Ref<Text> questTabNumbersText;
    Ref<Text> questTypeText;
    LocalizedText dailyString;
    LocalizedText weeklyString;
    Ref<Button> detailsButton;
    Ref<UI_QuestsControlPanel> questsControlPanel;
    float widthAddWithEveryQuest = 15;
    AssetReference questsCompletedAsset;  // the all-claimed marker
    std::vector<Ref<UI_QuestEntryInGame>> dailyQuestsSpawned;
    std::vector<Ref<UI_QuestEntryInGame>> weeklyQuestsSpawned;
    Ref<Object> questsCompletedObject;
    Ref<Object> loadingPanel;         // shown while the set of the type shown is on its way
    NavigationTabGroupSO questTabSO;  // the menu's quest pages, daily first

    Task<bool> Claim(QuestData questData) override;
    Task<> OpenQuestsBar();
    void InitializeQuests(std::vector<QuestData> quests, QuestType type);
    void InitializeQuestsUiList(const std::vector<QuestData>& quests, QuestType type);
    void OnQuestTypeChanged(QuestType newType);
    void ShowQuestsForType(QuestType type);
    void UpdateOnClaimed(QuestType type, int questIdentifier);
    void ReinitializeQuestsUIList(QuestType type);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    std::vector<Ref<UI_QuestEntryInGame>>& Rows(QuestType type) {
        return type == QuestType::Daily ? dailyQuestsSpawned : weeklyQuestsSpawned;
    }
    void ClearRows(QuestType type);
    void SetRowWidth(UI_QuestEntryInGame& row, int position) const;
    Task<> ShowCompletedMarker();
    float templateWidth = 0;  // the row template's own width
    bool markerLoading = false;
    std::uint64_t builds[2] = {0, 0};  // counts each type's builds, so that a late answer for an old one is dropped
};

// The in-map panel that folds open to the quest bar or the competition bar; its badge marks new quest progress.
class UI_InGameQuestsCompetition : public UiElementNotificationActivator {
public:
    Ref<UI_DefaultAnimations> inGamePanel;
    Ref<IOnOffMultipleHandler> questButtonOnOffHandler;
    Ref<IOnOffMultipleHandler> competitionButtonOnOffHandler;
    Ref<Button> questButton;
    Ref<Button> competitionButton;
    Ref<Object> questPanel;
    Ref<Object> competitionPanel;

    void ActivateCompetitionTab();
    void ActivateQuestTab();
    void QuestCompletedEventHandler();
    // The panel's toggle.
    void ChangeMainPanelVisibility();

protected:
    void OnCreate() override;
};

}  // namespace sw
