/*
 * Turns the game's calls to its server into HTTP requests. A service method joins its controller's
 * route with an action and its arguments, writes a body as JSON where there is one, and passes all
 * of it to Call, directly or through Get; Call adds the server's address, sends through RestClient
 * and sorts the outcome into the two callbacks. The type that a callback takes decides what the
 * answer is read as. Only the current-competition call keeps something: it stores the answer in
 * the local save and can later answer from there without a request.
 */
#include "services/GameServerApi.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "common/Log.h"
#include "platform/cloud/CloudServices.h"
#include "platform/storage/LocalSave.h"
#include "services/ServerSettings.h"

namespace sw {
namespace {

// Sends one request and routes its outcome. T follows from an ApiCallback argument, so most
// callers need not name it. A body of nullopt means a request without one.
template <class T>
void Call(const char* method, std::string path, std::optional<std::string> body, ApiCallback<T> callback,
          ApiErrorCallback errorCallback, Guard owner) {
    RequestOptions options;
    // Joined as plain text: the routes start without a slash, so the server's address has to end
    // with one.
    options.uri = ApiServerSettingsContainer::GetServerUrl() + path;
    options.method = method;
    options.body = std::move(body);
    // The owner is copied here and again below, not moved, because the request and its
    // continuations both need it.
    RestClient::Send<T>(std::move(options), owner)
        .Then(
            owner,
            [callback = std::move(callback)](const T& result) {
                // Calling an empty std::function would throw std::bad_function_call, hence the
                // test; a caller may pass none.
                if (callback) callback(result);
            },
            [errorCallback = std::move(errorCallback)](const std::exception& failure) {
                // errorCallback can take only a RequestError, so a failure of another type goes to
                // the log instead. A RequestError without an errorCallback is dropped unlogged.
                const auto* error = dynamic_cast<const RequestError*>(&failure);
                if (!error) {
                    Log::Exception(failure);
                } else if (errorCallback) {
                    errorCallback(*error);
                }
            });
}

// A request without a body. T is deduced from an ApiCallback; a lambda in its place needs T
// written out, as in the current-competition call.
template <class T>
void Get(std::string path, ApiCallback<T> callback, ApiErrorCallback errorCallback, Guard owner) {
    Call<T>("GET", std::move(path), std::nullopt, std::move(callback), std::move(errorCallback), std::move(owner));
}

// The cast gives ints and enums one form: an enum goes into the path as its number, not its name.
std::string Number(auto value) { return fmt::to_string(static_cast<std::int64_t>(value)); }

// Nothing comes back for an empty text, for a stored "null" and for JSON that no longer reads as
// the model, so in all three cases the caller goes on to ask the server.
std::optional<CompetitionViewModel> CachedCompetition() {
    const std::string text = Saves().GetString(CompetitionsApiService::CURRENT_COMPETITION_KEY);
    if (text.empty()) return std::nullopt;
    try {
        // "null" records that the server had no current competition. It is not used as an answer,
        // so a competition that has begun since is found by the next request.
        if (text == "null") return std::nullopt;
        return ReadGameServerJson<CompetitionViewModel>(text);
    } catch (const WireError&) {
        return std::nullopt;
    }
}

}  // namespace

std::string PathSegment(std::string_view text) {
    // Only a segment that is exactly "." or ".." has a meaning of its own in a path. Dots within a
    // longer text, as in "a..b", have none and take the ordinary escape.
    if (text == ".") return "%2E";
    if (text == "..") return "%2E%2E";
    return EscapeUrlPart(text);
}

// --- Achievements ---

void AchievementsApiService::GetAchievementsForUser(ApiCallback<std::optional<AchievementsListModel>> callback,
                                                    ApiErrorCallback errorCallback, Guard owner) {
    Get(std::string(ControllerRoute) + "user", std::move(callback), std::move(errorCallback), std::move(owner));
}

// --- Competitions ---

void CompetitionsApiService::GetCurrentCompetitionData(ApiCallback<std::optional<CompetitionViewModel>> callback,
                                                       ApiErrorCallback errorCallback, bool cached, Guard owner) {
    // Without a callback there is nobody to give the stored answer to, so the request goes out
    // even with `cached` and renews the store.
    if (callback && cached) {
        // The end must lie strictly ahead: a competition that ends at this very moment counts as
        // over, and the server is asked.
        if (const auto competition = CachedCompetition(); competition && competition->EndDateUtc > UtcNow()) {
            // Runs before this method returns, so a caller that allows the stored answer must have
            // its own state ready before the call.
            callback(competition);
            return;
        }
    }
    // The type is named because the callback is a lambda, from which T cannot be deduced.
    Get<std::optional<CompetitionViewModel>>(
        std::string(ControllerRoute) + "current-info",
        [callback = std::move(callback)](const std::optional<CompetitionViewModel>& competition) {
            // Stored first, so that a callback which asks again with `cached` meets the new
            // answer. "null" replaces an older competition, which would otherwise stay in the
            // save.
            Saves().SetString(CURRENT_COMPETITION_KEY, competition ? WriteJson(*competition) : "null");
            if (callback) callback(competition);
        },
        std::move(errorCallback), std::move(owner));
}

void CompetitionsApiService::GetCurrentCompetitionRanking(
    ApiCallback<std::vector<UserCompetitionRankingModel>> callback, ApiErrorCallback errorCallback, Guard owner) {
    Get(std::string(ControllerRoute) + "current-ranking", std::move(callback), std::move(errorCallback),
        std::move(owner));
}

void CompetitionsApiService::GetUsersCompetitionRanking(std::vector<std::string> usersIds,
                                                        ApiCallback<std::vector<UserCompetitionRankingModel>> callback,
                                                        ApiErrorCallback errorCallback, Guard owner) {
    // A read, but sent as a POST so that the ids can go in the body. An empty list still sends
    // one, the empty JSON array.
    Call("POST", std::string(ControllerRoute) + "users-ranking", WriteJson(usersIds), std::move(callback),
         std::move(errorCallback), std::move(owner));
}

void CompetitionsApiService::ProcessNewUserScore(float points, ApiCallback<HttpResponse> callback,
                                                 ApiErrorCallback errorCallback, Guard owner) {
    // The points are part of the path and there is no body, which is why their text form matters.
    Call("PATCH", std::string(ControllerRoute) + "score-progress/" + FormatPoints(points), std::nullopt,
         std::move(callback), std::move(errorCallback), std::move(owner));
}

// Rounds on the decimal digits as text, not by float arithmetic, in which 0.125 or 3.456 times 100
// could land beside the intended half. The sign is left off until the end, so rounding up the
// digits is rounding away from zero.
std::string CompetitionsApiService::FormatPoints(float points) {
    // Infinity and NaN have no digits to round and go out as fmt's words for them, such as "nan".
    if (!std::isfinite(points)) return fmt::to_string(points);
    // The float's shortest decimal form, rounded as a decimal, so that 3.456f gives 3.46 and 0.125f gives 0.13.
    char buffer[64];
    // The largest float takes 39 digits in fixed form and the tiniest fewer than 50 characters, so
    // the buffer suffices and the error code needs no test. std::to_chars ignores the locale, so
    // the separator is "." on every device.
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(points), std::chars_format::fixed);
    const std::string shortest(buffer, written.ptr);
    const std::size_t point = shortest.find('.');
    std::string whole = shortest.substr(0, point);
    std::string fraction = point == std::string::npos ? "" : shortest.substr(point + 1);
    // The third decimal alone decides, as later digits cannot move a value across the half: 3.4549
    // goes down to 3.45, 3.455 up to 3.46.
    const bool roundUp = fraction.size() > 2 && fraction[2] >= '5';
    // Cuts or pads to exactly two digits, "5" to "50" and nothing to "00". It must follow the look
    // at the third digit, which it removes.
    fraction.resize(2, '0');
    std::string digits = whole + fraction;
    if (roundUp) {
        // Adds one to the last digit, with the carry. For 9.999 the digits are "999": each 9 turns
        // to 0, i reaches 0 and a 1 goes in front, "1000", which reads as 10.00. For 1.299 the
        // digits "129" become "130".
        std::size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        if (i == 0) {
            digits.insert(digits.begin(), '1');
        } else {
            ++digits[i - 1];
        }
    }
    // Counted from the end, because the carry may have made the whole part one digit longer.
    whole = digits.substr(0, digits.size() - 2);
    fraction = digits.substr(digits.size() - 2);
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    // Judged after rounding and trimming, so that -0.001, which rounds to nothing, gives "0" and
    // not "-0".
    const bool zero = whole.find_first_not_of('0') == std::string::npos && fraction.empty();
    return (points < 0 && !zero ? "-" : "") + whole + (fraction.empty() ? "" : "." + fraction);
}

