/*
 * Walks a character controller over steps, slopes, walls and triggers and checks where it ends up.
 * SetUp lays the floor and places the player; tests then add obstacles and drive it with Walk,
 * which alternates one Move with one engine frame. Positions are judged through Feet, so a height
 * of 0 means standing on the floor. Tests that loop over cases put the player back at the origin
 * and destroy the obstacle each time round.
 */
#include "PhysicsFixture.h"

namespace sw {
namespace {

// A floor, and a character standing on it at the origin.
struct Characters : PhysicsFixture {
    // Owned by its object in the engine; valid once SetUp has run.
    CharacterController* character = nullptr;

    void SetUp() override {
        Box({0, -0.5f, 0}, {40, 1, 40}, 0, "floor");
        Object& player = Place({0, 1, 0}, 0, "player");
        character = &player.AddComponent<CharacterController>();
    }
    // Takes the object's position as the middle of a character 2 units tall.
    Vec3 Feet() const { return character->GetObject().GetPosition() - Vec3{0, 1, 0}; }
    // Walks along z at 3 units a second for some frames.
    void Walk(int frames, Vec3 direction = kForward) {
        for (int i = 0; i < frames; ++i) {
            // The small downward part presses the character onto the ground each frame, so it
            // follows drops and IsGrounded stays meaningful while walking.
            character->Move(direction * 0.05f + Vec3{0, -0.05f, 0});
            engine.Frame(1.0 / 60);
        }
    }
};

TEST_F(Characters, WalkOnTheGroundAndUpAStepButStopAtAWall) {
    Walk(2);
    EXPECT_TRUE(character->IsGrounded());
    EXPECT_NEAR(Feet().y, 0, 0.02f);
    Box({0, 0.1f, 4}, {4, 0.2f, 2}, 0, "step");
    Box({0, 1.5f, 8}, {4, 3, 1}, 0, "wall");
    // Sixty frames cover 3 units, to about z = 3.1, just past the step's front edge at z = 3. The
    // next hundred would reach 8.1, but the wall's face at 7.5 less the radius of 0.5 holds the
    // centre at 7.
    Walk(60);
    EXPECT_NEAR(Feet().y, 0.2f, 0.02f) << "on top of the step";
    Walk(100);
    EXPECT_NEAR(character->GetObject().GetPosition().z, 7.5f - 0.5f, 0.03f) << "against the wall";
    EXPECT_TRUE(character->GetCollisionFlags() & kCollidedSides);
    EXPECT_TRUE(character->IsGrounded());
    // Walking along the wall, pushed into it, slides.
    for (int i = 0; i < 30; ++i) {
        character->Move(Normalized(Vec3{1, 0, 1}) * 0.05f + Vec3{0, -0.05f, 0});
        engine.Frame(1.0 / 60);
    }
    // The sideways share is 0.05 / sqrt(2) = 0.035 a frame, or 1.06 over 30 frames, which keeps
    // the character within the wall's half width of 2.
    EXPECT_GT(character->GetObject().GetPosition().x, 0.9f);
    EXPECT_NEAR(character->GetObject().GetPosition().z, 7, 0.03f);
}

// The capsule's round bottom meets a step's edge at a slant: one a little above the offset still stops it.
TEST_F(Characters, StepUpOnlyAsHighAsTheStepOffset) {
    struct Case {
        float height;
        bool climbs;
    };
    for (const Case each : {Case{0.1f, true}, Case{0.29f, true}, Case{0.35f, false}, Case{0.6f, false}}) {
        BoxCollider& step = Box({0, each.height / 2, 3}, {4, each.height, 2}, 0, "step");
        character->GetObject().SetPosition({0, 1, 0});
        // Unhindered, this ends at z = 3, the middle of the step. A step too high stops the centre
        // near 1.5, half a unit before its front at z = 2.
        Walk(60);
        if (each.climbs) {
            EXPECT_NEAR(Feet().y, each.height, 0.02f) << each.height;
        } else {
            EXPECT_NEAR(Feet().y, 0, 0.02f) << each.height;
            EXPECT_NEAR(character->GetObject().GetPosition().z, 2 - 0.5f, 0.06f) << each.height;
        }
        engine.Destroy(step.GetObject());
        engine.Frame(1.0 / 60);
    }
}

TEST_F(Characters, ClimbWalkableSlopesButNotSteepOnes) {
    struct Case {
        float degrees;
        bool climbs;
    };
    for (const Case each : {Case{30, true}, Case{60, false}}) {
        // A ramp that rises along +z from z = 2.
        Object& ramp = Place({0, 0, 2}, 0, "ramp");
        auto& mesh = ramp.AddComponent<MeshCollider>();
        const float rise = 4 * std::tan(glm::radians(each.degrees));
        // Two triangles share the diagonal from corner 0 to corner 2, both wound so that their
        // normals point up and back towards the walker.
        mesh.SetMesh({{-3, 0, 0}, {3, 0, 0}, {3, rise, 4}, {-3, rise, 4}}, {0, 2, 1, 0, 3, 2});
        character->GetObject().SetPosition({0, 1, 0});
        Walk(90);
        if (each.climbs) {
            EXPECT_GT(Feet().y, 1) << each.degrees;
            EXPECT_GT(character->GetObject().GetPosition().z, 4) << each.degrees;
        } else {
            EXPECT_LT(Feet().y, 0.35f) << each.degrees;
            EXPECT_LT(character->GetObject().GetPosition().z, 2.3f) << each.degrees;
        }
        engine.Destroy(ramp);
        engine.Frame(1.0 / 60);
    }
}

TEST_F(Characters, FallUntilTheyLandAndCountForTriggers) {
    BoxCollider& zone = Box({0, 0.5f, 3}, {2, 1, 2}, 0, "zone");
    zone.SetTrigger(true);
    int entered = 0;
    class Counter : public Component {
    public:
        int* count = nullptr;
        void OnTriggerEnter(Collider& other) override { *count += other.GetObject().GetName() == "player"; }
    };
    // The pointer must be set before any frame runs, as the callback writes through it unchecked.
    zone.GetObject().AddComponent<Counter>().count = &entered;

    character->GetObject().SetPosition({0, 3, 0});
    // Move acts at once, with no frame needed: the feet go from 2 to 1.5, still in the air. The
    // next Move asks for 5 down and must stop at the floor instead of passing through it.
    character->Move({0, -0.5f, 0});
    EXPECT_FALSE(character->IsGrounded());
    EXPECT_NEAR(Feet().y, 1.5f, 0.02f);
    character->Move({0, -5, 0});
    EXPECT_TRUE(character->IsGrounded());
    EXPECT_NEAR(Feet().y, 0, 0.02f);
    Walk(60);
    EXPECT_EQ(entered, 1) << "the zone stops nothing and reports the character once";
    EXPECT_TRUE(
        physics.Raycast({0, 5, character->GetObject().GetPosition().z}, -kUp, 10, kAllLayers, QueryTriggers::Ignore)
            ->object == &character->GetObject());
}

}  // namespace
}  // namespace sw
