#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace sw {

class Joystick;

// Turns the walk joystick into the walking events of the movement hub: its press and release, and every frame while
// it is held, its deflection.
class JoystickMovementInputHandler : public Component {
public:
    Ref<Joystick> joystick;
    bool active = false;  // the joystick is held, as its own press and release said

    // Bound to the joystick's press and release.
    void OnJoystickUpDown(bool pressed);
    // Follows the hub's press and release while enabled.
    void JoystickState(bool pressed) { active = pressed; }
    void OnJoystickMove(float x, float y);

protected:
    void OnEnable() override;
    void OnUpdate() override;
};

// Passes the look's turns on to the movement hub.
class SwipeMovementInputHandler : public Component {
public:
    void OnPlayerRotate();
};

}  // namespace sw
