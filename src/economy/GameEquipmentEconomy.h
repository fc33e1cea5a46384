#pragma once

#include "core/data/EquipmentEconomy.h"

namespace sw {

// What the equipment asks of the economy, answered by the game-services cloud and the economy's managers: debits
// and the balances' refresh, the durability and deletion of the player's items, and the bait and lure counts of the
// inventory manager's records. A debit that the economy refuses fails with EconomyError and its reason.
class GameEquipmentEconomy : public EquipmentEconomy {
public:
    Task<> DecrementBalance(std::string currencyId, int amount) override;
    Task<> RefreshBalances() override;
    Task<> UpdateItemDurability(std::string economyInstanceItemId, float currentDurability) override;
    Task<> DeleteInventoryItem(std::string economyInstanceItemId) override;
    Task<bool> SetPartAmount(PartType partType, int itemId, int newAmount) override;
};

}  // namespace sw
