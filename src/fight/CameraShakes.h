#pragma once

#include <vector>

#include "platform/math/Curve.h"
#include "platform/render/VirtualCamera.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace sw {

class Camera;
class HideCanvasElements;
class RestrictPlayerMovement;

// The underwater camera's jolt when the fish passes or takes the lure: the scene's main camera shakes in place
// while this object rolls a little, then the object returns to the resting pose of the stage, at (x, 4, 0) looking
// down the lure's run with angles (25, 90, 0).
class CameraShake : public Component {
public:
    float shakeDuration = 0.35f;  // seconds
    float shakeStrength = 0.06f;
    int shakeVibrato = 14;
    float rotationStrength = 2.5f;  // degrees of roll at most
    Curve animCurve = Curve::EaseInOut(0, 1, 1, 0);
    bool isShaking = false;  // the roll starts at the next frame
    Tween tween;

    void CamShake();
    void ResetPositionOnComplete();

protected:
    void OnUpdate() override;

private:
    Routine RollJitter();
};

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

// Throws the camera: a flying camera shows while the main camera and the interface are off, then the view above
// water comes back. The same restore runs whenever this is enabled.
class HideCanvasElements;
class CameraDiver : public Component {
public:
    Ref<Object> flyingCamera;
    Ref<Camera> mainCamera;
    Ref<Object> UI;
    float timeToFade = 0.5f;  // seconds
    Ref<RestrictPlayerMovement> playerMovement;
    Ref<HideCanvasElements> canvas;
    Ref<Object> Hands;

    void ThrowCamera() { StartRoutine(Throw()); }
    void SetUpOverworldCanvas();
    void SetUpUnderwaterCanvas() {}

protected:
    void OnEnable() override { SetUpOverworldCanvas(); }

private:
    Routine Throw();
};

// Interface objects hidden and shown together.
class HideCanvasElements : public Component {
public:
    std::vector<Ref<Object>> elementsToHide;

    void HideElements();
    void ShowElements();
};

}  // namespace sw
