/*
 * Steps an animator through small controllers and checks the pose it leaves on a chain of three
 * objects. Clips address the objects by their path below the animator's own object. Most clips
 * hold one constant pose, so a height or an angle between two poses can only come from a fade or a
 * blend. Parameters are set between frames, and the effect is read after the engine has run some
 * more.
 */
#include <gtest/gtest.h>

#include "platform/animation/Animator.h"

namespace sw {
namespace {

// A clip that holds the body at a height and the tail at an angle.
std::shared_ptr<AnimationClip> Pose(std::string name, float height, float tailDegrees, float length = 1,
                                    bool looping = true) {
    auto clip = std::make_shared<AnimationClip>(std::move(name), length, looping);
    // Both ends carry the same key, so the pose is the same at any time and the length matters
    // only for looping, events and exit times.
    clip->Position("Body").Key(0, {0, height, 0}).Key(length, {0, height, 0});
    clip->Rotation("Body/Tail").Key(0, {0, tailDegrees, 0}).Key(length, {0, tailDegrees, 0});
    return clip;
}

// The members are built in this order and each uses some of those above it, so they cannot be
// rearranged freely.
struct AnimatorFixture : testing::Test {
    Engine engine;
    Animators animators{engine};
    Object& fish = engine.CreateObject("fish");
    Object& body = engine.CreateObject("Body", &fish);
    Object& tail = engine.CreateObject("Tail", &body);
    Animator& animator = fish.AddComponent<Animator>();

    void Seconds(double seconds) {
        // Adding a half rounds to the nearest count of steps, so a product that falls just under a
        // whole number does not lose a frame.
        for (int i = 0; i < static_cast<int>(seconds * 20 + 0.5); ++i) engine.Frame(0.05);
    }
    float Height() const { return body.GetLocalPosition().y; }
    float TailYaw() const {
        // An angle may come back as 350 where -10 was set; anything above 180 is brought back
        // below zero.
        const float yaw = tail.GetLocalEulerAngles().y;
        return yaw > 180 ? yaw - 360 : yaw;
    }
};

using Animating = AnimatorFixture;

TEST_F(Animating, CrossFadesToAnotherStateWhenTriggeredAndRaisesItsEvents) {
    auto flap = Pose("Flap", 2, 40);
    flap->AddEvent(0.5f, "flap");
    auto controller = std::make_shared<AnimatorController>();
    controller->AddTrigger("tap");
    controller->AddState("Idle", Pose("Idle", 0, 0));
    controller->AddState("Flap", flap);
    controller->AddTransition("Idle", "Flap", 0.5f).When("tap");
    // The way back waits for the same trigger and has no fade, so a trigger that outlived its
    // first use would put the fish back in Idle at once.
    controller->AddTransition("Flap", "Idle", 0).When("tap");
    animator.SetController(controller);
    int flaps = 0;
    Subscription heard = animator.onEvent.Subscribe([&](const std::string& name) { flaps += name == "flap"; });

    Seconds(0.2);
    EXPECT_TRUE(animator.IsInState("Idle"));
    EXPECT_FLOAT_EQ(Height(), 0);
    animator.SetTrigger("tap");
    Seconds(0.05);
    EXPECT_TRUE(animator.IsInTransition());
    EXPECT_EQ(animator.GetNextStateName(), "Flap");
    // The frame before took the transition with the fade still at 0. Five more frames make 0.25 of
    // 0.5 seconds, so half of height 2 and half of 40 degrees.
    Seconds(0.25);
    EXPECT_NEAR(Height(), 1, 1e-4f) << "half way through the fade";
    EXPECT_NEAR(TailYaw(), 20, 1e-2f);
    Seconds(0.3);
    EXPECT_TRUE(animator.IsInState("Flap")) << "the trigger was used up, so the way back is not taken";
    EXPECT_FALSE(animator.IsInTransition());
    EXPECT_FLOAT_EQ(Height(), 2);
    EXPECT_NEAR(TailYaw(), 40, 1e-2f);
    // Flap began 0.55 s ago; its event at half of each second-long loop has been passed once, then twice more.
    EXPECT_EQ(flaps, 1);
    // Flap is now 2.55 seconds old and has passed its event at 0.5, 1.5 and 2.5.
    Seconds(2);
    EXPECT_EQ(flaps, 3);

    // A fade that interrupts another goes on from the pose it had reached, without a jump.
    animator.CrossFade("Idle", 1);
    Seconds(0.5);
    EXPECT_NEAR(Height(), 1, 1e-4f);
    animator.CrossFade("Flap", 1);
    Seconds(0.05);
    // One frame is 0.05 of the new fade, from the height reached towards 2: 1 + 0.05 * (2 - 1). A
    // fade that began again from Idle would give 0.1.
    EXPECT_NEAR(Height(), 1.05f, 1e-4f);
}

TEST_F(Animating, BlendsMotionsByAFloat) {
    auto slow = std::make_shared<AnimationClip>("Slow", 1.0f);
    slow->Position("Body").Key(0, {0, 0, 1});
    auto fast = std::make_shared<AnimationClip>("Fast", 0.5f);
    fast->Position("Body").Key(0, {0, 0, 3});
    fast->Rotation("Body/Tail").Key(0, {0, 30, 0});
    auto swim = std::make_shared<BlendTree>();
    swim->parameter = "speed";
    swim->Add(slow, 0).Add(fast, 1);
    auto controller = std::make_shared<AnimatorController>();
    // Between the thresholds 0 and 1 a speed of 0.25 weighs slow by 0.75 and fast by 0.25. So z is
    // 0.75 * 1 + 0.25 * 3 = 1.5, and the length is 0.75 * 1 + 0.25 * 0.5 = 0.875.
    controller->AddFloat("speed", 0.25f);
    controller->AddState("Swim", swim);
    animator.SetController(controller);
    tail.SetLocalEulerAngles({0, -10, 0});  // the rest pose, for what a clip does not move

    Seconds(0.05);
    EXPECT_FLOAT_EQ(body.GetLocalPosition().z, 1.5f);
    // Slow has no curve for the tail, so its share falls to the rest angle: 0.25 * 30 + 0.75 * -10
    // = 0.
    EXPECT_NEAR(TailYaw(), 0, 0.2f) << "a quarter of 30 degrees over three quarters of the rest";
    EXPECT_FLOAT_EQ(animator.GetCurrentClipLength(), 0.875f) << "the lengths blend too";
    animator.SetFloat("speed", 5);
    Seconds(0.05);
    EXPECT_FLOAT_EQ(body.GetLocalPosition().z, 3) << "beyond the last threshold the last motion plays alone";
    animator.SetFloat("speed", -1);
    Seconds(0.05);
    EXPECT_FLOAT_EQ(body.GetLocalPosition().z, 1);
    EXPECT_NEAR(TailYaw(), -10, 1e-2f);
}

TEST_F(Animating, LeavesAStateAtItsExitTimeAndIsPlayedDisabledAndToldOfMistakes) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddBool("hold");
    controller->AddState("Rest", Pose("Rest", 0, 0));
    controller->AddState("Swing", Pose("Swing", 3, 0, 0.5f, false));
    // Two things must hold to leave Swing: one full length of the clip has passed, and hold is
    // false.
    controller->AddTransition("Swing", "Rest", 0).AfterExitTime(1).When("hold", ConditionMode::IfNot);
    controller->AddTrigger("stop");
    controller->AddAnyStateTransition("Rest", 0).When("stop");
    auto missing = std::make_shared<AnimationClip>("Missing", 1.0f);
    missing->Position("NoSuchBone").Key(0, {9, 9, 9});
    controller->AddState("Missing", missing);
    animator.SetController(controller);

