#pragma once

#include <set>
#include <string>
#include <vector>

#include "common/AssetKey.h"
#include "platform/data/DataAsset.h"

namespace sw {

class FishingDataSO;

// Checks that the data assets share, for their Validate: rules that reach across files.
namespace GameDataRules {

// The fishing hub of the data being loaded, or null while it holds none.
const FishingDataSO* FindFishingHub();
// The one set of weight-threshold ids, as the hub's range table has them; empty without a hub.
std::set<int> WeightThresholdIds();
// Fails unless the ids are the hub's set, each once.
void RequireThresholdIds(const DataCheck& check, std::string_view field, const std::vector<int>& ids);
// Fails on an empty asset key.
template <class Kind>
void RequireKey(const DataCheck& check, std::string_view field, const AssetKey<Kind>& key) {
    check.Require(static_cast<bool>(key), field, "must be given");
}

}  // namespace GameDataRules
}  // namespace sw
