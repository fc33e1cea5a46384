#pragma once

#include "core/util/Singleton.h"
#include "platform/async/Event.h"
#include "platform/async/Task.h"

namespace sw {

class PlayerSO;

using VipAction = Event<>;

// The game-wide entry to the VIP points and level, and to the player's VIP status. Points are earned by packs and
// free claims and kept in the VIP record of the player's profile; the level follows from them by the profile's
// thresholds. The status (VIP or not) is the account's, as the game services tell it.
class VIPManager : public Singleton<VIPManager> {
public:
    PlayerSO* player = nullptr;            // set by the start-up
    VipAction OnVipPointsUpdatedDelegate;  // after the points grew and were saved
    Event<> OnVipStatusChanged;            // when a read finds the status other than it was

    Task<int> GetVipLevel() const;
    int MaxVipLevel() const;
    // Adds points without the caller waiting; a failed save is logged and raises nothing.
    void GainVipPoints(int points);
    void OnVipPointsUpdated();

    // The account's VIP status as last read; false until then.
    bool IsVip() const { return isVip; }
    // Reads the status again; a failure keeps the last one and fails the task.
    Task<bool> RefreshVipStatus();

private:
    Task<> Gain(int points);

    bool isVip = false;
};

}  // namespace sw
