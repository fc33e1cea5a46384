#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/AssetKey.h"
#include "common/DateTime.h"
#include "core/util/SerializedDictionary.h"
#include "platform/async/Event.h"
#include "platform/async/Task.h"
#include "platform/data/DataAsset.h"
#include "services/RemoteCompetition.h"

namespace sw {

class FishingDataSO;

// How a competition's scores are shown: counts and points as numbers, the other three as weights.
enum class CompetitionScoreType : std::int32_t {
    FishCount = 0,
    WeightSum = 1,
    WeightBiggest = 2,
    PointsMost = 3,
    WeightExact = 4,
};
BOOST_DESCRIBE_ENUM(CompetitionScoreType, FishCount, WeightSum, WeightBiggest, PointsMost, WeightExact)

// A competition as the game shows it. A remote override replaces it whole.
struct CompetitionData {
    std::int32_t id = 0;           // the game's id: key of remote overrides and of the competition diplomas
    std::string serverIdentifier;  // the game services' id of the competition
    LocalizedText competitionName;
    // The rules; for WeightExact with one number per reward tier, "weight_tier{N}_kg", and "target_weight" and
    // "weight_unit", which the rules screen fills.
    LocalizedText competitionInfo;
    std::int32_t competitionMapId = 0;  // 0 means none
    AssetReference competitionMenuIconAsset;
    AssetReference competitionRulesIconAsset;
    AssetReference competitionInGameIconAsset;
    AssetReference competitionWorldMapIconAsset;
    std::vector<std::int32_t> competitionFishId;  // the fish shown as the competition's
    CompetitionScoreType scoreType = CompetitionScoreType::FishCount;
};
BOOST_DESCRIBE_STRUCT(CompetitionData, (),
                      (id, serverIdentifier, competitionName, competitionInfo, competitionMapId,
                       competitionMenuIconAsset, competitionRulesIconAsset, competitionInGameIconAsset,
                       competitionWorldMapIconAsset, competitionFishId, scoreType))

// One competition that may run. Each score rule derives its own kind, which decides which landed fish count and with
// what value, and reports them to the game server. Remote configuration may replace its definition and rule.
class CompetitionBaseSO : public DataAsset, public RemoteCompetition {
public:
    CompetitionData competitionData;
    Event<> OnScoreUpdated;  // when the server accepted a score of this competition

    // Reports a landed fish: true when a score request was started for it, false when it does not count.
    virtual Task<bool> SendCompetitionDataToServer(FishingDataSO& fishingData) = 0;
    std::int32_t GetRemoteCompetitionId() const override { return competitionData.id; }
    void RaiseOnScoreUpdated() {
        if (OnScoreUpdated.HasListeners()) OnScoreUpdated.Raise();
    }
};
BOOST_DESCRIBE_STRUCT(CompetitionBaseSO, (DataAsset), (competitionData))

class CompetitionScoreTypeResultTemplateDictionary
    : public InspectorSerializedDictionary<CompetitionScoreType, AssetReference> {};

// Every competition the game knows, and the one that catches count for now.
class CompetitionsDataSO : public DataAsset {
public:
    std::vector<DataRef<CompetitionBaseSO>> competitions;
    // The result cell of a ranking row for each display type: in the menu screens, and in the in-map widget.
    CompetitionScoreTypeResultTemplateDictionary templatesForCompetitionScoreType;
    CompetitionScoreTypeResultTemplateDictionary templatesForCompetitionScoreTypeInGame;

    CompetitionBaseSO* ActiveCompetition = nullptr;  // live: set by the competition screens; none until then

    CompetitionBaseSO* GetCompetitionById(int competitionId) const;
    // The competition of that game-services id, or null.
    CompetitionBaseSO* GetCompetitionByServicesId(std::string_view serverIdentifier) const;
    CompetitionBaseSO* FindByServerIdentifier(std::string_view serverIdentifier) const {
        return GetCompetitionByServicesId(serverIdentifier);
    }
    // The result cell for the active competition's display type; empty when the type has none. Needs an active one.
    AssetReference GetResultTemplateForActiveCompetition(bool inGame) const;
};
BOOST_DESCRIBE_STRUCT(CompetitionsDataSO, (DataAsset),
                      (competitions, templatesForCompetitionScoreType, templatesForCompetitionScoreTypeInGame))

// The competition that the game server says runs now, as far as the start-up map choice reads it.
struct CurrentCompetition {
    std::string serverIdentifier;
    DateTime endDateUtc;
};

// Asks the game server for the running competition, a stored copy allowed, and calls one of the two: with the answer,
// or on a failure. A stored copy may answer before the request returns.
using CurrentCompetitionRequest =
    std::function<void(std::function<void(const CurrentCompetition&)> onAnswer, std::function<void()> onError)>;

}  // namespace sw
