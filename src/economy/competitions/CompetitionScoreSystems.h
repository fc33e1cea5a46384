#pragma once

#include <utility>
#include <vector>

#include "core/data/FishingTypes.h"
#include "core/util/SerializedDictionary.h"

namespace sw {

class FishingDataSO;

class FishPointsDictionary : public InspectorSerializedDictionary<std::int32_t, std::int32_t> {};
class FishTimeOfDayDictionary : public InspectorSerializedDictionary<std::int32_t, TimeOfDay> {};
class FishWaterDepthDictionary : public InspectorSerializedDictionary<std::int32_t, WaterDepth> {};
class FishFishingMethodDictionary : public InspectorSerializedDictionary<std::int32_t, FishingMethod> {};

// A competition's score rule: whether a landed fish counts, and the value reported for it. The fish and its weight
// (the drawn weight with the equipment's weight bonus) are read from the fishing data. (false, 0) when it does not
// count.
struct CompetitionsScoreSystem {
    virtual ~CompetitionsScoreSystem() = default;
    virtual std::pair<bool, float> GetNewCompetitionScore(const FishingDataSO& fishingDataSO) const = 0;
};
BOOST_DESCRIBE_STRUCT(CompetitionsScoreSystem, (), ())

// The same points for every listed fish.
struct CompetitionsScoreSystemPointsForEveryFish : CompetitionsScoreSystem {
    std::vector<std::int32_t> participatingFishId;
    std::int32_t pointsForFish = 0;

    std::pair<bool, float> GetNewCompetitionScore(const FishingDataSO& fishingDataSO) const override;
};
BOOST_DESCRIBE_STRUCT(CompetitionsScoreSystemPointsForEveryFish, (CompetitionsScoreSystem),
                      (participatingFishId, pointsForFish))

// Each listed fish's own points, 0 included.
struct CompetitionsScoreSystemFishBasedPoints : CompetitionsScoreSystem {
    FishPointsDictionary fishPointsDictionary;

    std::pair<bool, float> GetNewCompetitionScore(const FishingDataSO& fishingDataSO) const override;
};
BOOST_DESCRIBE_STRUCT(CompetitionsScoreSystemFishBasedPoints, (CompetitionsScoreSystem), (fishPointsDictionary))

// The weight of a listed fish caught at its time of day.
struct CompetitionsScoreSystemSumBasedTimeOfDay : CompetitionsScoreSystem {
    FishTimeOfDayDictionary fishTimeOfDayDictionary;

    std::pair<bool, float> GetNewCompetitionScore(const FishingDataSO& fishingDataSO) const override;
};
BOOST_DESCRIBE_STRUCT(CompetitionsScoreSystemSumBasedTimeOfDay, (CompetitionsScoreSystem), (fishTimeOfDayDictionary))

// The weight of a listed fish caught by its method.
struct CompetitionsScoreSystemSumBasedFishingMethod : CompetitionsScoreSystem {
    FishFishingMethodDictionary fishFishingMethodDictionary;

    std::pair<bool, float> GetNewCompetitionScore(const FishingDataSO& fishingDataSO) const override;
};
BOOST_DESCRIBE_STRUCT(CompetitionsScoreSystemSumBasedFishingMethod, (CompetitionsScoreSystem),
                      (fishFishingMethodDictionary))

// The weight of a listed fish caught at its depth: that of the map's fast-travel point nearest to the line's end.
struct CompetitionsScoreSystemSumBasedWaterDepth : CompetitionsScoreSystem {
    FishWaterDepthDictionary fishWaterDepthDictionary;

    std::pair<bool, float> GetNewCompetitionScore(const FishingDataSO& fishingDataSO) const override;
};
BOOST_DESCRIBE_STRUCT(CompetitionsScoreSystemSumBasedWaterDepth, (CompetitionsScoreSystem), (fishWaterDepthDictionary))

// The weight of a listed fish. The server sums, keeps the biggest or the nearest to a target by the competition;
// these three differ only in name.
struct CompetitionsScoreSystemSumBased : CompetitionsScoreSystem {
    std::vector<std::int32_t> fishIds;

    std::pair<bool, float> GetNewCompetitionScore(const FishingDataSO& fishingDataSO) const override;
};
BOOST_DESCRIBE_STRUCT(CompetitionsScoreSystemSumBased, (CompetitionsScoreSystem), (fishIds))

struct CompetitionsScoreSystemWeightExact : CompetitionsScoreSystemSumBased {};
BOOST_DESCRIBE_STRUCT(CompetitionsScoreSystemWeightExact, (CompetitionsScoreSystemSumBased), ())

struct CompetitionsScoreSystemWeightBiggest : CompetitionsScoreSystemSumBased {};
BOOST_DESCRIBE_STRUCT(CompetitionsScoreSystemWeightBiggest, (CompetitionsScoreSystemSumBased), ())

}  // namespace sw
