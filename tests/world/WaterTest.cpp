/*
 * Puts water components into a small physics scene and reads the heights and material values they
 * produce. The river test moves a tracked object along a profile of points and watches the plane
 * follow in height. The floating marker looks for water beneath its parent, and the surface keeps
 * a fixed number of rings that it sends to its materials each frame. Changes show only after a
 * frame has run, so the tests call Frames between a move and its check.
 */
#include <gtest/gtest.h>

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Material.h"
#include "platform/scene/Engine.h"
#include "world/WaterDetection.h"
#include "world/WaterSurface.h"

namespace sw {
namespace {

struct WaterFixture : testing::Test {
    Engine engine;
    PhysicsWorld physics{engine};

    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Frame(0.02);
    }
};

TEST_F(WaterFixture, TheRiverFollowsTheTwoNearestPointsOfItsProfile) {
    Object& tracked = engine.CreateObject("Boat");
    Object& plane = engine.CreateObject("Plane");
    plane.SetPosition({5, 0, 7});
    auto& river = engine.CreateObject("River").AddComponent<RiverController>();
    // Ten points along x, ten apart, each a metre higher than the last; the tenth sets the start height.
    for (int i = 0; i < 10; ++i) river.pointsVector4.emplace_back(i * 10.f, static_cast<float>(i), 0, 0);
    river.sphere = tracked;
    river.WaterPlaneOrigin = plane;
    tracked.SetPosition({31, 0, 40});
    Frames(1);
    EXPECT_FLOAT_EQ(plane.GetPosition().y, 9) << "the tenth point's height at first";
    // The nearest point is kept up to date even while the test flag is off; the flag only decides
    // whether the plane's height follows.
    EXPECT_EQ(river.pointClosest, 3);

    river.test = true;
    // At x = 32.5 the nearest point is 3 and the second is 4, a quarter of the gap away: 3 * 0.75
    // + 4 * 0.25 = 3.25. At 38 the nearest is 4 and point 3 gets a fifth: 4 * 0.8 + 3 * 0.2 = 3.8.
    struct Case {
        Vec3 at;
        float height;
    };
    // On a point its height; towards the second point its share grows to a half at half the gap.
    for (const Case& c : {Case{{30, 0, 0}, 3}, Case{{32.5f, 0, 0}, 3.25f}, Case{{34.9f, 0, 0}, 3.49f},
                          Case{{38, 4, 0}, 3.8f}, Case{{90, 0, 0}, 9}}) {
        tracked.SetPosition(c.at);
        Frames(1);
        EXPECT_NEAR(plane.GetPosition().y, c.height + 0.001f, 0.01f) << c.at.x;
        EXPECT_FLOAT_EQ(plane.GetPosition().x, 5) << "only the height moves";
    }
    river.test = false;
    tracked.SetPosition({0, 0, 0});
    Frames(1);
    // The plane keeps the last height from x = 90, the ninth metre plus a lift of 0.001, although
    // the profile is at 0 where the object now stands.
    EXPECT_NEAR(plane.GetPosition().y, 9.001f, 1e-4) << "without the flag the plane stays";
}

TEST_F(WaterFixture, KeepOnWaterSitsOnTheWaterUnderItsParentOrStays) {
    Object& lake = engine.CreateObject("Lake");
    // The layer is what makes this box water. The bank has a collider of the same size without it,
    // and is ignored.
    lake.SetLayer(WaterDetection::kWaterLayer);
    lake.SetPosition({0, 2, 0});
    lake.AddComponent<BoxCollider>().SetSize({20, 0.2f, 20});
    Object& bank = engine.CreateObject("Bank");
    bank.SetPosition({0, 2.5f, 30});
    bank.AddComponent<BoxCollider>().SetSize({20, 0.2f, 20});
    Object& parent = engine.CreateObject("Boat");
    parent.SetPosition({1, 5, 2});
    Object& marker = engine.CreateObject("Marker", &parent);
    marker.SetLocalPosition({0, 0, 0});
    marker.AddComponent<KeepOnWater>();
    Frames(2);
    // The box is centred at 2 and 0.2 thick, so its top is at 2.1; the marker sits 0.01 above
    // that.
    EXPECT_NEAR(marker.GetPosition().y, 2.11f, 1e-3);
    EXPECT_FLOAT_EQ(marker.GetPosition().x, 1);

    // Over the bank there is no water: it stays where it was put.
    parent.SetPosition({0, 5, 30});
    marker.SetPosition({0, 7, 30});
    Frames(2);
    EXPECT_FLOAT_EQ(marker.GetPosition().y, 7);
}

TEST_F(WaterFixture, RingsSpreadAndFadeAndTheOldestGivesWay) {
    auto material = Material::Unlit();
    auto& water = engine.CreateObject("Water").AddComponent<WaterSurface>();
    water.materials = {material};
    EXPECT_EQ(WaterSurface::Find(), &water);
    water.AddRing({3, 0, 4}, 2);
    Frames(1);
    const Vec4 ring = material->GetVector("_Ring0");
    // The first two components hold the world x and z of the ring; its height is not sent.
    EXPECT_EQ(Vec2(ring.x, ring.y), Vec2(3, 4));
    EXPECT_GE(ring.z, 0);
    EXPECT_FLOAT_EQ(ring.w, 2);
    EXPECT_EQ(water.GetRingCount(), 1);

    // With eight slots, the ring at {3, 0, 4} and the splashes at 0 to 6 fill them all. The splash
    // at 7 is the ninth and takes slot 0; the last two overwrite the next oldest.
    for (int i = 0; i < WaterSurface::kMaxRings + 2; ++i) water.Splash({static_cast<float>(i), 0, 0});
    EXPECT_EQ(water.GetRingCount(), WaterSurface::kMaxRings);
    Frames(1);
    EXPECT_FLOAT_EQ(material->GetVector("_Ring0").x, 7) << "the ninth ring took the oldest one's place";

    // Two frames more than a ring's lifetime, so the newest ring has run out as well.
    Frames(static_cast<int>(WaterSurface::kRingSeconds / 0.02f) + 2);
    EXPECT_EQ(water.GetRingCount(), 0);
    EXPECT_LE(material->GetVector("_Ring3").w, 0) << "a faded ring draws nothing";
}

}  // namespace
}  // namespace sw
