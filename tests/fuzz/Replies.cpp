/*
 * Feeds a fuzzed reply body to the parser that the input's first line names. A table maps names to
 * plain function pointers, which are instances of a few reader templates, one template per way of
 * parsing. Each reader swallows the one error type that stands for a refused body; any other
 * exception passes through to the caller and shows up as a fault. The parsed values are dropped,
 * since what counts is how the parsing ends.
 */
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "FuzzTargets.h"
#include "common/OrderedMap.h"
#include "common/json/Json.h"
#include "core/persistence/CompetitionMaxFishLimitCloudSaveData.h"
#include "core/persistence/EquipmentPartsSaveData.h"
#include "core/persistence/PlayerSaveData.h"
#include "core/persistence/PurchasedPacksCloudSaveData.h"
#include "economy/competitions/Competitions.h"
#include "economy/shop/CloudSaveItemsParser.h"
#include "platform/cloud/Economy.h"
#include "platform/cloud/Friends.h"
#include "protocol/CloudCodeRecords.h"
#include "protocol/CloudRecords.h"
#include "protocol/GameServerModels.h"
#include "services/RestClient.h"

namespace sw::fuzz {
namespace {

using Reader = void (*)(const std::string& body);

// A game server's answer, read as the REST client reads it for its caller: a model or a list of them.
template <class T>
void ReadAnswer(const std::string& body) {
    // The status is fixed at 200, so an input varies the body alone and answers with an error
    // status are not exercised here.
    HttpResponse response;
    response.status = 200;
    response.body = body;
    try {
        rest_detail::ReadResponse<T>(response, true);
    } catch (const RequestError&) {
    }
}

// A record of cloud code, remote configuration or the cloud's own routes, names matched exactly.
template <class T>
void ReadCloudRecord(const std::string& body) {
    // Catching WireError and nothing wider is the check itself: a JsonError or a standard library
    // exception that got out of this reader would not be taken for a refusal, unless it derived
    // from WireError.
    try {
        ReadPlainJson<T>(body);
    } catch (const WireError&) {
    }
}

// A record that the cloud client or a cloud save reads with the plain JSON reader.
template <class T>
void ReadPlainRecord(const std::string& body) {
    try {
        FromJson<T>(body, JsonMode::Plain);
    } catch (const JsonError&) {
    }
}

// A competition's record from remote configuration, over the competition of its score rule.
template <class Competition>
void ReadRemoteCompetition(const std::string& body) {
    // A fresh competition for each input, so fields overridden by one body cannot carry over into
    // the next and a finding can be repeated from its input alone.
    Competition competition;
    try {
        competition.OverrideFromRemote(body);
    } catch (const JsonError&) {
    }
}

// Takes the body as the custom data itself, so the fuzzer reaches this parser without first having
// to build a valid purchase around it; ReadPurchase covers the nested way.
void ReadCustomData(const std::string& body) {
    try {
        CloudSaveItemsParser::ParseCustomCloudSave(body);
    } catch (const JsonError&) {
    }
}

// A purchase's answer, then its custom data, as the shop reads the rewards of a pack.
void ReadPurchase(const std::string& body) {
    try {
        // Two parses in a row: the purchase is read first, then the text held in its custom data
        // goes through a parser of its own. A JsonError from either one counts as a refusal, and
        // when the first throws the second does not run.
        CloudSaveItemsParser::ParseCustomCloudSave(FromJson<PurchaseResult>(body, JsonMode::Plain).customData.text);
    } catch (const JsonError&) {
    }
}

// Registers a model under two names: "QuestViewModel" reads one and "QuestViewModel[]" a list. The
// single form reads into an optional, so the absence of a model has a value too. Registering a
// name again would silently replace its earlier reader.
template <class T>
void AddGameServerModel(std::map<std::string, Reader>& readers, const std::string& name) {
    readers[name] = &ReadAnswer<std::optional<T>>;
    readers[name + "[]"] = &ReadAnswer<std::vector<T>>;
}

// Same naming as for the game server's models, but the single record is read as a bare T, with no
// optional around it.
template <class T>
void AddCloudRecord(std::map<std::string, Reader>& readers, const std::string& name) {
    readers[name] = &ReadCloudRecord<T>;
    readers[name + "[]"] = &ReadCloudRecord<std::vector<T>>;
}

// The keys are part of the format of the kept inputs. After a key is renamed, inputs that still
// carry the old name match no reader and pass without testing anything, so their first lines have
// to change with it.
const std::map<std::string, Reader>& Readers() {
    // Filled in a lambda so that the map can be const; a static local is initialised once, on the
    // first call.
    static const std::map<std::string, Reader> readers = [] {
        std::map<std::string, Reader> all;
        AddGameServerModel<UserViewModel>(all, "UserViewModel");
        AddGameServerModel<RewardViewModel>(all, "RewardViewModel");
        AddGameServerModel<CompetitionTierViewModel>(all, "CompetitionTierViewModel");
        AddGameServerModel<CompetitionViewModel>(all, "CompetitionViewModel");
        AddGameServerModel<UserCompetitionRankingModel>(all, "UserCompetitionRankingModel");
        AddGameServerModel<SeasonViewModel>(all, "SeasonViewModel");
        AddGameServerModel<SeasonFishDataViewModel>(all, "SeasonFishDataViewModel");
        AddGameServerModel<QuestViewModel>(all, "QuestViewModel");
        AddGameServerModel<QuestsFullInfoModel>(all, "QuestsFullInfoModel");
        AddGameServerModel<UserQuestProgressViewModel>(all, "UserQuestProgressViewModel");
        AddGameServerModel<UnclaimedRewardViewModel>(all, "UnclaimedRewardViewModel");
        AddGameServerModel<FishScoreAchievementViewModel>(all, "FishScoreAchievementViewModel");
        AddGameServerModel<PositionalAchievementViewModel>(all, "PositionalAchievementViewModel");
        AddGameServerModel<AchievementsListModel>(all, "AchievementsListModel");

        AddCloudRecord<FishUpdateData>(all, "FishUpdateData");
        AddCloudRecord<ChestStateData>(all, "ChestStateData");
        AddCloudRecord<ChestFastOpenStateData>(all, "ChestFastOpenStateData");
        AddCloudRecord<ChestSkipOptionsData>(all, "ChestSkipOptionsData");
        AddCloudRecord<OpenChestRewards>(all, "OpenChestRewards");
        AddCloudRecord<LicenseUniversalStateData>(all, "LicenseUniversalStateData");
        AddCloudRecord<LicenseStateData>(all, "LicenseStateData");
        AddCloudRecord<FreeCoinsStateData>(all, "FreeCoinsStateData");
        AddCloudRecord<ClaimFreeCoinsData>(all, "ClaimFreeCoinsData");
        AddCloudRecord<FreeVipPointsStateData>(all, "FreeVipPointsStateData");
        AddCloudRecord<ClaimFreePointsData>(all, "ClaimFreePointsData");
        AddCloudRecord<LicenseData>(all, "LicenseData");
        AddCloudRecord<SignInReply>(all, "SignInReply");
        AddCloudRecord<ErrorReply>(all, "ErrorReply");
        AddCloudRecord<AccountReply>(all, "AccountReply");
        AddCloudRecord<CompetitionRemoteDataRoot>(all, "CompetitionRemoteDataRoot");

        // These are entered by hand because they have one form each: "InventoryItem[]" and
        // "Relationship[]" exist as lists only, and the "[]" is merely part of the key, so it has
        // to agree with the vector type by hand.
        all["CurrencyBalance"] = &ReadPlainRecord<CurrencyBalance>;
        all["Balances"] = &ReadPlainRecord<OrderedMap<std::string, std::int64_t>>;
        all["EconomyConfiguration"] = &ReadPlainRecord<EconomyConfiguration>;
        all["InventoryItem[]"] = &ReadPlainRecord<std::vector<InventoryItem>>;
        all["Relationship[]"] = &ReadPlainRecord<std::vector<Relationship>>;
        all["CloudSave"] = &ReadPlainRecord<std::map<std::string, std::string>>;
        all["PlayerSaveData"] = &ReadPlainRecord<PlayerSaveData>;
        all["VipSaveData"] = &ReadPlainRecord<VipSaveData>;
        all["CompetitionMaxFishLimitSaveData"] = &ReadPlainRecord<CompetitionMaxFishLimitSaveData>;
        all["EquipmentPartsSaveData"] = &ReadPlainRecord<EquipmentPartsSaveData>;
        all["PurchasedPacksSaveData"] = &ReadPlainRecord<PurchasedPacksSaveData>;
        all["PurchaseResult"] = &ReadPurchase;
        all["CustomData"] = &ReadCustomData;

        // The keys here name the score rule rather than the class, so "WeightExact" leads to
        // CompetitionWeightExactFishSO. The body is applied over a default-constructed
        // competition.
        all["PointsForEveryFish"] = &ReadRemoteCompetition<CompetitionPointsForEveryFishSO>;
        all["FishBasedPoints"] = &ReadRemoteCompetition<CompetitionFishBasedPointsFishSO>;
        all["SumBasedTimeOfDay"] = &ReadRemoteCompetition<CompetitionSumBasedTimeOfDaySO>;
        all["SumBasedFishingMethod"] = &ReadRemoteCompetition<CompetitionSumBasedFishingMethodSO>;
        all["SumBased"] = &ReadRemoteCompetition<CompetitionSumBasedSO>;
        all["WeightExact"] = &ReadRemoteCompetition<CompetitionWeightExactFishSO>;
        all["SumBasedWaterDepth"] = &ReadRemoteCompetition<CompetitionSumBasedWaterDepthSO>;
        all["WeightBiggest"] = &ReadRemoteCompetition<CompetitionWeightBiggestFishSO>;
        all["SumBasedLimitedNumber"] = &ReadRemoteCompetition<CompetitionSumBasedLimitedNumberSO>;
        return all;
    }();
    return readers;
}

}  // namespace

void FuzzReplies(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    // Only the first newline splits, so the body may hold more of them. "QuestViewModel[]"
    // followed by a newline and "[]" splits at 16, giving that name and the body "[]". A carriage
    // return before the newline would stay in the name and match no reader.
    const std::size_t newline = input.find('\n');
    if (newline == std::string::npos) return;
    const auto reader = Readers().find(input.substr(0, newline));
    // An unknown name is no fault: the fuzzer mutates the first line as well, and such inputs
    // merely end early.
    if (reader == Readers().end()) return;
    // When the newline is the last character, substr starts at the end of the input and the reader
    // gets an empty body.
    reader->second(input.substr(newline + 1));
}

}  // namespace sw::fuzz
