#pragma once

#include <vector>

#include "common/DateTime.h"
#include "core/persistence/CloudSaveData.h"
#include "core/persistence/PlayerSaveData.h"
#include "platform/async/Event.h"

namespace sw {

// The player's progression in the cloud save: experience, the first login, skill cards, technical and practical
// skills, and avatars. Reads check for an update first; changes read a record that was never read, change the held
// record before their first wait, and then save the whole record, so that changes started together all count.
class PlayerCloudSaveData : public CloudSaveData<PlayerSaveData> {
public:
    using ChangeDelegate = Event<>;

    // The local copy of the first login's ticks.
    static constexpr const char* FIRST_LOGIN_DATE_KEY = "FIRST_LOGIN_DATE";

    using CloudSaveData::CloudSaveData;

    // The record of a new player: nothing earned, avatar 0 shown, avatars 0, 2, 4, 8 and 9 unlocked.
    static PlayerSaveData DefaultRecord();

    // After the picked avatar was saved.
    ChangeDelegate OnAvatarChanged;

    // Loads the record unless it has been read since its last save or Reset.
    Task<> CheckForUpdate() { return RefreshFromCloud(DefaultRecord()); }

    // Reads.
    Task<int> RequestExperience();
    Task<TechnicalSkills> RequestTechnicalSkills();
    Task<PracticalSkills> RequestPracticalSkills();
    // All zero for a value outside the four rarities.
    Task<FishSkills> RequestFishSkillsForType(FishType fishType);
    // No cards for BOTH or any other value.
    Task<SkillsCards> RequestSkillsCards(SkillsType skillsType);
    Task<Avatars> RequestAvatarsData();
    // The first login: the local copy when there is one; else the record's, set to now (and saved) when it has none.
    Task<DateTime> RequestFirstLoginDate();

    // Changes; each gives true once saved.
    Task<bool> TryGainExperience(int expToAdd);
    // True at once, without a save, for an avatar unlocked already.
    Task<bool> TryUnlockAvatar(int avatarId);
    // Does not check that the avatar is unlocked; raises OnAvatarChanged after the save.
    Task<bool> TryChangeActiveAvatar(int activeAvatarId);
    Task<bool> TryGainLevelupSkillCards(int amountToAddPerSkillCategory);
    Task<bool> TryGainUnlockSkillCards(int amountToAddPerSkillCategory);
    Task<bool> TryGainUnlockTechnicalSkillCards(int amountToAddPerSkillCategory);
    Task<bool> TryGainUnlockPracticalSkillCards(int amountToAddPerSkillCategory);
    // Level-up cards by kind, in order; one save for all.
    Task<bool> TryGainLevelupSkillCardsForTypes(std::vector<SkillsCardCustomDataReward> reward);
    // Every skill of the kind becomes locked at level 0; its cards come back (one unlock card per unlocked skill, one
    // level-up card per level).
    Task<> ResetTechnicalSkills();
    Task<> ResetPracticalSkills();

    // Skills. Each spends one card of its kind and gives false, changing nothing, when the record has not been read
    // since its last save or Reset, when no card of the kind is left, or for a value outside the enumerations. A
    // technical unlock of an unlocked skill spends nothing; a practical one spends its card all the same. Upgrades need
    // no unlock and have no top level.
    Task<bool> TryTechnicalSkillUnlock(FishType fishType, TechnicalUpgradeType upgradeType);
    Task<bool> TryTechnicalSkillUpgrade(FishType fishType, TechnicalUpgradeType upgradeType);
    Task<bool> TryPracticalSkillUnlock(PracticalUpgradeType upgradeType);
    Task<bool> TryPracticalSkillUpgrade(PracticalUpgradeType upgradeType);

    // Puts a rarity's skills in the held record, without saving.
    void UpdateTechnicalSkillsForFishType(FishSkills fishSkills, FishType fishType);

private:
    Task<bool> Change(std::function<void(PlayerSaveData&)> change);
};

}  // namespace sw
