#include "protocol/Wire.h"

#include "protocol/CloudCodeRecords.h"
#include "protocol/CloudRecords.h"
#include "protocol/DescribedJson.h"
#include "protocol/GameServerModels.h"

namespace sw {

#define SW_WIRE_INSTANTIATE_WITH_LIST(TYPE) \
    SW_WIRE_INSTANTIATE(TYPE)               \
    SW_WIRE_INSTANTIATE(std::vector<TYPE>)

SW_WIRE_INSTANTIATE_WITH_LIST(UserViewModel)
SW_WIRE_INSTANTIATE_WITH_LIST(UserCreateModel)
SW_WIRE_INSTANTIATE_WITH_LIST(UserRenameModel)
SW_WIRE_INSTANTIATE_WITH_LIST(UserUpdateOnFishModel)
SW_WIRE_INSTANTIATE_WITH_LIST(UserUpdateOnChallengeModel)
SW_WIRE_INSTANTIATE_WITH_LIST(RewardViewModel)
SW_WIRE_INSTANTIATE_WITH_LIST(CompetitionTierViewModel)
SW_WIRE_INSTANTIATE_WITH_LIST(CompetitionViewModel)
SW_WIRE_INSTANTIATE_WITH_LIST(UserCompetitionRankingModel)
SW_WIRE_INSTANTIATE_WITH_LIST(SeasonViewModel)
SW_WIRE_INSTANTIATE_WITH_LIST(SeasonFishDataViewModel)
SW_WIRE_INSTANTIATE_WITH_LIST(QuestViewModel)
SW_WIRE_INSTANTIATE_WITH_LIST(QuestsFullInfoModel)
SW_WIRE_INSTANTIATE_WITH_LIST(UserQuestProgressViewModel)
SW_WIRE_INSTANTIATE_WITH_LIST(UnclaimedRewardViewModel)
SW_WIRE_INSTANTIATE_WITH_LIST(FishScoreAchievementViewModel)
SW_WIRE_INSTANTIATE_WITH_LIST(PositionalAchievementViewModel)
SW_WIRE_INSTANTIATE_WITH_LIST(AchievementsListModel)

SW_WIRE_INSTANTIATE_WITH_LIST(FishUpdateData)
SW_WIRE_INSTANTIATE_WITH_LIST(ChestStateData)
SW_WIRE_INSTANTIATE_WITH_LIST(ChestFastOpenStateData)
SW_WIRE_INSTANTIATE_WITH_LIST(ChestSkipOptionsData)
SW_WIRE_INSTANTIATE_WITH_LIST(OpenChestRewards)
SW_WIRE_INSTANTIATE_WITH_LIST(LicenseUniversalStateData)
SW_WIRE_INSTANTIATE_WITH_LIST(LicenseStateData)
SW_WIRE_INSTANTIATE_WITH_LIST(FreeCoinsStateData)
SW_WIRE_INSTANTIATE_WITH_LIST(ClaimFreeCoinsData)
SW_WIRE_INSTANTIATE_WITH_LIST(FreeVipPointsStateData)
SW_WIRE_INSTANTIATE_WITH_LIST(ClaimFreePointsData)
SW_WIRE_INSTANTIATE_WITH_LIST(LicenseData)

SW_WIRE_INSTANTIATE_WITH_LIST(SignInReply)
SW_WIRE_INSTANTIATE_WITH_LIST(ErrorDetail)
SW_WIRE_INSTANTIATE_WITH_LIST(ErrorReply)
SW_WIRE_INSTANTIATE_WITH_LIST(AccountReply)

// Player id lists, the body of the users-ranking and users calls.
SW_WIRE_INSTANTIATE(std::vector<std::string>)

}  // namespace sw
