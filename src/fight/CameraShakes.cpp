#include "fight/CameraShakes.h"

#include "fight/TowingMechanic.h"
#include "platform/scene/Engine.h"

namespace sw {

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
    virtualCamera->noise.amplitudeGain = startingIntensity * Clamp01(shakeTimer / shakeTimerTotal);
}

void TowingVirtualCameraShake::OnEnable() {
    ListenWhileEnabled(TowingMechanic::OnTowingEnd, [this](bool success) { ShakeCameraOnFail(success); });
}

}  // namespace sw
