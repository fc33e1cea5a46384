#pragma once

#include <vector>

#include "core/data/FishingDataSO.h"
#include "core/data/FishingEquipmentSO.h"
#include "fishing/float/FloatState.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/data/DataAsset.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Tween.h"

// What the player sees of the float: its model, the line tied to it, its dip, lean and shake by the float's state,
// the rings and drops on the water, and the rig that follows the line end on land. Each listens to the float's state
// or the fishing state while enabled.
namespace sw {

// Loads the active coarse float's model under a parent, and swaps it when the float is changed.
class FloatEquipmentManager : public Component {
public:
    static inline Event<Object&> OnPartSpawned;

    Ref<Object> assetParentTransform;
    DataRef<FishingEquipmentSO> fishingEquipmentSO;
    AssetHandle currentPartHandle;  // the loaded model's; releasing it takes the model away
    Ref<Object> currentPart;

    virtual void OnEquipmentChanged(FishingEquipmentPartSO* part, PartType partType);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    Task<> Spawn(AssetReference key);
    void OnModelSpawned(Object& model);
    std::uint64_t spawns = 0;  // a later change wins over a model still loading
};

// On each float model: where the line is tied.
class LinePoint : public Component {
public:
    Ref<Object> linePoint;
    Object* GetLinePoint() const { return linePoint.Get(); }
};

struct FloatStateRodLineData {
    FloatState floatState = FloatState::WaterIdle;
    float catenaryLineAParamter = 10;
    float catenarySmoothTime = 0.5f;
};

// Ties the line's end to the model's line point while the float is out, and eases the line's sag by float state.
class FloatLineController : public Component {
public:
    DataRef<FishingDataSO> fishingDataSO;
    Ref<Object> linePoint;
    std::vector<FloatStateRodLineData> floatStateRodLinesData;
    float lineSmoothTime = 0.12f;
    float lineWidth = 0.012f;
    Tween catenaryTween;
    bool updateLinePosition = false;

    void OnPartSpawned(Object& part);
    void OnFloatStateChanged(FloatState state);
    void OnFishingStateChanged(FishingState oldState, FishingState newState);

protected:
    void OnEnable() override;
    void OnLateUpdate() override;
};

// Keeps the float rig at the line end while the player is not fishing.
class FloatLandController : public Component {
public:
    DataRef<FishingDataSO> fishingDataSO;
    bool updatePosition = false;
    Ref<Object> linePoint;  // the spawned float's; the rig hangs by it, so that the line ends there

    void OnFishingStateChanged(FishingState oldState, FishingState newState);

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnLateUpdate() override;

private:
    void PlaceAtLineEnd();
};

// Puts the float model back at its place in the rig at every fishing state.
class FloatModelPosition : public Component {
public:
    Vec3 startPosition{0};
    DataRef<FishingDataSO> fishingDataSO;

    void SetStartPosition();

protected:
    void OnEnable() override;
};

// Dips the float under at the take and brings it back up.
class FloatDriftUpDown : public Component {
public:
    Vec3 posDuringTake{0, -0.12f, 0};
    Vec3 startPos{0};

    void ChangeDeep(FloatState state);

protected:
    void OnCreate() override;
    void OnEnable() override;
};

struct FloatStateRotateData {
    FloatState floatState = FloatState::WaterIdle;
    Vec3 rotateVector{0};   // degrees, after facing the drift
    float rotateSpeed = 1;  // degrees per physics step
};

// Leans the float the way it drifts.
class FloatRotateToPositionChange : public Component {
public:
    int updatePositionInterval = 5;  // physics steps
    std::vector<FloatStateRotateData> floatStateRotateData;
    float rotateSpeed = 0;
    Vec3 rotateVector{0};
    bool rotationEnabled = false;
    Vec3 lastPosition{0};
    int intervalCounter = 0;

    void OnFloatStateChanged(FloatState state);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnPhysicsStep() override;
};

struct FloatShakeData {
    std::vector<FloatState> floatStates;
    Vec3 punch{0.02f};
    float time = 0.5f;
    int vibrato = 10;
    float randomness = 90;
};

// Shakes the float over and over while its state has shake data; a change of state counts at the end of a shake.
class FloatShake : public Component {
public:
    std::vector<FloatShakeData> floatShakes;
    Tween tween;
    FloatState floatState = FloatState::LandIdle;

    virtual void FloatStateSetter(FloatState state) { floatState = state; }
    virtual void Bounce() {}
    const FloatShakeData* GetShakeData() const;

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    // Starts one shake of the kind of the variant; its end calls Repeat.
    void ShakeOnce(bool rotation);
};

class FloatShakePosition : public FloatShake {
public:
    void FloatStateSetter(FloatState state) override;
    void Bounce() override { ShakeOnce(false); }
};

class FloatShakeRotation : public FloatShake {
public:
    void FloatStateSetter(FloatState state) override;
    void Bounce() override { ShakeOnce(true); }
};

// The effects on the water round the float: the landing, drops at the nibbles with rings every 0.8 s, the float
// going under, and coming back up.
class FloatParticles : public Component {
public:
    AssetReference floatWaves;
    AssetReference floatLandOnWater;
    AssetReference floatSmallDrops;
    AssetReference floatEntersUnderwater;
    AssetReference floatBackOnWater;
    Ref<Object> middlePoint;
    DataRef<FishingDataSO> fishingDataSO;
    FloatState floatState = FloatState::LandIdle;
    float wavesInterval = 0.8f;

    void OnFloatStateChanged(FloatState state);
    // Where an effect goes: on the water's surface under the float's middle.
    Vec3 EffectPoint() const;

protected:
    void OnEnable() override;

private:
    void Spawn(const AssetReference& effect);
    void SpawnLater(AssetReference effect, float seconds);
    Routine Waves();
};

// Grows its particles with the float's speed while it is nibbled.
class FloatParticlesStartSizeModifierOnVelocity : public Component {
public:
    float scaleMultiplier = 2;
    float baseScale = 0.1f;
    Ref<Rigidbody> rb;
    FloatState floatState = FloatState::LandIdle;

    void SetFloatState(FloatState state) { floatState = state; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnPhysicsStep() override;

private:
    Ref<ParticleSystem> particles;
};

// Plays its particle systems in some float states and stops them in the others.
class FloatParticlesStartStopOnState : public Component {
public:
    std::vector<FloatState> enabledForStates;
    std::vector<Ref<ParticleSystem>> particleSystems;
    FloatState floatState = FloatState::LandIdle;

    void SetFloatState(FloatState state);

protected:
    void OnEnable() override;
};

// Switches an object on in some fishing states and off in the others.
class OnOffForFishingStates : public Component {
public:
    DataRef<FishingDataSO> fishingDataSO;
    Ref<Object> targetGO;
    std::vector<FishingState> enabledForStates;

    void OnStateChanged(FishingState oldState, FishingState newState);

protected:
    void OnCreate() override;
    void OnEnable() override;
};

}  // namespace sw
