/*
 * Supplies the pickers' labels, current-entry tests and setters for line, reel, fish and weight.
 * The shared base builds the options from Label, picks the starting one with IsCurrent and passes
 * a chosen entry to the matching Swap method, which writes it into the equipment or the fishing
 * data.
 */
#include "workshop/TowingBenchPickers.h"

#include <boost/describe/enum_to_string.hpp>
#include <fmt/format.h>

#include "core/data/EquipmentParts.h"
#include "core/data/FishSO.h"
#include "core/data/FishingDataSO.h"
#include "core/data/FishingEquipmentSO.h"

namespace sw {

void FishingLinePick::SwapFishingLine(FishingLineSO* line) {
    if (fishingEquipmentSO) fishingEquipmentSO->SetFishingLine(line);
}
std::string FishingLinePick::Label(FishingLineSO* const& line) const {
    // The entry is dereferenced for its label, so the list must hold no null.
    return fmt::format("Line {} sec", line->movingTimeAdd);
}
bool FishingLinePick::IsCurrent(FishingLineSO* const& line) const {
    return fishingEquipmentSO && fishingEquipmentSO->GetFishingLine() == line;
}

void FishingReelPick::SwapFishingLine(FishingReelSO* reel) {
    if (fishingEquipmentSO) fishingEquipmentSO->SetFishingReel(reel);
}
std::string FishingReelPick::Label(FishingReelSO* const& reel) const {
    return fmt::format("Bonus dmg {}", reel->fastTapBonusDmg);
}
bool FishingReelPick::IsCurrent(FishingReelSO* const& reel) const {
    return fishingEquipmentSO && fishingEquipmentSO->GetFishingReel() == reel;
}

void FishPick::SwapFish(FishSO* fish) { fishingDataSO->fish = fish; }
std::string FishPick::Label(FishSO* const& fish) const {
    // "Common" stands in when the value has no described name.
    return fmt::format("{} fish", boost::describe::enum_to_string(fish->type, "Common"));
}
bool FishPick::IsCurrent(FishSO* const& fish) const { return fishingDataSO->fish.Get() == fish; }

void FishWeightSetter::SwapFishWeight(float weightKg) { fishingDataSO->fishWeightData.fishWeightKg = weightKg; }
std::string FishWeightSetter::Label(const float& weightKg) const { return fmt::format("{} kg", weightKg); }
bool FishWeightSetter::IsCurrent(const float& weightKg) const {
    // Exact comparison suffices for a weight that was written from this list; one that matches no
    // entry selects nothing.
    return fishingDataSO->fishWeightData.fishWeightKg == weightKg;
}

}  // namespace sw
