#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Math.h"

namespace sw {

class Collider;
class Object;
class Rigidbody;

// A set of physics layers, one bit each: layer n is bit n.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = 0xFFFFFFFF;
constexpr LayerMask MaskOf(int layer) { return LayerMask{1} << layer; }

// The layers that the engine names.
namespace Layer {
inline constexpr int kDefault = 0;
inline constexpr int kWater = 4;
}  // namespace Layer

// Whether a query sees trigger colliders.
enum class QueryTriggers { Hit, Ignore };

// What a ray or a swept shape met first.
struct RaycastHit {
    Vec3 point{0};
    Vec3 normal{0};      // of the surface hit, pointing back towards the caster
    float distance = 0;  // along the ray from its origin
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the body that moves the collider, if any
    Object* object = nullptr;        // the collider's object
};

// One point where two colliders touch.
struct ContactPoint {
    Vec3 point{0};
    Vec3 normal{0};        // pointing from the other collider towards this one
    float separation = 0;  // below 0 when they overlap
};

// A contact between this object's collider and another, as its collision hooks receive it.
struct Collision {
    Collider* collider = nullptr;        // the other collider
    Collider* thisCollider = nullptr;    // the collider of this object that was touched
    Rigidbody* rigidbody = nullptr;      // the other collider's body, if any
    Object* object = nullptr;            // the other collider's object
    std::vector<ContactPoint> contacts;  // empty when the contact ends
    Vec3 relativeVelocity{0};            // this side's velocity minus the other's, just before they met
};

}  // namespace sw
