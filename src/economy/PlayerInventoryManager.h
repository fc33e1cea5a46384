#pragma once

#include <memory>
#include <string>

#include "core/data/GameFishingEquipmentSO.h"
#include "core/persistence/EquipmentPartCloudSaveData.h"
#include "core/util/Singleton.h"
#include "platform/cloud/Economy.h"

namespace sw {

// Loads what the player owns into the player's equipment and keeps it current: durable parts are items of the
// economy's inventory, whose instance data holds "CurrentDurability"; baits and lures are counted in two cloud-save
// records. It also answers whether the player still lacks the starter set.
class PlayerInventoryManager : public Singleton<PlayerInventoryManager> {
public:
    // The inventory's first page holds this many items, each later one this many.
    static constexpr int kFirstPageItems = 50;
    static constexpr int kNextPageItems = 20;

    // Set by the start-up before Initialize.
    FishingEquipmentSO* playerEquipment = nullptr;
    GameFishingEquipmentSO* availableEquipment = nullptr;
    std::shared_ptr<EquipmentPartCloudSaveData> baitsCloudSaveData;
    std::shared_ptr<EquipmentPartCloudSaveData> luresCloudSaveData;

    // Gives the two count records and tells them to follow their changes on the equipment.
    void Connect(FishingEquipmentSO& equipment, GameFishingEquipmentSO& catalog,
                 std::shared_ptr<EquipmentPartCloudSaveData> baits, std::shared_ptr<EquipmentPartCloudSaveData> lures);

    // Loads the inventory and both count records together, then restores the saved rig.
    Task<> Initialize();
    Task<> InitializeInventory();
    // Hands one page to the catalog; whether another page follows.
    bool ProcessInventory(const InventoryPage& inventoryResult);
    // Read a count record again (forced) and set each of its counts as the part's quantity.
    Task<> InitializeBaits();
    Task<> InitializeLures();
    void SetActiveInventory();

    // Whether the starter set is missing: fewer than 2 rods or 2 hooks, or no line, reel or float.
    bool IsInventoryEmpty() const;
    // A durable part bought or granted, at full durability.
    void AddItem(const std::string& itemId, const std::string& economyInstanceItemId);
    void UpdateCloudSaveItem(const std::string& itemId, int amountChange, bool amountIsTotalQuantity);
    bool IsInPlayerInventory(const std::string& partId) const;

private:
    Task<> InitializeCounts(std::shared_ptr<EquipmentPartCloudSaveData> record);
};

}  // namespace sw
