/*
 * Forwards level and point requests to the player's data and keeps the last VIP status read;
 * player must be set first.
 */
#include "economy/vip/VIPManager.h"

#include "common/Log.h"
#include "core/data/PlayerSO.h"
#include "core/persistence/PlayerCloudRecords.h"
#include "platform/cloud/CloudServices.h"

namespace sw {

Task<int> VIPManager::GetVipLevel() const { return player->GetVipLevel(); }

int VIPManager::MaxVipLevel() const { return player->MaxVipLevel(); }

void VIPManager::GainVipPoints(int points) { Forget(Gain(points)); }

Task<> VIPManager::Gain(int points) {
    // GainVipPoints has no awaiting caller, so a failure has to be logged here.
    try {
        // The record raises its points event, which reaches OnVipPointsUpdated.
        co_await PlayerCloudRecords::Of(*player).playerVipCloudSaveData.TryGainPoints(points);
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

void VIPManager::OnVipPointsUpdated() {
    if (OnVipPointsUpdatedDelegate.HasListeners()) OnVipPointsUpdatedDelegate.Raise();
}

Task<bool> VIPManager::RefreshVipStatus() {
    const VipStatus status = co_await Cloud().GetVipStatus();
    // Compared before the overwrite and raised after it, so listeners calling IsVip get the new
    // status.
    const bool changed = status.isVip != isVip;
    isVip = status.isVip;
    if (changed) OnVipStatusChanged.Raise();
    co_return isVip;
}

}  // namespace sw
