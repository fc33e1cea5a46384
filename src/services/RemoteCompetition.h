#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe.hpp>

namespace sw {

// The score rules of competitions; also the tag of a competition's entry in remote configuration.
enum class CompetitionScoreSystemTypes : std::int32_t {
    PointsForEveryFish = 0,
    FishBasedPoints = 1,
    SumBasedTimeOfDay = 2,
    SumBasedFishingMethod = 3,
    SumBased = 4,
    WeightExact = 5,
    SumBasedWaterDepth = 6,
    WeightBiggest = 7,
    SumBasedLimitedNumber = 8,
};
BOOST_DESCRIBE_ENUM(CompetitionScoreSystemTypes, PointsForEveryFish, FishBasedPoints, SumBasedTimeOfDay,
                    SumBasedFishingMethod, SumBased, WeightExact, SumBasedWaterDepth, WeightBiggest,
                    SumBasedLimitedNumber)

// An entry of "COMPETITION_LIST": the key that holds a competition's record, and the rule of that record.
struct CompetitionRemoteData {
    std::string remoteName;
    CompetitionScoreSystemTypes scoreType = CompetitionScoreSystemTypes::PointsForEveryFish;
};
BOOST_DESCRIBE_STRUCT(CompetitionRemoteData, (), (remoteName, scoreType))

struct CompetitionRemoteDataRoot {
    std::vector<CompetitionRemoteData> remoteData;
};
BOOST_DESCRIBE_STRUCT(CompetitionRemoteDataRoot, (), (remoteData))

// A competition that remote configuration can redefine: the competition assets of every score rule take their
// records through this. A record is the JSON object {"competitionData", "competitionScoreSystem"} of the rule's record
// type, read with member names exactly as the fields; its competitionData.id names the competition it is for.
class RemoteCompetition {
public:
    virtual ~RemoteCompetition() = default;

    // The client's id of the competition, which records name.
    virtual std::int32_t GetRemoteCompetitionId() const = 0;
    // The score rule that the competition follows: only records of that rule apply to it.
    virtual CompetitionScoreSystemTypes GetScoreSystemType() const = 0;
    // Replaces the competition's definition and score rule with the record's (OverrideDefaultData). Throws JsonError
    // for a text that is not a record of the rule, changing nothing.
    virtual void OverrideFromRemote(std::string_view recordJson) = 0;
};

}  // namespace sw
