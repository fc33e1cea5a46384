/*
 * Decides for each score rule whether a catch counts and which value it reports. A rule looks the
 * fish's id up in its own list or dictionary, checks its further condition if it has one, and
 * leaves with kNotCounted at the first mismatch. The rules change neither themselves nor the
 * fishing data. Callers must test the bool, since a counted catch can also carry the value 0.
 */
#include "economy/competitions/CompetitionScoreSystems.h"

#include <algorithm>

#include "core/data/FishSO.h"
#include "core/data/FishingDataSO.h"
#include "core/data/MapSO.h"

namespace sw {
namespace {

constexpr std::pair<bool, float> kNotCounted{false, 0.f};

// May be null; each rule checks the result before it reads the id.
const FishSO* Fish(const FishingDataSO& data) { return data.fish.Get(); }
float Weight(const FishingDataSO& data) { return data.fishWeightData.fishWeightKg; }

}  // namespace

// With the list {3, 7} and 5 points, fish 7 gives (true, 5) and fish 4 gives (false, 0). An id
// listed twice still earns the points once.
std::pair<bool, float> CompetitionsScoreSystemPointsForEveryFish::GetNewCompetitionScore(
    const FishingDataSO& fishingDataSO) const {
    const FishSO* fish = Fish(fishingDataSO);
    if (!fish || std::ranges::find(participatingFishId, fish->id) == participatingFishId.end()) return kNotCounted;
    return {true, static_cast<float>(pointsForFish)};
}

std::pair<bool, float> CompetitionsScoreSystemFishBasedPoints::GetNewCompetitionScore(
    const FishingDataSO& fishingDataSO) const {
    const FishSO* fish = Fish(fishingDataSO);
    // Find gives a pointer, which keeps a fish listed with 0 points (true, 0) apart from an
    // unlisted one (null).
    const std::int32_t* points = fish ? fishPointsDictionary.Find(fish->id) : nullptr;
    if (!points) return kNotCounted;
    return {true, static_cast<float>(*points)};
}

std::pair<bool, float> CompetitionsScoreSystemSumBasedTimeOfDay::GetNewCompetitionScore(
    const FishingDataSO& fishingDataSO) const {
    const FishSO* fish = Fish(fishingDataSO);
    const TimeOfDay* timeOfDay = fish ? fishTimeOfDayDictionary.Find(fish->id) : nullptr;
    const MapSO* map = fishingDataSO.map.Get();
    // The null checks must stay first, as the comparison dereferences both pointers.
    if (!timeOfDay || !map || *timeOfDay != map->GetTimeOfDay()) return kNotCounted;
    return {true, Weight(fishingDataSO)};
}

std::pair<bool, float> CompetitionsScoreSystemSumBasedFishingMethod::GetNewCompetitionScore(
    const FishingDataSO& fishingDataSO) const {
    const FishSO* fish = Fish(fishingDataSO);
    const FishingMethod* method = fish ? fishFishingMethodDictionary.Find(fish->id) : nullptr;
    // The method comes from the catch's general data, so this rule works without a map.
    if (!method || *method != fishingDataSO.fishingGeneralData.fishingMethod) return kNotCounted;
    return {true, Weight(fishingDataSO)};
}

std::pair<bool, float> CompetitionsScoreSystemSumBasedWaterDepth::GetNewCompetitionScore(
    const FishingDataSO& fishingDataSO) const {
    const FishSO* fish = Fish(fishingDataSO);
    const WaterDepth* depth = fish ? fishWaterDepthDictionary.Find(fish->id) : nullptr;
    const MapSO* map = fishingDataSO.map.Get();
    if (!depth || !map) return kNotCounted;
    // The depth belongs to the spot where the line ends, so one map can give different depths for
    // the same fish.
    if (*depth != map->GetClosestFastTravelPoint(fishingDataSO.rodData.lineEndPosition).waterDepth) return kNotCounted;
    return {true, Weight(fishingDataSO)};
}

// The exact-weight and biggest-weight rules inherit this method unchanged.
std::pair<bool, float> CompetitionsScoreSystemSumBased::GetNewCompetitionScore(
    const FishingDataSO& fishingDataSO) const {
    const FishSO* fish = Fish(fishingDataSO);
    if (!fish || std::ranges::find(fishIds, fish->id) == fishIds.end()) return kNotCounted;
    return {true, Weight(fishingDataSO)};
}

}  // namespace sw
