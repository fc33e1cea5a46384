#pragma once

#include <string>
#include <vector>

#include "core/data/FishingEquipmentSO.h"

namespace sw {

// Every equipment part that exists, one table per kind by item key, in the designer's order. The player's items pass
// through it at start-up and after purchases, which writes their live values onto the parts and adds them to the
// player's owned tables.
class GameFishingEquipmentSO : public DataAsset {
public:
    InventoryFishingRodDictionary allRods;
    InventoryFishingLineDictionary allLines;
    InventoryFishingReelDictionary allReels;
    InventoryFishingHookDictionary allHooks;
    InventoryBaitDictionary allBaits;
    InventoryFishingFloatDictionary allFloats;
    InventoryFishingLureDictionary allLures;
    InventoryFishingBoatDictionary allBoats;

    // The part of an item id, when it is of the class asked for; none for an unknown key or part type.
    FishingEquipmentPartSO* GetInventoryItem(std::string_view itemId) const;
    template <class T>
    T* GetInventoryItem(std::string_view itemId) const {
        return dynamic_cast<T*>(GetInventoryItem(itemId));
    }
    FishingEquipmentPartSO* GetPart(PartType partType, int key) const;
    // The keys of one kind, in table order.
    std::vector<int> GetAllItemsSortedKeysListByType(PartType partType) const;
    // Every part of every kind, table after table.
    std::vector<FishingEquipmentPartSO*> GetAllParts() const;

    // The player's items. A bait or lure by its count, as an amount to add or as the new total; a durable part by its
    // durability (below 0 is full) and its item in the economy. A malformed id is logged and skipped.
    void AddToPlayerInventory(FishingEquipmentSO& playerEquipment, std::string_view itemId, int amount,
                              bool amountIsTotalQuantity) const;
    void AddToPlayerInventory(FishingEquipmentSO& playerEquipment, std::string_view itemId, float currentDurability,
                              const std::string& economyInstanceItemId) const;
    void AddToPlayerInventory(FishingEquipmentSO& playerEquipment, std::string_view itemId, float currentDurability,
                              const char* economyInstanceItemId) const {
        AddToPlayerInventory(playerEquipment, itemId, currentDurability, std::string(economyInstanceItemId));
    }
    void AddBait(int key, FishingEquipmentSO& playerEquipment, int amount, bool amountIsTotalQuantity) const;
    void AddLure(int key, FishingEquipmentSO& playerEquipment, int amount, bool amountIsTotalQuantity) const;
    void AddRod(int key, FishingEquipmentSO& playerEquipment, float durability, const std::string& instanceId) const;
    void AddLine(int key, FishingEquipmentSO& playerEquipment, float durability, const std::string& instanceId) const;
    void AddReel(int key, FishingEquipmentSO& playerEquipment, float durability, const std::string& instanceId) const;
    void AddHook(int key, FishingEquipmentSO& playerEquipment, float durability, const std::string& instanceId) const;
    void AddFloat(int key, FishingEquipmentSO& playerEquipment, float durability, const std::string& instanceId) const;
    // A VIP-only boat of a player without VIP status is deleted from the player's items instead.
    void AddBoat(int key, FishingEquipmentSO& playerEquipment, float durability, const std::string& instanceId) const;
    static void ProcessCurrentDurability(FishingEquipmentDurablePartSO& part, float currentDurability);

protected:
    void Validate(const DataCheck& check) const override;
};
BOOST_DESCRIBE_STRUCT(GameFishingEquipmentSO, (DataAsset),
                      (allRods, allLines, allReels, allHooks, allBaits, allFloats, allLures, allBoats))

// A page of the equipment and shop screens: the owned parts of one kind and method, in catalog order.
class EquipmentPageSO : public DataAsset {
public:
    AssetReference pageButton;
    DataRef<FishingEquipmentSO> fishingEquipmentSO;
    DataRef<GameFishingEquipmentSO> gameFishingEquipmentSO;
    PartType partType = PartType::Rod;
    bool filterByFishingMethod = false;
    FishingMethod fishingMethod = FishingMethod::Coarse;

    std::vector<FishingEquipmentPartSO*> ownedParts;  // live, from the last Initialize

    virtual void Initialize();
    virtual FishingEquipmentPartSO* GetSelectedItem() const;
    std::pair<PartType, FishingMethod> itemTypeData() const { return {partType, fishingMethod}; }
};
BOOST_DESCRIBE_STRUCT(EquipmentPageSO, (DataAsset),
                      (pageButton, fishingEquipmentSO, gameFishingEquipmentSO, partType, filterByFishingMethod,
                       fishingMethod))

// A lure page of one bonus kind.
class EquipmentPageFilterByBonusSO : public EquipmentPageSO {
public:
    BonusType bonusType = BonusType::Gold;

    void Initialize() override;
    FishingEquipmentPartSO* GetSelectedItem() const override;
};
BOOST_DESCRIBE_STRUCT(EquipmentPageFilterByBonusSO, (EquipmentPageSO), (bonusType))

// A currency's name and picture.
class CurrencySO : public DataAsset {
public:
    CurrencyType currencyType = CurrencyType::CURRENCY;
    LocalizedText currencyName;
    Sprite icon;
};
BOOST_DESCRIBE_STRUCT(CurrencySO, (DataAsset), (currencyType, currencyName, icon))

// The currencies of the balances, by currency id.
class BalancesCurrencyDictionary : public InspectorSerializedDictionary<std::string, DataRef<CurrencySO>> {};

// What a reward given by the server holds.
enum class RewardType : std::int32_t { RANKING_POINTS = 0, SKILLS_CARDS = 1, BAIT = 2, LURE = 3 };
BOOST_DESCRIBE_ENUM(RewardType, RANKING_POINTS, SKILLS_CARDS, BAIT, LURE)

// An item or currency id with an amount.
struct ItemAndAmountSpec {
    std::string id;
    std::int64_t amount = 0;
};
BOOST_DESCRIBE_STRUCT(ItemAndAmountSpec, (), (id, amount))

class CustomItemSpritesDictionary : public InspectorSerializedDictionary<std::string, Sprite> {};

// The pictures and powers of reward items: equipment from the catalog, the rest by id.
class CustomCloudItemsIconSO : public DataAsset {
public:
    CustomItemSpritesDictionary customItemSpritesDictionary;
    DataRef<GameFishingEquipmentSO> fishingEquipmentSO;

    // A bait's or lure's menu icon (any sprite type but 0) or shop icon (0); ranking points' and skill cards' by id.
    Sprite GetSprite(RewardType rewardType, const ItemAndAmountSpec& item, int spriteType) const;
    // A bait's or lure's power; Low otherwise.
    ItemPower GetItemPower(RewardType rewardType, const ItemAndAmountSpec& item) const;
};
BOOST_DESCRIBE_STRUCT(CustomCloudItemsIconSO, (DataAsset), (customItemSpritesDictionary, fishingEquipmentSO))

}  // namespace sw
