#pragma once

#include <string>
#include <utility>
#include <vector>

#include "common/json/Json.h"
#include "core/data/GameFishingEquipmentSO.h"
#include "core/persistence/EquipmentPartsSaveData.h"
#include "platform/cloud/Economy.h"

namespace sw {

// The value of a RANKING_POINTS property of custom data.
struct RankingPointsCustomDataReward {
    std::int32_t id = 0;
    std::int64_t amount = 0;
};
BOOST_DESCRIBE_STRUCT(RankingPointsCustomDataReward, (), (id, amount))

// Reads the economy's item lists and the custom data of virtual purchases (packs, quest, competition and season
// rewards) into items and amounts.
//
// Custom data is one JSON object. Each property's kind is its name up to the first ".", so BAIT, BAIT.1 and BAIT.2
// all give baits: RANKING_POINTS and SKILLS_CARDS hold {"id" or "skillsType", "amount"}, BAIT and LURE {"id",
// "amount"}; other kinds are not rewards. Every property is read from its own value, a suffixed SKILLS_CARDS too.
class CloudSaveItemsParser {
public:
    using CustomReward = std::pair<ItemAndAmountSpec, RewardType>;

    // The kind of a custom-data property: its name before the first ".".
    static std::string KindOf(std::string_view propertyName);

    static std::vector<ItemAndAmountSpec> ParseEconomyItems(const std::vector<EconomyAmount>& itemQuantities);
    static std::vector<ItemAndAmountSpec> ParseCloudSaveItems(const EquipmentPartSaveData& equipmentPartSaveData);
    // Empty for an empty text; throws JsonError for a text that is not a JSON object.
    static std::vector<CustomReward> ParseCustomCloudSave(const std::string& customData);
    // The {"id", "amount"} of a BAIT or LURE property; the id may be text or a number. Throws JsonError without an id.
    static ItemAndAmountSpec ParseItem(const std::string& propertyName, const JsonNode& value);
};

// "{id}:{amount}".
std::string ToString(const ItemAndAmountSpec& item);

}  // namespace sw
