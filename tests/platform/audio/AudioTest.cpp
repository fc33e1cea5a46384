/*
 * Plays generated tones through the audio system and checks what it reports about them: whether
 * they play, how loud, and how often they were started. Sounds move on with the frames given to
 * the engine, so lengths, delays and fades are counted in frames and not waited for. One script
 * runs under three device settings and must behave alike in all of them. The later tests open no
 * device, and the last one reads WAV data without an audio system.
 */
#include <cstdlib>
#include <cstring>

#include <gtest/gtest.h>

#include "platform/audio/AudioSystem.h"

namespace sw {
namespace {

// A tone of the given length, as the content makes its sounds.
AudioClip Tone(double seconds, int rate = 22050) {
    // Half a second at the default rate makes 11025 samples. The amplitude of one half keeps them
    // well inside -1 to 1.
    std::vector<float> samples(static_cast<std::size_t>(seconds * rate));
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = 0.5f * std::sin(static_cast<float>(i) * 0.1f);
    return AudioClip::FromFloat(samples, rate);
}

// The ways the game may find the sound: no device asked for, SDL's silent device, and a driver that is not there.
enum class Setting { NoDevice, DummyDevice, MissingDriver };

struct Devices : testing::TestWithParam<Setting> {
    void SetUp() override {
        // Set before the test body builds its audio system. The other settings leave the variable
        // as they find it.
        if (GetParam() == Setting::MissingDriver) setenv("SDL_AUDIODRIVER", "no-such-driver", true);
    }
    // Runs after every setting, so the missing driver does not leak into the tests that follow.
    void TearDown() override { setenv("SDL_AUDIODRIVER", "dummy", true); }
};

TEST_P(Devices, EverythingWorksWithOrWithoutASoundCard) {
    Engine engine;
    AudioSystem audio(engine, {.openDevice = GetParam() != Setting::NoDevice});
    // With the missing driver a device is asked for and none is had; the rest of the test must
    // pass all the same.
    EXPECT_EQ(audio.HasDevice(), GetParam() == Setting::DummyDevice);
    audio.Register("reel", {.clip = Tone(0.5), .loop = true, .fadeOutSeconds = 0.5f});
    audio.Register(kClickSound, {.clip = Tone(0.05)});

    const SoundHandle reel = audio.Play("reel");
    EXPECT_TRUE(audio.IsPlaying(reel));
    audio.PlayClick();
    EXPECT_EQ(audio.GetPlayCount(kClickSound), 1);
    // One second, twice the length of the clip, so only a loop can still be playing.
    for (int i = 0; i < 60; ++i) engine.Frame(1.0 / 60);
    EXPECT_TRUE(audio.IsPlaying(reel)) << "a loop goes on";

    audio.Stop(reel);
    // Half of the fade of 0.5 seconds leaves half the volume; the 0.3 seconds below go past its
    // end.
    engine.Frame(0.25);
    EXPECT_TRUE(audio.IsPlaying(reel)) << "fading out";
    EXPECT_NEAR(audio.GetVolume(reel), 0.5f, 0.01f);
    engine.Frame(0.3);
    EXPECT_FALSE(audio.IsPlaying(reel));

    EXPECT_FALSE(audio.Play("unknown")) << "an unknown sound plays nothing and throws nothing";
    audio.PlayMusic("reel");
    EXPECT_EQ(audio.GetMusic(), SoundEvent("reel"));
    // Sounds are listed in the order they started, music among them; the unknown one has left no
    // entry.
    EXPECT_EQ(audio.GetPlayed(), (std::vector<SoundEvent>{"reel", kClickSound, "reel"}));
}

INSTANTIATE_TEST_SUITE_P(Audio, Devices,
                         testing::Values(Setting::NoDevice, Setting::DummyDevice, Setting::MissingDriver));

struct Silent : testing::Test {
    Engine engine;
    AudioSystem audio{engine, {.openDevice = false}};
    void Frames(int count, double seconds = 0.1) {
        for (int i = 0; i < count; ++i) engine.Frame(seconds);
    }
};

TEST_F(Silent, SoundsLastTheirLengthAndWaitForTheirDelayInGameTime) {
    audio.Register("splash", {.clip = Tone(0.5)});
    const SoundHandle now = audio.Play("splash");
    const SoundHandle later = audio.Play("splash", 1);
    EXPECT_EQ(audio.GetPlayCount("splash"), 1) << "the delayed one counts when it starts";
    Frames(6);
    EXPECT_FALSE(audio.IsPlaying(now));
    EXPECT_FALSE(audio.IsPlaying(later));
    engine.SetTimeScale(0);
    Frames(10);
    EXPECT_EQ(audio.GetPlayCount("splash"), 1) << "game time stands still";
    engine.SetTimeScale(1);
    // Game time is now 0.6 + 0.5 = 1.1 seconds, just past the delay of 1. Had the ten frames at
    // time scale 0 counted, the sound would have started before this point.
    Frames(5);
    EXPECT_TRUE(audio.IsPlaying(later));
    EXPECT_EQ(audio.GetPlayingCount("splash"), 1);
    EXPECT_EQ(audio.GetPlayCount("splash"), 2);
    audio.Stop("splash", false);
    EXPECT_FALSE(audio.IsPlaying(later));
}

// A sound with a pitch variation plays at several speeds, each within the variation.
TEST_F(Silent, PitchVariesWithinItsRange) {
    audio.Register("flap", {.clip = Tone(1), .pitchVariation = 0.5f});
    std::set<int> lengths;
    for (int i = 0; i < 20; ++i) {
        const SoundHandle flap = audio.Play("flap");
        int frames = 0;
        // At 1.5 times the speed a second lasts about 13.3 frames of 0.05 seconds, and at half
        // speed 40. The limits below leave room for rounding to whole frames.
        while (audio.IsPlaying(flap)) {
            engine.Frame(0.05);
            ++frames;
        }
        lengths.insert(frames);
        EXPECT_GE(frames, 13) << "no faster than 1.5 times";
        EXPECT_LE(frames, 41) << "no slower than half";
    }
    // A fixed pitch would give the same length each time.
    EXPECT_GE(lengths.size(), 3u);
}

TEST_F(Silent, TheMixerMapsDecibelsThroughItsGroups) {
    audio.Register("bell", {.clip = Tone(5), .volume = 0.8f});
    audio.Register("menu", {.clip = Tone(5), .group = "Music"});
    const SoundHandle bell = audio.Play("bell");
    EXPECT_FLOAT_EQ(audio.GetVolume(bell), 0.8f);
    struct Case {
        const char* parameter;
        float decibels;
        float sounds, music;  // the groups' factors after it
    };
    // The rows build on each other, since a parameter keeps its value until it is set again. A
    // factor is 10 to the power of decibels / 20, so -6.0206 halves and 6.0206 doubles. The master
    // scales both groups: in the second row Sounds goes from 0.5 to 0.25 and Music from 1 to 0.5.
    const Case cases[] = {
        {"SoundsVolume", -6.0206f, 0.5f, 1}, {"MasterPrivateVolume", -6.0206f, 0.25f, 0.5f},
        {"MusicVolume", -80, 0.25f, 0},      {"MasterPrivateVolume", 0, 0.5f, 0},
        {"SoundsVolume", -200, 0, 0},        {"SoundsVolume", 6.0206f, 2, 0},
    };
    for (const Case& each : cases) {
        EXPECT_TRUE(audio.SetParameter(each.parameter, each.decibels));
        EXPECT_NEAR(audio.GetGroupVolume("Sounds"), each.sounds, 1e-4f) << each.parameter << " " << each.decibels;
        EXPECT_NEAR(audio.GetGroupVolume("Music"), each.music, 1e-4f) << each.parameter << " " << each.decibels;
    }
    EXPECT_EQ(audio.GetParameter("SoundsVolume"), 6.0206f);
    EXPECT_EQ(audio.GetParameter("MusicVolume"), -80.f);
    // The bell was registered without a group and still follows Sounds: 0.8 times 0.5 for the
    // group times 0.5 for the intensity makes 0.2.
    audio.SetParameter("SoundsVolume", -6.0206f);
    audio.SetIntensity(bell, 0.5f);
    EXPECT_NEAR(audio.GetVolume(bell), 0.8f * 0.5f * 0.5f, 1e-4f);
    EXPECT_FALSE(audio.SetParameter("LoudnessOfEverything", 0));
    EXPECT_FALSE(audio.GetParameter("LoudnessOfEverything"));
}

TEST_F(Silent, MusicCrossFadesFromOneTrackToTheNext) {
    audio.Register("day", {.clip = Tone(3)});
    audio.Register("night", {.clip = Tone(3), .group = "Music"});
    audio.SetParameter("MusicVolume", -6.0206f);
    const SoundHandle day = audio.PlayMusic("day", 1);
    // Half of the fade of one second, times one half for the music group, gives 0.25. The day
    // track names no group, so it is PlayMusic that sends it through Music.
    Frames(5);
    EXPECT_NEAR(audio.GetVolume(day), 0.25f, 0.01f) << "half faded in, through the music group";
    // A track loops; what is playing is found through the counts.
    EXPECT_EQ(audio.GetPlayingCount("day"), 1);
    audio.PlayMusic("day", 1);
    EXPECT_EQ(audio.GetPlayCount("day"), 1) << "the same track goes on";
    // Four seconds, longer than the track of three, which was not registered as a loop.
    Frames(40);
    EXPECT_EQ(audio.GetPlayingCount("day"), 1) << "music loops";
    audio.PlayMusic("night", 1);
    Frames(5);
    EXPECT_EQ(audio.GetPlayingCount("day"), 1) << "fading out";
    EXPECT_EQ(audio.GetPlayingCount("night"), 1) << "fading in";
    // Eleven frames since the change make 1.1 seconds, past the fade of one second.
    Frames(6);
    EXPECT_EQ(audio.GetPlayingCount("day"), 0);
    EXPECT_EQ(audio.GetMusic(), SoundEvent("night"));
    engine.SetPaused(true);
    Frames(100);
    EXPECT_EQ(audio.GetPlayingCount("night"), 1) << "nothing moves in the background";
    engine.SetPaused(false);
    // With a fade of 0 the track is gone without another frame.
    audio.StopMusic(0);
    EXPECT_EQ(audio.GetPlayingCount("night"), 0);
    EXPECT_FALSE(audio.GetMusic());
}

// A WAV file of 16-bit samples, written here byte by byte.
std::vector<std::byte> Wav(const std::vector<std::int16_t>& samples, int rate, int channels) {
    std::vector<std::byte> bytes;
    const auto put = [&](const void* data, std::size_t size) {
        const auto* begin = static_cast<const std::byte*>(data);
        bytes.insert(bytes.end(), begin, begin + size);
    };
    // Writes the lowest bytes of the value first, as WAV wants them, which relies on a
    // little-endian machine: a 1 in two bytes becomes 01 00.
    const auto word = [&](std::uint32_t value, std::size_t size) { put(&value, size); };
    const std::uint32_t data = static_cast<std::uint32_t>(samples.size() * 2);
    // The size after RIFF leaves out the first 8 bytes: 4 for WAVE, 24 for the format chunk and 8
    // for the head of the data chunk make 36, plus the samples. Format 1 is plain PCM.
    put("RIFF", 4), word(36 + data, 4), put("WAVE", 4), put("fmt ", 4), word(16, 4), word(1, 2), word(channels, 2);
    // Bytes a second and bytes a frame follow from two bytes a sample: 8000 Hz in stereo gives
    // 32000 and 4.
    word(rate, 4), word(rate * channels * 2, 4), word(channels * 2, 2), word(16, 2), put("data", 4), word(data, 4);
    put(samples.data(), data);
    return bytes;
}

TEST(Clips, ComeFromWavFilesInMemory) {
    // Six samples in two channels are three frames, hence 3 / 8000 seconds. 16384 is half of the
    // 16-bit range and reads as 0.5.
    const auto clip = AudioClip::FromWav(Wav({0, 16384, -16384, 32767, 8192, -8192}, 8000, 2));
    EXPECT_EQ(clip.GetSampleRate(), 8000);
    EXPECT_EQ(clip.GetChannels(), 2);
    ASSERT_EQ(clip.GetSamples().size(), 6u);
    EXPECT_NEAR(clip.GetSamples()[1], 0.5f, 1e-3f);
    EXPECT_NEAR(clip.GetSamples()[2], -0.5f, 1e-3f);
    EXPECT_NEAR(clip.GetSeconds(), 3.0 / 8000, 1e-9);

    auto broken = Wav({1, 2, 3}, 8000, 1);
    // Byte 8 is where the WAVE tag stands, after RIFF and the size, so only the kind of file is
    // spoilt.
    std::memcpy(broken.data() + 8, "JUNK", 4);
    EXPECT_THROW(AudioClip::FromWav(broken), std::runtime_error);
    EXPECT_THROW(AudioClip::FromWav({}), std::runtime_error);
}

}  // namespace
}  // namespace sw
