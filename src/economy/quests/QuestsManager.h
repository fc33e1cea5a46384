#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/AssetKey.h"
#include "economy/shop/CloudSaveItemsParser.h"
#include "platform/async/Event.h"
#include "platform/data/DataAsset.h"
#include "platform/scene/Component.h"
#include "protocol/GameServerModels.h"

namespace sw {

class FishListSO;
class FishingDataSO;
class FishingEquipmentSO;
class PlayerSO;
class WorldMapSO;

// One quest as the client keeps it: its kind, target, progress as the server last answered it, and the target of the
// client's choosing (which fish, map, method, time of day or depth counts; -1 for kinds without one).
struct QuestSaveModel {
    std::int32_t identifier = 0;
    std::int32_t completionValue = 0;
    std::int32_t progressValue = 0;
    std::int32_t clientsideGeneratedSubtype = -1;

    bool operator==(const QuestSaveModel&) const = default;
};
BOOST_DESCRIBE_STRUCT(QuestSaveModel, (), (identifier, completionValue, progressValue, clientsideGeneratedSubtype))

// One quest as the screens show it. isRewardClaimed: false while unfinished, true once claimed here, none when
// finished and not claimed here (the screens then ask the server).
struct QuestData {
    std::string questName;
    std::int32_t completionValue = 0;
    std::int32_t userProgressValue = 0;
    std::int32_t identifier = 0;
    std::optional<bool> isRewardClaimed;
};

struct QuestLocalEntry {
    std::int32_t questIdentifier = 0;
    LocalizedText localizedName;
};
BOOST_DESCRIBE_STRUCT(QuestLocalEntry, (), (questIdentifier, localizedName))

// The display name of each quest kind.
class QuestsLocalDataSO : public DataAsset {
public:
    std::vector<QuestLocalEntry> questData;

protected:
    void Validate(const DataCheck& check) const override;
};
BOOST_DESCRIBE_STRUCT(QuestsLocalDataSO, (DataAsset), (questData))

// The player's daily and weekly quests. The game server chooses each set, its kinds and targets and when it ends;
// the client draws each quest's own target, keeps the sets and their progress in the local save, reports every
// qualifying event to the server, which answers the new progress, and grants a finished quest's reward when the
// player claims it. All daily quests share the reward "DAILY_QUEST_REWARD", all weekly ones "WEEKLY_QUEST_REWARD".
//
// A set is fetched when it is missing or has ended, and polled for every 5 real seconds. An answer that comes while
// a current set is stored is old and ignored. A quest whose target cannot be drawn (no such fish on the unlocked
// maps) is left out of its set. A claim is recorded only once its reward was granted, and only once.
class QuestsManager : public Component {
public:
    static inline QuestsManager* Instance = nullptr;

    static constexpr const char* DAILY_QUESTS_SAVE_KEY = "DailyQuests";
    static constexpr const char* WEEKLY_QUESTS_SAVE_KEY = "WeeklyQuests";
    static constexpr const char* DAILY_QUESTS_EXPIRATION_DATE_SAVE_KEY = "DailyQuestsExpirationDate";
    static constexpr const char* WEEKLY_QUESTS_EXPIRATION_DATE_SAVE_KEY = "WeeklyQuestsExpirationDate";
    static constexpr const char* DAILY_COMPLETED_QUESTS_SAVE_KEY = "DailyCompletedQuests";
    static constexpr const char* WEEKLY_COMPLETED_QUESTS_SAVE_KEY = "WeeklyCompletedQuestsSaveKey";
    static constexpr const char* DIFFERENT_FISH_WEEKLY_QUEST_METADATA = "WeeklyFishTypes";
    static constexpr const char* UNVISITED_QUEST_INDICATOR = "UnvisitedQuestIndicator";
    static constexpr const char* DAILY_REWARD_ID = "DAILY_QUEST_REWARD";
    static constexpr const char* WEEKLY_REWARD_ID = "WEEKLY_QUEST_REWARD";
    static constexpr double kPollSeconds = 5;

