#pragma once

#include "platform/render/VirtualCamera.h"
#include "platform/scene/Component.h"

namespace sw {

// Shakes the virtual camera on its own object through the camera's noise: a shake starts at full gain and fades out
// linearly over its time. A shake during another starts afresh; with a time of 0 the noise stays on.
class VirtualCameraShake : public Component {
public:
    NoiseProfile noiseProfile = NoiseProfile::Shake();
    float intensity = 1;
    float time = 0.6f;  // seconds

    virtual void ShakeCamera();
    bool IsShaking() const { return shakeTimer > 0; }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Ref<VirtualCamera> virtualCamera;
    float shakeTimer = 0;
    float shakeTimerTotal = 0;
    float startingIntensity = 0;
};

// The tow's camera shake: once, when the fish is lost.
class TowingVirtualCameraShake : public VirtualCameraShake {
public:
    void ShakeCameraOnFail(bool success) {
        if (!success) ShakeCamera();
    }

protected:
    void OnEnable() override;
};

}  // namespace sw
