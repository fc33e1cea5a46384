/*
 * Drops, pushes, turns and moves bodies in a small physics world, then checks what their objects,
 * velocities and callbacks report. Each test builds its shapes through the fixture, advances time
 * with Steps at 0.02 s a step, and compares the outcome with motion worked out by hand. Where
 * events matter, a Listener sits on both objects of a pair before the steps run, so each side's
 * counts can be checked. Tests share no state, since gtest builds a fresh fixture, and with it a
 * fresh engine and world, for each one.
 */
#include "PhysicsFixture.h"

namespace sw {
namespace {

// Counts the physics hooks it hears, and keeps the last collision.
class Listener : public Component {
public:
    int triggerEnters = 0, triggerExits = 0, collisionEnters = 0, collisionStays = 0, collisionExits = 0;
    // Trigger and collision enters both overwrite this, so it names the latest of either kind;
    // stays and exits leave it alone.
    std::string lastOther;
    Collision lastEnter;

protected:
    void OnTriggerEnter(Collider& other) override {
        ++triggerEnters;
        lastOther = other.GetObject().GetName();
    }
    void OnTriggerExit(Collider&) override { ++triggerExits; }
    void OnCollisionEnter(const Collision& collision) override {
        ++collisionEnters;
        // Stored by value, because the tests read it many steps after the callback has returned.
        lastEnter = collision;
        lastOther = collision.object->GetName();
    }
    void OnCollisionStay(const Collision&) override { ++collisionStays; }
    void OnCollisionExit(const Collision&) override { ++collisionExits; }
};

using Bodies = PhysicsFixture;

TEST_F(Bodies, AFallingBodyComesToRestOnABoxAndReportsTheContactOnce) {
    BoxCollider& floor = Box({0, -0.5f, 0}, {10, 1, 10}, 0, "floor");
    auto& floorHears = floor.GetObject().AddComponent<Listener>();
    Rigidbody& ball = Ball({0, 5, 0});
    auto& ballHears = ball.GetObject().AddComponent<Listener>();
    // The floor's top is y = 0, so the ball's centre falls from 5 to 0.5 in about 0.96 s, or 48
    // steps. Some 150 of the 200 steps remain for settling, which leaves slack above the 100 stays
    // asked for.
    Steps(200);
    EXPECT_NEAR(ball.GetObject().GetPosition().y, 0.5f, 0.03f);
    EXPECT_NEAR(glm::length(ball.GetVelocity()), 0, 0.05f);
    EXPECT_EQ(ballHears.collisionEnters, 1);
    EXPECT_EQ(floorHears.collisionEnters, 1);
    EXPECT_EQ(ballHears.collisionExits, 0);
    EXPECT_GT(ballHears.collisionStays, 100);
    EXPECT_EQ(ballHears.lastOther, "floor");
    // It fell 4.5 units: it met the floor at about sqrt(2 g h).
    EXPECT_NEAR(ballHears.lastEnter.relativeVelocity.y, -std::sqrt(2 * 9.81f * 4.5f), 0.4f);
    // Each side hears the velocity from its own point of view: about -9.4 for the ball and +9.4
    // for the floor. Gravity adds 0.2 a step, so the tolerance of 0.4 is worth two steps.
    EXPECT_NEAR(floorHears.lastEnter.relativeVelocity.y, std::sqrt(2 * 9.81f * 4.5f), 0.4f);
    ASSERT_FALSE(ballHears.lastEnter.contacts.empty());
    EXPECT_NEAR(ballHears.lastEnter.contacts[0].normal.y, 1, 1e-3f) << "pointing from the floor to the ball";
    EXPECT_NEAR(floorHears.lastEnter.contacts[0].normal.y, -1, 1e-3f);

    // No step runs before the next check, so the exit has to be delivered during this call.
    floor.GetObject().SetActive(false);
    EXPECT_EQ(ballHears.collisionExits, 1) << "a collider that leaves ends its contacts";
    // Ten steps of free fall cover about 0.2 units, from 0.5 to roughly 0.3.
    Steps(10);
    EXPECT_LT(ball.GetObject().GetPosition().y, 0.4f) << "the sleeping ball wakes and falls";
}

TEST_F(Bodies, ForcesChangeTheVelocityByTheirMode) {
    struct Case {
        ForceMode mode;
        float expected;  // of the velocity after one step of 0.02 s, for a push of 10 on a mass of 2
    };
    // Force gives 10 / 2 * 0.02 = 0.1 and Acceleration 10 * 0.02 = 0.2, as mass drops out. Impulse
    // gives 10 / 2 = 5 and VelocityChange the full 10, as neither is scaled by the step.
    const Case cases[] = {{ForceMode::Force, 0.1f},
                          {ForceMode::Acceleration, 0.2f},
                          {ForceMode::Impulse, 5},
                          {ForceMode::VelocityChange, 10}};
    float x = 0;
    for (const Case& each : cases) {
        // x grows before it is used, so the balls stand at 5, 10, 15 and 20 and no case starts
        // where an earlier ball was.
        Rigidbody& body = Ball({x += 5, 0, 0});
        body.SetUseGravity(false);
        body.SetMass(2);
        body.AddForce({0, 0, 10}, each.mode);
        Steps(1);
        EXPECT_NEAR(body.GetVelocity().z, each.expected, 1e-4f) << static_cast<int>(each.mode);
        EXPECT_NEAR(body.GetVelocity().x, 0, 1e-6f);
        EXPECT_GT(body.GetObject().GetPosition().z, 0) << "the object moves the way it was pushed";
        engine.Destroy(body.GetObject());
    }
}

TEST_F(Bodies, DragAndTheTurningLimitSlowTheBody) {
    Rigidbody& body = Ball({0, 0, 0});
    body.SetUseGravity(false);
    body.SetDrag(5);
    // With no angular drag, the limit alone has to bring the spin down from 3 to 0.2.
    body.SetAngularDrag(0);
    body.SetMaxAngularVelocity(0.2f);
    body.SetVelocity({0, 0, 10});
    body.SetAngularVelocity({0, 3, 0});
    Steps(1);
    // Drag divides by 1 + 5 * 0.02 = 1.1, giving 9.091. Multiplying by 1 - 0.1 would give 9.0 and
    // fail the tolerance.
    EXPECT_NEAR(body.GetVelocity().z, 10 / 1.1f, 1e-3f);
    EXPECT_NEAR(body.GetAngularVelocity().y, 0.2f, 1e-4f);
}

// A torque about y turns the object the way AngleAxis does, and a frozen axis never turns.
TEST_F(Bodies, TorquesTurnLikeTheEngineAndConstraintsHold) {
    Rigidbody& body = Ball({0, 0, 0});
    body.SetUseGravity(false);
    body.SetAngularDrag(0);
    body.AddTorque({0, 1, 0}, ForceMode::VelocityChange);
    Steps(50);
    EXPECT_NEAR(body.GetAngularVelocity().y, 1, 1e-3f);
    // One radian a second for 50 steps of 0.02 s is a turn of one radian; AngleAxis takes degrees,
    // hence the conversion. A turn the wrong way would put the two vectors 2 radians apart, with a
    // dot product of about -0.42.
    const Vec3 forward = body.GetObject().Forward();
    const Vec3 expected = AngleAxis(glm::degrees(1.f), kUp) * kForward;
    EXPECT_NEAR(glm::dot(forward, expected), 1, 1e-3f);

    Rigidbody& frozen = Ball({5, 0, 0});
    frozen.SetUseGravity(false);
    frozen.SetConstraints(kFreezeRotation | kFreezePositionY);
    // Pushing half a unit off centre yields a torque of (0, -5, 5) as well as a lift along y. The
    // constraints must swallow both and let only the motion along z through.
    frozen.AddForceAtPosition({0, 10, 10}, frozen.GetObject().GetPosition() + Vec3{0.5f, 0, 0}, ForceMode::Impulse);
    Steps(10);
    EXPECT_NEAR(glm::length(frozen.GetAngularVelocity()), 0, 1e-6f);
    EXPECT_NEAR(frozen.GetObject().GetPosition().y, 0, 1e-6f);
    EXPECT_GT(frozen.GetObject().GetPosition().z, 1);
}

TEST_F(Bodies, ATriggerReportsEnterAndExitOnceToBothSides) {
    BoxCollider& gate = Box({0, 0, 5}, {2, 2, 2}, 0, "gate");
    gate.SetTrigger(true);
    auto& gateHears = gate.GetObject().AddComponent<Listener>();
    Rigidbody& ball = Ball({0, 0, 0});
    ball.SetUseGravity(false);
    auto& ballHears = ball.GetObject().AddComponent<Listener>();
    ball.SetVelocity({0, 0, 5});
    // The gate spans z = 4 to 6, so a ball of radius 0.5 at 5 units a second touches it from z =
    // 3.5 to 6.5, about steps 35 to 65. By step 100 it is well clear.
    Steps(100);
    EXPECT_GT(ball.GetObject().GetPosition().z, 7) << "a trigger stops nothing";
    EXPECT_EQ(gateHears.triggerEnters, 1);
    EXPECT_EQ(gateHears.triggerExits, 1);
    EXPECT_EQ(gateHears.lastOther, "ball");
    EXPECT_EQ(ballHears.triggerEnters, 1);
    EXPECT_EQ(ballHears.triggerExits, 1);
    EXPECT_EQ(ballHears.collisionEnters + gateHears.collisionEnters, 0);

    // A static collider in a static trigger is no visit.
    Box({0, 0, 5}, {0.5f, 0.5f, 0.5f}, 0, "rock");
    Steps(5);
    EXPECT_EQ(gateHears.triggerEnters, 1);
}

TEST_F(Bodies, LayersThatDoNotMeetPassThroughEachOther) {
    Box({0, -0.5f, 0}, {10, 1, 10}, 3, "floor");
    Rigidbody& ball = Ball({0, 2, 0});
    ball.GetObject().SetLayer(6);
    physics.SetLayerCollision(3, 6, false);
    // Set as (3, 6) and read as (6, 3): the order of the pair must not matter.
    EXPECT_FALSE(physics.GetLayerCollision(6, 3));
    Steps(60);
    EXPECT_LT(ball.GetObject().GetPosition().y, -1);
    EXPECT_TRUE(physics.Raycast({0, 5, 0}, -kUp, 10, MaskOf(3))) << "queries still see the floor";
}

TEST_F(Bodies, AnObjectMovedByCodeTakesItsBodyAlong) {
    Box({0, -0.5f, 0}, {10, 1, 10}, 0, "floor");
    Rigidbody& ball = Ball({0, 0.5f, 0});
    Steps(5);
    ball.GetObject().SetPosition({3, 0.5f, 3});
    Steps(5);
    EXPECT_NEAR(ball.GetObject().GetPosition().x, 3, 1e-3f);
    EXPECT_NEAR(ball.GetObject().GetPosition().z, 3, 1e-3f);
    EXPECT_NEAR(ball.GetObject().GetPosition().y, 0.5f, 0.03f);
    // Checks the collision shape itself: the ray can meet the ball here only if its body followed
    // the object.
    const auto hit = physics.Raycast({3, 5, 3}, -kUp);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->rigidbody, &ball);
}

// A body made of two boxes, one on a child object: rays tell which box they met, and the weight sits between them.
TEST_F(Bodies, ABodyIsMadeOfTheCollidersBelowIt) {
    Object& boat = Place({0, 0, 0}, 0, "boat");
    boat.AddComponent<BoxCollider>();
    Object& cabin = engine.CreateObject("cabin", &boat);
    cabin.SetLocalPosition({0, 0, 4});
    cabin.SetLayer(2);
    cabin.AddComponent<BoxCollider>();
    // Added after both colliders, so the body has to find those that already exist, including the
    // one on the child.
    Rigidbody& body = boat.AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    // Two equal boxes at z = 0 and z = 4 balance at z = 2.
    EXPECT_NEAR(body.GetCenterOfMass().z, 2, 1e-4f);
    EXPECT_EQ(cabin.GetComponent<Collider>()->GetAttachedRigidbody(), &body);

    const auto front = physics.Raycast({0, 0, 10}, -kForward);
    ASSERT_TRUE(front);
    EXPECT_EQ(front->object, &cabin);
    EXPECT_EQ(front->rigidbody, &body);
    EXPECT_EQ(physics.Raycast({0, 0, 10}, -kForward, 20, MaskOf(0))->object, &boat) << "the cabin's layer is masked";

    body.SetVelocity({1, 0, 0});
    Steps(50);
    EXPECT_NEAR(boat.GetPosition().x, 1, 1e-3f);
    EXPECT_NEAR(cabin.GetPosition().x, 1, 1e-3f) << "the child rides along";
    EXPECT_EQ(physics.Raycast({1, 0, 10}, -kForward)->object, &cabin);
}

}  // namespace
}  // namespace sw
