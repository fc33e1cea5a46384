#include <random>

#include "GameSession.h"
#include "content/level/Landform.h"
#include "core/data/FishingDataSO.h"
#include "core/data/MapSO.h"
#include "platform/data/DataLibrary.h"
#include "platform/input/InputSystem.h"
#include "platform/scene/Engine.h"
#include "platform/ui/RectTransform.h"

namespace sw {
namespace {

struct Map {
    int id;
    std::string name;
};

// A veteran on one map by day, roaming it as a player with nothing in mind would: ten minutes on foot, jumping to a
// random point of the minimap now and then, or ten minutes at the wheel of the boat.
struct Roaming : VeteranSession, testing::WithParamInterface<Map> {
    static constexpr double kMinutes = 10;

    content::Landform land = content::Landform::Load(GetParam().name);
    std::mt19937 random{11};

    void SetUp() override {
        Run(fmt::format("travel {} day", GetParam().id));
        Run("settle");
    }
    Object& Player() { return *Engine::Current().FindWithTag("Player"); }
    Object& Boat() { return *Engine::Current().Find("PlayerBoat"); }
    float Uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); }

    // Holds a joystick pushed by (x, y) in radii of its ring, y up the screen, for a while, then lets go.
    void Push(const std::string& stick, Vec2 by, double seconds) {
        const Object* area = Engine::Current().Find(stick);
        ASSERT_TRUE(area && area->ActiveInHierarchy()) << stick << " is not shown";
        const Rect ring = area->FindChild("Ring")->GetComponent<RectTransform>()->GetScreenRect();
        const Vec2 centre = ring.Center();
        Run(fmt::format("down 1 {} {}", centre.x, centre.y));
        Run("step 0.05");
        Run(fmt::format("move 1 {} {}", centre.x + by.x * ring.width / 2, centre.y - by.y * ring.height / 2));
        Run(fmt::format("step {}", seconds));
        Run("up 1");
    }
};

TEST_P(Roaming, TenMinutesOnFootNeverLeaveTheLandSinkIntoItOrStick) {
    const int points =
        static_cast<int>(Data().Get<FishingDataSO>("fishing-data").GetMap()->fastTravelPointsData.size());
    int stuckPushes = 0;
    float moved = 0;
    double sinceJump = 0;
    for (double walked = 0; walked < kMinutes * 60; walked += 2.05, sinceJump += 2.05) {
        if (sinceJump > 60) {
            Run(fmt::format("jump {}", 1 + static_cast<int>(random() % static_cast<unsigned>(points))));
            sinceJump = 0;
        }
        const float angle = Uniform(0, 2 * kPi);
        const Vec3 before = Player().GetPosition();
        Push("WalkJoystick", {std::cos(angle), std::sin(angle)}, 1.6);
        // A swipe over the open middle of the screen turns the angler round for the next push.
        const Vec2 screen = Input().GetWindowSize();
        Run(fmt::format("down 3 {} {}", screen.x * 0.6f, screen.y * 0.45f));
        Run(fmt::format("move 3 {} {}", screen.x * (0.6f + Uniform(-0.12f, 0.12f)), screen.y * 0.45f));
        Run("step 0.3");
        Run("up 3");
        Run("step 0.1");

        const Vec3 at = Player().GetPosition();
        SCOPED_TRACE(fmt::format("after {:.0f} s at ({:.1f}, {:.1f}, {:.1f})", walked, at.x, at.y, at.z));
        ASSERT_TRUE(land.ShoreDistance({at.x, at.z}) > land.WaterlineDistance() || at.y > land.DeckHeight())
            << "in the water";
        ASSERT_LT(std::max(std::abs(at.x), std::abs(at.z)), land.size / 2) << "off the edge of the world";
        ASSERT_GT(at.y, land.HeightAt({at.x, at.z}) - 0.5f) << "under the ground";
        ASSERT_LT(at.y, std::max(land.HeightAt({at.x, at.z}), land.DeckHeight()) + 3) << "in the air";
        // A push in any direction gets a free angler somewhere; a wedged one goes nowhere, push after push.
        const float step = glm::distance(Vec2{before.x, before.z}, Vec2{at.x, at.z});
        moved += step;
        stuckPushes = step < 0.3f ? stuckPushes + 1 : 0;
        ASSERT_LT(stuckPushes, 8) << "stuck";
    }
    EXPECT_GT(moved, kMinutes * 60 / 2.05 * 1.5) << "the angler walks rather than sticking";
    EXPECT_EQ(State()["errors"], 0);
}

TEST_P(Roaming, TenMinutesAtTheWheelNeverSinkCapsizeBeachLeaveTheWorldOrStick) {
    Tap("BoardButton");
    Run("step 1");
    Tap("DriveButton");
    Run("step 0.5");
    ASSERT_EQ(State()["fishingState"], "Boating");
    // Straight out onto the far shore, then hard round: the bank or the bed must not hold the boat.
    Push("BoatJoystick", {0, 1}, 40);
    const Vec3 beached = Boat().GetPosition();
    Push("BoatJoystick", {1, 1}, 6);
    Push("BoatJoystick", {0, 1}, 4);
    EXPECT_GT(glm::length(Vec2(Boat().GetPosition().x - beached.x, Boat().GetPosition().z - beached.z)), 3)
        << "aground at (" << beached.x << ", " << beached.y << ", " << beached.z << ")";
    int stuckLegs = 0;
    for (double driven = 0; driven < kMinutes * 60; driven += 2.05) {
        const float steer = Uniform(-1, 1), throttle = Uniform(-1, 1);
        const Vec3 before = Boat().GetPosition();
        Push("BoatJoystick", {steer, throttle}, 2);
        const Vec3 at = Boat().GetPosition();
        SCOPED_TRACE(fmt::format("after {:.0f} s at ({:.1f}, {:.1f}, {:.1f})", driven, at.x, at.y, at.z));
        ASSERT_LT(std::max(std::abs(at.x), std::abs(at.z)), land.size / 2) << "left the world";
        ASSERT_LT(land.ShoreDistance({at.x, at.z}), land.WaterlineDistance() + 2) << "up on the land";
        ASSERT_GT(at.y, land.waterLevel - 1) << "sank";
        ASSERT_LT(at.y, land.waterLevel + 1.5f) << "out of the water";
        ASSERT_GT(Boat().Up().y, 0.8f) << "capsized";
        EXPECT_NEAR(glm::distance(Player().GetPosition(), at), 0, 4) << "the angler rides along";
        // Full throttle that moves the boat nowhere, leg after leg, is a boat stuck on the bed or a bank.
        const bool pushed = std::abs(throttle) > 0.6f;
        const float moved = glm::length(Vec2(at.x - before.x, at.z - before.z));
        stuckLegs = pushed && moved < 0.5f ? stuckLegs + 1 : (pushed ? 0 : stuckLegs);
        ASSERT_LT(stuckLegs, 4) << "stuck";
    }
    EXPECT_EQ(State()["errors"], 0);
}

INSTANTIATE_TEST_SUITE_P(Maps, Roaming,
                         testing::Values(Map{1, "forest-lake"}, Map{2, "river"}, Map{3, "mountain-lake"},
                                         Map{4, "marsh"}, Map{5, "sea-bay"}),
                         [](const testing::TestParamInfo<Map>& info) { return fmt::format("Map{}", info.param.id); });

}  // namespace
}  // namespace sw
