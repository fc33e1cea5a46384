/*
 * Tests movement helpers at two levels. Curves, Bezier paths and damping are called directly as
 * plain functions of time or distance, while PathFollower runs inside an Engine whose frames drive
 * it along a PathComponent. Expected values come from arithmetic or from a second, slower
 * measurement of the same path. Damping keeps its state in the caller's velocity variable, which
 * has to be passed on from call to call and reset between runs.
 */
#include <gtest/gtest.h>

#include "platform/math/BezierPath.h"
#include "platform/math/Curve.h"
#include "platform/scene/Engine.h"
#include "platform/tween/PathFollower.h"
#include "platform/tween/SmoothDamp.h"

namespace sw {
namespace {

TEST(Curves, JoinTheirKeysSmoothlyAndWrapAsSet) {
    // A line from (0, 0) to (2, 4) rises by 2 per unit, so 0.5 gives 1.
    const Curve ramp = Curve::Linear(0, 0, 2, 4);
    EXPECT_FLOAT_EQ(ramp.Evaluate(0.5f), 1);
    EXPECT_FLOAT_EQ(ramp.Evaluate(-1), 0) << "clamped before the first key";
    EXPECT_FLOAT_EQ(ramp.Evaluate(3), 4);

    const Curve smooth = Curve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.5f), 0.5f);
    // The smoothstep is 3t^2 - 2t^3, here 0.1875 - 0.03125.
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.25f), 0.15625f) << "flat tangents make a smoothstep";

    Curve wrapped = ramp;
    wrapped.postWrap = WrapMode::Loop;
    wrapped.preWrap = WrapMode::PingPong;
    // Looping over a length of 2 takes 2.5 back to 0.5, where the ramp is 1.
    EXPECT_FLOAT_EQ(wrapped.Evaluate(2.5f), 1);
    EXPECT_FLOAT_EQ(wrapped.Evaluate(-0.5f), 1) << "back and forth before the start";
    // Back and forth repeats every 4 units: -3 mirrors to 3, which lies on the way back at 1,
    // where the ramp is 2.
    EXPECT_FLOAT_EQ(wrapped.Evaluate(-3), 2);

    const Curve stepped{{0, 1, 0, Curve::kStep}, {1, 5, 0, 0}};
    EXPECT_FLOAT_EQ(stepped.Evaluate(0.99f), 1) << "an infinite tangent holds the value";
    EXPECT_FLOAT_EQ(stepped.Evaluate(1), 5);

    Curve built;
    // A curve without keys gives 0, and one with a single key gives that key's value everywhere.
    EXPECT_FLOAT_EQ(built.Evaluate(3), 0);
    built.AddKey(1, 10);
    EXPECT_FLOAT_EQ(built.Evaluate(3), 10);
    // This key comes before the one already there, so the curve has to order its keys by time, not
    // by insertion.
    built.AddKey(0, 0);
    built.AddKey(2, 0);
    EXPECT_FLOAT_EQ(built.Evaluate(1), 10) << "smooth keys still pass through their values";
    // Straight lines would give exactly 5 here.
    EXPECT_GT(built.Evaluate(0.5f), 5) << "and round the way between them";
    EXPECT_EQ(built.GetKeys().size(), 3u);
}

// A path of bends between anchors far apart and close together: uneven in its own parameter.
BezierPath Winding() { return BezierPath({{0, 0, 0}, {10, 0, 0}, {12, 0, 3}, {6, 2, 9}, {0, 0, 9}}); }

TEST(Paths, AreMeasuredAlongTheCurve) {
    const BezierPath path = Winding();
    // The true length by a fine walk along each segment.
    float walked = 0;
    // Sums 5000 short chords per segment, a measurement independent of the path's own.
    for (std::size_t segment = 0; segment < path.NumSegments(); ++segment) {
        for (int i = 0; i < 5000; ++i) {
            walked += glm::length(path.Evaluate(segment, (i + 1) / 5000.f) - path.Evaluate(segment, i / 5000.f));
        }
    }
    EXPECT_NEAR(path.Length(), walked, walked * 1e-3f);
    EXPECT_EQ(path.GetPointAtDistance(0), path.GetPoint(0));
    // Wrapping at exactly the full length would give the first point instead.
    EXPECT_LT(glm::length(path.GetPointAtDistance(path.Length()) - path.GetPoint(4)), 1e-4f)
        << "the very end is the last point, even when looping";
    EXPECT_LT(glm::length(path.GetPointAtDistance(path.Length() + 1, EndOfPath::Stop) - path.GetPoint(4)), 1e-4f);
    // One unit past the end, Reverse comes back to one before it, while Loop goes on to one after
    // the start.
    EXPECT_LT(glm::length(path.GetPointAtDistance(path.Length() + 1, EndOfPath::Reverse) -
                          path.GetPointAtDistance(path.Length() - 1)),
              1e-4f);
    EXPECT_LT(glm::length(path.GetPointAtDistance(path.Length() + 1, EndOfPath::Loop) - path.GetPointAtDistance(1)),
              1e-4f);
    // The point is lifted slightly off the curve, so the nearest place has to be searched for.
    EXPECT_NEAR(path.GetClosestDistance(path.GetPointAtDistance(7.5f) + Vec3{0, 0.01f, 0}), 7.5f, 0.05f);

    BezierPath ring({{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4}}, true);
    EXPECT_EQ(ring.NumSegments(), 4u);
    // The three sides of an open path alone measure at least 12, so the closing side must be
    // counted as well.
    EXPECT_GT(ring.Length(), 12);
    EXPECT_LT(glm::length(ring.GetPointAtDistance(ring.Length()) - ring.GetPoint(0)), 1e-4f) << "closed";
    const Vec3 direction = ring.GetDirectionAtDistance(0.01f);
    EXPECT_GT(direction.x, 0.5f);
    EXPECT_LT(glm::length(ring.GetRotationAtDistance(0.01f) * kForward - direction), 1e-4f);

    BezierPath straight({{0, 0, 0}, {3, 0, 0}, {3, 0, 4}});
    straight.SetAutomaticControls(0);
    EXPECT_NEAR(straight.Length(), 7, 1e-4f) << "no smoothness: straight lines";
    straight.SetControls(0, {1, 2, 0}, {2, 2, 0});
    // The anchor moves up by 1 from (3, 0, 0), and its control goes from (2, 2, 0) to (2, 3, 0)
    // with it.
    straight.SetPoint(1, {3, 1, 0});
    EXPECT_EQ(straight.GetControls(0).second, (Vec3{2, 3, 0})) << "a moved anchor carries its controls";
}

