#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/data/FishingTypes.h"
#include "core/data/WeightUnitUtility.h"
#include "fishing/records/CatchRecords.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/async/Event.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Layout.h"
#include "protocol/GameServerModels.h"
#include "ui/framework/Widgets.h"

namespace sw {

class FishListSO;
class FishSO;
class PlayerAvatarSO;

// --- Personal records ---

// One species of the personal records: its picture and name on the background of its rarity, how many were landed
// and the heaviest.
class UI_RecordItem : public Component {
public:
    Ref<Text> countText, weightText, fishNameText;
    Ref<Image> backgroundImage, fishImage;
    Sprite normalFishBackground, rareFishBackground, epicFishBackground, legendaryFishBackground;

    // A rarity outside the four throws std::invalid_argument.
    void Initialize(const std::string& fishName, FishType rarity, int count, float weight,
                    WeightUnitUtility::WeightUnit weightUnit, const Sprite& fishIcon);
};

// The personal records page: every species the player has landed, from the local records, sorted by the heaviest,
// the rarity or the count. It reads the records and never writes them.
class UI_UserRecords : public Component {
public:
    enum class SortKey { Weight, Rarity, Count };
    // The look of the pressed sort button's text.
    static constexpr Color kActiveTextColor = Rgb(0x0A181E);

    Ref<RectTransform> rowsContainer;
    TemplateBuilder rowTemplate;  // makes one row with its UI_RecordItem
    const FishListSO* fishList = nullptr;
    Sprite activeButtonSprite, inactiveButtonSprite;
    Ref<Image> weightButtonImage, rarityButtonImage, countButtonImage;
    Ref<Text> weightButtonText, rarityButtonText, countButtonText;
    Ref<Object> emptyState;  // shown while no species has a row

    PersonalRecordsController::Records personalFishRecords;

    void WeightButtonEventHandler() { Press(SortKey::Weight); }
    void RarityButtonEventHandler() { Press(SortKey::Rarity); }
    void CountButtonEventHandler() { Press(SortKey::Count); }
    void RecreateUiRows(SortKey key);
    // The records in the order of that key, heaviest, rarest or most first; equal keys keep the records' order.
    std::vector<std::pair<std::int32_t, PersonalRecordData>> SortedRecords(SortKey key) const;

protected:
    void OnStart() override;

private:
    void Press(SortKey key);
};

// --- Season fish records ---

enum class SeasonFishRecordType : std::int32_t { HEAVIEST = 0, SUM_KG = 1, QUANTITY = 2 };

// One holder of one season record: the value, and the holder's profile once the server has told it.
class PlayerFishSingleRecordData {
public:
    float score = 0;  // kilograms, or a count for QUANTITY
    std::string playerName;
    std::int32_t playerLevel = 1;
    std::int32_t playerAvatar = 0;
    std::string userServicesId;

    PlayerFishSingleRecordData() = default;
    PlayerFishSingleRecordData(float score, std::string userServicesId)
        : score(score), userServicesId(std::move(userServicesId)) {}
    void OnPlayerDataReceived(std::string name, std::int32_t level, std::int32_t avatar);
};

// A species with its three season records.
struct PlayerFishRecordEntryData {
    const FishSO* fishSO = nullptr;
    std::map<SeasonFishRecordType, PlayerFishSingleRecordData> singleRecordEntryData;
};

class UI_FishFilter;

// One rarity's button of the filter, lit while that rarity alone is shown.
class UI_FishFilterButton : public Component {
public:
    FishType fishType = FishType::Common;
    Ref<IOnOffMultipleHandler> onOffMultipleHandler;
    Ref<UI_FishFilter> fishFilter;
    Ref<Button> button;

    void Initialize(UI_FishFilter& filter);
    void SetActive(bool activeAll, FishType type);

protected:
    void OnCreate() override { button = GetComponent<Button>(); }

private:
    bool initialized = false;
};

// A filter of the season records by rarity: all rarities, or one. Pressing a rarity shows it alone; pressing it
// again shows all.
class UI_FishFilter : public Component {
public:
    std::vector<Ref<UI_FishFilterButton>> fishFilterButtons;
    bool activeAll = true;
    sw::FishType FishType = sw::FishType::Common;  // the rarity shown alone while activeAll is false
    Event<bool, sw::FishType> OnFishFilterChanged;

