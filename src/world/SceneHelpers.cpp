/*
 * Small scene components that adjust cameras, face objects to the camera, turn them, fade an image
 * and trigger random animations. Each works from its own lifecycle callbacks: references are
 * looked up when the object is made or started, then used in per-frame or physics callbacks, which
 * do nothing while a reference is missing. Longer sequences are chained through delayed calls and
 * tween completions, with flags such as performEffect and isShuffling marking the stage reached.
 * FadeControl alone shares state between objects, through its static instance and event.
 */
#include "world/SceneHelpers.h"

#include "core/data/FishingDataSO.h"
#include "core/data/MapSO.h"
#include "platform/animation/Animator.h"
#include "platform/data/DataLibrary.h"
#include "platform/input/InputSystem.h"
#include "platform/math/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/VirtualCamera.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Graphic.h"

namespace sw {
namespace {

// The game's hub when none is set.
float MapFarClip(const FishingDataSO* fishingData) {
    // Only the local pointer is replaced, so the component's own field stays null.
    if (!fishingData) fishingData = &Data().Get<FishingDataSO>("fishing-data");
    const MapSO* map = fishingData->GetMap();
    // A result of 0 stands for "no map", and both callers then leave the lens as the scene set it.
    return map ? map->cameraFarClipPlane : 0;
}

}  // namespace

void CameraAdjustFarClipPlaneToMap::OnCreate() {
    // The component is dereferenced unchecked, so the object must carry a Camera whenever the map
    // gives a positive distance.
    if (const float far = MapFarClip(fishingData); far > 0) GetObject().GetComponent<Camera>()->farClip = far;
}

void VirtualCameraAdjustFarClipPlaneToMap::OnCreate() {
    if (const float far = MapFarClip(fishingData); far > 0)
        GetObject().GetComponent<VirtualCamera>()->lens.farClip = far;
}

void CameraBillboard::OnCreate() {
    if (Object* camera = Engine::Current().FindWithTag("MainCamera")) mainCamera = *camera;
}

// A scene that wakes all at once may make the billboard before its camera is on.
void CameraBillboard::OnStart() {
    // This is the last lookup: if no tagged camera exists by now, the billboard keeps its rotation
    // for good.
    if (!mainCamera) OnCreate();
}

void CameraBillboard::OnLateUpdate() {
    if (mainCamera) GetObject().SetRotation(LookRotation(-mainCamera->Forward(), mainCamera->Up()));
}

void CanvasFaceCamera::OnStart() {
    if (!mainCamera) {
        if (Object* camera = Engine::Current().FindWithTag("MainCamera")) mainCamera = *camera;
    }
}

void CanvasFaceCamera::OnLateUpdate() {
    if (!mainCamera) return;
    const Vec3 at = GetObject().GetPosition();
    // The aim is a point one step along the camera's forward axis, not the camera itself, so
    // canvases at different places all stay parallel to the picture.
    GetObject().LookAt(at + mainCamera->Forward(), mainCamera->Up());
}

void KeepChildRotation::OnUpdate() {
    if (target) GetObject().SetPosition(target->GetPosition() + offset);
}

void RotateAroundInLoop::OnUpdate() {
    if (!isEnabled) return;
    // The angle scales with frame time: 30 degrees per second over a 0.02 s frame gives 0.6
    // degrees. The axis must not be zero, since normalizing a zero vector yields no valid
    // direction.
    const Quat turn = AngleAxis(rotateSpeed * Time().deltaTime, glm::normalize(rotateVector));
    Object& object = GetObject();
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    // Swapping the operands swaps the two modes.
    object.SetRotation(relativeTo == Space::Self ? object.GetRotation() * turn : turn * object.GetRotation());
}

void RandomAnimatorStart::OnStart() {
    Animator* animator = GetObject().GetComponent<Animator>();
    if (!animator) return;
    // Nothing waits here despite the field names: the draw between minDelay and maxDelay goes
    // straight to Play, as the place in the state to start from.
    animator->Play(std::string(animator->GetCurrentStateName()), Random::Shared().Range(minDelay, maxDelay));
}

void LinearDollyTrackAnimation::OnCreate() {
    if (VirtualCamera* camera = GetObject().GetComponent<VirtualCamera>()) virtualCamera = *camera;
}

void LinearDollyTrackAnimation::OnStart() {
    if (!virtualCamera) return;
    Ref<VirtualCamera> camera = virtualCamera;
    // The tween reads and writes the dolly position through its own copies of the Ref, while the
    // completion callback goes through this component.
    Tween::To(
        *this, [camera] { return camera->dolly.position; }, [camera](float value) { camera->dolly.position = value; },
        targetValue, animationTime)
        .SetDelay(animationDelay)
        .OnComplete([this] {
            if (deactivateOnEnd) GetObject().SetActive(false);
        });
}

// --- Colour fade ---

void ColorFadeEffect::OnEnable() {
    if (!blackImage) {
        if (Image* image = GetObject().GetComponent<Image>()) blackImage = *image;
    }
    halfCycle = false;
    speed = 1 / timeEffect;
    goingToLast = firstToLast;
    currentValue = firstToLast ? 0.f : 1.f;
    // Painting at once shows the starting colour during initialDelay, before the first physics
    // step of the fade.
    Paint();
    // If performEffect is still set from an earlier enable, the fade goes on at the next physics
    // step without a new StartEffect.
    if (playWhenEnabled && !performEffect) Invoke("StartEffect", initialDelay, [this] { StartEffect(); });
}

void ColorFadeEffect::StartEffect() {
    performEffect = true;
    finished = false;
}

void ColorFadeEffect::HalfCycleDelay() {
    // Marks the way back, so that the next end reached finishes the effect instead of scheduling
    // another turn.
    halfCycle = true;
    goingToLast = !goingToLast;
}

void ColorFadeEffect::Disable() { GetObject().SetActive(false); }

// A step that lands exactly on the end has reached it, or a fade whose time divides into whole steps would never
// report its end and the screen would stay covered.
bool ColorFadeEffect::PerformFadeIn() {
    // A value already at the end reports false, so the end is reported by a single step. During
    // pingPongDelay the steps keep coming, and this stops each of them from scheduling another
    // HalfCycleDelay.
    if (currentValue >= 1) return false;
    // With timeEffect 2, speed is 0.5, so a 0.02 s step adds 0.01 and the fade takes about 100
    // steps.
    const float next = currentValue + speed * Time().deltaTime;
    currentValue = std::min(next, 1.f);
    return next >= 1;
}

bool ColorFadeEffect::PerformFadeOut() {
    if (currentValue <= 0) return false;
    const float next = currentValue - speed * Time().deltaTime;
    currentValue = std::max(next, 0.f);
    return next <= 0;
}

void ColorFadeEffect::OnPhysicsStep() {
    if (!performEffect) return;
    const bool reached = goingToLast ? PerformFadeIn() : PerformFadeOut();
    if (reached) {
        if (pingPong && !halfCycle) {
            // performEffect stays true through the delay. HalfCycleDelay then reverses the
            // direction, and the following steps walk the value back.
            Invoke("HalfCycleDelay", pingPongDelay, [this] { HalfCycleDelay(); });
        } else {
            finished = true;
        }
    }
    // Painting comes before the finish is handled, so the exact end colour is on the image when
    // the effect stops.
    Paint();
    if (finished) {
        // Clearing this ends the stepping, so Disable is scheduled once for each run.
        performEffect = false;
        if (disableWhenFinish) Invoke("Disable", disableDelay, [this] { Disable(); });
    }
}

void ColorFadeEffect::Paint() {
    if (!blackImage) return;
    // Each channel, alpha included, is blended linearly: at 0.25, a channel going from 1 to 0 is
    // painted as 0.75.
    const float t = std::clamp(currentValue, 0.f, 1.f);
    blackImage->color = {
        firstColor.r + (lastColor.r - firstColor.r) * t, firstColor.g + (lastColor.g - firstColor.g) * t,
        firstColor.b + (lastColor.b - firstColor.b) * t, firstColor.a + (lastColor.a - firstColor.a) * t};
}

void FadeControl::OnCreate() {
    // The first instance wins. A later one destroys its own object and returns before touching the
    // shared pointer.
    if (Instance && Instance != this) {
        Engine::Current().Destroy(GetObject());
        return;
    }
    Instance = this;
    if (fadeEffect) {
        if (ColorFadeEffect* effect = fadeEffect->GetComponent<ColorFadeEffect>()) fadeScript = *effect;
    }
}

void FadeControl::OnDestroy() {
    // The check matters when a duplicate is destroyed: it must not clear the pointer to the
    // surviving instance.
    if (Instance == this) Instance = nullptr;
}

void FadeControl::FadeInFadeOut() {
    // The fade object is switched on before the event is raised, so listeners run after its
    // activation.
    if (fadeEffect) fadeEffect->SetActive(true);
    OnFade.Raise();
}

// --- Random animations ---

std::size_t RandomAnimationTrigger::Pick(const std::vector<float>& probabilities, float r) {
    float sum = 0;
    for (std::size_t i = 0; i < probabilities.size(); ++i) {
        sum += probabilities[i];
        // With probabilities 0.2, 0.5, 0.3 and r = 0.6, the sums run 0.2, 0.7, and index 1 is
        // picked.
        if (sum >= r) return i;
    }
    // Reached when the list is empty or its sum stays below r, as with 0.5 and 0.3 for r = 0.9.
    // The first animation then takes the remaining share.
    return 0;
}

void RandomAnimationTrigger::OnCreate() {
    if (Animator* found = GetObject().GetComponent<Animator>()) animator = *found;
}

void RandomAnimationTrigger::OnUpdate() {
    if (isShuffling || !animator || boolValues.empty()) return;
    // Holds off further draws until the clip's length and the random pause after it have both
    // passed.
    isShuffling = true;
    Random& random = Random::Shared();
    // The picked index is used unchecked, so probabilities must not have more entries than
    // boolValues.
    boolValues[Pick(probabilities, random.Value())] = true;
    for (std::size_t i = 0; i < boolValues.size() && i < animationNames.size(); ++i) {
        animator->SetBool(animationNames[i], boolValues[i]);
        animator->SetFloat("SpeedAnimation", random.Range(0.5f, 1.5f));
    }
    // Two waits are nested: the first clears every flag after the clip length reported now, the
    // second adds the pause and then allows a new draw.
    Invoke(animator->GetCurrentClipLength(), [this] {
        for (std::size_t i = 0; i < boolValues.size(); ++i) {
            boolValues[i] = false;
            if (i < animationNames.size()) animator->SetBool(animationNames[i], false);
        }
        Invoke(Random::Shared().Range(delayBetweenTriggersRange.x, delayBetweenTriggersRange.y),
               [this] { isShuffling = false; });
    });
}

// --- Swipe rotation ---

void RotateObjectOnSwipe::OnEnable() {
    ListenWhileEnabled(Input().OnFingerDown, [this](const Finger&) { touching = true; });
    ListenWhileEnabled(Input().OnFingerUp, [this](const Finger&) {
        touching = false;
        // Without this reset the physics steps would go on turning the object by the last drag.
        movement = Vec2{0};
    });
    ListenWhileEnabled(Input().OnFingerUpdate, [this](const Finger& finger) { FingerUpdate(finger); });
}

void RotateObjectOnSwipe::FingerUpdate(const Finger& finger) {
    const bool refused =
        (finger.startedOverInterface && !rotateStartedOverGUI) || (finger.overInterface && !rotateOverGUI) || !touching;
    // The value is replaced, not added up, and each physics step reuses it until the next finger
    // event.
    movement = refused ? Vec2{0} : finger.ScaledDelta();
}

void RotateObjectOnSwipe::OnPhysicsStep() {
    if (!transformToRotate) return;
    const float step = mouseSensitivity * Time().deltaTime;
    if (rotateHorizontal && movement.x != 0) {
        // The turn is applied about the object's own axes. A movement of 2 at sensitivity 150 over
        // a 0.02 s step scales the vector by 6. The vertical turn below starts from the result of
        // this one.
        transformToRotate->SetLocalRotation(transformToRotate->GetLocalRotation() *
                                            FromEuler(horizontalRotationVector * movement.x * step));
    }
    if (rotateVertical && movement.y != 0) {
        transformToRotate->SetLocalRotation(transformToRotate->GetLocalRotation() *
                                            FromEuler(verticalRotationVector * movement.y * step));
    }
}

// --- Random rotation loop ---

void RotateRandomLoop::OnStart() {
    if (!targetTransform) targetTransform = GetObject();
    // Runs after the target is settled, because Step does nothing without one. A SetEnabled call
    // made earlier is still honoured, as isEnabled was stored.
    SetEnabled(isEnabled);
}

void RotateRandomLoop::OnDestroy() { KillTween(); }

void RotateRandomLoop::SetEnabled(bool enabled) {
    isEnabled = enabled;
    ChangeTweenState();
}

void RotateRandomLoop::KillTween() {
    if (tween) tween.Kill();
}

void RotateRandomLoop::ChangeTweenState() {
    // The running tween goes first, so that two chains never drive the same rotation.
    KillTween();
    if (isEnabled) Step();
}

float RotateRandomLoop::GetRotationAxis(float axis, bool rotate, Vec2 minRange, Vec2 maxRange) const {
    if (!rotate) return axis;
    const Vec2 range = drawMinValues ? minRange : maxRange;
    return Random::Shared().Range(range.x, range.y);
}

void RotateRandomLoop::Step() {
    if (!targetTransform) return;
    // An axis left alone keeps the matching part of the current turn, so one that starts at 0 stays there.
    const Quat now = rotateLocal ? targetTransform->GetLocalRotation() : targetTransform->GetRotation();
    const Vec3 target{GetRotationAxis(now.x, xRotate, xMinRangeRotation, xMaxRangeRotation),
                      GetRotationAxis(now.y, yRotate, yMinRangeRotation, yMaxRangeRotation),
                      GetRotationAxis(now.z, zRotate, zMinRangeRotation, zMaxRangeRotation)};
    // Each finished swing calls Step again, which keeps the loop going until KillTween.
    tween = (rotateLocal ? Tween::LocalRotate(*targetTransform, target, rotateTime)
                         : Tween::Rotate(*targetTransform, target, rotateTime))
                .SetEase(GetEase())
                .SetOwner(*this)
                .OnComplete([this] { Step(); });
    // Flipped only after the targets and the ease were read, so both come from the same set. With
    // the defaults, the first swing draws from -20 to 20 and the next from -10 to 10.
    drawMinValues = !drawMinValues;
}

}  // namespace sw
