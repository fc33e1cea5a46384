#pragma once

#include <string>

#include "core/data/EquipmentParts.h"

// The stat that each kind of part shows on its tiles, rows and popups, in one wording everywhere.
namespace sw::PartStats {

// A float's shorter wait: "-1.5s", "-2s".
std::string WaitTimeReduction(const FishingFloatSO& part);
// A hook's bonus: "15%".
std::string HookBonus(const FishingHookSO& part);
// A line's extra towing time: "+2".
std::string LineBonus(const FishingLineSO& part);
// A reel's extra fast-tap damage: "-3".
std::string ReelFastTapBonus(const FishingReelSO& part);
// A rod's heaviest fish in the player's unit, with no decimals: "12kg", "26lbs".
std::string RodMaxWeight(const FishingRodSO& part);
// The icon of a part's first bonus; none without one.
Sprite FirstBonusIcon(const FishingEquipmentPartSO& part);

}  // namespace sw::PartStats
