/*
 * Holds the fast tap's lookup and reward arithmetic, and the checks that its data must pass. The
 * reward objects keep running state beside their tuning: the seconds already earned, and which
 * distance steps are paid. That state outlives a single call, so the result depends on the hits
 * that came before and on when the state is started again.
 */
#include "fight/fasttap/FastTapTuning.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/data/FishSO.h"

namespace sw {

const FastTapFishDependentDataSO* FastTapFishDependentDataSetSO::GetFishDependentDataSOForFish(
    const FishSO& fishSO) const {
    // With several entries for one rarity the first wins. The pointer leads into the vector, so it
    // holds only while the list is unchanged.
    for (const FastTapFishDependentDataSO& entry : fishDependentData) {
        if (entry.fishType == fishSO.type) return &entry;
    }
    return nullptr;
}

void FastTapFishDependentDataSetSO::Validate(const DataCheck& check) const {
    // The interlude cannot start for a rarity without hit points.
    for (const FishType type : {FishType::Common, FishType::Rare, FishType::Epic, FishType::Legendary}) {
        const bool found = std::ranges::any_of(
            fishDependentData, [type](const FastTapFishDependentDataSO& entry) { return entry.fishType == type; });
        check.Require(found, "fishDependentData",
                      fmt::format("has no entry for the rarity {}", static_cast<int>(type)));
    }
    for (std::size_t i = 0; i < fishDependentData.size(); ++i) {
        check.Require(fishDependentData[i].maxHp > 0, fmt::format("fishDependentData[{}].maxHp", i), "must be above 0");
    }
}

// Taking a share from 1 to 0.9 with a plain reward of 4, a usual speed of 2 and a current speed of
// 1 earns 0.1 * 4 * 2 / 1 = 0.8 seconds.
float FastTapRewardDataSO::GetTimeReward(float prevFishLifeLeftPercentage, float fishLifeLeftPercentage,
                                         float maxPullSpeed, float pullSpeed) {
    // The first hit on a whole fish is the first of a new interlude.
    float base = cumulativeReward;
    if (prevFishLifeLeftPercentage >= 1) {
        cumulativeReward = 0;
        base = 0;
    }
    if (base >= maxReward) return 0;
    // A fish that holds its distance or gains on the angler earns nothing: dividing by its speed would pay the most.
    const float r = pullSpeed > 0
                        ? (prevFishLifeLeftPercentage - fishLifeLeftPercentage) * plainReward * maxPullSpeed / pullSpeed
                        : 0.f;
    cumulativeReward = base + r;
    // The hit that crosses the ceiling is paid only the remainder: with 5.5 earned, a ceiling of 6
    // and a hit worth 0.8, it returns 0.5, and later hits on that fish return 0.
    if (base + r > maxReward) {
        cumulativeReward = maxReward;
        return maxReward - base;
    }
    return r;
}

void FastTapRewardDataSO::Validate(const DataCheck& check) const {
    check.Require(plainReward >= 0, "plainReward", "must not be below 0");
    check.Require(maxReward >= 0, "maxReward", "must not be below 0");
}

// One call can pay several steps: with steps at 0.75, 0.5 and 0.25, a share of 0.4 pays the first
// two together, and asking again at 0.4 pays 0. Paid steps stay paid until ResetRewardCompletion.
float FastTapRewardsDataSO::GetDistanceReward(float fishLifeLeftPercentage) {
    float sum = 0;
    for (FastTapSingleRewardDataSO& entry : rewardsData) {
        if (entry.completed || entry.hpPercentageLeftRequired < fishLifeLeftPercentage) continue;
        sum += entry.fishDistanceChange;
        entry.completed = true;
    }
    return sum;
}

void FastTapRewardsDataSO::ResetRewardCompletion() {
    for (FastTapSingleRewardDataSO& entry : rewardsData) entry.completed = false;
}

namespace FastTapData {
void RegisterKinds(DataLibrary& library) {
    library.RegisterKind<FastTapFishDependentDataSetSO>("fight/fast-tap-fish");
    library.RegisterKind<FastTapRewardDataSO>("fight/fast-tap-reward");
}
}  // namespace FastTapData

}  // namespace sw
