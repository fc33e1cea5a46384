/*
 * Turns a weight in kilograms into the unit saved on this device, or into text for display. The
 * caller passes the unit in, so converting and formatting read no setting of their own.
 */
#include "core/data/WeightUnitUtility.h"

#include <fmt/format.h>

#include "platform/storage/LocalSave.h"

namespace sw::WeightUnitUtility {

WeightUnit GetCurrentWeightUnit() { return Saves().GetBool(WEIGHT_UNIT_KEY, true) ? WeightUnit::kg : WeightUnit::lbs; }

float GetWeight(float weightInKg, WeightUnit weightUnit) {
    return weightUnit == WeightUnit::lbs ? weightInKg * lbsToKg : weightInKg;
}

std::string GetWeightSymbol(WeightUnit weightUnit) {
    switch (weightUnit) {
        case WeightUnit::kg: return "kg";
        case WeightUnit::lbs: return "lbs";
    }
    return "";
}

std::string GetWeightString(float weightInKg, WeightUnit weightUnit, int decimalPlaces, bool addWeightSymbol) {
    // A negative number of decimals is taken as 0, because the formatter rejects a negative
    // precision. 5 kg in pounds with 2 decimals gives 11.02.
    std::string text = fmt::format("{:.{}f}", GetWeight(weightInKg, weightUnit), std::max(decimalPlaces, 0));
    if (addWeightSymbol) text += GetWeightSymbol(weightUnit);
    return text;
}

}  // namespace sw::WeightUnitUtility
