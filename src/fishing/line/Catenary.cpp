/*
 * Computes a sagging curve between two world points and shows it as a mesh of joined segments or
 * through a line renderer. The other components feed it: they write the line end and the line's
 * parameters into the shared rod data by fishing state, and FishingLine listens to that data and
 * redraws each frame from the rod's end to a smoothed line end. Two helpers stand apart from the
 * curve, one copying object positions into a line renderer, the other drawing an object towards
 * the rod's tip.
 */
#include "fishing/line/Catenary.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/Collider.h"
#include "platform/render/Drawable.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Engine.h"
#include "platform/tween/SmoothDamp.h"
#include "platform/tween/Tween.h"

namespace sw {
namespace {

bool Contains(const std::vector<FishingState>& states, FishingState state) {
    return std::ranges::find(states, state) != states.end();
}

// Steps towards the target without overshooting: 5 away with a step of 2 leaves 3, while 1 away
// lands exactly on it. The zero test keeps the division below from running on equal points.
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const Vec3 way = to - from;
    const float length = glm::length(way);
    if (length <= maxStep || length == 0) return to;
    return from + way / length * maxStep;
}

// The shortest turn that takes world up onto a direction of unit length.
Quat FromUpTo(Vec3 direction) {
    // A quaternion of 1 + cosine and the cross product, once normalised, holds half the angle
    // between the two directions. For a horizontal direction the cosine is 0 and the axis has
    // length 1, which gives a turn of 90 degrees. Straight down, all four parts near 0 and cannot
    // be normalised, hence the fixed half turn.
    const float cosine = glm::dot(kUp, direction);
    if (cosine < -0.9999f) return AngleAxis(180, kRight);
    const Vec3 axis = glm::cross(kUp, direction);
    return glm::normalize(Quat{1 + cosine, axis.x, axis.y, axis.z});
}

}  // namespace

float Catenary::CosH(float t) { return (std::exp(t) + std::exp(-t)) / 2; }

// The parameter a must not be 0. The larger it is, the flatter the curve over the same span.
float Catenary::calculateCatenary(float a, float x) { return a * CosH(x / a); }

float Catenary::GetHeightByPrimitive(PrimitiveType type) {
    return type == PrimitiveType::Capsule || type == PrimitiveType::Cylinder ? 2.f : 1.f;
}

// Places points every wireResolution along the straight line from p1 to p2, then lowers the inner
// ones. The resolution must be above 0. The last gap takes up the remainder: a distance of 2.2 at
// 0.5 gives 5 points, at 0, 0.5, 1, 1.5 and 2.2. A distance shorter than one step gives a single
// point, which ends up as p2.
std::vector<Vec3> Catenary::CalculatePoints(Vec3 p1, Vec3 p2) const {
    const float d = glm::length(p2 - p1);
    const int n = std::max(1, static_cast<int>(d / wireResolution + 1));
    std::vector<Vec3> points(static_cast<std::size_t>(n));
    points.front() = p1;
    points.back() = p2;
    // Points that almost coincide get no direction, which avoids dividing by a length near 0.
    const Vec3 u = d > 0.00001f ? (p2 - p1) / d : Vec3{0};
    const float a = wireCatenary;
    for (int k = 1; k + 1 < n; ++k) {
        const float h = static_cast<float>(k) * wireResolution;
        // The drop is 0 at both ends and greatest halfway, where h equals d / 2. With a distance
        // of 10, the middle hangs about 1.28 lower for a = 10 and about 2.72 lower for a = 5.
        const float drop = calculateCatenary(a, d / 2) - calculateCatenary(a, h - d / 2);
        points[static_cast<std::size_t>(k)] = p1 + u * h - Vec3{0, drop, 0};
    }
    return points;
}

void Catenary::Regenerate(Vec3 p1, Vec3 p2) { GenerateWithPrimitive(CalculatePoints(p1, p2)); }

