#include <random>

#include "GameSession.h"
#include "core/data/FishingDataSO.h"
#include "platform/data/DataLibrary.h"
#include "platform/scene/Engine.h"

namespace sw {
namespace {

FishingDataSO& Hub() { return Data().Get<FishingDataSO>("fishing-data"); }

// A veteran at the forest lake by day, standing at the jetty where the game starts.
struct AtTheJetty : VeteranSession {
    AtTheJetty() {
        Run("travel 1 day");
        Run("settle");
    }
    bool Shown(const std::string& pathEnd) { return !Element(pathEnd).is_null(); }
    const Object& Boat() { return *Engine::Current().Find("PlayerBoat"); }
    const Object& Player() { return *Engine::Current().FindWithTag("Player"); }

    // Holds the boat joystick pushed by (x, y) in radii of its ring, y forward, for a while.
    void Drive(float x, float y, double seconds) {
        const auto area = Element("BoatJoystick");
        ASSERT_FALSE(area.is_null());
        const float half = area["rect"][2].get<float>() / 2, radius = half * 0.75f;  // the ring fills 3/4 of it
        const float cx = area["rect"][0].get<float>() + half, cy = area["rect"][1].get<float>() + half;
        Run(fmt::format("down 1 {} {}", cx, cy));
        Run("step 0.05");
        Run(fmt::format("move 1 {} {}", cx + x * radius, cy - y * radius));
        Run(fmt::format("step {}", seconds));
        Run("up 1");
    }
};

TEST_F(AtTheJetty, BoardDriveCatchAFishFromTheBoatAndLand) {
    ASSERT_TRUE(Shown("BoardButton"));
    Tap("BoardButton");
    Run("step 1");
    EXPECT_TRUE(Hub().fishingStateData.playerOnBoat);
    EXPECT_FALSE(Shown("WalkJoystick"));
    EXPECT_FALSE(Shown("BoardButton")) << "the jetty's controls go once aboard";
    ASSERT_TRUE(Shown("DriveButton")) << "boarding starts seated";

    const Vec3 berth = Boat().GetPosition();
    Tap("DriveButton");
    Run("step 0.5");
    EXPECT_EQ(State()["fishingState"], "Boating");
    EXPECT_EQ(State()["canCast"], false) << "no casting while driving";
    Drive(0, 1, 8);
    const Vec3 out = Boat().GetPosition();
    EXPECT_GT(glm::length(Vec2(out.x - berth.x, out.z - berth.z)), 8) << "the boat drives out";
    EXPECT_GT(Boat().Up().y, 0.9f) << "upright";
    EXPECT_NEAR(Player().GetPosition().x, Boat().GetPosition().x, 3) << "the angler rides along";

    Tap("StopButton");
    Run("step 2");
    EXPECT_EQ(State()["fishingState"], "Idle");
    EXPECT_EQ(State()["canCast"], true) << "open water under the boat";
    ASSERT_TRUE(Shown("DriveButton"));
    // A big fish may outlast the bot's towing: a few attempts land one.
    std::string result;
    for (int attempt = 0; attempt < 4 && result != "SUCCESS"; ++attempt) {
        result = Run("fish coarse")["result"];
        Run("settle");
    }
    EXPECT_EQ(result, "SUCCESS");
    EXPECT_TRUE(Hub().fishingStateData.playerOnBoat) << "fishing does not put the angler ashore";

    // Back round to the jetty: the landing control shows once the seat faces it.
    for (int leg = 0; leg < 30 && !Shown("LandButton"); ++leg) {
        Tap("DriveButton");
        Run("step 0.3");
        Drive(1, 0.7f, 0.6);
        Tap("StopButton");
        Run("step 1");
    }
    ASSERT_TRUE(Shown("LandButton"));
    Tap("LandButton");
    Run("step 1");
    EXPECT_FALSE(Hub().fishingStateData.playerOnBoat);
    EXPECT_TRUE(Shown("WalkJoystick"));
    EXPECT_FALSE(Shown("BoatJoystick"));
    EXPECT_FALSE(Shown("DriveButton")) << "the drive controls go ashore";
    EXPECT_EQ(State()["canCast"], true) << "checked where the angler landed";
    EXPECT_EQ(State()["errors"], 0);
}

TEST_F(AtTheJetty, TenMinutesOfRandomDrivingNeverSinkCapsizeLeaveTheWorldOrStick) {
    Tap("BoardButton");
    Run("step 1");
    Tap("DriveButton");
    Run("step 0.5");
    // Straight across the lake onto the far shore, then hard round: the bank or the bed must not hold it.
    Drive(0, 1, 40);
    const Vec3 beached = Boat().GetPosition();
    Drive(1, 1, 6);
    Drive(0, 1, 4);
    EXPECT_GT(glm::length(Vec2(Boat().GetPosition().x - beached.x, Boat().GetPosition().z - beached.z)), 3)
        << "aground at (" << beached.x << ", " << beached.y << ", " << beached.z << ")";
    std::mt19937 random(7);
    std::uniform_real_distribution<float> axis(-1, 1);
    int stuckLegs = 0;
    for (double driven = 0; driven < 600; driven += 2.05) {
        const float steer = axis(random), throttle = axis(random);
        const Vec3 before = Boat().GetPosition();
        Drive(steer, throttle, 2);
        const Vec3 at = Boat().GetPosition();
        SCOPED_TRACE(fmt::format("after {:.0f} s at ({:.1f}, {:.1f}, {:.1f})", driven, at.x, at.y, at.z));
        ASSERT_LT(std::max(std::abs(at.x), std::abs(at.z)), 200) << "left the world";
        ASSERT_GT(at.y, -1) << "sank";
        ASSERT_LT(at.y, 1.5f) << "out of the water";
        ASSERT_GT(Boat().Up().y, 0.8f) << "capsized";
        // Full throttle that moves the boat nowhere, leg after leg, is a boat stuck on the bed or a bank.
        const bool pushed = std::abs(throttle) > 0.6f;
        const float moved = glm::length(Vec2(at.x - before.x, at.z - before.z));
        stuckLegs = pushed && moved < 0.5f ? stuckLegs + 1 : (pushed ? 0 : stuckLegs);
        ASSERT_LT(stuckLegs, 4) << "stuck";
    }
    EXPECT_EQ(State()["errors"], 0);
}

}  // namespace
}  // namespace sw
