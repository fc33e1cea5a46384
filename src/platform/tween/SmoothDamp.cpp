#include "platform/tween/SmoothDamp.h"

#include <algorithm>
#include <cmath>

namespace sw {
namespace {

float Dot(float a, float b) { return a * b; }
float Dot(Vec3 a, Vec3 b) { return glm::dot(a, b); }

// One step of the spring x'' = -w^2 x - 2w x' (critical damping, w = 2 / smoothTime), solved exactly for the step, on
// the offset from the target. The offset is first shortened so that no speed above the cap is asked for.
template <class V>
V Damp(V current, V target, V& velocity, float smoothTime, float deltaTime, float maxSpeed, float (*length)(V)) {
    if (deltaTime <= 0) return current;
    smoothTime = std::max(smoothTime, 1e-4f);
    const float omega = 2 / smoothTime;
    V offset = current - target;
    const float maxOffset = maxSpeed * smoothTime;
    const float size = length(offset);
    if (size > maxOffset) offset = offset * (maxOffset / size);
    const V limitedTarget = current - offset;

    const float decay = std::exp(-omega * deltaTime);
    const V drift = (velocity + offset * omega) * deltaTime;
    V next = limitedTarget + (offset + drift) * decay;
    velocity = (velocity - drift * omega) * decay;

    // A value that starts with a speed towards the target can still cross it; it stops there instead.
    const V before = target - current, after = next - target;
    if (length(before) > 0 && Dot(before, after) > 0) {
        next = target;
        velocity = V{};
    }
    return next;
}

}  // namespace

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    return Damp<float>(current, target, velocity, smoothTime, deltaTime, maxSpeed, [](float v) { return std::abs(v); });
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    return Damp<Vec3>(current, target, velocity, smoothTime, deltaTime, maxSpeed,
                      [](Vec3 v) { return glm::length(v); });
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, deltaTime, maxSpeed);
}

}  // namespace sw
