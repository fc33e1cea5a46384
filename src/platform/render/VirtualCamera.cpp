/*
 * Turns a set of virtual cameras into the view of one real camera. In a frame, UpdateCamera has
 * the renderer's virtual cameras work out their states from their own object, a target or a track,
 * then chooses the live one and writes its state, blended while a change is under way, to the real
 * camera. Cameras and brains join the renderer when enabled and leave it when disabled. A shared
 * activation counter settles ties of priority.
 */
#include "platform/render/VirtualCamera.h"

#include <glm/gtc/noise.hpp>

#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Object.h"

namespace sw {
namespace {

// Counts up from 1 across all cameras, so a larger number means a later activation and no two
// calls give the same one.
std::uint64_t NextActivation() {
    static std::uint64_t last = 0;
    return ++last;
}

// Shapes the fraction of a blend, held to 0..1. A quarter of the way in, Linear gives 0.25, EaseIn
// 0.0625, EaseOut 0.4375 and EaseInOut about 0.156.
float Ease(BlendEase ease, float t) {
    t = Clamp01(t);
    switch (ease) {
        case BlendEase::Cut: return 1;
        case BlendEase::Linear: return t;
        case BlendEase::EaseIn: return t * t;
        case BlendEase::EaseOut: return 1 - (1 - t) * (1 - t);
        case BlendEase::EaseInOut: return t * t * (3 - 2 * t);
    }
    return t;
}

constexpr int kSamplesPerSegment = 16;

}  // namespace

CameraState CameraState::Blend(const CameraState& from, const CameraState& to, float fraction) {
    const float t = Clamp01(fraction);
    CameraState blended;
    blended.position = glm::mix(from.position, to.position, t);
    blended.rotation = glm::slerp(from.rotation, to.rotation, t);
    blended.lens.fieldOfView = glm::mix(from.lens.fieldOfView, to.lens.fieldOfView, t);
    blended.lens.nearClip = glm::mix(from.lens.nearClip, to.lens.nearClip, t);
    blended.lens.farClip = glm::mix(from.lens.farClip, to.lens.farClip, t);
    return blended;
}

NoiseProfile NoiseProfile::Sway() {
    return {.positionAmplitude{0.02f, 0.02f, 0.01f},
            .positionFrequency{0.3f, 0.35f, 0.25f},
            .rotationAmplitude{0.6f, 0.8f, 0.3f},
            .rotationFrequency{0.25f, 0.2f, 0.3f}};
}

NoiseProfile NoiseProfile::Shake() {
    return {.positionAmplitude{0.08f, 0.08f, 0.04f},
            .positionFrequency{9, 10, 8},
            .rotationAmplitude{1.5f, 1.5f, 2.5f},
            .rotationFrequency{8, 9, 11}};
}

// --- DollyTrack ---

int DollyTrack::SegmentCount() const {
    const int count = static_cast<int>(waypoints.size());
    if (count < 2) return 0;
    return looped ? count : count - 1;
}

Vec3 DollyTrack::LocalPoint(float u) const {
    const int count = static_cast<int>(waypoints.size());
    if (count == 0) return Vec3{0};
    if (count == 1) return waypoints[0];
    const int segments = SegmentCount();
    u = looped ? Repeat(u, static_cast<float>(segments)) : std::clamp(u, 0.f, static_cast<float>(segments));
    // At the end of an open path of four waypoints u is 3, one past the last segment; the limit
    // keeps segment 2 with f at 1, which is the last waypoint itself.
    const int segment = std::min(static_cast<int>(std::floor(u)), segments - 1);
    const float f = u - static_cast<float>(segment);
    // The curve also needs the neighbours of a segment. With four waypoints, index -1 is waypoint
    // 3 on a loop and waypoint 0 again on an open path.
    const auto at = [&](int index) {
        if (looped) return waypoints[static_cast<std::size_t>((index % count + count) % count)];
        return waypoints[static_cast<std::size_t>(std::clamp(index, 0, count - 1))];
    };
    const Vec3 p1 = at(segment), p2 = at(segment + 1);
    if (!smooth) return glm::mix(p1, p2, f);
    const Vec3 p0 = at(segment - 1), p3 = at(segment + 2);
    // Catmull-Rom: passes through every waypoint.
    const float f2 = f * f, f3 = f2 * f;
    return 0.5f * ((2.f * p1) + (p2 - p0) * f + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * f2 +
                   (3.f * p1 - p0 - 3.f * p2 + p3) * f3);
}

// Sums 16 straight chords per segment, measured in the world so that the object's scale counts. On
// a bend the sum is a little shorter than the curve.
float DollyTrack::GetLength() const {
    const int segments = SegmentCount();
    const int samples = segments * kSamplesPerSegment;
    float length = 0;
    Vec3 last = GetObject().TransformPoint(LocalPoint(0));
    for (int i = 1; i <= samples; ++i) {
        const Vec3 point = GetObject().TransformPoint(LocalPoint(static_cast<float>(i) / kSamplesPerSegment));
        length += glm::distance(last, point);
        last = point;
    }
    return length;
}

// Walks the same chords as GetLength until the distance is used up, then interpolates within the
// last one. With smooth off and two segments of 16 m, a chord is 1 m: a distance of 20.5 ends
// halfway through the chord that leads to u = 1.3125 and gives 1.28125.
float DollyTrack::ToWaypoints(float position, Units units) const {
    const int segments = SegmentCount();
    if (units == Units::Waypoints || segments == 0) return position;
    const float length = GetLength();
    float distance = units == Units::Normalized ? position * length : position;
    if (looped && length > 0) distance = Repeat(distance, length);
    if (distance <= 0) return 0;
    Vec3 last = GetObject().TransformPoint(LocalPoint(0));
    float walked = 0;
    for (int i = 1; i <= segments * kSamplesPerSegment; ++i) {
        const float u = static_cast<float>(i) / kSamplesPerSegment;
        const Vec3 point = GetObject().TransformPoint(LocalPoint(u));
        const float step = glm::distance(last, point);
        if (walked + step >= distance) {
            const float within = step > 0 ? (distance - walked) / step : 0;
            return u - (1 - within) / kSamplesPerSegment;
        }
        walked += step;
        last = point;
    }
    return static_cast<float>(segments);
}

Vec3 DollyTrack::EvaluatePosition(float position, Units units) const {
    return GetObject().TransformPoint(LocalPoint(ToWaypoints(position, units)));
}

Vec3 DollyTrack::EvaluateTangent(float position, Units units) const {
    // Converted once, so that the samples lie 0.01 of a segment to either side whatever the units.
    // At an end of an open path one sample is held there and the other still gives the direction.
    const float u = ToWaypoints(position, units);
    const float step = 0.01f;
    const Vec3 ahead = GetObject().TransformPoint(LocalPoint(u + step));
    const Vec3 behind = GetObject().TransformPoint(LocalPoint(u - step));
    return Normalized(ahead - behind);
}

// --- VirtualCamera ---

void VirtualCamera::OnEnable() {
    activation = NextActivation();
    // Otherwise the first update could take the priority for a changed one and draw a second
    // activation number.
    lastPriority = priority;
    snapped = false;
    // Spreads the cameras over the noise so that they do not tremble alike. The added 1 keeps the
    // seed from being 0, so it is chosen once and survives being disabled.
    if (noiseSeed == 0) noiseSeed = static_cast<float>(activation % 97) * 7.31f + 1;
    if (Renderer* renderer = Renderer::Find()) renderer->Add(*this);
}

void VirtualCamera::OnDisable() {
    if (Renderer* renderer = Renderer::Find()) renderer->Remove(*this);
}

void VirtualCamera::MoveToTop() { activation = NextActivation(); }

void VirtualCamera::UpdateState(float deltaTime) {
    if (priority != lastPriority) {
        // A raised or lowered camera counts as the latest of its new priority.
        lastPriority = priority;
        activation = NextActivation();
    }
    const Object& self = GetObject();
    Vec3 position = self.GetPosition();
    Quat rotation = self.GetRotation();
    if (DollyTrack* track = dolly.track.Get()) {
        position = track->EvaluatePosition(dolly.position, dolly.units);
    } else if (Object* target = follow.Get()) {
        position = target->GetPosition() + target->GetRotation() * followOffset;
    }
    // The share of the remaining way covered in this step: with a damping of 0.5 s, a step of 0.5
    // s covers about 63%. Thanks to the exponential, two short steps towards a still target equal
    // one long one, whatever the frame rate.
    const auto approach = [&](float damping) { return damping > 0 ? 1 - std::exp(-deltaTime / damping) : 1.f; };
    dampedPosition = snapped ? glm::mix(dampedPosition, position, approach(followDamping)) : position;
    if (Object* target = lookAt.Get()) {
        // Faces the target from the damped place, where the camera is now, not from the place it
        // is heading for. A distance near zero has no direction, so the earlier rotation stands.
        const Vec3 toward = target->GetPosition() + lookAtOffset - dampedPosition;
        if (glm::length(toward) > 1e-5f) rotation = LookRotation(toward);
    }
    dampedRotation = snapped ? glm::slerp(dampedRotation, rotation, approach(lookAtDamping)) : rotation;
    snapped = true;

    Vec3 shift{0}, turn{0};
    // The gain scales time as it adds up, so changing it alters the speed of the noise without a
    // jump.
    noiseTime += static_cast<double>(deltaTime) * noise.frequencyGain;
    if (noise.amplitudeGain != 0) {
        const auto wave = [&](float frequency, float lane) {
            return glm::perlin(Vec2(static_cast<float>(noiseTime) * frequency, noiseSeed + lane));
        };
        for (int axis = 0; axis < 3; ++axis) {
            const auto lane = static_cast<float>(axis);
            shift[axis] =
                noise.profile.positionAmplitude[axis] * wave(noise.profile.positionFrequency[axis], lane * 11);
            turn[axis] =
                noise.profile.rotationAmplitude[axis] * wave(noise.profile.rotationFrequency[axis], lane * 17 + 5);
        }
        shift *= noise.amplitudeGain;
        turn *= noise.amplitudeGain;
    }
    // The shift is along the camera's own axes. Noise goes only into the result: added to the
    // damped values, it would feed into the next frame.
    state.position = dampedPosition + dampedRotation * shift;
    state.rotation = glm::normalize(dampedRotation * FromEuler(turn));
    state.lens = lens;
}

// --- CameraBrain ---

void CameraBrain::OnEnable() {
    if (Renderer* renderer = Renderer::Find()) renderer->Add(*this);
}

void CameraBrain::OnDisable() {
    if (Renderer* renderer = Renderer::Find()) renderer->Remove(*this);
}

VirtualCamera* CameraBrain::Choose() const {
    const Renderer* renderer = Renderer::Find();
    if (!renderer) return nullptr;
    const Camera* camera = GetComponent<Camera>();
    const std::uint32_t mask = camera ? camera->cullingMask : ~0u;
    VirtualCamera* best = nullptr;
    for (VirtualCamera* candidate : renderer->GetVirtualCameras()) {
        if (!(mask & (1u << candidate->GetObject().GetLayer()))) continue;
        if (!best || candidate->priority > best->priority ||
            (candidate->priority == best->priority && candidate->activation > best->activation)) {
            best = candidate;
        }
    }
    return best;
}

void CameraBrain::UpdateCamera(float deltaTime) {
    if (const Renderer* renderer = Renderer::Find()) {
        // Cameras that are not live update too: a changed priority must renew its activation
        // before Choose compares them, and a camera being blended away must keep moving.
        for (VirtualCamera* each : renderer->GetVirtualCameras()) each->UpdateState(deltaTime);
    }
    VirtualCamera* chosen = Choose();
    VirtualCamera* previous = liveCamera.Get();
    if (chosen != previous) {
        const bool blend = previous && chosen && defaultBlend.ease != BlendEase::Cut && defaultBlend.seconds > 0;
        if (blend) {
            // Mid-blend, the new blend starts from what is shown now.
            fromCamera = IsBlending() ? nullptr : previous;
            fromState = output;
            blendElapsed = 0;
            blendSeconds = defaultBlend.seconds;
            blendEase = defaultBlend.ease;
        } else {
            // Zero seconds makes IsBlending false, so this is a cut, and it also ends a blend in
            // progress.
            blendSeconds = 0;
        }
        if (previous) previous->live = false;
        liveCamera = chosen;
        if (chosen) chosen->live = true;
        OnCameraActivated.Raise(chosen, previous);
    } else {
        blendElapsed += deltaTime;
    }
    if (!chosen) return;
    output = chosen->GetState();
    if (IsBlending()) {
        // Both ends of the blend keep moving while the old camera is there; without it, the stored
        // state serves as a fixed start.
        const VirtualCamera* from = fromCamera.Get();
        output = CameraState::Blend(from ? from->GetState() : fromState, output,
                                    Ease(blendEase, blendElapsed / blendSeconds));
    }
    Object& self = GetObject();
    self.SetPosition(output.position);
    self.SetRotation(output.rotation);
    if (Camera* camera = GetComponent<Camera>()) {
        camera->fieldOfView = output.lens.fieldOfView;
        camera->nearClip = output.lens.nearClip;
        camera->farClip = output.lens.farClip;
    }
}

}  // namespace sw
