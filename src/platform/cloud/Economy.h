#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "common/DateTime.h"
#include "platform/async/Task.h"
#include "platform/cloud/JsonText.h"

namespace sw {

class CloudServices;

// A quantity of a currency or an inventory item, by its economy id.
struct EconomyAmount {
    std::string id;
    std::int64_t amount = 0;
};
BOOST_DESCRIBE_STRUCT(EconomyAmount, (), (id, amount))

struct CurrencyBalance {
    std::string currencyId;
    std::int64_t balance = 0;
};
BOOST_DESCRIBE_STRUCT(CurrencyBalance, (), (currencyId, balance))

struct CurrencyDefinition {
    std::string id;
    std::int64_t initial = 0;  // what a new player holds
    std::int64_t max = 0;      // no balance goes above it
};
BOOST_DESCRIBE_STRUCT(CurrencyDefinition, (), (id, initial, max))

struct InventoryItemDefinition {
    std::string id;
};
BOOST_DESCRIBE_STRUCT(InventoryItemDefinition, (), (id))

// What a virtual purchase costs and gives: currencies and items, and the custom data that the game grants itself.
struct VirtualPurchaseDefinition {
    std::string id;
    std::vector<EconomyAmount> costs;
    std::vector<EconomyAmount> rewards;  // currencies first, then inventory items
    JsonText customData;                 // a JSON object, its members in their order; empty when it has none
};
BOOST_DESCRIBE_STRUCT(VirtualPurchaseDefinition, (), (id, costs, rewards, customData))

struct EconomyConfiguration {
    std::vector<CurrencyDefinition> currencies;
    std::vector<InventoryItemDefinition> inventoryItems;
    std::vector<VirtualPurchaseDefinition> virtualPurchases;
};
BOOST_DESCRIBE_STRUCT(EconomyConfiguration, (), (currencies, inventoryItems, virtualPurchases))

// One owned instance of an inventory item.
struct InventoryItem {
    std::string playersInventoryItemId;  // the economy's id of this instance
    std::string inventoryItemId;         // the item it is an instance of
    JsonText instanceData;               // a JSON object; empty when the instance has none
    DateTime created = kEarliestDate;
    DateTime modified = kEarliestDate;
};
BOOST_DESCRIBE_STRUCT(InventoryItem, (), (playersInventoryItemId, inventoryItemId, instanceData, created, modified))

// One page of the inventory, in the order the items were granted.
struct InventoryPage {
    std::vector<InventoryItem> items;
    std::string next;  // where the next page starts; empty on the last page

    bool HasNext() const { return !next.empty(); }
};

struct PurchasedItem {
    std::string id;
    std::int64_t amount = 0;
    std::vector<std::string> playersInventoryItemIds;  // the instances created, one per unit
};
BOOST_DESCRIBE_STRUCT(PurchasedItem, (), (id, amount, playersInventoryItemIds))

struct PurchaseRewards {
    std::vector<EconomyAmount> currencies;
    std::vector<PurchasedItem> inventory;
};
BOOST_DESCRIBE_STRUCT(PurchaseRewards, (), (currencies, inventory))

// What a virtual purchase paid and gave.
struct PurchaseResult {
    std::string id;
    std::vector<EconomyAmount> costs;
    PurchaseRewards rewards;
    JsonText customData;  // as in the purchase's definition
};
BOOST_DESCRIBE_STRUCT(PurchaseResult, (), (id, costs, rewards, customData))

// The player's currencies and inventory, and the virtual purchases that change them. Each change is atomic on the
// backend: a refused one changes nothing. A decrement or purchase that the player cannot pay fails with
// CloudRequestFailed of code kEconomyCostsNotMet.
class Economy {
public:
    explicit Economy(CloudServices& cloud) : cloud(cloud) {}

    // The configuration: currencies, items and purchases. SyncConfiguration reads it again from the backend.
    Task<EconomyConfiguration> SyncConfiguration();
    const EconomyConfiguration& GetConfiguration() const { return configuration; }

    // Balances. Amounts are 0 or more; a decrement that would go below 0 is refused.
    Task<std::vector<CurrencyBalance>> GetBalances();
    Task<CurrencyBalance> IncrementBalance(std::string currencyId, std::int64_t amount);
    Task<CurrencyBalance> DecrementBalance(std::string currencyId, std::int64_t amount);

    // The inventory, page by page: up to itemsPerFetch (1 to 100) items after the given page's end.
    Task<InventoryPage> GetInventory(int itemsPerFetch, std::string after = {});
    // Replaces an instance's data with a JSON object; gives the instance as it now is. Data that is not a JSON object
    // throws std::invalid_argument at once.
    Task<InventoryItem> UpdateInventoryItem(std::string playersInventoryItemId, std::string instanceData);
    Task<> DeleteInventoryItem(std::string playersInventoryItemId);

    // Pays the purchase's costs and grants its rewards, together or not at all.
    Task<PurchaseResult> MakeVirtualPurchase(std::string purchaseId);

private:
    Task<InventoryItem> SendUpdate(std::string playersInventoryItemId, std::string body);

    CloudServices& cloud;
    EconomyConfiguration configuration;
};

}  // namespace sw
