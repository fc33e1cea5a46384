/*
 * Carries the line end to the water and tells the rest of the game when it arrives. The casting
 * state makes SetLastPointOnWater() rewrite the path's last point; the path's change event then
 * sets running, and the physics step advances the distance, writes the line end to the rod data
 * and checks for arrival. Two small components beside it tie the line end to an object and make
 * the splash.
 */
#include "fishing/casting/CastingLinePosition.h"

#include <algorithm>

#include "platform/assets/AssetCatalog.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace sw {
namespace {
constexpr int kWaterLayer = 4;
}

void CastingLinePosition::OnEnable() {
    ListenWhileEnabled(
        fishingDataSO->fishingStateData.fishingStateDelegate,
        [this](FishingState oldState, FishingState newState) { OnFishingStateChanged(oldState, newState); });
    if (bezierPath) ListenWhileEnabled(bezierPath->onModified, [this] { RunOnPathModified(); });
}

void CastingLinePosition::OnFishingStateChanged(FishingState, FishingState newState) {
    if (newState == FishingState::Casting) SetLastPointOnWater();
}

void CastingLinePosition::SetLastPointOnWater() {
    if (!bezierPath || bezierPath->NumPoints() == 0) return;
    const std::size_t last = bezierPath->NumPoints() - 1;
    Object& object = GetObject();
    Vec3 point = bezierPath->GetPoint(last);
    // The probe starts 4 units above the path's end in this object's space and falls straight down
    // in the world, seeing the water layer alone. With no water below, the point keeps its place
    // but is still written, so the flight starts anyway.
    const Vec3 above = object.TransformPoint(point + Vec3{0, 4, 0});
    if (const auto hit = Physics().Raycast(above, -kUp, PhysicsWorld::kUnlimited, 1u << kWaterLayer)) {
        point = object.InverseTransformPoint(hit->point + kUp * upWaterOffset);
    }
    // Writing the point starts the flight.
    bezierPath->SetPoint(last, point);
}

void CastingLinePosition::OnPhysicsStep() {
    if (!running || !bezierPath) return;
    const float length = bezierPath->Length();
    // A path of no length is flown at once.
    const float share = length > 0 ? distanceTravelled / length : 1;
    // The share is taken before this step's advance. At a constant speed of 18, a path of 36 units
    // takes about two seconds.
    distanceTravelled += speedCurve.Evaluate(share) * Time().deltaTime;
    SetPosition();
    CheckForEnd();
}

void CastingLinePosition::SetPosition() {
    // The last step may pass the end: 10.2 travelled on a path of 10 is placed at 10.
    const float distance = std::min(distanceTravelled, bezierPath->Length());
    fishingDataSO->rodData.SetLineEndPosition(bezierPath->GetPointAtDistance(distance, endOfPathInstruction));
}

void CastingLinePosition::CheckForEnd() {
    if (distanceTravelled < bezierPath->Length()) return;
    // Back to zero, so that the next flight begins at the start of the path.
    distanceTravelled = 0;
    running = false;
    FishingDataSO& hub = *fishingDataSO;
    switch (hub.fishingGeneralData.GetFishingMethod()) {
        case FishingMethod::Coarse: hub.fishingStateData.SetFishingState(FishingState::Floating); break;
        case FishingMethod::Spin: hub.fishingStateData.SetFishingState(FishingState::Spinning); break;
    }
}

void FishPositionTransformBased::OnUpdate() {
    const Vec3 at = GetObject().GetPosition();
    fishingDataSO->fishTowingData.fishWorldPosition = at;
    fishingDataSO->rodData.SetLineEndPosition(at);
}

void SpawnParticleOnWaterCollision::OnTriggerEnter(Collider& other) {
    if (other.GetObject().GetLayer() != kWaterLayer) return;
    const Vec3 at = GetObject().GetPosition();
    const Quat rotation = GetObject().GetRotation();
    // The pose is copied first because the object may move while the splash loads. It is passed as
    // arguments, which live in the coroutine's frame, whereas captures would die with the
    // temporary lambda.
    Forget([](AssetReference key, Vec3 at, Quat rotation) -> Task<> {
        Ref<Object> splash = co_await Assets().Instantiate(key);
        splash->SetPosition(at);
        splash->SetRotation(rotation);
    }(splashParticle, at, rotation));
    waterTouchEvent.Raise();
}

}  // namespace sw
