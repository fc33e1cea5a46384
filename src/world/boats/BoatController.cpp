/*
 * Moves the player between being ashore, fishing from the seat and driving, and turns the joystick
 * into forces on the boat. MountBoat and DismountBoat both pass through ChangeToFishing, the
 * common reset that stops the hull, swaps the cameras and seats the player; ChangeToSwimming is
 * the driving mode. The on-boat flag and the fishing state are kept in the fishing data, not in
 * the controller. Each physics step reads the input, brakes if asked to, then steers and pushes;
 * the driving camera leans by the steering value that this leaves behind.
 */
#include "world/boats/BoatController.h"

#include "core/data/EquipmentParts.h"
#include "core/data/FishingDataSO.h"
#include "core/data/FishingEquipmentSO.h"
#include "fishing/input/PlayerInput.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/ReachVelocity.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Engine.h"
#include "platform/tween/SmoothDamp.h"
#include "world/Joystick.h"
#include "world/PlayerMovement.h"
#include "world/WaterDetection.h"
#include "world/boats/BoatBoarding.h"
#include "world/boats/Buoyancy.h"

namespace sw {
namespace {

float Yaw(const Object& object) { return Repeat(object.GetEulerAngles().y, 360); }
float Pitch(const Object& object) { return Repeat(object.GetEulerAngles().x, 360); }

}  // namespace

// --- BoatController ---

void BoatController::OnCreate() {
    // The flag is stored in the data asset and not in this object, so it is cleared here and again
    // in OnDestroy; otherwise a value left behind could claim that the player is still aboard.
    SetOnBoat(false);
    Engine& engine = Engine::Current();
    if (Object* camera = engine.FindWithTag("MainCamera")) mainCamera = *camera;
    wayPointManager = GetComponent<WaypointManager>();
    if (Object* body = engine.FindWithTag("Player")) {
        if (Object* casting = body->FindChild("CastingData")) waterDetection = casting->GetComponent<WaterDetection>();
        // Reached when there is no "CastingData" child or when that child has no WaterDetection.
        if (!waterDetection) waterDetection = body->GetComponent<WaterDetection>();
    }
    FindRocking();
}

void BoatController::FindRocking() {
    if (GFX) {
        for (const auto& child : GFX->GetChildren()) {
            // ActiveSelf asks for the model's own switch, so the choice can be read even while GFX
            // as a whole is hidden. The first active model with a rocking component wins; if there
            // is none, the reference stays as it was.
            if (!child->ActiveSelf()) continue;
            if (auto* rocking = child->GetComponentInChildren<BoatRocking>()) {
                boatRocking = *rocking;
                break;
            }
        }
    }
}

void BoatController::OnEnable() {
    SetActive(boatCamera, false);
    ListenWhileEnabled(FastTravelPlayerInput::OnFastTravel, [this](Vec3 newPosition, Quat newRotation) {
        // This also runs for a journey that starts ashore. OnBoatDismount is raised only when the
        // flag says the player was aboard.
        DismountBoat();
        // The dismount seats the angler in the hidden boat; the teleport must come after it, and the water check
        // after that, at the place the angler arrives.
        if (player) {
            if (auto* travel = player->GetComponent<PlayerController>()) travel->OnFastTravel(newPosition, newRotation);
        }
        if (waterDetection) waterDetection->PerformCheck();
    });
}

void BoatController::OnStart() {
    if (player) cc = player->GetComponent<CharacterController>();
    if (!boatRocking) FindRocking();
    if (!wayPointManager) wayPointManager = GetComponent<WaypointManager>();
    // The physics boat's models stay hidden until MountBoat; ashore, the jetties show models of
    // their own.
    SetActive(GFX, false);
}

void BoatController::OnDestroy() { SetOnBoat(false); }

FishingState BoatController::State() const {
    return fishingDataSO ? fishingDataSO->fishingStateData.GetFishingState() : FishingState::Idle;
}

void BoatController::SetState(FishingState state) {
    if (fishingDataSO) fishingDataSO->fishingStateData.SetFishingState(state);
}

bool BoatController::OnBoat() const { return fishingDataSO && fishingDataSO->fishingStateData.playerOnBoat; }

void BoatController::SetOnBoat(bool onBoat) {
    if (fishingDataSO) fishingDataSO->fishingStateData.playerOnBoat = onBoat;
}

void BoatController::SetActive(const Ref<Object>& object, bool active) {
    if (object) object->SetActive(active);
}

void BoatController::SetCamerasForDriving(bool driving) {
    SetActive(mainCamera, !driving);
    SetActive(boatCamera, driving);
}

void BoatController::SetSwimming(bool swimming) {
    // "Swimming" means driving here: ChangeToSwimming sets it and ChangeToFishing clears it.
    for (const Ref<Floater>& floater : floaters) {
        if (floater) floater->isSwimming = swimming;
    }
}

// Turns the angler to face along the driving seat, by the difference between the seat's angles and the head's.
void BoatController::TurnPlayer(bool withPitch) {
    if (!player || !position) return;
    const Object& head = playerHead ? *playerHead : *player;
    // Only the difference is applied to the body, because the head can be turned on its own. With
    // the seat at 90 degrees and the head at 30, the body turns by 60. A difference such as 10 -
    // 350 = -340 needs no wrapping, since it is the same rotation as 20.
    const float yaw = Yaw(*position) - Yaw(head);
    const float pitch = withPitch ? Pitch(*position) - Pitch(head) : 0;
    player->SetRotation(player->GetRotation() * AngleAxis(yaw, kUp) * AngleAxis(pitch, kRight));
}

void BoatController::MountBoat() {
    // Raised before anything changes, so listeners still find the flag unset. Mounting again while
    // aboard does not raise it a second time.
    if (!OnBoat()) OnBoatMount.Raise();
    SetOnBoat(true);
    if (boatExit) boatExit->SetEnabled(true);
    // No boarding point is wanted aboard. WaypointManager switches the nearest one on again after
    // the next fast travel.
    if (wayPointManager) wayPointManager->DisableAllEntrances();

    SetActive(GFX, true);
    boatRocking = nullptr;
    if (GFX) {
        for (const auto& child : GFX->GetChildren()) {
            if (child->ActiveSelf()) boatRocking = child->GetComponentInChildren<BoatRocking>();
        }
    }
    SetActive(mainCamera, false);
    SetActive(UIWalkJoystick, false);
    if (joystick) joystick->GetObject().SetActive(true);
    // Boating and the boat camera last only until the end of this method, where ChangeToFishing
    // sets Idle and returns to the main camera: boarding ends in the fishing seat.
    SetState(FishingState::Boating);
    SetActive(boatCamera, true);
    if (cc) cc->SetEnabled(false);
    if (player && PlayerPosition) player->SetPosition(PlayerPosition->GetPosition());
    TurnPlayer(false);
    SetActive(BoatUI, true);
    SetActive(playerFishingObjects, false);
    ChangeToFishing();
}

void BoatController::ChangeToFishing() {
    // Drops a delayed call that is still waiting, so that this reset does not run a second time
    // later.
    CancelInvoke("ChangeToFishing");
    if (joystick) joystick->SetEnabled(true);
    SetState(FishingState::Idle);
    if (rb) {
        // The hull stops at once here, without the stopping curve, so the player does not fish
        // from a drifting boat.
        rb->SetVelocity(Vec3{0});
        rb->SetAngularVelocity(Vec3{0});
    }
    SetCamerasForDriving(false);
    SetSwimming(false);
    if (player) {
        // The new parent comes first, because the local scale set below is measured against it.
        player->SetParent(Root.Get(), true);
        if (PlayerPosition) {
            player->SetPosition(PlayerPosition->GetPosition());
            player->SetRotation(PlayerPosition->GetRotation());
        }
        TurnPlayer(false);
        // Only the yaw is kept. Pitch and roll taken over from a rocking boat or from the driving
        // view would leave the player standing askew.
        player->SetEulerAngles({0, player->GetEulerAngles().y, 0});
        player->SetLocalScale(Vec3{1});
    }
    SetActive(playerFishingObjects, true);
    // Comes last, so that the check is made from the player's final place.
    if (waterDetection) waterDetection->PerformCheck();
}

void BoatController::ChangeToFishingDelayed(float delay) {
    Invoke("ChangeToFishing", delay, [this] { ChangeToFishing(); });
}

void BoatController::ChangeToSwimming() {
    // Without this, a return to fishing requested shortly before would pull the player out of the
    // driving seat once its delay ran out.
    CancelInvoke("ChangeToFishing");
    SetState(FishingState::Boating);
    if (fishingDataSO && State() == FishingState::Boating) fishingDataSO->fishingStateData.SetCanCastRod(false);
    SetCamerasForDriving(true);
    SetSwimming(true);
    if (player && PlayerPosition) {
        player->SetPosition(PlayerPosition->GetPosition());
        player->SetRotation(PlayerPosition->GetRotation());
    }
    SetActive(playerFishingObjects, false);
    TurnPlayer(true);
    if (player) {
        // Hung on the boat itself, so that the player is carried along while it drives. Only the
        // position is taken from the driving seat, as TurnPlayer has already set the direction.
        player->SetParent(&GetObject(), true);
        if (position) player->SetPosition(position->GetPosition());
    }
}

void BoatController::DismountBoat() {
    // Raised while the flag is still set, the mirror image of MountBoat.
    if (OnBoat()) OnBoatDismount.Raise();
    SetCamerasForDriving(false);
    SetOnBoat(false);
    if (boatExit) {
        // Hidden by hand, because BoatExiting is disabled next and its update can no longer do it.
        if (boatExit->exitButton) boatExit->exitButton->SetActive(false);
        boatExit->SetEnabled(false);
    }
    SetActive(UIWalkJoystick, true);
    if (joystick) joystick->GetObject().SetActive(false);
    // Ashore the drive controls and the engine have nothing to do.
    SetActive(BoatUI, false);
    OnBoatStopSound();
    SetState(FishingState::Idle);
    SetActive(GFX, false);
    // This places the player on the boat's fishing seat, so a caller that wants the player ashore
    // must do the moving afterwards, as the fast-travel listener does.
    ChangeToFishing();
    SetActive(playerFishingObjects, true);
}

// Call this before StartClearingVelocity. With a start more than half a second old, the curve has
// already run out and takes all the motion in one step.
void BoatController::StartExpLerp() { timeWeStarted = static_cast<float>(Time().time); }

float BoatController::ClearingShare(float now) const {
    const float elapsed = std::max(now - timeWeStarted, 0.f);
    // The high power keeps the share near zero and then lets it shoot up. With the defaults, 0.25
    // s gives 0.5^100, practically nothing; 0.49 s gives 0.98^100, about 0.13; from 0.5 s on it is
    // 1.
    return std::clamp(std::pow(elapsed * speedOfChange, exponentialModifier), 0.f, 1.f);
}

void BoatController::OnBoatStartSound() {
    if (!AudioSystem::Running() || !fishingEquipmentSO) return;
    if (BoatSO* boat = fishingEquipmentSO->GetFishingBoat()) {
        // The previous sound is stopped first, because its handle is about to be overwritten and
        // it could not be stopped later.
        Audio().Stop(engineSound, false);
        engineSound = Audio().Play(boat->boatSound);
    }
}

void BoatController::OnBoatStopSound() {
    if (AudioSystem::Running()) Audio().Stop(engineSound, true);
}

void BoatController::SwitchBoatRocking(bool state) {
    if (boatRocking) boatRocking->SetEnabled(state);
}

void BoatController::OnPhysicsStep() {
    // The main camera is on both ashore and in the fishing seat, so the joystick counts only while
    // driving.
    const bool seated = mainCamera && mainCamera->ActiveInHierarchy();
    const bool reading = isReadingInputs && !seated && joystick;
    // Set before the check for a body, and to zero when not reading, so that no old throttle or
    // steering lingers for the camera or a later step.
    x = reading ? joystick->Horizontal() : 0;
    y = reading ? joystick->Vertical() : 0;
    if (!rb) return;
    if (velocityToZero) {
        // Applied on each step until StopClearingVelocity, so after the curve has run out the boat
        // starts every step from rest.
        const float keep = 1 - ClearingShare(static_cast<float>(Time().time));
        rb->SetVelocity(rb->GetVelocity() * keep);
        rb->SetAngularVelocity(rb->GetAngularVelocity() * keep);
    } else if (steeringWheel) {
        // Only the last angle follows the joystick: half steering turns the wheel by 35 degrees.
        steeringWheel->SetLocalEulerAngles({-65.346f, 0, x * 70});
    }
    Steer();
    Vec3 ahead = GetObject().Forward();
    // Flattened, so that a bow lifted by a wave does not drive the boat upwards or under.
    ahead.y = 0;
    if (y > 0) ReachVelocity(*rb, ahead * MaxSpeed, std::abs(y) * Power);
    // Reverse aims for the same top speed with a tenth of the power: at a throttle of -0.5 and a
    // Power of 5 that is 0.25. At zero throttle neither line applies.
    if (y < 0) ReachVelocity(*rb, ahead * -MaxSpeed, std::abs(y) * Power * 0.1f);
}

// The harder the throttle, the more the wheel may turn the boat; without throttle it turns nothing.
void BoatController::Steer() {
    // The push acts at the Motor, behind the centre of mass, so steering right has to push the
    // stern to the left.
    const float side = x > 0 ? -1.f : (x < 0 ? 1.f : 0.f);
    const float throttle = std::abs(y);
    float force = 0;
    if (throttle <= 0.15f) {
        // No steering force is given in this range; the low limit also holds down any spin left
        // over from an earlier turn.
        rb->SetMaxAngularVelocity(0.2f);
        return;
    }
    if (throttle <= 0.7f) {
        rb->SetMaxAngularVelocity(0.4f);
        // With a SteerPower of 500 and both axes at 0.5, this is 500 * 1.5 * 0.8 / 100 = 6.
        force = side * SteerPower * std::abs(3 * x) * std::abs(1.6f * y) / 100;
    } else {
        force = side * SteerPower * std::abs(2.2f * x) * throttle / 100;
    }
    if (force != 0 && Motor) rb->AddForceAtPosition(GetObject().Right() * force, Motor->GetPosition());
}

// --- BoatCameraController ---

void BoatCameraController::OnPhysicsStep() {
    if (!target || !boatController) return;
    const float step = Time().deltaTime;
    const float wanted = boatController->x * 5 + target->GetEulerAngles().y;
    // Takes the shorter way round. From 350 to 10 the remainder is 20, so the camera turns on to
    // 370; from 10 to 350 it is 340, which becomes -20. The stored angle is therefore not kept
    // within 0 to 360.
    float delta = Repeat(wanted - currentRotationAngle, 360);
    if (delta > 180) delta -= 360;
    currentRotationAngle =
        SmoothDamp(currentRotationAngle, currentRotationAngle + delta, currentVelocityRotation, rotationDamping, step);
    currentHeight =
        SmoothDamp(currentHeight, target->GetPosition().y + height, currentVelocityHeight, heightDamping, step);
    Object& self = GetObject();
    self.SetRotation(FromEuler({15, currentRotationAngle, 0}));
    // Only the height is smoothed. The other two coordinates are kept, so the camera depends on
    // its parent to carry it along with the boat.
    const Vec3 at = self.GetPosition();
    self.SetPosition({at.x, currentHeight, at.z});
}

// --- BoatSteeringWheelSetter ---

void BoatSteeringWheelSetter::OnEnable() {
    if (!boatController) return;
    Object* model = nullptr;
    for (const auto& child : GetObject().GetChildren()) {
        // The last active child counts as the shown model. It is read at this moment only, so the
        // model must be chosen before this component is enabled.
        if (child->ActiveSelf()) model = child.get();
    }
    if (!model || model->GetChildren().empty()) return;
    // Only the model's first child is searched. If no wheel is found, the controller keeps the one
    // it had.
    if (Object* wheel = model->GetChildren().front()->FindDescendant("kierownica"))
        boatController->steeringWheel = *wheel;
}

// --- RiverWallCollision ---

void RiverWallCollision::OnCollisionStay(const Collision& collision) {
    // A collider without a body cannot be pushed.
    if (!collision.rigidbody) return;
    rb = *collision.rigidbody;
    if (cooldown || collision.contacts.empty()) return;
    rb->AddExplosionForce(20, collision.contacts.front().point, 3);
    // Contact is reported for as long as the boat touches the bank, so without this pause the push
    // would be repeated on each report. The flag belongs to the bank, so one boat's push also
    // holds back the push on another.
    cooldown = true;
    StartRoutine([](RiverWallCollision* self) -> Routine {
        co_await WaitSeconds(0.33);
        self->cooldown = false;
    }(this));
}

}  // namespace sw
