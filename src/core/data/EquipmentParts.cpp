/*
 * Implements the rules of fishing equipment: reading item ids, looking up bonuses, wear and repair
 * prices, using up baits and lures, and the checks on each kind of part. Wear and use change the
 * live value on the part first and then pass the new total to the economy, so the part is up to
 * date whatever becomes of the save. Each Validate calls its base class's version first and adds
 * the rules of its own kind. Several calculations divide or draw without guards and count on those
 * rules.
 */
#include "core/data/EquipmentParts.h"

#include <charconv>
#include <cmath>
#include <set>

#include <fmt/format.h>

#include "common/Log.h"
#include "core/data/EquipmentEconomy.h"
#include "core/data/FishSO.h"
#include "core/data/GameDataRules.h"
#include "platform/math/Random.h"

namespace sw {

// --- Item ids ---

std::optional<ItemId> ItemId::Parse(std::string_view itemId) {
    // The length check protects the reads of characters 1 and 2 below. The digit check also
    // refuses a minus sign, which from_chars would accept.
    if (itemId.size() < 3 || !std::ranges::all_of(itemId, [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    ItemId parsed;
    const auto [end, error] = std::from_chars(itemId.data(), itemId.data() + itemId.size(), parsed.key);
    // Digits alone may still be too large: 99999999999 is out of range for 32 bits and gives
    // nothing.
    if (error != std::errc{} || end != itemId.data() + itemId.size()) return std::nullopt;
    // For 10310010 the characters 0 and 3 give code 3.
    parsed.partTypeCode = (itemId[1] - '0') * 10 + (itemId[2] - '0');
    return parsed;
}

// The cast is valid only because the listed codes are the numeric values of PartType; 7 and 8 name
// no type. A new part type must be added here, or its ids will be refused.
std::optional<PartType> ItemId::GetPartType() const {
    switch (partTypeCode) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
        case 6:
        case 9: return static_cast<PartType>(partTypeCode);
        default: return std::nullopt;
    }
}

// --- Bonuses ---

const BonusData* EquipmentBonuses::GetBonusData() const {
    if (bonuses.empty()) return nullptr;
    if (bonuses.size() > 1) {
        Log::Warning("Multiple bonuses for single equipment item not implemented. Only first bonus applies");
    }
    return &bonuses.front();
}

const BonusData* EquipmentBonuses::GetBonusData(BonusType bonusType) const {
    for (const BonusData& bonus : bonuses) {
        // The asset is tested first because a bonus without one reports Gold and would otherwise
        // match a search for Gold.
        if (bonus.equipmentBonusSO && bonus.GetBonusType() == bonusType) return &bonus;
    }
    return nullptr;
}

float EquipmentBonuses::GetValueForBonus(BonusType bonusType) const {
    const BonusData* bonus = GetBonusData(bonusType);
    // 0 stands for no bonus, so callers can add the result without a check.
    return bonus ? bonus->bonusValue : 0;
}

bool EquipmentBonuses::HasBonusType(BonusType bonusType) const {
    return std::ranges::any_of(
        bonuses, [&](const BonusData& bonus) { return bonus.equipmentBonusSO && bonus.GetBonusType() == bonusType; });
}

// --- Every part ---

bool FishingEquipmentPartSO::IsAvailableForFishingMethod(FishingMethod method) const {
    return std::ranges::find(availableFishingMethods, method) != availableFishingMethods.end();
}

void FishingEquipmentPartSO::Validate(const DataCheck& check) const {
    // 1TTMxxxx: the part type, then the method (0 coarse, 1 spin, 2 both).
    const std::string id = std::to_string(itemId);
    check.Require(id.size() == 8 && id[0] == '1', "itemId", "must be an 8-digit id of the form 1TTMxxxx");
    check.Require(partType == GetClassPartType(), "partType",
                  fmt::format("must be {}, the type of this kind of part",
                              boost::describe::enum_to_string(GetClassPartType(), "?")));
    // Reads the type back through Parse, so the id and the partType field can't disagree: 10310010
    // needs the part type with code 3.
    const auto parsed = ItemId::Parse(id);
    check.Require(parsed && parsed->GetPartType() == partType, "itemId",
                  fmt::format("characters 2 and 3 must be {:02}, the part type", static_cast<int>(partType)));
    const bool coarse = IsAvailableForFishingMethod(FishingMethod::Coarse);
    const bool spin = IsAvailableForFishingMethod(FishingMethod::Spin);
    // In 10310010 the fourth character is 1, so the part must allow spin and not coarse. A part
    // with no method also gets 0 here, and the next check reports it.
    const char method = coarse && spin ? '2' : spin ? '1' : '0';
    check.Require(coarse || spin, "availableFishingMethods", "needs at least one method");
    check.Require(id[3] == method, "itemId",
                  fmt::format("the fourth character must be {}, for the part's methods", method));
    GameDataRules::RequireKey(check, "partName", partName);
    GameDataRules::RequireKey(check, "partIcon", partIcon);
    check.Require(requiredLevel >= 1, "requiredLevel", "must be 1 or more");
    std::set<BonusType> kinds;
    for (std::size_t i = 0; i < equipmentBonuses.bonuses.size(); ++i) {
        const BonusData& bonus = equipmentBonuses.bonuses[i];
        const std::string field = fmt::format("equipmentBonuses.bonuses[{}]", i);
        check.Require(static_cast<bool>(bonus.equipmentBonusSO), field + ".equipmentBonusSO", "must be given");
        check.Require(bonus.bonusValue > 0, field + ".bonusValue", "must be above 0");
        // A bonus without its asset counts as Gold in this set.
        check.Require(kinds.insert(bonus.GetBonusType()).second, field, "only the first bonus of a kind counts");
    }
}

// --- Durable parts ---

bool FishingEquipmentDurablePartSO::IsNearBeingConsumed() const {
    // The limit is included: 25 left of 100 is already near the end.
    return GetCurrentDurabilityPercentage() <= 0.25f && !isIndestructible;
}

bool FishingEquipmentDurablePartSO::IsCompletelyConsumed() const {
    return GetCurrentDurabilityPercentage() <= 0 && !isIndestructible;
}

void FishingEquipmentDurablePartSO::Consume(float consumeValue) {
    if (isIndestructible) return;
    // Use of a worn-out part is logged but not stopped; the durability stays at 0 and is sent
    // again.
    if (currentDurability <= 0) {
        Log::Error("Item ({}) shouldn't be used when durability is already {}", GetKey(), currentDurability);
    }
    const float left = currentDurability - consumeValue;
    // Never stored below 0: 3 left and a wear of 5 gives 0.
    currentDurability = left <= 0 ? 0 : left;
    // Sends the remaining value, not the loss, so a later write makes up for an earlier one that
    // failed. The call doesn't wait for the write.
    DurabilityUpdates::Send(economyInstanceItemId, currentDurability, false);
}

// With a maximum of 100 and a full price of 10, a durability of 40 has lost 0.6, which is two
// whole quarters, and costs 5. At 80 no whole quarter is lost and the price is 0. The last
// rounding also goes down: one quarter is 2.5 and costs 2.
int FishingEquipmentDurablePartSO::GetFixPrice() const {
    const float lost = 1 - currentDurability / maxDurability;
    const float quarters = std::floor(lost * 4);
    return static_cast<int>(std::floor(quarters * 0.25f * static_cast<float>(totalFixPrice)));
}

void FishingEquipmentDurablePartSO::Validate(const DataCheck& check) const {
    FishingEquipmentPartSO::Validate(check);
    // The wear fraction and the repair price both divide by this.
    check.Require(maxDurability > 0, "maxDurability", "must be above 0");
    check.Require(totalFixPrice >= 0, "totalFixPrice", "must not be below 0");
}

void FishingRodSO::Validate(const DataCheck& check) const {
    FishingEquipmentDurablePartSO::Validate(check);
    check.Require(maxFishWeight > 0, "maxFishWeight", "must be above 0 kg");
    check.Require(equipmentBonuses.bonuses.size() <= 1, "equipmentBonuses", "a rod has one bonus at most");
}

// With thresholds 1, 2 and 3 at 0.5, 0.3 and 0.2, a draw of 0.6 passes the first sum of 0.5 and
// stops at 0.8, giving 2. The order of the map sets the ranges but not the chances.
int FishingHookSO::GetRandomWeightThreshold() const {
    const float drawn = Random::Shared().Value();
    float sum = 0;
    for (const auto& [id, probability] : weightThresholdPercentage) {
        sum += probability;
        if (drawn <= sum) return id;
    }
    return 1;
}

bool FishingHookSO::ValidateThresholds() const {
    float sum = 0;
    for (const auto& [id, probability] : weightThresholdPercentage) sum += probability;
    // The comparison is exact on purpose of the draw, which adds the same floats in the same
    // order: a last sum of 1 leaves no gap at the top. Rounding counts, so ten entries of 0.1
    // fail, while 0.5, 0.25 and 0.25 pass.
    return sum == 1.0f;
}

void FishingHookSO::Validate(const DataCheck& check) const {
    FishingEquipmentDurablePartSO::Validate(check);
    std::vector<int> ids;
    for (const auto& [id, probability] : weightThresholdPercentage) {
        check.Require(probability >= 0, "weightThresholdPercentage",
                      fmt::format("the probability of threshold {} must not be below 0", id));
        ids.push_back(id);
    }
    check.Require(ValidateThresholds(), "weightThresholdPercentage", "the probabilities must add up to exactly 1");
    GameDataRules::RequireThresholdIds(check, "weightThresholdPercentage", ids);
}

void BoatSO::Validate(const DataCheck& check) const {
    FishingEquipmentDurablePartSO::Validate(check);
    // No screen repairs a boat, so a boat must never be used up.
    check.Require(isIndestructible, "isIndestructible", "a boat must be indestructible: no screen repairs one");
    check.Require(maxSpeed > 0, "maxSpeed", "must be above 0");
}

// --- Countable parts ---

Task<> FishingEquipmentCountablePartSO::UseOne() {
    if (isInfinite) co_return;
    if (quantity <= 0) {
        Log::Error("Item ({}) shouldn't be used when quantity was already {}", GetKey(), quantity);
        co_return;
    }
    // Lowered before the save is awaited, so the part already shows the new count while the save
    // is on its way. The save gets the resulting count, not the difference.
    --quantity;
    if (EquipmentEconomy* economy = EquipmentEconomy::Current()) {
        co_await economy->SetPartAmount(partType, itemId, quantity);
    }
}

// Consume can't be awaited, so the save is left to finish on its own.
void BaitSO::Consume(float /*consumeValue*/) { Forget(UseOne()); }

void BaitSO::Validate(const DataCheck& check) const {
    FishingEquipmentPartSO::Validate(check);
    check.Require(poolBonus >= 0, "poolBonus", "must not be below 0");
    check.Require(itemPower != ItemPower::None, "itemPower", "a bait has a power");
}

void BaitSingleSO::AddToFishingPool() {
    if (!fish) return;
    // The bonus goes onto the species itself, so a second call adds it again: a bonus of 10
    // applied twice raises the pool by 20.
    fish->fishPool += poolBonus;
    fish->baitApplied = true;
}

std::vector<FishSO*> BaitSingleSO::GetTargetedFish() const {
    if (!fish) return {};
    return {fish.Get()};
}

void BaitGroupSO::AddToFishingPool() {
    for (const DataRef<FishSO>& each : fishes) {
        // Empty references are skipped, while a species listed twice gets the bonus twice.
        if (!each) continue;
        each->fishPool += poolBonus;
        each->baitApplied = true;
    }
}

std::vector<FishSO*> BaitGroupSO::GetTargetedFish() const {
    std::vector<FishSO*> targeted;
    for (const DataRef<FishSO>& each : fishes) {
        // Leaves out empty references, so the result holds no null and may be shorter than fishes.
        if (each) targeted.push_back(each.Get());
    }
    return targeted;
}

void FishingLureSO::Consume(float /*consumeValue*/) { Forget(UseOne()); }

void FishingLureSO::Validate(const DataCheck& check) const {
    FishingEquipmentPartSO::Validate(check);
    // Stricter than for a rod, which may have no bonus at all.
    check.Require(equipmentBonuses.bonuses.size() == 1, "equipmentBonuses", "a lure has exactly one bonus");
    check.Require(itemPower != ItemPower::None, "itemPower", "a lure has a power");
}

}  // namespace sw
