/*
 * Passes a character's moves and size changes on to the physics world and keeps what the last move
 * gave for the getters.
 */
#include "platform/physics/CharacterController.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Engine.h"

namespace sw {

std::uint8_t CharacterController::Move(Vec3 displacement) {
    if (!PhysicsWorld::Running() || !IsActiveAndEnabled()) return kCollidedNone;
    const Vec3 before = GetObject().GetPosition();
    flags = PhysicsWorld::Current().MoveCharacter(*this, displacement);
    grounded = (flags & kCollidedBelow) != 0;
    const float seconds = Engine::Running() ? Engine::Current().GetTime().deltaTime : 0.f;
    // Measured from where the object ended up, not from what was asked: a move of 0.1 stopped
    // after 0.05 in a 0.02 s frame gives 2.5.
    velocity = seconds > 0 ? (GetObject().GetPosition() - before) / seconds : Vec3{0};
    return flags;
}

void CharacterController::SetRadius(float newRadius) {
    radius = std::max(newRadius, 0.f);
    ShapeChanged();
}

void CharacterController::SetHeight(float newHeight) {
    height = std::max(newHeight, 0.f);
    ShapeChanged();
}

}  // namespace sw
