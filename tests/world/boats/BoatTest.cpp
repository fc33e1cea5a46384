/*
 * Tests boats from the single floater up to a fully wired boat with player, berths and equipment.
 * The first tests check forces and damping with bare components. The later ones share a scene in
 * which mounting, equipping and fast travel pass through the controller, the switching and the
 * parking components, and show up in the hub's fishing state. That scene is wired completely
 * before its first frame, because parking and the choice of a boat happen during that frame.
 */
#include <gtest/gtest.h>

#include "core/data/EquipmentParts.h"
#include "core/data/FishingDataSO.h"
#include "core/data/FishingEquipmentSO.h"
#include "fishing/input/PlayerInput.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/ReachVelocity.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Engine.h"
#include "platform/storage/LocalSave.h"
#include "support/TemporaryDirectory.h"
#include "world/PlayerMovement.h"
#include "world/boats/BoatBoarding.h"
#include "world/boats/BoatController.h"
#include "world/boats/Buoyancy.h"

namespace sw {
namespace {

struct BoatFixture : testing::Test {
    Engine engine;
    PhysicsWorld physics{engine};
    FishingDataSO hub;

    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Frame(0.02);
    }
};

TEST_F(BoatFixture, AFloaterPushesByDepthAndTheWaveRepeatsAlongX) {
    auto& wave = engine.CreateObject("Waves").AddComponent<WaveManager>();
    // A second wave in the scene removes itself; the first stays the one everything follows.
    engine.CreateObject("Other").AddComponent<WaveManager>();
    Frames(1);
    EXPECT_EQ(WaveManager::instance, &wave);
    wave.offset = 0.3f;
    // The offset shifts both readings alike, so the period stays: 4 pi along x divided by a length
    // of 2 is one full turn of 2 pi.
    EXPECT_NEAR(wave.GetWaveHeight(1), wave.GetWaveHeight(1 + 4 * kPi), 1e-4) << "one wave every 4 pi at lenght 2";

    Floater floater;
    struct Case {
        float height, push;
    };
    // At or above the water there is no push. Below it the push is three times the depth, so 0.5
    // gives 1.5, and it stops growing at a depth of 1: four metres down still gives 3.
    for (const Case& c : {Case{0, 0}, Case{0.5f, 0}, Case{-0.5f, 1.5f}, Case{-1, 3}, Case{-4, 3}}) {
        EXPECT_FLOAT_EQ(floater.Submersion(c.height, 0), c.push) << c.height;
    }
}

// The water slows a boat and its turning, but a boat that runs straight ahead does not start to roll from it.
TEST_F(BoatFixture, TheWaterDampsABoatWithoutRollingOneThatRunsStraight) {
    // Flat water: a wave would lift one floater more than the other and hide the effect being
    // measured.
    engine.CreateObject("Waves").AddComponent<WaveManager>().amplitude = 0;
    Object& boat = engine.CreateObject("Boat");
    boat.SetPosition({0, -0.2f, 0});
    auto& body = boat.AddComponent<Rigidbody>();
    // Without gravity, a change in forward speed or in spin comes from the floaters.
    body.SetUseGravity(false);
    boat.AddComponent<BoxCollider>().SetSize({1.6f, 0.6f, 4});
    // The two points mirror each other across the boat's length, so equal forces on them cancel as
    // a turning moment about the forward axis. Any roll that remains would come from how the
    // damping is applied.
    for (const float side : {-0.6f, 0.6f}) {
        Object& point = engine.CreateObject("Floater", &boat);
        point.SetLocalPosition({side, 0, 0});
        auto& floater = point.AddComponent<Floater>();
        floater.rb = body;
        floater.floaterCount = 2;
    }
    Frames(1);
    body.SetVelocity({0, 0, 5});
    Frames(3);
    EXPECT_LT(body.GetVelocity().z, 5) << "the water holds the boat back";
    EXPECT_NEAR(glm::length(body.GetAngularVelocity()), 0, 1e-3f) << "and leaves it upright";
    EXPECT_GT(boat.Up().y, 0.9999f);
}

TEST_F(BoatFixture, ReachVelocityPushesTowardsTheTargetAndBrakesBeyondIt) {
    auto& body = engine.CreateObject("Body").AddComponent<Rigidbody>();
    body.SetMass(2);
    body.SetDrag(1);
    // At rest: the target lengthened by a fifth of the drag, times the strength.
    EXPECT_NEAR(glm::length(ReachVelocityForce(body, {0, 0, 5}, 4)), 5.2f * 4, 1e-4);
    body.SetVelocity({0, 0, 3});
    EXPECT_NEAR(ReachVelocityForce(body, {0, 0, 5}, 4).z, (5.2f - 3) * 4, 1e-4);
    body.SetVelocity({0, 0, 8});
    EXPECT_LT(ReachVelocityForce(body, {0, 0, 5}, 4).z, 0) << "faster than the target brakes";
    // A strength of 1000 is cut to mass over step, 2 / 0.02 = 100. That force closes the whole
    // speed difference in one step; anything stronger would overshoot.
    EXPECT_NEAR(ReachVelocityForce(body, {0, 0, 5}, 1000).z, (5.2f - 8) * 100, 1e-3) << "capped at mass per step";
    // A zero target means no force at all, even though the body still moves at 8: it does not
    // brake to a stop.
    EXPECT_EQ(ReachVelocityForce(body, {0, 0, 0}, 4), Vec3{0});
}

// A boat on still water with two jetties, a player and its seats, as the level wires it.
struct BoardedBoat : BoatFixture {
    TemporaryDirectory folder;
    // Declared after the folder, because it is built from the folder's path and has to be
    // destroyed before it.
    LocalSave save{folder.Path()};  // equipping saves the choice
    FishingEquipmentSO equipment;
    BoatSO rowing, skiff;
    Object* player = nullptr;
    BoatController* controller = nullptr;
    BoatSwitching* switching = nullptr;
    WaypointManager* parking = nullptr;
    std::vector<Object*> models;

