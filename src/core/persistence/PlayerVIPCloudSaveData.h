#pragma once

#include "core/persistence/CloudSaveData.h"
#include "core/persistence/PlayerSaveData.h"
#include "platform/async/Event.h"

namespace sw {

// The player's VIP points in the cloud save, from which the VIP level is reckoned.
class PlayerVIPCloudSaveData : public CloudSaveData<VipSaveData> {
public:
    using CloudSaveData::CloudSaveData;

    // After points were added and saved; the VIP manager tells the VIP screens from here.
    Event<> OnPointsUpdated;

    // Loads the record unless it has been read since its last save or Reset; a new player's holds 0 points.
    Task<> CheckForUpdate() { return RefreshFromCloud(VipSaveData{}); }
    Task<int> RequestPoints();
    // Adds the points (any amount, negative ones too), saves, then raises OnPointsUpdated; true. A failed save fails
    // the task before the event.
    Task<bool> TryGainPoints(int pointsToAdd);
};

}  // namespace sw
