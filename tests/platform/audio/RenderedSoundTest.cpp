/*
 * Checks when a registered sound gets its samples: at the first play that needs them, or ahead of
 * time on a worker when a device is open. The tests register renderers with an AudioSystem, play
 * them by name and, where a sound must end, let time pass through engine frames. Call counters
 * shared between the copies of a renderer show whether a clip was made and how often. The last
 * test follows the pitch and volume of a loop as its intensity changes.
 */
#include <atomic>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

#include "platform/audio/AudioSystem.h"

namespace sw {
namespace {

// A renderer that counts how often it is asked, from whichever thread.
struct CountingRenderer {
    // A copy of the renderer counts in the same place as the test's own object, because both hold
    // the same pointer. The count is atomic since a worker may raise it while the test reads it.
    std::shared_ptr<std::atomic<int>> calls = std::make_shared<std::atomic<int>>(0);
    double seconds = 0.5;

    AudioClip operator()() const {
        ++*calls;
        // At 8000 samples a second the default 0.5 s gives 4000 samples.
        std::vector<float> samples(static_cast<std::size_t>(seconds * 8000));
        for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = 0.4f * std::sin(static_cast<float>(i) * 0.2f);
        return AudioClip::FromFloat(samples, 8000);
    }
};

TEST(RenderedSounds, AreMadeOnlyWhenTheirSamplesAreNeeded) {
    Engine engine;
    AudioSystem audio(engine, {.openDevice = false});
    const CountingRenderer splash, wind;
    audio.Register("splash", {}, splash);
    audio.Register("wind", {.loop = true}, wind);
    EXPECT_TRUE(audio.IsRegistered("splash"));
    EXPECT_EQ(*splash.calls, 0) << "registering costs nothing";

    const SoundHandle blowing = audio.Play("wind");
    EXPECT_TRUE(audio.IsPlaying(blowing));
    EXPECT_EQ(*wind.calls, 0) << "a silent loop never needs its samples";

    const SoundHandle splashing = audio.Play("splash");
    EXPECT_EQ(*splash.calls, 1);
    // Four frames bring the sound to 0.4 s, inside its 0.5 s; the two after them bring it to 0.6
    // s, past its end.
    for (int i = 0; i < 4; ++i) engine.Frame(0.1);
    EXPECT_TRUE(audio.IsPlaying(splashing));
    for (int i = 0; i < 2; ++i) engine.Frame(0.1);
    EXPECT_FALSE(audio.IsPlaying(splashing)) << "it lasts as long as the clip that was made";
    audio.Play("splash");
    ASSERT_NE(audio.GetClip("splash"), nullptr);
    EXPECT_NEAR(audio.GetClip("splash")->GetSeconds(), 0.5, 1e-3);
    EXPECT_EQ(*splash.calls, 1) << "made once";
    EXPECT_EQ(audio.GetClip("nothing"), nullptr);
}

TEST(RenderedSounds, ARendererThatFailsLeavesItsSoundSilent) {
    Engine engine;
    AudioSystem audio(engine, {.openDevice = true});
    // Nothing in the test catches this exception, so it has to end inside the audio system,
    // whichever thread runs the renderer.
    audio.Register("broken", {}, []() -> AudioClip { throw std::runtime_error("no samples today"); });
    const SoundHandle broken = audio.Play("broken");
    engine.Frame(0.1);
    EXPECT_FALSE(audio.IsPlaying(broken));
    // The failed sound still has a clip, one of no length, so the pointer can be followed here.
    EXPECT_EQ(audio.GetClip("broken")->GetSeconds(), 0);
}

TEST(RenderedSounds, AreMadeAheadOnAWorkerWhenADevicePlays) {
    Engine engine;
    AudioSystem audio(engine, {.openDevice = true});
    ASSERT_TRUE(audio.HasDevice()) << "the dummy driver plays";
    const CountingRenderer first{.seconds = 2}, second;
    audio.Register("first", {}, first);
    audio.Register("second", {}, second);
    // Waits at most 400 times 5 ms, 2 s in all, and stops as soon as the second renderer has been
    // entered. The first is expected to have had its turn by then.
    for (int wait = 0; wait < 400 && *second.calls == 0; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(*first.calls, 1);
    EXPECT_EQ(*second.calls, 1);
    EXPECT_TRUE(audio.IsPlaying(audio.Play("second")));
    EXPECT_EQ(*second.calls, 1) << "the play takes what the worker made";

    // A sound the worker has not reached yet is made by the play that needs it, once.
    const CountingRenderer slow{.seconds = 30}, waiting;
    // The 30 s clip keeps the worker busy while the sound behind it is played. The counts must be
    // 1 whichever thread makes each clip.
    audio.Register("slow", {}, slow);
    audio.Register("waiting", {}, waiting);
    EXPECT_TRUE(audio.IsPlaying(audio.Play("waiting")));
    EXPECT_TRUE(audio.IsPlaying(audio.Play("slow")));
    EXPECT_EQ(*slow.calls, 1);
    EXPECT_EQ(*waiting.calls, 1);
}

// The pitch of a loop that follows its intensity, as a reel that spins faster, with a device and without.
TEST(RenderedSounds, ALoopsPitchFollowsItsIntensity) {
    for (const bool device : {false, true}) {
        Engine engine;
        AudioSystem audio(engine, {.openDevice = device});
        audio.Register("reel", {.loop = true, .pitchAtFullIntensity = 2}, CountingRenderer{});
        audio.Register("bell", {.pitchAtFullIntensity = 2}, CountingRenderer{});
        const SoundHandle reel = audio.Play("reel");
        EXPECT_FLOAT_EQ(audio.GetPitch(reel), 2) << "a new playing is at full intensity";
        // The pitch runs from 1 at no intensity to 2 at full, so 0.25 gives 1.25, while the volume
        // equals the intensity itself.
        for (const float intensity : {0.f, 0.25f, 1.f}) {
            audio.SetIntensity(reel, intensity);
            EXPECT_FLOAT_EQ(audio.GetPitch(reel), 1 + intensity) << device;
            EXPECT_FLOAT_EQ(audio.GetVolume(reel), intensity) << device;
            std::this_thread::sleep_for(std::chrono::milliseconds(device ? 30 : 0));  // the audio thread reads it
        }
        const SoundHandle bell = audio.Play("bell");
        audio.SetIntensity(bell, 0.5f);
        EXPECT_FLOAT_EQ(audio.GetPitch(bell), 1) << "a sound that ends keeps its pitch";
        EXPECT_TRUE(audio.IsPlaying(reel));
        // No frame runs between the stop and the check, so the loop must be over when the call
        // returns.
        audio.Stop(reel, false);
        EXPECT_FALSE(audio.IsPlaying(reel));
    }
}

}  // namespace
}  // namespace sw
