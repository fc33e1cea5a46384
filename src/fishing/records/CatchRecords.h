#pragma once

#include <cstdint>
#include <map>

#include <boost/describe.hpp>

#include "platform/scene/Component.h"

namespace sw {

class FishingDataSO;
class FishSO;

// The personal record of one species: how many were landed and the heaviest.
struct PersonalRecordData {
    std::int32_t Count = 0;
    float HighestWeight = 0;  // kilograms
};
BOOST_DESCRIBE_STRUCT(PersonalRecordData, (), (Count, HighestWeight))

// The season's tally of one species.
struct UserSeasonFishData {
    std::int32_t Count = 0;
    float HighestWeight = 0;  // kilograms
    float WeightSum = 0;      // kilograms
};
BOOST_DESCRIBE_STRUCT(UserSeasonFishData, (), (Count, HighestWeight, WeightSum))

// Keeps the personal record of every species in the local save, from each landed fish. The catch panel reads a
// species' record before the catch counts, to tell a new species and a new record.
class PersonalRecordsController : public Component {
public:
    static constexpr const char* USER_FISH_RECORDS_SAVE_KEY = "UserRecords";
    using Records = std::map<std::int32_t, PersonalRecordData>;  // by species id

    // The saved record of a species, or an empty one; read from the save at every call.
    static PersonalRecordData GetFishPersonalData(const FishSO& fishSO);
    static void FishCaughtEventHandler(FishingDataSO& data, int newFishRankingPoints);

protected:
    void OnStart() override;
};

// Keeps the season's tally of every species in the local save and reports each catch to the season's table on the
// game server, without waiting for its answer.
class SeasonsManager : public Component {
public:
    static constexpr const char* SEASON_USER_FISH_SAVE_KEY = "SeasonUserFish";
    using Records = std::map<std::int32_t, UserSeasonFishData>;  // by species id

    static void FishCaughtEventHandler(FishingDataSO& data, int newFishRankingPoints);

protected:
    void OnStart() override;
};

}  // namespace sw
