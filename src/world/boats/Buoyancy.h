#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace sw {

class Joystick;
class MeshRenderer;
class Rigidbody;

// The scene's travelling sine wave along x: what the boat rides on and what the water mesh is shaped by. The first
// one in a scene is the wave; a second one removes itself.
class WaveManager : public Component {
public:
    static inline WaveManager* instance = nullptr;

    float amplitude = 1;
    float lenght = 2;  // world units per radian of the wave
    float speed = 1;   // radians a second
    float offset = 0;  // the phase now, in radians

    // The wave's height at a world x, above or below this object's own height.
    float GetWaveHeight(float x) const;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;
};

// Shapes the water mesh of its object by the scene's wave every frame, so that what is seen is what the boat rides.
class WaterManager : public Component {
public:
    Ref<MeshRenderer> meshFilter;  // taken from its own object

protected:
    void OnCreate() override;
    void OnUpdate() override;
};

// One buoyancy point of a boat: it carries its share of the boat's weight and pushes up by how deep it lies under
// the wave, damping the boat's motion while it is wet. While the boat is driven it also lets the boat turn more
// freely the harder it is steered.
class Floater : public Component {
public:
    Ref<Rigidbody> rb;
    float depthBeforeSubmerged = 1;  // from here down the push is full
    float displacementAmount = 3;    // the full push, in multiples of gravity
    int floaterCount = 1;            // the floaters that share the body
    float waterDrag = 0.99f;
    float waterAngularDrag = 0.5f;
    Ref<Joystick> joystick;  // the boat's
    bool isSwimming = false;
    float x = 0, y = 0;  // the joystick's axes of the last step

    void Swim(bool state) { isSwimming = state; }

    // How much of the full push a point at this height gets under water at that height: 0 at or above it.
    float Submersion(float height, float waterHeight) const;

protected:
    void OnPhysicsStep() override;
};

// Tilts the boat gently back and forth with a slow sine torque about its own right axis.
class BoatRocking : public Component {
public:
    float maxTiltAngle = 10;
    float rockingSpeed = 1;
    float maxTiltForce = 100;
    float tiltAngle = 0;
    Ref<Rigidbody> rb;

protected:
    void OnPhysicsStep() override;
};

}  // namespace sw
