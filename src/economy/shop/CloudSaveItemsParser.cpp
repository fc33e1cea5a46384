/*
 * Converts economy amounts, a saved equipment part and JSON custom data into one common form, an
 * id text with an amount. The property name decides how a custom value is read, and the result
 * keeps the order in which the properties are visited. The functions hold no state, and malformed
 * entries surface as exceptions for the caller.
 */
#include "economy/shop/CloudSaveItemsParser.h"

#include <fmt/format.h>

#include "common/json/Json.h"
#include "core/persistence/PlayerSaveData.h"

namespace sw {
namespace {

// Text and whole numbers end up the same: "10400001" and 10400001 both give "10400001". Any other
// kind, null included, throws, so no item gets a made-up id.
std::string IdText(const JsonNode& node) {
    switch (node.GetKind()) {
        case JsonNode::Kind::Text: return node.AsText();
        case JsonNode::Kind::Integer:
        case JsonNode::Kind::Unsigned: return std::to_string(node.AsInteger());
        default: throw JsonError("A reward's id is " + std::string(node.Describe()));
    }
}

// A missing amount counts as 0 and is not an error; the item is still listed.
std::int64_t Amount(const JsonNode& value) {
    const std::optional<JsonNode> amount = value.Find("amount");
    return amount ? amount->AsInteger() : 0;
}

}  // namespace

// Without a dot, find gives npos and substr takes the whole name: "BAIT.2" and "BAIT" both give
// "BAIT".
std::string CloudSaveItemsParser::KindOf(std::string_view propertyName) {
    return std::string(propertyName.substr(0, propertyName.find('.')));
}

std::vector<ItemAndAmountSpec> CloudSaveItemsParser::ParseEconomyItems(
    const std::vector<EconomyAmount>& itemQuantities) {
    std::vector<ItemAndAmountSpec> items;
    for (const EconomyAmount& quantity : itemQuantities) items.push_back({quantity.id, quantity.amount});
    return items;
}

std::vector<ItemAndAmountSpec> CloudSaveItemsParser::ParseCloudSaveItems(
    const EquipmentPartSaveData& equipmentPartSaveData) {
    return {{std::to_string(equipmentPartSaveData.id), equipmentPartSaveData.amount}};
}

std::vector<CloudSaveItemsParser::CustomReward> CloudSaveItemsParser::ParseCustomCloudSave(
    const std::string& customData) {
    std::vector<CustomReward> rewards;
    if (customData.empty()) return rewards;
    const JsonDocument document(customData);
    const JsonNode root = document.GetRoot();
    // Checked first because the loop below needs named members; an array or a bare number is
    // refused here.
    if (root.GetKind() != JsonNode::Kind::Object) throw JsonError("The custom data is not a JSON object");
    root.ForEachMember([&](const std::string& name, JsonNode value) {
        const std::string kind = KindOf(name);
        if (kind == "RANKING_POINTS") {
            const auto points = FromJson<RankingPointsCustomDataReward>(value.Dump(), JsonMode::Plain);
            // The id is the full property name, suffix included, so "RANKING_POINTS.1" stays
            // distinct from "RANKING_POINTS".
            rewards.push_back({{name, points.amount}, RewardType::RANKING_POINTS});
        } else if (kind == "SKILLS_CARDS") {
            const auto card = FromJson<SkillsCardCustomDataReward>(value.Dump(), JsonMode::Plain);
            const char* type = boost::describe::enum_to_string(card.skillsType, "TECHNICAL");
            // "SKILLS_CARDS.1" with type TECHNICAL becomes "SKILLS_CARDS.1_TECHNICAL". Such an id
            // is not a number, which is how the pack purchase knows to pass over it.
            rewards.push_back({{fmt::format("{}_{}", name, type), card.amount}, RewardType::SKILLS_CARDS});
        } else if (kind == "BAIT" || kind == "LURE") {
            rewards.push_back({ParseItem(name, value), kind == "BAIT" ? RewardType::BAIT : RewardType::LURE});
        }
    });
    return rewards;
}

ItemAndAmountSpec CloudSaveItemsParser::ParseItem(const std::string& propertyName, const JsonNode& value) {
    const std::optional<JsonNode> id = value.Find("id");
    if (!id) throw JsonError("The reward " + propertyName + " has no id");
    return {IdText(*id), Amount(value)};
}

std::string ToString(const ItemAndAmountSpec& item) { return fmt::format("{}:{}", item.id, item.amount); }

}  // namespace sw
