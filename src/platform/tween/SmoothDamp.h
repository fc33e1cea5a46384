#pragma once

#include <limits>

#include "platform/math/Math.h"

namespace sw {

// Smooth following: moves a value towards a target that may itself move, as a critically damped spring does, so that
// it arrives in about `smoothTime` seconds without passing the target. The caller keeps `velocity` between calls
// (zero to begin with) and gives the frame's seconds; `maxSpeed` caps the speed in units per second.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = std::numeric_limits<float>::infinity());
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed = std::numeric_limits<float>::infinity());

// The same for angles in degrees, by the shortest way round.
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime,
                      float maxSpeed = std::numeric_limits<float>::infinity());

}  // namespace sw
