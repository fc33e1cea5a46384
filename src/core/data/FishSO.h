#pragma once

#include <vector>

#include "common/AssetKey.h"
#include "core/data/FishingTypes.h"
#include "core/util/SerializedDictionary.h"
#include "platform/data/DataAsset.h"
#include "platform/math/Math.h"

namespace sw {

// How a species shows on the catch panel for one weight threshold.
struct FishWinPanelData {
    std::int32_t weightThresholdId = 0;
    float fishScale = 0;                             // of the model on the catch panel and under water
    FishingState fishingState = FishingState::Idle;  // WinPanel (hanging) or WinPanelHoldInHands ends a won tow

    bool operator==(const FishWinPanelData&) const = default;
};
BOOST_DESCRIBE_STRUCT(FishWinPanelData, (), (weightThresholdId, fishScale, fishingState))

// A species' catch-panel records, one per weight threshold.
struct FishWinPanelRangesData {
    std::vector<FishWinPanelData> fishWinPanelData;

    // The first record of that threshold, or a zero record.
    FishWinPanelData GetFishWinPanelDataForId(int thresholdId) const;
};
BOOST_DESCRIBE_STRUCT(FishWinPanelRangesData, (), (fishWinPanelData))

// A species of fish: what it likes, how heavy it grows, what a catch of it gives, and its models. The draw of a cast
// writes its live fields, which carry over from draw to draw for the whole process.
class FishSO : public DataAsset {
public:
    std::int32_t id = 0;
    LocalizedText fishName;
    LocalizedText fishDescription;
    Sprite fishIcon;
    FishType type = FishType::Common;
    // What earns the species the pool bonuses of the draw.
    FishingMethod prefferedFishingMethod = FishingMethod::Coarse;
    WaterDepth preferredWaterDepth = WaterDepth::Shallow;
    TimeOfDay preferredPartOfDay = TimeOfDay::Day;
    TimeOfDay fastTapPartOfDay = TimeOfDay::Day;  // a tow at this time of day may have the fast-tap interlude
    Vec2 weightRange{0};                          // kilograms: x the least, y the most
    std::int32_t basePool = 0;                    // the species' weight in the draw before any bonus
    std::int32_t fishHp = 0;                      // hit points in the fast-tap interlude
    FishTier fishTier = FishTier::A;              // row of the weight-share table
    // The base rewards of a catch.
    std::int32_t expReward = 0;
    std::int32_t goldReward = 0;
    std::int32_t rankingPointsReward = 0;
    std::int32_t equipmentConsumeValue =
        5;  // wear of a cast that draws it; each wear of the rig takes three times this
    FishWinPanelRangesData winPanelData;
    // Models.
    AssetReference fastTapAsset;
    AssetReference winPanelHangingAsset;
    AssetReference winPanelInHandsAsset;
    AssetReference underwaterAsset;

    // Live, written by the draw.
    std::int32_t fishPool = 0;      // weight in the current draw
    bool allConditionsMet = false;  // got all three preference bonuses in it
    bool baitApplied = false;       // a bait has targeted it since launch

protected:
    void Validate(const DataCheck& check) const override;
};
BOOST_DESCRIBE_STRUCT(FishSO, (DataAsset),
                      (id, fishName, fishDescription, fishIcon, type, prefferedFishingMethod, preferredWaterDepth,
                       preferredPartOfDay, fastTapPartOfDay, weightRange, basePool, fishHp, fishTier, expReward,
                       goldReward, rankingPointsReward, equipmentConsumeValue, winPanelData, fastTapAsset,
                       winPanelHangingAsset, winPanelInHandsAsset, underwaterAsset))

class FishIdFishSODictionary : public InspectorSerializedDictionary<std::int32_t, DataRef<FishSO>> {};

// Every species by id.
class FishListSO : public DataAsset {
public:
    FishIdFishSODictionary fishSODictionary;

    // The species, or null.
    FishSO* GetFishForId(int id) const;
    // The species of the ids, in their order; ids without one are skipped.
    std::vector<FishSO*> GetFishForIds(const std::vector<int>& ids) const;

protected:
    void Validate(const DataCheck& check) const override;
};
BOOST_DESCRIBE_STRUCT(FishListSO, (DataAsset), (fishSODictionary))

// The weight classes that the towing tunes itself by: the classes' upper bounds in kilograms, in order.
class FishWeightRangesSO : public DataAsset {
public:
    std::vector<std::int32_t> maxWeight;

    // The first class whose bound reaches the weight; the number of classes when none does.
    int GetRangeIdForWeight(float weight) const;

protected:
    void Validate(const DataCheck& check) const override;
};
BOOST_DESCRIBE_STRUCT(FishWeightRangesSO, (DataAsset), (maxWeight))

}  // namespace sw
