#pragma once

#include <array>
#include <initializer_list>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/physics/Collision.h"
#include "platform/scene/Engine.h"

namespace sw {

class CharacterController;
class Collider;
class Rigidbody;

// The physics of the running game: the colliders, bodies and characters of every loaded scene, stepped every 0.02 s
// of game time, after the components' own physics steps. Bodies write their places back to their objects after each
// step; an object moved by code takes its collider or body along (a teleport). Triggers and contacts reach the hooks
// of the components on both objects. Queries see the world as code last left it.
//
// Layers: every object is on one of 32 layers; a collision matrix says which pairs of layers meet. Queries take a
// mask of the layers they see.
class PhysicsWorld : public EngineModule {
public:
    // Joins the engine's frame, and leaves it when destroyed. Components made while no world runs stay inert.
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    static PhysicsWorld& Current();
    static bool Running();

    // Gravity, in units per second squared; (0, -9.81, 0) at first.
    Vec3 GetGravity() const;
    void SetGravity(Vec3 gravity);

    // Layers. Layer 0 is "Default" and layer 4 is "Water"; the others have no name until given one.
    void SetLayerName(int layer, std::string name);
    const std::string& GetLayerName(int layer) const;
    // The layer of that name, or -1.
    int LayerFromName(std::string_view name) const;
    // The mask of the named layers; unknown names add nothing.
    LayerMask GetMask(std::initializer_list<std::string_view> names) const;
    // Every pair of layers meets at first.
    void SetLayerCollision(int first, int second, bool collide);
    bool GetLayerCollision(int first, int second) const;

    // Queries. Directions need not be unit length; a zero direction hits nothing.
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();
    std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance = kUnlimited,
                                      LayerMask mask = kAllLayers, QueryTriggers triggers = QueryTriggers::Hit);
    // Every hit along the ray, nearest first, one per collider.
    std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance = kUnlimited,
                                       LayerMask mask = kAllLayers, QueryTriggers triggers = QueryTriggers::Hit);
    // A sphere swept along a ray: the first collider it would touch. One that it overlaps at the start is not seen.
    std::optional<RaycastHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance = kUnlimited,
                                         LayerMask mask = kAllLayers, QueryTriggers triggers = QueryTriggers::Hit);
    // The colliders that overlap a sphere or a box (half extents given, turned by the rotation).
    std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask mask = kAllLayers,
                                         QueryTriggers triggers = QueryTriggers::Hit);
    std::vector<Collider*> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation = kNoRotation,
                                      LayerMask mask = kAllLayers, QueryTriggers triggers = QueryTriggers::Hit);
    bool CheckSphere(Vec3 center, float radius, LayerMask mask = kAllLayers,
                     QueryTriggers triggers = QueryTriggers::Hit);

    // Brings colliders, bodies and characters to where their objects are now. Steps and queries do it first.
    void SyncTransforms();

    // The engine's side.
    void PhysicsStep(float seconds) override;

private:
    friend class CharacterController;
    friend class Collider;
    friend class Rigidbody;
    struct Impl;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Rebuild(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void Rebuild(Rigidbody& body);
    std::uint8_t MoveCharacter(CharacterController& character, Vec3 displacement);

    std::unique_ptr<Impl> impl;
    Engine* engine;
    PhysicsWorld* previous = nullptr;
};

// The physics of the running game.
inline PhysicsWorld& Physics() { return PhysicsWorld::Current(); }

}  // namespace sw
