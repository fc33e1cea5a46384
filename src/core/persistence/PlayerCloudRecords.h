#pragma once

#include <memory>

#include "core/persistence/PlayerCloudSaveData.h"
#include "core/persistence/PlayerRecords.h"
#include "core/persistence/PlayerVIPCloudSaveData.h"

namespace sw {

class PlayerSO;

// The player record and the VIP points record in the cloud save, as the player's profile reads them. Start-up
// connects one to the profile (PlayerSO::SetPlayerRecords), which resets both; the screens and managers that change
// the records reach them through Of.
class PlayerCloudRecords : public PlayerRecords {
public:
    // The records' keys in the cloud save and the local save file.
    static constexpr const char* kPlayerRecordKey = "PLAYER_RECORD";
    static constexpr const char* kVipRecordKey = "PLAYER_VIP_RECORD";

    PlayerCloudSaveData playerCloudSaveData{kPlayerRecordKey};
    PlayerVIPCloudSaveData playerVipCloudSaveData{kVipRecordKey};

    // The records connected to a profile. Throws std::logic_error when it holds none or others.
    static PlayerCloudRecords& Of(const PlayerSO& player);

    Task<int> RequestExperience() override { return playerCloudSaveData.RequestExperience(); }
    Task<FishSkills> RequestFishSkillsForType(FishType fishType) override {
        return playerCloudSaveData.RequestFishSkillsForType(fishType);
    }
    Task<PracticalSkills> RequestPracticalSkills() override { return playerCloudSaveData.RequestPracticalSkills(); }
    Task<Avatars> RequestAvatarsData() override { return playerCloudSaveData.RequestAvatarsData(); }
    Task<bool> TryChangeActiveAvatar(int activeAvatarId) override {
        return playerCloudSaveData.TryChangeActiveAvatar(activeAvatarId);
    }
    Task<int> RequestPoints() override { return playerVipCloudSaveData.RequestPoints(); }
    void Reset() override {
        playerCloudSaveData.Reset();
        playerVipCloudSaveData.Reset();
    }
};

}  // namespace sw
