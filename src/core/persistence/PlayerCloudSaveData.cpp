/*
 * Reads and changes the player's record: experience, skills, skill cards, avatars and first login
 * date. Reads check for an update and then answer with a copy from saveData. Gains, avatar changes
 * and skill resets read a record never loaded before, alter it in memory and save it whole.
 * Spending a card works differently: it needs a record already up to date and answers false
 * otherwise. Failures of the cloud surface as exceptions from the awaited tasks, not as false.
 */
#include "core/persistence/PlayerCloudSaveData.h"

#include "platform/scene/Engine.h"
#include "platform/storage/LocalSave.h"

namespace sw {
namespace {

// Points at the two fields of one skill inside a record, so that unlocking, upgrading and
// refunding share the same code. It holds no copy: it must not outlive the record, and writing
// through it changes the record itself.
struct SkillSlot {
    bool* unlocked;
    std::int32_t* level;
};

// Maps an upgrade to its fields within one rarity's skills. A value outside the enum gives no
// slot, which callers must test before they use it.
std::optional<SkillSlot> TechnicalSlot(FishSkills& skills, TechnicalUpgradeType upgradeType) {
    switch (upgradeType) {
        case TechnicalUpgradeType::GOLD: return SkillSlot{&skills.goldSkillUnlocked, &skills.gold};
        case TechnicalUpgradeType::EXPERIENCE: return SkillSlot{&skills.experienceSkillUnlocked, &skills.experience};
        case TechnicalUpgradeType::RANKING_POINTS:
            return SkillSlot{&skills.rankingPointsSkillUnlocked, &skills.rankingPoints};
    }
    return std::nullopt;
}

std::optional<SkillSlot> PracticalSlot(PracticalSkills& skills, PracticalUpgradeType upgradeType) {
    switch (upgradeType) {
        case PracticalUpgradeType::DAY: return SkillSlot{&skills.dayUnlocked, &skills.day};
        case PracticalUpgradeType::NIGHT: return SkillSlot{&skills.nightUnlocked, &skills.night};
        case PracticalUpgradeType::SHALLOW: return SkillSlot{&skills.shallowUnlocked, &skills.shallow};
        case PracticalUpgradeType::DEEP: return SkillSlot{&skills.deepUnlocked, &skills.deep};
        case PracticalUpgradeType::COARSE: return SkillSlot{&skills.coarseUnlocked, &skills.coarse};
        case PracticalUpgradeType::SPINNING: return SkillSlot{&skills.spinningUnlocked, &skills.spinning};
    }
    return std::nullopt;
}

// Gives back the cards of the unlocked skills and their levels, and clears them.
void Refund(SkillsCards& cards, const std::vector<SkillSlot>& slots) {
    // Cards returned are added to those still held. An unlocked skill at level 3 gives back 1
    // unlock card and 3 level-up cards; a locked one at level 0 gives back nothing.
    for (const SkillSlot& slot : slots) {
        cards.unlockSkill += *slot.unlocked ? 1 : 0;
        cards.levelUpSkill += *slot.level;
        *slot.unlocked = false;
        *slot.level = 0;
    }
}

}  // namespace

// The pointer leads into this object, so a write through it changes the stored skills. A value
// that names no rarity gives null.
FishSkills* TechnicalSkills::ForType(FishType fishType) {
    switch (fishType) {
        case FishType::Common: return &commonFishSkills;
        case FishType::Rare: return &rareFishSkills;
        case FishType::Epic: return &epicFishSkills;
        case FishType::Legendary: return &legendaryFishSkills;
    }
    return nullptr;
}

PlayerSaveData PlayerCloudSaveData::DefaultRecord() {
    PlayerSaveData record;
    // Avatar 0 is picked, and it is also among the five unlocked from the start.
    record.avatar = Avatars(0, {0, 2, 4, 8, 9});
    return record;
}

// --- Reads ---

Task<int> PlayerCloudSaveData::RequestExperience() {
    co_await CheckForUpdate();
    co_return saveData.experience;
}

Task<TechnicalSkills> PlayerCloudSaveData::RequestTechnicalSkills() {
    co_await CheckForUpdate();
    co_return saveData.technicalSkills;
}

Task<PracticalSkills> PlayerCloudSaveData::RequestPracticalSkills() {
    co_await CheckForUpdate();
    co_return saveData.practicalSkills;
}

Task<FishSkills> PlayerCloudSaveData::RequestFishSkillsForType(FishType fishType) {
    co_await CheckForUpdate();
    const FishSkills* skills = saveData.technicalSkills.ForType(fishType);
    // An unknown rarity answers with default skills instead of failing.
    co_return skills ? *skills : FishSkills{};
}

Task<SkillsCards> PlayerCloudSaveData::RequestSkillsCards(SkillsType skillsType) {
    co_await CheckForUpdate();
    switch (skillsType) {
        case SkillsType::TECHNICAL: co_return saveData.technicalSkillsCards;
        case SkillsType::PRACTICAL: co_return saveData.practicalSkillsCards;
        // BOTH ends here too, since the answer can hold only one set of cards.
        default: co_return SkillsCards{};
    }
}

Task<Avatars> PlayerCloudSaveData::RequestAvatarsData() {
    co_await CheckForUpdate();
    co_return saveData.avatar;
}

Task<DateTime> PlayerCloudSaveData::RequestFirstLoginDate() {
    // Once the date is known on this device, neither the record nor the cloud is consulted. A
    // stored 0 counts as absent.
    if (const std::int64_t known = Saves().GetLong(FIRST_LOGIN_DATE_KEY); known != 0) co_return FromTicks(known);
    co_await CheckForUpdate();
    // A change can overtake the load above and leave the record unfilled. This repeats the read
    // until the record is held, so that a 0 below means no date was stored.
    co_await ReadBeforeChange(DefaultRecord());
    // A date already in the record is kept, so a new device takes over the earlier date and does
    // not start its own.
    if (saveData.firstLoginDate == 0) {
        saveData.firstLoginDate = ToTicks(UtcNow());
        co_await SaveData(saveData);
    }
    // Written after the cloud save has succeeded; a failed save leaves this key unset, and the
    // next call goes through the record again.
    Saves().SetLong(FIRST_LOGIN_DATE_KEY, saveData.firstLoginDate);
    co_return FromTicks(saveData.firstLoginDate);
}

// --- Changes ---

Task<bool> PlayerCloudSaveData::Change(std::function<void(PlayerSaveData&)> change) {
    // The change runs after the read, on the record then held, and nothing is awaited between it
    // and the start of the save. Two gains of 10 and 5 made close together therefore add up to 15,
    // whichever runs first.
    co_await ReadBeforeChange(DefaultRecord());
    change(saveData);
    co_await SaveData(saveData);
    co_return true;
}

Task<bool> PlayerCloudSaveData::TryGainExperience(int expToAdd) {
    // The amount is captured by value because the lambda may run after this call has returned,
    // once the read is done.
    return Change([expToAdd](PlayerSaveData& record) { record.experience += expToAdd; });
}

Task<bool> PlayerCloudSaveData::TryUnlockAvatar(int avatarId) {
    co_await ReadBeforeChange(DefaultRecord());
    // Unlocking an avatar twice succeeds without a duplicate entry and without another save.
    if (std::ranges::find(saveData.avatar.unlockedIds, avatarId) != saveData.avatar.unlockedIds.end()) co_return true;
    saveData.avatar.unlockedIds.push_back(avatarId);
    co_await SaveData(saveData);
    co_return true;
}

Task<bool> PlayerCloudSaveData::TryChangeActiveAvatar(int activeAvatarId) {
    // Listeners are told after the save is complete; if it fails, the exception leaves here and
    // the event is not raised.
    co_await Change([activeAvatarId](PlayerSaveData& record) { record.avatar.pickedId = activeAvatarId; });
    OnAvatarChanged.Raise();
    co_return true;
}

Task<bool> PlayerCloudSaveData::TryGainLevelupSkillCards(int amountToAddPerSkillCategory) {
    // Each category receives the full amount: 2 means 2 technical and 2 practical cards.
    return Change([amountToAddPerSkillCategory](PlayerSaveData& record) {
        record.technicalSkillsCards.levelUpSkill += amountToAddPerSkillCategory;
        record.practicalSkillsCards.levelUpSkill += amountToAddPerSkillCategory;
    });
}

Task<bool> PlayerCloudSaveData::TryGainUnlockSkillCards(int amountToAddPerSkillCategory) {
    return Change([amountToAddPerSkillCategory](PlayerSaveData& record) {
        record.technicalSkillsCards.unlockSkill += amountToAddPerSkillCategory;
        record.practicalSkillsCards.unlockSkill += amountToAddPerSkillCategory;
    });
}

Task<bool> PlayerCloudSaveData::TryGainUnlockTechnicalSkillCards(int amountToAddPerSkillCategory) {
    return Change([amountToAddPerSkillCategory](PlayerSaveData& record) {
        record.technicalSkillsCards.unlockSkill += amountToAddPerSkillCategory;
    });
}

Task<bool> PlayerCloudSaveData::TryGainUnlockPracticalSkillCards(int amountToAddPerSkillCategory) {
    return Change([amountToAddPerSkillCategory](PlayerSaveData& record) {
        record.practicalSkillsCards.unlockSkill += amountToAddPerSkillCategory;
    });
}

Task<bool> PlayerCloudSaveData::TryGainLevelupSkillCardsForTypes(std::vector<SkillsCardCustomDataReward> reward) {
    // The list moves into the lambda, which keeps it alive until the read is done. All entries are
    // applied in one change and one save.
    return Change([reward = std::move(reward)](PlayerSaveData& record) {
        for (const SkillsCardCustomDataReward& entry : reward) {
            switch (entry.skillsType) {
                case SkillsType::TECHNICAL: record.technicalSkillsCards.levelUpSkill += entry.amount; break;
                case SkillsType::PRACTICAL: record.practicalSkillsCards.levelUpSkill += entry.amount; break;
                // The amount is not split: 3 gives 3 cards to each category.
                case SkillsType::BOTH:
                    record.technicalSkillsCards.levelUpSkill += entry.amount;
                    record.practicalSkillsCards.levelUpSkill += entry.amount;
                    break;
            }
        }
    });
}

Task<> PlayerCloudSaveData::ResetTechnicalSkills() {
    co_await Change([](PlayerSaveData& record) {
        std::vector<SkillSlot> slots;
        // Four rarities with three upgrades each make 12 slots. A new rarity or upgrade must be
        // added to these lists, or a reset would leave it untouched and its cards unreturned.
        for (const FishType type : {FishType::Common, FishType::Rare, FishType::Epic, FishType::Legendary}) {
            for (const auto upgrade :
                 {TechnicalUpgradeType::GOLD, TechnicalUpgradeType::EXPERIENCE, TechnicalUpgradeType::RANKING_POINTS}) {
                slots.push_back(*TechnicalSlot(*record.technicalSkills.ForType(type), upgrade));
            }
        }
        Refund(record.technicalSkillsCards, slots);
    });
}

Task<> PlayerCloudSaveData::ResetPracticalSkills() {
    co_await Change([](PlayerSaveData& record) {
        std::vector<SkillSlot> slots;
        // Relies on the upgrades being numbered from 0 to SPINNING without gaps, each with a case
        // in PracticalSlot, because the slot is dereferenced untested. An upgrade placed after
        // SPINNING would be left out of the reset.
        for (int upgrade = 0; upgrade <= static_cast<int>(PracticalUpgradeType::SPINNING); ++upgrade) {
            slots.push_back(*PracticalSlot(record.practicalSkills, static_cast<PracticalUpgradeType>(upgrade)));
        }
        Refund(record.practicalSkillsCards, slots);
    });
}

// --- Skills ---

Task<bool> PlayerCloudSaveData::TryTechnicalSkillUnlock(FishType fishType, TechnicalUpgradeType upgradeType) {
    // The card balance must come from a current read. Every save clears the updated mark, so a
    // second unlock straight after the first answers false until the record has been read again.
    if (!IsUpdated() || saveData.technicalSkillsCards.unlockSkill < 1) co_return false;
    FishSkills* skills = saveData.technicalSkills.ForType(fishType);
    // A rarity that does not exist has no skill to unlock: the card is not spent on nothing.
    if (!skills) co_return false;
    // The card is spent only when the skill really goes from locked to unlocked.
    if (const auto slot = TechnicalSlot(*skills, upgradeType); slot && !*slot->unlocked) {
        *slot->unlocked = true;
        --saveData.technicalSkillsCards.unlockSkill;
    }
    co_await SaveData(saveData);
    co_return true;
}

Task<bool> PlayerCloudSaveData::TryTechnicalSkillUpgrade(FishType fishType, TechnicalUpgradeType upgradeType) {
    // Nothing is awaited between this check and the spending below, so the balance cannot change
    // in between.
    if (!IsUpdated() || saveData.technicalSkillsCards.levelUpSkill < 1) co_return false;
    FishSkills* skills = saveData.technicalSkills.ForType(fishType);
    if (!skills) co_return false;
    if (const auto slot = TechnicalSlot(*skills, upgradeType)) {
        // Level and card move together: level 2 with 5 cards becomes level 3 with 4.
        ++*slot->level;
        --saveData.technicalSkillsCards.levelUpSkill;
    }
    co_await SaveData(saveData);
    co_return true;
}

Task<bool> PlayerCloudSaveData::TryPracticalSkillUnlock(PracticalUpgradeType upgradeType) {
    if (!IsUpdated() || saveData.practicalSkillsCards.unlockSkill < 1) co_return false;
    const auto slot = PracticalSlot(saveData.practicalSkills, upgradeType);
    // Leaves before a card is spent or a save begins when the value names no skill.
    if (!slot) co_return false;
    *slot->unlocked = true;
    --saveData.practicalSkillsCards.unlockSkill;
    co_await SaveData(saveData);
    co_return true;
}

Task<bool> PlayerCloudSaveData::TryPracticalSkillUpgrade(PracticalUpgradeType upgradeType) {
    if (!IsUpdated() || saveData.practicalSkillsCards.levelUpSkill < 1) co_return false;
    const auto slot = PracticalSlot(saveData.practicalSkills, upgradeType);
    if (!slot) co_return false;
    // Raises the level inside saveData, not the pointer, so the save below carries it.
    ++*slot->level;
    --saveData.practicalSkillsCards.levelUpSkill;
    co_await SaveData(saveData);
    co_return true;
}

void PlayerCloudSaveData::UpdateTechnicalSkillsForFishType(FishSkills fishSkills, FishType fishType) {
    // Changes the record in memory only and starts no save. The new skills reach the cloud with
    // the next save of the record, unless a load replaces them first. An unknown rarity is
    // ignored.
    if (FishSkills* skills = saveData.technicalSkills.ForType(fishType)) *skills = fishSkills;
}

}  // namespace sw
