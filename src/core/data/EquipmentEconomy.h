#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "core/data/FishingTypes.h"
#include "platform/async/Task.h"

namespace sw {

// A refusal of the economy service, with its reason ("not enough gold").
class EconomyError : public std::runtime_error {
public:
    explicit EconomyError(const std::string& reason) : std::runtime_error(reason) {}
    std::string GetReason() const { return what(); }
};

// What the equipment asks of the economy and of the player's records: balances, the durability of the player's
// items, their deletion, and the saved counts of baits and lures. The economy's managers provide one once the
// player has signed in; it is the current one for as long as it lives. Without one, wear and use change only the
// parts, and repairs are refused.
class EquipmentEconomy {
public:
    EquipmentEconomy();
    virtual ~EquipmentEconomy();
    EquipmentEconomy(const EquipmentEconomy&) = delete;
    EquipmentEconomy& operator=(const EquipmentEconomy&) = delete;

    // The economy in use, or null.
    static EquipmentEconomy* Current();

    // Balances. A refusal fails with EconomyError.
    virtual Task<> DecrementBalance(std::string currencyId, int amount) = 0;
    virtual Task<> RefreshBalances() = 0;
    // The player's items: {"CurrentDurability": value} as the item's instance data, and deletion.
    virtual Task<> UpdateItemDurability(std::string economyInstanceItemId, float currentDurability) = 0;
    virtual Task<> DeleteInventoryItem(std::string economyInstanceItemId) = 0;
    // The count of a bait (Bait) or lure (Lure) in its cloud-save record.
    virtual Task<bool> SetPartAmount(PartType partType, int itemId, int newAmount) = 0;

private:
    EquipmentEconomy* previous = nullptr;
};

// Whether the player has VIP status, as the VIP manager knows it: false until one is connected.
namespace PlayerStatus {
bool IsVip();
void ConnectVipStatus(std::function<bool()> source);
}  // namespace PlayerStatus

// Sends the durability of the player's items to the economy, one write of an item after the other, so that the
// economy keeps the last one. A failed write is logged; a repair's is tried again a few times.
namespace DurabilityUpdates {
void Send(std::string economyInstanceItemId, float currentDurability, bool isRepair);
// The writes of an item still on their way, the last one's task; a finished task when none is.
Task<> Pending(const std::string& economyInstanceItemId);
// Attempts of a repair's write, and the real seconds before the second one, doubled for each next.
inline constexpr int kRepairAttempts = 4;
inline constexpr double kFirstRetrySeconds = 2;
}  // namespace DurabilityUpdates

}  // namespace sw
