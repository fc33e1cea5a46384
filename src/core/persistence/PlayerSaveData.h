#pragma once

#include <cstdint>
#include <vector>

#include <boost/describe.hpp>

#include "core/data/FishingTypes.h"
#include "core/persistence/PlayerRecords.h"

// The records of the player's progression in the cloud save, as JSON of their fields in this order.
namespace sw {

// Which skill of a rarity's technical skills.
enum class TechnicalUpgradeType : std::int32_t { GOLD = 0, EXPERIENCE = 1, RANKING_POINTS = 2 };
BOOST_DESCRIBE_ENUM(TechnicalUpgradeType, GOLD, EXPERIENCE, RANKING_POINTS)

// Which pair of the practical skills.
enum class PracticalUpgradeType : std::int32_t { DAY = 0, NIGHT = 1, SHALLOW = 2, DEEP = 3, COARSE = 4, SPINNING = 5 };
BOOST_DESCRIBE_ENUM(PracticalUpgradeType, DAY, NIGHT, SHALLOW, DEEP, COARSE, SPINNING)

// Which kind of skill cards.
enum class SkillsType : std::int32_t { TECHNICAL = 0, PRACTICAL = 1, BOTH = 2 };
BOOST_DESCRIBE_ENUM(SkillsType, TECHNICAL, PRACTICAL, BOTH)

// One skill-card reward of a server-granted reward's custom data: level-up cards of a kind.
struct SkillsCardCustomDataReward {
    SkillsType skillsType = SkillsType::TECHNICAL;
    std::int32_t amount = 0;
};
BOOST_DESCRIBE_STRUCT(SkillsCardCustomDataReward, (), (skillsType, amount))

// Cards of one kind: those that unlock a skill and those that raise a skill's level.
struct SkillsCards {
    std::int32_t unlockSkill = 0;
    std::int32_t levelUpSkill = 0;

    bool operator==(const SkillsCards&) const = default;
};
BOOST_DESCRIBE_STRUCT(SkillsCards, (), (unlockSkill, levelUpSkill))

// The technical skills of each rarity.
struct TechnicalSkills {
    FishSkills commonFishSkills;
    FishSkills rareFishSkills;
    FishSkills epicFishSkills;
    FishSkills legendaryFishSkills;

    // The skills of a rarity; null for a value outside the four.
    FishSkills* ForType(FishType fishType);
    const FishSkills* ForType(FishType fishType) const { return const_cast<TechnicalSkills*>(this)->ForType(fishType); }
    bool operator==(const TechnicalSkills&) const = default;
};
BOOST_DESCRIBE_STRUCT(TechnicalSkills, (), (commonFishSkills, rareFishSkills, epicFishSkills, legendaryFishSkills))

// The player record.
struct PlayerSaveData {
    std::int32_t experience = 0;
    std::int64_t firstLoginDate = 0;  // ticks; 0 until the first login is known
    SkillsCards technicalSkillsCards;
    TechnicalSkills technicalSkills;
    SkillsCards practicalSkillsCards;
    PracticalSkills practicalSkills;
    Avatars avatar;
};
BOOST_DESCRIBE_STRUCT(PlayerSaveData, (),
                      (experience, firstLoginDate, technicalSkillsCards, technicalSkills, practicalSkillsCards,
                       practicalSkills, avatar))

// The VIP points record.
struct VipSaveData {
    std::int32_t vipPoints = 0;
};
BOOST_DESCRIBE_STRUCT(VipSaveData, (), (vipPoints))

}  // namespace sw

template <>
struct std::hash<sw::TechnicalSkills> {
    std::size_t operator()(const sw::TechnicalSkills& skills) const noexcept {
        return boost::hash<sw::TechnicalSkills>()(skills);
    }
};
