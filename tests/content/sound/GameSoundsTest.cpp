/*
 * Measures the game's generated sounds against a table that gives each event's key, allowed length
 * and whether it loops. One test compares the table with the registered recipes in both
 * directions, and another fetches each clip, measures its samples and checks loudness, length and
 * the ends. The clips can also be written out as WAV files for listening. An audio system without
 * a device is enough for all this, and the recipes are registered on it before each fixture test.
 * A last test calls some sound makers directly to check that their output depends on the seed.
 */
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "content/sound/GameSounds.h"

namespace sw::content::sound {
namespace {

// Every sound event the game plays, with the length its sound may have.
struct Expected {
    const char* key;
    // Both limits are inclusive, so a clip of exactly the shortest or longest length passes.
    double shortest, longest;  // seconds
    bool loop;
};

// A new sound needs a row here too, because the number of recipes must equal the number of rows.
constexpr Expected kSounds[] = {
    {"music/menu", 30, 60, true},
    {"music/day", 30, 60, true},
    {"music/night", 30, 60, true},
    {"music/underwater", 30, 60, true},
    {"ambience/day", 20, 60, true},
    {"ambience/night", 20, 60, true},
    {"interface-click", 0.03, 0.15, false},
    {"ui/popup-open", 0.1, 0.5, false},
    {"ui/popup-close", 0.1, 0.5, false},
    {"ui/reward-coins", 0.3, 1.5, false},
    {"ui/level-up", 1, 3.5, false},
    {"ui/denied", 0.15, 0.6, false},
    {"player/walk", 0.8, 3, true},
    {"player/walk-planks", 0.8, 3, true},
    {"fishing/cast-swing", 0.3, 1, false},
    {"fishing/line-out", 0.5, 3, true},
    {"fishing/float-land", 0.3, 1.2, false},
    {"fishing/nibble", 0.1, 0.6, false},
    {"fishing/float-dip", 0.2, 0.8, false},
    {"fishing/strike", 0.3, 1.2, false},
    {"fishing/miss", 0.5, 2, false},
    {"fight/reel", 0.5, 3, true},
    {"fight/line-tension", 0.5, 3, true},
    {"fight/tow-press", 0.03, 0.2, false},
    {"fight/fish-splash", 0.8, 2.5, false},
    {"fight/line-snap", 0.3, 1.5, false},
    {"fight/fish-landed", 1, 3, false},
    {"fight/fish-lost", 0.8, 2.5, false},
    {"underwater/lure", 0.5, 3, true},
    {"underwater/fish-pass", 0.3, 1.5, false},
    {"underwater/fish-strike", 0.4, 1.5, false},
    {"underwater/skill-check", 0.6, 1.6, false},
    {"fight/fish-leap", 0.6, 2.5, false},
    {"fight/fish-fall", 0.8, 2.5, false},
    {"fight/fast-tap-hit", 0.03, 0.2, false},
    {"fight/fast-tap-go", 0.3, 1.5, false},
    {"interface/equipment-changed", 0.1, 0.5, false},
    {"boats/rowing-boat/engine", 1, 5, true},
    {"boats/aluminium-skiff/engine", 0.5, 3, true},
    {"boats/fishing-cruiser/engine", 0.5, 3, true},
    {"boats/golden-yacht/engine", 0.5, 3, true},
};

// What a listener would notice, measured.
struct Measures {
    float peak = 0;
    float rms = 0;
    float largestStep = 0;  // the 99th percentile of the change from one sample to the next
    float joinStep = 0;     // from the last sample round to the first
};

Measures Measure(const std::vector<float>& samples) {
    Measures measures;
    // Added up in double, because a clip of up to a minute has so many samples that a float sum
    // would lose the small squares.
    double squares = 0;
    std::vector<float> steps;
    steps.reserve(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        measures.peak = std::max(measures.peak, std::abs(samples[i]));
        squares += static_cast<double>(samples[i]) * samples[i];
        // The first sample has none before it, so there is one step fewer than there are samples.
        if (i > 0) steps.push_back(std::abs(samples[i] - samples[i - 1]));
    }
    // The lower limit of 1 avoids dividing by zero: an empty clip gets an rms of 0.
    measures.rms =
        static_cast<float>(std::sqrt(squares / static_cast<double>(std::max<std::size_t>(samples.size(), 1))));
    if (!steps.empty()) {
        // Sorts only as far as needed to put the 99th percentile in its place. Of 1000 steps it is
        // the one at index 990, so up to nine sharp jumps do not raise the measure that the loop's
        // join is held against.
        std::ranges::nth_element(steps, steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 99 / 100));
        measures.largestStep = steps[steps.size() * 99 / 100];
        measures.joinStep = std::abs(samples.front() - samples.back());
    }
    return measures;
}

// Silence has no finite level, so factors below 0.000001 are raised to it and give -120 dB. A
// factor of 0.5 gives about -6 dB.
float Decibels(float factor) { return 20 * std::log10(std::max(factor, 1e-6f)); }

// A 16-bit WAV file, to listen to the sounds or look at them in an editor.
void WriteWav(const std::string& path, const AudioClip& clip) {
    std::ofstream out(path, std::ios::binary);
    // Writes the first bytes of the value as they lie in memory. WAV wants the low byte first, so
    // this relies on a little-endian machine.
    const auto word = [&](std::uint32_t value, int bytes) { out.write(reinterpret_cast<const char*>(&value), bytes); };
    const auto data = static_cast<std::uint32_t>(clip.GetSamples().size() * 2);
    out << "RIFF";
    // The size field counts what follows it: 4 bytes for the word WAVE, 24 for the format chunk
    // and 8 for the data chunk's header make 36, plus the samples.
    word(36 + data, 4);
    out << "WAVEfmt ";
    // The format chunk has 16 bytes and begins with type 1 for plain PCM, one channel and the
    // sample rate.
    word(16, 4), word(1, 2), word(1, 2), word(static_cast<std::uint32_t>(clip.GetSampleRate()), 4);
    // Bytes per second, bytes per sample frame and bits per sample. One channel of 16 bits takes 2
    // bytes, so the first is twice the sample rate.
    word(static_cast<std::uint32_t>(clip.GetSampleRate() * 2), 4), word(2, 2), word(16, 2);
    out << "data";
    word(data, 4);
    for (const float sample : clip.GetSamples()) {
        // Expects samples between -1 and 1, since larger ones do not fit into 16 bits. A sample of
        // 0.5 becomes 16384, and the unsigned cast keeps the bits of negative values.
        word(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(sample * 32767))), 2);
    }
}

