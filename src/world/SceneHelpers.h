#pragma once

#include <string>
#include <vector>

#include "platform/async/Event.h"
#include "platform/math/Color.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace sw {

class Animator;
class Camera;
class FishingDataSO;
class Image;
class VirtualCamera;
struct Finger;

// Small helpers that scenes place on their objects: each runs from its own callbacks, and nothing else calls them.

// Sets its camera's far clip plane to the current map's when it is made.
class CameraAdjustFarClipPlaneToMap : public Component {
public:
    FishingDataSO* fishingData = nullptr;  // the game's hub when left empty

protected:
    void OnCreate() override;
};

// The same for a virtual camera's lens.
class VirtualCameraAdjustFarClipPlaneToMap : public Component {
public:
    FishingDataSO* fishingData = nullptr;  // the game's hub when left empty

protected:
    void OnCreate() override;
};

// Turns its back to the main camera after each frame's updates, as a flat sprite must.
class CameraBillboard : public Component {
protected:
    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;

private:
    Ref<Object> mainCamera;
};

// Faces the way the camera faces after each frame's updates, with the camera's up as its up.
class CanvasFaceCamera : public Component {
public:
    Ref<Object> mainCamera;  // the object tagged "MainCamera" when left empty

protected:
    void OnStart() override;
    void OnLateUpdate() override;
};

// Stays at a target's position, offset, without taking its turn.
class KeepChildRotation : public Component {
public:
    Ref<Object> target;
    Vec3 offset{0};

protected:
    void OnUpdate() override;
};

// Turns about an axis at a steady speed while enabled.
class RotateAroundInLoop : public Component {
public:
    enum class Space { Self, World };
    Vec3 rotateVector{0, 1, 0};
    Space relativeTo = Space::Self;
    float rotateSpeed = 30;  // degrees per second

    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool enabled) { isEnabled = enabled; }

protected:
    void OnUpdate() override;

private:
    bool isEnabled = true;
};

// Starts its animator's current state at a random point, so that copies of one animation run out of step.
class RandomAnimatorStart : public Component {
public:
    float minDelay = 0.1f;
    float maxDelay = 1.5f;

protected:
    void OnStart() override;
};

// Moves its virtual camera along its dolly track to a position, once, after a delay.
class LinearDollyTrackAnimation : public Component {
public:
    float animationTime = 3;
    float animationDelay = 0;
    float targetValue = 1;
    bool deactivateOnEnd = false;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Ref<VirtualCamera> virtualCamera;
};

// Fades a full-screen image from one colour to another, and back again when it ping-pongs.
class ColorFadeEffect : public Component {
public:
    bool playWhenEnabled = true;
    Color firstColor = kBlack;
    Color lastColor = kBlack.WithAlpha(0);
    float timeEffect = 1;  // seconds of one fade
    float initialDelay = 0;
    bool firstToLast = true;
    bool pingPong = false;
    float pingPongDelay = 0;
    bool disableWhenFinish = true;
    float disableDelay = 0;
    Ref<Image> blackImage;  // its own image when left empty

    void StartEffect();
    void HalfCycleDelay();
    void Disable();
    // One step towards the last colour, or back to the first: true once it has reached the end.
    bool PerformFadeIn();
    bool PerformFadeOut();
    bool HasFinished() const { return performEffect; }
    bool IsPingPongInHalfCycle() const { return halfCycle; }
    float GetCurrentValue() const { return currentValue; }

protected:
    void OnEnable() override;
    void OnPhysicsStep() override;

private:
    void Paint();

    float speed = 1;
    float currentValue = 0;  // 0 at the first colour, 1 at the last
    bool performEffect = false;
    bool finished = false;
    bool halfCycle = false;
    bool goingToLast = true;
};

// The one fade of the scenes: switches its fade on when a control asks, and tells whoever listens.
class FadeControl : public Component {
public:
    using FadeAction = Event<>;
    static inline FadeControl* Instance = nullptr;
    static inline FadeAction OnFade;
    Ref<Object> fadeEffect;
    Ref<ColorFadeEffect> fadeScript;

    void FadeInFadeOut();

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

// Plays one of a decoration's animations now and then, chosen by their probabilities.
class RandomAnimationTrigger : public Component {
public:
    std::vector<bool> boolValues;
    std::vector<std::string> animationNames;  // bool parameters of the animator
    std::vector<float> probabilities;
    Vec2 delayBetweenTriggersRange{1, 3};  // seconds
    bool isShuffling = false;

    // The animation that a draw r in [0, 1] picks: the first whose running sum of probabilities reaches r.
    static std::size_t Pick(const std::vector<float>& probabilities, float r);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Ref<Animator> animator;
};

// Turns an object as a finger drags over the screen.
class RotateObjectOnSwipe : public Component {
public:
    Ref<Object> transformToRotate;
    float mouseSensitivity = 150;
    bool rotateStartedOverGUI = false;
    bool rotateOverGUI = false;
    bool rotateHorizontal = true;
    bool rotateVertical = false;
    Vec3 horizontalRotationVector{0, -1, 0};
    Vec3 verticalRotationVector{1, 0, 0};

protected:
    void OnEnable() override;
    void OnPhysicsStep() override;

private:
    void FingerUpdate(const Finger& finger);

    Vec2 movement{0};
    bool touching = false;
};

// Sways an object between random turns, alternating between two ranges per axis and their eases.
class RotateRandomLoop : public Component {
public:
    bool xRotate = false, yRotate = true, zRotate = false;
    Vec2 xMinRangeRotation{0}, xMaxRangeRotation{0};
    Vec2 yMinRangeRotation{-10, 10}, yMaxRangeRotation{-20, 20};
    Vec2 zMinRangeRotation{0}, zMaxRangeRotation{0};
    Ref<Object> targetTransform;  // its own object when left empty
    float rotateTime = 2;
    bool rotateLocal = true;
    Ease minEaseType = Ease::InOutSine;
    Ease maxEaseType = Ease::InOutSine;
    bool drawMinValues = false;

    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool enabled);
    Ease GetEase() const { return drawMinValues ? minEaseType : maxEaseType; }
    void KillTween();
    void ChangeTweenState();
    float GetRotationAxis(float axis, bool rotate, Vec2 minRange, Vec2 maxRange) const;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void Step();

    bool isEnabled = true;
    Tween tween;
};

}  // namespace sw
