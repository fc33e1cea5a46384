/*
 * Tests for castable water with rays and sets the height of water planes and of objects floating
 * on them. WaterDetection reacts to movement, turning and fishing-state events, casts four rays
 * and passes their joint result to the shared fishing state. RiverController measures its points
 * at start, then blends the heights of the nearest two every frame. KeepOnWater places its object
 * by a downward ray, independently of the other two.
 */
#include "world/WaterDetection.h"

#include <algorithm>

#include "core/data/FishingDataSO.h"
#include "fishing/input/PlayerInput.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Object.h"

namespace sw {

void WaterDetection::OnEnable() {
    ListenWhileEnabled(MovementPlayerInput::OnJoystickMove, [this](float, float) { PerformCheck(); });
    ListenWhileEnabled(MovementPlayerInput::OnPlayerRotate, [this] { PerformCheck(); });
    // The hub must be assigned before the component is enabled, or the return to idle triggers no
    // check.
    if (fishingDataSO) {
        ListenWhileEnabled(fishingDataSO->fishingStateData.fishingStateDelegate,
                           [this](FishingState, FishingState now) {
                               if (now == FishingState::Idle) PerformCheck();
                           });
    }
}

void WaterDetection::OnStart() {
    Player = Engine::Current().FindWithTag("Player");
    PerformCheck();
}

bool WaterDetection::IsOnWater(const Ref<Object>& probe, float length) const {
    // A missing probe counts as no water, which is enough to forbid casting.
    if (!probe) return false;
    const auto hit = Physics().Raycast(probe->GetPosition(), probe->Forward(), length, ~IgnoreMe);
    // Only the first collider hit counts, so a bank or rock in front of the water fails the probe
    // unless its layer is in IgnoreMe.
    return hit && hit->collider && hit->collider->GetObject().GetLayer() == kWaterLayer;
}

void WaterDetection::PerformCheck() {
    if (!fishingDataSO) return;
    FishingStateData& state = fishingDataSO->fishingStateData;
    const bool boat = state.playerOnBoat;
    isRaycastOnWater = IsOnWater(boat ? raycastBoat : raycast, kFarLength);
    isNearWater = IsOnWater(boat ? raycastCloseBoat : raycastClose, kNearLength);
    isLeftRayWater = IsOnWater(boat ? startBoat : start, kSideLength);
    isRightRayWater = IsOnWater(boat ? stopBoat : stop, kSideLength);
    if (isRaycastOnWater && isNearWater && isLeftRayWater && isRightRayWater) {
        // This relies on the numeric order of FishingState: states after Boating never have the
        // flag raised here and keep its present value. Losing the water clears it in any state.
        if (static_cast<int>(state.GetFishingState()) <= static_cast<int>(FishingState::Boating)) {
            state.SetCanCastRod(true);
        }
    } else {
        state.SetCanCastRod(false);
    }
}

void WaterDetection::MoveProbes(float direction) {
    const auto lift = [direction](const Ref<Object>& probe, float height) {
        if (probe) probe->SetPosition(probe->GetPosition() + Vec3{0, height * direction, 0});
    };
    // The moves are relative, so each rise needs one matching descent: two rises in a row would
    // leave this probe 7 units up.
    lift(raycast, 3.5f);
    lift(start, 1);
    lift(stop, 1);
    lift(raycastClose, 0.7f);
}

namespace {

float Horizontal(Vec3 a, Vec3 b) { return glm::length(Vec2{a.x - b.x, a.z - b.z}); }

}  // namespace

void RiverController::OnStart() {
    points.clear();
    for (const Vec4& point : pointsVector4) points.emplace_back(point);
    distancesList.clear();
    const Vec3 tracked = sphere ? sphere->GetPosition() : Vec3{0};
    float nearest = 10000;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // One distance per point keeps both lists equally long, as OnUpdate writes by index
        // without growing the list.
        distancesList.push_back(Horizontal(points[i], tracked));
        if (distancesList[i] < nearest) {
            nearest = distancesList[i];
            pointClosest = static_cast<int>(i);
        }
    }
    // The tenth point gives the plane its starting height, which stays unless test is on.
    if (points.size() >= 10) SetPlaneHeight(points[9].y);
}

void RiverController::OnUpdate() {
    if (points.size() < 2 || !sphere) return;
    // Only the fully updated list decides, so the two nearest points are found once.
    const Vec3 tracked = sphere->GetLocalPosition();
    for (std::size_t i = 0; i < points.size(); ++i) distancesList[i] = Horizontal(points[i], tracked);
    std::vector<float> sorted = distancesList;
    std::ranges::sort(sorted);
    const auto indexOf = [this](float value) {
        // For equal distances the first match is returned, so both indices can name the same
        // point.
        return static_cast<std::size_t>(std::ranges::find(distancesList, value) - distancesList.begin());
    };
    const std::size_t first = indexOf(sorted[0]);
    const std::size_t second = indexOf(sorted[1]);
    const float d = Horizontal(tracked, points[first]);
    const float s = glm::length(points[first] - points[second]);
    // The weight grows from 0 at the nearest point to 0.5 at half the spacing. With s = 10 and d =
    // 2 it is 0.2, so heights 1 and 2 give 1.2. When both indices name one point, s is 0 and the
    // test avoids dividing by it.
    const float w = s > 0 ? std::min(d / (s / 2), 1.f) / 2 : 0.f;
    newHeight = (1 - w) * points[first].y + w * points[second].y;
    pointClosest = static_cast<int>(first);
    if (test && pointClosest != -1) SetPlaneHeight(newHeight + 0.001f);
}

void RiverController::SetPlaneHeight(float height) {
    if (!WaterPlaneOrigin) return;
    Vec3 position = WaterPlaneOrigin->GetPosition();
    position.y = height;
    WaterPlaneOrigin->SetPosition(position);
}

void KeepOnWater::OnLateUpdate() {
    Object* parent = GetObject().GetParent();
    if (!parent) return;
    // Starting 3 units above the parent lets the ray find the surface even when the parent is a
    // little below it. The mask admits only the water layer, so hulls and terrain are ignored.
    const auto hit = Physics().Raycast(parent->GetPosition() + Vec3{0, 3, 0}, Vec3{0, -1, 0}, PhysicsWorld::kUnlimited,
                                       MaskOf(WaterDetection::kWaterLayer));
    // The object takes the hit point's x and z too, which puts it straight above or below the
    // parent. Without a hit it stays where it was.
    if (hit) GetObject().SetPosition(hit->point + Vec3{0, 0.01f, 0});
}

}  // namespace sw
