/*
 * Keeps the current economy and the source of the VIP status as file-level state, and passes item
 * durabilities on to that economy. Send chains each write of an item behind the item's previous
 * one, while writes of different items don't wait for each other.
 */
#include "core/data/EquipmentEconomy.h"

#include <map>

#include "common/Log.h"
#include "platform/async/Scheduler.h"

namespace sw {
namespace {

EquipmentEconomy* current = nullptr;
std::function<bool()> vipStatus;

// The last write of each item still on its way; a new write waits for it.
std::map<std::string, Task<>>& PendingWrites() {
    static std::map<std::string, Task<>> pending;
    return pending;
}

// The text is taken by value because the coroutine outlives the call that started it.
Task<> Write(Task<> previous, std::string instanceId, float durability, bool isRepair) {
    try {
        co_await previous;
    } catch (...) {
        // The earlier write has been reported; this one goes on.
    }
    const int attempts = isRepair ? DurabilityUpdates::kRepairAttempts : 1;
    double wait = DurabilityUpdates::kFirstRetrySeconds;
    for (int attempt = 1; attempt <= attempts; ++attempt) {
        // Looked up again for each attempt, since the economy may be gone after a wait.
        EquipmentEconomy* economy = EquipmentEconomy::Current();
        if (!economy) co_return;
        std::string failure;
        try {
            co_await economy->UpdateItemDurability(instanceId, durability);
            co_return;
        } catch (const std::exception& error) {
            // Kept for later because a coroutine can't co_await inside a catch block.
            failure = error.what();
        }
        if (attempt == attempts) {
            Log::Error("The durability {} of the item {} was not saved: {}", durability, instanceId, failure);
            co_return;
        }
        Log::Warning("The durability {} of the repaired item {} was not saved ({}); trying again", durability,
                     instanceId, failure);
        co_await WaitRealSeconds(wait);
        // A repair's four attempts are separated by waits of 2, 4 and 8 seconds; a wear write gets
        // one attempt and no wait.
        wait *= 2;
    }
}

}  // namespace

// Economies nest: the newest is current, and destroying it brings back the one before. This relies
// on the last made being destroyed first.
EquipmentEconomy::EquipmentEconomy() : previous(current) { current = this; }

EquipmentEconomy::~EquipmentEconomy() {
    if (current == this) current = previous;
}

EquipmentEconomy* EquipmentEconomy::Current() { return current; }

bool PlayerStatus::IsVip() { return vipStatus && vipStatus(); }

void PlayerStatus::ConnectVipStatus(std::function<bool()> source) { vipStatus = std::move(source); }

void DurabilityUpdates::Send(std::string economyInstanceItemId, float currentDurability, bool isRepair) {
    // A part that is not the player's item in the economy has nothing there to update.
    if (!EquipmentEconomy::Current() || economyInstanceItemId.empty()) return;
    auto& pending = PendingWrites();
    // Dropping finished writes here keeps the map from growing with every item ever used.
    std::erase_if(pending, [](const auto& entry) { return entry.second.Done(); });
    Task<> previous = pending.contains(economyInstanceItemId) ? pending[economyInstanceItemId] : Completed();
    // The new task takes the item's place in the map, so the next write waits for this one,
    // retries included.
    pending[economyInstanceItemId] = Write(std::move(previous), economyInstanceItemId, currentDurability, isRepair);
}

Task<> DurabilityUpdates::Pending(const std::string& economyInstanceItemId) {
    const auto& pending = PendingWrites();
    const auto found = pending.find(economyInstanceItemId);
    return found == pending.end() ? Completed() : found->second;
}

}  // namespace sw