    animator.SetBool("hold", true);
    animator.Play("Swing");
    Seconds(0.75);
    EXPECT_TRUE(animator.IsInState("Swing")) << "the exit time has passed but the condition has not held";
    EXPECT_FLOAT_EQ(Height(), 3) << "a clip that does not loop holds its last pose";
    // 0.75 seconds of a clip of 0.5 seconds; the normalized time runs on past 1 although the clip
    // does not loop.
    EXPECT_NEAR(animator.GetNormalizedTime(), 1.5f, 1e-4f);
    animator.SetBool("hold", false);
    // Starts half way, so 0.25 seconds remain until the exit time and the 0.3 seconds run past it.
    animator.Play("Swing", 0.5f);
    Seconds(0.3);
    EXPECT_TRUE(animator.IsInState("Rest"));
    EXPECT_FLOAT_EQ(Height(), 0);

    animator.Play("Missing");
    Seconds(0.1);
    EXPECT_FLOAT_EQ(Height(), 0) << "what a clip does not move keeps its rest pose";

    animator.Play("Swing");
    // Play is called while the animator is still enabled, but no frame runs before it is disabled.
    // The chosen state is kept and shows in the first frame after enabling.
    animator.SetEnabled(false);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(Height(), 0) << "a disabled animator moves nothing";
    animator.SetEnabled(true);
    Seconds(0.05);
    EXPECT_FLOAT_EQ(Height(), 3);
    animator.SetTrigger("stop");
    Seconds(0.05);
    EXPECT_TRUE(animator.IsInState("Rest")) << "from any state";
    // No frame runs from here on, so Play has to change the state at once. The calls after it name
    // an unknown state, a bool used as a float, and an unknown trigger.
    animator.Play("Swing");

    animator.Play("Dive");
    animator.SetFloat("hold", 1);
    animator.SetTrigger("nothing");
    EXPECT_TRUE(animator.IsInState("Swing")) << "mistakes are warned of and ignored";
    EXPECT_FALSE(animator.GetBool("hold"));
}

}  // namespace
}  // namespace sw
