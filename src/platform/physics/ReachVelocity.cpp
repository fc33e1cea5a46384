/*
 * Turns the gap between a body's speed along a target direction and the target speed into a force.
 * Sideways motion is left out of the sum, so it is neither braked nor fed.
 */
#include "platform/physics/ReachVelocity.h"

#include "platform/physics/Rigidbody.h"
#include "platform/scene/Engine.h"

namespace sw {

Vec3 ReachVelocityForce(const Rigidbody& body, Vec3 targetVelocity, float strength) {
    const float length = glm::length(targetVelocity);
    if (strength == 0 || length == 0) return Vec3{0};
    const Vec3 direction = targetVelocity / length;
    const Vec3 target = targetVelocity + direction * (0.2f * body.GetDrag());
    // With mass 2 and a 0.02 s step the cap is 100, which closes the whole gap in one step; more
    // would overshoot.
    const float cap = body.GetMass() / Time().fixedDeltaTime;
    strength = std::clamp(strength, -cap, cap);
    const Vec3 velocity = body.GetVelocity();
    if (glm::dot(velocity, velocity) == 0) return target * strength;
    const Vec3 along = glm::normalize(target);
    return (target - along * glm::dot(along, velocity)) * strength;
}

void ReachVelocity(Rigidbody& body, Vec3 targetVelocity, float strength) {
    const Vec3 force = ReachVelocityForce(body, targetVelocity, strength);
    if (force != Vec3{0}) body.AddForce(force, ForceMode::Force);
}

}  // namespace sw
