/*
 * Casts rays and spheres and overlaps volumes against a few placed shapes, and checks which
 * objects are found, where and in what order. No test advances the engine: shapes are created or
 * changed and then queried straight away, so the queries themselves must see the current state.
 * Expected distances follow from the box faces, half a size in front of each centre. The later
 * tests compare terrain and mesh surfaces with heights that can be computed by hand.
 */
#include "PhysicsFixture.h"

namespace sw {
namespace {

using Queries = PhysicsFixture;

// A bank on the default layer in front of water on the water layer, as a probe ray sees them.
TEST_F(Queries, RaysSeeOnlyTheMaskedLayersAndStopAtTheFirstHit) {
    Box({0, 0, 5}, {4, 4, 1}, Layer::kDefault, "bank");
    Box({0, 0, 10}, {4, 4, 1}, Layer::kWater, "water");
    struct Case {
        LayerMask mask;
        const char* expected;  // null for no hit
        float distance;
    };
    // The near faces lie at 5 - 0.5 = 4.5 and 10 - 0.5 = 9.5. Leaving the bank's layer out of the
    // mask lets the ray pass through to the water.
    const Case cases[] = {
        {kAllLayers, "bank", 4.5f},
        {MaskOf(Layer::kWater), "water", 9.5f},
        {~MaskOf(Layer::kDefault), "water", 9.5f},
        {MaskOf(7), nullptr, 0},
    };
    for (const Case& each : cases) {
        const auto hit = physics.Raycast({0, 0, 0}, kForward, 65, each.mask);
        if (!each.expected) {
            EXPECT_FALSE(hit) << "mask " << each.mask;
            continue;
        }
        ASSERT_TRUE(hit) << "mask " << each.mask;
        EXPECT_EQ(hit->object->GetName(), each.expected);
        EXPECT_NEAR(hit->distance, each.distance, 1e-3f);
        // The ray starts at the origin along +z, so the hit's z equals its distance.
        EXPECT_NEAR(hit->point.z, each.distance, 1e-3f);
        EXPECT_NEAR(hit->normal.z, -1, 1e-3f) << "the normal faces the caster";
        EXPECT_EQ(hit->collider, hit->object->GetComponent<Collider>());
    }
    EXPECT_FALSE(physics.Raycast({0, 0, 0}, kForward, 4.4f)) << "the bank lies beyond the ray's length";
    EXPECT_FALSE(physics.Raycast({0, 0, 0}, -kForward, 65)) << "nothing lies behind";

    // Unlike Raycast, this goes on past the bank; the hits are expected nearest first.
    const auto all = physics.RaycastAll({0, 0, 0}, kForward, 65);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].object->GetName(), "bank");
    EXPECT_EQ(all[1].object->GetName(), "water");
}

TEST_F(Queries, TriggersAreSeenUnlessIgnored) {
    Box({0, 0, 3}, {1, 1, 1}).SetTrigger(true);
    Box({0, 0, 6}, {1, 1, 1}, 0, "wall");
    EXPECT_NEAR(physics.Raycast({0, 0, 0}, kForward)->distance, 2.5f, 1e-3f);
    const auto past = physics.Raycast({0, 0, 0}, kForward, 65, kAllLayers, QueryTriggers::Ignore);
    ASSERT_TRUE(past);
    EXPECT_EQ(past->object->GetName(), "wall");
    // The sphere lies wholly inside the trigger, so only the ignore flag can make the result
    // empty.
    EXPECT_EQ(physics.OverlapSphere({0, 0, 3}, 0.1f, kAllLayers, QueryTriggers::Ignore).size(), 0u);
}

TEST_F(Queries, ShapesSweepAndOverlap) {
    Box({0, 0, 5}, {2, 2, 2}, 0, "near");
    Box({4, 0, 0}, {1, 1, 1}, 3, "side");
    const auto swept = physics.SphereCast({0, 0, 0}, 0.5f, kForward, 20);
    ASSERT_TRUE(swept);
    EXPECT_EQ(swept->object->GetName(), "near");
    // The distance is how far the sphere's centre travels: 4 less the radius of 0.5.
    EXPECT_NEAR(swept->distance, 3.5f, 0.02f) << "the sphere's front touches the face at z = 4";
    EXPECT_NEAR(swept->normal.z, -1, 1e-3f);

    // The nearest faces are 3.5 away for the side box and 4 for the near one, so a radius of 3
    // meets neither and 4.2 meets both.
    EXPECT_EQ(physics.OverlapSphere({0, 0, 0}, 3).size(), 0u);
    EXPECT_EQ(physics.OverlapSphere({0, 0, 0}, 4.2f).size(), 2u);
    EXPECT_EQ(physics.OverlapSphere({0, 0, 0}, 4.2f, ~MaskOf(3)).size(), 1u);
    EXPECT_TRUE(physics.CheckSphere({0, 0, 3.8f}, 0.3f));
    // A box turned by 45 degrees about y reaches further along x than its half extent.
    EXPECT_EQ(physics.OverlapBox({2.5f, 0, 0}, {0.9f, 0.5f, 0.9f}, kNoRotation).size(), 0u);
    // Unturned, the box reaches x = 2.5 + 0.9 = 3.4, short of the side box at 3.5. Turned, its
    // corner reaches 2.5 + 0.9 * sqrt(2) = 3.77.
    EXPECT_EQ(physics.OverlapBox({2.5f, 0, 0}, {0.9f, 0.5f, 0.9f}, AngleAxis(45, kUp)).size(), 1u);
}

