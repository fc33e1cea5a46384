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

}  // namespace
}  // namespace sw
