/*
 * Turns the player's saved experience and points into levels, and works out what a catch pays from
 * the profile's tables, skills and equipment. The records must be connected through
 * SetPlayerRecords first, because the level and reward coroutines reach them through Records,
 * which throws without them. The reward methods take the fish's own reward as a base, add bonuses
 * as fractions of it and round the sum up. Validate holds the tables to the sizes and order that
 * the lookups count on.
 */
#include "core/data/PlayerSO.h"

#include <cmath>

#include <fmt/format.h>

#include "common/Log.h"
#include "core/data/EquipmentEconomy.h"
#include "core/data/FishSO.h"
#include "core/data/FishingDataSO.h"
#include "core/data/FishingEquipmentSO.h"

namespace sw {

// --- Skills ---

float PlayerSkills::GetGoldMultiplier(const FishSkills& fishSkills) const {
    // The setting is a percentage for each point of the skill: 5 with a gold skill of 3 gives
    // 0.15, not 1.15.
    return goldPercentageMultiplierForLevel * static_cast<float>(fishSkills.gold) / 100;
}

float PlayerSkills::GetExperienceMultiplier(const FishSkills& fishSkills) const {
    return experiencePercentageMultiplierForLevel * static_cast<float>(fishSkills.experience) / 100;
}

float PlayerSkills::GetRankingPointsMultiplier(const FishSkills& fishSkills) const {
    return rankingPointsPercentageMultiplierForLevel * static_cast<float>(fishSkills.rankingPoints) / 100;
}

// The preference passed in picks the skill; whether it is day or night now is not looked at here.
// A locked skill gives 0 whatever its value: night 3 with a bonus of 20 gives 60 unlocked and 0
// locked.
int PlayerSkills::GetTimeOfDayPool(const PracticalSkills& skills, TimeOfDay preferredTimeOfDay) const {
    if (preferredTimeOfDay == TimeOfDay::Night) return skills.nightUnlocked ? skills.night * nightPoolBonus : 0;
    return skills.dayUnlocked ? skills.day * dayPoolBonus : 0;
}

int PlayerSkills::GetWaterDepthPool(const PracticalSkills& skills, WaterDepth preferredWaterDepth) const {
    if (preferredWaterDepth == WaterDepth::Deep) return skills.deepUnlocked ? skills.deep * deepPoolBonus : 0;
    return skills.shallowUnlocked ? skills.shallow * shallowPoolBonus : 0;
}

int PlayerSkills::GetFishingMethodPool(const PracticalSkills& skills, FishingMethod prefferedFishingMethod) const {
    if (prefferedFishingMethod == FishingMethod::Spin) {
        return skills.spinningUnlocked ? skills.spinning * spinningPoolBonus : 0;
    }
    return skills.coarseUnlocked ? skills.coarse * coarsePoolBonus : 0;
}

// The three parts are added, so a locked skill drops only its own part.
int PlayerSkills::GetSkillsPoolForFish(const PracticalSkills& practicalSkills, const FishSO& fish) const {
    return GetTimeOfDayPool(practicalSkills, fish.preferredPartOfDay) +
           GetWaterDepthPool(practicalSkills, fish.preferredWaterDepth) +
           GetFishingMethodPool(practicalSkills, fish.prefferedFishingMethod);
}

// --- Tables ---

float MaxFishWeightForTier::GetWeightPercentageForLevel(int level) const {
    // The table begins at level 1, in entry 0. A level outside it gets 1, the largest share
    // Validate accepts, instead of an error.
    if (level < 1 || static_cast<int>(maxFishWeight.size()) < level) return 1;
    return maxFishWeight[level - 1];
}

float PlayerLevelToMaxFishWeight::GetMaxWeightPercentageForPlayerLevelAndFish(int playerLevel,
                                                                              FishTier fishTier) const {
    for (const MaxFishWeightForTier& tier : maxFishWeightForTiers) {
        if (tier.fishTier == fishTier) return tier.GetWeightPercentageForLevel(playerLevel);
    }
    Log::Error("Tier not found");
    return 1;
}

// Indexed by the level itself, unlike the weight shares. With {1, 1.1, 1.2}, levels 2 and 9 both
// give 1.2, and a negative level gives 1.
float GoldExpMultiplier::GetMultiplierForLevel(int level) const {
    if (multiplier.empty()) return 0;
    const int last = static_cast<int>(multiplier.size()) - 1;
    return multiplier[std::clamp(level, 0, last)];
}

// --- The profile ---

void PlayerSO::SetPlayerRecords(std::shared_ptr<PlayerRecords> playerRecords) {
    // Null disconnects the profile, after which Records throws; connected records are reset at
    // once, before any read made through this profile.
    records = std::move(playerRecords);
    if (records) records->Reset();
}

PlayerRecords& PlayerSO::Records() const {
    if (!records) throw std::logic_error("The player's records are not connected to " + GetKey());
    return *records;
}

int PlayerSO::RoundUp(float value) { return static_cast<int>(std::ceil(value)); }

// Each entry is the experience at which its level begins. With {0, 100, 250}, 99 gives level 1,
// 100 gives 2 and 250 gives 3. The search skips entry 0, so even negative experience gives level
// 1.
int PlayerSO::LevelForExperience(int experience) const {
    const int count = static_cast<int>(experienceForLevel.size());
    for (int i = 1; i < count; ++i) {
        if (experience < experienceForLevel[i]) return i;
    }
    return count;
}

// Counts from entry 0, so here a level 0 exists: with {50, 120}, 49 points give 0, 50 give 1 and
// 120 give 2.
int PlayerSO::VipLevelForPoints(int points) const {
    const int count = static_cast<int>(vipPointsForLevel.size());
    for (int i = 0; i < count; ++i) {
        if (points < vipPointsForLevel[i]) return i;
    }
    return count;
}

Task<int> PlayerSO::GetPlayerLevel() const {
    PlayerRecords& playerRecords = Records();
    const int experience = co_await playerRecords.RequestExperience();
    co_return LevelForExperience(experience);
}

Task<int> PlayerSO::GetVipLevel() const {
    PlayerRecords& playerRecords = Records();
    const int points = co_await playerRecords.RequestPoints();
    co_return VipLevelForPoints(points);
}

int PlayerSO::GetExperienceForLevel(int level) const {
    const int count = static_cast<int>(experienceForLevel.size());
    return experienceForLevel[std::clamp(std::min(level - 1, count - 1), 0, count - 1)];
}

// Gives the points at which the next VIP level begins: with {50, 120}, level 0 gives 50 and level
// 1 gives 120. Level 2, the top, gives 120 again because the index stops at the last entry.
int PlayerSO::GetVipPointsForLevel(int level) const {
    const int count = static_cast<int>(vipPointsForLevel.size());
    return vipPointsForLevel[std::clamp(std::min(level, count - 1), 0, count - 1)];
}

void PlayerSO::UpdateFishWeight(FishingDataSO& fishingDataSO) const {
    const float weight = fishingDataSO.fishWeightData.fishWeightKg;
    const float bonus =
        fishingEquipmentSO ? fishingEquipmentSO->GetTotalBonusValue(BonusType::Weight, fishingDataSO) : 0.f;
    fishingDataSO.fishWeightData.fishWeightKg = weight + weight * bonus;
}

Task<std::pair<int, FishSkills>> PlayerSO::ReadLevelAndSkills(const FishSO& fish) const {
    PlayerRecords& playerRecords = Records();
    const Task<int> levelRead = GetPlayerLevel();
    const Task<FishSkills> skillsRead = playerRecords.RequestFishSkillsForType(fish.type);
    const int level = co_await levelRead;
    co_return std::pair{level, co_await skillsRead};
}

// A missing equipment asset or missing cast data counts as no bonus, so the reward formulas accept
// a null fishingDataSO.
float PlayerSO::EquipmentBonus(BonusType bonusType, const FishingDataSO* fishingDataSO) const {
    return fishingEquipmentSO && fishingDataSO ? fishingEquipmentSO->GetTotalBonusValue(bonusType, *fishingDataSO)
                                               : 0.f;
}

Task<int> PlayerSO::GetGoldForFish(const FishSO* fishSO, float thresholdMultiplier,
                                   const FishingDataSO* fishingDataSO) const {
    const float p = thresholdMultiplier * static_cast<float>(fishSO->goldReward);
    const auto [level, skills] = co_await ReadLevelAndSkills(*fishSO);
    const float b = EquipmentBonus(BonusType::Gold, fishingDataSO);
    const float m = goldMultiplier.GetMultiplierForLevel(level);
    const float s = static_cast<float>(skills.gold);
    // The bonuses add up, each a fraction of p, and do not multiply one another. With p 100, b
    // 0.25, m 0.5 and a skill part of 5 * 5 / 100 = 0.25, the sum is 25 + 150 + 25 = 200. The base
    // stands apart from m, so a multiplier of 0 still pays it.
    co_return RoundUp(b * p + ((p + p * m) + p * (playerSkills.goldPercentageMultiplierForLevel * s / 100)));
}

Task<int> PlayerSO::GetExperienceForFish(const FishSO* fishSO, float thresholdMultiplier,
                                         const FishingDataSO* fishingDataSO) const {
    const float p = thresholdMultiplier * static_cast<float>(fishSO->expReward);
    const auto [level, skills] = co_await ReadLevelAndSkills(*fishSO);
    const float e = EquipmentBonus(BonusType::Exp, fishingDataSO);
    float v = 0;
    // The VIP level is read for VIP players only; for others v stays 0, whatever points they have
    // saved.
    if (PlayerStatus::IsVip()) v = vipLevelMultiplier * static_cast<float>(co_await GetVipLevel());
    const float m = expMultiplier.GetMultiplierForLevel(level);
    const float s = static_cast<float>(skills.experience);
    // Unlike the gold, no bare p is added: m itself carries the base reward. With p 100, v 0.25, e
    // 0.25, m 1.5 and a skill part of 0.25, the sum is 25 + 25 + 150 + 25 = 225.
    co_return RoundUp(v * p + (p * e + (p * m + p * (playerSkills.experiencePercentageMultiplierForLevel * s / 100))));
}

Task<int> PlayerSO::GetExperienceForNewKindFish(const FishSO* fishSO, float thresholdMultiplier,
                                                const FishingDataSO* fishingDataSO) const {
    const int experience = co_await GetExperienceForFish(fishSO, thresholdMultiplier, fishingDataSO);
    // Rounds a second time, on a number already rounded: a catch worth 10.2 arrives as 11, and
    // times 1.5 it is 16.5, so 17.
    co_return RoundUp(newKindFishExpMultiplier * static_cast<float>(experience));
}

Task<int> PlayerSO::GetExperienceForReleaseFish(const FishSO* fishSO, float thresholdMultiplier,
                                                const FishingDataSO* fishingDataSO) const {
    const int experience = co_await GetExperienceForFish(fishSO, thresholdMultiplier, fishingDataSO);
    co_return RoundUp(releaseFishExpMultiplier * static_cast<float>(experience));
}

Task<int> PlayerSO::GetRankingPointsForFish(const FishSO* fishSO) const {
    const float r = static_cast<float>(fishSO->rankingPointsReward);
    const FishSkills skills = co_await Records().RequestFishSkillsForType(fishSO->type);
    const float s = static_cast<float>(skills.rankingPoints);
    // The skill is the only bonus here; player level and equipment play no part. With r 50 and a
    // skill part of 0.25, 12.5 + 50 = 62.5 becomes 63.
    co_return RoundUp(((playerSkills.rankingPointsPercentageMultiplierForLevel * s) / 100) * r + r);
}

Task<float> PlayerSO::GetWeightPercentageForFish(const FishSO* fish) const {
    const int level = co_await GetPlayerLevel();
    co_return playerLevelToMaxFishWeight.GetMaxWeightPercentageForPlayerLevelAndFish(level, fish->fishTier);
}

void PlayerSO::Validate(const DataCheck& check) const {
    check.Require(static_cast<bool>(fishingEquipmentSO), "fishingEquipmentSO", "must be given");
    check.Require(static_cast<bool>(avatarSO), "avatarSO", "must be given");
    check.Require(experienceForLevel.size() == 20, "experienceForLevel", "needs 20 levels");
    check.Require(experienceForLevel.front() == 0, "experienceForLevel", "level 1 begins at 0 experience");
    // Equal entries would make a level that nobody can be on: with {0, 100, 100}, a player goes
    // from level 1 straight to 3.
    for (std::size_t i = 1; i < experienceForLevel.size(); ++i) {
        check.Require(experienceForLevel[i] > experienceForLevel[i - 1], "experienceForLevel",
                      fmt::format("level {} must need more experience than level {}", i + 1, i));
    }
    check.Require(goldForLevel.size() + 1 == experienceForLevel.size(), "goldForLevel",
                  "needs one entry for each level from 2 on (19)");
    for (std::size_t i = 0; i < goldForLevel.size(); ++i) {
        check.Require(goldForLevel[i] > 0, "goldForLevel", fmt::format("the gold for level {} must be above 0", i + 2));
    }
    // The first threshold need not be above 0; at 0, a player without points would already have
    // VIP level 1.
    check.Require(!vipPointsForLevel.empty(), "vipPointsForLevel", "needs at least one VIP level");
    for (std::size_t i = 1; i < vipPointsForLevel.size(); ++i) {
        check.Require(vipPointsForLevel[i] > vipPointsForLevel[i - 1], "vipPointsForLevel", "the points must grow");
    }
    const std::size_t levels = experienceForLevel.size() + 1;  // the multipliers are indexed by the level itself
    check.Require(goldMultiplier.multiplier.size() == levels, "goldMultiplier.multiplier",
                  fmt::format("needs {} entries, one for each level and one for level 0", levels));
    check.Require(expMultiplier.multiplier.size() == levels, "expMultiplier.multiplier",
                  fmt::format("needs {} entries, one for each level and one for level 0", levels));
    for (const float m : goldMultiplier.multiplier) {
        check.Require(m >= 0, "goldMultiplier.multiplier", "must not be below 0");
    }
    for (const float m : expMultiplier.multiplier) {
        check.Require(m >= 1, "expMultiplier.multiplier", "must be 1 or more: it carries a catch's experience");
    }
    const auto& tiers = playerLevelToMaxFishWeight.maxFishWeightForTiers;
    // The lookup only logs a missing tier and goes on with a share of 1, so the gap has to be
    // caught here.
    for (const FishTier tier : {FishTier::A, FishTier::B, FishTier::C, FishTier::D}) {
        const auto found = std::ranges::find(tiers, tier, &MaxFishWeightForTier::fishTier);
        check.Require(found != tiers.end(), "playerLevelToMaxFishWeight.maxFishWeightForTiers",
                      fmt::format("needs the tier {}", boost::describe::enum_to_string(tier, "?")));
        // The shares have no entry for level 0, so a tier holds 20 where the multipliers hold 21.
        check.Require(found->maxFishWeight.size() == experienceForLevel.size(),
                      "playerLevelToMaxFishWeight.maxFishWeightForTiers",
                      fmt::format("the tier {} needs a share for each of the 20 levels",
                                  boost::describe::enum_to_string(tier, "?")));
        for (const float share : found->maxFishWeight) {
            check.Require(share > 0 && share <= 1, "playerLevelToMaxFishWeight.maxFishWeightForTiers",
                          "shares run above 0 up to 1");
        }
    }
    check.Require(newKindFishExpMultiplier >= 0 && releaseFishExpMultiplier >= 0 && vipLevelMultiplier >= 0,
                  "newKindFishExpMultiplier", "multipliers must not be below 0");
}

}  // namespace sw
