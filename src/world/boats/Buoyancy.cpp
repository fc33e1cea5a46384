/*
 * Floats a boat on one sine wave and bends the visible water by the same function. WaveManager
 * advances the phase and publishes itself through a static pointer; the water mesh and the
 * floaters ask it for heights, and both cope when there is no wave. Each floater pushes the body
 * at its own position, so uneven depths tilt the boat as well as lift it. BoatRocking adds its
 * torque to a body independently of the wave.
 */
#include "world/boats/Buoyancy.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Drawable.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Engine.h"
#include "world/Joystick.h"

namespace sw {

// --- WaveManager ---

void WaveManager::OnCreate() {
    if (instance && instance != this) {
        Engine::Current().Destroy(*this);
        return;
    }
    instance = this;
}

void WaveManager::OnDestroy() {
    // Only the registered wave clears the pointer; a duplicate that removes itself must leave the
    // first one in place.
    if (instance == this) instance = nullptr;
}

void WaveManager::OnUpdate() { offset += Time().deltaTime * speed; }

float WaveManager::GetWaveHeight(float x) const { return amplitude * std::sin(x / lenght + offset); }

// --- WaterManager ---

void WaterManager::OnCreate() { meshFilter = GetComponent<MeshRenderer>(); }

void WaterManager::OnUpdate() {
    const WaveManager* wave = WaveManager::instance;
    if (!wave || !meshFilter || !meshFilter->mesh) return;
    Mesh& mesh = *meshFilter->mesh;
    const float objectX = GetObject().GetPosition().x;
    for (Vec3& vertex : mesh.positions) vertex.y = wave->GetWaveHeight(objectX + vertex.x);
    mesh.SetDynamic(true);
    mesh.RecalculateNormals();
    mesh.MarkChanged();
}

// --- Floater ---

float Floater::Submersion(float height, float waterHeight) const {
    if (height >= waterHeight) return 0;
    // With the default fields, a point 0.5 under the surface gets 0.5 / 1 * 3 = 1.5 times gravity,
    // and one deeper than 1 stays at 3.
    return std::clamp((waterHeight - height) / depthBeforeSubmerged, 0.f, 1.f) * displacementAmount;
}

void Floater::OnPhysicsStep() {
    if (!rb) return;
    if (joystick) {
        x = joystick->Horizontal();
        y = joystick->Vertical();
    }
    const Vec3 gravity = Physics().GetGravity();
    const Vec3 at = GetObject().GetPosition();
    // With four floaters each adds a quarter of gravity, together one whole. The lower bound of 1
    // keeps a count of zero from dividing by zero.
    rb->AddForceAtPosition(gravity / static_cast<float>(std::max(floaterCount, 1)), at, ForceMode::Acceleration);
    const WaveManager* wave = WaveManager::instance;
    const float water = wave ? wave->GetWaveHeight(at.x) + wave->GetObject().GetPosition().y : 0;
    const float m = Submersion(at.y, water);
    // A dry floater adds its weight only, and the angular drag set further down keeps its last
    // value.
    if (m <= 0) return;
    const float step = Time().fixedDeltaTime;
    rb->AddForceAtPosition({0, std::abs(gravity.y) * m, 0}, at, ForceMode::Acceleration);
    const Vec3 velocity = rb->GetVelocity();
    rb->AddForce(-(m * velocity * waterDrag) * step, ForceMode::VelocityChange);
    // Damps the turning by the body's own turning speed, so that water resists rolling and yawing alike.
    rb->AddTorque(-(m * rb->GetAngularVelocity() * waterAngularDrag) * step, ForceMode::VelocityChange);
    if (isSwimming) {
        rb->AddForce(velocity * std::abs(x) * 0.1f, ForceMode::Force);
        // Steering of 0 gives a drag of 8 and 0.5 gives 3; beyond 0.8 the result turns negative,
        // so a small positive drag stands in.
        const float drag = 8 - 10 * std::abs(x);
        rb->SetAngularDrag(drag > 0 ? drag : 0.01f);
    }
}

// --- BoatRocking ---

void BoatRocking::OnPhysicsStep() {
    if (!rb) return;
    const float target = maxTiltAngle * std::sin(static_cast<float>(Time().time) * rockingSpeed);
    tiltAngle += (target - tiltAngle) * std::clamp(Time().deltaTime, 0.f, 1.f);
    const float share = maxTiltAngle != 0 ? std::clamp(tiltAngle / maxTiltAngle, -1.f, 1.f) : 0;
    rb->AddTorque(rb->GetObject().Right() * (maxTiltForce * share), ForceMode::Force);
}

}  // namespace sw
