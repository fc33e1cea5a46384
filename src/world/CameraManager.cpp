/*
 * Switches between the Walk, Win, Swim and Fish states, setting the hands' animation, the visible
 * objects, the joystick and what the player may move. ChangeCurrentState takes a name and does the
 * whole switch; UIOnOffButton builds on it to open and close the win panel, using previousState to
 * choose the way back. Objects that are not assigned are skipped.
 */
#include "world/CameraManager.h"

#include "common/Log.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Object.h"
#include "world/PlayerMovement.h"
#include "world/boats/BoatController.h"

namespace sw {

void Assets_and_UI_Visibiilty::Visibility(bool isVisible) {
    visible = isVisible;
    for (const Ref<Object>& object : Fish_and_UI) {
        if (object) object->SetActive(isVisible);
    }
}

void Assets_and_UI_Visibiilty::Visibility2() {
    for (const Ref<Object>& object : Fish_and_UI2) {
        // Sets the opposite of the stored flag, which is flipped after the loop so that the whole
        // list gets one value.
        if (object) object->SetActive(!visible2);
    }
    visible2 = !visible2;
}

void CameraManager::OnStart() {
    if (Hands && !HandsAnim) HandsAnim = Hands->GetComponentInChildren<Animator>(true);
}

void CameraManager::SetWinPanel(bool value) {
    if (HandsAnim) HandsAnim->SetBool("isWinPanel", value);
}

void CameraManager::SetVisibility(bool visible) {
    if (UIVisibility) UIVisibility->Visibility(visible);
}

void CameraManager::SetActive(const Ref<Object>& object, bool active) {
    if (object) object->SetActive(active);
}

void CameraManager::ChangeCurrentState(std::string_view state) {
    RestrictPlayerMovement* movement = PlayerMovement.Get();
    if (state == "Walk") {
        currentState = CameraState::Walk;
        if (PlayerCapsule) {
            // Upright again: only the turn about the vertical stays.
            Quat rotation = PlayerCapsule->GetRotation();
            rotation.x = 0;
            rotation.z = 0;
            // Dropping two parts shortens the quaternion, so it must be normalised: a pure tilt of
            // x 0.6 and w 0.8 leaves w 0.8, which becomes 1, no turn.
            PlayerCapsule->SetRotation(glm::normalize(rotation));
        }
        SetWinPanel(false);
        SetVisibility(false);
        if (movement) movement->UnblockCameraRotation(), movement->UnblockPlayerMovement();
        SetActive(boatJoystick, false);
        SetActive(UI, false);
    } else if (state == "Win") {
        currentState = CameraState::Win;
        SetActive(UI, true);
        if (!HandsAnim) Log::Info("null");
        SetWinPanel(true);
        SetVisibility(true);
        if (movement) movement->BlockCameraRotation(), movement->BlockPlayerMovement();
        SetActive(boatJoystick, false);
    } else if (state == "Swim") {
        currentState = CameraState::Swim;
        SetVisibility(false);
        SetWinPanel(false);
        if (movement) movement->BlockCameraRotation(), movement->BlockPlayerMovement();
        SetActive(boatJoystick, true);
    } else if (state == "Fish") {
        currentState = CameraState::Fish;
        SetActive(UI, false);
        SetWinPanel(false);
        SetVisibility(false);
        // Looking around stays free while walking is blocked, unlike Swim and Win, which block
        // both.
        if (movement) movement->UnblockCameraRotation(), movement->BlockPlayerMovement();
        SetActive(boatJoystick, true);
        if (boatController) boatController->SetIsReadingInputs(false);
    } else {
        // An unknown name, including one in other letter case, leaves the state and the objects as
        // they were.
        Log::Info("CameraManager Error: Invalid camera state");
    }
}

void CameraManager::UIOnOffButton() {
    switch (currentState) {
        case CameraState::Walk: ChangeCurrentState("Win"); break;
        case CameraState::Win:
            if (previousState == CameraState::Walk)
                ChangeCurrentState("Walk");
            else if (previousState != CameraState::Win)
                ChangeCurrentState("Fish");
            break;
        case CameraState::Swim:
            ChangeCurrentState("Win");
            // A press in Swim stores Fish and one in Fish stores Swim; either value sends the next
            // press in Win to Fish.
            previousState = CameraState::Fish;
            break;
        case CameraState::Fish:
            ChangeCurrentState("Win");
            previousState = CameraState::Swim;
            break;
    }
}

}  // namespace sw
