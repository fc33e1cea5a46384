/*
 * Shakes the view by moving objects or by fading a virtual camera's noise, and switches to a
 * second camera and back for a throw.
 */
#include "fight/CameraShakes.h"

#include "fight/TowingMechanic.h"
#include "platform/math/Random.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Timer.h"
#include "world/PlayerMovement.h"

namespace sw {

void CameraShake::CamShake() {
    const Ref<CameraShake> self(*this);
    // Armed even without a main camera, so the roll still ends. The reference is tested because
    // this component may be gone when the timer fires.
    Timer::Arm(shakeDuration, [self] {
        if (self) self->ResetPositionOnComplete();
    });
    if (Camera* main = Camera::Main()) {
        tween = Tween::ShakePosition(main->GetObject(), shakeDuration, Vec3{shakeStrength}, shakeVibrato, 90, true)
                    .SetOwner(*this)
                    .OnComplete([this] { ResetPositionOnComplete(); });
    }
    isShaking = true;
}

void CameraShake::OnUpdate() {
    if (!isShaking) return;
    // Cleared at once so that one CamShake starts one roll routine, not one per frame.
    isShaking = false;
    StartRoutine(RollJitter());
}

Routine CameraShake::RollJitter() {
    const Vec3 start = GetObject().GetEulerAngles();
    float elapsed = 0;
    while (elapsed < shakeDuration) {
        elapsed += Time().deltaTime;
        const float weight = animCurve.Evaluate(elapsed / shakeDuration);
        // Offsets start from the saved angle, so the jitter does not add up over frames.
        GetObject().SetEulerAngles({start.x, start.y, start.z + weight * Random::Shared().Value() * rotationStrength});
        co_await NextFrame();
    }
}

void CameraShake::ResetPositionOnComplete() {
    // The roll routine must stop first, or it would overwrite the angles set below on its next
    // step.
    StopAllRoutines();
    Object& object = GetObject();
    object.SetPosition({object.GetPosition().x, 4, 0});
    object.SetEulerAngles({25, 90, 0});
}

void CameraDiver::SetUpOverworldCanvas() {
    if (Hands) {
        Hands->SetActive(false);
        Hands->SetActive(true);
    }
    if (playerMovement) {
        playerMovement->UnblockCameraRotation();
        playerMovement->UnblockPlayerMovement();
    }
    if (canvas) canvas->ShowElements();
    if (mainCamera) mainCamera->SetEnabled(true);
    if (UI) UI->SetActive(true);
    if (flyingCamera) flyingCamera->SetActive(false);
}

// The main camera stays on for the first 0.33 s, overlapping the flying one. With timeToFade at 1,
// the overworld returns after 2.33 s.
Routine CameraDiver::Throw() {
    if (flyingCamera) flyingCamera->SetActive(true);
    co_await WaitSeconds(0.33);
    if (mainCamera) mainCamera->SetEnabled(false);
    if (UI) UI->SetActive(false);
    co_await WaitSeconds(timeToFade);
    co_await WaitSeconds(timeToFade);
    SetUpOverworldCanvas();
}

void HideCanvasElements::HideElements() {
    for (const Ref<Object>& element : elementsToHide) {
        if (element) element->SetActive(false);
    }
}

void HideCanvasElements::ShowElements() {
    for (const Ref<Object>& element : elementsToHide) {
        if (element) element->SetActive(true);
    }
}

void VirtualCameraShake::OnCreate() { virtualCamera = GetComponent<VirtualCamera>(); }

void VirtualCameraShake::ShakeCamera() {
    if (!virtualCamera) return;
    virtualCamera->noise.profile = noiseProfile;
    virtualCamera->noise.amplitudeGain = intensity;
    shakeTimerTotal = shakeTimer = time;
    startingIntensity = intensity;
}

void VirtualCameraShake::OnUpdate() {
    if (shakeTimer <= 0 || !virtualCamera) return;
    shakeTimer -= Time().deltaTime;
    // Fades linearly: intensity 2 over 0.5 s gives 1 after 0.25 s. The clamp makes the last step
    // exactly 0 when the timer drops below zero.
    virtualCamera->noise.amplitudeGain = startingIntensity * Clamp01(shakeTimer / shakeTimerTotal);
}

void TowingVirtualCameraShake::OnEnable() {
    ListenWhileEnabled(TowingMechanic::OnTowingEnd, [this](bool success) { ShakeCameraOnFail(success); });
}

}  // namespace sw
