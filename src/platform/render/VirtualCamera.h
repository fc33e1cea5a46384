#pragma once

#include <cstdint>
#include <vector>

#include "platform/async/Event.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace sw {

class Camera;
class Object;

// What a camera sees through: the part of its settings that virtual cameras set and blend.
struct Lens {
    float fieldOfView = 60;  // vertical, in degrees
    float nearClip = 0.1f;
    float farClip = 1000;
};

// Where a camera is and how it looks.
struct CameraState {
    Vec3 position{0};
    Quat rotation = kNoRotation;
    Lens lens;

    // The state a fraction of the way from one to the other.
    static CameraState Blend(const CameraState& from, const CameraState& to, float fraction);
};

// How a camera trembles: smooth noise per axis of its place (metres) and of its turn (degrees). The gains of a
// virtual camera scale it.
struct NoiseProfile {
    Vec3 positionAmplitude{0};
    Vec3 positionFrequency{1};
    Vec3 rotationAmplitude{0};  // pitch, yaw, roll
    Vec3 rotationFrequency{1};

    // A slow sway, as if held in the hands.
    static NoiseProfile Sway();
    // A quick, strong shake: a hit, a splash.
    static NoiseProfile Shake();
};

struct CameraNoise {
    NoiseProfile profile;
    float amplitudeGain = 0;  // 0 is still
    float frequencyGain = 1;
};

// A path for a camera to move along: waypoints in its object's space, joined by a smooth curve through them.
class DollyTrack : public Component {
public:
    enum class Units {
        Waypoints,   // 0 at the first waypoint, 1 at the second, and so on
        Distance,    // metres along the path
        Normalized,  // 0 at the start, 1 at the end
    };

    std::vector<Vec3> waypoints;
    bool looped = false;
    bool smooth = true;  // a curve through the waypoints; straight lines between them when false

    // A place on the path, in the world. Positions past the ends stay at the ends, or wrap round a looped path.
    Vec3 EvaluatePosition(float position, Units units = Units::Waypoints) const;
    // The direction of travel there, in the world.
    Vec3 EvaluateTangent(float position, Units units = Units::Waypoints) const;
    float GetLength() const;
    // A position in waypoint units.
    float ToWaypoints(float position, Units units) const;

private:
    Vec3 LocalPoint(float waypointPosition) const;
    int SegmentCount() const;
};

// A camera position that the real camera can take: follow and look-at targets, a lens, noise and a dolly track.
// A CameraBrain on the real camera picks the live one by priority and blends between them; it sets the camera's
// place and lens from the live one every frame.
class VirtualCamera : public Component {
public:
    // The highest priority is live; among equals, the one enabled or raised last.
    int priority = 10;
    Lens lens;

    // Follows a target's place, with an offset in the target's own axes, and closes in over the damping time.
    Ref<Object> follow;
    Vec3 followOffset{0};
    float followDamping = 0;  // seconds; 0 sticks to the target
    // Turns to face a target.
    Ref<Object> lookAt;
    Vec3 lookAtOffset{0};
    float lookAtDamping = 0;

    CameraNoise noise;

    // Rides a dolly track at a position instead of following.
    struct Dolly {
        Ref<DollyTrack> track;
        float position = 0;
        DollyTrack::Units units = DollyTrack::Units::Waypoints;
    } dolly;

    // The state it gave last, and whether a brain shows it now.
    const CameraState& GetState() const { return state; }
    bool IsLive() const { return live; }
    // Makes it win over the others of its priority.
    void MoveToTop();
    // Computes the state for this frame. Brains call it; the first call after a time away jumps to the targets.
    void UpdateState(float deltaTime);
    // Jumps to the targets at the next update, ignoring damping.
    void Snap() { snapped = false; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CameraBrain;

    CameraState state;
    Vec3 dampedPosition{0};
    Quat dampedRotation = kNoRotation;
    bool snapped = false;
    bool live = false;
    double noiseTime = 0;
    float noiseSeed = 0;
    std::uint64_t activation = 0;
    int lastPriority = 0;
};

// How the brain moves from one live virtual camera to the next.
enum class BlendEase { Cut, Linear, EaseInOut, EaseIn, EaseOut };
struct CameraBlend {
    BlendEase ease = BlendEase::EaseInOut;
    float seconds = 2;
};

// On the real camera: shows the live virtual camera, blending when it changes.
class CameraBrain : public Component {
public:
    CameraBlend defaultBlend;
    bool ignoreTimeScale = false;
    // Heard when the live camera changes: the new one and the one before (null at the start).
    Event<VirtualCamera*, VirtualCamera*> OnCameraActivated;

    VirtualCamera* GetLiveCamera() const { return liveCamera.Get(); }
    bool IsBlending() const { return blendSeconds > 0 && blendElapsed < blendSeconds; }
    // The renderer calls this after the late update; a test may call it itself.
    void UpdateCamera(float deltaTime);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    VirtualCamera* Choose() const;

    Ref<VirtualCamera> liveCamera;
    Ref<VirtualCamera> fromCamera;
    CameraState fromState;
    CameraState output;
    float blendElapsed = 0;
    float blendSeconds = 0;
    BlendEase blendEase = BlendEase::Cut;
};

}  // namespace sw