struct GameSounds : testing::Test {
    Engine engine;
    // Built after the engine it refers to and destroyed before it, so the two members must keep
    // this order.
    AudioSystem audio{engine, {.openDevice = false}};
    void SetUp() override { RegisterSounds(); }
};

TEST_F(GameSounds, EveryEventIsRegisteredInTheGroupItsVolumeSettingReaches) {
    for (const Expected& expected : kSounds) EXPECT_TRUE(audio.IsRegistered(expected.key)) << expected.key;
    // With equal counts, and each recipe's key looked up in the table below, neither side can hold
    // a sound that the other lacks.
    EXPECT_EQ(SoundRecipes().size(), std::size(kSounds)) << "a sound that nothing here expects";
    for (const SoundRecipe& recipe : SoundRecipes()) {
        const bool music = recipe.key.key.starts_with("music/");
        EXPECT_EQ(recipe.definition.group, music ? "Music" : "Sounds") << recipe.key.key;
        const auto expected = std::ranges::find(kSounds, recipe.key.key, &Expected::key);
        ASSERT_NE(expected, std::end(kSounds)) << recipe.key.key;
        // Music counts as looping even if its recipe does not set the flag, so the table marks the
        // music rows as loops.
        EXPECT_EQ(recipe.definition.loop || music, expected->loop) << recipe.key.key;
    }
    RegisterSounds();
    const SoundHandle music = audio.PlayMusic("music/menu");
    RegisterSounds();
    EXPECT_TRUE(audio.IsPlaying(music)) << "registering again leaves what plays alone";
    // At -80 the music's volume must be exactly 0, while the reel sound, from the other group,
    // stays audible.
    audio.SetParameter("MusicVolume", -80);
    EXPECT_EQ(audio.GetVolume(music), 0);
    EXPECT_GT(audio.GetVolume(audio.Play("fight/reel")), 0);
}

