#pragma once

#include <vector>

#include "common/AssetKey.h"
#include "platform/async/Task.h"
#include "platform/data/DataAsset.h"

namespace sw {

class PlayerSO;

// A portrait the player may wear. Whether it is unlocked and picked comes from the player record.
struct AvatarData {
    std::int32_t id = 0;
    Sprite sprite;
    std::int32_t unlockLevel = 0;  // shown as its unlock level; the level-up reward unlocks it
    bool unlockWithVip = false;    // belongs to VIP players
    bool isPicked = false;         // computed
    bool isUnlocked = false;       // computed

    bool operator==(const AvatarData&) const = default;
};
BOOST_DESCRIBE_STRUCT(AvatarData, (), (id, sprite, unlockLevel, unlockWithVip))

// The avatars in display order, merged with the player record and the VIP status, and the frames drawn round a
// portrait by level. A pick that is no longer unlocked moves to the first unlocked avatar, which is saved.
class PlayerAvatarSO : public DataAsset {
public:
    std::vector<AvatarData> avatarData;
    Sprite bronzeFrameSprite;
    Sprite silverFrameSprite;
    Sprite goldFrameSprite;
    std::int32_t goldFrameMinLvl = 17;
    std::int32_t silverFrameMinLvl = 11;
    std::int32_t bronzeFrameMinLvl = 5;  // below it no frame

    bool updated = false;  // live: merged since start

    // The list itself, merged in place.
    Task<std::vector<AvatarData>> GetAvatarDataForPlayer(const PlayerSO* player);
    // Merges first when asked to or not merged yet; an empty record for an unknown id.
    Task<AvatarData> GetAvatarDataForId(int id, bool updateAvatarData, const PlayerSO* player);
    // The first avatar's picture for an unknown id; merges nothing, so it serves other players' portraits.
    Sprite GetAvatarSpriteForId(int id) const;
    // No frame below the bronze level, then bronze, silver and gold.
    Sprite GetFrameSprite(int level) const;

protected:
    void Validate(const DataCheck& check) const override;
};
BOOST_DESCRIBE_STRUCT(PlayerAvatarSO, (DataAsset),
                      (avatarData, bronzeFrameSprite, silverFrameSprite, goldFrameSprite, goldFrameMinLvl,
                       silverFrameMinLvl, bronzeFrameMinLvl))

}  // namespace sw
