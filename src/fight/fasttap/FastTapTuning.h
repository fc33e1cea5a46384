#pragma once

#include <vector>

#include "core/data/FishingTypes.h"
#include "platform/data/DataAsset.h"
#include "platform/data/DataLibrary.h"

namespace sw {

class FishSO;

// The hit points of one rarity of fish in the fast tap.
struct FastTapFishDependentDataSO {
    FishType fishType = FishType::Common;
    float maxHp = 100;
};
BOOST_DESCRIBE_STRUCT(FastTapFishDependentDataSO, (), (fishType, maxHp))

// The fast tap's hit points by rarity.
class FastTapFishDependentDataSetSO : public DataAsset {
public:
    std::vector<FastTapFishDependentDataSO> fishDependentData;

    // The first entry of the fish's rarity, or null.
    const FastTapFishDependentDataSO* GetFishDependentDataSOForFish(const FishSO& fishSO) const;

protected:
    void Validate(const DataCheck& check) const override;
};
BOOST_DESCRIBE_STRUCT(FastTapFishDependentDataSetSO, (DataAsset), (fishDependentData))

// What the fast tap's taps earn: seconds on the tow's clock for the share of the fish's hit points that they take,
// more when the fish is pulling weakly against its usual speed, and no more than a ceiling in one interlude.
class FastTapRewardDataSO : public DataAsset {
public:
    float plainReward = 4;  // seconds for all the hit points at the usual pull speed
    float maxReward = 6;    // the most seconds one interlude earns
    // Seconds earned so far in the current interlude; the first hit on a whole fish starts it again.
    float cumulativeReward = 0;

    // The seconds that one hit earns, from the shares of hit points left before and after it, and the tow's usual
    // and current pull speeds. A fish that is not pulling in (a speed of 0 or below) earns nothing.
    float GetTimeReward(float prevFishLifeLeftPercentage, float fishLifeLeftPercentage, float maxPullSpeed,
                        float pullSpeed);

protected:
    void Validate(const DataCheck& check) const override;
};
BOOST_DESCRIBE_STRUCT(FastTapRewardDataSO, (DataAsset), (plainReward, maxReward))

// One step of a table of distance rewards by hit points left.
struct FastTapSingleRewardDataSO {
    float fishDistanceChange = 0;
    float hpPercentageLeftRequired = 0;  // reached once the share left is at or below it
    bool completed = false;

    bool CanBeCompleted(float fishLifeLeftPercentage) const {
        return !completed && fishLifeLeftPercentage <= hpPercentageLeftRequired;
    }
};
BOOST_DESCRIBE_STRUCT(FastTapSingleRewardDataSO, (), (fishDistanceChange, hpPercentageLeftRequired))

// A table of distance rewards, each paid once as the fish's hit points fall past its step.
class FastTapRewardsDataSO : public DataAsset {
public:
    std::vector<FastTapSingleRewardDataSO> rewardsData;

    // The distance of every step not yet paid that the share left has reached; those steps are then paid.
    float GetDistanceReward(float fishLifeLeftPercentage);
    void ResetRewardCompletion();
};
BOOST_DESCRIBE_STRUCT(FastTapRewardsDataSO, (DataAsset), (rewardsData))

namespace FastTapData {
// The fast tap's data kinds, under assets/data/fight.
void RegisterKinds(DataLibrary& library);
}  // namespace FastTapData

}  // namespace sw
