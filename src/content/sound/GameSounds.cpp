/*
 * Ties each sound's key to its playback settings and to the function that synthesises it, and
 * offers the whole table to the audio system. The small helpers build the settings for the kinds
 * of sound, so a row of the table states only what differs from its kind. RegisterSounds walks the
 * table and hands over closures rather than samples.
 */
#include "content/sound/GameSounds.h"

namespace sw::content::sound {
namespace {

// Music and ambience sit under the sounds of play.
SoundDefinition Music() { return {.volume = 0.7f, .fadeOutSeconds = 1, .group = "Music"}; }
// Sets no group, so unlike Music it keeps the default one of SoundDefinition.
SoundDefinition Ambience() { return {.volume = 0.8f, .loop = true, .fadeOutSeconds = 1.5f}; }
SoundDefinition Effect(float pitchVariation = 0) { return {.pitchVariation = pitchVariation}; }
// The fade keeps a loop from stopping abruptly. Only the reel (2.4) and the line's tension (1.9)
// pass a pitch for full intensity; the others keep 1.
SoundDefinition Loop(float fadeOutSeconds = 0.25f, float pitchAtFullIntensity = 1) {
    return {.loop = true, .fadeOutSeconds = fadeOutSeconds, .pitchAtFullIntensity = pitchAtFullIntensity};
}

}  // namespace

const std::vector<SoundRecipe>& SoundRecipes() {
    // Built once, on the first call, and then shared. It copies key constants such as
    // kWalkPlanksSound, which must be initialised by then, so don't call this from the initialiser
    // of another static.
    static const std::vector<SoundRecipe> recipes = {
        {"music/menu", Music(), MenuMusic},
        {kClickSound, Effect(0.03f), Click},
        {"ui/popup-open", Effect(), PopupOpen},
        {"ui/popup-close", Effect(), PopupClose},
        {"ui/reward-coins", Effect(0.04f), RewardCoins},
        {"ui/level-up", Effect(), LevelUp},
        {"ui/denied", Effect(), Denied},
        {"ambience/day", Ambience(), AmbienceDay},
        {"player/walk", Loop(0.15f), WalkGrass},
        {kWalkPlanksSound, Loop(0.15f), WalkPlanks},
        {"fishing/cast-swing", Effect(0.05f), CastSwing},
        {"fishing/line-out", Loop(0.15f), LineOut},
        {"fishing/float-land", Effect(0.08f), FloatLand},
        {"fishing/nibble", Effect(0.1f), Nibble},
        {"fishing/float-dip", Effect(0.06f), FloatDip},
        {"fishing/strike", Effect(0.04f), HookSet},
        {"fishing/miss", Effect(), Miss},
        // The reel's clicks come faster and the line's whine climbs as the fight's intensity rises.
        {"fight/reel", Loop(0.15f, 2.4f), Reel},
        {"fight/line-tension", Loop(0.2f, 1.9f), LineTension},
        {"fight/tow-press", Effect(0.06f), TowPress},
        {"fight/fish-splash", Effect(0.08f), FishSplash},
        {"fight/line-snap", Effect(), LineSnap},
        {"fight/fish-landed", Effect(), FishLanded},
        {"fight/fish-lost", Effect(), FishLost},
        {"underwater/lure", Loop(0.3f), LureWhirr},
        {"underwater/fish-pass", Effect(0.08f), FishPass},
        {"underwater/fish-strike", Effect(0.05f), FishStrike},
        {kSkillCheckSound, Effect(0.02f), SkillCheckStart},
        {"fight/fish-leap", Effect(0.06f), FishLeap},
        {"fight/fish-fall", Effect(0.06f), FishFall},
        {"fight/fast-tap-hit", Effect(0.08f), FastTapHit},
        {"fight/fast-tap-go", Effect(), FastTapGo},
        // Named by the equipment data.
        {"interface/equipment-changed", Effect(0.03f), EquipmentChanged},
        {"boats/rowing-boat/engine", Loop(0.6f), RowingBoat},
        {"boats/aluminium-skiff/engine", Loop(0.6f), SkiffMotor},
        {"boats/fishing-cruiser/engine", Loop(0.8f), CruiserMotor},
        {"boats/golden-yacht/engine", Loop(0.8f), YachtMotor},
        {"music/day", Music(), DayMusic},
        {"ambience/night", Ambience(), AmbienceNight},
        {"music/night", Music(), NightMusic},
        {"music/underwater", Music(), UnderwaterMusic},
    };
    return recipes;
}

void RegisterSounds() {
    // Comes before Audio(), so the reference is taken only while a system runs.
    if (!AudioSystem::Running()) return;
    AudioSystem& audio = Audio();
    for (const SoundRecipe& recipe : SoundRecipes()) {
        // Makes repeated calls harmless: a key that is already registered keeps the definition and
        // maker it has.
        if (audio.IsRegistered(recipe.key)) continue;
        // Captures the function pointer by value, not the recipe. Every call starts from the same
        // seed, so the samples don't depend on which sound is made first.
        audio.Register(recipe.key, recipe.definition, [make = recipe.make] { return make(kSoundSeed); });
    }
}

}  // namespace sw::content::sound
