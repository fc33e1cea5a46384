#pragma once

#include "platform/async/Event.h"
#include "platform/math/Math.h"
#include "platform/physics/Collision.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace sw {

class Animator;
class CharacterController;
class FishingDataSO;
class VirtualCamera;
struct Finger;

// Walks the angler by the joystick's events: only while standing or walking, where it looks, with gravity and a
// ground check at the feet. It owns the switch between standing and walking.
class PlayerMovement : public Component {
public:
    Ref<CharacterController> controller;
    float speed = 15;     // world units a second at full deflection
    float gravity = -10;  // units a second squared
    Ref<Object> groundCheck;
    LayerMask groundLayer = kAllLayers;
    Ref<Animator> playerAnimator;  // bool "isWalking"
    FishingDataSO* fishingDataSO = nullptr;

    Vec3 velocity{0};  // only the falling speed changes
    bool isGrounded = false;

    // Listeners of the movement hub.
    void ChangePlayerState(bool pressed);
    void MovePlayer(float x, float y);

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    bool CanWalk() const;
};

// Turns the angler by a swipe that starts on the right half of the screen, away from the interface. Turning runs on
// physics steps: while a finger is down and the angler stands, and on every step while walking.
class PlayerLookRotate : public Component {
public:
    float mouseSensitivity = 150;  // degrees of yaw a second per reference pixel of movement
    Ref<Object> playerBody;
    Vec2 swipeDelta{0};
    bool isFingerTouching = false;
    FishingDataSO* fishingDataSO = nullptr;
    Event<> OnPlayerRotated;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnPhysicsStep() override;

private:
    void FingerUpdate(const Finger& finger);
    std::uint64_t lookFrame = 0;  // the frame in which a finger last turned the view
};

// Switches walking and looking off and on, for the views and stages that must hold the angler still.
class RestrictPlayerMovement : public Component {
public:
    Ref<Object> movementJoystick;
    Ref<PlayerLookRotate> cameraLook;
    Ref<CharacterController> cc;

    void BlockPlayerMovement();
    void UnblockPlayerMovement();
    void BlockCameraRotation();
    void UnblockCameraRotation();
};

// Drives the angler's animator from scene and animation events.
class WalkingAnimation : public Component {
public:
    Ref<Animator> anim;

    void SetFloat(float value);
    void SetWalking(bool value);
    void SwingAnim();

protected:
    void OnStart() override;
};

// Fits a camera's picture to a target aspect ratio, with bars above and below or at the sides.
class CameraResolution : public Component {
public:
    float width = 16;
    float height = 9;

protected:
    void OnStart() override;
};

// The angler's root: what fast travel moves, and the animators and camera that others reach through it.
class PlayerController : public Component {
public:
    Ref<Animator> playerAnimator;
    Ref<Animator> rodAnimator;
    Ref<VirtualCamera> playerVirtualCamera;
    Ref<CharacterController> characterController;

    Animator* PlayerAnimator() const { return playerAnimator.Get(); }
    Animator* RodAnimator() const { return rodAnimator.Get(); }
    VirtualCamera* PlayerVirtualCamera() const { return playerVirtualCamera.Get(); }

    // Moves the angler to a new place, with the controller off so that it does not collide on the way.
    void OnFastTravel(Vec3 newPosition, Quat newRotation);

protected:
    void OnEnable() override;
};

}  // namespace sw
