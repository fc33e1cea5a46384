#pragma once

#include <vector>

#include "core/data/FishingDataSO.h"
#include "platform/data/DataAsset.h"
#include "platform/math/Curve.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/Component.h"

namespace sw {

// The shapes that a wire's segments can be made of.
enum class PrimitiveType { Sphere, Capsule, Cylinder, Cube, Plane, Quad };

// A wire that sags between two points as a hanging chain does, along world down whatever the direction of the
// chord. The base draws it as a mesh of one primitive per segment; the variants draw it with a line renderer.
class Catenary : public Component {
public:
    float wireRadius = 0.02f;
    float wireCatenary = 10;      // the chain's parameter: larger sags less
    float wireResolution = 0.1f;  // spacing of the points along the chord, world units
    PrimitiveType primitive = PrimitiveType::Cube;

    virtual void Regenerate(Vec3 p1, Vec3 p2);

    // The points from p1 to p2: one every wireResolution along the chord, lowered by the chain's sag.
    std::vector<Vec3> CalculatePoints(Vec3 p1, Vec3 p2) const;
    void GenerateWithPrimitive(const std::vector<Vec3>& points);
    void GenerateWithLine(const std::vector<Vec3>& points);
    static float GetHeightByPrimitive(PrimitiveType type);
    static float CosH(float t);
    static float calculateCatenary(float a, float x);
};

// The fishing line from the rod tip to the line end, whose end follows the hub's line end through a spring, so that
// the line swings after the float rather than jumping. Its look follows the rod data's parameters.
class FishingLine : public Catenary {
public:
    Ref<Object> rodEnd;
    DataRef<FishingDataSO> fishingDataSO;
    Ref<LineRenderer> lineRenderer;
    Vec3 lastEndPosition{0};
    Vec3 velocity{0};
    float smoothTime = 0.3f;

    void Regenerate(Vec3 p1, Vec3 p2) override;
    void UpdateCatenary(float value) { wireCatenary = value; }
    void UpdateLineWidth(float value);
    void UpdateSmoothTime(float value) { smoothTime = value; }
    void UpdateResolution(float value) { wireResolution = value; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnLateUpdate() override;
};

// A wire between two objects, redrawn every frame without smoothing.
class Line : public Catenary {
public:
    Ref<Object> startPoint;
    Ref<Object> endPoint;
    Ref<LineRenderer> lineRenderer;

    void Regenerate(Vec3 p1, Vec3 p2) override;

protected:
    void OnStart() override;
    void OnUpdate() override;
};

// One of the line's looks for a state: whether to change it, to what, and over how long.
struct FishingStateParameterData {
    bool shouldBeSet = false;
    float newValue = 0;
    float smoothToValueTime = 0;  // seconds
};

struct FishingStateRodLineData {
    FishingState fishingState = FishingState::Idle;
    FishingStateParameterData lineSmoothTime;
    FishingStateParameterData lineWidth;
    FishingStateParameterData lineCatenary;
    FishingStateParameterData lineResolution;
};

// Eases the line's look to the values of each state.
class FishingLineParametersChangeForStates : public Component {
public:
    DataRef<FishingDataSO> fishingDataSO;
    std::vector<FishingStateRodLineData> fishingStateRodLineData;

    void OnFishingStateChanged(FishingState oldState, FishingState newState);

protected:
    void OnEnable() override;
};

struct FishingStateTransformData {
    FishingState fishingState = FishingState::Idle;
    bool setForState = false;
    Vec3 position{0};  // local
    float positionSmoothTime = 0;
};

// Moves its object to a local place of each state.
class FishingStatePointPosition : public Component {
public:
    DataRef<FishingDataSO> fishingDataSO;
    std::vector<FishingStateTransformData> fishingStateTransformData;

    void OnFishingStateChanged(FishingState oldState, FishingState newState);

protected:
    void OnEnable() override;
};

// Lets the line hang straight down from the rod tip in some states.
class WanderingRodLinePosition : public Component {
public:
    std::vector<FishingState> enabledForStates;
    DataRef<FishingDataSO> fishingDataSO;
    Ref<Object> rodEnd;
    float lineLength = 0.6f;
    bool shouldUpdate = false;

    void OnFishingStateChanged(FishingState oldState, FishingState newState);

protected:
    void OnEnable() override;
    void OnUpdate() override;
};

// Draws a line renderer through a list of objects.
class LineRendererTransformPositions : public Component {
public:
    std::vector<Ref<Object>> positions;
    Ref<LineRenderer> lineRenderer;

protected:
    void OnCreate() override;
    void OnLateUpdate() override;
};

// Pulls its object to the rod tip, across and up at the speeds of its curves over the progress made, then leaves.
class MoveToRodEnd : public Component {
public:
    DataRef<FishingDataSO> fishingDataSO;
    Curve xzSpeedCurve = Curve::Constant(0, 1, 4);
    Curve ySpeedCurve = Curve::Constant(0, 1, 2);
    float startDistance = 0;

    float CurrentDistance() const;

protected:
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace sw
