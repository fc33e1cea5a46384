/*
 * Passes joystick and look input on to the movement hub, whose listeners do the walking.
 */
#include "world/MovementInputHandlers.h"

#include "fishing/input/PlayerInput.h"
#include "world/Joystick.h"

namespace sw {

void JoystickMovementInputHandler::OnJoystickUpDown(bool pressed) {
    MovementPlayerInput::OnJoystickUpDown.Raise(pressed);
}

void JoystickMovementInputHandler::OnJoystickMove(float x, float y) { MovementPlayerInput::OnJoystickMove.Raise(x, y); }

void JoystickMovementInputHandler::OnEnable() {
    // The press comes back through the hub to set the active flag, so a press or release raised
    // there by other code counts too.
    ListenWhileEnabled(MovementPlayerInput::OnJoystickUpDown, [this](bool pressed) { JoystickState(pressed); });
}

void JoystickMovementInputHandler::OnUpdate() {
    if (active && joystick) OnJoystickMove(joystick->Horizontal(), joystick->Vertical());
}

void SwipeMovementInputHandler::OnPlayerRotate() { MovementPlayerInput::OnPlayerRotate.Raise(); }

}  // namespace sw