CurrentCompetitionRequest CompetitionsApiService::CachedCurrentCompetitionRequest() {
    // Both functions are captured by value because the answer may come long after this call has
    // returned. No owner is passed, so nothing cancels the request; whatever the functions touch
    // has to outlive it.
    return [](std::function<void(const CurrentCompetition&)> onAnswer, std::function<void()> onError) {
        GetCurrentCompetitionData(
            [onAnswer, onError](const std::optional<CompetitionViewModel>& competition) {
                if (!competition) {
                    if (onError) onError();
                } else if (onAnswer) {
                    // Only the id and the end date are handed on. With a stored answer this
                    // happens before the request function returns.
                    onAnswer(CurrentCompetition{competition->UnityId, competition->EndDateUtc});
                }
            },
            [onError](const RequestError&) {
                if (onError) onError();
            },
            true);
    };
}

// --- Quests ---

void QuestsApiService::GetCurrentQuests(QuestType questType, ApiCallback<std::optional<QuestsFullInfoModel>> callback,
                                        ApiErrorCallback errorCallback, Guard owner) {
    Get(std::string(ControllerRoute) + "current-quests/" + Number(questType), std::move(callback),
        std::move(errorCallback), std::move(owner));
}

void QuestsApiService::GetUserCurrentProgress(QuestType questType,
                                              ApiCallback<std::vector<UserQuestProgressViewModel>> callback,
                                              ApiErrorCallback errorCallback, Guard owner) {
    Get(std::string(ControllerRoute) + "current-progress/" + Number(questType), std::move(callback),
        std::move(errorCallback), std::move(owner));
}

