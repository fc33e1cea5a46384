#pragma once

#include <vector>

#include "core/data/FishingTypes.h"
#include "platform/async/Event.h"
#include "platform/audio/AudioSystem.h"
#include "platform/data/DataAsset.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace sw {

class BoatCameraController;
class BoatExiting;
class BoatRocking;
class Camera;
class CharacterController;
class FishingDataSO;
class FishingEquipmentSO;
class Floater;
class Joystick;
class Rigidbody;
class WaterDetection;
class WaypointManager;

// The player's boat: boarding and leaving it, fishing from its seat or driving it with the boat joystick (throttle on
// the vertical axis, steering on the horizontal), and the forces that drive it. It floats by its floaters; the
// equipped boat's values are copied in by the boat switcher.
class BoatController : public Component {
public:
    using MountBoatDelegate = Event<>;
    using DismountBoatDelegate = Event<>;
    static inline MountBoatDelegate OnBoatMount;        // the player stepped aboard
    static inline DismountBoatDelegate OnBoatDismount;  // the player left the boat

    DataRef<FishingEquipmentSO> fishingEquipmentSO;  // the active boat's engine sound
    DataRef<FishingDataSO> fishingDataSO;            // the on-boat flag and the fishing state
    Ref<BoatRocking> boatRocking;                    // of the active boat model

    // The curve on which the boat's motion dies away when it stops: half a second of drift, then none.
    float speedOfChange = 2;
    float exponentialModifier = 100;
    float timeWeStarted = 0;

    Ref<Object> player;
    Ref<Object> playerHead;
    Ref<CharacterController> cc;  // taken from the player at the first frame
    Ref<Object> playerFishingObjects;
    Ref<Object> UIWalkJoystick;
    Ref<Joystick> joystick;  // the boat joystick
    Ref<Object> BoatUI;
    Ref<Object> PlayerPosition;  // the fishing seat
    Ref<Object> position;        // the driving seat, with the driving camera
    Ref<Object> Root;            // where the player hangs while not driving
    Ref<Rigidbody> rb;
    Ref<Object> Motor;  // where the steering pushes; behind the centre of mass
    Ref<Object> steeringWheel;
    Ref<Object> GFX;  // the boat models, one active
    std::vector<Ref<Floater>> floaters;
    Ref<Object> boatCamera;
    Ref<Object> mainCamera;
    Ref<BoatExiting> boatExit;
    Ref<WaypointManager> wayPointManager;
    Ref<WaterDetection> waterDetection;

    // Driving, overwritten by the equipped boat.
    float SteerPower = 500;
    float Power = 5;
    float MaxSpeed = 5;

    bool velocityToZero = false;
    float x = 0, y = 0;  // steering and throttle of the last step

    bool isReadingInputs = false;
    bool GetIsReadingInputs() const { return isReadingInputs; }
    void SetIsReadingInputs(bool reading) { isReadingInputs = reading; }

    // Modes: aboard and fishing from the seat, driving, and ashore.
    void MountBoat();
    void ChangeToSwimming();
    void ChangeToFishing();
    void ChangeToFishingDelayed(float delay);
    void DismountBoat();

    // The stopping curve.
    void StartExpLerp();
    void StartClearingVelocity() { velocityToZero = true; }
    void StopClearingVelocity() { velocityToZero = false; }

    // The engine's sound and the model's rocking.
    void OnBoatStartSound();
    void OnBoatStopSound();
    void SwitchBoatRocking(bool state);

    // The share of the motion that the stopping curve takes away at a time after StartExpLerp.
    float ClearingShare(float now) const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnDestroy() override;

private:
    FishingState State() const;
    void SetState(FishingState state);
    bool OnBoat() const;
    void SetOnBoat(bool onBoat);
    void SetActive(const Ref<Object>& object, bool active);
    void SetCamerasForDriving(bool driving);
    void SetSwimming(bool swimming);
    void TurnPlayer(bool withPitch);
    void Steer();
    void FindRocking();

    SoundHandle engineSound;
};

// The driving camera: it sits on the driving seat, looks along the boat a little from above, leans into turns and
// follows the boat's height smoothly.
class BoatCameraController : public Component {
public:
    Ref<Object> target;
    float height = 5;  // above the target; the boat's own value replaces it
    float rotationDamping = 2;
    float heightDamping = 2;
    Ref<BoatController> boatController;
    float currentRotationAngle = 0;
    float currentHeight = 0;
    float currentVelocityRotation = 0;
    float currentVelocityHeight = 0;

protected:
    void OnPhysicsStep() override;
};

// Hands the wheel of the active boat model (its child "kierownica") to the boat controller when it is switched on.
class BoatSteeringWheelSetter : public Component {
public:
    Ref<BoatController> boatController;

protected:
    void OnEnable() override;
};

// A river bank that pushes a boat off when it runs into it, at most once a third of a second.
class RiverWallCollision : public Component {
public:
    Ref<Rigidbody> rb;
    bool cooldown = false;

protected:
    void OnCollisionStay(const Collision& collision) override;
};

}  // namespace sw
