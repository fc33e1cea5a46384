/*
 * Brings up the leaping fish for the fast tap, swims it along a chain of Bezier paths and ends the
 * interlude when the chain is done. The prepare event makes the spawner instantiate the fish, and
 * from then on the movement advances it by distance on each update. The mechanic's start and
 * input-stop events change only the speed, so the path's length and those speeds decide how long
 * the interlude lasts. The water components read the object's position alone and know nothing of
 * the paths; the splashes do so in the late update, after the fish has moved.
 */
#include "fight/fasttap/FastTapFish.h"

#include "common/Log.h"
#include "core/data/FishSO.h"
#include "core/data/FishingDataSO.h"
#include "fight/TowingMechanic.h"
#include "fight/fasttap/FastTapMechanic.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/audio/AudioSystem.h"
#include "platform/math/Random.h"
#include "platform/scene/Engine.h"
#include "world/WaterSurface.h"

namespace sw {

// A stretch without a path adds nothing, which agrees with the movement, where such a stretch
// takes no distance to pass.
float MultiplePaths::Length() const {
    float length = 0;
    for (const PathSegmentWithRotationVector& segment : pathsData) {
        if (segment.bezierPath) length += segment.bezierPath->Length();
    }
    return length;
}

// --- FastTapFishSpawner ---

void FastTapFishSpawner::OnCreate() {
    if (TowingMechanic* tow = GetObject().GetComponentInParent<TowingMechanic>()) towingMechanic = *tow;
    if (Object* player = Engine::Current().FindWithTag("Player")) {
        playerTransform = *player;
    } else {
        Log::Error("Player not found");
    }
}

void FastTapFishSpawner::OnEnable() {
    ListenWhileEnabled(FastTapMechanic::OnFastTapEventPrepareStart, [this] { SpawnFish(); });
}

void FastTapFishSpawner::SpawnFish() {
    if (!playerTransform || !towingMechanic) {
        // Without a fish to swim its path, nothing would end the interlude and the tow would wait for ever.
        if (FastTapMechanic* mechanic = GetObject().GetComponentInParent<FastTapMechanic>()) {
            mechanic->SkipInterlude();
        } else {
            FastTapMechanic::OnFastTapEventEnd.Raise();
        }
        Engine::Current().Destroy(*this);
        return;
    }
    // Both values are worked out now and captured by value, so the fish comes up where the tow
    // stood at the event, however long the instantiation takes.
    const Vec3 position = CalculateSpawnPosition();
    const Quat rotation = playerTransform->GetRotation();
    Assets()
        .Instantiate(fishTemplate)
        .Then(
            GetGuard(),
            [this, position, rotation](const Ref<Object>& fish) {
                spawnedFastTapFish = fish;
                fish->SetPosition(position);
                fish->SetRotation(rotation);
            },
            [](const std::exception& error) { Log::Exception(error); });
}

// Needs both references to be set, which SpawnFish checks first. A lateral position of 0.5 is
// straight ahead; 0.75 with a range of 4 gives 4 * 0.25 * 2 = 2 to the side. With 10 left to the
// fish and an offset of 3, it comes up 13 ahead, in the player's own axes.
Vec3 FastTapFishSpawner::CalculateSpawnPosition() const {
    const TowingMechanic& tow = *towingMechanic;
    return playerTransform->TransformPoint(
        {fishSideMoveRange * (tow.GetCurrentFishPosition() - 0.5f) * 2, 0, tow.GetFishDistance() + offsetFromPlayer});
}

// The spawner holds the instance it made and must release it here; the reference is empty when the
// fish was never made.
void FastTapFishSpawner::OnDestroy() {
    if (Object* fish = spawnedFastTapFish.Get()) Assets().ReleaseInstance(*fish);
}

// --- FastTapFishMovement ---

void FastTapFishMovement::OnCreate() {
    if (paths.empty()) {
        Log::Error("The leaping fish {} has no paths to swim", GetObject().GetName());
    } else {
        // The upper bound has to be exclusive, because the result indexes the list directly.
        randomPathId = Random::Shared().Range(0, static_cast<int>(paths.size()));
        currentPath = paths[static_cast<std::size_t>(randomPathId)];
    }
    pathQueueId = 0;
    speed = normalSpeed;
}

void FastTapFishMovement::OnEnable() {
    ListenWhileEnabled(FastTapMechanic::OnFastTapEventStart, [this] { SetFastTapSpeed(); });
    ListenWhileEnabled(FastTapMechanic::OnFastTapEventPlayerInputStop, [this] { SetNormalSpeed(); });
}

void FastTapFishMovement::OnStart() {
    // A fish with nowhere to swim ends the interlude at once rather than holding the tow.
    if (currentPath.pathsData.empty()) return Finish();
    if (const auto& first = currentPath.pathsData.front(); first.bezierPath) Place(first);
}

// The fish is placed before the end of the stretch is tested, so the last frame of a stretch can
// ask for a distance past its end, and endOfPathInstruction decides where that lands.
void FastTapFishMovement::OnUpdate() {
    if (IsFinished()) return;
    const PathSegmentWithRotationVector& segment = currentPath.pathsData[static_cast<std::size_t>(pathQueueId)];
    distanceTravelled += speed * Time().deltaTime;
    const float length = segment.bezierPath ? segment.bezierPath->Length() : 0;
    if (segment.bezierPath) Place(segment);
    if (distanceTravelled < length) return;
    // The overshoot is dropped, not carried over: 10.3 swum on a stretch of 10 starts the next one
    // at 0. At most one stretch is passed per frame.
    distanceTravelled = 0;
    ++pathQueueId;
    if (IsFinished()) Finish();
}

void FastTapFishMovement::Place(const PathSegmentWithRotationVector& segment) {
    const PathComponent& path = *segment.bezierPath;
    const float length = path.Length();
    // A path without length counts as fully swum, which also avoids dividing by zero.
    const float t = length > 0 ? distanceTravelled / length : 1;
    const Vec3 turn{segment.useXCurve ? segment.rotationXOverTime.Evaluate(t) : 0,
                    segment.useYCurve ? segment.rotationYOverTime.Evaluate(t) : 0,
                    segment.useZCurve ? segment.rotationZOverTime.Evaluate(t) : 0};
    Object& fish = GetObject();
    fish.SetPosition(path.GetPointAtDistance(distanceTravelled, endOfPathInstruction));
    // Multiplying on the right applies the extra turn in the path's own frame, so a roll stays a
    // roll whichever way the path points.
    fish.SetRotation(path.GetRotationAtDistance(distanceTravelled, endOfPathInstruction) * FromEuler(turn));
}

// Moving the index to the end makes IsFinished true, so a later update does nothing and the end
// event is not raised again from there. The event goes out before the object is switched off,
// while the fish is still active.
void FastTapFishMovement::Finish() {
    pathQueueId = static_cast<int>(currentPath.pathsData.size());
    FastTapMechanic::OnFastTapEventEnd.Raise();
    Object* parent = GetObject().GetParent();
    (parent ? *parent : GetObject()).SetActive(false);
}

// --- The model ---

AssetReference FastTapFishModelSpawner::modelToSpawn() const {
    return fishingDataSO && fishingDataSO->fish ? fishingDataSO->fish->fastTapAsset : AssetReference{};
}

// --- The water ---

void FastTapFishWaterLevel::OnStart() {
    const WaterSurface* water = WaterSurface::Find();
    if (!water) return;
    Object& object = GetObject();
    const Vec3 at = object.GetPosition();
    // Only the height changes. It takes the water's single level, not HeightAt, so the result does
    // not depend on where the object stands.
    object.SetPosition({at.x, water->level, at.z});
}

void FastTapFishSplashes::OnStart() {
    const WaterSurface* water = WaterSurface::Find();
    // Remembers the starting side, so that a fish that starts above the water does not count as
    // having just leapt.
    wasAbove = water && GetObject().GetPosition().y > water->HeightAt(GetObject().GetPosition());
}

void FastTapFishSplashes::OnLateUpdate() {
    WaterSurface* water = WaterSurface::Find();
    if (!water) return;
    const Vec3 at = GetObject().GetPosition();
    const float surface = water->HeightAt(at);
    const bool above = at.y > surface;
    if (above != wasAbove) {
        water->Splash(water->SurfacePoint(at), splashStrength);
        const SoundEvent& sound = above ? leapSound : fallSound;
        if (sound && AudioSystem::Running()) Audio().Play(sound);
        wasAbove = above;
        // A crossing restarts the ring timer, so the first ring comes a full wakeInterval after
        // the splash.
        sinceRing = 0;
        return;
    }
    sinceRing += Time().deltaTime;
    if (!above && surface - at.y <= wakeDepth && sinceRing >= wakeInterval) {
        water->AddRing(water->SurfacePoint(at), 0.6f);
        sinceRing = 0;
    }
}

}  // namespace sw