    void SetUp() override {
        rowing.maxSpeed = 4;
        skiff.maxSpeed = 6;
        skiff.cameraFishing = {0, 1, -1};
        player = &engine.CreateObject("Player");
        player->SetTag("Player");
        player->AddComponent<PlayerController>();
        Object& boat = engine.CreateObject("Boat");
        // Far off along z and at x = 0, so the berth with the smallest x is the nearest one.
        boat.SetPosition({0, 0, 50});
        Object& gfx = engine.CreateObject("GFX", &boat);
        // Each model names its boat through boatSO, and models keeps the order of boatsList, so
        // index 0 is rowing and index 1 is skiff in the tests.
        for (BoatSO* each : {&rowing, &skiff}) {
            Object& model = engine.CreateObject("Model", &gfx);
            model.AddComponent<BoatSOProperty>().boatSO = each;
            models.push_back(&model);
        }
        auto& body = boat.AddComponent<Rigidbody>();
        body.SetUseGravity(false);
        controller = &boat.AddComponent<BoatController>();
        controller->fishingDataSO = &hub;
        controller->fishingEquipmentSO = &equipment;
        controller->GFX = gfx;
        controller->rb = body;
        controller->player = *player;
        controller->PlayerPosition = engine.CreateObject("Seat", &boat);
        controller->position = engine.CreateObject("Helm", &boat);
        switching = &boat.AddComponent<BoatSwitching>();
        switching->boatsList = {&rowing, &skiff};
        switching->fishingEquipmentSO = &equipment;
        parking = &boat.AddComponent<WaypointManager>();
        parking->Boat = boat;
        // Unsorted on purpose, with the nearest at the end: picking the first berth, or stopping
        // at the first improvement, would give 5 or 3 instead of 1.
        for (float x : {5.f, 3.f, 4.f, 1.f}) {
            Object& waypoint = engine.CreateObject("Waypoint");
            waypoint.SetPosition({x, 0, 0});
            engine.CreateObject("Berth", &waypoint);
            Object& entrance = engine.CreateObject("Entrance");
            engine.CreateObject("Canvas", &entrance);
            parking->waypoints.push_back(waypoint);
            // Entrances and waypoints are pushed in pairs, so one index stands for both.
            parking->boatEntranceList.push_back(entrance);
        }
        // The first frame after the wiring parks the boat and falls back to a boat when none is
        // equipped.
        Frames(1);
    }
};

TEST_F(BoardedBoat, TheNearestBerthIsUsedAndNoEquippedBoatFallsBackToTheFirst) {
    EXPECT_FLOAT_EQ(controller->GetObject().GetPosition().x, 1) << "parked at the nearest of 5, 3, 4 and 1";
    // Index 3 is the waypoint at x = 1, so its entrance is the one to be open.
    EXPECT_TRUE(parking->boatEntranceList[3]->ActiveSelf());
    EXPECT_EQ(switching->activeBoat, &rowing);
    EXPECT_TRUE(models[0]->ActiveSelf()) << "the boat boarded without an equipped one is the one shown";
    EXPECT_FALSE(models[1]->ActiveSelf());
    EXPECT_FLOAT_EQ(controller->MaxSpeed, 4);
}

TEST_F(BoardedBoat, BoardingSeatsTheAnglerAndABoatEquippedAboardIsApplied) {
    controller->MountBoat();
    EXPECT_TRUE(hub.fishingStateData.playerOnBoat);
    EXPECT_EQ(hub.fishingStateData.GetFishingState(), FishingState::Idle) << "boarding leaves the angler fishing";
    // Boarding hides the entrances of all berths, including the one where the boat is parked.
    for (const Ref<Object>& entrance : parking->boatEntranceList) EXPECT_FALSE(entrance->ActiveSelf());

    // Equipping reaches the switching and the controller at once, without a frame: the shown
    // model, the top speed and the seat change together.
    equipment.SetFishingBoat(&skiff);
    EXPECT_EQ(switching->activeBoat, &skiff);
    EXPECT_TRUE(models[1]->ActiveSelf());
    EXPECT_FLOAT_EQ(controller->MaxSpeed, 6);
    // The seat's local position is taken from the boat's cameraFishing.
    EXPECT_EQ(controller->PlayerPosition->GetLocalPosition(), Vec3(0, 1, -1));
}

TEST_F(BoardedBoat, FastTravelDismountsThenTeleportsAndNeverLetsTheAnglerFallAboard) {
    controller->MountBoat();
    // Taking the helm changes the state to Boating and leaves the player a child of the boat,
    // which is the hardest case for travel: a parented player would move along with the boat.
    controller->ChangeToSwimming();
    EXPECT_EQ(hub.fishingStateData.GetFishingState(), FishingState::Boating);
    EXPECT_EQ(player->GetParent(), &controller->GetObject());
    int dismounts = 0;
    controller->Listen(BoatController::OnBoatDismount, [&dismounts] { ++dismounts; });
    // The dismount has to come first. A teleport before it would be undone when leaving the boat
    // places the player again.
    FastTravelPlayerInput::OnFastTravel.Raise({30, 2, 30}, kNoRotation);
    EXPECT_EQ(dismounts, 1);
    EXPECT_FALSE(hub.fishingStateData.playerOnBoat);
    EXPECT_EQ(hub.fishingStateData.GetFishingState(), FishingState::Idle);
    EXPECT_EQ(player->GetPosition(), Vec3(30, 2, 30)) << "the angler arrives, not at the hidden boat's seat";
    // The player is already on foot, so the same event only moves them and the count stays at 1.
    FastTravelPlayerInput::OnFastTravel.Raise({31, 2, 30}, kNoRotation);
    EXPECT_EQ(dismounts, 1) << "walking travel raises no dismount";
}

TEST_F(BoardedBoat, TheStopCurveHoldsHalfASecondThenStopsDead) {
    // Times are absolute, hence the added start time. The share is still 0 at 0.45 s, about 0.13
    // at 0.49 s and 1 at 0.5 s, so most of the rise falls in the last hundredth; an even ramp
    // would already read 0.9 at the first point.
    EXPECT_NEAR(controller->ClearingShare(controller->timeWeStarted + 0.45f), 0, 1e-4);
    EXPECT_NEAR(controller->ClearingShare(controller->timeWeStarted + 0.49f), 0.13f, 0.01f);
    EXPECT_FLOAT_EQ(controller->ClearingShare(controller->timeWeStarted + 0.5f), 1);
}

}  // namespace
}  // namespace sw
