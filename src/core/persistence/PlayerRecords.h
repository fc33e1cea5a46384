#pragma once

#include <vector>

#include <boost/container_hash/hash.hpp>
#include <boost/describe.hpp>

#include "core/data/FishingTypes.h"
#include "platform/async/Task.h"

namespace sw {

// The technical skills of one rarity: gold, experience and ranking points, each with its level.
struct FishSkills {
    bool goldSkillUnlocked = false;
    std::int32_t gold = 0;
    bool experienceSkillUnlocked = false;
    std::int32_t experience = 0;
    bool rankingPointsSkillUnlocked = false;
    std::int32_t rankingPoints = 0;

    bool operator==(const FishSkills&) const = default;
};
BOOST_DESCRIBE_STRUCT(FishSkills, (),
                      (goldSkillUnlocked, gold, experienceSkillUnlocked, experience, rankingPointsSkillUnlocked,
                       rankingPoints))

// The practical skills, which add pool points in the catch draw: day, night, shallow, deep, coarse and spinning.
struct PracticalSkills {
    bool dayUnlocked = false;
    std::int32_t day = 0;
    bool nightUnlocked = false;
    std::int32_t night = 0;
    bool shallowUnlocked = false;
    std::int32_t shallow = 0;
    bool deepUnlocked = false;
    std::int32_t deep = 0;
    bool coarseUnlocked = false;
    std::int32_t coarse = 0;
    bool spinningUnlocked = false;
    std::int32_t spinning = 0;

    bool operator==(const PracticalSkills&) const = default;
};
BOOST_DESCRIBE_STRUCT(PracticalSkills, (),
                      (dayUnlocked, day, nightUnlocked, night, shallowUnlocked, shallow, deepUnlocked, deep,
                       coarseUnlocked, coarse, spinningUnlocked, spinning))

// The avatar shown and those unlocked, in the order of unlocking.
struct Avatars {
    std::int32_t pickedId = 0;
    std::vector<std::int32_t> unlockedIds;

    Avatars() = default;
    Avatars(std::int32_t defaultId, std::vector<std::int32_t> unlockedByDefault)
        : pickedId(defaultId), unlockedIds(std::move(unlockedByDefault)) {}
    bool operator==(const Avatars&) const = default;
};
BOOST_DESCRIBE_STRUCT(Avatars, (), (pickedId, unlockedIds))

// The player's progression as the game data reads it: the player record and the VIP points record of the cloud save.
// The records' owner provides it; reads check the cloud first when the record has changed since it was read, and a
// failure of the cloud fails the task.
class PlayerRecords {
public:
    virtual ~PlayerRecords() = default;

    // The player record.
    virtual Task<int> RequestExperience() = 0;
    virtual Task<FishSkills> RequestFishSkillsForType(FishType fishType) = 0;
    virtual Task<PracticalSkills> RequestPracticalSkills() = 0;
    virtual Task<Avatars> RequestAvatarsData() = 0;
    // Saves the picked avatar, then raises the record's avatar-changed event.
    virtual Task<bool> TryChangeActiveAvatar(int activeAvatarId) = 0;
    // The VIP points record.
    virtual Task<int> RequestPoints() = 0;
    // Forgets what both records hold, so that their next reads fetch them anew.
    virtual void Reset() = 0;
};

}  // namespace sw

// The skill records as keys: the hash combines every member, in member order, as equality compares them.
template <>
struct std::hash<sw::FishSkills> {
    std::size_t operator()(const sw::FishSkills& skills) const noexcept {
        return boost::hash<sw::FishSkills>()(skills);
    }
};
template <>
struct std::hash<sw::PracticalSkills> {
    std::size_t operator()(const sw::PracticalSkills& skills) const noexcept {
        return boost::hash<sw::PracticalSkills>()(skills);
    }
};
