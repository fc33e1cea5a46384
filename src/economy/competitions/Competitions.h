#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "common/json/Json.h"
#include "core/data/CompetitionsDataSO.h"
#include "core/persistence/CompetitionMaxFishLimitCloudSaveData.h"
#include "economy/competitions/CompetitionScoreSystems.h"
#include "protocol/GameServerModels.h"

namespace sw {

namespace competition_detail {
// Starts the score request of a counted catch; its success raises the competition's OnScoreUpdated.
void SendScore(CompetitionBaseSO& competition, float score);
}  // namespace competition_detail

// A remote configuration's record of one competition: its definition and its score rule, read with member names
// exactly as the fields. A field that the record lacks keeps its default, not the asset's value.
template <class T>
struct CompetitionRemoteRecord {
    CompetitionData competitionData;
    T competitionScoreSystem;
    BOOST_DESCRIBE_CLASS(CompetitionRemoteRecord, (), (competitionData, competitionScoreSystem), (), ())
};
using CompetitionPointsForEveryFishData = CompetitionRemoteRecord<CompetitionsScoreSystemPointsForEveryFish>;
using CompetitionFishBasedPointsData = CompetitionRemoteRecord<CompetitionsScoreSystemFishBasedPoints>;
using CompetitionSumBasedDataTimeOfDay = CompetitionRemoteRecord<CompetitionsScoreSystemSumBasedTimeOfDay>;
using CompetitionSumBasedDataFishingMethod = CompetitionRemoteRecord<CompetitionsScoreSystemSumBasedFishingMethod>;
using CompetitionSumBasedData = CompetitionRemoteRecord<CompetitionsScoreSystemSumBased>;  // and the limited number
using CompetitionWeightExactData = CompetitionRemoteRecord<CompetitionsScoreSystemWeightExact>;
using CompetitionSumBasedWaterDepthData = CompetitionRemoteRecord<CompetitionsScoreSystemSumBasedWaterDepth>;
using CompetitionWeightBiggestData = CompetitionRemoteRecord<CompetitionsScoreSystemWeightBiggest>;

// A competition whose rule is the score system T: a fish that the rule counts is reported to the game server at
// once, without waiting for the answer.
template <class T, CompetitionScoreSystemTypes Rule>
class CompetitionSO : public CompetitionBaseSO {
public:
    T competitionScoreSystem;

