#pragma once

#include "platform/async/Event.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/RectTransform.h"

namespace sw {

class Canvas;

// Marks a scene whose objects are turned by touch: it knows whether the on-screen joystick is held, so that a finger
// on the joystick does not also turn what lies under it.
// A finger that comes down on an object tagged "fish" (under the main camera) is announced, unless it is on the
// joystick.
class ActiveObject : public Component {
public:
    bool isJoystickActive = false;  // set by the joystick while it is held
    Event<Object&> onFishTouched;   // the object hit

protected:
    void OnUpdate() override;
};

// The axes that a joystick reads.
enum class AxisOptions { Both = 0, Horizontal = 1, Vertical = 2 };

// A touch joystick on the interface: a ring with a knob that follows the finger inside it. It reports a deflection in
// [-1, 1] per axis, of length at most 1, with a dead zone, an optional axis filter and optional snapping to -1, 0
// or 1, and raises an event on press and on release. It sits on the element whose area takes the touches; the ring
// and the knob are elements of its own.
class Joystick : public Component, public PointerHandler {
public:
    Ref<RectTransform> background;   // the ring
    Ref<RectTransform> handle;       // the knob
    Ref<ActiveObject> ActiveObject;  // optional: told while the joystick is held

    Event<> BoatStickUp;    // on release, after the deflection is cleared
    Event<> BoatStickDown;  // on press, after the first reading

    // The deflection, as the filters and snapping give it.
    float Horizontal() const;
    float Vertical() const;
    Vec2 Direction() const { return {Horizontal(), Vertical()}; }
    bool IsHeld() const { return held; }

    // Settings.
    float GetHandleRange() const { return handleRange; }
    void SetHandleRange(float range) { handleRange = std::abs(range); }
    float GetDeadZone() const { return deadZone; }
    void SetDeadZone(float zone) { deadZone = std::abs(zone); }
    AxisOptions GetAxisOptions() const { return axisOptions; }
    void SetAxisOptions(AxisOptions options) { axisOptions = options; }
    bool GetSnapX() const { return snapX; }
    void SetSnapX(bool snap) { snapX = snap; }
    bool GetSnapY() const { return snapY; }
    void SetSnapY(bool snap) { snapY = snap; }

    // The finger's touches on the joystick's area.
    bool HandlesPress() const override { return true; }
    bool HandlesDrag() const override { return true; }
    void OnPointerDown(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;

    // Keeps a raw reading (in ring radii) as the deflection when it is beyond the dead zone, shortened to length 1.
    virtual void HandleInput(float magnitude, Vec2 normalised);
    // A screen point in window pixels as an anchored position inside the joystick's own rectangle; variants that
    // move the ring to where the finger lands use it.
    Vec2 ScreenPointToAnchoredPosition(Vec2 screenPosition) const;

protected:
    void OnEnable() override { input = Vec2{0}; }
    void OnStart() override;

    Vec2 input{0};

private:
    float SnapFloat(float value, bool horizontal) const;

    float handleRange = 1;  // how far the knob travels, in ring radii
    float deadZone = 0;
    AxisOptions axisOptions = AxisOptions::Both;
    bool snapX = false;
    bool snapY = false;
    bool held = false;
    RectTransform* baseRect = nullptr;
    Canvas* canvas = nullptr;
};

}  // namespace sw