void Catenary::GenerateWithPrimitive(const std::vector<Vec3>& points) {
    // Flat shapes have no thickness to stretch into a wire. The replacement is stored in the
    // member, so it lasts beyond this call.
    if (primitive == PrimitiveType::Plane || primitive == PrimitiveType::Quad) primitive = PrimitiveType::Cube;
    const std::shared_ptr<Mesh> shape =
        primitive == PrimitiveType::Cube ? Mesh::Cube() : Mesh::Sphere(GetHeightByPrimitive(primitive) / 2, 4, 6);
    const float h = GetHeightByPrimitive(primitive);

    Object& object = GetObject();
    // The object moves before its matrix is read: the points are in world space, and the vertices
    // must be relative to the new place.
    object.SetPosition((points.front() + points.back()) / 2.f);
    const Mat4 worldToLocal = object.WorldToLocal();
    auto mesh = std::make_shared<Mesh>();
    const auto templateCount = static_cast<std::uint32_t>(shape->positions.size());
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec3 segment = points[i + 1] - points[i];
        const float length = glm::length(segment);
        const Quat rotation = length > 0 ? FromUpTo(segment / length) : kNoRotation;
        // Read from the last factor to the first: the shape is raised by half its height to stand
        // on the origin, scaled to the segment's length and the wire's width, turned along the
        // segment and moved to its first point. A shape 2 high for a segment of 0.5 is scaled by
        // 0.25.
        const Mat4 place = worldToLocal * glm::translate(Mat4{1}, points[i]) * glm::mat4_cast(rotation) *
                           glm::scale(Mat4{1}, Vec3{2 * wireRadius, length / h, 2 * wireRadius}) *
                           glm::translate(Mat4{1}, Vec3{0, h / 2, 0});
        // Each segment adds its own copy of the vertices, so its indices shift past the earlier
        // copies: with 24 vertices a copy, index 5 of the third segment becomes 53.
        const auto offset = static_cast<std::uint32_t>(i) * templateCount;
        for (std::size_t v = 0; v < shape->positions.size(); ++v) {
            mesh->positions.push_back(Vec3(place * Vec4(shape->positions[v], 1)));
            if (v < shape->normals.size()) mesh->normals.push_back(rotation * shape->normals[v]);
            if (v < shape->uvs.size()) mesh->uvs.push_back(shape->uvs[v]);
        }
        for (std::uint32_t index : shape->indices) mesh->indices.push_back(index + offset);
    }
    mesh->MarkChanged();
    auto& renderer = RequireComponent<MeshRenderer>();
    renderer.mesh = mesh;
    if (renderer.materials.empty()) renderer.SetMaterial(Material::Lit(Rgb(0x2B2B2B)));
    if (auto* collider = GetComponent<MeshCollider>()) collider->SetMesh(mesh->positions, mesh->indices);
}

void Catenary::GenerateWithLine(const std::vector<Vec3>& points) {
    auto& line = RequireComponent<LineRenderer>();
    line.SetPositionCount(static_cast<int>(points.size()));
    for (std::size_t i = 0; i < points.size(); ++i) line.SetPosition(static_cast<int>(i), points[i]);
}

void FishingLine::OnCreate() { lineRenderer = GetComponent<LineRenderer>(); }

void FishingLine::OnEnable() {
    RodData& rod = fishingDataSO->rodData;
    ListenWhileEnabled(rod.onCatenaryLineAParameterChanged, [this](float value) { UpdateCatenary(value); });
    ListenWhileEnabled(rod.onLineWidthChanged, [this](float value) { UpdateLineWidth(value); });
    ListenWhileEnabled(rod.onLineSmoothTimeChanged, [this](float value) { UpdateSmoothTime(value); });
    ListenWhileEnabled(rod.onLineResolutionChanged, [this](float value) { UpdateResolution(value); });
}

// Starts the smoothing at the real line end, so that the line does not sweep in from a stale
// position.
void FishingLine::OnStart() { lastEndPosition = fishingDataSO->rodData.GetLineEndPosition(); }

// Only the far end lags behind its target; the near end is taken straight from rodEnd, so the line
// never parts from the rod. The velocity carries over between frames as part of the smoothing.
void FishingLine::OnLateUpdate() {
    const float dt = Time().deltaTime;
    lastEndPosition =
        SmoothDamp(lastEndPosition, fishingDataSO->rodData.GetLineEndPosition(), velocity, smoothTime, dt);
    if (rodEnd) Regenerate(rodEnd->GetPosition(), lastEndPosition);
}

void FishingLine::Regenerate(Vec3 p1, Vec3 p2) {
    if (lineRenderer) lineRenderer->SetPositions(CalculatePoints(p1, p2));
}

void FishingLine::UpdateLineWidth(float value) {
    if (lineRenderer) lineRenderer->SetWidth(value);
}

void Line::OnStart() { lineRenderer = GetComponent<LineRenderer>(); }

void Line::OnUpdate() {
    if (startPoint && endPoint) Regenerate(startPoint->GetPosition(), endPoint->GetPosition());
}

void Line::Regenerate(Vec3 p1, Vec3 p2) {
    if (lineRenderer) lineRenderer->SetPositions(CalculatePoints(p1, p2));
}

void FishingLineParametersChangeForStates::OnEnable() {
    ListenWhileEnabled(
        fishingDataSO->fishingStateData.fishingStateDelegate,
        [this](FishingState oldState, FishingState newState) { OnFishingStateChanged(oldState, newState); });
}