    Task<bool> SendCompetitionDataToServer(FishingDataSO& fishingData) override {
        const auto [send, score] = competitionScoreSystem.GetNewCompetitionScore(fishingData);
        if (!send) return FromResult(false);
        competition_detail::SendScore(*this, score);
        return FromResult(true);
    }
    void OverrideDefaultData(CompetitionData data, T scoreSystem) {
        competitionData = std::move(data);
        competitionScoreSystem = std::move(scoreSystem);
    }
    CompetitionScoreSystemTypes GetScoreSystemType() const override { return Rule; }
    void OverrideFromRemote(std::string_view recordJson) override {
        auto record = FromJson<CompetitionRemoteRecord<T>>(recordJson, JsonMode::Plain);
        OverrideDefaultData(std::move(record.competitionData), std::move(record.competitionScoreSystem));
    }

protected:
    // The general send, for kinds that add steps around it.
    bool SendIfCounted(FishingDataSO& fishingData) {
        const auto [send, score] = competitionScoreSystem.GetNewCompetitionScore(fishingData);
        if (send) competition_detail::SendScore(*this, score);
        return send;
    }
};

class CompetitionPointsForEveryFishSO
    : public CompetitionSO<CompetitionsScoreSystemPointsForEveryFish, CompetitionScoreSystemTypes::PointsForEveryFish> {
};
BOOST_DESCRIBE_STRUCT(CompetitionPointsForEveryFishSO, (CompetitionBaseSO), (competitionScoreSystem))
class CompetitionFishBasedPointsFishSO
    : public CompetitionSO<CompetitionsScoreSystemFishBasedPoints, CompetitionScoreSystemTypes::FishBasedPoints> {};
BOOST_DESCRIBE_STRUCT(CompetitionFishBasedPointsFishSO, (CompetitionBaseSO), (competitionScoreSystem))
class CompetitionSumBasedTimeOfDaySO
    : public CompetitionSO<CompetitionsScoreSystemSumBasedTimeOfDay, CompetitionScoreSystemTypes::SumBasedTimeOfDay> {};
BOOST_DESCRIBE_STRUCT(CompetitionSumBasedTimeOfDaySO, (CompetitionBaseSO), (competitionScoreSystem))
class CompetitionSumBasedFishingMethodSO : public CompetitionSO<CompetitionsScoreSystemSumBasedFishingMethod,
                                                                CompetitionScoreSystemTypes::SumBasedFishingMethod> {};
BOOST_DESCRIBE_STRUCT(CompetitionSumBasedFishingMethodSO, (CompetitionBaseSO), (competitionScoreSystem))
class CompetitionSumBasedSO
    : public CompetitionSO<CompetitionsScoreSystemSumBased, CompetitionScoreSystemTypes::SumBased> {};
BOOST_DESCRIBE_STRUCT(CompetitionSumBasedSO, (CompetitionBaseSO), (competitionScoreSystem))
class CompetitionWeightExactFishSO
    : public CompetitionSO<CompetitionsScoreSystemWeightExact, CompetitionScoreSystemTypes::WeightExact> {};
BOOST_DESCRIBE_STRUCT(CompetitionWeightExactFishSO, (CompetitionBaseSO), (competitionScoreSystem))
class CompetitionSumBasedWaterDepthSO
    : public CompetitionSO<CompetitionsScoreSystemSumBasedWaterDepth, CompetitionScoreSystemTypes::SumBasedWaterDepth> {
};
BOOST_DESCRIBE_STRUCT(CompetitionSumBasedWaterDepthSO, (CompetitionBaseSO), (competitionScoreSystem))
class CompetitionWeightBiggestFishSO
    : public CompetitionSO<CompetitionsScoreSystemWeightBiggest, CompetitionScoreSystemTypes::WeightBiggest> {};
BOOST_DESCRIBE_STRUCT(CompetitionWeightBiggestFishSO, (CompetitionBaseSO), (competitionScoreSystem))

// The sum-based rule that reports only the first maxLimit qualifying catches of each competition, counted in a
// cloud-save record whose key and first limit the data give.
class CompetitionSumBasedLimitedNumberSO
    : public CompetitionSO<CompetitionsScoreSystemSumBased, CompetitionScoreSystemTypes::SumBasedLimitedNumber> {
public:
    std::string maxFishLimitCloudKey = "COMPETITION_MAX_FISH_LIMIT";
    std::int32_t defaultMaxLimit = 10;

    Task<bool> SendCompetitionDataToServer(FishingDataSO& fishingData) override;
    // The current competition, the stored copy allowed; none when it cannot be had.
    static Task<std::optional<CompetitionViewModel>> WaitForCompetitionDataAsync();
    CompetitionMaxFishLimitCloudSaveData& GetMaxFishLimitCloudSaveData();

private:
    Task<bool> Send(FishingDataSO* fishingData);
    std::unique_ptr<CompetitionMaxFishLimitCloudSaveData> maxFishLimitCloudSaveData;
};
BOOST_DESCRIBE_STRUCT(CompetitionSumBasedLimitedNumberSO, (CompetitionBaseSO),
                      (competitionScoreSystem, maxFishLimitCloudKey, defaultMaxLimit))

// The list that remote configuration publishes as COMPETITION_LIST, kept beside the competitions for authoring: each
// entry's key and score rule. The game reads the list from remote configuration, not from here.
class CompetitionsListRemoteConfigSO : public DataAsset {
public:
    std::vector<CompetitionRemoteData> remoteData;
};
BOOST_DESCRIBE_STRUCT(CompetitionsListRemoteConfigSO, (DataAsset), (remoteData))

// Registers the competitions' data kinds, one file per score rule under competitions/, and the authoring list.
class DataLibrary;
void RegisterCompetitionKinds(DataLibrary& library);

}  // namespace sw
