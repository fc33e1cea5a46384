#pragma once

#include <vector>

#include "common/AssetKey.h"
#include "platform/async/Event.h"
#include "platform/audio/AudioSystem.h"
#include "platform/math/BezierPath.h"
#include "platform/scene/Component.h"
#include "platform/tween/PathFollower.h"

namespace sw {

class Animator;
class CameraShake;
class UnderwaterCamera;

// Turns a fish's model towards a target, a little more each frame, as a fish would; restarted often.
class FishTurning {
public:
    static Routine Turn(Ref<Object> fishModel, Ref<Object> target, float lookAtSpeed);
};

// The fish of the stage under water. It swims its starting path towards the lure and makes a first pass at it,
// which unlocks the reel check and shows its countdown; it then circles on its main path until the check passes,
// gathers in front of the lure and bites, and the dummy fish hanging on the line takes its place for the jam.
class MainFishFollowerController : public Component {
public:
    static inline Event<> OnFishAttack;  // the first pass at the lure

    static constexpr float kFirstAttackDistance = 14.2f;
    static constexpr float kBiteDistance = 4.9f;
    static constexpr float kBiteReach = 0.04f;  // metres from the lure

    Ref<Object> path;        // holds the main path, swum in a loop
    Ref<Object> AttackPath;  // its first child holds the bite's path; it follows the hook
    Ref<Object> pathsRoot;
    Ref<PathFollower> follower;
    Ref<Object> fishModel;
    Ref<Object> fishFixedRoot;  // shown a second after the start, hidden at the bite
    Ref<Object> fishAttackPosition;
    Ref<Animator> fishAnim;
    float lookAtSpeed = 2;
    Ref<CameraShake> cameraShake;  // its object carries the stage's camera
    Ref<Object> bait;
    Ref<Object> parent;  // held at spawnRot
    Ref<Animator> twitchBaitAnim;
    Ref<Object> dummyFish;
    Ref<Object> hook;
    Ref<Object> hookPlane;
    Ref<Object> position;  // swum to while swiping
    Ref<Object> lookAtTarget;
    SoundEvent fishPassBySoundEvent;
    SoundEvent fishAttackSoundEvent;
    float distanceAxisZ = 0;
    bool isSkillCheckDone = false;
    Ref<PathComponent> mainPath;
    Quat spawnRot = FromEuler({0, 90, 0});
    // One-way progress.
    bool isAttackRoutineDone = false;
    bool startPathsCloser = false;
    bool isSecondAttack = false;
    bool isFishPrepared = false;
    bool isDummyActive = false;
    bool isFishCentered = false;
    bool isSwipingState = false;
    float fishSpeed = 0;
    Vec3 pathDifference{0};
    RoutineHandle LookRoutine;
    float distanceToMainPath = 14.6f;
    Ref<PathComponent> startingPath;
    std::vector<Ref<PathComponent>> StartingPathsList;
    Ref<Object> timer;  // the reel check's countdown
    Ref<Object> HookDummyLine;

    void SetFishSpeed(float speed);
    void ChangeSpeed(float speed);
    void FishCentering();
    void NextPath();
    void PreviousPath();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnLateUpdate() override;

private:
    void BeforeCheckStep();
    void AfterCheckStep();
    void StepPath(int direction);
    void DummyHandOver();
    void DummyAnimation();
    void PathsCloser();
    Routine FirstAttack();
    Routine SecondAttack();
    Routine Prepare();
    void PlayAnimation(const char* state);
    bool CanAnimate() const;
    float Travelled() const;
};

// A fish that swims by the lure and, if it is the attacking kind, snaps at it once on the way.
class RandomFishFollowerController : public Component {
public:
    RoutineHandle LookRoutine;
    float lookAtSpeed = 2;
    Ref<Object> fishModel;
    Ref<Object> bait;     // turned towards now
    Ref<Object> newBait;  // turned towards after the pass
    Ref<PathFollower> follower;
    bool isAttackingFish = false;
    Ref<Animator> anim;
    bool hasAttacked = false;

protected:
    void OnPhysicsStep() override;

private:
    Routine Snap();
};

// Path followers whose speed grows from the moment they are enabled: a steep power of the time.
class AcceleratingPathFollower : public Component {
public:
    Ref<PathComponent> path;
    EndOfPath endOfPath = EndOfPath::Stop;
    float speed = 5;
    float distanceTravelled = 0;
    float maxSpeed = 5;
    float startSpeed = 0;
    float speedOfChange = 2;
    float exponentialModifier = 10;
    double timeWeStarted = 0;
    float distanceStop = -1;

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnPhysicsStep() override;
    // The speed after a of growth.
    virtual float SpeedAfter(float growth) const = 0;
};

class PathFollowerCamera : public AcceleratingPathFollower {
protected:
    float SpeedAfter(float growth) const override;
};

// A fish on its path shows its skill check past one distance and bites past another.
class PathFollowerFish : public AcceleratingPathFollower {
public:
    bool isSkillCheckDone = false;
    float targetDistance = 10;
    bool isSwimming = true;
    Ref<Object> SkillCheck;
    Ref<UnderwaterCamera> camera;

protected:
    void OnStart() override;
    void OnPhysicsStep() override;
    float SpeedAfter(float growth) const override;
};

// Lets the main path fish go after a delay, and the other fish two seconds in.
class FishMainFollower : public Component {
public:
    Ref<PathFollowerFish> mainFish;
    Ref<Object> randomFish;
    float delay = 0;

protected:
    void OnStart() override;

private:
    Routine Release();
};

// Makes sure the checks' shared settings exist; nothing more.
class FishSwimRoutesSetter : public Component {};

}  // namespace sw
