#pragma once

#include <map>

#include "common/AssetKey.h"
#include "core/data/FishingTypes.h"
#include "platform/async/Event.h"
#include "platform/audio/AudioSystem.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

// The tow's world: where the towed fish swims and the line ends, how the angler's arms and rod move, the camera of the
// tow, and the landing or loss in the scene. None of these decides the tow; each follows the towing mechanic.
namespace sw {

class Animator;
class FishingDataSO;
class PlayerSO;
class TowingMechanic;
class VirtualCamera;

// Puts the towed fish on the water ahead of the rod hand, by its distance and lateral position, and makes it the
// line's end. A lost fish flings the line back past the rod and darts away on its side.
class FishPositionPointer : public Component {
public:
    FishingDataSO* fishingDataSO = nullptr;
    Ref<TowingMechanic> towingMechanic;
    float fishSideMoveRange = 4;          // world units to the side of a fish at 0 or 1, at full distance
    float minSideRangePercentage = 0.3f;  // the least share of that as the fish comes close
    float smoothTime = 0.3f;              // seconds, while tracking
    float smoothTimeWhenNotMain = 0.9f;   // seconds, while not
    float speedOnFail = 5;                // how far a lost fish darts to its side
    int layerMask = 16;                   // the water

    float GetSideFishPosition() const;
    void StartUpdate() { stopCalculatingPosition = false; }
    void StopUpdate() { stopCalculatingPosition = true; }
    void AnimateForTowingFail(bool success);
    bool IsTracking() const { return !stopCalculatingPosition; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnLateUpdate() override;

private:
    void CalculateTarget();
    Ref<Object> rodHandTransform;
    Vec3 velocity{0};
    bool stopCalculatingPosition = false;
};

// The shakes of the angler's hands while a fish of one rod action fights.
struct TowingAnimatorRodActionData {
    bool useFightingShakes = true;
    Vec2 shakeDurationRange{0.3f, 0.6f};
    Vec2 shakeStrengthXRange{0.1f, 0.3f};
    Vec2 shakeStrengthYRange{0.05f, 0.15f};
    Vec2i vibratoRange{4, 8};
    Vec2 elasticityRange{0.3f, 0.8f};
};

// Drives the angler's arms through the tow: the hands lean to the fish's side and rise as it comes in, jolt while it
// fights outside its calm middle, and end in the landing pose. The reel's sound follows the pull.
class TowingAnimatorController : public Component {
public:
    Ref<Animator> playerAnimator;  // found under the object tagged "RodHand" when left empty
    Ref<TowingMechanic> towingMechanic;
    FishingDataSO* fishingDataSO = nullptr;
    PlayerSO* player = nullptr;
    float towingHandXMaxVal = 1;
    float towingHandYMaxVal = 1;
    float towingHandYRange = 2;
    float towingHandXSmoothTime = 0.25f;
    float towingHandYSmoothTime = 0.5f;
    float fishPositionMultiplier = 2;
    SoundEvent towingReelSoundEvent;
    std::map<RodActionType, TowingAnimatorRodActionData> rodActionTypeTowingAnimatorDataDictionary;

    // The fish's lateral position from -1 to 1 at the multiplier's default; the hands lean by it.
    float GetNormalizedFishPositionMinusOneToOne() const;
    float GetPullProgress() const;
    float GetTargetTowingHandX() const;
    float GetTargetTowingHandY() const;
    float GetTowingHandX() const { return towingHandX + fightTowingHand.x; }
    float GetTowingHandY() const { return towingHandY + fightTowingHand.y; }
    float GetReelingSpeed() const { return reelingSpeed; }
    // Starts a jolt of the hands, as the fight does by itself.
    void FightAnimation();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

private:
    void Punch(Vec3 by, float seconds, int vibrato, float elasticity);
    void OnFastTapPrepareStart();
    void OnTowingEnd(bool success);
    bool Drives(std::string_view name) const;
    void Write(std::string_view name, float value);
    void WriteBool(std::string_view name, bool value);

    const TowingAnimatorRodActionData* rodActionTowingAnimatorData = nullptr;
    float towingHandX = 0;
    float towingHandY = 0;
    float reelingSpeed = 0;
    float towingHandXVelocity = 0;
    float towingHandYVelocity = 0;
    Tween fightHandTween;
    Vec3 fightTowingHand{0};
    bool fastTapEnabled = false;
    bool towEnd = false;
    bool towEndAnim = false;
    float towEndSpeed = 0;
    SoundHandle reelSound;
};

// The camera of the tow: a virtual camera a little behind and above the main camera's place, live while the tow runs
// and, after a lost fish, for as long as its shake.
class TowingCamera : public Component {
public:
    Ref<TowingMechanic> towingMechanic;
    FishingDataSO* fishingDataSO = nullptr;
    Ref<VirtualCamera> towingCamera;
    Vec3 cameraOffset{0, 0.25f, -0.6f};  // in the camera's own axes
    float failSeconds = 0.6f;            // the camera stays after a loss, for its shake

protected:
    void OnCreate() override;
    void OnEnable() override;
};

// Returns the fishing state to Idle a while after a lost tow.
class TowingFailStateChanger : public Component {
public:
    float delay = 0.8f;  // within the second after which the fishing states controller releases the tow
    FishingDataSO* fishingDataSO = nullptr;

    void IdleAfterDelay(bool success);

protected:
    void OnEnable() override;
};

// The landing: the fish is drawn in to the angler, then the hanging fish appears at the line's end.
class TowingWinFishSpawner : public Component {
public:
    static inline Event<> OnTowFishToSpawn;  // just before the hanging fish appears

    Ref<TowingMechanic> towingMechanic;
    AssetReference hangingFishTemplate;  // when empty, the fish's own hanging model
    FishingDataSO* fishingDataSO = nullptr;
    float showHangingFishDelay = 2;
    float showHoldedFishDelay = 2;
    SoundEvent landedSound;

    void StartEndTowProcedure(bool success);
    void ShowHangingFish();
    // The moment a fish held in the hands would show; the catch panel puts it there itself.
    void ShowHoldedFish() {}
    bool Started() const { return started; }

protected:
    void OnEnable() override;

private:
    bool started = false;
    bool success = false;
};

// Goes when the hanging fish appears.
class DestroyOnTowEndFishSpawn : public Component {
protected:
    void OnEnable() override;
};

// Goes when the catch panel's state is left: at once for the hanging fish, a little later for one held in hands.
class DestroyOnTowReset : public Component {
public:
    FishingDataSO* fishingData = nullptr;
    void Reset(float delay);

protected:
    void OnEnable() override;
};

// Keeps its object upright in the world.
class AlwaysFaceUp : public Component {
protected:
    void OnLateUpdate() override;
};

}  // namespace sw
