#pragma once

#include <string>
#include <utility>
#include <vector>

#include "common/AssetKey.h"
#include "core/data/WeightUnitUtility.h"
#include "economy/shop/CloudSaveItemsParser.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Layout.h"
#include "protocol/GameServerModels.h"
#include "screens/competitions/CompetitionIcon.h"
#include "screens/friends/FriendsModel.h"
#include "screens/friends/UI_PlayerEntryWithFriendInteractions.h"
#include "screens/menu/NavigationBar.h"

// The screens of the server's current competition: the side panel of the menu, the pages of the competitions tab
// group (rules, ranking, rewards, fish) and the widget of the level with the player's place and score. Each asks for
// the current competition, and receiving it makes its asset the one that landed fish score for.
namespace sw {

class CompetitionBaseSO;
struct CompetitionData;
class CompetitionsDataSO;
class CustomCloudItemsIconSO;
class FishListSO;
class UI_FishListHandler;
class UI_ItemStrengthPanel;
class WorldMapSO;

namespace CompetitionScreens {
// Makes the asset of the server's competition the active one; none when no asset has its id.
CompetitionBaseSO* SetActiveCompetition(CompetitionsDataSO& competitions, const CompetitionViewModel& model);
// Whether the competition's scores are weights, and the unit they are shown in then (kilograms otherwise).
std::pair<bool, WeightUnitUtility::WeightUnit> WeightSettings(const CompetitionBaseSO* competition);
// The 1-based tier of the player: the first whose MaxLevel reaches the level on joining; the first when none does.
int TierNumber(const CompetitionViewModel& model);
// The rules text, with the target of a WeightExact competition for the player's tier in the player's unit.
std::string RulesText(const CompetitionData& data, const CompetitionViewModel& model);
// A score as the rows show it: a weight with two decimals, or a plain number.
std::string ScoreText(float score, bool isWeightType, WeightUnitUtility::WeightUnit unit, bool withSymbol);
// Gives every ranking row but the signed-in player's own the friend buttons of its player's relationship.
void ApplyFriendActions(FriendDataLoader& loader, const std::vector<UI_PlayerEntryWithFriendInteractions*>& rows);
template <class Row>
void ApplyFriendActions(FriendDataLoader& loader, const std::vector<Ref<Row>>& rows) {
    std::vector<UI_PlayerEntryWithFriendInteractions*> entries;
    for (const auto& row : rows) {
        if (row) entries.push_back(row.Get());
    }
    ApplyFriendActions(loader, entries);
}
}  // namespace CompetitionScreens

// One reward cell of a reward row: an amount and its picture.
class UI_CompetitionSingleRewardEntry : public Component {
public:
    Ref<Text> amountText;
    Ref<Image> rewardIcon;

    void Initialize(int amount, const Sprite& icon);
};

// A reward cell of a bait or lure, with its power lamps.
class UI_CompetitionSingleRewardEntryPowerable : public UI_CompetitionSingleRewardEntry {
public:
    Ref<UI_ItemStrengthPanel> powerPanel;

    void Initialize(int amount, const Sprite& icon, ItemPower itemPower);
};

// A reward row: the places it rewards, the medal of the first rows, and a cell per currency and item.
class UI_CompetitionRewardEntry : public Component {
public:
    Ref<Image> achievementImage;
    Ref<Text> placesText;
    TemplateBuilder singleRewardTemplate;           // a cell with its UI_CompetitionSingleRewardEntry
    TemplateBuilder singleRewardPowerableTemplate;  // a cell with its UI_CompetitionSingleRewardEntryPowerable
    Ref<RectTransform> singleRewardsParent;
    const CustomCloudItemsIconSO* customCloudItemsIconSO = nullptr;

    std::vector<ItemAndAmountSpec> currencyRewards;
    std::vector<CloudSaveItemsParser::CustomReward> customItemRewards;

    void Initialize(const RewardViewModel& reward, const Sprite& achievementSprite);
    // "1", "11+" for a range without end, "2 - 3".
    static std::string PlacesText(const RewardViewModel& reward);
    void SetAchievementSprite(const Sprite& sprite);
    void ConvertRewards(const std::string& unityRewardId);
    void SpawnCurrencyRewards();
    void SpawnCustomRewards();
};

// A row of a competition ranking: place, portrait, name, level and score, with the friend buttons of the player.
class UI_CompetitionPlayerEntry : public UI_PlayerEntryWithFriendInteractions {
public:
    Ref<Image> avatarImage;
    Ref<Text> placeText, nicknameText, levelText, scoreText;
    Ref<RectTransform> resultRect;  // receives the result cell of the competition's kind

