#pragma once

#include <cstdint>

#include "platform/physics/Collider.h"

namespace sw {

// What a move of a character touched.
enum CollisionFlags : std::uint8_t {
    kCollidedNone = 0,
    kCollidedSides = 1 << 0,
    kCollidedAbove = 1 << 1,
    kCollidedBelow = 1 << 2,
};

// An upright capsule that walks: it goes where Move tells it, slides along walls, climbs steps up to its step
// offset and slopes up to its slope limit, and is stopped by every solid collider of the layers that its own layer
// meets. Gravity is its user's business. It counts as a collider for triggers, rays and bodies, which bounce off it;
// it never pushes them.
class CharacterController : public Collider {
public:
    // Moves by a displacement in world space and tells what it touched. Does nothing while not in a world.
    std::uint8_t Move(Vec3 displacement);
    // Whether the last move ended on something below.
    bool IsGrounded() const { return grounded; }
    std::uint8_t GetCollisionFlags() const { return flags; }
    // The last move's displacement per second of the frame it happened in.
    Vec3 GetVelocity() const { return velocity; }

    float GetRadius() const { return radius; }
    void SetRadius(float newRadius);
    // The whole height, both rounded ends included.
    float GetHeight() const { return height; }
    void SetHeight(float newHeight);
    float GetStepOffset() const { return stepOffset; }
    void SetStepOffset(float offset) { stepOffset = std::max(offset, 0.f); }
    // The steepest slope walked up, in degrees.
    float GetSlopeLimit() const { return slopeLimit; }
    void SetSlopeLimit(float degrees) { slopeLimit = std::clamp(degrees, 0.f, 90.f); }

private:
    float radius = 0.5f;
    float height = 2;
    float stepOffset = 0.3f;
    float slopeLimit = 45;
    bool grounded = false;
    std::uint8_t flags = kCollidedNone;
    Vec3 velocity{0};
};

}  // namespace sw
