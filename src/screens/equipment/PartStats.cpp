/*
 * Turns a part's stat fields into short display strings and picks its bonus icon, keeping no
 * state. Signs are fixed in the formats, so the fields are expected to hold positive amounts.
 */
#include "screens/equipment/PartStats.h"

#include <fmt/format.h>

#include "core/data/WeightUnitUtility.h"

namespace sw::PartStats {

// The g format drops trailing zeros, so 2.0 seconds reads as 2 while 1.5 keeps its decimal.
std::string WaitTimeReduction(const FishingFloatSO& part) { return fmt::format("-{:g}s", part.waitTimeReductionSec); }

std::string HookBonus(const FishingHookSO& part) { return fmt::format("{}%", part.shopViewBonusPercentage); }

std::string LineBonus(const FishingLineSO& part) { return fmt::format("+{}", part.movingTimeAdd); }

std::string ReelFastTapBonus(const FishingReelSO& part) { return fmt::format("-{}", part.fastTapBonusDmg); }

std::string RodMaxWeight(const FishingRodSO& part) {
    using namespace WeightUnitUtility;
    return GetWeightString(static_cast<float>(part.maxFishWeight), GetCurrentWeightUnit(), 0, true);
}

Sprite FirstBonusIcon(const FishingEquipmentPartSO& part) {
    const BonusData* bonus = part.equipmentBonuses.GetBonusData();
    // A missing bonus and a bonus without its data object both give an empty sprite.
    return bonus && bonus->equipmentBonusSO ? bonus->equipmentBonusSO->bonusIcon : Sprite{};
}

}  // namespace sw::PartStats
