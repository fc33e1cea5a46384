#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "core/data/FishingTypes.h"
#include "core/persistence/PlayerRecords.h"
#include "platform/async/Task.h"
#include "platform/data/DataAsset.h"

namespace sw {

class FishSO;
class FishingDataSO;
class FishingEquipmentSO;
class PlayerAvatarSO;

// The skill constants: percents of a catch's base reward per skill level, and pool points per practical skill level.
struct PlayerSkills {
    float goldPercentageMultiplierForLevel = 0;
    float experiencePercentageMultiplierForLevel = 0;
    float rankingPointsPercentageMultiplierForLevel = 0;
    std::int32_t dayPoolBonus = 0;
    std::int32_t nightPoolBonus = 0;
    std::int32_t shallowPoolBonus = 0;
    std::int32_t deepPoolBonus = 0;
    std::int32_t coarsePoolBonus = 0;
    std::int32_t spinningPoolBonus = 0;

    float GetGoldMultiplier(const FishSkills& fishSkills) const;
    float GetExperienceMultiplier(const FishSkills& fishSkills) const;
    float GetRankingPointsMultiplier(const FishSkills& fishSkills) const;
    // Pool points of the unlocked practical skills that match a species' preferences; a locked skill adds none.
    int GetTimeOfDayPool(const PracticalSkills& practicalSkills, TimeOfDay preferredTimeOfDay) const;
    int GetWaterDepthPool(const PracticalSkills& practicalSkills, WaterDepth preferredWaterDepth) const;
    int GetFishingMethodPool(const PracticalSkills& practicalSkills, FishingMethod prefferedFishingMethod) const;
    int GetSkillsPoolForFish(const PracticalSkills& practicalSkills, const FishSO& fish) const;
};
BOOST_DESCRIBE_STRUCT(PlayerSkills, (),
                      (goldPercentageMultiplierForLevel, experiencePercentageMultiplierForLevel,
                       rankingPointsPercentageMultiplierForLevel, dayPoolBonus, nightPoolBonus, shallowPoolBonus,
                       deepPoolBonus, coarsePoolBonus, spinningPoolBonus))

// The share of a species' largest weight that each player level reaches, for one tier: entry L - 1 for level L.
struct MaxFishWeightForTier {
    FishTier fishTier = FishTier::A;
    std::vector<float> maxFishWeight;

    // 1 past the end of the table.
    float GetWeightPercentageForLevel(int level) const;
};
BOOST_DESCRIBE_STRUCT(MaxFishWeightForTier, (), (fishTier, maxFishWeight))

struct PlayerLevelToMaxFishWeight {
    std::vector<MaxFishWeightForTier> maxFishWeightForTiers;

    // The first entry of the tier decides; without one the error "Tier not found" is logged and the share is 1.
    float GetMaxWeightPercentageForPlayerLevelAndFish(int playerLevel, FishTier fishTier) const;
};
BOOST_DESCRIBE_STRUCT(PlayerLevelToMaxFishWeight, (), (maxFishWeightForTiers))

// A multiplier per player level: the entry of the level itself, the last one past the end.
struct GoldExpMultiplier {
    std::vector<float> multiplier;

    float GetMultiplierForLevel(int level) const;
};
BOOST_DESCRIBE_STRUCT(GoldExpMultiplier, (), (multiplier))

// The player's profile: the progression tables, and on them the player's level and VIP level, the rewards of a
// landed fish, the share of a species' weight that the level allows, the equipment's weight bonus, and the pool
// points of the practical skills. Rewards are single-precision floats, summed in the order written, rounded up.
class PlayerSO : public DataAsset {
public:
    DataRef<FishingEquipmentSO> fishingEquipmentSO;  // whose bonuses the rewards count
    DataRef<PlayerAvatarSO> avatarSO;
    PlayerSkills playerSkills;
    std::vector<std::int32_t> experienceForLevel;  // entry i: the total experience at which level i + 1 begins
    std::vector<std::int32_t> goldForLevel;        // entry L - 2: the gold given for reaching level L
    std::vector<std::int32_t> vipPointsForLevel;   // entry i: the VIP points at which VIP level i + 1 begins
    PlayerLevelToMaxFishWeight playerLevelToMaxFishWeight;
    GoldExpMultiplier goldMultiplier;
    GoldExpMultiplier expMultiplier;
    float newKindFishExpMultiplier = 0.5f;  // of a catch's experience, again for a new species
    float releaseFishExpMultiplier = 0.2f;  // of a catch's experience, for releasing the fish
    float vipLevelMultiplier = 0.01f;       // of the base experience, per VIP level

    // The player record and the VIP points record, from their owner. Connecting them resets both, so that their
    // first reads fetch them anew.
    PlayerRecords* GetPlayerRecords() const { return records.get(); }
    void SetPlayerRecords(std::shared_ptr<PlayerRecords> playerRecords);

    Task<int> GetPlayerLevel() const;
    Task<int> GetVipLevel() const;
    int MaxLevel() const { return static_cast<int>(experienceForLevel.size()); }
    int MaxVipLevel() const { return static_cast<int>(vipPointsForLevel.size()); }
    // The experience at which a level begins; the last entry past the end.
    int GetExperienceForLevel(int level) const;
    // The points at which the VIP level after this one begins; the last entry past the end.
    int GetVipPointsForLevel(int level) const;

    // Raises the drawn weight in place by the equipment's weight bonus.
    void UpdateFishWeight(FishingDataSO& fishingDataSO) const;
    // Rewards of a landed fish; the threshold multiplier is that of the fish's picked weight threshold.
    Task<int> GetGoldForFish(const FishSO* fishSO, float thresholdMultiplier, const FishingDataSO* fishingDataSO) const;
    Task<int> GetExperienceForFish(const FishSO* fishSO, float thresholdMultiplier,
                                   const FishingDataSO* fishingDataSO) const;
    Task<int> GetExperienceForNewKindFish(const FishSO* fishSO, float thresholdMultiplier,
                                          const FishingDataSO* fishingDataSO) const;
    Task<int> GetExperienceForReleaseFish(const FishSO* fishSO, float thresholdMultiplier,
                                          const FishingDataSO* fishingDataSO) const;
    Task<int> GetRankingPointsForFish(const FishSO* fishSO) const;
    // The share of the species' largest weight that the player's level reaches.
    Task<float> GetWeightPercentageForFish(const FishSO* fish) const;

    // The pure steps of the above, for a level and records already read.
    int LevelForExperience(int experience) const;
    int VipLevelForPoints(int points) const;
    static int RoundUp(float value);

protected:
    void Validate(const DataCheck& check) const override;

private:
    PlayerRecords& Records() const;
    // The player's level and the skills of the fish's rarity, both reads started together.
    Task<std::pair<int, FishSkills>> ReadLevelAndSkills(const FishSO& fish) const;
    // The equipment's total bonus of that kind for the catch; none without equipment or a catch.
    float EquipmentBonus(BonusType bonusType, const FishingDataSO* fishingDataSO) const;
    std::shared_ptr<PlayerRecords> records;
};
BOOST_DESCRIBE_STRUCT(PlayerSO, (DataAsset),
                      (fishingEquipmentSO, avatarSO, playerSkills, experienceForLevel, goldForLevel, vipPointsForLevel,
                       playerLevelToMaxFishWeight, goldMultiplier, expMultiplier, newKindFishExpMultiplier,
                       releaseFishExpMultiplier, vipLevelMultiplier))

}  // namespace sw