void QuestsApiService::IncrementQuestProgressForUser(QuestIdentifier questIdentifier,
                                                     ApiCallback<std::optional<UserQuestProgressViewModel>> callback,
                                                     ApiErrorCallback errorCallback, Guard owner) {
    // The quest is named in the path, and neither a body nor an amount goes with it.
    Call("POST", std::string(ControllerRoute) + "update-progress/" + Number(questIdentifier), std::nullopt,
         std::move(callback), std::move(errorCallback), std::move(owner));
}

// --- Rewards ---

void RewardsApiService::GetUserUnclaimedRewards(ApiCallback<std::vector<UnclaimedRewardViewModel>> callback,
                                                ApiErrorCallback errorCallback, Guard owner) {
    Get(std::string(ControllerRoute) + "user-unclaimed", std::move(callback), std::move(errorCallback),
        std::move(owner));
}

void RewardsApiService::ClaimReward(std::string rewardId, ApiCallback<HttpResponse> callback,
                                    ApiErrorCallback errorCallback, Guard owner) {
    // Each call can claim another won reward of the same id, so one claim should mean one call.
    // The id is text, and the escape keeps a "/" in it from splitting the path.
    Get(std::string(ControllerRoute) + "claim-reward/" + PathSegment(rewardId), std::move(callback),
        std::move(errorCallback), std::move(owner));
}

// --- Seasons ---

void SeasonsApiService::GetSeasonInfo(ApiCallback<std::optional<SeasonViewModel>> callback,
                                      ApiErrorCallback errorCallback, Guard owner) {
    Get(std::string(ControllerRoute) + "season-info", std::move(callback), std::move(errorCallback), std::move(owner));
}

void SeasonsApiService::GetSeasonGlobalRanking(ApiCallback<std::vector<UserViewModel>> callback,
                                               ApiErrorCallback errorCallback, Guard owner) {
    Get(std::string(ControllerRoute) + "global-ranking", std::move(callback), std::move(errorCallback),
        std::move(owner));
}

void SeasonsApiService::GetUsersSeasonRanking(std::vector<std::string> usersIds,
                                              ApiCallback<std::vector<UserViewModel>> callback,
                                              ApiErrorCallback errorCallback, Guard owner) {
    Call("POST", std::string(ControllerRoute) + "users-ranking", WriteJson(usersIds), std::move(callback),
         std::move(errorCallback), std::move(owner));
}

