#pragma once

#include <vector>

#include "platform/math/Math.h"
#include "platform/physics/Collision.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace sw {

class FishingDataSO;

// Decides whether the angler faces water that can be cast into, by four probe rays cast from the probes' places
// along their own forward axes, and writes the answer into the hub's can-cast flag. It checks when the angler walks,
// turns or becomes idle, never on a still frame.
class WaterDetection : public Component {
public:
    static constexpr int kWaterLayer = 4;
    // Lengths of the probes: far, near, left and right.
    static constexpr float kFarLength = 65, kNearLength = 5.2f, kSideLength = 10;

    LayerMask IgnoreMe = 0;  // layers that the probes pass through
    FishingDataSO* fishingDataSO = nullptr;
    // Probes on foot and on a boat: far, near, left, right.
    Ref<Object> raycast, raycastClose, start, stop;
    Ref<Object> raycastBoat, raycastCloseBoat, startBoat, stopBoat;

    bool isRaycastOnWater = false;
    bool isNearWater = false;
    bool isLeftRayWater = false;
    bool isRightRayWater = false;
    Ref<Object> Player;

    void PerformCheck();
    // The walking probes rise for a boat's deck and come back down on land.
    void AdjustRaycastForBoat() { MoveProbes(1); }
    void AdjustRaycastForLand() { MoveProbes(-1); }

protected:
    void OnEnable() override;
    void OnStart() override;

private:
    bool IsOnWater(const Ref<Object>& probe, float length) const;
    void MoveProbes(float direction);
};

// Raises and lowers a river's water plane along a height profile, by the two points nearest a tracked object.
class RiverController : public Component {
public:
    std::vector<Vec4> pointsVector4;  // x, y, z of each point; at least ten
    std::vector<Vec3> points;
    std::vector<float> distancesList;
    Ref<Object> sphere;
    Ref<Object> WaterPlaneOrigin;
    bool test = false;  // follow the profile every frame
    int pointClosest = -1;
    float newHeight = 0;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void SetPlaneHeight(float height);
};

// Keeps its object on the water surface under its parent, after everything else has moved.
class KeepOnWater : public Component {
protected:
    void OnLateUpdate() override;
};

}  // namespace sw
