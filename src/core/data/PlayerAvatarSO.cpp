/*
 * Merges the avatar list with the player's saved unlocks, saved pick and VIP status, and looks up
 * portraits and level frames. The merge writes its flags into the shared list, so the lookup by id
 * can reuse an earlier merge, while the portrait and frame lookups read plain asset data. A merge
 * also writes to the records when the saved pick is locked.
 */
#include "core/data/PlayerAvatarSO.h"

#include <set>

#include "core/data/EquipmentEconomy.h"
#include "core/data/GameDataRules.h"
#include "core/data/PlayerSO.h"

namespace sw {

Task<std::vector<AvatarData>> PlayerAvatarSO::GetAvatarDataForPlayer(const PlayerSO* player) {
    PlayerRecords* records = player ? player->GetPlayerRecords() : nullptr;
    if (!records) throw std::logic_error("The avatars are merged with the player's records, which are not connected");
    const Avatars saved = co_await records->RequestAvatarsData();
    const bool vip = PlayerStatus::IsVip();
    bool pickUnavailable = false;
    for (AvatarData& avatar : avatarData) {
        // A VIP avatar follows the current VIP status alone: having its id among the saved unlocks
        // does not keep it once VIP ends.
        avatar.isUnlocked =
            avatar.unlockWithVip ? vip : std::ranges::find(saved.unlockedIds, avatar.id) != saved.unlockedIds.end();
        const bool picked = avatar.id == saved.pickedId;
        if (picked && !avatar.isUnlocked) pickUnavailable = true;
        avatar.isPicked = picked && avatar.isUnlocked;
    }
    // Waits for the whole loop, since the first unlocked avatar may stand after the lost pick and
    // the loop would clear its flag. With none unlocked, nothing is picked or saved.
    if (pickUnavailable) {
        const auto first = std::ranges::find_if(avatarData, &AvatarData::isUnlocked);
        if (first != avatarData.end()) {
            first->isPicked = true;
            co_await records->TryChangeActiveAvatar(first->id);
        }
    }
    co_return avatarData;
}

Task<AvatarData> PlayerAvatarSO::GetAvatarDataForId(int id, bool updateAvatarData, const PlayerSO* player) {
    if (updateAvatarData || !updated) {
        co_await GetAvatarDataForPlayer(player);
        // Set only once the merge has returned, so a merge that throws is tried again on the next
        // call.
        updated = true;
    }
    for (const AvatarData& avatar : avatarData) {
        if (avatar.id == id) co_return avatar;
    }
    co_return AvatarData{};
}

Sprite PlayerAvatarSO::GetAvatarSpriteForId(int id) const {
    for (const AvatarData& avatar : avatarData) {
        if (avatar.id == id) return avatar.sprite;
    }
    return avatarData.empty() ? Sprite{} : avatarData.front().sprite;
}

// With the levels 5, 11 and 17, level 4 gets no frame, 10 bronze, 11 silver and 17 gold. The tests
// run upward and rely on the growing levels that Validate demands.
Sprite PlayerAvatarSO::GetFrameSprite(int level) const {
    if (level < bronzeFrameMinLvl) return {};
    if (level < silverFrameMinLvl) return bronzeFrameSprite;
    if (level < goldFrameMinLvl) return silverFrameSprite;
    return goldFrameSprite;
}

void PlayerAvatarSO::Validate(const DataCheck& check) const {
    std::set<int> ids;
    for (std::size_t i = 0; i < avatarData.size(); ++i) {
        const std::string field = "avatarData[" + std::to_string(i) + "]";
        // The lookups by id stop at the first match, so a second avatar with the same id would
        // never be found.
        check.Require(ids.insert(avatarData[i].id).second, field + ".id", "another avatar has this id");
        GameDataRules::RequireKey(check, field + ".sprite", avatarData[i].sprite);
    }
    check.Require(!avatarData.empty(), "avatarData", "needs at least one avatar");
    // The player record's default unlocks these, and picks avatar 0.
    for (const int id : {0, 2, 4, 8, 9}) {
        check.Require(ids.contains(id), "avatarData",
                      "needs the avatar " + std::to_string(id) + ", owned from the start");
    }
    check.Require(bronzeFrameMinLvl <= silverFrameMinLvl && silverFrameMinLvl <= goldFrameMinLvl, "bronzeFrameMinLvl",
                  "the frames' levels must grow from bronze to gold");
    GameDataRules::RequireKey(check, "bronzeFrameSprite", bronzeFrameSprite);
    GameDataRules::RequireKey(check, "silverFrameSprite", silverFrameSprite);
    GameDataRules::RequireKey(check, "goldFrameSprite", goldFrameSprite);
}

}  // namespace sw
