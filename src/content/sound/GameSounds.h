#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio/AudioSystem.h"

namespace sw::content::sound {

// Every sound and piece of music of the game, each made by its own recipe from a seed, and registered with the
// audio system to be made on first need (or ahead, on a worker, when a device plays).

// Makes one sound's samples; the same seed gives the same samples.
using SoundMaker = AudioClip (*)(std::uint64_t seed);

struct SoundRecipe {
    SoundEvent key;
    SoundDefinition definition;  // all but the clip, which `make` gives
    SoundMaker make = nullptr;
};

// In the order they are made ahead: the menu's music first, since it plays at start.
const std::vector<SoundRecipe>& SoundRecipes();

// The seed each registered sound is made with.
inline constexpr std::uint64_t kSoundSeed = 7;

// Registers every recipe with the running audio system that lacks it; without one, does nothing.
void RegisterSounds();

// The footsteps of the angler on the boards of a jetty, beside "player/walk" on grass.
inline const SoundEvent kWalkPlanksSound{"player/walk-planks"};
// The cue that a check under water has begun.
inline const SoundEvent kSkillCheckSound{"underwater/skill-check"};

// --- The recipes ---
AudioClip MenuMusic(std::uint64_t seed);
AudioClip DayMusic(std::uint64_t seed);
AudioClip NightMusic(std::uint64_t seed);
AudioClip UnderwaterMusic(std::uint64_t seed);
AudioClip AmbienceDay(std::uint64_t seed);
AudioClip AmbienceNight(std::uint64_t seed);
AudioClip Click(std::uint64_t seed);
AudioClip PopupOpen(std::uint64_t seed);
AudioClip PopupClose(std::uint64_t seed);
AudioClip RewardCoins(std::uint64_t seed);
AudioClip LevelUp(std::uint64_t seed);
AudioClip Denied(std::uint64_t seed);
AudioClip WalkGrass(std::uint64_t seed);
AudioClip WalkPlanks(std::uint64_t seed);
AudioClip CastSwing(std::uint64_t seed);
AudioClip LineOut(std::uint64_t seed);
AudioClip FloatLand(std::uint64_t seed);
AudioClip Nibble(std::uint64_t seed);
AudioClip FloatDip(std::uint64_t seed);
AudioClip HookSet(std::uint64_t seed);
AudioClip Miss(std::uint64_t seed);
AudioClip Reel(std::uint64_t seed);
AudioClip LineTension(std::uint64_t seed);
AudioClip TowPress(std::uint64_t seed);
AudioClip FishSplash(std::uint64_t seed);
AudioClip FishLeap(std::uint64_t seed);
AudioClip FishFall(std::uint64_t seed);
AudioClip FastTapHit(std::uint64_t seed);
AudioClip FastTapGo(std::uint64_t seed);
AudioClip LineSnap(std::uint64_t seed);
AudioClip FishLanded(std::uint64_t seed);
AudioClip FishLost(std::uint64_t seed);
AudioClip EquipmentChanged(std::uint64_t seed);
AudioClip RowingBoat(std::uint64_t seed);
AudioClip SkiffMotor(std::uint64_t seed);
AudioClip CruiserMotor(std::uint64_t seed);
AudioClip YachtMotor(std::uint64_t seed);
AudioClip LureWhirr(std::uint64_t seed);
AudioClip FishPass(std::uint64_t seed);
AudioClip FishStrike(std::uint64_t seed);
AudioClip SkillCheckStart(std::uint64_t seed);

}  // namespace sw::content::sound
