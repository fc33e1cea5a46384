/*
 * Gives the Validate methods of the assets a shared view of the fishing hub's weight thresholds,
 * so that lists in different files can be held to one set of ids.
 */
#include "core/data/GameDataRules.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "core/data/FishingDataSO.h"
#include "platform/data/DataLibrary.h"

namespace sw::GameDataRules {

const FishingDataSO* FindFishingHub() {
    const auto hubs = Data().GetAll<FishingDataSO>();
    return hubs.empty() ? nullptr : hubs.front();
}

std::set<int> WeightThresholdIds() {
    std::set<int> ids;
    if (const FishingDataSO* hub = FindFishingHub()) {
        for (const auto& [id, range] : hub->fishWeightData.weightThresholdPercentage) ids.insert(id);
    }
    return ids;
}

void RequireThresholdIds(const DataCheck& check, std::string_view field, const std::vector<int>& ids) {
    const std::set<int> expected = WeightThresholdIds();
    // Without a hub, or with an empty range table, there is nothing to compare with, so any list
    // passes.
    if (expected.empty()) return;
    const std::set<int> given(ids.begin(), ids.end());
    // The set drops repeats, so a smaller size shows them: 1, 2, 2 leaves two ids out of three.
    // The order of the list does not matter.
    if (given.size() != ids.size()) check.Fail(field, "names a weight threshold twice");
    if (given != expected) {
        check.Fail(field, fmt::format("must have the weight thresholds {}, as the fishing hub has, not {}",
                                      fmt::join(expected, ", "), fmt::join(given, ", ")));
    }
}

}  // namespace sw::GameDataRules