    void ActivateType(sw::FishType type);
    void ActivateAll();
    void HandleSwitchingLogic(sw::FishType type);

protected:
    void OnStart() override;

private:
    void UpdateButtons();
};

class UI_SeasonFishRecords;

// One season record row: the holder's portrait, name and level, the species with its rarity badge, and the record.
class UI_PlayerFishRecordEntry : public Component {
public:
    Ref<Image> avatarImage, avatarFrameImage, fishImage;
    Ref<Text> nicknameText, fishText, levelText, scoreText, weightText;
    const PlayerAvatarSO* playerAvatarSO = nullptr;
    std::map<sw::FishType, TemplateBuilder> fishTypeBadges;
    Ref<RectTransform> fishTypeBadgesParent;
    sw::FishType FishType = sw::FishType::Common;

    void Initialize(const PlayerFishRecordEntryData& entry, SeasonFishRecordType recordType,
                    WeightUnitUtility::WeightUnit weightUnit);
};

// One table of the season records, one record kind, with its tab button. It builds its rows once, when the screen's
// data is ready; the tabs only show and hide it.
class UI_SeasonsFishRecordTable : public Component {
public:
    Ref<UI_SeasonFishRecords> seasonFishRecords;
    Ref<OnOffChangeImageSpriteBehaviour> onOffButton;
    TemplateBuilder entryTemplate;  // makes one row with its UI_PlayerFishRecordEntry
    Ref<Object> scrollViewRect;
    Ref<LinearLayout> contentLayoutGroup;
    Ref<RectTransform> contentPanel;
    Ref<Object> emptyState;  // shown while the table has no row
    std::vector<Ref<UI_PlayerFishRecordEntry>> playerFishRecordEntryPanels;

    virtual SeasonFishRecordType GetSeasonFishRecordType() const = 0;
    virtual void InitializeEntries() = 0;
    virtual void SpawnPlayers(const std::vector<PlayerFishRecordEntryData>& entries, SeasonFishRecordType recordType,
                              WeightUnitUtility::WeightUnit weightUnit);
    void FilterByRarity(bool showAll, sw::FishType fishType);
    void ChangeState(bool setActive);
    void AdjustContentSize();

protected:
    void OnStart() override;
};

// The tables of the three record kinds.
template <SeasonFishRecordType Kind, bool InPlayerUnit>
class UI_SeasonsFishRecordTableOf : public UI_SeasonsFishRecordTable {
public:
    SeasonFishRecordType GetSeasonFishRecordType() const override { return Kind; }
    void InitializeEntries() override;
};
using UI_SeasonsHeaviestFishRecordTable = UI_SeasonsFishRecordTableOf<SeasonFishRecordType::HEAVIEST, true>;
using UI_SeasonsSumKgFishRecordTable = UI_SeasonsFishRecordTableOf<SeasonFishRecordType::SUM_KG, true>;
// Counts have no unit.
using UI_SeasonsQuantityFishRecordTable = UI_SeasonsFishRecordTableOf<SeasonFishRecordType::QUANTITY, false>;

// The season's fish records: per species the holders of the heaviest fish, the heaviest total and the most fish, as
// three tables of which one shows, with a rarity filter over the table shown.
class UI_SeasonFishRecords : public Component {
public:
    std::map<SeasonFishRecordType, Ref<UI_SeasonsFishRecordTable>> recordTypeControllersDictionary;
    const FishListSO* fishListSO = nullptr;
    Ref<UI_FishFilter> filter;

    SeasonFishRecordType activeType = SeasonFishRecordType::HEAVIEST;
    std::vector<PlayerFishRecordEntryData> playerFishRecordEntriesData;
    std::map<std::string, UserViewModel> playerDetails;  // by services id
    bool EntriesReady = false;
    Event<> OnEntriesUpdated;

    // Bound to the tab buttons.
    void ChangeActiveTab(int typeValue);
    void ChangeActiveTab(SeasonFishRecordType newActiveType);
    void OnFishFilterChanged(bool activeAll, sw::FishType type);
    void HandleFishData(const std::vector<SeasonFishDataViewModel>& fishData);
    void OnPlayerDetails(const std::vector<UserViewModel>& users);
    void UpdatePlayerInfo();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    UI_SeasonsFishRecordTable* TableOf(SeasonFishRecordType type) const;
};

}  // namespace sw
