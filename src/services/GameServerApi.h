#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/data/CompetitionsDataSO.h"
#include "protocol/GameServerModels.h"
#include "services/RestClient.h"

// The game server's calls, one static class per controller of the server. Each call sends one request to the server in
// use (ApiServerSettingsContainer) as the signed-in player, whom the bearer header names, and ends in exactly one of
// its callbacks: `callback` with the result, or `errorCallback` with the RequestError. Either may be empty, and an
// empty errorCallback drops the failure. A model that the server answers without content comes as an empty optional.
// The owner, when given, cancels the request and both callbacks when it is destroyed. A final 404 also raises
// RestClient::OnNetworkError, after errorCallback.
//
// Texts that go into a path (player ids, reward ids, search prompts) go as one path segment each, percent-encoded, so
// that the server receives them unchanged whatever they hold.
namespace sw {

template <class T>
using ApiCallback = std::function<void(const T&)>;
using ApiErrorCallback = std::function<void(const RequestError&)>;

class AchievementsApiService {
public:
    static constexpr const char* ControllerRoute = "api/achievements/";

    // The trophies, diplomas and medals of the player.
    static void GetAchievementsForUser(ApiCallback<std::optional<AchievementsListModel>> callback,
                                       ApiErrorCallback errorCallback, Guard owner = Guard::Always());
};

class CompetitionsApiService {
public:
    static constexpr const char* ControllerRoute = "api/competitions/";
    // The last current competition received, as JSON.
    static constexpr const char* CURRENT_COMPETITION_KEY = "CurrentCompetition";

    // The current competition. With `cached`, a stored answer whose competition has not ended yet answers at once and
    // nothing is sent; otherwise the server is asked and its answer (or null, for none) is stored before the callback.
    static void GetCurrentCompetitionData(ApiCallback<std::optional<CompetitionViewModel>> callback,
                                          ApiErrorCallback errorCallback, bool cached, Guard owner = Guard::Always());
    static void GetCurrentCompetitionRanking(ApiCallback<std::vector<UserCompetitionRankingModel>> callback,
                                             ApiErrorCallback errorCallback, Guard owner = Guard::Always());
    // Rows of those players; an empty list asks for the player's own row.
    static void GetUsersCompetitionRanking(std::vector<std::string> usersIds,
                                           ApiCallback<std::vector<UserCompetitionRankingModel>> callback,
                                           ApiErrorCallback errorCallback, Guard owner = Guard::Always());
    // Reports a catch's value, which the server folds into the player's score by the competition's rule.
    static void ProcessNewUserScore(float points, ApiCallback<HttpResponse> callback, ApiErrorCallback errorCallback,
                                    Guard owner = Guard::Always());

    // The points as the path carries them: at most two decimals, half away from zero, no trailing zeros, "." as the
    // separator (12.5, 3.46, 7).
    static std::string FormatPoints(float points);
    // The start-up map choice's question (FishingDataSO::requestCurrentCompetition): the current competition, the
    // stored answer allowed; no competition counts as a failure.
    static CurrentCompetitionRequest CachedCurrentCompetitionRequest();
};

class QuestsApiService {
public:
    static constexpr const char* ControllerRoute = "api/quests/";

    static void GetCurrentQuests(QuestType questType, ApiCallback<std::optional<QuestsFullInfoModel>> callback,
                                 ApiErrorCallback errorCallback, Guard owner = Guard::Always());
    static void GetUserCurrentProgress(QuestType questType,
                                       ApiCallback<std::vector<UserQuestProgressViewModel>> callback,
                                       ApiErrorCallback errorCallback, Guard owner = Guard::Always());
    // One step more on a quest of the current sets; the answer is the new progress.
    static void IncrementQuestProgressForUser(QuestIdentifier questIdentifier,
                                              ApiCallback<std::optional<UserQuestProgressViewModel>> callback,
                                              ApiErrorCallback errorCallback, Guard owner = Guard::Always());
};

class RewardsApiService {
public:
    static constexpr const char* ControllerRoute = "api/rewards/";

