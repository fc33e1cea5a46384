/*
 * Runs the daily and weekly quest sets, from fetching them to paying their rewards. A polling
 * routine takes a set from the local save until its end date passes, then asks the server for a
 * new one, gives each quest a random subtype and saves the result. Game events are matched against
 * the sets and sent to the server as increments, and its answers write the progress back. A
 * generation number per set keeps late answers away from a newer set. Claimed quests are
 * remembered by identifier until the set is replaced.
 */
#include "economy/quests/QuestsManager.h"

#include <fmt/format.h>

#include "common/Log.h"
#include "core/data/FishSO.h"
#include "core/data/FishingDataSO.h"
#include "core/data/FishingEquipmentSO.h"
#include "core/data/MapSO.h"
#include "core/data/PlayerSO.h"
#include "economy/quests/RewardManager.h"
#include "economy/shop/VirtualShopManager.h"
#include "fishing/MockFishCaughtEventRaiser.h"
#include "platform/async/Scheduler.h"
#include "platform/cloud/CloudServices.h"
#include "platform/math/Random.h"
#include "platform/scene/Engine.h"
#include "platform/storage/LocalSave.h"
#include "platform/strings/StringTables.h"
#include "services/GameServerApi.h"

namespace sw {
namespace {

// Throws on an empty collection, as there is no index to draw. QuestsReceivedCallback catches this
// and leaves out that one quest, for example a rare-fish quest when no unlocked map holds a rare
// fish.
template <class T>
T RandomValue(const std::vector<T>& collection) {
    if (collection.empty()) throw std::runtime_error("GetCollectionRandomValue: Collection is empty");
    return collection[Random::Shared().Range(0, static_cast<int>(collection.size()))];
}

std::string Text(const LocalizedText& key) { return StringTables::Current().Get(key); }

}  // namespace

void QuestsLocalDataSO::Validate(const DataCheck& check) const {
    // GetQuestsData finds a quest's name by this identifier, so a kind without an entry would be
    // listed without its name.
    for (int identifier = 1; identifier <= 13; ++identifier) {
        check.Require(std::ranges::any_of(
                          questData, [&](const QuestLocalEntry& entry) { return entry.questIdentifier == identifier; }),
                      "questData", fmt::format("names no quest of kind {}", identifier));
    }
}

void QuestsManager::OnCreate() {
    if (Instance && Instance != this) {
        Engine::Current().Destroy(*this);
        return;
    }
    Instance = this;
    Engine::Current().MakePersistent(GetObject());
}

void QuestsManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

// This and the next two helpers treat every type other than Daily as weekly, and so have to agree
// with the generation index, which is 0 for daily and 1 for weekly.
const char* QuestsManager::ListKey(QuestType type) {
    return type == QuestType::Daily ? DAILY_QUESTS_SAVE_KEY : WEEKLY_QUESTS_SAVE_KEY;
}
const char* QuestsManager::ExpirationKey(QuestType type) {
    return type == QuestType::Daily ? DAILY_QUESTS_EXPIRATION_DATE_SAVE_KEY : WEEKLY_QUESTS_EXPIRATION_DATE_SAVE_KEY;
}
const char* QuestsManager::ClaimedKey(QuestType type) {
    return type == QuestType::Daily ? DAILY_COMPLETED_QUESTS_SAVE_KEY : WEEKLY_COMPLETED_QUESTS_SAVE_KEY;
}

// Reads the economy configuration and the shop manager at once, so both have to be ready before
// the call. It may be called again: stopping the routines first leaves a single polling loop.
void QuestsManager::Initialize() {
    LoadQuestRewards();
    InitializeEventSubscriptions();
    StopAllRoutines();
    polling = StartRoutine(CurrentQuestsPollingRoutine());
}

void QuestsManager::LoadQuestRewards() {
    const auto convert = [](const char* rewardId, auto& customRewards, auto& currencyRewards) {
        // Cleared before the search, so a reward id that the configuration lacks leaves both lists
        // empty instead of keeping the values of an earlier load.
        customRewards.clear();
        currencyRewards.clear();
        for (const VirtualPurchaseDefinition& purchase : Cloud().economy.GetConfiguration().virtualPurchases) {
            if (purchase.id != rewardId) continue;
            if (!purchase.customData.Empty()) {
                customRewards = CloudSaveItemsParser::ParseCustomCloudSave(purchase.customData.text);
            }
            for (const EconomyAmount& reward : purchase.rewards) currencyRewards.push_back({reward.id, reward.amount});
            return;
        }
    };
    convert(DAILY_REWARD_ID, dailyCustomItemRewards, dailyCurrencyRewards);
    convert(WEEKLY_REWARD_ID, weeklyCustomItemRewards, weeklyCurrencyRewards);
}

void QuestsManager::InitializeEventSubscriptions() {
    // Each subscription replaces the one before, so a second Initialize never counts an event twice.
    fishCaught = MockFishCaughtEventRaiser::OnFishCaught.Subscribe(
        GetGuard(), [this](FishingDataSO& data, int points) { FishCaughtEventHandler(data, points); });
    repaired =
        fishingEquipmentData->OnEquipmentRepaired.Subscribe(GetGuard(), [this] { EquipmentRepairedEventHandler(); });
    baitUsed = fishingEquipmentData->OnFiniteBaitUsed.Subscribe(GetGuard(), [this] { FiniteBaitUsedEventHandler(); });
    purchased = VirtualShopManager::instance()->OnPurchaseCompleted.Subscribe(GetGuard(),
                                                                              [this] { StorePurchaseEventHandler(); });
}

Routine QuestsManager::CurrentQuestsPollingRoutine() {
    while (true) {
        for (const QuestType type : {QuestType::Daily, QuestType::Weekly}) {
            // A set is due when it is not in memory or its date has passed; a date that was never
            // saved reads as kEarliestDate and so as passed. While the server has not delivered a
            // set, this stays true and the request is repeated at the next poll.
            const bool due = !Quests(type) || UtcNow() > Saves().GetDate(ExpirationKey(type), kEarliestDate);
            if (due) LoadQuests(type);
        }
        co_await WaitRealSeconds(kPollSeconds);
    }
}

// The daily reset clears the different-fish record too, as the weekly one does.
void QuestsManager::ResetDailyQuestsMetadata() {
    Saves().Delete(DAILY_COMPLETED_QUESTS_SAVE_KEY);
    Saves().Delete(DIFFERENT_FISH_WEEKLY_QUEST_METADATA);
}

void QuestsManager::ResetWeeklyQuestsMetadata() {
    Saves().Delete(WEEKLY_COMPLETED_QUESTS_SAVE_KEY);
    Saves().Delete(DIFFERENT_FISH_WEEKLY_QUEST_METADATA);
}

// Needs both a list in memory and a date not yet passed. The <= matches the > of the polling
// routine, so at the exact end moment the set still counts as current in both.
bool QuestsManager::HasCurrentSet(QuestType type) const {
    return GetQuests(type).has_value() && UtcNow() <= Saves().GetDate(ExpirationKey(type), kEarliestDate);
}

void QuestsManager::LoadQuests(QuestType type) {
    const DateTime expiration = Saves().GetDate(ExpirationKey(type), kEarliestDate);
    if (UtcNow() <= expiration) {
        // The optional now holds a list even if the saved one is empty, so polling does not load
        // it again before the date passes.
        Quests(type) = Saves().GetRecord<std::vector<QuestSaveModel>>(ListKey(type));
        OnQuestsChanged.Raise(type);
        return;
    }
    // Listeners hear of the loss once. Later polls find nothing to drop and raise no event while
    // the server's answer is awaited.
    const bool dropped = Quests(type).has_value();
    Quests(type).reset();
    if (dropped) OnQuestsChanged.Raise(type);
    // The claimed list holds bare identifiers. Without this reset, a quest of the same kind in the
    // new set would count as claimed before it was played.
    if (type == QuestType::Daily) {
        ResetDailyQuestsMetadata();
    } else {
        ResetWeeklyQuestsMetadata();
    }
    // An answer without a model changes nothing, so the next poll asks again.
    QuestsApiService::GetCurrentQuests(
        type,
        [this, type](const std::optional<QuestsFullInfoModel>& model) {
            if (model) Forget(QuestsReceivedCallback(type, *model));
        },
        {}, GetGuard());
}

// Takes the model by value, since the coroutine can outlive the callback's reference. It builds
// the whole list in a local first, so the stored set changes in one go after the last await.
Task<> QuestsManager::QuestsReceivedCallback(QuestType type, QuestsFullInfoModel questsData) {
    // An answer to an earlier poll, once a set has been stored, would replace it and its progress.
    if (HasCurrentSet(type)) co_return;
    // One task per quest in the server's order, so subtypes[i] belongs to Quests[i] in the loop
    // below.
    std::vector<Task<int>> subtypes;
    for (const QuestViewModel& quest : questsData.Quests) {
        subtypes.push_back(GenerateQuestSubtype(static_cast<int>(quest.Identifier)));
    }
    std::vector<QuestSaveModel> quests;
    for (std::size_t i = 0; i < questsData.Quests.size(); ++i) {
        const QuestViewModel& quest = questsData.Quests[i];
        // The try is inside the loop, so a quest whose subtype cannot be drawn is left out while
        // the others are kept.
        try {
            const int subtype = co_await subtypes[i];
            quests.push_back({static_cast<int>(quest.Identifier), quest.CompletionValue, 0, subtype});
        } catch (const std::exception& error) {
            Log::Warning("The quest of kind {} is left out: {}", static_cast<int>(quest.Identifier), error.what());
        }
    }
    // Tested again because another answer may have stored its set during the awaits above.
    if (HasCurrentSet(type)) co_return;
    Quests(type) = quests;
    Saves().SetRecord(ListKey(type), quests);
    // Saved after the list: if the game stops between the two writes, the old date still reads as
    // passed and the set is fetched again.
    Saves().SetDate(ExpirationKey(type), questsData.QuestsEndDateUtc);
    // From here on, answers to increments sent for the old set no longer match and cannot change
    // the progress of the new one.
    ++generation[type == QuestType::Daily ? 0 : 1];
    OnQuestsChanged.Raise(type);
}

// Draws the variable part of a quest: a fish id, a map id, or 0 or 1, depending on the kind, and
// -1 for kinds without one. It draws from maps unlocked at the player's level, so the quest can be
// done when it is given. CountsForCatch and GetQuestVariableTranslated read the number back by the
// same kinds, so the three have to change together.
Task<int> QuestsManager::GenerateQuestSubtype(int questIdentifier) const {
    const int level = co_await player->GetPlayerLevel();
    std::vector<MapSO*> maps;
    std::vector<FishSO*> pool;
    for (const SingleMapData& entry : worldMapData->mapsData) {
        if (!entry.map || !entry.IsUnlocked(level)) continue;
        maps.push_back(entry.map.Get());
        for (const DataRef<FishSO>& fish : entry.map->mapFishes) {
            // A fish found on several unlocked maps enters the pool once, so it is no likelier to
            // be drawn than a fish found on one.
            if (fish && std::ranges::find(pool, fish.Get()) == pool.end()) pool.push_back(fish.Get());
        }
    }
    const auto fishOfType = [&](FishType type) {
        std::vector<int> ids;
        for (const FishSO* fish : pool) {
            if (fish->type == type) ids.push_back(fish->id);
        }
        return RandomValue(ids);
    };
    switch (static_cast<QuestIdentifier>(questIdentifier)) {
        case QuestIdentifier::DailyCatchCommonFish: co_return fishOfType(FishType::Common);
        case QuestIdentifier::WeeklyCatchRareFish: co_return fishOfType(FishType::Rare);
        case QuestIdentifier::WeeklyEpicFish: co_return fishOfType(FishType::Epic);
        case QuestIdentifier::DailyCatchFishOnMap: {
            std::vector<int> ids;
            for (const MapSO* map : maps) ids.push_back(map->mapId);
            co_return RandomValue(ids);
        }
        case QuestIdentifier::DailyCatchFishViaFishingMethod:
        case QuestIdentifier::DailyCatchFishDuringTimeOfDay:
        // The number is compared with the fishing method, time of day or water depth of a catch.
        // For the text, 0 stands for coarse, day or shallow and 1 for spinning, night or deep.
        case QuestIdentifier::DailyCatchFishInWaterType: co_return RandomValue(std::vector<int>{0, 1});
        default: co_return -1;
    }
}

std::string QuestsManager::GetQuestVariableTranslated(int questIdentifier, int subtype) const {
    // An id that the fish list does not know gives an empty name instead of a failure.
    const auto fishName = [&]() -> std::string {
        const FishSO* fish = fishList->GetFishForId(subtype);
        return fish ? Text(fish->fishName) : std::string();
    };
    switch (static_cast<QuestIdentifier>(questIdentifier)) {
        case QuestIdentifier::DailyCatchCommonFish: {
            std::string text = fishName();
            for (const SingleMapData& entry : worldMapData->mapsData) {
                if (!entry.map) continue;
                const auto& fishes = entry.map->mapFishes;
                if (std::ranges::any_of(fishes,
                                        [&](const DataRef<FishSO>& fish) { return fish && fish->id == subtype; })) {
                    // Names the first map in the world data that holds the fish, even if others
                    // hold it too; without such a map the fish name stands alone.
                    return text + " (" + Text(entry.map->mapName) + ")";
                }
            }
            return text;
        }
        case QuestIdentifier::DailyCatchFishOnMap: {
            const MapSO* map = worldMapData->GetMapSOForId(subtype);
            return map ? Text(map->mapName) : std::string();
        }
        case QuestIdentifier::DailyCatchFishViaFishingMethod:
            return Text(LocalizedText(subtype == 0 ? "UI/TECHNICAL_COARSE" : "UI/TECHNICAL_SPINNING"));
        case QuestIdentifier::DailyCatchFishDuringTimeOfDay:
            return Text(LocalizedText(subtype == 0 ? "UI/DAY" : "UI/NIGHT"));
        case QuestIdentifier::DailyCatchFishInWaterType:
            return Text(LocalizedText(subtype == 0 ? "UI/SHALLOW" : "UI/DEEP"));
        case QuestIdentifier::WeeklyCatchRareFish:
        case QuestIdentifier::WeeklyEpicFish: return fishName();
        default: return {};
    }
}

std::vector<QuestData> QuestsManager::GetQuestsData(QuestType type) const {
    std::vector<QuestData> result;
    const auto& quests = type == QuestType::Daily ? dailyQuests : weeklyQuests;
    if (!quests) return result;
    // Read once for the whole list, as the loop does not change it.
    const auto claimed = Saves().GetRecord<std::vector<std::int32_t>>(ClaimedKey(type));
    for (const QuestSaveModel& quest : *quests) {
        QuestData data;
        for (const QuestLocalEntry& entry : questsClientsideData->questData) {
            if (entry.questIdentifier == quest.identifier) {
                data.questName = Text(entry.localizedName);
                break;
            }
        }
        data.questName += " " + GetQuestVariableTranslated(quest.identifier, quest.clientsideGeneratedSubtype);
        data.completionValue = quest.completionValue;
        data.userProgressValue = quest.progressValue;
        data.identifier = quest.identifier;
        // With a completion value of 5, progress 3 gives false, and progress 5 with the identifier
        // in the claimed list gives true. Progress 5 without it leaves the field as QuestData
        // initialises it, which is the state of a finished quest still to be claimed.
        if (quest.progressValue < quest.completionValue) {
            data.isRewardClaimed = false;
        } else if (std::ranges::find(claimed, quest.identifier) != claimed.end()) {
            data.isRewardClaimed = true;
        }
        result.push_back(std::move(data));
    }
    return result;
}

Task<bool> QuestsManager::ClaimQuest(QuestData questData, QuestType type) {
    const std::string rewardId = type == QuestType::Daily ? DAILY_REWARD_ID : WEEKLY_REWARD_ID;
    const auto claimed = Saves().GetRecord<std::vector<std::int32_t>>(ClaimedKey(type));
    // The saved list gains the quest after the reward is granted, so claiming covers the time of
    // the await: a second call for the same type and identifier meanwhile returns false. The type
    // is part of the key because the two sets are claimed separately.
    const std::pair key{type, questData.identifier};
    if (std::ranges::find(claimed, questData.identifier) != claimed.end() || claiming.contains(key)) co_return false;
    if (!RewardManager::Instance) {
        Log::Error("The quest's reward {} cannot be granted: no reward manager", rewardId);
        co_return false;
    }
    claiming.insert(key);
    bool granted = false;
    try {
        granted = co_await RewardManager::Instance->ClaimRewards(rewardId);
    } catch (const std::exception& error) {
        // A failed grant counts as not granted. The key is erased on this path too, so the player
        // can try again.
        Log::Exception(error);
    }
    claiming.erase(key);
    if (!granted) co_return false;
    // Sent once the reward has been granted locally; its outcome is not waited for. No co_await
    // lies between erasing the key and saving the claim, so no second claim gets in between.
    RewardsApiService::ClaimReward(rewardId, {}, {});
    if (Saves().Has(UNVISITED_QUEST_INDICATOR)) Saves().Delete(UNVISITED_QUEST_INDICATOR);
    // Saved before the event, so a listener that calls GetQuestsData sees the quest as claimed.
    UpdateOnQuestClaimed(type, questData.identifier);
    OnQuestClaimed.Raise(type, questData.identifier);
    co_return true;
}

void QuestsManager::UpdateOnQuestClaimed(QuestType type, int questIdentifier) {
    // Read afresh instead of reusing the list from the start of ClaimQuest, since another quest
    // may have been claimed during the await and would be lost.
    auto claimed = Saves().GetRecord<std::vector<std::int32_t>>(ClaimedKey(type));
    claimed.push_back(questIdentifier);
    Saves().SetRecord(ClaimedKey(type), claimed);
}

// Returns a reference to the manager's own list, which a later LoadQuestRewards refills in place.
// The empty list is static so that the reference stays valid after the return.
const std::vector<CloudSaveItemsParser::CustomReward>& QuestsManager::GetCustomItemRewards(QuestType type) const {
    static const std::vector<CloudSaveItemsParser::CustomReward> none;
    return type == QuestType::Daily    ? dailyCustomItemRewards
           : type == QuestType::Weekly ? weeklyCustomItemRewards
                                       : none;
}

const std::vector<ItemAndAmountSpec>& QuestsManager::GetCurrencyRewards(QuestType type) const {
    static const std::vector<ItemAndAmountSpec> none;
    return type == QuestType::Daily ? dailyCurrencyRewards : type == QuestType::Weekly ? weeklyCurrencyRewards : none;
}

// Decides whether one catch moves one quest. For the different-fish kind it also writes to the
// save, so call it once per catch and after the cheaper tests. A missing fish or map makes the
// kinds that need it answer false.
bool QuestsManager::CountsForCatch(const QuestSaveModel& quest, FishingDataSO& fishingData) const {
    const FishSO* fish = fishingData.fish.Get();
    const MapSO* map = fishingData.map.Get();
    const int subtype = quest.clientsideGeneratedSubtype;
    switch (static_cast<QuestIdentifier>(quest.identifier)) {
        case QuestIdentifier::DailyCatchCommonFish:
        case QuestIdentifier::WeeklyCatchRareFish:
        case QuestIdentifier::WeeklyEpicFish: return fish && fish->id == subtype;
        case QuestIdentifier::DailyCatchFishOnMap: return map && map->mapId == subtype;
        case QuestIdentifier::DailyCatchFishViaFishingMethod:
            return static_cast<int>(fishingData.fishingGeneralData.fishingMethod) == subtype;
        case QuestIdentifier::DailyCatchFishDuringTimeOfDay:
            return map && static_cast<int>(map->GetTimeOfDay()) == subtype;
        case QuestIdentifier::DailyCatchFishInWaterType:
            // The depth is that of the fast travel point nearest to the rod's end, not one
            // measured at that position.
            return map && static_cast<int>(
                              map->GetClosestFastTravelPoint(fishingData.rodData.rodEndPosition).waterDepth) == subtype;
        case QuestIdentifier::WeeklyCatchFish: return true;
        case QuestIdentifier::WeeklyCatchDifferentFish: {
            if (!fish) return false;
            auto seen = Saves().GetRecord<std::vector<std::int32_t>>(DIFFERENT_FISH_WEEKLY_QUEST_METADATA);
            if (std::ranges::find(seen, fish->id) != seen.end()) return false;
            // Recorded before the server answers, so a second catch of the species meanwhile does
            // not count. With [4, 7] saved, fish 7 gives false, while fish 9 saves [4, 7, 9] and
            // gives true. RequestProgress takes the id out again if the request fails.
            seen.push_back(fish->id);
            Saves().SetRecord(DIFFERENT_FISH_WEEKLY_QUEST_METADATA, seen);
            return true;
        }
        case QuestIdentifier::WeeklyBoatFishing: return fishingData.fishingStateData.playerOnBoat;
        default: return false;
    }
}

void QuestsManager::FishCaughtEventHandler(FishingDataSO& fishingData, int /*newFishRankingPoints*/) {
    // Both sets are dereferenced below, so a catch made while either is absent counts for neither.
    if (!dailyQuests || !weeklyQuests) return;
    const auto pass = [&](QuestType type, std::initializer_list<QuestIdentifier> kinds) {
        // Loops over a copy, so a stored set that is changed or replaced during the loop does not
        // invalidate it.
        const std::vector<QuestSaveModel> quests = *Quests(type);
        for (const QuestSaveModel& quest : quests) {
            // Comes before CountsForCatch, so a finished different-fish quest no longer adds to
            // the record of seen species.
            if (quest.progressValue >= quest.completionValue) continue;
            if (std::ranges::find(kinds, static_cast<QuestIdentifier>(quest.identifier)) == kinds.end()) continue;
            if (!CountsForCatch(quest, fishingData)) continue;
            const bool different = quest.identifier == static_cast<int>(QuestIdentifier::WeeklyCatchDifferentFish);
            // The fish can be dereferenced here: for this kind CountsForCatch returns true only
            // when there is one.
            RequestProgress(type, quest.identifier,
                            different ? std::optional<int>(fishingData.fish->id) : std::nullopt);
        }
    };
    using enum QuestIdentifier;
    pass(QuestType::Daily, {DailyCatchCommonFish, DailyCatchFishOnMap, DailyCatchFishViaFishingMethod,
                            DailyCatchFishDuringTimeOfDay, DailyCatchFishInWaterType});
    pass(QuestType::Weekly,
         {WeeklyCatchFish, WeeklyCatchRareFish, WeeklyCatchDifferentFish, WeeklyBoatFishing, WeeklyEpicFish});
}

void QuestsManager::RequestProgress(QuestType type, int identifier, std::optional<int> differentFishId) {
    // Taken when the request is sent and compared in OnProgress, which shows whether the set was
    // replaced in the meantime.
    const std::uint64_t asked = generation[type == QuestType::Daily ? 0 : 1];
    QuestsApiService::IncrementQuestProgressForUser(
        static_cast<QuestIdentifier>(identifier),
        [this, type, identifier, asked](const std::optional<UserQuestProgressViewModel>& answer) {
            if (answer) OnProgress(type, identifier, asked, *answer);
        },
        [differentFishId](const RequestError&) {
            // Not counted: the species may count again.
            if (!differentFishId) return;
            auto seen = Saves().GetRecord<std::vector<std::int32_t>>(DIFFERENT_FISH_WEEKLY_QUEST_METADATA);
            std::erase(seen, *differentFishId);
            Saves().SetRecord(DIFFERENT_FISH_WEEKLY_QUEST_METADATA, seen);
        },
        GetGuard());
}

// Writes the server's answer into the quest, saves the set and tells listeners. A late answer for
// a replaced set leaves the quests unchanged, yet still sets the indicator and raises
// OnQuestProgressed.
void QuestsManager::OnProgress(QuestType type, int identifier, std::uint64_t asked,
                               const UserQuestProgressViewModel& answer) {
    auto& quests = Quests(type);
    QuestSaveModel* quest = nullptr;
    // An answer for a set that has been replaced since belongs to no quest of the current one.
    if (quests && asked == generation[type == QuestType::Daily ? 0 : 1]) {
        for (QuestSaveModel& candidate : *quests) {
            if (candidate.identifier == identifier) {
                quest = &candidate;
                break;
            }
        }
    }
    // The server's total replaces the local value instead of being added to it, so the two cannot
    // drift apart through local counting.
    if (quest) quest->progressValue = answer.ProgressValue;
    if (quests) Saves().SetRecord(ListKey(type), *quests);
    Saves().SetBool(UNVISITED_QUEST_INDICATOR, true);
    OnQuestProgressed.Raise(identifier);
    // With a completion value of 5, an answer of 4 raises progress alone and 5 raises completion
    // as well. Without a matching quest the limit is the largest int, which keeps an ordinary late
    // answer from announcing a completion.
    if (answer.ProgressValue >= (quest ? quest->completionValue : std::numeric_limits<int>::max())) {
        OnQuestCompleted.Raise(identifier);
    }
}

// One repair asks for one step. The search ends at the first quest of the kind, finished or not,
// and a finished one sends nothing.
void QuestsManager::EquipmentRepairedEventHandler() {
    if (!weeklyQuests) return;
    for (const QuestSaveModel& quest : *weeklyQuests) {
        if (quest.identifier != static_cast<int>(QuestIdentifier::WeeklyEquipmentRepair)) continue;
        if (quest.progressValue < quest.completionValue) RequestProgress(QuestType::Weekly, quest.identifier, {});
        return;
    }
}

// Works as the repair handler does, with one step for each finite bait used.
void QuestsManager::FiniteBaitUsedEventHandler() {
    if (!weeklyQuests) return;
    for (const QuestSaveModel& quest : *weeklyQuests) {
        if (quest.identifier != static_cast<int>(QuestIdentifier::WeeklyUseUncommonLures)) continue;
        if (quest.progressValue < quest.completionValue) RequestProgress(QuestType::Weekly, quest.identifier, {});
        return;
    }
}

// Same pattern for purchases: the event carries no details, so a completed purchase is one step
// whatever was bought.
void QuestsManager::StorePurchaseEventHandler() {
    if (!weeklyQuests) return;
    for (const QuestSaveModel& quest : *weeklyQuests) {
        if (quest.identifier != static_cast<int>(QuestIdentifier::WeeklyPurchase)) continue;
        if (quest.progressValue < quest.completionValue) RequestProgress(QuestType::Weekly, quest.identifier, {});
        return;
    }
}

}  // namespace sw
