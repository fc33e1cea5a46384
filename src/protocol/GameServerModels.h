#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "common/DateTime.h"

// The request and response bodies of the game server, shared by the game and the backend.
//
// On the wire each is a JSON object whose member names are the field names below, PascalCase as declared; they are
// read without regard to letter case (Wire.h). Texts and lists read as empty from null; optional numbers keep null
// apart from 0. Dates are UTC. Nothing here has behaviour.
namespace sw {

// QuestType: which set a quest belongs to.
enum class QuestType : std::int32_t { Daily = 1, Weekly = 2 };
BOOST_DESCRIBE_ENUM(QuestType, Daily, Weekly)

// QuestIdentifier: the thirteen kinds of quest; 1 to 5 are daily, 6 to 13 weekly.
enum class QuestIdentifier : std::int32_t {
    DailyCatchCommonFish = 1,
    DailyCatchFishOnMap = 2,
    DailyCatchFishViaFishingMethod = 3,
    DailyCatchFishDuringTimeOfDay = 4,
    DailyCatchFishInWaterType = 5,
    WeeklyCatchFish = 6,
    WeeklyCatchRareFish = 7,
    WeeklyCatchDifferentFish = 8,
    WeeklyUseUncommonLures = 9,
    WeeklyEquipmentRepair = 10,
    WeeklyBoatFishing = 11,
    WeeklyEpicFish = 12,
    WeeklyPurchase = 13,
};
BOOST_DESCRIBE_ENUM(QuestIdentifier, DailyCatchCommonFish, DailyCatchFishOnMap, DailyCatchFishViaFishingMethod,
                    DailyCatchFishDuringTimeOfDay, DailyCatchFishInWaterType, WeeklyCatchFish, WeeklyCatchRareFish,
                    WeeklyCatchDifferentFish, WeeklyUseUncommonLures, WeeklyEquipmentRepair, WeeklyBoatFishing,
                    WeeklyEpicFish, WeeklyPurchase)

// The set a quest kind belongs to.
constexpr QuestType TypeOfQuest(QuestIdentifier identifier) {
    return static_cast<std::int32_t>(identifier) <= 5 ? QuestType::Daily : QuestType::Weekly;
}

// A player as the server knows it.
struct UserViewModel {
    std::int32_t Id = 0;                           // the server's row id
    std::string UnityId;                           // the player's game-services player id
    std::string Nickname;                          //
    std::int32_t RankingPoints = 0;                // season ranking points
    std::int32_t FishCount = 0;                    // fish caught this season
    float HeaviestFish = 0;                        // heaviest fish this season, kilograms
    std::int32_t Rank = 0;                         // place in the season ranking
    std::int32_t AvatarId = 0;                     //
    std::int32_t Level = 0;                        //
    std::int32_t CompetitionStartPlayerLevel = 0;  // level when the current competition was joined
};
BOOST_DESCRIBE_STRUCT(UserViewModel, (),
                      (Id, UnityId, Nickname, RankingPoints, FishCount, HeaviestFish, Rank, AvatarId, Level,
                       CompetitionStartPlayerLevel))

// Body of "api/users/register".
struct UserCreateModel {
    std::string UnityId;
    std::string Nickname;
};
BOOST_DESCRIBE_STRUCT(UserCreateModel, (), (UnityId, Nickname))

// Body of "api/users/rename".
struct UserRenameModel {
    std::string Nickname;
};
BOOST_DESCRIBE_STRUCT(UserRenameModel, (), (Nickname))

// Body of "api/seasons/fish-caught". The game's counts and sums run over all seasons.
struct UserUpdateOnFishModel {
    std::int32_t FishId = 0;
    std::int32_t FishCount = 0;
    float FishWeight = 0;            // this fish, kilograms
    float FishSpeciesWeightSum = 0;  // kilograms
    std::int32_t FishType = 0;       // Common 0, Rare 1, Epic 2, Legendary 3
    std::int32_t FishRankingPoints = 0;
};
BOOST_DESCRIBE_STRUCT(UserUpdateOnFishModel, (),
                      (FishId, FishCount, FishWeight, FishSpeciesWeightSum, FishType, FishRankingPoints))

// No call sends it.
struct UserUpdateOnChallengeModel {
    std::string UnityId;
    std::int32_t ChallengeType = 0;
};
BOOST_DESCRIBE_STRUCT(UserUpdateOnChallengeModel, (), (UnityId, ChallengeType))

// A reward won by the places MinRank to MaxRank (2147483647: and every place after).
struct RewardViewModel {
    std::string UnityRewardId;  // the virtual purchase that grants it
    std::int32_t MinRank = 0;
    std::int32_t MaxRank = 0;
};
BOOST_DESCRIBE_STRUCT(RewardViewModel, (), (UnityRewardId, MinRank, MaxRank))

// The rewards of the players who joined at a level from MinLevel to MaxLevel.
struct CompetitionTierViewModel {
    std::int32_t MinLevel = 0;
    std::int32_t MaxLevel = 0;
    std::vector<RewardViewModel> Rewards;
};
BOOST_DESCRIBE_STRUCT(CompetitionTierViewModel, (), (MinLevel, MaxLevel, Rewards))

// The current competition.
struct CompetitionViewModel {
    std::int32_t Id = 0;
    std::string UnityId;                   // the competition's serverIdentifier
    std::int32_t ScoreType = 0;            // the score rule, CompetitionScoreSystemTypes 0 to 8
    std::int32_t ScoreUpdateStrategy = 0;  // 0 sum, 1 biggest, 2 nearest to the tier's target
    DateTime StartDateUtc{};
    DateTime EndDateUtc{};
    std::vector<CompetitionTierViewModel> Tiers;
    std::int32_t CurrentUserLevelOnJoin = 0;  // selects the tier
};
BOOST_DESCRIBE_STRUCT(CompetitionViewModel, (),
                      (Id, UnityId, ScoreType, ScoreUpdateStrategy, StartDateUtc, EndDateUtc, Tiers,
                       CurrentUserLevelOnJoin))

// A row of a competition ranking.
struct UserCompetitionRankingModel {
    std::int32_t Id = 0;
    std::int32_t Place = 0;  // 1-based
    std::string UnityId;
    std::string Nickname;
    float CurrentCompetitionScore = 0;
    std::int32_t AvatarId = 0;
    std::int32_t Level = 0;
};
BOOST_DESCRIBE_STRUCT(UserCompetitionRankingModel, (),
                      (Id, Place, UnityId, Nickname, CurrentCompetitionScore, AvatarId, Level))

struct SeasonViewModel {
    std::int32_t SeasonNumber = 0;
    DateTime StartDateUtc{};
    DateTime EndDateUtc{};
    std::vector<RewardViewModel> Rewards;
};
BOOST_DESCRIBE_STRUCT(SeasonViewModel, (), (SeasonNumber, StartDateUtc, EndDateUtc, Rewards))

// The season's records of one species, with their holders.
struct SeasonFishDataViewModel {
    std::int32_t Id = 0;
    std::int32_t FishId = 0;
    std::optional<float> WeightRecord;  // heaviest single fish, kilograms
    std::string WeightRecordPlayerUnityId;
    std::optional<float> SumWeightRecord;  // largest summed weight by one player, kilograms
    std::string SumWeightRecordPlayerUnityId;
    std::optional<float> CaughtRecord;  // most fish by one player
    std::string CaughtRecordPlayerUnityId;
};
BOOST_DESCRIBE_STRUCT(SeasonFishDataViewModel, (),
                      (Id, FishId, WeightRecord, WeightRecordPlayerUnityId, SumWeightRecord,
                       SumWeightRecordPlayerUnityId, CaughtRecord, CaughtRecordPlayerUnityId))

struct QuestViewModel {
    std::int32_t Id = 0;
    QuestType Type = QuestType{};
    QuestIdentifier Identifier = QuestIdentifier{};
    std::int32_t CompletionValue = 0;  // the progress that completes the quest
};
BOOST_DESCRIBE_STRUCT(QuestViewModel, (), (Id, Type, Identifier, CompletionValue))

struct QuestsFullInfoModel {
    std::vector<QuestViewModel> Quests;
    DateTime QuestsEndDateUtc{};
};
BOOST_DESCRIBE_STRUCT(QuestsFullInfoModel, (), (Quests, QuestsEndDateUtc))

struct UserQuestProgressViewModel {
    sw::QuestIdentifier QuestIdentifier = {};
    std::int32_t ProgressValue = 0;
};
BOOST_DESCRIBE_STRUCT(UserQuestProgressViewModel, (), (QuestIdentifier, ProgressValue))

// A reward won and not yet claimed.
struct UnclaimedRewardViewModel {
    std::string RewardUnityId;
    std::optional<std::int32_t> RankFinished;  // the place reached, for a ranking reward
};
BOOST_DESCRIBE_STRUCT(UnclaimedRewardViewModel, (), (RewardUnityId, RankFinished))

// A medal: a season fish record. ScoreType: HeaviestFish 1, MostFishes 2, BestWeightSum 3.
struct FishScoreAchievementViewModel {
    std::int32_t UserId = 0;
    std::int32_t FishId = 0;
    std::int32_t ScoreType = 0;
    float ScoreValue = 0;
    std::int32_t SeasonNumber = 0;
};
BOOST_DESCRIBE_STRUCT(FishScoreAchievementViewModel, (), (UserId, FishId, ScoreType, ScoreValue, SeasonNumber))

// A trophy (a season place) or a diploma (a competition place). AchievementQuality: GOLD 1, SILVER 2, BRONZE 3.
struct PositionalAchievementViewModel {
    std::int32_t UserId = 0;
    std::int32_t AchievementQuality = 0;
    std::int32_t Place = 0;
    std::optional<std::int32_t> SeasonNumber;
    std::optional<std::int32_t> CompetitionId;  // the client's CompetitionData.id
};
BOOST_DESCRIBE_STRUCT(PositionalAchievementViewModel, (),
                      (UserId, AchievementQuality, Place, SeasonNumber, CompetitionId))

struct AchievementsListModel {
    std::vector<FishScoreAchievementViewModel> RecordAchievements;
    std::vector<PositionalAchievementViewModel> PlacementAchievements;
};
BOOST_DESCRIBE_STRUCT(AchievementsListModel, (), (RecordAchievements, PlacementAchievements))

}  // namespace sw