    static void GetUserUnclaimedRewards(ApiCallback<std::vector<UnclaimedRewardViewModel>> callback,
                                        ApiErrorCallback errorCallback, Guard owner = Guard::Always());
    // Marks one won reward of that purchase id as claimed.
    static void ClaimReward(std::string rewardId, ApiCallback<HttpResponse> callback, ApiErrorCallback errorCallback,
                            Guard owner = Guard::Always());
};

class SeasonsApiService {
public:
    static constexpr const char* ControllerRoute = "api/seasons/";

    static void GetSeasonInfo(ApiCallback<std::optional<SeasonViewModel>> callback, ApiErrorCallback errorCallback,
                              Guard owner = Guard::Always());
    static void GetSeasonGlobalRanking(ApiCallback<std::vector<UserViewModel>> callback, ApiErrorCallback errorCallback,
                                       Guard owner = Guard::Always());
    // Rows of those players; an empty list asks for the player's own row.
    static void GetUsersSeasonRanking(std::vector<std::string> usersIds,
                                      ApiCallback<std::vector<UserViewModel>> callback, ApiErrorCallback errorCallback,
                                      Guard owner = Guard::Always());
    static void GetSeasonAllFishData(ApiCallback<std::vector<SeasonFishDataViewModel>> callback,
                                     ApiErrorCallback errorCallback, Guard owner = Guard::Always());
    static void GetSeasonFishData(int fishId, ApiCallback<std::optional<SeasonFishDataViewModel>> callback,
                                  ApiErrorCallback errorCallback, Guard owner = Guard::Always());
    // The season's statistics and records, with one more catch.
    static void UpdateUserOnFishCaught(UserUpdateOnFishModel model, ApiCallback<std::optional<UserViewModel>> callback,
                                       ApiErrorCallback errorCallback, Guard owner = Guard::Always());
};

class SystemStatusApiService {
public:
    static constexpr const char* ControllerRoute = "api/systemstatus/";

    // Any success means that the server can be reached.
    static void HealthCheck(ApiCallback<HttpResponse> callback, ApiErrorCallback errorCallback,
                            Guard owner = Guard::Always());
};

class UsersApiService {
public:
    static constexpr const char* ControllerRoute = "api/users/";

    // A player by id; none when the server does not know the id.
    static void GetUser(std::string userId, ApiCallback<std::optional<UserViewModel>> callback,
                        ApiErrorCallback errorCallback, Guard owner = Guard::Always());
    // The players of those ids that the server knows, in the order given.
    static void GetUsers(std::vector<std::string> usersIds, ApiCallback<std::vector<UserViewModel>> callback,
                         ApiErrorCallback errorCallback, Guard owner = Guard::Always());
    // The players whose nickname holds the text, in any letter case.
    static void GetUsersMatchingSearchPrompt(std::string input, ApiCallback<std::vector<UserViewModel>> callback,
                                             ApiErrorCallback errorCallback, Guard owner = Guard::Always());
    static void RegisterUser(UserCreateModel model, ApiCallback<std::optional<UserViewModel>> callback,
                             ApiErrorCallback errorCallback, Guard owner = Guard::Always());
    static void RenameUser(UserRenameModel model, ApiCallback<std::optional<UserViewModel>> callback,
                           ApiErrorCallback errorCallback, Guard owner = Guard::Always());
    static void AdvanceUserLevel(ApiCallback<std::optional<UserViewModel>> callback, ApiErrorCallback errorCallback,
                                 Guard owner = Guard::Always());
    static void ChangeUserAvatar(int avatarId, ApiCallback<std::optional<UserViewModel>> callback,
                                 ApiErrorCallback errorCallback, Guard owner = Guard::Always());
};

// A text as one segment of a path: percent-encoded, with "." and ".." encoded too, so that no URL parser folds them.
std::string PathSegment(std::string_view text);

}  // namespace sw