    void InitializeBasicData(const UserCompetitionRankingModel& row, const AssetReference& resultTemplate,
                             bool isWeightType, WeightUnitUtility::WeightUnit weightUnit);
};

// Sorted reward rows under a scroll view, with the medals of the first rows; shared by the competition and season
// reward pages.
class UI_RewardRows : public Component {
public:
    TemplateBuilder competitionRewardEntry;  // a row with its UI_CompetitionRewardEntry
    std::vector<Sprite> achievementSprites;  // medals of the first rows, best first
    Ref<RectTransform> scrollViewRect;       // parent of the rows
    Ref<LinearLayout> contentLayoutGroup;
    Ref<RectTransform> contentPanel;
    Ref<Object> emptyState;  // shown while there is no row
    std::vector<Ref<UI_CompetitionRewardEntry>> rewardEntries;

    // Sorts by MinRank (equal keys keep the server's order) and makes a row each.
    void ShowRewards(std::vector<RewardViewModel> rewards);
    void InitializeRewards(const std::vector<RewardViewModel>& rewards);
    void AdjustContentSize();
};

// The menu's panel of the current competition: its name, rules, map, time left and icon; it opens the competition
// tab group.
class UI_CompetitionsSidePanel : public Component {
public:
    NavigationTabGroupSO competitionsTabGroupData;
    Ref<Text> nameText, descriptionText, mapText, endTimerText;
    CompetitionsDataSO* competitionsDataSO = nullptr;
    Ref<RectTransform> iconParent;
    const WorldMapSO* worldMapSO = nullptr;
    CompetitionIcon iconHandle;

    void FillData(const CompetitionViewModel& model);
    Task<> OnCompetitionsButton();

protected:
    void OnStart() override;
    void OnDestroy() override;
};

// The rules page: the competition's rules (with the target weight of the player's tier), name, map, time left and
// icon.
class UI_CompetitionsRules : public Component {
public:
    Ref<Text> infoText, nameText, mapNameText, timeToEndText;
    CompetitionsDataSO* competitionsDataSO = nullptr;
    const WorldMapSO* worldMapSO = nullptr;
    Ref<RectTransform> iconParent;
    CompetitionIcon iconHandle;

    void FillData(const CompetitionViewModel& model);
    // Whether the rules carry a target weight, and the unit it is shown in.
    std::pair<bool, WeightUnitUtility::WeightUnit> CheckIfChangeDescriptionToApplyCustomWeightUnit() const;

protected:
    void OnStart() override;
    void OnDestroy() override;
};

// The competition's ranking as the server sends it, numbered from 1, and the player's own row below it.
class UI_CompetitionsQualification : public FriendDataLoader {
public:
    CompetitionsDataSO* competitionsDataSO = nullptr;
    TemplateBuilder rankingRowTemplate;  // a row with its UI_CompetitionPlayerEntry
    Ref<LinearLayout> contentLayoutGroup;
    Ref<RectTransform> contentPanel;
    Ref<UI_CompetitionPlayerEntry> myPlayerEntry;
    Ref<Object> emptyState;  // shown while the ranking has no row
    std::vector<Ref<UI_CompetitionPlayerEntry>> playerEntryPanels;

    void SpawnPlayers(std::vector<UserCompetitionRankingModel> rows);
    void SetPlayerData(const std::vector<UserCompetitionRankingModel>& rows);
    void UpdateFriendsStatuses();
    void AdjustContentSize();
    std::pair<bool, WeightUnitUtility::WeightUnit> GetWeightUnitScoreTypeData() const;
    // A developer aid: a hundred made-up rows.
    static std::vector<UserCompetitionRankingModel> GetMockupPlayers();

protected:
    void OnStart() override;
};

// The rewards of the player's tier, by place.
class UI_CompetitionsRewards : public UI_RewardRows {
public:
    CompetitionsDataSO* competitionsDataSO = nullptr;

    void FillData(const CompetitionViewModel& model);

protected:
    void OnCreate() override;
};

// The competition's fish, paged through one at a time.
class UI_CompetitionsFish : public Component {
public:
    const CompetitionsDataSO* competitionsDataSO = nullptr;
    Ref<UI_FishListHandler> fishListHandler;
    const FishListSO* fishListSO = nullptr;
    Ref<Object> emptyState;  // shown when no competition is known

protected:
    void OnStart() override;
};

// The level's widget: the competition's name and icon, the player's place and score, read again after every score
// the server accepts; its button opens the competition tab group.
class UI_CompetitionInGame : public Component {
public:
    NavigationTabGroupSO competitionsTabGroupData;
    Ref<Text> nameText, positionText, scoreText;
    Ref<RectTransform> scoreParent;
    Ref<Button> detailsButton;
    CompetitionsDataSO* competitionsDataSO = nullptr;
    Ref<RectTransform> iconParent;
    CompetitionIcon iconHandle;

    void FillData(const CompetitionViewModel& model);
    void CompetitionScoreUpdatedEventHandler() { RequestScore(); }
    void OnRefreshButtonPressed();
    void FillScoreData(const std::vector<UserCompetitionRankingModel>& rows);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void RequestScore();
    CompetitionBaseSO* followed = nullptr;  // the competition whose scores it follows
    Subscription scoreUpdated;
};

}  // namespace sw
