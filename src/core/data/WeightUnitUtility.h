#pragma once

#include <string>

namespace sw {

// Weights are kilograms everywhere in the game; these show them in the unit the player chose.
namespace WeightUnitUtility {

enum class WeightUnit { kg = 0, lbs = 1 };

// Kilograms to pounds, despite the name.
inline constexpr float lbsToKg = 2.2046225f;
// The local key of the player's unit, written by the settings: true kilograms, false pounds, absent kilograms.
inline constexpr const char* WEIGHT_UNIT_KEY = "WEIGHT_UNIT";

WeightUnit GetCurrentWeightUnit();
float GetWeight(float weightInKg, WeightUnit weightUnit);
// "kg", "lbs", or empty for another value.
std::string GetWeightSymbol(WeightUnit weightUnit);
// The converted weight with exactly that many decimals, and the symbol right after it when asked: 22.0lbs.
std::string GetWeightString(float weightInKg, WeightUnit weightUnit, int decimalPlaces, bool addWeightSymbol);

}  // namespace WeightUnitUtility
}  // namespace sw
