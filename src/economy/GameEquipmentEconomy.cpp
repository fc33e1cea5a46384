/*
 * Passes the equipment's requests on to the cloud economy or to the economy's managers. Debits,
 * durability and deletions go straight to the cloud, while the balance refresh and the bait and
 * lure counts go through the managers, which keep local copies.
 */
#include "economy/GameEquipmentEconomy.h"

#include <fmt/format.h>

#include "economy/PlayerBalancesManager.h"
#include "economy/PlayerInventoryManager.h"
#include "platform/cloud/CloudServices.h"

namespace sw {

Task<> GameEquipmentEconomy::DecrementBalance(std::string currencyId, int amount) {
    std::string refusal;
    try {
        co_await Cloud().economy.DecrementBalance(currencyId, amount);
        co_return;
    } catch (const CloudRequestFailed& error) {
        // A refusal of the economy (cost not met, an unknown currency) is the player's answer, not a fault.
        if (dynamic_cast<const CloudAuthenticationError*>(&error)) throw;
        // The text is copied because the exception is gone once its handler ends; an
        // authentication failure keeps its own type instead.
        refusal = error.what();
    }
    throw EconomyError(refusal);
}

Task<> GameEquipmentEconomy::RefreshBalances() { return PlayerBalancesManager::instance()->RefreshBalances(); }

Task<> GameEquipmentEconomy::UpdateItemDurability(std::string economyInstanceItemId, float currentDurability) {
    JsonWriter data;
    data.BeginObject();
    // The same key that the inventory manager reads back when it loads the item.
    data.Key("CurrentDurability");
    data.Float(currentDurability);
    data.EndObject();
    co_await Cloud().economy.UpdateInventoryItem(std::move(economyInstanceItemId), data.Dump());
}

Task<> GameEquipmentEconomy::DeleteInventoryItem(std::string economyInstanceItemId) {
    return Cloud().economy.DeleteInventoryItem(std::move(economyInstanceItemId));
}

Task<bool> GameEquipmentEconomy::SetPartAmount(PartType partType, int itemId, int newAmount) {
    PlayerInventoryManager* inventory = PlayerInventoryManager::instance();
    // A part type other than Lure goes to the bait record.
    const auto& record = partType == PartType::Lure ? inventory->luresCloudSaveData : inventory->baitsCloudSaveData;
    if (!record) throw std::logic_error(fmt::format("No count record for the item {}", itemId));
    co_return co_await record->SetPartAmount(itemId, newAmount);
}

}  // namespace sw
