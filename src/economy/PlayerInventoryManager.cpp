/*
 * Fills the player's equipment from two sources: pages of the economy's inventory for durable
 * parts, and count records for baits and lures. Both end in the catalog's AddToPlayerInventory,
 * which takes either a durability with an instance id or an amount with a total flag. Connect must
 * come before the loading methods, since they use its pointers without checking them.
 */
#include "economy/PlayerInventoryManager.h"

#include "common/json/Json.h"
#include "platform/cloud/CloudServices.h"

namespace sw {
namespace {

// The durability that an item's instance data holds; -1 (full) when it holds none.
float DurabilityOf(const InventoryItem& item) {
    // Items without instance data, without the key or with a null value take the same -1, so a
    // part whose durability was not yet stored loads as full.
    if (item.instanceData.Empty()) return -1;
    const JsonDocument document(item.instanceData.text);
    const std::optional<JsonNode> value = document.GetRoot().Find("CurrentDurability");
    if (!value || value->IsNull()) return -1;
    return static_cast<float>(value->AsNumber());
}

}  // namespace

void PlayerInventoryManager::Connect(FishingEquipmentSO& equipment, GameFishingEquipmentSO& catalog,
                                     std::shared_ptr<EquipmentPartCloudSaveData> baits,
                                     std::shared_ptr<EquipmentPartCloudSaveData> lures) {
    playerEquipment = &equipment;
    availableEquipment = &catalog;
    baitsCloudSaveData = std::move(baits);
    luresCloudSaveData = std::move(lures);
    // The callback looks the manager up at each change instead of capturing this. While the game
    // quits, the lookup gives null and the change is not passed on.
    const auto follow = [](const std::string& itemId, int amountChange, bool total) {
        if (PlayerInventoryManager* manager = instance()) manager->UpdateCloudSaveItem(itemId, amountChange, total);
    };
    baitsCloudSaveData->onAmountChanged = follow;
    luresCloudSaveData->onAmountChanged = follow;
}

Task<> PlayerInventoryManager::Initialize() {
    // The three loads run together, and the active rig is set only after they have finished,
    // because it is chosen from parts that must already be in the equipment.
    co_await WhenAll(std::vector<Task<>>{InitializeInventory(), InitializeBaits(), InitializeLures()});
    SetActiveInventory();
}

Task<> PlayerInventoryManager::InitializeInventory() {
    // With 120 items the requests bring 50, 20, 20, 20 and 10. Each page is handed over before its
    // successor replaces it, and page.next tells the service where to go on.
    InventoryPage page = co_await Cloud().economy.GetInventory(kFirstPageItems);
    while (ProcessInventory(page)) page = co_await Cloud().economy.GetInventory(kNextPageItems, page.next);
}

bool PlayerInventoryManager::ProcessInventory(const InventoryPage& inventoryResult) {
    for (const InventoryItem& item : inventoryResult.items) {
        availableEquipment->AddToPlayerInventory(*playerEquipment, item.inventoryItemId, DurabilityOf(item),
                                                 item.playersInventoryItemId);
    }
    return inventoryResult.HasNext();
}

Task<> PlayerInventoryManager::InitializeBaits() { return InitializeCounts(baitsCloudSaveData); }

Task<> PlayerInventoryManager::InitializeLures() { return InitializeCounts(luresCloudSaveData); }

// The record is taken by value, so the task shares its ownership while it waits for the cloud.
Task<> PlayerInventoryManager::InitializeCounts(std::shared_ptr<EquipmentPartCloudSaveData> record) {
    const InventoryCloudEquipmentPartSaveDataDictionary parts = co_await record->RequestParts(true);
    for (const auto& [id, part] : parts) {
        // The flag true makes the amount a total: a record of 12 sets 12, so loading again does
        // not double the count. The numeric id becomes the text that the catalog uses as item id.
        availableEquipment->AddToPlayerInventory(*playerEquipment, std::to_string(id), part.amount, true);
    }
}

void PlayerInventoryManager::SetActiveInventory() { playerEquipment->SetPlayerActiveInventoryItems(); }

bool PlayerInventoryManager::IsInventoryEmpty() const {
    // One shortage is enough: a player with one rod still counts as lacking the set, whatever else
    // is owned.
    return playerEquipment->ownedRods.size() < 2 || playerEquipment->ownedLines.empty() ||
           playerEquipment->ownedReels.empty() || playerEquipment->ownedHooks.size() < 2 ||
           playerEquipment->ownedFloats.empty();
}

void PlayerInventoryManager::AddItem(const std::string& itemId, const std::string& economyInstanceItemId) {
    // The float -1 means full durability, and together with the instance id it selects the
    // overload for durable parts, not the one for counts.
    availableEquipment->AddToPlayerInventory(*playerEquipment, itemId, -1.f, economyInstanceItemId);
}

void PlayerInventoryManager::UpdateCloudSaveItem(const std::string& itemId, int amountChange,
                                                 bool amountIsTotalQuantity) {
    availableEquipment->AddToPlayerInventory(*playerEquipment, itemId, amountChange, amountIsTotalQuantity);
}

bool PlayerInventoryManager::IsInPlayerInventory(const std::string& partId) const {
    return playerEquipment->IsOwned(partId);
}

}  // namespace sw
