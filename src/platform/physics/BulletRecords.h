#pragma once

// Bullet's side of the physics world, for the physics sources alone: nothing outside this folder includes it.

#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include "platform/math/Math.h"
#include "platform/physics/Collision.h"

namespace sw {

class Collider;
class Rigidbody;

namespace detail {

// Bullet's space is right-handed: positions and forces have z mirrored, and so have rotations, whose axes (angular
// velocities, torques) then turn the other way.
inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, -v.z}; }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), -v.z()}; }
inline btVector3 AxialToBullet(Vec3 v) { return {-v.x, -v.y, v.z}; }
inline Vec3 AxialFromBullet(const btVector3& v) { return {-v.x(), -v.y(), v.z()}; }
inline btQuaternion ToBullet(Quat q) { return {-q.x, -q.y, q.z, q.w}; }
inline Quat FromBullet(const btQuaternion& q) { return Quat(q.w(), -q.x(), -q.y(), q.z()); }
inline btTransform ToBullet(Vec3 position, Quat rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}

// What a btCollisionObject's user index says its user pointer is.
enum class EntryKind { Collider = 1, Body = 2 };

struct BodyRecord;

// A collider in the world: its shape, and its own collision object unless it is part of a body's shape.
struct ColliderRecord {
    Collider* collider = nullptr;
    std::uint64_t serial = 0;  // orders contacts, so that their hooks run alike on every run
    bool character = false;
    std::unique_ptr<btCollisionShape> shape;  // null when there is nothing to collide with
    std::unique_ptr<btTriangleMesh> mesh;
    std::vector<float> heights;                 // a heightfield's rows in Bullet's order
    Vec3 heightfieldOffset{0};                  // from the collider's pose to the middle of the grid
    std::unique_ptr<btCollisionObject> object;  // its own, unless it is part of a body
    bool inWorld = false;
    BodyRecord* body = nullptr;  // the body that moves it
    int childIndex = -1;         // in the body's shape, when part of it
    std::uint64_t version = UINT64_MAX;
    int layer = 0;
    Vec3 scale{1};
};

// A rigid body: the compound of its colliders' shapes around its centre of mass.
struct BodyRecord {
    Rigidbody* rigidbody = nullptr;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btDefaultMotionState> motion;
    std::unique_ptr<btRigidBody> object;
    bool inWorld = false;
    std::vector<ColliderRecord*> children;  // by child index of the compound
    std::vector<ColliderRecord*> attached;  // triggers and scenery that ride along with their own objects
    LayerMask childLayers = 0;
    Vec3 centerOfMass{0};  // from the object's position along its axes
    std::uint64_t version = UINT64_MAX;
    int layer = 0;
    Vec3 velocityBeforeStep{0};
};

}  // namespace detail
}  // namespace sw
