#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/AssetKey.h"
#include "core/data/FishingTypes.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/async/Event.h"
#include "platform/async/Task.h"
#include "platform/physics/Collision.h"
#include "platform/scene/Component.h"

namespace sw {

class Animator;
class FishSO;
class FishingDataSO;
class Material;
struct Finger;

// Sets a trigger of a fish model's animator when it comes into being: the landed fish flaps, the hooked one thrashes.
class FishAnimatorController : public Component {
public:
    Ref<Animator> animator;
    std::string awakeSetTrigger;  // none when empty

protected:
    void OnCreate() override;
};

// The fish hanging on the catch panel: changes its idle motion now and then, and flaps when the player taps it.
class WinPanelHangingFishAnimatorController : public FishAnimatorController {
public:
    Vec2i hangRandomIntRange{0, 3};  // of the idle motions: the least, and one past the most
    float randomSwitchTimer = 4;     // seconds between changes
    SoundEvent flapSoundEvent;
    float randomSwitchCurTime = 0;
    LayerMask layerMask = 4096;  // the tappable fish's layer, 12

    void OnFingerTap(const Finger& finger);

protected:
    void OnEnable() override;
    void OnUpdate() override;
};

// Loads a fish's model by its key and keeps it under a parent until released: the base of the spawners, which say
// which model and when.
class FishModelSpawner : public Component {
public:
    FishingDataSO* fishingDataSO = nullptr;
    Ref<Object> parent;  // this object when empty
    AssetHandle handle;

    void SpawnFish();
    void ReleaseHandle();
    // The instance spawned, or null.
    Object* GetSpawned() const { return spawned ? &*spawned : nullptr; }

protected:
    virtual AssetReference modelToSpawn() const { return {}; }
    virtual void OnCreated() { SpawnFish(); }
    void OnCreate() override { OnCreated(); }
    void OnDestroy() override { ReleaseHandle(); }

private:
    Task<> Spawn(AssetReference key);
    Ref<Object> spawned;
    int generation = 0;  // a release outruns a load still in flight
};

// The landed fish, hanging from the line on the catch panel.
class WinPanelHangingFishSpawner : public FishModelSpawner {
protected:
    AssetReference modelToSpawn() const override;
};

// The landed fish in the player's hands: shown a moment after the hands take it, put away after they let go.
class WinPanelInHandsFishSpawner : public FishModelSpawner {
public:
    static inline Event<> OnFishSpawned;

    void OnFishingStateChanged(FishingState oldState, FishingState newState);

protected:
    AssetReference modelToSpawn() const override;
    void OnCreated() override {}
    void OnEnable() override;

private:
    Routine DelaySpawnFish(float delay);
};

// Sizes the catch panel's fish by the display scale of its weight.
class WinPanelFishScale : public Component {
public:
    FishingDataSO* fishingDataSO = nullptr;

protected:
    void OnCreate() override;
};

// A model for each species, and the first one for a species that has none.
class FishSet : public Component {
public:
    std::vector<std::pair<const FishSO*, AssetReference>> fishSet;

    AssetReference GetSetOrFirstIfMissing(const FishSO* fish) const;
};

// Receives the hooked fish's model under water: the follower that swims it toward the lure.
class FishFollowerController {
public:
    virtual ~FishFollowerController() = default;
    virtual void SetFishModel(Animator* fishAnim, Object& fishModel) = 0;
};

// The model sets of the underwater scene: the hooked fish's, and the smaller dummy's.
class FishModelManager : public Component {
public:
    Ref<FishSet> ActiveFishSet, DummyFishSet;
    FishFollowerController* fishFollowerController = nullptr;

    AssetReference GetFishModel(const FishSO* fish, bool dummy) const;
    void SetFollowerController(Object& instance);
};

// Holds the spawned fish under the main fish object, facing back along it.
class FishFixedRoot : public Component {
public:
    Ref<Object> fishSpawned;

protected:
    void OnStart() override;
};

// The model's jaw, where the line holds the fish.
class FishJaw : public Component {
public:
    Ref<Object> jawTransform;
    bool resetPositionRotationOnStart = false;

    void FindJawTransformInChildren(Object& root);

protected:
    void OnCreate() override { FindJawTransformInChildren(GetObject()); }
    void OnStart() override;

private:
    Routine ResetLine();
};

// Tells which species a model shows.
class FishSOProperty : public Component {
public:
    const FishSO* fishData = nullptr;
};

// The hooked fish of the spinning stage: the main model and a smaller dummy, both of the drawn species.
class FishDataSetUp : public Component {
public:
    FishingDataSO* fishingData = nullptr;
    Ref<FishModelManager> fishManager;
    Ref<Object> dummyFish, mainFish;
    const FishSO* fishDrawn = nullptr;
    bool debug = false;
    const FishSO* fishDebug = nullptr;
    float scale = 1;

protected:
    void OnStart() override;

private:
    Task<> SetUp(AssetReference model);
};

// The wet look of a model: a float of its own copies of its materials.
class FishChangeMaterialWetness : public Component {
public:
    std::vector<std::shared_ptr<Material>> newMats;
    float wetnessLevel = 1;
    bool isUnderwater = false;

protected:
    void OnCreate() override;
    void OnEnable() override;
};

// One fish drawn at random for the background, of the depth this place prefers.
class ChooseRandomFishModel : public Component {
public:
    std::vector<AssetReference> objectsToActivate;
    bool deepnessSensitive = true;
    WaterDepth prefferedtDepth = WaterDepth::Shallow;
    float scale = 1;
    Ref<Object> spawnedFish;

    // A model of the list, picked uniformly; none when the list is empty.
    AssetReference DrawRandom() const;

protected:
    void OnStart() override;

private:
    Task<> Spawn(AssetReference model);
};

// Moves an object through points, each leg taking its share of the whole time by its length.
class FishPointPath : public Component {
public:
    std::vector<Ref<Object>> pointsList;
    Ref<Object> follower;
    float travelTime = 10;
    float delay = 0;
    std::vector<float> distancesList, percentagesList;
    float timeInterval = 0;
    int i = 1;

    void ActivateNext();

protected:
    void OnStart() override;

private:
    Routine ActivateFollower();
};

// Starts a path follower on the same object a while after the scene begins.
class ActivatePathFollower : public Component {
public:
    float delay = 0;
    Ref<Component> follower;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Routine ActivateFollower();
};

}  // namespace sw
