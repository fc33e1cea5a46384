/*
 * Plays a lake level without a visible window by sending the driver text commands such as "down",
 * "move", "up" and "step", then reads the results straight from the engine's objects and the
 * shared game data. Each test begins with a one second step, so that the scene has run before
 * anything is looked at. The fixture turns these raw commands into walking, casting checks and
 * checks of where the angler stands. A touch or a raised event is followed by a step before its
 * result is read, because the game has to run to respond.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/drive/Driver.h"
#include "content/level/Landform.h"
#include "core/data/FishingDataSO.h"
#include "core/data/MapSO.h"
#include "fishing/input/PlayerInput.h"
#include "platform/data/DataLibrary.h"
#include "platform/render/RenderFeature.h"
#include "platform/ui/RectTransform.h"
#include "support/GraphicsDriver.h"
#include "support/TemporaryDirectory.h"
#include "world/WaterDetection.h"

namespace sw {
namespace {

// The forest lake played through the driver, as a player's touches would.
struct ForestLake : testing::Test {
    // Declared before the driver because members are built in this order and destroyed in reverse:
    // the driver takes its path while being built, and the folder outlives it.
    TemporaryDirectory data;
    // The width of 1280 puts the middle of the screen at x = 640, which the swipe test relies on.
    // Seed and start time are fixed, so neither varies between runs.
    Driver driver{{.runtime = {.windowSize = {1280, 720},
                               .headless = true,
                               .dataDirectory = data.Path(),
                               .seed = 3,
                               .simulatedStart = FromUnixMilliseconds(1'798'761'600'000)},
                   .scene = "levels/forest-lake/day"}};
    content::Landform land = content::Landform::Load("forest-lake");

    ForestLake() { KeepGraphicsDriverLoaded(); }

    void Run(const std::string& command) {
        const auto answer = driver.Execute(command);
        EXPECT_TRUE(answer["ok"].get<bool>()) << command << ": " << answer.dump();
    }
    Object& Player() { return *driver.GetRuntime().GetEngine().FindWithTag("Player"); }
    FishingStateData& State() { return Data().Get<FishingDataSO>("fishing-data").fishingStateData; }
    // Asks for a water check now, so that the flag belongs to the place where the angler stands at
    // this moment and not to an earlier one.
    bool CanCast() {
        Player().GetComponent<WaterDetection>()->PerformCheck();
        return State().GetCanCastRod();
    }
    // Holds the walk joystick pushed towards a side for some seconds, then lets go.
    void Walk(Vec2 push, float seconds) {
        const Rect ring = driver.GetRuntime()
                              .GetEngine()
                              .Find("WalkJoystick")
                              ->FindChild("Ring")
                              ->GetComponent<RectTransform>()
                              ->GetScreenRect();
        const Vec2 centre = ring.Center();
        Run(fmt::format("down 1 {} {}", centre.x, centre.y));
        // Screen y grows downwards while a positive push.y means forwards, hence the minus. With a
        // ring 200 high centred at y = 500, a push of {0, 1} puts the finger at y = 400, the
        // ring's upper edge.
        Run(fmt::format("move 1 {} {}", centre.x + push.x * ring.width / 2, centre.y - push.y * ring.height / 2));
        Run(fmt::format("step {}", seconds));
        EXPECT_EQ(State().GetFishingState(), FishingState::Walking);
        Run("up 1");
        // The state goes back to Idle while the game runs, so it gets a short step after the
        // finger is lifted.
        Run("step 0.2");
        EXPECT_EQ(State().GetFishingState(), FishingState::Idle);
    }
    // Where the angler's feet are is land or a jetty, never the lake.
    void ExpectOnLandOrJetty() {
        const Vec3 at = Player().GetPosition();
        // The shore distance grows towards the land, so a value above the waterline's means dry
        // ground. Only x and z matter here; the height decides about the jetty in the next check.
        const bool onLand = land.ShoreDistance({at.x, at.z}) > land.WaterlineDistance();
        EXPECT_TRUE(onLand || at.y > land.DeckHeight()) << at.x << ", " << at.y << ", " << at.z;
        EXPECT_GT(at.y, land.waterLevel);
    }
};

TEST_F(ForestLake, TheSpawnAndEveryTravelPointStandOnLandAndFaceWater) {
    Run("step 1");
    EXPECT_TRUE(State().GetCanCastRod()) << "the first spawn faces the water";
    ExpectOnLandOrJetty();
    const MapSO& map = Data().Get<MapSO>("maps/forest-lake");
    bool shallow = false, deep = false;
    for (const FastTravelPointData& point : map.fastTravelPointsData) {
        // Raises the travel event directly with the position and rotation from the map's data, so
        // no map panel has to be opened.
        FastTravelPlayerInput::OnFastTravel.Raise(point.inGamePosition, FromEuler(point.inGameRotation));
        Run("step 0.5");
        ExpectOnLandOrJetty();
        EXPECT_TRUE(CanCast()) << point.pointName.key;
        (point.waterDepth == WaterDepth::Deep ? deep : shallow) = true;
    }
    // A Deep point sets one flag and a point of another depth sets the other, so the map must
    // offer both kinds.
    EXPECT_TRUE(shallow && deep);
}

TEST_F(ForestLake, TheJoystickWalksTheAnglerWhoStaysOutOfTheLake) {
    Run("step 1");
    const Vec3 start = Player().GetPosition();
    Walk({0, -1}, 2);  // backwards along the jetty
    EXPECT_GT(glm::distance(start, Player().GetPosition()), 5) << "the angler walked";
    EXPECT_FALSE(CanCast()) << "the deck lies before the probes now";
    ExpectOnLandOrJetty();
    // Six seconds forwards against two seconds back: the walk lasts longer than the way, so the
    // angler ends up pressed against the rail.
    Walk({0, 1}, 6);  // forwards, into the rail at the jetty's end
    ExpectOnLandOrJetty();
    EXPECT_TRUE(CanCast());
    Walk({1, 0}, 3);  // sideways, into the jetty's side rail
    ExpectOnLandOrJetty();

    // Along the shore, from the bank towards the water: the wall at the water's edge holds the angler.
    const MapSO& map = Data().Get<MapSO>("maps/forest-lake");
    const FastTravelPointData& shore = map.fastTravelPointsData.front();
    FastTravelPlayerInput::OnFastTravel.Raise(shore.inGamePosition, FromEuler(shore.inGameRotation));
    Run("step 0.5");
    Walk({0, 1}, 4);
    ExpectOnLandOrJetty();
    EXPECT_TRUE(CanCast());
    Walk({0, -1}, 3);
    EXPECT_FALSE(CanCast()) << "the bank lies before the probes";
}

TEST_F(ForestLake, ASwipeOnTheRightHalfTurnsTheAnglerAndOneFromTheLeftDoesNot) {
    Run("step 1");
    const auto yaw = [&] { return glm::degrees(glm::eulerAngles(Player().GetRotation()).y); };
    const auto swipe = [&](float fromX, float toX) {
        const float before = yaw();
        Run(fmt::format("down 3 {} 300", fromX));
        // Moves the finger in six equal parts with a step after each, as a drag spread over 0.3 s.
        // From 900 to 1200 that is 50 pixels at a time.
        for (int i = 1; i <= 6; ++i) {
            Run(fmt::format("move 3 {} 300", fromX + (toX - fromX) * static_cast<float>(i) / 6));
            Run("step 0.05");
        }
        Run("up 3");
        Run("step 0.1");
        return yaw() - before;
    };
    EXPECT_GT(std::abs(swipe(900, 1200)), 5) << "a swipe on the free right half turns";
    // The finger ends at 1100, well inside the right half, but begins at 500, left of 640. Where
    // the touch begins decides, and the yaw must not change at all.
    EXPECT_FLOAT_EQ(swipe(500, 1100), 0) << "a swipe that starts on the left half never turns";
}

TEST_F(ForestLake, TheLevelsFogIsDrawnByTheRenderersFogAndTheWaterLookIsOff) {
    Run("step 1");
    for (int quality = 0; quality < 3; ++quality) {
        RendererData* renderer = GetGraphicsSettings().ScreenRenderer(quality);
        ASSERT_NE(renderer, nullptr);
        // Stops the test here if there are fewer than two features, since entries 0 and 1 are read
        // next. Their order matters: fog first, water look second.
        ASSERT_GE(renderer->rendererFeatures.size(), 2u);
        EXPECT_TRUE(renderer->rendererFeatures[0]->IsActive()) << quality;
        EXPECT_FALSE(renderer->rendererFeatures[1]->IsActive()) << "no water look above water";
    }
}

}  // namespace
}  // namespace sw
