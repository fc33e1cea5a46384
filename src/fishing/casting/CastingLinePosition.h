#pragma once

#include "core/data/FishingDataSO.h"
#include "platform/data/DataAsset.h"
#include "platform/math/Curve.h"
#include "platform/tween/PathFollower.h"

namespace sw {

// Flies the end of the line from the rod to the water along a path placed round the angler: at the cast it drops
// the path's end onto the water ahead, then moves the line end along the path at the speed of its curve, and on
// arrival sets the float stage or the underwater stage by the fishing method. Once started, the flight runs to its
// end whatever the state does meanwhile.
class CastingLinePosition : public Component {
public:
    Ref<PathComponent> bezierPath;  // on this object: its points are in this object's space
    EndOfPath endOfPathInstruction = EndOfPath::Stop;
    DataRef<FishingDataSO> fishingDataSO;
    Curve speedCurve = Curve::Constant(0, 1, 18);  // world units per second over the share flown
    float upWaterOffset = 0.021f;
    float distanceTravelled = 0;
    bool running = false;

    void OnFishingStateChanged(FishingState oldState, FishingState newState);
    void RunOnPathModified() { running = true; }
    void SetLastPointOnWater();
    void SetPosition();
    void CheckForEnd();

protected:
    void OnEnable() override;
    void OnPhysicsStep() override;
};

// Makes the line end, and the towed fish's place, follow its object.
class FishPositionTransformBased : public Component {
public:
    DataRef<FishingDataSO> fishingDataSO;

protected:
    void OnUpdate() override;
};

// Throws up a splash where its object enters the water.
class SpawnParticleOnWaterCollision : public Component {
public:
    AssetReference splashParticle;
    Event<> waterTouchEvent;

protected:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace sw
