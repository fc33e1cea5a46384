/*
 * Reads and adds VIP points on one held record: a read refreshes it first, while a gain changes
 * it, saves it whole and then raises the event.
 */
#include "core/persistence/PlayerVIPCloudSaveData.h"

namespace sw {

Task<int> PlayerVIPCloudSaveData::RequestPoints() {
    co_await CheckForUpdate();
    co_return saveData.vipPoints;
}

Task<bool> PlayerVIPCloudSaveData::TryGainPoints(int pointsToAdd) {
    co_await ReadBeforeChange(VipSaveData{});
    saveData.vipPoints += pointsToAdd;
    co_await SaveData(saveData);
    OnPointsUpdated.Raise();
    co_return true;
}

}  // namespace sw