TEST_F(Queries, SeeObjectsWhereCodeLeftThemWithoutAStep) {
    BoxCollider& box = Box({0, 0, 5}, {1, 1, 1});
    box.GetObject().SetPosition({0, 0, 8});
    EXPECT_NEAR(physics.Raycast({0, 0, 0}, kForward)->distance, 7.5f, 1e-3f);
    // Scaling z by 3 moves the near face from 8 - 0.5 to 8 - 1.5.
    box.GetObject().SetLocalScale({1, 1, 3});
    EXPECT_NEAR(physics.Raycast({0, 0, 0}, kForward)->distance, 6.5f, 1e-3f);
    box.SetEnabled(false);
    EXPECT_FALSE(physics.Raycast({0, 0, 0}, kForward));
}

// The ground that a ray finds is the one the collider describes, between the grid's points too.
TEST_F(Queries, AHeightfieldIsWhereItsHeightsSay) {
    // Placed off the origin so that mixing up local and world coordinates would show.
    Object& ground = Place({10, 0, 20});
    auto& field = ground.AddComponent<HeightfieldCollider>();
    // Three columns along x, two rows along z, 2 units apart.
    field.SetHeights(3, 2, {0, 1, 4, 2, 3, 0}, {2, 2});
    // Heights run along x first: 0, 1, 4 at z = 0 and 2, 3, 0 at z = 2. The second cell is not
    // flat, so both sides must split it along the same diagonal: its middle (3, 1) is 0.5 on one
    // diagonal and 3.5 on the other.
    const Vec2 points[] = {{0.1f, 0.1f}, {2, 0.1f}, {3.9f, 0.1f}, {0.1f, 1.9f}, {2, 1.9f},
                           {3.9f, 1.9f}, {1, 0.5f}, {0.5f, 1.5f}, {3, 1},       {3.5f, 0.2f}};
    for (const Vec2 point : points) {
        const Vec3 above = Vec3{10 + point.x, 10, 20 + point.y};
        const auto hit = physics.Raycast(above, -kUp);
        ASSERT_TRUE(hit) << point.x << ", " << point.y;
        EXPECT_NEAR(hit->point.y, field.HeightAt(point), 0.01f) << point.x << ", " << point.y;
    }
    EXPECT_NEAR(field.HeightAt({2, 0}), 1, 1e-6f);
    EXPECT_NEAR(field.HeightAt({0, 2}), 2, 1e-6f);
    EXPECT_FALSE(physics.Raycast({10 + 5, 10, 20}, -kUp)) << "beyond the grid";
}

TEST_F(Queries, AMeshCollidesFromBothSides) {
    auto& mesh = Place({0, 0, 0}).AddComponent<MeshCollider>();
    // A ramp rising along +z: from height 0 at z = 0 to height 2 at z = 4.
    mesh.SetMesh({{-2, 0, 0}, {2, 0, 0}, {2, 2, 4}, {-2, 2, 4}}, {0, 2, 1, 0, 3, 2});
    // Halfway up, the ramp is 1 high. It rises 1 for every 2 along z, so its unit normal is about
    // (0, 0.89, -0.45).
    const auto down = physics.Raycast({0, 5, 2}, -kUp);
    ASSERT_TRUE(down);
    EXPECT_NEAR(down->point.y, 1, 1e-3f);
    EXPECT_GT(down->normal.y, 0.8f);
    EXPECT_LT(down->normal.z, -0.3f) << "the ramp faces back down the slope";
    // From below, the ray meets the back of the same triangles and must still hit them.
    const auto up = physics.Raycast({0, -5, 2}, kUp);
    ASSERT_TRUE(up);
    EXPECT_NEAR(up->point.y, 1, 1e-3f);
}

}  // namespace
}  // namespace sw
