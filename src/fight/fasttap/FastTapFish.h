#pragma once

#include <vector>

#include "common/AssetKey.h"
#include "fishing/models/FishModels.h"
#include "platform/math/BezierPath.h"
#include "platform/math/Curve.h"
#include "platform/scene/Component.h"
#include "platform/tween/PathFollower.h"

// The fish that leaps in the fast tap: where it comes up, the paths it swims and leaps along, its model, and what it
// does to the water.
namespace sw {

class FishingDataSO;
class TowingMechanic;

// One stretch of a leap: a path, and extra turns about each axis by the share of it swum (0 to 1), in degrees.
struct PathSegmentWithRotationVector {
    Ref<PathComponent> bezierPath;
    bool useXCurve = false;
    Curve rotationXOverTime;
    bool useYCurve = false;
    Curve rotationYOverTime;
    bool useZCurve = false;
    Curve rotationZOverTime;
};

// A chain of stretches swum one after the other.
struct MultiplePaths {
    std::vector<PathSegmentWithRotationVector> pathsData;

    // The length of the whole chain, as it lies in the world.
    float Length() const;
};

// Puts the leaping fish up beside the towed fish when the fast tap begins, and takes it away with the interlude.
class FastTapFishSpawner : public Component {
public:
    AssetReference fishTemplate;
    Ref<TowingMechanic> towingMechanic;  // found among the parents when created
    float offsetFromPlayer = 3;          // beyond the distance left, metres
    float fishSideMoveRange = 4;         // to the side of a fish at 0 or 1, metres
    Ref<Object> playerTransform;         // the object tagged "Player"
    Ref<Object> spawnedFastTapFish;

    void SpawnFish();
    // Beside the towed fish's lateral position, at its distance ahead of the player.
    Vec3 CalculateSpawnPosition() const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
};

// Swims the leaping fish along one of its chains, drawn at random: fast while the countdown runs, slowly while the
// player taps, fast again after. The end of the chain is the end of the interlude, and the fish's parent goes.
class FastTapFishMovement : public Component {
public:
    std::vector<MultiplePaths> paths;
    int pathQueueId = 0;  // the stretch being swum
    int randomPathId = 0;
    MultiplePaths currentPath;
    EndOfPath endOfPathInstruction = EndOfPath::Stop;
    float fastTapSpeed = 1;  // while the taps count
    float normalSpeed = 5;
    float speed = 0;
    float distanceTravelled = 0;  // along the current stretch

    void SetFastTapSpeed() { speed = fastTapSpeed; }
    void SetNormalSpeed() { speed = normalSpeed; }
    bool IsFinished() const { return pathQueueId >= static_cast<int>(currentPath.pathsData.size()); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void Place(const PathSegmentWithRotationVector& segment);
    void Finish();
};

// The leaping fish's own motion: it thrashes as it flies.
class FastTapFishAnimatorController : public FishAnimatorController {};

// The model of the towed fish's species, as it leaps.
class FastTapFishModelSpawner : public FishModelSpawner {
protected:
    AssetReference modelToSpawn() const override;
};

// Keeps the leaping fish's chains on the water where the fish comes up, whatever the height of the angler's ground.
class FastTapFishWaterLevel : public Component {
protected:
    void OnStart() override;
};

// The water that the leaping fish breaks: a splash and its sound where it leaves the water and where it falls back,
// and rings behind it while it runs at the surface.
class FastTapFishSplashes : public Component {
public:
    SoundEvent leapSound;
    SoundEvent fallSound;
    float splashStrength = 2.5f;
    float wakeDepth = 0.35f;  // the fish leaves a wake when no deeper than this, metres
    float wakeInterval = 0.15f;

protected:
    void OnStart() override;
    void OnLateUpdate() override;

private:
    bool wasAbove = false;
    float sinceRing = 0;
};

}  // namespace sw
