#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/AssetKey.h"
#include "common/DateTime.h"
#include "platform/data/DataAsset.h"

namespace sw {

// What the game data knows of a competition: which one it is for the game services and on which map its fish live.
struct CompetitionData {
    std::string serverIdentifier;  // the game services' id of the competition
    LocalizedText competitionName;
    std::int32_t competitionMapId = 0;  // 0 means none
    AssetReference competitionWorldMapIconAsset;
};
BOOST_DESCRIBE_STRUCT(CompetitionData, (),
                      (serverIdentifier, competitionName, competitionMapId, competitionWorldMapIconAsset))

// One competition. Each score rule derives its own kind.
class CompetitionBaseSO : public DataAsset {
public:
    CompetitionData competitionData;
};
BOOST_DESCRIBE_STRUCT(CompetitionBaseSO, (DataAsset), (competitionData))

// Every competition the game knows, and the one that catches count for now.
class CompetitionsDataSO : public DataAsset {
public:
    std::vector<DataRef<CompetitionBaseSO>> competitions;

    CompetitionBaseSO* ActiveCompetition = nullptr;  // live: none while no competition is active

    // The competition of that game-services id, or null.
    CompetitionBaseSO* FindByServerIdentifier(std::string_view serverIdentifier) const;
};
BOOST_DESCRIBE_STRUCT(CompetitionsDataSO, (DataAsset), (competitions))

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
