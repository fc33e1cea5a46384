/*
 * Turns touches on a ring into a deflection, and touches on the scene into fish events. A press
 * goes through OnDrag and HandleInput, which leave the result in the input field; others poll it
 * through Horizontal and Vertical. Press and release also set the flag that ActiveObject reads
 * before it casts a ray.
 */
#include "world/Joystick.h"

#include "common/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"

namespace sw {

void ActiveObject::OnUpdate() {
    const auto& fingers = Input().GetFingers();
    Camera* camera = Camera::Main();
    // Looks at the first finger alone, and just in the frame it comes down, so a held finger
    // announces a fish once.
    if (fingers.empty() || !camera || fingers.front().phase != FingerPhase::Began || isJoystickActive) return;
    const ScreenRay ray = camera->ScreenPointToRay(fingers.front().position);
    const auto hit = Physics().Raycast(ray.origin, ray.direction);
    if (hit && hit->object && hit->object->CompareTag("fish")) onFishTouched.Raise(*hit->object);
}

void Joystick::OnStart() {
    handleRange = std::abs(handleRange);
    deadZone = std::abs(deadZone);
    baseRect = GetComponent<RectTransform>();
    canvas = baseRect ? baseRect->GetCanvas() : nullptr;
    if (!canvas) Log::Error("The Joystick is not placed inside a canvas");
    // OnDrag reads the local point as an offset from the ring's centre, which holds only with a
    // centred pivot.
    if (background) background->SetPivot(Vec2{0.5f});
    if (handle) {
        handle->SetAnchors(Vec2{0.5f});
        handle->SetPivot(Vec2{0.5f});
        handle->SetAnchoredPosition(Vec2{0});
    }
}

void Joystick::OnPointerDown(PointerEvent& event) {
    held = true;
    // Read before the event is raised, so that listeners to the press already find the new
    // deflection.
    OnDrag(event);
    if (ActiveObject) ActiveObject->isJoystickActive = true;
    BoatStickDown.Raise();
}

void Joystick::OnDrag(PointerEvent& event) {
    // Without a canvas there is no way from the screen into the ring: the touch reads as no deflection.
    if (!canvas || !background) return;
    const Vec2 radius = background->GetSize() / 2.f;
    if (radius.x <= 0 || radius.y <= 0) return;
    // The local point is relative to the ring's pivot, its centre, in canvas units that already hold the scale.
    input = background->ScreenToLocal(event.position) / radius;
    // The unused axis is dropped before the length is taken, so it cannot carry a touch past the
    // dead zone.
    if (axisOptions == AxisOptions::Horizontal) input.y = 0;
    if (axisOptions == AxisOptions::Vertical) input.x = 0;
    const float magnitude = glm::length(input);
    HandleInput(magnitude, magnitude > 0 ? input / magnitude : Vec2{0});
    // Uses the input as HandleInput left it: the knob rests at the centre inside the dead zone and
    // stops at handleRange radii.
    if (handle) handle->SetAnchoredPosition(input * radius * handleRange);
}

void Joystick::HandleInput(float magnitude, Vec2 normalised) {
    // With a dead zone of 0.2, a length of 0.1 gives zero, 0.5 is kept unscaled and 1.5 is cut to
    // 1.
    if (magnitude > deadZone) {
        if (magnitude > 1) input = normalised;
    } else {
        input = Vec2{0};
    }
}

void Joystick::OnPointerUp(PointerEvent&) {
    held = false;
    input = Vec2{0};
    if (handle) handle->SetAnchoredPosition(Vec2{0});
    if (ActiveObject) ActiveObject->isJoystickActive = false;
    BoatStickUp.Raise();
}

float Joystick::Horizontal() const { return snapX ? SnapFloat(input.x, true) : input.x; }
float Joystick::Vertical() const { return snapY ? SnapFloat(input.y, false) : input.y; }

float Joystick::SnapFloat(float value, bool horizontal) const {
    if (value == 0) return 0;
    const float sign = value > 0 ? 1.f : -1.f;
    if (axisOptions != AxisOptions::Both) return sign;
    const float length = glm::length(input);
    // The angle from straight up: 0 is up, 90 sideways, 180 down. An input of (0.3, 0.9) lies at
    // about 18 degrees, so it snaps to (0, 1), while (0.5, 0.5) snaps to (1, 1). The clamp keeps
    // rounding from pushing the cosine past 1, where acos gives NaN.
    const float angle =
        length > 0 ? glm::degrees(std::acos(std::clamp(glm::dot(input / length, Vec2{0, 1}), -1.f, 1.f))) : 0.f;
    if (horizontal) return angle < 22.5f || angle > 157.5f ? 0.f : sign;
    return angle > 67.5f && angle < 112.5f ? 0.f : sign;
}

Vec2 Joystick::ScreenPointToAnchoredPosition(Vec2 screenPosition) const {
    if (!baseRect || !canvas || !background) return Vec2{0};
    const Vec2 size = baseRect->GetSize();
    const Vec2 local = baseRect->ScreenToLocal(screenPosition);
    // Moves the origin from the pivot to the ring's anchor. With width 400, pivot 0.5 and anchor
    // 0, a local x of -100 becomes 100.
    return local - background->GetAnchorMax() * size + baseRect->GetPivot() * size;
}

}  // namespace sw
