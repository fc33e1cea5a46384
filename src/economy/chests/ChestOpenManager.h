#pragma once

#include <optional>
#include <vector>

#include "economy/chests/ChestCloudManager.h"
#include "platform/scene/Component.h"

namespace sw {

// The service object through which the screens and the catch panel work on the four fish chests; the scenes that
// need one hold one. It passes each call to the chest client and returns its record unchanged; a failure of the call
// fails the task with the client's error.
//
// Opening a chest grants its rewards on the backend: currencies to the balances, baits and lures to the count
// records. So after the open call it reads the balances and both count records again, before it returns the rewards;
// a failure of those reads is logged and the rewards are still returned, since the backend has granted them.
class ChestOpenManager : public Component {
public:
    Task<FishUpdateData> AddFishToChest(int chestId);
    Task<ChestStateData> StartOpen(int chestId);
    Task<OpenChestRewards> OpenChest(int chestId, int playerLevel);
    Task<ChestStateData> GetChestStatus(int chestId);
    Task<ChestStateMultipleData> GetChestStatusForAll();
    Task<ChestFastOpenStateData> ChestsSpeedUpOpen(int chestId);
    Task<ChestSkipOptionsData> ChestsGetSkipData(int chestId);
    Task<ChestFastOpenStateData> TryChestScalesOpenStatus(int chestId);
};

}  // namespace sw
