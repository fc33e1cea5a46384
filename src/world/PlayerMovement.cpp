/*
 * Walks, drops, turns and teleports the angler. Hub events reach PlayerMovement, which switches
 * the fishing state between Idle and Walking; that state in turn decides whether steps are taken
 * and whether PlayerLookRotate may turn the body. The character controller's enabled flag is the
 * second shared switch: while RestrictPlayerMovement or a fast travel has it off, neither walking
 * nor falling moves the angler.
 */
#include "world/PlayerMovement.h"

#include "common/Log.h"
#include "core/data/FishingDataSO.h"
#include "fishing/input/PlayerInput.h"
#include "platform/animation/Animator.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/scene/Object.h"

namespace sw {
namespace {

// In any other state the joystick is ignored, so its press or release cannot overwrite a fishing
// stage. A true result also means that the hub is not null, which ChangePlayerState relies on.
bool IsOnFoot(const FishingDataSO* hub) {
    if (!hub) return false;
    const FishingState state = hub->fishingStateData.GetFishingState();
    return state == FishingState::Idle || state == FishingState::Walking;
}

}  // namespace

void PlayerMovement::OnEnable() {
    ListenWhileEnabled(MovementPlayerInput::OnJoystickUpDown, [this](bool pressed) { ChangePlayerState(pressed); });
    ListenWhileEnabled(MovementPlayerInput::OnJoystickMove, [this](float x, float y) { MovePlayer(x, y); });
}

bool PlayerMovement::CanWalk() const { return IsOnFoot(fishingDataSO); }

void PlayerMovement::ChangePlayerState(bool pressed) {
    if (!CanWalk()) return;
    fishingDataSO->fishingStateData.SetFishingState(pressed ? FishingState::Walking : FishingState::Idle);
    if (playerAnimator) playerAnimator->SetBool("isWalking", pressed);
}

void PlayerMovement::MovePlayer(float x, float y) {
    if (!CanWalk() || !controller || !controller->IsActiveAndEnabled()) return;
    const Object& body = GetObject();
    // The body's own axes make the walk follow the way it is turned. Full forward at speed 15 over
    // a 0.02 second frame moves it 0.3 units.
    controller->Move((body.Right() * x + body.Forward() * y) * speed * Time().deltaTime);
}

void PlayerMovement::OnUpdate() {
    if (!groundCheck || !controller) return;
    isGrounded = Physics().CheckSphere(groundCheck->GetPosition(), 0.3f, groundLayer, QueryTriggers::Ignore);
    if (isGrounded) {
        // Falling speed does not build up on the ground. Stepping off a ledge starts from -1, so
        // with gravity -10 and a 0.02 second frame the first fall is at -1.2.
        if (velocity.y < 0) velocity.y = -1;
        return;
    }
    // With the controller off (aboard a boat, during a teleport) the angler is carried, not falling.
    if (!controller->IsActiveAndEnabled()) return;
    // Time enters twice: once to turn acceleration into speed, once to turn speed into distance.
    velocity.y += gravity * Time().deltaTime;
    controller->Move(velocity * Time().deltaTime);
}

void PlayerLookRotate::OnEnable() {
    InputSystem& input = Input();
    ListenWhileEnabled(input.OnFingerDown, [this](const Finger&) { isFingerTouching = true; });
    ListenWhileEnabled(input.OnFingerUp, [this](const Finger&) {
        // Another finger may still be down, the look's own among them.
        isFingerTouching = Input().GetFingerCount() > 0;
        swipeDelta = Vec2{0};
    });
    ListenWhileEnabled(input.OnFingerUpdate, [this](const Finger& finger) { FingerUpdate(finger); });
}

void PlayerLookRotate::OnDisable() {
    // The finger events are not heard while disabled, so a swipe left here would go on turning the
    // angler after the component is enabled again.
    swipeDelta = Vec2{0};
    isFingerTouching = false;
}

void PlayerLookRotate::FingerUpdate(const Finger& finger) {
    // The frame number tells the fingers of one frame apart from an old swipe. If the look's
    // finger stamps frame 100, another finger's update in frame 100 leaves the swipe alone, but
    // one in frame 101 clears it.
    const std::uint64_t frame = Time().frameCount;
    const float half = static_cast<float>(Input().GetWindowSize().x) / 2;
    // Tests where the finger started, not where it is now: on a window 1920 wide, a swipe begun at
    // x 1000 keeps turning after it crosses 960.
    if (!finger.overInterface && !finger.startedOverInterface && isFingerTouching && finger.startPosition.x > half) {
        swipeDelta = finger.ScaledDelta();
        lookFrame = frame;
    } else if (lookFrame != frame) {
        // A finger on the joystick leaves the look's own finger of the same frame alone.
        swipeDelta = Vec2{0};
    }
}

void PlayerLookRotate::OnPhysicsStep() {
    if (!fishingDataSO || !playerBody) return;
    const FishingState state = fishingDataSO->fishingStateData.GetFishingState();
    if (!((isFingerTouching && state == FishingState::Idle) || state == FishingState::Walking)) return;
    // A swipe of 2 at sensitivity 150 turns 6 degrees in a 0.02 second step.
    const float degrees = swipeDelta.x * mouseSensitivity * Time().deltaTime;
    // Multiplying on the right turns the body about its own up axis. The event follows even when
    // the swipe is zero.
    playerBody->SetRotation(playerBody->GetRotation() * AngleAxis(degrees, kUp));
    OnPlayerRotated.Raise();
}

void RestrictPlayerMovement::BlockPlayerMovement() {
    if (movementJoystick) movementJoystick->SetActive(false);
    // With the controller off, PlayerMovement also stops applying gravity, so the angler hangs
    // where it is until unblocked.
    if (cc) cc->SetEnabled(false);
}

void RestrictPlayerMovement::UnblockPlayerMovement() {
    if (movementJoystick) movementJoystick->SetActive(true);
    if (cc) cc->SetEnabled(true);
}

void RestrictPlayerMovement::BlockCameraRotation() {
    if (cameraLook) cameraLook->SetEnabled(false);
}

void RestrictPlayerMovement::UnblockCameraRotation() {
    if (cameraLook) cameraLook->SetEnabled(true);
}

void WalkingAnimation::OnStart() { anim = GetComponent<Animator>(); }

void WalkingAnimation::SetFloat(float) {
    if (!anim) return;
    anim->SetFloat("speed", 1);
    anim->SetBool("isWalking", false);
}

void WalkingAnimation::SetWalking(bool value) {
    if (anim) anim->SetBool("isWalking", value);
}

void WalkingAnimation::SwingAnim() {
    if (!anim) return;
    anim->Play("Swing");
    anim->Play("Swing Rod");
}

void CameraResolution::OnStart() {
    auto* camera = GetComponent<Camera>();
    if (!camera || height <= 0) return;
    const Vec2i screen = Input().GetWindowSize();
    // The screen's aspect over the target's. For 16:9, a 4:3 screen gives 0.75: full width, height
    // 0.75, starting at 0.125. A 20:9 screen gives 1.25: full height, width 0.8, starting at 0.1.
    const float r = (static_cast<float>(screen.x) / static_cast<float>(screen.y)) / (width / height);
    camera->viewport = r < 1 ? Rect{0, (1 - r) / 2, 1, r} : Rect{(1 - 1 / r) / 2, 0, 1 / r, 1};
}

void PlayerController::OnEnable() {
    ListenWhileEnabled(FastTravelPlayerInput::OnFastTravel,
                       [this](Vec3 position, Quat rotation) { OnFastTravel(position, rotation); });
}

void PlayerController::OnFastTravel(Vec3 newPosition, Quat newRotation) {
    Log::Info("Fast travel to ({}, {}, {})", newPosition.x, newPosition.y, newPosition.z);
    // Stays off until both position and rotation are written, so walking and falling cannot act on
    // a half-finished move.
    if (characterController) characterController->SetEnabled(false);
    GetObject().SetPosition(newPosition);
    GetObject().SetRotation(newRotation);
    if (characterController) characterController->SetEnabled(true);
}

}  // namespace sw
