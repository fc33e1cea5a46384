/*
 * Keeps a count for each item id and saves the whole table after a change. Each change first makes
 * sure the stored table has been read, then alters it in memory and awaits the save. Purchases and
 * grants pass through AddAmount, which also reports them to onAmountChanged, while SetPartAmount
 * overwrites a count silently.
 */
#include "core/persistence/EquipmentPartCloudSaveData.h"

#include <charconv>
#include <stdexcept>

namespace sw {
namespace {

// The whole text must be one number that fits an int: "12" gives 12, while "12a", " 12" and an
// empty text throw.
int ParseItemId(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        throw std::invalid_argument("The item id " + text + " is not a number");
    }
    return value;
}

}  // namespace

Task<> EquipmentPartCloudSaveData::CheckForUpdate(bool forceCloudUpdate) {
    // Without the reset, a record already read since its last save would be answered from memory.
    if (forceCloudUpdate) Reset();
    co_await RefreshFromCloud(defaultSave);
}

Task<InventoryCloudEquipmentPartSaveDataDictionary> EquipmentPartCloudSaveData::RequestParts(bool forceCloudUpdate) {
    co_await CheckForUpdate(forceCloudUpdate);
    co_return saveData.parts;
}

Task<bool> EquipmentPartCloudSaveData::SetPartAmount(int id, int newAmount) {
    co_await ReadBeforeChange(defaultSave);
    saveData.parts[id] = EquipmentPartSaveData{id, newAmount};
    co_await SaveData(saveData);
    co_return true;
}

void EquipmentPartCloudSaveData::AddAmount(int id, int amountChange) {
    if (EquipmentPartSaveData* entry = saveData.parts.Find(id)) {
        entry->amount += amountChange;
    } else {
        saveData.parts[id] = EquipmentPartSaveData{id, amountChange};
    }
    // Runs before the caller starts the save, so the listener does not wait for the cloud.
    if (onAmountChanged) onAmountChanged(std::to_string(id), amountChange, false);
}

Task<bool> EquipmentPartCloudSaveData::ChangePartAmount(int id, int amountChange) {
    co_await ReadBeforeChange(defaultSave);
    AddAmount(id, amountChange);
    co_await SaveData(saveData);
    co_return true;
}

Task<bool> EquipmentPartCloudSaveData::ChangePartsAmount(std::vector<ItemAndAmountSpec> partsData) {
    co_await ReadBeforeChange(defaultSave);
    // An id listed twice adds up: changes of 2 and 3 raise its count by 5 and are reported
    // separately.
    for (const ItemAndAmountSpec& part : partsData) AddAmount(ParseItemId(part.id), static_cast<int>(part.amount));
    if (!partsData.empty()) co_await SaveData(saveData);
    co_return true;
}

int EquipmentPartCloudSaveData::GetAmount(int id) const {
    const EquipmentPartSaveData* entry = saveData.parts.Find(id);
    return entry ? entry->amount : 0;
}

}  // namespace sw
