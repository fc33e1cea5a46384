/*
 * Answers lookups of species, catch-panel records and weight classes, and states the rules their
 * data must meet. A miss never throws here: it comes back as a zero record, null, a shorter list
 * or the number of classes, so callers have to expect those values. The Validate overrides guard
 * what the lookups take for granted, such as dictionary keys that agree with the species' own ids
 * and bounds that grow.
 */
#include "core/data/FishSO.h"

#include <fmt/format.h>

#include "core/data/GameDataRules.h"
#include "platform/data/DataLibrary.h"

namespace sw {

FishWinPanelData FishWinPanelRangesData::GetFishWinPanelDataForId(int thresholdId) const {
    for (const FishWinPanelData& data : fishWinPanelData) {
        if (data.weightThresholdId == thresholdId) return data;
    }
    // The zero record has scale 0 and state Idle, both of which FishSO::Validate refuses, so it
    // cannot be mistaken for a checked record.
    return {};
}

void FishSO::Validate(const DataCheck& check) const {
    check.Require(id > 0, "id", "must be above 0");
    check.Require(weightRange.x > 0, "weightRange", "the least weight must be above 0 kg");
    check.Require(weightRange.x <= weightRange.y, "weightRange", "the least weight must not pass the most");
    check.Require(basePool > 0, "basePool", "must be above 0");
    check.Require(goldReward > 0, "goldReward", "must be above 0");
    check.Require(expReward > 0, "expReward", "must be above 0");
    check.Require(rankingPointsReward >= 0, "rankingPointsReward", "must not be below 0");
    check.Require(fishHp > 0, "fishHp", "must be above 0");
    check.Require(equipmentConsumeValue >= 0, "equipmentConsumeValue", "must not be below 0");
    GameDataRules::RequireKey(check, "fishName", fishName);
    GameDataRules::RequireKey(check, "fishDescription", fishDescription);
    GameDataRules::RequireKey(check, "fishIcon", fishIcon);
    GameDataRules::RequireKey(check, "fastTapAsset", fastTapAsset);
    GameDataRules::RequireKey(check, "winPanelHangingAsset", winPanelHangingAsset);
    GameDataRules::RequireKey(check, "winPanelInHandsAsset", winPanelInHandsAsset);
    GameDataRules::RequireKey(check, "underwaterAsset", underwaterAsset);
    // The ids are gathered during the loop because they are judged together, once every record has
    // been checked by itself.
    std::vector<int> ids;
    for (std::size_t i = 0; i < winPanelData.fishWinPanelData.size(); ++i) {
        const FishWinPanelData& data = winPanelData.fishWinPanelData[i];
        const std::string field = fmt::format("winPanelData.fishWinPanelData[{}]", i);
        check.Require(data.fishScale > 0, field + ".fishScale", "must be above 0");
        check.Require(
            data.fishingState == FishingState::WinPanel || data.fishingState == FishingState::WinPanelHoldInHands,
            field + ".fishingState", "must be WinPanel or WinPanelHoldInHands");
        ids.push_back(data.weightThresholdId);
    }
    GameDataRules::RequireThresholdIds(check, "winPanelData", ids);
}

FishSO* FishListSO::GetFishForId(int id) const {
    const DataRef<FishSO>* fish = fishSODictionary.Find(id);
    return fish ? fish->Get() : nullptr;
}

std::vector<FishSO*> FishListSO::GetFishForIds(const std::vector<int>& ids) const {
    std::vector<FishSO*> found;
    // The result can be shorter than ids, so positions need not match: {3, 99, 3} with 99 unlisted
    // gives species 3 twice.
    for (const int id : ids) {
        if (FishSO* fish = GetFishForId(id)) found.push_back(fish);
    }
    return found;
}

void FishListSO::Validate(const DataCheck& check) const {
    for (const auto& [id, fish] : fishSODictionary) {
        check.Require(fish->id == id, "fishSODictionary",
                      fmt::format("the species {} has the id {}, not {}", fish.GetKey(), fish->id, id));
    }
    // Records and quests find species by id: every one must be listed.
    for (const FishSO* fish : Data().GetAll<FishSO>()) {
        // Comparing pointers catches a shared id as well as a missing entry: if two species have
        // id 7 and the entry holds the first, the second fails here.
        check.Require(GetFishForId(fish->id) == fish, "fishSODictionary",
                      fmt::format("does not list the species {} under its id {}", fish->GetKey(), fish->id));
    }
}

int FishWeightRangesSO::GetRangeIdForWeight(float weight) const {
    for (std::size_t i = 0; i < maxWeight.size(); ++i) {
        // A bound belongs to its own class: with {2, 5, 10}, 5 kg gives 1, 5.1 kg gives 2 and 12
        // kg gives 3, one past the last index.
        if (static_cast<float>(maxWeight[i]) >= weight) return static_cast<int>(i);
    }
    return static_cast<int>(maxWeight.size());
}

void FishWeightRangesSO::Validate(const DataCheck& check) const {
    check.Require(!maxWeight.empty(), "maxWeight", "needs at least one class");
    for (std::size_t i = 1; i < maxWeight.size(); ++i) {
        // The scan stops at the first bound that fits, so in {5, 5, 10} class 1 could never be
        // chosen.
        check.Require(maxWeight[i] > maxWeight[i - 1], "maxWeight", "the bounds must grow");
    }
}

}  // namespace sw
