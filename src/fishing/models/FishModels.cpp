/*
 * Puts fish models into the scene and drives their look and motion. Spawners ask a virtual method
 * for an asset key, load it asynchronously and use a generation counter to drop loads that a later
 * spawn or release has overtaken. The spinning stage instead picks one key from a fish set and
 * instantiates it twice, then hands the main model to the follower controller and flags the
 * dummy's jaw. The remaining components work on a model or object in place: animator triggers, jaw
 * pose, material wetness, a random background fish, and movement along points or a path after a
 * delay.
 */
#include "fishing/models/FishModels.h"

#include "common/Log.h"
#include "core/data/FishSO.h"
#include "core/data/FishingDataSO.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSystem.h"
#include "platform/data/DataLibrary.h"
#include "platform/input/InputSystem.h"
#include "platform/math/Random.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderers.h"
#include "platform/scene/Object.h"
#include "platform/tween/PathFollower.h"
#include "platform/tween/Tween.h"

namespace sw {

void FishAnimatorController::OnCreate() {
    // An animator assigned beforehand is kept; the lookup is just a fallback. The hanging fish's
    // controller inherits this step unchanged, so its start trigger is set here too.
    if (!animator) animator = Ref<Animator>(GetComponent<Animator>());
    if (animator && !awakeSetTrigger.empty()) animator->SetTrigger(awakeSetTrigger);
}

void WinPanelHangingFishAnimatorController::OnEnable() {
    if (InputSystem::Running()) {
        ListenWhileEnabled(Input().OnFingerTap, [this](const Finger& finger) { OnFingerTap(finger); });
    }
}

void WinPanelHangingFishAnimatorController::OnUpdate() {
    randomSwitchCurTime += Time().deltaTime;
    // Time keeps adding up while there is no animator, so an overdue change comes on the first
    // update that has one.
    if (randomSwitchTimer > randomSwitchCurTime || !animator) return;
    // The upper bound is exclusive: the default range {0, 3} gives 0, 1 or 2. The number is set
    // before the trigger so that the switch finds the new motion already chosen.
    animator->SetInteger("winPanelHangRandom", Random::Shared().Range(hangRandomIntRange.x, hangRandomIntRange.y));
    animator->SetTrigger("winPanelHangRandomSwitch");
    randomSwitchCurTime = 0;
}

void WinPanelHangingFishAnimatorController::OnFingerTap(const Finger& finger) {
    Camera* camera = Camera::Main();
    if (!camera || !PhysicsWorld::Running()) return;
    const ScreenRay ray = camera->ScreenPointToRay(finger.position);
    const auto hit = Physics().Raycast(ray.origin, ray.direction, 5, layerMask);
    // The ray has to hit this object's parent, so the collider belongs there and not on the
    // animated model. The null test on the hit comes first, because a fish without a parent would
    // otherwise match a hit without an object.
    if (!hit || !hit->object || hit->object != GetObject().GetParent()) return;
    if (animator) animator->SetTrigger("winPanelTapFish");
    if (flapSoundEvent && AudioSystem::Running()) Audio().Play(flapSoundEvent);
}

void FishModelSpawner::SpawnFish() {
    const AssetReference key = modelToSpawn();
    if (!key) return;
    Forget(Spawn(key));
}

// Each call takes a new number and compares it after the load. If load 1 is pending and a release
// moves the counter to 2, load 1 finds 1 != 2, gives its handle back and creates nothing.
Task<> FishModelSpawner::Spawn(AssetReference key) {
    const auto alive = KeepAlive();
    const int mine = ++generation;
    AssetHandle loaded = co_await Assets().Load(key);
    if (IsDestroyed() || mine != generation) {
        Assets().Release(loaded);
        co_return;
    }
    // The previous model's handle is let go once the new asset has loaded, not when the spawn is
    // asked for. ReleaseHandle advances the counter, so this load's number is put back afterwards.
    ReleaseHandle();
    generation = mine;
    handle = loaded;
    Object* under = parent ? &*parent : &GetObject();
    spawned = co_await Assets().Instantiate(handle, under);
}

void FishModelSpawner::ReleaseHandle() {
    // Advancing the counter comes before anything else and happens even with no valid handle,
    // since a load may be in flight that has not stored its handle yet.
    ++generation;
    spawned = {};
    if (handle.IsValid()) Assets().Release(handle);
}

AssetReference WinPanelHangingFishSpawner::modelToSpawn() const {
    return fishingDataSO && fishingDataSO->fish ? fishingDataSO->fish->winPanelHangingAsset : AssetReference{};
}

AssetReference WinPanelInHandsFishSpawner::modelToSpawn() const {
    return fishingDataSO && fishingDataSO->fish ? fishingDataSO->fish->winPanelInHandsAsset : AssetReference{};
}

void WinPanelInHandsFishSpawner::OnEnable() {
    if (!fishingDataSO) return;
    ListenWhileEnabled(
        fishingDataSO->fishingStateData.fishingStateDelegate,
        [this](FishingState oldState, FishingState newState) { OnFishingStateChanged(oldState, newState); });
}

void WinPanelInHandsFishSpawner::OnFishingStateChanged(FishingState oldState, FishingState newState) {
    if (newState == FishingState::WinPanelHoldInHands) {
        StartRoutine(DelaySpawnFish(1.2f));
    } else if (oldState == FishingState::WinPanelHoldInHands) {
        // The longer delay keeps the release behind the spawn even when the state is left early:
        // entered at 0 s and left at 0.5 s, the spawn starts at 1.2 s and the release comes at 2.5
        // s.
        Invoke(2.0, [this] { ReleaseHandle(); });
    }
}

Routine WinPanelInHandsFishSpawner::DelaySpawnFish(float delay) {
    co_await WaitSeconds(delay);
    SpawnFish();
    // SpawnFish starts the load without waiting for it, so a listener can't count on GetSpawned
    // returning a model yet.
    OnFishSpawned.Raise();
}

void WinPanelFishScale::OnCreate() {
    if (!fishingDataSO) return;
    const float s = fishingDataSO->GetFishWinPanelData().fishScale;
    GetObject().SetLocalScale(Vec3{s});
}

// Species are compared by pointer and the first match wins, so a second entry for the same species
// is never reached. The order of the list matters, as its front entry is the fallback.
AssetReference FishSet::GetSetOrFirstIfMissing(const FishSO* fish) const {
    for (const auto& [species, model] : fishSet) {
        if (species == fish) return model;
    }
    return fishSet.empty() ? AssetReference{} : fishSet.front().second;
}

AssetReference FishModelManager::GetFishModel(const FishSO* fish, bool dummy) const {
    const Ref<FishSet>& set = dummy ? DummyFishSet : ActiveFishSet;
    return set ? set->GetSetOrFirstIfMissing(fish) : AssetReference{};
}

void FishModelManager::SetFollowerController(Object& instance) {
    if (!fishFollowerController) return;
    fishFollowerController->SetFishModel(instance.GetComponentInChildren<Animator>(true), instance);
}

void FishFixedRoot::OnStart() {
    const auto& children = GetObject().GetChildren();
    // With no child yet, fishSpawned is left alone; FishDataSetUp::SetUp assigns it after
    // instantiating the main model.
    if (children.empty()) return;
    fishSpawned = Ref<Object>(*children.front());
    fishSpawned->SetLocalPosition(Vec3{0});
    fishSpawned->SetLocalEulerAngles({0, 180, 0});
}

void FishJaw::FindJawTransformInChildren(Object& root) {
    if (Object* jaw = root.FindDescendant("Jaw")) jawTransform = Ref<Object>(*jaw);
}

void FishJaw::OnStart() {
    // FishDataSetUp::SetUp raises this flag on the dummy after instantiating it; it has an effect
    // only if it is set before this runs.
    if (!resetPositionRotationOnStart) return;
    GetObject().SetLocalPosition(Vec3{0});
    GetObject().SetLocalEulerAngles(Vec3{0});
    StartRoutine(ResetLine());
}

Routine FishJaw::ResetLine() {
    co_await WaitSeconds(0.1);
    // The second child is the one straightened, so a jaw with fewer than two children is left as
    // it is. Only its sideways offset is cleared: (0.02, -0.1, 0.3) becomes (0, -0.1, 0.3), with
    // no rotation.
    if (!jawTransform || jawTransform->GetChildren().size() < 2) co_return;
    Object& lower = *jawTransform->GetChildren()[1];
    Vec3 at = lower.GetLocalPosition();
    at.x = 0;
    lower.SetLocalPosition(at);
    lower.SetLocalEulerAngles(Vec3{0});
}

void FishDataSetUp::OnStart() {
    // In debug the scale set on the component stands; otherwise the fishing data overrides both
    // species and scale. A null species still gets a model, the first of the set.
    if (debug) {
        fishDrawn = fishDebug;
    } else if (fishingData) {
        fishDrawn = fishingData->fish.Get();
        scale = fishingData->GetFishWinPanelData().fishScale;
    }
    if (!fishManager || !fishManager->ActiveFishSet) return;
    Forget(SetUp(fishManager->ActiveFishSet->GetSetOrFirstIfMissing(fishDrawn)));
}

Task<> FishDataSetUp::SetUp(AssetReference model) {
    const auto alive = KeepAlive();
    if (!model || !mainFish || !dummyFish) co_return;
    const Ref<Object> main = co_await Assets().Instantiate(model, &*mainFish);
    const Ref<Object> dummy = co_await Assets().Instantiate(model, &*dummyFish);
    if (!main || !dummy || IsDestroyed()) co_return;
    // The follower gets the main model before it is activated and scaled.
    if (fishManager) fishManager->SetFollowerController(*main);
    main->SetActive(true);
    dummy->SetActive(true);
    main->SetLocalScale(Vec3{scale});
    // The dummy is the same model at 0.6 of the size: a scale of 1.5 gives it 0.9.
    dummy->SetLocalScale(Vec3{scale * 0.6f});
    // The fixed root is looked for on the holder object, the jaw on the instantiated model itself.
    if (auto* root = mainFish->GetComponent<FishFixedRoot>()) root->fishSpawned = main;
    if (auto* jaw = dummy->GetComponent<FishJaw>()) jaw->resetPositionRotationOnStart = true;
}

void FishChangeMaterialWetness::OnCreate() {
    auto* skin = GetObject().GetComponentInChildren<SkinnedMeshRenderer>(true);
    if (!skin) return;
    // Copies, so that the wet look of this model leaves the others dry.
    for (auto& material : skin->materials) material = material->Clone();
    // The list shares its pointers with the renderer, so a float set through newMats shows on the
    // skin.
    newMats = skin->materials;
}

void FishChangeMaterialWetness::OnEnable() {
    // Read on enabling, so the flag and the wetness level must be set before then.
    if (!isUnderwater) return;
    for (const auto& material : newMats) {
        material->SetFloat("_Wetnes", wetnessLevel);
        // What the lit surface shows of it: a wet skin shines.
        material->SetFloat("_Shine", std::min(1.f, material->GetFloat("_Shine", 0.3f) + 0.3f * wetnessLevel));
    }
}

namespace {

// The species whose model a key is, or null.
const FishSO* SpeciesOfModel(const AssetReference& model) {
    std::vector<FishSO*> species;
    try {
        species = Data().GetAll<FishSO>();
    } catch (const std::logic_error&) {
        return nullptr;  // no game data loaded
    }
    for (const FishSO* fish : species) {
        for (const AssetReference* key :
             {&fish->fastTapAsset, &fish->winPanelHangingAsset, &fish->winPanelInHandsAsset, &fish->underwaterAsset}) {
            if (*key == model) return fish;
        }
    }
    return nullptr;
}

}  // namespace

AssetReference ChooseRandomFishModel::DrawRandom() const {
    if (objectsToActivate.empty()) return {};
    // The upper bound is exclusive, so a list of three gives index 0, 1 or 2 and never runs past
    // the end.
    return objectsToActivate[static_cast<std::size_t>(
        Random::Shared().Range(0, static_cast<int>(objectsToActivate.size())))];
}

void ChooseRandomFishModel::OnStart() {
    AssetReference model = DrawRandom();
    if (deepnessSensitive) {
        // Drawn among those of the depth alone: drawing again until one comes up never ends when there is none.
        std::vector<AssetReference> ofDepth;
        for (const AssetReference& each : objectsToActivate) {
            const FishSO* fish = SpeciesOfModel(each);
            // A key that belongs to no species is left out. A key listed twice is kept twice and
            // doubles its chance: A, A, B gives A two times in three.
            if (fish && fish->preferredWaterDepth == prefferedtDepth) ofDepth.push_back(each);
        }
        if (ofDepth.empty()) {
            Log::Error("No fish model of depth {} to choose from", static_cast<int>(prefferedtDepth));
            return;
        }
        model = ofDepth[static_cast<std::size_t>(Random::Shared().Range(0, static_cast<int>(ofDepth.size())))];
    }
    if (model) Forget(Spawn(model));
}

Task<> ChooseRandomFishModel::Spawn(AssetReference model) {
    const auto alive = KeepAlive();
    const Ref<Object> fish = co_await Assets().Instantiate(model, &GetObject());
    if (!fish) co_return;
    spawnedFish = fish;
    fish->SetLocalScale(Vec3{scale});
}

void FishPointPath::OnStart() {
    distancesList.clear();
    percentagesList.clear();
    float total = 0;
    for (std::size_t p = 1; p < pointsList.size(); ++p) {
        const float distance = glm::distance(pointsList[p - 1]->GetPosition(), pointsList[p]->GetPosition());
        distancesList.push_back(distance);
        total += distance;
    }
    // Shares are fractions of the whole length, and entry 0 is the leg from point 0 to point 1.
    // Legs of 3 and 1 give 0.75 and 0.25, so a travelTime of 10 makes them 7.5 and 2.5 seconds.
    // Points that all coincide give shares of 0 instead of a division by zero.
    for (const float distance : distancesList) percentagesList.push_back(total > 0 ? distance / total : 0);
    StartRoutine(ActivateFollower());
}

Routine FishPointPath::ActivateFollower() {
    co_await WaitSeconds(delay);
    // i is the point being moved to, and its leg's share sits at i - 1, hence the lower bound of
    // 1.
    if (!follower || i < 1 || i >= static_cast<int>(pointsList.size())) co_return;
    timeInterval = percentagesList[static_cast<std::size_t>(i - 1)] * travelTime;
    Tween::LocalMove(*follower, pointsList[static_cast<std::size_t>(i)]->GetLocalPosition(), timeInterval);
    // The next leg starts 0.1 s before this one's time is up: a 7.5 s leg hands over after 7.4 s.
    // A leg shorter than 0.1 s hands over without a negative wait.
    co_await WaitSeconds(std::max(0.f, timeInterval - 0.1f));
    ActivateNext();
}

void FishPointPath::ActivateNext() {
    ++i;
    if (i < static_cast<int>(pointsList.size())) {
        // The configured delay holds back the first leg alone; later legs follow on directly. The
        // path ends at the last point and does not loop.
        delay = 0;
        StartRoutine(ActivateFollower());
    }
}

void ActivatePathFollower::OnCreate() {
    if (!follower) {
        for (const auto& component : GetObject().GetAllComponents()) {
            // The search goes on after a match, so with several path followers on the object the
            // last one is taken.
            if (component.get() != this && dynamic_cast<PathFollower*>(component.get())) follower = Ref(*component);
        }
    }
}

void ActivatePathFollower::OnStart() { StartRoutine(ActivateFollower()); }

Routine ActivatePathFollower::ActivateFollower() {
    co_await WaitSeconds(delay);
    if (follower) follower->SetEnabled(true);
}

}  // namespace sw
