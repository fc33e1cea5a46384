/*
 * Runs small scene components frame by frame and checks where they stand after a given time. The
 * fade tests share a cover whose timings are set while it is inactive, so activating it starts the
 * clock. The random pick is a plain function and needs no frames, and the billboard test depends
 * on the order in which two objects are made.
 */
#include <gtest/gtest.h>

#include "platform/scene/Engine.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Graphic.h"
#include "world/SceneHelpers.h"

namespace sw {
namespace {

struct SceneHelpers : testing::Test {
    Engine engine;
    Tweens tweens{engine};

    void Seconds(float seconds) {
        // Half a step is added so the cast rounds to the nearest count: if 0.3 / 0.02 comes out a
        // hair under 15, it still gives 15 frames.
        for (int i = 0; i < static_cast<int>(seconds / 0.02f + 0.5f); ++i) engine.Frame(0.02);
    }
    // A full-screen cover that fades from black to clear.
    ColorFadeEffect& Cover(bool pingPong, float seconds = 0.5f) {
        Object& cover = engine.CreateObject("Cover");
        // Inactive until the fields are filled in, or the fade could begin with its default times.
        cover.SetActive(false);
        cover.AddComponent<Image>();
        auto& fade = cover.AddComponent<ColorFadeEffect>();
        fade.timeEffect = seconds;
        fade.pingPong = pingPong;
        fade.pingPongDelay = 0.2f;
        fade.disableDelay = 0.1f;
        cover.SetActive(true);
        return fade;
    }
};

TEST_F(SceneHelpers, AFadeStopsAtTheLastColourAndSwitchesItsCoverOffAfterItsDelay) {
    ColorFadeEffect& fade = Cover(false);
    Image& image = *fade.GetObject().GetComponent<Image>();
    EXPECT_FLOAT_EQ(image.color.a, 1) << "it starts at the first colour";
    Seconds(0.3f);
    EXPECT_GT(image.color.a, 0);
    // Now 0.6 s in, past the 0.5 s fade, so the colour is at its end but the cover still waits.
    // Another 0.2 s outlasts the disable delay of 0.1 s.
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(fade.GetCurrentValue(), 1);
    EXPECT_FLOAT_EQ(image.color.a, 0);
    EXPECT_FALSE(fade.HasFinished());
    Seconds(0.2f);
    EXPECT_FALSE(fade.GetObject().ActiveInHierarchy()) << "the screen is no longer covered";
}

TEST_F(SceneHelpers, AFadeOfWholeQuarterStepsReportsItsEndOnTheStepThatReachesIt) {
    ColorFadeEffect& fade = Cover(false, 0.08f);  // four steps of exactly a quarter
    // Five frames. Four quarters land on 1 without passing it, so an end check that waits for an
    // overshoot would come a step late.
    Seconds(0.1f);
    EXPECT_FLOAT_EQ(fade.GetCurrentValue(), 1);
    EXPECT_FALSE(fade.HasFinished());
    Seconds(0.1f);
    EXPECT_FALSE(fade.GetObject().ActiveInHierarchy());
}

TEST_F(SceneHelpers, APingPongFadeGoesThereWaitsAndComesBack) {
    ColorFadeEffect& fade = Cover(true);
    Seconds(0.52f);
    EXPECT_FLOAT_EQ(fade.GetCurrentValue(), 1);
    EXPECT_TRUE(fade.HasFinished()) << "waiting at the far end";
    Seconds(0.12f);
    EXPECT_FLOAT_EQ(fade.GetCurrentValue(), 1) << "the wait between the halves";
    // The total is 1.34 s, beyond 0.5 s there, 0.2 s of waiting and 0.5 s back.
    Seconds(0.7f);
    EXPECT_FLOAT_EQ(fade.GetCurrentValue(), 0);
    EXPECT_TRUE(fade.IsPingPongInHalfCycle());
    Seconds(0.2f);
    EXPECT_FALSE(fade.GetObject().ActiveInHierarchy());
}

TEST_F(SceneHelpers, ARandomAnimationIsPickedByTheRunningSumOfItsProbabilities) {
    const std::vector<float> odds{0.2f, 0.3f, 0.5f};
    // The running sums are 0.2, 0.5 and 1. A roll of 0.35 falls under the second; a roll equal to
    // a sum, such as 0.2, still belongs to that entry.
    EXPECT_EQ(RandomAnimationTrigger::Pick(odds, 0.35f), 1u);
    EXPECT_EQ(RandomAnimationTrigger::Pick(odds, 0.2f), 0u);
    EXPECT_EQ(RandomAnimationTrigger::Pick(odds, 1.0f), 2u);
    EXPECT_EQ(RandomAnimationTrigger::Pick({0.2f, 0.3f}, 0.9f), 0u) << "past the total, the first";
}

TEST_F(SceneHelpers, ABillboardMadeBeforeItsCameraStillTurnsItsBackToIt) {
    Object& glow = engine.CreateObject("Glow");
    glow.AddComponent<CameraBillboard>();
    Object& camera = engine.CreateObject("Camera");
    // The object has no camera component here; the tag is what the billboard finds it by.
    camera.SetTag("MainCamera");
    camera.SetRotation(FromEuler({20, 130, 0}));
    Seconds(0.02f);
    EXPECT_NEAR(glm::distance(glow.Forward(), -camera.Forward()), 0, 1e-4f);
    EXPECT_NEAR(glm::distance(glow.Up(), camera.Up()), 0, 1e-4f);
}

}  // namespace
}  // namespace sw