struct FollowerFixture : testing::Test {
    Engine engine;
};

TEST_F(FollowerFixture, AtConstantSpeedCoversEqualLengthsInEqualTimes) {
    Object& holder = engine.CreateObject("path");
    holder.SetLocalScale(Vec3{2});  // the world path is twice as long as its points say
    auto& path = holder.AddComponent<PathComponent>();
    path.SetPath(Winding());
    Object& rider = engine.CreateObject("rider");
    auto& follower = rider.AddComponent<PathFollower>();
    follower.path = path;
    // 6 units a second at 60 frames a second make the 0.1 per frame expected below.
    follower.speed = 6;
    follower.endOfPath = EndOfPath::Stop;
    int ends = 0;
    Subscription ended = follower.onReachedEnd.Subscribe([&] { ++ends; });
    // This frame is not measured; the steps count from where it leaves the rider.
    engine.Frame(1.0 / 60);
    std::vector<float> steps;
    Vec3 last = rider.GetPosition();
    // 720 frames cover up to 72 units, enough to reach the end and stay there for a while.
    for (int i = 0; i < 60 * 12; ++i) {
        engine.Frame(1.0 / 60);
        steps.push_back(glm::length(rider.GetPosition() - last));
        last = rider.GetPosition();
    }
    const float length = Winding().Length() * 2;
    // The margin of 0.2 leaves room for the unmeasured first frame and for the last step, which is
    // cut short at the end of the path.
    const auto moving = static_cast<std::size_t>((length - 0.2f) / 0.1f);
    ASSERT_LT(moving, steps.size());
    for (std::size_t i = 0; i < moving; ++i) EXPECT_NEAR(steps[i], 0.1f, 0.1f * 0.01f) << "step " << i;
    EXPECT_LT(glm::length(rider.GetPosition() - path.GetPointAtDistance(length)), 1e-3f);
    // The end is told once, though frames go on after it.
    EXPECT_EQ(ends, 1);
    EXPECT_LT(glm::length(rider.Forward() - path.GetDirectionAtDistance(length)), 1e-3f) << "it faces the way";

    int modified = 0;
    Subscription watch = path.onModified.Subscribe([&] { ++modified; });
    path.SetPoint(4, {0, 0, 20});
    EXPECT_EQ(modified, 1);
    // The component measures in world units: the last anchor moves by 11, which the scale of 2
    // makes 22.
    EXPECT_GT(path.Length(), length + 10);
}

TEST(SmoothDamp, ConvergesWithoutOvershootAndKeepsToItsSpeed) {
    float value = 0, velocity = 0;
    float highest = 0;
    for (int i = 0; i < 600; ++i) {
        // The velocity is passed by reference and updated by each call; without it the motion
        // would start from rest every frame.
        value = SmoothDamp(value, 10, velocity, 0.3f, 1.f / 60);
        highest = std::max(highest, value);
    }
    EXPECT_NEAR(value, 10, 1e-4f);
    EXPECT_LE(highest, 10);
    // Arrives in about its smooth time: most of the way after it.
    value = 0;
    velocity = 0;
    // 18 frames at 1/60 s are the 0.3 s of the smooth time.
    for (int i = 0; i < 18; ++i) value = SmoothDamp(value, 10, velocity, 0.3f, 1.f / 60);
    EXPECT_GT(value, 5);
    EXPECT_LT(value, 9.5f);

    // A fast start towards the target is stopped at it rather than carried past.
    value = 0;
    velocity = 500;
    for (int i = 0; i < 60; ++i) {
        value = SmoothDamp(value, 1, velocity, 0.3f, 1.f / 60);
        EXPECT_LE(value, 1);
    }

    Vec3 point{0}, speed{0};
    float fastest = 0;
    for (int i = 0; i < 600; ++i) {
        const Vec3 next = SmoothDamp(point, {100, 0, 0}, speed, 0.5f, 1.f / 60, 20);
        // A frame's distance times 60 is the speed per second, held to the limit of 20 given as
        // the last argument, with one percent for rounding.
        fastest = std::max(fastest, glm::length(next - point) * 60);
        point = next;
    }
    EXPECT_LE(fastest, 20 * 1.01f);
    EXPECT_NEAR(point.x, 100, 0.01f);
    // From 350 to 10 the short way is 20 degrees forwards, so the result is 370 and not wrapped to
    // 10. The assignment resets the velocity and passes it by reference at once.
    EXPECT_FLOAT_EQ(SmoothDampAngle(350, 10, velocity = 0, 0.1f, 10), 370) << "the short way round";
}

}  // namespace
}  // namespace sw
