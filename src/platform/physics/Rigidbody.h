#pragma once

#include <cstdint>
#include <optional>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace sw {

namespace detail {
struct BodyRecord;
}

// How a push acts on a body.
enum class ForceMode {
    Force,           // newtons over the step: the change of velocity is force / mass × step
    Acceleration,    // the same, whatever the mass
    Impulse,         // at once: the change of velocity is impulse / mass
    VelocityChange,  // at once, whatever the mass
};

// Axes along which a body does not move or about which it does not turn, in world space.
enum RigidbodyConstraints : std::uint8_t {
    kFreezeNone = 0,
    kFreezePositionX = 1 << 0,
    kFreezePositionY = 1 << 1,
    kFreezePositionZ = 1 << 2,
    kFreezeRotationX = 1 << 3,
    kFreezeRotationY = 1 << 4,
    kFreezeRotationZ = 1 << 5,
    kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
    kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
};

// Makes its object a moving body of the physics world: gravity, forces and contacts move it, and after each step its
// object is put where it went. Its shape is made of the colliders on its object and below it, as they stand when
// they or the body are enabled or changed: moving a collider's object within the body later does not reshape it.
// A kinematic body is moved only by code, through its object, and pushes the others without being pushed.
class Rigidbody : public Component {
public:
    ~Rigidbody() override;

    // Properties.
    float GetMass() const { return mass; }
    void SetMass(float kilograms);
    // Drag slows the body by a share of its velocity each second: v is divided by 1 + drag × step on every step.
    float GetDrag() const { return drag; }
    void SetDrag(float newDrag);
    float GetAngularDrag() const { return angularDrag; }
    void SetAngularDrag(float newDrag);
    bool GetUseGravity() const { return useGravity; }
    void SetUseGravity(bool use);
    bool IsKinematic() const { return kinematic; }
    void SetKinematic(bool isKinematic);
    std::uint8_t GetConstraints() const { return constraints; }
    void SetConstraints(std::uint8_t frozen);
    // Radians per second; the turning speed is held below it after every step. 7 at first.
    float GetMaxAngularVelocity() const { return maxAngularVelocity; }
    void SetMaxAngularVelocity(float radiansPerSecond);
    // The centre of mass, from the object's position along its axes (unscaled). Unless set, the middle of the
    // colliders' volumes.
    Vec3 GetCenterOfMass() const;
    void SetCenterOfMass(Vec3 local);
    void ResetCenterOfMass();
    Vec3 GetWorldCenterOfMass() const;

    // Motion, in world space. The angular velocity is in radians per second about its axis.
    Vec3 GetVelocity() const;
    void SetVelocity(Vec3 velocity);
    Vec3 GetAngularVelocity() const;
    void SetAngularVelocity(Vec3 velocity);
    // The velocity of a point that moves with the body.
    Vec3 GetPointVelocity(Vec3 worldPoint) const;
    bool IsSleeping() const;
    void WakeUp();

    // Pushes. Force and Acceleration act over the next step; Impulse and VelocityChange change the velocity at once.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(Vec3 localForce, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vec3 force, Vec3 worldPosition, ForceMode mode = ForceMode::Force);
    // A push away from a point, falling off to nothing at the radius (no fall-off with a radius of 0).
    void AddExplosionForce(float force, Vec3 worldPosition, float radius, ForceMode mode = ForceMode::Force);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    void Changed();

    detail::BodyRecord* record = nullptr;
    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool kinematic = false;
    std::uint8_t constraints = kFreezeNone;
    float maxAngularVelocity = 7;
    std::optional<Vec3> centerOfMass;
    // Kept while the body is not in a world.
    Vec3 velocity{0};
    Vec3 angularVelocity{0};
};

}  // namespace sw