// Each sound is made as the game makes it, measured and, when SOUND_WAV_DIR names a folder, written there.
TEST_F(GameSounds, EverySoundIsAudibleUnclippedWithinItsLengthAndJoinsWhereItLoops) {
    const char* folder = std::getenv("SOUND_WAV_DIR");
    for (const Expected& expected : kSounds) {
        SCOPED_TRACE(expected.key);
        const auto began = std::chrono::steady_clock::now();
        const AudioClip* clip = audio.GetClip(expected.key);
        // The time taken to get the clip is printed for the reader but not checked, so a slow
        // machine does not fail the test.
        const double milliseconds =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
        ASSERT_NE(clip, nullptr);
        const auto& samples = clip->GetSamples();
        const Measures measures = Measure(samples);
        fmt::print("{:<20} {:6.2f} s  peak {:6.1f} dB  rms {:6.1f} dB  join {:.4f} (steps {:.4f})  {:5.0f} ms\n",
                   expected.key, clip->GetSeconds(), Decibels(measures.peak), Decibels(measures.rms), measures.joinStep,
                   measures.largestStep, milliseconds);
        if (folder) {
            std::string name = expected.key;
            // A slash in the key would name a subfolder, so "ui/denied" is written as
            // "ui-denied.wav" directly in the given folder.
            std::ranges::replace(name, '/', '-');
            WriteWav(fmt::format("{}/{}.wav", folder, name), *clip);
        }
        EXPECT_GE(clip->GetSeconds(), expected.shortest);
        EXPECT_LE(clip->GetSeconds(), expected.longest);
        EXPECT_TRUE(std::ranges::all_of(samples, [](float x) { return std::isfinite(x); }));
        EXPECT_LT(measures.peak, 0.9f) << "headroom, and no clipping";
        EXPECT_GT(measures.peak, 0.2f) << "audible";
        // Together with the next check this keeps the rms between about 0.0056 and 0.316 of full
        // scale.
        EXPECT_GT(Decibels(measures.rms), -45) << "not a click in silence";
        EXPECT_LT(Decibels(measures.rms), -10) << "quiet, as the game is";
        if (expected.loop) {
            // The jump from the end back to the start may be no larger than steps the sound makes
            // anyway. The floor of 0.001 keeps very smooth loops from failing over a tiny
            // difference.
            EXPECT_LE(measures.joinStep, std::max(measures.largestStep, 1e-3f)) << "the end meets the start";
        } else {
            EXPECT_LT(std::abs(samples.front()), 0.01f) << "starts without a click";
            EXPECT_LT(std::abs(samples.back()), 0.01f) << "ends without a click";
        }
    }
}

TEST(SoundRecipes, TheSameSeedGivesTheSameSamples) {
    for (const SoundMaker make : {FishSplash, AmbienceNight, WalkGrass, MenuMusic}) {
        // The seed 3 is used twice in a row, so a maker that carried random state over from one
        // call to the next would give different samples.
        const AudioClip once = make(3), again = make(3), other = make(4);
        EXPECT_EQ(once.GetSamples(), again.GetSamples());
        EXPECT_NE(once.GetSamples(), other.GetSamples()) << "the seed matters";
    }
}

}  // namespace
}  // namespace sw::content::sound
