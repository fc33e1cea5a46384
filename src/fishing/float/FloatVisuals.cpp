/*
 * Gives the coarse float its model, motion and effects. FloatEquipmentManager loads the model and
 * announces it, and the line and land controllers take their line point from it. Between those two
 * the line end changes direction: on the water FloatLineController writes it from the float, on
 * land FloatLandController hangs the float from it. The dip, lean, shakes and particles listen to
 * FloatCoarse's state event and do not call each other, so their delays have to fit together. The
 * remaining parts follow the fishing state.
 */
#include "fishing/float/FloatVisuals.h"

#include <algorithm>

#include "common/Log.h"
#include "fishing/float/FloatCoarse.h"
#include "platform/assets/AssetCatalog.h"
#include "world/WaterSurface.h"

namespace sw {
namespace {

template <class T>
bool Contains(const std::vector<T>& values, T value) {
    return std::ranges::find(values, value) != values.end();
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    // Two quaternions can describe the same turn the long way round, so 300 degrees is taken as
    // 60. For a turn of 90 with a limit of 9 the blend is 0.1, one tenth of the way. The test for
    // zero keeps the division sound even with a negative limit.
    const float angle = glm::degrees(glm::angle(glm::inverse(from) * to));
    const float wrapped = angle > 180 ? 360 - angle : angle;
    if (wrapped <= maxDegrees || wrapped == 0) return to;
    return glm::slerp(from, to, maxDegrees / wrapped);
}

}  // namespace

// The float model.

void FloatEquipmentManager::OnCreate() {
    // The float equipped at the start goes through the same path as a later change.
    OnEquipmentChanged(fishingEquipmentSO->GetFishingFloat(FishingMethod::Coarse), PartType::Float);
}

void FloatEquipmentManager::OnEnable() {
    ListenWhileEnabled(fishingEquipmentSO->OnEquipmentChanged,
                       [this](FishingEquipmentPartSO* part, PartType partType, const std::vector<FishingMethod>&) {
                           OnEquipmentChanged(part, partType);
                       });
}

void FloatEquipmentManager::OnEquipmentChanged(FishingEquipmentPartSO* part, PartType partType) {
    if (partType != PartType::Float) return;
    // Raising the count outdates any Spawn() still waiting: one that began at 4 finds 5 and drops
    // its model. This has to happen even when the new part has no model, or the old one would
    // still appear.
    ++spawns;
    if (currentPartHandle.IsValid()) Assets().Release(currentPartHandle);
    currentPart = nullptr;
    const auto* floatPart = dynamic_cast<FishingFloatSO*>(part);
    if (floatPart && floatPart->floatTemplate) Forget(Spawn(floatPart->floatTemplate));
}

Task<> FloatEquipmentManager::Spawn(AssetReference key) {
    // Held across the waits, so that the members read after them still exist.
    const auto alive = KeepAlive();
    const std::uint64_t spawn = spawns;
    // A float whose model is not in the game yet fishes without one; the line keeps its last point.
    if (!AssetCatalog::IsRegistered(key)) {
        Log::Warning("The float model {} is not known: the float has no model", key.key);
        co_return;
    }
    AssetHandle loaded = co_await Assets().Load(key);
    // A later change wins over a model still loading.
    if (IsDestroyed() || spawn != spawns) {
        // The handle is not in currentPartHandle yet, so nothing else would release it.
        Assets().Release(loaded);
        co_return;
    }
    // From here the member owns the handle, and a change or OnDestroy() may release it while the
    // model is being made. That is why the failure below is dropped when the count has moved on
    // and passed on otherwise.
    currentPartHandle = loaded;
    Ref<Object> made;
    try {
        made = co_await Assets().Instantiate(currentPartHandle, assetParentTransform.Get());
    } catch (const AssetError&) {
        // Released by a change while it was being made.
        if (spawn != spawns) co_return;
        throw;
    }
    OnModelSpawned(*made);
}

void FloatEquipmentManager::OnDestroy() {
    ++spawns;
    // At shutdown the catalog may be gone before this component, and then there is nothing left to
    // release to.
    if (currentPartHandle.IsValid() && AssetCatalog::Exists()) Assets().Release(currentPartHandle);
}

void FloatEquipmentManager::OnModelSpawned(Object& model) {
    model.SetLocalPosition(Vec3{0});
    model.SetLocalRotation(kNoRotation);
    // The model is placed and stored before it is announced, since listeners look up their line
    // point in it at once.
    currentPart = model;
    OnPartSpawned.Raise(model);
}

// The line point.

void FloatLineController::OnEnable() {
    ListenWhileEnabled(FloatEquipmentManager::OnPartSpawned, [this](Object& part) { OnPartSpawned(part); });
    ListenWhileEnabled(FloatCoarse::OnFloatStateChange, [this](FloatState state) { OnFloatStateChanged(state); });
    ListenWhileEnabled(
        fishingDataSO->fishingStateData.fishingStateDelegate,
        [this](FishingState oldState, FishingState newState) { OnFishingStateChanged(oldState, newState); });
}

void FloatLineController::OnPartSpawned(Object& part) {
    // A model without a line point leaves the earlier one in place.
    if (const auto* point = part.GetComponentInChildren<LinePoint>(true)) linePoint = point->linePoint;
}

void FloatLineController::OnLateUpdate() {
    if (!updateLinePosition || !linePoint) return;
    // During the tow the line end belongs to the fish, and writing the float's place here would
    // pull it back.
    if (fishingDataSO->fishingStateData.GetFishingState() == FishingState::Towing) return;
    fishingDataSO->rodData.SetLineEndPosition(linePoint->GetPosition());
}

void FloatLineController::OnFloatStateChanged(FloatState state) {
    // On land the float hangs from the line end, so writing that end from the float as well would
    // make each follow the other.
    updateLinePosition = state != FloatState::LandIdle && state != FloatState::Finished;
    // Finished leaves a sag change under way to run out.
    if (state == FloatState::Finished) return;
    const auto entry = std::ranges::find(floatStateRodLinesData, state, &FloatStateRodLineData::floatState);
    if (entry == floatStateRodLinesData.end()) return;
    // Stopped where it is, not completed, so the new change starts from the sag on screen and does
    // not jump.
    catenaryTween.Kill(false);
    RodData& rod = fishingDataSO->rodData;
    catenaryTween =
        Tween::Value(*this, rod.GetCatenaryLineAParameter(), entry->catenaryLineAParamter, entry->catenarySmoothTime,
                     [&rod](float value) { rod.SetCatenaryLineAParameter(value); });
}

void FloatLineController::OnFishingStateChanged(FishingState, FishingState newState) {
    if (newState != FishingState::Casting) return;
    fishingDataSO->rodData.SetLineSmoothTime(lineSmoothTime);
    fishingDataSO->rodData.SetLineWidth(lineWidth);
}

// The rig on land.

void FloatLandController::OnEnable() {
    ListenWhileEnabled(FloatEquipmentManager::OnPartSpawned, [this](Object& part) {
        if (const auto* point = part.GetComponentInChildren<LinePoint>(true)) linePoint = point->linePoint;
    });
    ListenWhileEnabled(
        fishingDataSO->fishingStateData.fishingStateDelegate,
        [this](FishingState oldState, FishingState newState) { OnFishingStateChanged(oldState, newState); });
}

void FloatLandController::OnStart() {
    // The state may have been set before this component listened, so it is applied once here.
    OnFishingStateChanged(FishingState::Idle, fishingDataSO->fishingStateData.GetFishingState());
}

void FloatLandController::OnFishingStateChanged(FishingState, FishingState newState) {
    switch (newState) {
        case FishingState::Idle:
        case FishingState::Walking:
        case FishingState::Boating:
        case FishingState::Casting: updatePosition = true; break;
        default:
            // Out on the water the rig sits at the line end itself, the float riding on the surface there.
            if (updatePosition) GetObject().SetPosition(fishingDataSO->rodData.GetLineEndPosition());
            updatePosition = false;
    }
}

void FloatLandController::OnLateUpdate() {
    if (updatePosition) PlaceAtLineEnd();
}

void FloatLandController::PlaceAtLineEnd() {
    Object& rig = GetObject();
    const Vec3 end = fishingDataSO->rodData.GetLineEndPosition();
    // Hung by its line point, the float is where the line ends, whatever its model's shape.
    const Vec3 hang = linePoint ? linePoint->GetPosition() - rig.GetPosition() : Vec3{0};
    rig.SetPosition(end - hang);
}

void FloatModelPosition::SetStartPosition() { GetObject().SetLocalPosition(startPosition); }

// Going back to the start at each fishing state change keeps the drift of one stage out of the
// next.
void FloatModelPosition::OnEnable() {
    SetStartPosition();
    ListenWhileEnabled(fishingDataSO->fishingStateData.fishingStateDelegate,
                       [this](FishingState, FishingState) { SetStartPosition(); });
}

// The dip.

void FloatDriftUpDown::OnCreate() { startPos = GetObject().GetLocalPosition(); }

void FloatDriftUpDown::OnEnable() {
    ListenWhileEnabled(FloatCoarse::OnFloatStateChange, [this](FloatState state) { ChangeDeep(state); });
}

void FloatDriftUpDown::ChangeDeep(FloatState state) {
    Object& object = GetObject();
    switch (state) {
        case FloatState::Taking:
            // The short delay matches the 0.1 s that FloatParticles waits before its underwater
            // effect.
            Tween::LocalMove(object, startPos + posDuringTake, 0.6f).SetDelay(0.1f).SetEase(Ease::OutBack);
            break;
        // The rise runs from 0.5 to 1 s after the return begins, and the surfacing effect at 0.65
        // s falls within it; change these times together.
        case FloatState::Back: Tween::LocalMove(object, startPos, 0.5f).SetDelay(0.5f).SetEase(Ease::OutBack); break;
        case FloatState::LandIdle:
            // Tweens go first, since one still running would carry the float away from the start
            // again.
            Tween::KillAll(object);
            object.SetLocalPosition(startPos);
            break;
        default: break;
    }
}

// The lean.

void FloatRotateToPositionChange::OnCreate() { lastPosition = GetObject().GetPosition(); }

void FloatRotateToPositionChange::OnEnable() {
    ListenWhileEnabled(FloatCoarse::OnFloatStateChange, [this](FloatState state) { OnFloatStateChanged(state); });
}

void FloatRotateToPositionChange::OnFloatStateChanged(FloatState state) {
    const auto entry = std::ranges::find(floatStateRotateData, state, &FloatStateRotateData::floatState);
    // A state without an entry stops the turning and leaves the float at the angle it has.
    rotationEnabled = entry != floatStateRotateData.end();
    if (!rotationEnabled) return;
    rotateSpeed = entry->rotateSpeed;
    rotateVector = entry->rotateVector;
}

void FloatRotateToPositionChange::OnPhysicsStep() {
    if (!rotationEnabled) return;
    Object& object = GetObject();
    const Vec3 at = object.GetPosition();
    // After the first interval the stored height is 0, so the drift is level. From (2, 0, 3) to x
    // 2.3 and z 3.4 it is (0.3, 0, 0.4), or (0.6, 0, 0.8) at unit length. A float that has not
    // moved gives no direction and skips the turn.
    const Vec3 drift = Normalized(Vec3{at.x - lastPosition.x, 0 - lastPosition.y, at.z - lastPosition.z});
    if (glm::dot(drift, drift) >= 1e-10f) {
        const Quat target = LookRotation(drift) * FromEuler(rotateVector);
        // rotateSpeed is in degrees per physics step, not per second, so a different step length
        // changes how fast the float leans.
        object.SetRotation(RotateTowards(object.GetRotation(), target, rotateSpeed));
    }
    // The reference point is renewed once per interval. With an interval of 5 the drift spans one
    // to five steps, which evens out the jitter of single steps.
    if (++intervalCounter >= updatePositionInterval) {
        lastPosition = {at.x, 0, at.z};
        intervalCounter = 0;
    }
}

// The shakes.

const FloatShakeData* FloatShake::GetShakeData() const {
    // The first entry that lists the state wins, so order matters when two list the same one. Null
    // means that this state has no shake.
    const auto found = std::ranges::find_if(
        floatShakes, [this](const FloatShakeData& data) { return Contains(data.floatStates, floatState); });
    return found == floatShakes.end() ? nullptr : &*found;
}

void FloatShake::OnEnable() {
    ListenWhileEnabled(FloatCoarse::OnFloatStateChange, [this](FloatState state) { FloatStateSetter(state); });
}

void FloatShake::OnStart() { Bounce(); }

void FloatShake::OnDisable() {
    // Ended without completing, because the completion would call Bounce() on a disabled
    // component.
    tween.Kill(false);
    tween = {};
}

void FloatShake::ShakeOnce(bool rotation) {
    // One shake at a time: a call during a running shake is ignored, so a new state's strength
    // applies from the next shake.
    if (tween.IsActive()) return;
    const FloatShakeData* data = GetShakeData();
    if (!data) return;
    Object& object = GetObject();
    tween = rotation ? Tween::ShakeRotation(object, data->time, data->punch, data->vibrato, data->randomness)
                     : Tween::ShakePosition(object, data->time, data->punch, data->vibrato, data->randomness);
    tween.OnComplete([this] {
        // Cleared before Bounce(), so the check at the top of ShakeOnce() cannot mistake the
        // finished shake for a running one.
        tween = {};
        Bounce();
    });
}

void FloatShakePosition::FloatStateSetter(FloatState state) {
    // The base stores the state first, so that the bounce uses the new one. Bouncing here also
    // restarts a chain that ended in a state without shake data.
    FloatShake::FloatStateSetter(state);
    Bounce();
}

void FloatShakeRotation::FloatStateSetter(FloatState state) {
    FloatShake::FloatStateSetter(state);
    Bounce();
}

// The effects.

void FloatParticles::OnEnable() {
    ListenWhileEnabled(FloatCoarse::OnFloatStateChange, [this](FloatState state) { OnFloatStateChanged(state); });
}

void FloatParticles::OnFloatStateChanged(FloatState state) {
    // Stored before the switch, as Waves() loops on this field and would otherwise end before its
    // first wave.
    floatState = state;
    switch (state) {
        case FloatState::WaterIdle: Spawn(floatLandOnWater); break;
        case FloatState::StartTaking:
            Spawn(floatSmallDrops);
            StartRoutine(Waves());
            break;
        case FloatState::Taking: SpawnLater(floatEntersUnderwater, 0.1f); break;
        case FloatState::Back: SpawnLater(floatBackOnWater, 0.65f); break;
        default: break;
    }
}

Routine FloatParticles::Waves() {
    // The loop ends by itself: after the state changes it wakes once more, at most one interval
    // later, and spawns nothing.
    while (floatState == FloatState::StartTaking) {
        Spawn(floatWaves);
        co_await WaitSeconds(wavesInterval);
    }
}

void FloatParticles::SpawnLater(AssetReference effect, float seconds) {
    // The effect is copied into the callback, and its place is worked out when it fires, so it
    // appears where the float is by then.
    Invoke(seconds, [this, effect] { Spawn(effect); });
}

Vec3 FloatParticles::EffectPoint() const {
    const Vec3 middle = middlePoint ? middlePoint->GetPosition() : GetObject().GetPosition();
    // Just above the water's surface, where it is under the float now; with no water, above the float.
    if (const WaterSurface* water = WaterSurface::Find()) return water->SurfacePoint(middle) + Vec3{0, 0.01f, 0};
    return middle + Vec3{0, 3, 0};
}

void FloatParticles::Spawn(const AssetReference& effect) {
    if (!effect) return;
    const Vec3 at = EffectPoint();
    const Quat rotation = middlePoint ? middlePoint->GetRotation() : GetObject().GetRotation();
    // Place and rotation are those of the moment of the call, even if the float moves while the
    // effect loads. They are set after parenting and in world terms, so the parent's own pose does
    // not shift them.
    Forget([](AssetReference key, Ref<Object> parent, Vec3 at, Quat rotation) -> Task<> {
        Ref<Object> made = co_await Assets().Instantiate(key, parent.Get());
        made->SetPosition(at);
        made->SetRotation(rotation);
    }(effect, GetObject(), at, rotation));
}

void FloatParticlesStartSizeModifierOnVelocity::OnCreate() { particles = GetComponent<ParticleSystem>(); }

void FloatParticlesStartSizeModifierOnVelocity::OnEnable() {
    ListenWhileEnabled(FloatCoarse::OnFloatStateChange, [this](FloatState state) { SetFloatState(state); });
}

void FloatParticlesStartSizeModifierOnVelocity::OnPhysicsStep() {
    if (!particles) return;
    switch (floatState) {
        case FloatState::WaterIdle: particles->size = Vec2{baseScale}; break;
        case FloatState::StartTaking: {
            const Vec3 velocity = rb ? rb->GetVelocity() : Vec3{0};
            // The size grows with the square of the speed, so small movements barely show. With a
            // base of 0.2 and a multiplier of 0.5, a speed of 2 gives 0.2 + 0.5 * 4 = 2.2. Without
            // a body the base size remains.
            particles->size = Vec2{baseScale + scaleMultiplier * glm::dot(velocity, velocity)};
            break;
        }
        case FloatState::Taking:
        // Size zero hides new particles while the float is under or coming up; the states not
        // listed keep the last size.
        case FloatState::Back: particles->size = Vec2{0}; break;
        default: break;
    }
}

void FloatParticlesStartStopOnState::OnEnable() {
    ListenWhileEnabled(FloatCoarse::OnFloatStateChange, [this](FloatState state) { SetFloatState(state); });
}

void FloatParticlesStartStopOnState::SetFloatState(FloatState state) {
    floatState = state;
    // A state that is not in the list stops the systems, so an empty list keeps them stopped after
    // every change.
    const bool play = Contains(enabledForStates, state);
    for (const Ref<ParticleSystem>& system : particleSystems) {
        if (!system) continue;
        if (play)
            system->Play();
        else
            system->Stop();
    }
}

// Objects by fishing state.

void OnOffForFishingStates::OnCreate() {
    // Applies the present state at creation, so the target does not wait for the first change to
    // be right.
    OnStateChanged(FishingState::Idle, fishingDataSO->fishingStateData.GetFishingState());
}

void OnOffForFishingStates::OnEnable() {
    ListenWhileEnabled(fishingDataSO->fishingStateData.fishingStateDelegate,
                       [this](FishingState oldState, FishingState newState) { OnStateChanged(oldState, newState); });
}

void OnOffForFishingStates::OnStateChanged(FishingState, FishingState newState) {
    const bool wanted = Contains(enabledForStates, newState);
    // The target should not be the object that holds this component: once switched off it would no
    // longer hear the state that switches it on.
    if (targetGO && targetGO->ActiveSelf() != wanted) targetGO->SetActive(wanted);
}

}  // namespace sw
