/*
 * Turns records into JSON and back for the functions declared in Wire.h. Reading goes from text
 * through ReadText, which parses, to Read, which fills a record; writing goes through Write, which
 * builds a JSON tree that WriteJson then dumps as text. The macros at the end bind these
 * file-local templates to the public functions, one set for each listed type. A parse failure or a
 * JsonError leaves here as a WireError, so callers handle one error type for bad input.
 */
#include "protocol/Wire.h"

#include <nlohmann/json.hpp>

#include "common/json/Json.h"
#include "protocol/CloudCodeRecords.h"
#include "protocol/CloudRecords.h"
#include "protocol/GameServerModels.h"

namespace sw {
namespace {

// Only reading has this choice: Write passes JsonMode::Server itself, so cloud records are written
// in that mode too.
JsonMode ModeOf(bool ignoreCase) { return ignoreCase ? JsonMode::Server : JsonMode::Plain; }

template <class T>
T Read(const nlohmann::ordered_json& json, bool ignoreCase) {
    // Starting from the record's own defaults is what lets a missing member keep its default. If
    // reading throws halfway, the partly filled value is dropped and never reaches the caller.
    T value{};
    try {
        ReadJson(JsonNode(json), value, ModeOf(ignoreCase));
    } catch (const JsonError& error) {
        throw WireError(error.what());
    }
    return value;
}

template <class T>
T ReadText(std::string_view text, bool ignoreCase) {
    // With the last argument false, the parser reports bad text as a discarded value instead of
    // throwing its own exception type. Empty text ends up here too, while the bare text null
    // parses and goes on to Read.
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(text, nullptr, false);
    if (json.is_discarded()) throw WireError("The body is not valid JSON");
    return Read<T>(json, ignoreCase);
}

// Shared by WriteJson and ToJson, so the text and the tree of a record have the same content. The
// ordered JSON type keeps members in the order they were written rather than sorting them by name.
template <class T>
nlohmann::ordered_json Write(const T& value) {
    nlohmann::ordered_json json;
    JsonWriter writer(json);
    WriteJson(writer, value, JsonMode::Server);
    return json;
}

}  // namespace

// Instantiates the functions of Wire.h for one type.
#define SW_WIRE_INSTANTIATE(TYPE)                                              \
    template <>                                                                \
    std::string WriteJson<TYPE>(const TYPE& value) {                           \
        return Write(value).dump();                                            \
    }                                                                          \
    template <>                                                                \
    TYPE ReadGameServerJson<TYPE>(std::string_view text) {                     \
        return ReadText<TYPE>(text, true);                                     \
    }                                                                          \
    template <>                                                                \
    TYPE ReadPlainJson<TYPE>(std::string_view text) {                          \
        return ReadText<TYPE>(text, false);                                    \
    }                                                                          \
    template <>                                                                \
    nlohmann::ordered_json ToJson<TYPE>(const TYPE& value) {                   \
        return Write(value);                                                   \
    }                                                                          \
    template <>                                                                \
    TYPE FromJson<TYPE>(const nlohmann::ordered_json& json, bool ignoreCase) { \
        return Read<TYPE>(json, ignoreCase);                                   \
    }

// The type is passed as a single macro argument, so a type with a bare comma, such as a map of two
// types, would be split by the preprocessor and fail to compile.
#define SW_WIRE_INSTANTIATE_WITH_LIST(TYPE) \
    SW_WIRE_INSTANTIATE(TYPE)               \
    SW_WIRE_INSTANTIATE(std::vector<TYPE>)

// Wire.h only declares the templates, so a record without an entry in this list compiles at the
// call but fails at link time. Listing a type twice is a redefinition error.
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
SW_WIRE_INSTANTIATE_WITH_LIST(CompetitionRemoteData)
SW_WIRE_INSTANTIATE_WITH_LIST(CompetitionRemoteDataRoot)

// Player id lists, the body of the users-ranking and users calls.
SW_WIRE_INSTANTIATE(std::vector<std::string>)

}  // namespace sw
