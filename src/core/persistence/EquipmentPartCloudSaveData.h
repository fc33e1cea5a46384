#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/data/GameFishingEquipmentSO.h"
#include "core/persistence/CloudSaveData.h"
#include "core/persistence/EquipmentPartsSaveData.h"

namespace sw {

// The cloud-save record of one count table, the baits' or the lures': item id to count. A change saves the whole
// record (local mirror, then cloud), which counts it as to be read again at its next request.
class EquipmentPartCloudSaveData : public CloudSaveData<EquipmentPartsSaveData> {
public:
    // The counts a player starts with when neither the cloud nor the mirror holds the record.
    EquipmentPartsSaveData defaultSave;
    // Told of every count that a purchase or grant changed, so that the player's equipment follows: the item id as
    // text, the change, and false (a change, not a total). The inventory manager sets it.
    std::function<void(const std::string& itemId, int amountChange, bool amountIsTotalQuantity)> onAmountChanged;

    EquipmentPartCloudSaveData(std::string cloudKey, EquipmentPartsSaveData defaultSave)
        : CloudSaveData(std::move(cloudKey)), defaultSave(std::move(defaultSave)) {}

    // Reads the record when forced or not read since its last save.
    Task<> CheckForUpdate(bool forceCloudUpdate);
    Task<InventoryCloudEquipmentPartSaveDataDictionary> RequestParts(bool forceCloudUpdate);
    // Sets a count that the equipment has already changed (a bait or lure used up), and saves.
    Task<bool> SetPartAmount(int id, int newAmount);
    // Adds to a count (a missing one starts at the change), tells the equipment, and saves.
    Task<bool> ChangePartAmount(int id, int amountChange);
    // The same for several items, with one save at the end, none for an empty list. An id that is not a number
    // fails the task before the save.
    Task<bool> ChangePartsAmount(std::vector<ItemAndAmountSpec> partsData);

    // The count held now, 0 for an item without one.
    int GetAmount(int id) const;

private:
    void AddAmount(int id, int amountChange);
};

}  // namespace sw
