#pragma once

#include "platform/math/Math.h"

namespace sw {

class Rigidbody;

// Pushes a body towards a target velocity with a continuous force that shrinks as the body gets there: the force
// along the target's direction is the speed still missing in that direction times the strength (braking when the
// body is faster). The target is lengthened a little by the body's drag so that drag does not keep it short, and the
// strength is capped at what would reach the target within one physics step.
//
//     ReachVelocity(body, forward * maxSpeed, throttle * power);
void ReachVelocity(Rigidbody& body, Vec3 targetVelocity, float strength);

// The force that ReachVelocity would add now, without adding it.
Vec3 ReachVelocityForce(const Rigidbody& body, Vec3 targetVelocity, float strength);

}  // namespace sw
