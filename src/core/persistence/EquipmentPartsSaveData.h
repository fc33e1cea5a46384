#pragma once

#include <boost/describe.hpp>

#include "core/util/SerializedDictionary.h"

namespace sw {

// The saved count of one bait or lure.
struct EquipmentPartSaveData {
    std::int32_t id = 0;
    std::int32_t amount = 0;

    bool operator==(const EquipmentPartSaveData&) const = default;
};
BOOST_DESCRIBE_STRUCT(EquipmentPartSaveData, (), (id, amount))

class InventoryCloudEquipmentPartSaveDataDictionary
    : public InspectorSerializedDictionary<std::int32_t, EquipmentPartSaveData> {};

// The counts of the player's baits, or of the lures, by item id: one cloud-save record each.
struct EquipmentPartsSaveData {
    InventoryCloudEquipmentPartSaveDataDictionary parts;
};
BOOST_DESCRIBE_STRUCT(EquipmentPartsSaveData, (), (parts))

}  // namespace sw