void FishingLineParametersChangeForStates::OnFishingStateChanged(FishingState, FishingState newState) {
    // The first entry for the state wins, and a state without one leaves the parameters as they
    // are.
    const auto entry = std::ranges::find(fishingStateRodLineData, newState, &FishingStateRodLineData::fishingState);
    if (entry == fishingStateRodLineData.end()) return;
    RodData& rod = fishingDataSO->rodData;
    // Each change tweens on its own: a later one on the same value runs beside an earlier one.
    const auto ease = [this](const FishingStateParameterData& parameter, float from, auto set) {
        if (!parameter.shouldBeSet) return;
        // The tween starts from the value in force now, so a change of state causes no jump. The
        // setters hold the rod data by reference, so that data must outlive the tween.
        Tween::Value(*this, from, parameter.newValue, parameter.smoothToValueTime, set);
    };
    ease(entry->lineSmoothTime, rod.GetLineSmoothTime(), [&rod](float value) { rod.SetLineSmoothTime(value); });
    ease(entry->lineWidth, rod.GetLineWidth(), [&rod](float value) { rod.SetLineWidth(value); });
    ease(entry->lineCatenary, rod.GetCatenaryLineAParameter(),
         [&rod](float value) { rod.SetCatenaryLineAParameter(value); });
    ease(entry->lineResolution, rod.GetLineResolution(), [&rod](float value) { rod.SetLineResolution(value); });
}

void FishingStatePointPosition::OnEnable() {
    ListenWhileEnabled(
        fishingDataSO->fishingStateData.fishingStateDelegate,
        [this](FishingState oldState, FishingState newState) { OnFishingStateChanged(oldState, newState); });
}

void FishingStatePointPosition::OnFishingStateChanged(FishingState, FishingState newState) {
    const auto entry = std::ranges::find(fishingStateTransformData, newState, &FishingStateTransformData::fishingState);
    if (entry == fishingStateTransformData.end() || !entry->setForState) return;
    Tween::LocalMove(GetObject(), entry->position, entry->positionSmoothTime);
}

void WanderingRodLinePosition::OnEnable() {
    ListenWhileEnabled(
        fishingDataSO->fishingStateData.fishingStateDelegate,
        [this](FishingState oldState, FishingState newState) { OnFishingStateChanged(oldState, newState); });
}

void WanderingRodLinePosition::OnFishingStateChanged(FishingState, FishingState newState) {
    // Decided only when the state changes; enabling the component does not evaluate the current
    // state.
    shouldUpdate = Contains(enabledForStates, newState);
}

void WanderingRodLinePosition::OnUpdate() {
    if (!shouldUpdate || !rodEnd) return;
    // Hangs the end straight below the rod: a rod end at height 3 with a length of 1.2 puts it at
    // 1.8. In other states the shared value is left to whoever else sets it.
    fishingDataSO->rodData.SetLineEndPosition(rodEnd->GetPosition() + Vec3{0, -lineLength, 0});
}

void LineRendererTransformPositions::OnCreate() {
    if (lineRenderer) lineRenderer->SetPositionCount(static_cast<int>(positions.size()));
}

void LineRendererTransformPositions::OnLateUpdate() {
    if (!lineRenderer) return;
    // An unset entry keeps its index, so the points after it do not shift.
    for (std::size_t i = 0; i < positions.size(); ++i) {
        if (positions[i]) lineRenderer->SetPosition(static_cast<int>(i), positions[i]->GetPosition());
    }
}

float MoveToRodEnd::CurrentDistance() const {
    return glm::length(fishingDataSO->rodData.GetRodEndPosition() - GetObject().GetPosition());
}

// The distance at the start is the fixed measure of progress: with 4 at the start and 1 left,
// progress is 0.75. It falls below 0 if the tip moves further away than it was at first.
void MoveToRodEnd::OnStart() { startDistance = CurrentDistance(); }

void MoveToRodEnd::OnUpdate() {
    // Starting at the tip there is nowhere to go.
    const float progress = startDistance > 0 ? 1 - CurrentDistance() / startDistance : 1;
    if (progress >= 0.999f) {
        Engine::Current().Destroy(*this);
        return;
    }
    Object& object = GetObject();
    const Vec3 tip = fishingDataSO->rodData.GetRodEndPosition();
    const float dt = Time().deltaTime;
    Vec3 at = object.GetPosition();
    // The horizontal and the vertical way have their own speeds, so the path can bend. Both curves
    // need a speed above 0 at progress 0, or that part of the move does not begin by itself. The
    // tip is read anew each frame, so a moving rod is followed.
    at = MoveTowards(at, {tip.x, at.y, tip.z}, xzSpeedCurve.Evaluate(progress) * dt);
    at = MoveTowards(at, {at.x, tip.y, at.z}, ySpeedCurve.Evaluate(progress) * dt);
    object.SetPosition(at);
}

}  // namespace sw
