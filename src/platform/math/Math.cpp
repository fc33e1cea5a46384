/*
 * Wraps angles and converts between Euler angles, axes and quaternions. ToEuler undoes the order
 * of turns that FromEuler applies by reading the angles off the rotated axes, and both it and
 * DeltaAngle bring angles into one turn through Repeat.
 */
#include "platform/math/Math.h"

namespace sw {

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // A tiny negative value can round up to length itself, which lies outside the range, so it
    // becomes 0.
    return wrapped < length ? std::max(wrapped, 0.f) : 0;
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it is 340, which becomes
    // -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

Quat AngleAxis(float degrees, Vec3 axis) { return glm::angleAxis(glm::radians(degrees), Normalized(axis)); }

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const float level = std::hypot(axes[2].x, axes[2].z);
    Vec3 radians{std::atan2(-axes[2].y, level), 0, 0};
    if (level > 1e-4f) {
        radians.y = std::atan2(axes[2].x, axes[2].z);
        radians.z = std::atan2(axes[0].y, axes[1].y);
    } else {
        // Looking straight up or down, yaw and roll are the same turn.
        radians.y = std::atan2(-axes[0].z, axes[0].x);
    }
    // Rounding must not turn an angle of 0 into one just below 360.
    const auto wrap = [](float angle) { return std::abs(angle) < 1e-4f ? 0 : Repeat(angle, 360); };
    const Vec3 degrees = glm::degrees(radians);
    return {wrap(degrees.x), wrap(degrees.y), wrap(degrees.z)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3{0}) return kNoRotation;
    Vec3 x = Normalized(glm::cross(up, z));
    // An `up` along `forward`, or a zero one, gives no side axis, so another is chosen: for
    // straight up it is -kForward, which makes x equal kRight.
    if (x == Vec3{0}) x = Normalized(glm::cross(std::abs(z.z) < 0.9f ? -kForward * z.y + kUp * z.x : kUp, z));
    return glm::quat_cast(glm::mat3{x, glm::cross(z, x), z});
}

}  // namespace sw
