/*
 * Forwards the chest operations to ChestCloudManager's static calls and holds no state of its own.
 * Most methods are not coroutines: they hand the client's task straight to the caller, so its
 * result and its error arrive untouched. OpenChest is the exception, a coroutine that adds the
 * rereading of the player's records between the client's answer and its own.
 */
#include "economy/chests/ChestOpenManager.h"

#include "common/Log.h"
#include "economy/PlayerBalancesManager.h"
#include "economy/PlayerInventoryManager.h"

namespace sw {
namespace {

// Awaits the step inside a try, so a std::exception becomes a warning and the returned task still
// completes normally. The text behind what is read only after the wait, so it must outlive the
// step; string literals do.
Task<> Logged(Task<> step, const char* what) {
    try {
        co_await step;
    } catch (const std::exception& error) {
        Log::Warning("The chest was opened, but {} were not read again: {}", what, error.what());
    }
}

}  // namespace

Task<FishUpdateData> ChestOpenManager::AddFishToChest(int chestId) {
    return ChestCloudManager::CallAddFishEndpoint(chestId);
}

Task<ChestStateData> ChestOpenManager::StartOpen(int chestId) {
    return ChestCloudManager::CallStartOpenEndpoint(chestId);
}

Task<OpenChestRewards> ChestOpenManager::OpenChest(int chestId, int playerLevel) {
    // A refused opening throws here, before any read is started, and the caller receives that
    // error.
    const OpenChestRewards rewards = co_await ChestCloudManager::CallChestOpenEndpoint(chestId, playerLevel);
    // Both reads run whatever this component becomes: the grant must reach the client's records.
    PlayerInventoryManager* inventory = PlayerInventoryManager::instance();
    // The three reads are awaited together, each in its own wrapper, so a failed bait read costs
    // neither the balances nor the lures.
    co_await WhenAll(std::vector<Task<>>{
        Logged(PlayerBalancesManager::instance()->RefreshBalances(), "the balances"),
        Logged(inventory->InitializeBaits(), "the bait counts"),
        Logged(inventory->InitializeLures(), "the lure counts"),
    });
    co_return rewards;
}

Task<ChestStateData> ChestOpenManager::GetChestStatus(int chestId) {
    return ChestCloudManager::CallGetStatusEndpoint(chestId);
}

Task<ChestStateMultipleData> ChestOpenManager::GetChestStatusForAll() {
    return ChestCloudManager::CallGetStatusForAllEndpoint();
}

Task<ChestFastOpenStateData> ChestOpenManager::ChestsSpeedUpOpen(int chestId) {
    return ChestCloudManager::CallChestsSpeedUpOpenEndpoint(chestId);
}

Task<ChestSkipOptionsData> ChestOpenManager::ChestsGetSkipData(int chestId) {
    return ChestCloudManager::CallChestGetSkipDataEndpoint(chestId);
}

Task<ChestFastOpenStateData> ChestOpenManager::TryChestScalesOpenStatus(int chestId) {
    return ChestCloudManager::CallChestScalesOpenCheckEndpoint(chestId);
}

}  // namespace sw
