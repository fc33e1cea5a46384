#pragma once

#include <optional>
#include <string>
#include <vector>

#include "economy/quests/QuestsManager.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphic.h"

namespace sw {

class CustomCloudItemsIconSO;

// Where a row's claim goes: the menu page or the in-map bar.
class IClaimableQuest {
public:
    virtual ~IClaimableQuest() = default;
    // True once the reward was granted and the claim recorded.
    virtual Task<bool> Claim(QuestData questData) = 0;
};

// One quest's row: its name, progress, rewards and claim button.
class UI_QuestEntryBase : public Component {
public:
    Ref<Object> progressPanel;  // shown while the quest is open
    Ref<Object> claimedPanel;
    Ref<Text> questNameText;
    Ref<Text> questProgressText;
    Ref<Image> questNameBg;
    Sprite questNameNormalSprite;
    Sprite questNameCompletedSprite;
    Ref<Slider> questProgressSlider;
    Ref<CanvasGroup> entryCanvasGroup;
    Ref<CanvasGroup> claimButtonCanvasGroup;
    Ref<Button> claimButton;
    float inactiveCanvasGroupAlpha = 0.3f;
    TemplateBuilder questSingleReward;  // one reward cell with its UI_CompetitionSingleRewardEntry
    Ref<RectTransform> singleRewardsParent;
    const CustomCloudItemsIconSO* customCloudItemsIconSO = nullptr;
    bool RewardInfoInitialized = false;
    std::vector<CloudSaveItemsParser::CustomReward> customItemRewards;
    std::vector<ItemAndAmountSpec> currencyRewards;
    QuestData questData;
    IClaimableQuest* uiQuests = nullptr;
    Ref<Component> uiQuestsOwner;  // the component behind uiQuests, so that a row outliving it claims nothing

    virtual void Initialize(const std::string& questName, int completionValue, int userProgressValue,
                            std::optional<bool> isRewardClaimed,
                            std::vector<CloudSaveItemsParser::CustomReward> customRewards,
                            std::vector<ItemAndAmountSpec> currencies, IClaimableQuest& quests, Component& questsOwner,
                            QuestData data);
    virtual Task<> OnClaimButton();
    virtual void InitializeRewardClaimedData(bool isRewardClaimed);
    virtual void UpdateRewardClaimedData(bool isRewardClaimed) = 0;
    virtual void SpawnCurrencyRewards() = 0;
    virtual void SpawnCustomRewards() = 0;

    static void SetCanvasGroup(bool active, CanvasGroup* canvasGroup, float inactiveAlpha);
    void SetProgressData(int currentProgress, int completionValue);

protected:
    // Spawns a cell for each currency reward and each item reward; between cells, a separator when one is given.
    void SpawnCells(bool currencies, const TemplateBuilder& separator, int* counted);
    Task<bool> SendClaim();
};

// A row of the menu's quest pages: a claimed quest stays, dimmed and marked.
class UI_QuestEntry : public UI_QuestEntryBase {
public:
    TemplateBuilder rewardSeparator;
    int spawnedRewards = 0;

    void Initialize(const std::string& questName, int completionValue, int userProgressValue,
                    std::optional<bool> isRewardClaimed, std::vector<CloudSaveItemsParser::CustomReward> customRewards,
                    std::vector<ItemAndAmountSpec> currencies, IClaimableQuest& quests, Component& questsOwner,
                    QuestData data) override;
    Task<> OnClaimButton() override;
    void UpdateRewardClaimedData(bool isRewardClaimed) override;
    void SpawnCurrencyRewards() override;
    void SpawnCustomRewards() override;
};

// A row of the in-map quest bar; it follows the quest's progress live.
class UI_QuestEntryInGame : public UI_QuestEntryBase {
public:
    bool isCompleted = false;
    int currentProgressValue = 0;
    int maxValue = 0;

    void Initialize(const std::string& questName, int completionValue, int userProgressValue,
                    std::optional<bool> isRewardClaimed, std::vector<CloudSaveItemsParser::CustomReward> customRewards,
                    std::vector<ItemAndAmountSpec> currencies, IClaimableQuest& quests, Component& questsOwner,
                    QuestData data) override;
    void InitializeRewardClaimedData(bool isRewardClaimed) override;
    void UpdateRewardClaimedData(bool isRewardClaimed) override;
    void SpawnCurrencyRewards() override;
    void SpawnCustomRewards() override;
    void OnQuestProgressed(int questIdentifier);

private:
    Subscription progressed;
};

}  // namespace sw
