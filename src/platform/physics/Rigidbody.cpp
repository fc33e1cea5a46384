/*
 * Keeps a body's settings in its own fields and passes them to a Bullet body through the running
 * world. Enabling adds the body to the world and disabling removes it; while record is set, most
 * setters that alter the body ask the world for a rebuild through Changed. Velocities, by
 * contrast, are read from and written to the Bullet object directly. Pushes need a record and a
 * body that is not kinematic, and are otherwise dropped, not kept for later.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/physics/BulletRecords.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Object.h"

namespace sw {

using namespace detail;

Rigidbody::~Rigidbody() = default;

void Rigidbody::OnEnable() {
    if (PhysicsWorld::Running()) PhysicsWorld::Current().Add(*this);
}

void Rigidbody::OnDisable() {
    if (record && PhysicsWorld::Running()) PhysicsWorld::Current().Remove(*this);
}

void Rigidbody::Changed() {
    if (record && PhysicsWorld::Running()) PhysicsWorld::Current().Rebuild(*this);
}

// The floor keeps the mass above zero, because Bullet treats a body of zero mass as static.
void Rigidbody::SetMass(float kilograms) {
    mass = std::max(kilograms, 1e-6f);
    Changed();
}

void Rigidbody::SetDrag(float newDrag) { drag = std::max(newDrag, 0.f); }

void Rigidbody::SetAngularDrag(float newDrag) { angularDrag = std::max(newDrag, 0.f); }

void Rigidbody::SetUseGravity(bool use) {
    if (useGravity == use) return;
    useGravity = use;
    Changed();
}

void Rigidbody::SetKinematic(bool isKinematic) {
    if (kinematic == isKinematic) return;
    kinematic = isKinematic;
    Changed();
}

void Rigidbody::SetConstraints(std::uint8_t frozen) {
    if (constraints == frozen) return;
    constraints = frozen;
    Changed();
}

void Rigidbody::SetMaxAngularVelocity(float radiansPerSecond) { maxAngularVelocity = std::max(radiansPerSecond, 0.f); }

// The record's centre wins over the one set by code; with neither, it is the object's origin.
Vec3 Rigidbody::GetCenterOfMass() const {
    if (record) return record->centerOfMass;
    return centerOfMass.value_or(Vec3{0});
}

void Rigidbody::SetCenterOfMass(Vec3 local) {
    centerOfMass = local;
    Changed();
}

void Rigidbody::ResetCenterOfMass() {
    centerOfMass.reset();
    Changed();
}

// The object's scale is not applied, so the local centre counts in world units.
Vec3 Rigidbody::GetWorldCenterOfMass() const {
    return GetObject().GetPosition() + GetObject().GetRotation() * GetCenterOfMass();
}

Vec3 Rigidbody::GetVelocity() const { return record ? FromBullet(record->object->getLinearVelocity()) : velocity; }

// The field is set in every case, so a body without a record still reports the new velocity.
void Rigidbody::SetVelocity(Vec3 newVelocity) {
    velocity = newVelocity;
    if (!record || kinematic) return;
    // The linear factor is multiplied in per axis, so an axis whose factor is 0 gets no speed.
    record->object->setLinearVelocity(ToBullet(newVelocity) * record->object->getLinearFactor());
    record->object->activate(true);
}

Vec3 Rigidbody::GetAngularVelocity() const {
    return record ? AxialFromBullet(record->object->getAngularVelocity()) : angularVelocity;
}

void Rigidbody::SetAngularVelocity(Vec3 newVelocity) {
    angularVelocity = newVelocity;
    if (!record || kinematic) return;
    record->object->setAngularVelocity(AxialToBullet(newVelocity) * record->object->getAngularFactor());
    record->object->activate(true);
}

// Spin adds to the linear part: turning at (0, 2, 0) rad/s, a point 3 units along x from the
// centre gains (0, 0, -6).
Vec3 Rigidbody::GetPointVelocity(Vec3 worldPoint) const {
    return GetVelocity() + glm::cross(GetAngularVelocity(), worldPoint - GetWorldCenterOfMass());
}

bool Rigidbody::IsSleeping() const { return record && !kinematic && !record->object->isActive(); }

void Rigidbody::WakeUp() {
    if (record) record->object->activate(true);
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    if (!record || kinematic) return;
    btRigidBody& body = *record->object;
    const btVector3 push = ToBullet(force);
    switch (mode) {
        case ForceMode::Force: body.applyCentralForce(push); break;
        // Bullet divides by the mass when it applies a force, so multiplying by it first makes the
        // result the same for light and heavy bodies.
        case ForceMode::Acceleration: body.applyCentralForce(push * mass); break;
        case ForceMode::Impulse: body.applyCentralImpulse(push); break;
        case ForceMode::VelocityChange: body.applyCentralImpulse(push * mass); break;
    }
    // A sleeping body is not simulated, so without this the push would not move it.
    body.activate(true);
}

void Rigidbody::AddRelativeForce(Vec3 localForce, ForceMode mode) {
    AddForce(GetObject().GetRotation() * localForce, mode);
}

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
    if (!record || kinematic) return;
    btRigidBody& body = *record->object;
    const btVector3 turn = AxialToBullet(torque);
    // Acceleration and VelocityChange ignore the inertia: they go through it, inverted, first.
    const auto throughInertia = [&](const btVector3& value) {
        const btMatrix3x3& basis = body.getWorldTransform().getBasis();
        const btVector3 local = value * basis;  // into the body's axes
        // Local inertia is stored per body axis, hence the turn there and back. Unrotated, with
        // inertia (2, 2, 4), an input of (0, 0, 3) becomes a torque of (0, 0, 12).
        return basis * (local * body.getLocalInertia());
    };
    switch (mode) {
        case ForceMode::Force: body.applyTorque(turn); break;
        case ForceMode::Acceleration: body.applyTorque(throughInertia(turn)); break;
        case ForceMode::Impulse: body.applyTorqueImpulse(turn); break;
        case ForceMode::VelocityChange: body.applyTorqueImpulse(throughInertia(turn)); break;
    }
    body.activate(true);
}

void Rigidbody::AddForceAtPosition(Vec3 force, Vec3 worldPosition, ForceMode mode) {
    if (!record || kinematic) return;
    btRigidBody& body = *record->object;
    const btVector3 push = ToBullet(force);
    // Bullet takes the point relative to the centre of mass, in world axes; a zero arm gives no
    // turn.
    const btVector3 arm = ToBullet(worldPosition) - body.getCenterOfMassPosition();
    switch (mode) {
        case ForceMode::Force: body.applyForce(push, arm); break;
        case ForceMode::Acceleration: body.applyForce(push * mass, arm); break;
        case ForceMode::Impulse: body.applyImpulse(push, arm); break;
        case ForceMode::VelocityChange: body.applyImpulse(push * mass, arm); break;
    }
    body.activate(true);
}

void Rigidbody::AddExplosionForce(float force, Vec3 worldPosition, float radius, ForceMode mode) {
    const Vec3 away = GetWorldCenterOfMass() - worldPosition;
    const float distance = glm::length(away);
    if (radius > 0 && distance >= radius) return;
    // The push fades linearly: at distance 4 of radius 10, a force of 500 becomes 300. A radius of
    // zero or less means full force at any distance.
    const float share = radius > 0 ? 1 - distance / radius : 1;
    // Too near the centre there is no usable direction, and dividing by zero would give NaN, so
    // the push goes up.
    const Vec3 direction = distance > 1e-5f ? away / distance : kUp;
    AddForce(direction * force * share, mode);
}

}  // namespace sw