    Event<int> OnQuestProgressed;
    Event<int> OnQuestCompleted;
    // A set was stored (from the save or the server) or dropped (it ended); the screens showing the type rebuild.
    Event<QuestType> OnQuestsChanged;
    // A quest's claim was granted and recorded, wherever it was made.
    Event<QuestType, int> OnQuestClaimed;

    // Set by the start-up.
    QuestsLocalDataSO* questsClientsideData = nullptr;
    WorldMapSO* worldMapData = nullptr;
    FishingEquipmentSO* fishingEquipmentData = nullptr;
    PlayerSO* player = nullptr;
    FishListSO* fishList = nullptr;

    // Reads the rewards, subscribes to the game's events once, and starts polling.
    void Initialize();
    std::vector<QuestData> GetQuestsData(QuestType type) const;
    // Grants the set's reward and records the claim; true when granted. A quest claimed already, or being claimed,
    // is ignored and gives false.
    Task<bool> ClaimQuest(QuestData questData, QuestType type);
    const std::vector<CloudSaveItemsParser::CustomReward>& GetCustomItemRewards(QuestType type) const;
    const std::vector<ItemAndAmountSpec>& GetCurrencyRewards(QuestType type) const;

    const std::optional<std::vector<QuestSaveModel>>& GetQuests(QuestType type) const {
        return type == QuestType::Daily ? dailyQuests : weeklyQuests;
    }

    // The game's events.
    void FishCaughtEventHandler(FishingDataSO& fishingData, int newFishRankingPoints);
    void EquipmentRepairedEventHandler();
    void StorePurchaseEventHandler();
    void FiniteBaitUsedEventHandler();

    // Fetches or loads a set: fetched when its end has passed or it was never fetched.
    void LoadQuests(QuestType type);
    Task<int> GenerateQuestSubtype(int questIdentifier) const;
    std::string GetQuestVariableTranslated(int questIdentifier, int subtype) const;

private:
    void OnCreate() override;
    void OnDestroy() override;

    void LoadQuestRewards();
    void InitializeEventSubscriptions();
    Routine CurrentQuestsPollingRoutine();
    // At the end of a set: its claimed quests and the different-fish record are forgotten.
    void ResetDailyQuestsMetadata();
    void ResetWeeklyQuestsMetadata();
    Task<> QuestsReceivedCallback(QuestType type, QuestsFullInfoModel questsData);
    void RequestProgress(QuestType type, int identifier, std::optional<int> differentFishId);
    void OnProgress(QuestType type, int identifier, std::uint64_t asked, const UserQuestProgressViewModel& answer);
    void UpdateOnQuestClaimed(QuestType type, int questIdentifier);
    std::optional<std::vector<QuestSaveModel>>& Quests(QuestType type) {
        return type == QuestType::Daily ? dailyQuests : weeklyQuests;
    }
    static const char* ListKey(QuestType type);
    static const char* ExpirationKey(QuestType type);
    static const char* ClaimedKey(QuestType type);
    bool HasCurrentSet(QuestType type) const;
    bool CountsForCatch(const QuestSaveModel& quest, FishingDataSO& fishingData) const;

    std::vector<CloudSaveItemsParser::CustomReward> dailyCustomItemRewards;
    std::vector<CloudSaveItemsParser::CustomReward> weeklyCustomItemRewards;
    std::vector<ItemAndAmountSpec> dailyCurrencyRewards;
    std::vector<ItemAndAmountSpec> weeklyCurrencyRewards;
    std::optional<std::vector<QuestSaveModel>> dailyQuests;
    std::optional<std::vector<QuestSaveModel>> weeklyQuests;
    std::set<std::pair<QuestType, int>> claiming;  // claims on their way
    std::uint64_t generation[2] = {0, 0};          // counts the stored sets of each type
    Subscription fishCaught, repaired, baitUsed, purchased;
    RoutineHandle polling;
};

}  // namespace sw
