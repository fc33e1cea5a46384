#pragma once

#include <cstdint>

#include <boost/describe.hpp>

#include "core/persistence/CloudSaveData.h"

namespace sw {

// How many qualifying catches of one competition the limited-number rule reports, and how many it has reported in
// the competition that started at startDateTicks.
struct CompetitionMaxFishLimitSaveData {
    std::int32_t maxLimit = 0;
    std::int32_t currentCaught = 0;
    std::int64_t startDateTicks = 0;

    bool operator==(const CompetitionMaxFishLimitSaveData&) const = default;
};
BOOST_DESCRIBE_STRUCT(CompetitionMaxFishLimitSaveData, (), (maxLimit, currentCaught, startDateTicks))

// The catch cap's cloud-save record. It is read once in the process, on the first use; after that the record held is
// the reference, and every change is saved (local mirror, then cloud).
class CompetitionMaxFishLimitCloudSaveData : public CloudSaveData<CompetitionMaxFishLimitSaveData> {
public:
    std::int32_t defaultMaxLimit = 0;  // the limit of a record that exists nowhere yet

    CompetitionMaxFishLimitCloudSaveData(std::string cloudKey, std::int32_t defaultMaxLimit)
        : CloudSaveData(std::move(cloudKey)), defaultMaxLimit(defaultMaxLimit) {}

    Task<> CheckForUpdate();
    Task<bool> RequestIfCanSendNewScore();
    Task<bool> IsTournamentNew(std::int64_t currentTournamentStartTicks);
    // A first catch of a new competition: the count restarts at 1; the limit stays.
    Task<bool> OnNewTournament(std::int64_t ticks);
    Task<bool> OnNewScoreSaved();

    const CompetitionMaxFishLimitSaveData& GetRecord() const { return saveData; }
};

}  // namespace sw