void SeasonsApiService::GetSeasonAllFishData(ApiCallback<std::vector<SeasonFishDataViewModel>> callback,
                                             ApiErrorCallback errorCallback, Guard owner) {
    Get(std::string(ControllerRoute) + "season-fish-data", std::move(callback), std::move(errorCallback),
        std::move(owner));
}

void SeasonsApiService::GetSeasonFishData(int fishId, ApiCallback<std::optional<SeasonFishDataViewModel>> callback,
                                          ApiErrorCallback errorCallback, Guard owner) {
    // The same route as for all fish with the id as one more segment; the answer is then a single
    // model, or none, instead of a list.
    Get(std::string(ControllerRoute) + "season-fish-data/" + Number(fishId), std::move(callback),
        std::move(errorCallback), std::move(owner));
}

void SeasonsApiService::UpdateUserOnFishCaught(UserUpdateOnFishModel model,
                                               ApiCallback<std::optional<UserViewModel>> callback,
                                               ApiErrorCallback errorCallback, Guard owner) {
    Call("PATCH", std::string(ControllerRoute) + "fish-caught", WriteJson(model), std::move(callback),
         std::move(errorCallback), std::move(owner));
}

// --- System status ---

void SystemStatusApiService::HealthCheck(ApiCallback<HttpResponse> callback, ApiErrorCallback errorCallback,
                                         Guard owner) {
    Get(std::string(ControllerRoute) + "health", std::move(callback), std::move(errorCallback), std::move(owner));
}

// --- Users ---

void UsersApiService::GetUser(std::string userId, ApiCallback<std::optional<UserViewModel>> callback,
                              ApiErrorCallback errorCallback, Guard owner) {
    Get(std::string(ControllerRoute) + "user/" + PathSegment(userId), std::move(callback), std::move(errorCallback),
        std::move(owner));
}

void UsersApiService::GetUsers(std::vector<std::string> usersIds, ApiCallback<std::vector<UserViewModel>> callback,
                               ApiErrorCallback errorCallback, Guard owner) {
    // Ids in a JSON body need no path escape, and a long list does not lengthen the address.
    Call("POST", std::string(ControllerRoute) + "users", WriteJson(usersIds), std::move(callback),
         std::move(errorCallback), std::move(owner));
}

void UsersApiService::GetUsersMatchingSearchPrompt(std::string input, ApiCallback<std::vector<UserViewModel>> callback,
                                                   ApiErrorCallback errorCallback, Guard owner) {
    // The prompt is free text: unescaped, a "/" would add a segment and a "?" would begin the
    // query.
    Get(std::string(ControllerRoute) + "search/" + PathSegment(input), std::move(callback), std::move(errorCallback),
        std::move(owner));
}

void UsersApiService::RegisterUser(UserCreateModel model, ApiCallback<std::optional<UserViewModel>> callback,
                                   ApiErrorCallback errorCallback, Guard owner) {
    Call("POST", std::string(ControllerRoute) + "register", WriteJson(model), std::move(callback),
         std::move(errorCallback), std::move(owner));
}

void UsersApiService::RenameUser(UserRenameModel model, ApiCallback<std::optional<UserViewModel>> callback,
                                 ApiErrorCallback errorCallback, Guard owner) {
    Call("PUT", std::string(ControllerRoute) + "rename", WriteJson(model), std::move(callback),
         std::move(errorCallback), std::move(owner));
}

void UsersApiService::AdvanceUserLevel(ApiCallback<std::optional<UserViewModel>> callback,
                                       ApiErrorCallback errorCallback, Guard owner) {
    // Neither player nor level is named: the player is known from the bearer header, and the
    // answer brings the player's new data.
    Call("PUT", std::string(ControllerRoute) + "levelup", std::nullopt, std::move(callback), std::move(errorCallback),
         std::move(owner));
}

void UsersApiService::ChangeUserAvatar(int avatarId, ApiCallback<std::optional<UserViewModel>> callback,
                                       ApiErrorCallback errorCallback, Guard owner) {
    // The avatar's number in the path is the whole message, so no body is sent.
    Call("PUT", std::string(ControllerRoute) + "change-avatar/" + Number(avatarId), std::nullopt, std::move(callback),
         std::move(errorCallback), std::move(owner));
}

}  // namespace sw
