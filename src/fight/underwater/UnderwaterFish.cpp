/*
 * Leads the fish along paths towards the lure, through a first pass, a loop while the skill check
 * runs, and the final bite. MainFishFollowerController picks its phase at every physics step from
 * isSkillCheckDone, steers a separate follower by writing its path, speed and distance, and leaves
 * the timed parts to routines guarded by one-time flags. The bite hides the fish's root, and that
 * hands over to the dummy fish and to UnderwaterCamera::FishAttackOnLure. The other classes move
 * background fish along their paths, accelerate a camera or fish over time, or release the main
 * fish after a delay.
 */
#include "fight/underwater/UnderwaterFish.h"

#include <algorithm>
#include <cmath>

#include "fight/CameraShakes.h"
#include "fight/underwater/SkillCheckLevelData.h"
#include "fight/underwater/UnderwaterCamera.h"
#include "fishing/models/FishModels.h"
#include "platform/animation/Animator.h"
#include "platform/math/Random.h"
#include "platform/scene/Timer.h"
#include "platform/tween/Tween.h"

namespace sw {
namespace {

bool Playable(const Ref<Animator>& animator) {
    return animator && animator->GetObject().ActiveInHierarchy() && animator->IsEnabled();
}

}  // namespace

// The direction is taken once, at the start, so callers restart the routine to follow a moving
// target. It lasts about 1 / lookAtSpeed seconds, and as each step blends from the present
// rotation with a growing t, the turn speeds up towards its end. With a lookAtSpeed of 0 it would
// wait without turning until stopped.
Routine FishTurning::Turn(Ref<Object> fishModel, Ref<Object> target, float lookAtSpeed) {
    if (!fishModel || !target) co_return;
    const Vec3 towards = target->GetPosition() - fishModel->GetPosition();
    // Normalising a vector of no length would give an invalid rotation.
    if (glm::length(towards) < 1e-4f) co_return;
    const Quat wanted = LookRotation(glm::normalize(towards));
    for (float t = 0; t < 1 && fishModel; t += Time().deltaTime * lookAtSpeed) {
        fishModel->SetRotation(glm::slerp(fishModel->GetRotation(), wanted, t));
        co_await NextFrame();
    }
}

// --- MainFishFollowerController ---

void MainFishFollowerController::OnCreate() {
    const auto& children = GetObject().GetChildren();
    if (!fishAnim && !children.empty() && !children.front()->GetChildren().empty()) {
        // An animator that was not assigned is looked for on the first child of the first child.
        if (Animator* animator = children.front()->GetChildren().front()->GetComponent<Animator>())
            fishAnim = *animator;
    }
}

void MainFishFollowerController::OnStart() {
    if (path && !mainPath) {
        if (auto* main = path->GetComponent<PathComponent>()) mainPath = *main;
    }
    fishSpeed = 3;
    if (follower) {
        follower->path = startingPath;
        follower->speed = 3;
        follower->distance = 0;
    }
    const Ref<Object> root = fishFixedRoot;
    Timer::Arm(1, [root] {
        if (root) root->SetActive(true);
    });
}

// Without a follower this is 0, so the distance marks further on are not reached.
float MainFishFollowerController::Travelled() const { return follower ? follower->distance : 0; }

bool MainFishFollowerController::CanAnimate() const { return Playable(fishAnim); }

void MainFishFollowerController::PlayAnimation(const char* state) {
    // AfterCheckStep asks for the same state at every step, and without the state test each
    // request would begin the blend again.
    if (CanAnimate() && !fishAnim->IsInState(state)) fishAnim->CrossFade(state, 0.1f);
}

void MainFishFollowerController::OnPhysicsStep() {
    // Keeps the attack path at the offset measured in Prepare. With the hook at x 5 and the path
    // at 2 the difference is 3; when the hook moves to 6, the path follows to 3.
    if (AttackPath && hook) AttackPath->SetPosition(hook->GetPosition() - pathDifference);
    if (follower && follower->path == startingPath && follower->speed < 5 && !isAttackRoutineDone) {
        // Closes part of the gap to 5.1 at each step: with steps of 0.02 s, a speed of 3 grows by
        // 2.1 * 0.016 to about 3.03. Aiming above the limit of 5 lets the speed reach it instead
        // of creeping up to it without end. FirstAttack sets its own speeds, so this stops once
        // that has begun.
        follower->speed += (5.1f - follower->speed) * Clamp01(0.8f * Time().deltaTime);
    }
    if (isSkillCheckDone) {
        AfterCheckStep();
    } else {
        BeforeCheckStep();
    }
}

void MainFishFollowerController::BeforeCheckStep() {
    const float travelled = Travelled();
    // Once the check has passed the fish only comes back for the bite: no first pass, no countdown.
    if (travelled > kFirstAttackDistance && !isAttackRoutineDone && !isSecondAttack) {
        // Raised before the routine starts, so later steps past the same mark do not start another
        // pass.
        isAttackRoutineDone = true;
        StartRoutine(FirstAttack());
        if (follower) follower->endOfPath = EndOfPath::Stop;
    }
    if (travelled > distanceToMainPath && !startPathsCloser) {
        const Ref<MainFishFollowerController> self(*this);
        Timer::Arm(0.05, [self] {
            if (self) self->PathsCloser();
        });
        // From here the fish circles on the main path. The distance starts again at 0 because it
        // counted along the starting path.
        startPathsCloser = true;
        if (follower) {
            follower->endOfPath = EndOfPath::Loop;
            follower->path = mainPath;
            follower->speed = 1.25f;
            follower->distance = 0;
        }
    }
    const float speed = std::abs(fishSpeed);
    if (CanAnimate()) {
        fishAnim->SetFloat("speed", speed);
        // A speed of 1 plays at 1.15; from 2 upwards the rate stays at its cap of 1.3.
        fishAnim->SetFloat("speedMultiplier", std::clamp(speed * 0.15f + 1, 1.f, 1.3f));
    }
    // Holds only after FirstAttack or PathsCloser has hung the path under pathsRoot, so that
    // moving and scaling the root carries the path along.
    if (path && pathsRoot && path->GetParent() == pathsRoot.Get() && startPathsCloser) {
        pathsRoot->SetLocalPosition(Vec3{0.5f, 0.75f, 0.25f} * distanceAxisZ);
        const float step = Clamp01(Time().deltaTime);
        if (isSwipingState) {
            if (auto* own = GetComponent<PathFollower>()) own->SetEnabled(false);
            if (fishModel && position) {
                fishModel->SetPosition(glm::mix(fishModel->GetPosition(), position->GetPosition(), step));
            }
        }
        if (distanceAxisZ != 0) {
            // The further off the centre, the smaller the paths: at 0.2, s is 0.48 and the scale
            // heads for (0.216, 0.48, 0.48). It stays positive while the distance is below about
            // 0.38 either way.
            const float s = 1 - 2.6f * std::abs(distanceAxisZ);
            pathsRoot->SetLocalScale(glm::mix(pathsRoot->GetLocalScale(), Vec3{0.45f * s, s, s}, step));
        }
    }
}

// The pass in seconds from its start: the fish halts and snaps, the camera shakes at 0.095, the
// fish moves on at 0.295, listeners hear of the attack at 0.795, and the countdown shows at 2.795.
// References are tested again after the waits, since objects may vanish meanwhile.
Routine MainFishFollowerController::FirstAttack() {
    if (pathsRoot) {
        if (path) path->SetParent(pathsRoot.Get(), true);
        if (startingPath) startingPath->GetObject().SetParent(pathsRoot.Get(), true);
    }
    if (follower) follower->speed = 0;
    PlayAnimation("attack");
    if (fishPassBySoundEvent) Audio().Play(fishPassBySoundEvent);
    co_await WaitSeconds(0.095);
    if (cameraShake) cameraShake->CamShake();
    if (Playable(twitchBaitAnim)) twitchBaitAnim->Play("FishFirstAttackRight");
    co_await WaitSeconds(0.2);
    if (follower) follower->speed = 1.5f;
    PlayAnimation("midSpeed");
    co_await WaitSeconds(0.5);
    if (OnFishAttack.HasListeners()) OnFishAttack.Raise();
    if (follower) follower->speed = 1.2f;
    co_await WaitSeconds(1);
    if (follower) follower->speed = 1.1f;
    co_await WaitSeconds(1);
    // A check passed during the pass needs no countdown any more.
    if (timer && !isSecondAttack) timer->SetActive(true);
    if (follower) follower->speed = 0.9f;
}

void MainFishFollowerController::PathsCloser() {
    if (path && pathsRoot) path->SetParent(pathsRoot.Get(), true);
    if (startingPath) Tween::LocalMoveAxis(startingPath->GetObject(), 0, -1, 1);
    if (path) Tween::LocalMoveAxis(*path, 0, 0.2f, 3);
}

void MainFishFollowerController::AfterCheckStep() {
    // SecondAttack raises isSecondAttack before its first wait, which keeps later steps from
    // starting it again.
    if (!isSecondAttack) StartRoutine(SecondAttack());
    // Until Prepare has put the follower on the attack path, its distance still belongs to the old
    // path and could trigger the bite at once.
    if (!isFishPrepared) return;
    const float travelled = Travelled();
    // The charge starts at 3.75 and tops out at 9. With steps of 0.02 s, a distance of 2 gives 2 +
    // 7 * 0.69, or 6.83.
    if (follower) follower->speed = 2 + 7 * Clamp01(travelled * 11 * Time().deltaTime + 0.25f);
    if (travelled > 1.9f && fishFixedRoot) Tween::LocalMoveAxis(*fishFixedRoot, 0, 0.05f, 0.1f).Replace();
    if (travelled > 2.4f) PlayAnimation("attack");
    const bool reached = fishModel && bait && glm::distance(fishModel->GetPosition(), bait->GetPosition()) < kBiteReach;
    // The distance along the path is the second way to the bite, for when the model does not come
    // close enough or a reference is unset.
    if (reached || travelled > kBiteDistance) {
        if (fishAttackSoundEvent) Audio().Play(fishAttackSoundEvent);
        if (fishFixedRoot) fishFixedRoot->SetActive(false);
        if (cameraShake) cameraShake->CamShake();
        // Ends this phase, so the hand-over below has to happen in this same step. BeforeCheckStep
        // runs again from the next one, where isSecondAttack keeps the first pass from repeating.
        isSkillCheckDone = false;
    }
    if (fishFixedRoot && !fishFixedRoot->ActiveSelf()) DummyHandOver();
}

Routine MainFishFollowerController::SecondAttack() {
    isSecondAttack = true;
    co_await NextFrame();
    StartRoutine(Prepare());
    if (follower) follower->speed = 0;
}

// Draws the fish to the attack position, lays the follower on the attack path there, and then
// hangs the fish on the follower. The one-second wait matches the length of the move, so the
// follower is placed when the fish has arrived.
Routine MainFishFollowerController::Prepare() {
    co_await WaitSeconds(0.2);
    if (fishFixedRoot && fishAttackPosition) {
        fishFixedRoot->SetParent(fishAttackPosition.Get(), true);
        // Older moves, such as the six-second one of FishCentering, would otherwise pull against
        // the new one.
        Tween::KillAll(*fishFixedRoot);
        Tween::LocalMove(*fishFixedRoot, Vec3{0}, 1);
    }
    co_await WaitSeconds(1);
    if (hook && AttackPath) pathDifference = hook->GetPosition() - AttackPath->GetPosition();
    if (follower) {
        Object& mover = follower->GetObject();
        if (fishAttackPosition) mover.SetParent(fishAttackPosition.Get(), false);
        follower->endOfPath = EndOfPath::Stop;
        mover.SetLocalPosition(Vec3{0});
        if (AttackPath) {
            AttackPath->SetRotation(kNoRotation);
            if (!AttackPath->GetChildren().empty()) {
                if (auto* attack = AttackPath->GetChildren().front()->GetComponent<PathComponent>()) {
                    follower->path = *attack;
                }
            }
        }
        follower->speed = 1.1f;
        follower->distance = 0;
    }
    co_await WaitSeconds(0.1);
    if (fishFixedRoot && follower) fishFixedRoot->SetParent(&follower->GetObject(), true);
    // Drops what the follower covered during the short wait, so the charge is measured from the
    // start of the path. The flag comes last because AfterCheckStep acts on the distance as soon
    // as it is set.
    if (follower) follower->distance = 0;
    isFishPrepared = true;
}

// Swaps the swimming fish for the dummy, once. The stage is found on the object that carries the
// camera shake, and it ignores the strike unless its isSkillCheckPassed is already set, so the
// check must set that before the bite.
void MainFishFollowerController::DummyHandOver() {
    if (isDummyActive) return;
    isDummyActive = true;
    if (hook && hook->GetParent()) Tween::LocalMoveAxis(*hook->GetParent(), 1, 0.04f, 1.1f);
    const Ref<MainFishFollowerController> self(*this);
    Timer::Arm(0.01, [self] {
        if (self) self->DummyAnimation();
    });
    if (hook) hook->SetActive(false);
    if (hookPlane) hookPlane->SetActive(false);
    if (cameraShake) {
        if (auto* stage = cameraShake->GetComponent<UnderwaterCamera>()) stage->FishAttackOnLure();
    }
}

void MainFishFollowerController::DummyAnimation() {
    if (!dummyFish) return;
    Animator* animator = dummyFish->GetComponentInChildren<Animator>(true);
    if (!animator) return;
    if (auto* jaw = animator->GetObject().GetComponent<FishJaw>(); jaw && jaw->jawTransform && HookDummyLine) {
        // Hung on the jaw with no offset, the line follows the mouth through the animation. A
        // dummy without a jaw still plays it.
        HookDummyLine->SetParent(jaw->jawTransform.Get(), false);
        HookDummyLine->SetLocalPosition(Vec3{0});
    }
    animator->SetEnabled(true);
    animator->Play("dummyAnimation");
}

void MainFishFollowerController::OnLateUpdate() {
    if (parent) parent->SetRotation(spawnRot);
    if (Random::Shared().Range(0, 3) != 0) return;
    // The running turn is stopped first so that two turns never pull at the model together. The
    // fresh one takes up the target's new position, with its blend back at 0.
    StopRoutine(LookRoutine);
    if (GetObject().ActiveInHierarchy()) {
        LookRoutine = StartRoutine(FishTurning::Turn(fishModel, isFishPrepared ? lookAtTarget : bait, lookAtSpeed));
    }
}

// Paces the swimming animation in BeforeCheckStep; the travel along the path is changed by
// ChangeSpeed.
void MainFishFollowerController::SetFishSpeed(float speed) { fishSpeed = std::abs(speed); }

void MainFishFollowerController::ChangeSpeed(float speed) {
    if (follower) follower->speed = speed;
}

void MainFishFollowerController::FishCentering() {
    if (isFishCentered) return;
    isFishCentered = true;
    if (!fishFixedRoot || !fishAttackPosition) return;
    fishFixedRoot->SetParent(fishAttackPosition.Get(), true);
    Tween::LocalMove(*fishFixedRoot, Vec3{0}, 6);
}

void MainFishFollowerController::NextPath() { StepPath(1); }

void MainFishFollowerController::PreviousPath() { StepPath(-1); }

// Changes the choice of starting path but does not move the follower to it. If the present path is
// not in the list, the first one is taken.
void MainFishFollowerController::StepPath(int direction) {
    if (StartingPathsList.empty()) return;
    const auto at = std::find(StartingPathsList.begin(), StartingPathsList.end(), startingPath);
    if (at == StartingPathsList.end()) {
        startingPath = StartingPathsList.front();
        return;
    }
    // It bounces at either end; a list of one stays where it is.
    const int last = static_cast<int>(StartingPathsList.size()) - 1;
    int next = static_cast<int>(at - StartingPathsList.begin()) + direction;
    // In a list of three, a step forward from index 2 gives 3, which turns into 1; a step back
    // from 0 gives -1, which also turns into 1. In a list of one the result is off the end again,
    // and the clamp below brings it to 0.
    if (next < 0 || next > last) next -= 2 * direction;
    startingPath = StartingPathsList[static_cast<std::size_t>(std::clamp(next, 0, last))];
}

// --- RandomFishFollowerController ---

void RandomFishFollowerController::OnPhysicsStep() {
    if (Random::Shared().Range(0, 3) == 0) {
        StopRoutine(LookRoutine);
        LookRoutine = StartRoutine(FishTurning::Turn(fishModel, bait, lookAtSpeed));
    }
    if (!follower) return;
    const float travelled = follower->distance;
    // An attacking fish snaps once past 24 and takes its new target for good past 25; the others
    // turn to it past 13.5 without a snap.
    if (isAttackingFish) {
        if (travelled > 25) {
            bait = newBait;
            follower->speed = 1.9f;
        }
        if (travelled > 24 && !hasAttacked) {
            hasAttacked = true;
            StartRoutine(Snap());
        }
    } else if (travelled > 13.5f) {
        bait = newBait;
        follower->speed = 1.9f;
    }
}

// Halts the fish for 0.8 seconds while it snaps, then sends it on towards the new target.
Routine RandomFishFollowerController::Snap() {
    if (Playable(anim)) anim->CrossFade("attack", 0.1f);
    if (follower) follower->speed = 0;
    co_await WaitSeconds(0.8);
    bait = newBait;
    if (follower) follower->speed = 1.6f;
    if (Playable(anim)) anim->CrossFade("midSpeed", 0.2f);
}

// --- Accelerating path followers ---

void AcceleratingPathFollower::OnStart() {
    timeWeStarted = Time().time;
    if (path) {
        Listen(path->onModified, [this] {
            // When the path changes shape, the old distance would point to another place, so the
            // nearest point on the new shape is taken and the follower does not jump.
            if (path) distanceTravelled = path->GetClosestDistance(GetObject().GetPosition());
        });
    }
}

// Switching the component on again starts both the run and the acceleration from the beginning.
void AcceleratingPathFollower::OnEnable() {
    timeWeStarted = Time().time;
    distanceTravelled = 0;
}

void AcceleratingPathFollower::OnPhysicsStep() {
    if (path) {
        distanceTravelled += speed * Time().deltaTime;
        GetObject().SetPosition(path->GetPointAtDistance(distanceTravelled, endOfPath));
        GetObject().SetRotation(path->GetRotationAtDistance(distanceTravelled, endOfPath));
    }
    // Four seconds at a speedOfChange of 0.5 with an exponent of 2 give a growth of 4. The
    // subclass turns this into a speed, which the next step uses.
    const float growth = std::pow(static_cast<float>(Time().time - timeWeStarted) * speedOfChange, exponentialModifier);
    speed = SpeedAfter(growth);
}

// Moves from startSpeed towards maxSpeed in either direction and stops there: from 2 to 5, a
// growth of 1 gives 3; from 4 to 1 it also gives 3.
float PathFollowerCamera::SpeedAfter(float growth) const {
    const float span = maxSpeed - startSpeed;
    if (growth >= std::abs(span)) return maxSpeed;
    return startSpeed + growth * (span > 0 ? 1.f : span < 0 ? -1.f : 0.f);
}

void PathFollowerFish::OnStart() {
    AcceleratingPathFollower::OnStart();
    // In a spinning cast the fish strikes 3 units sooner. This relies on
    // UnderwaterCamera::OnCreate having raised the flag before.
    if (SkillCheckLevelData::isSpinning) targetDistance -= 3;
}

// Starts from rest, unlike the camera's version, and takes its direction from maxSpeed: with -3, a
// growth of 1 gives -1.
float PathFollowerFish::SpeedAfter(float growth) const {
    if (growth >= std::abs(maxSpeed)) return maxSpeed;
    return growth * (maxSpeed > 0 ? 1.f : maxSpeed < 0 ? -1.f : 0.f);
}

void PathFollowerFish::OnPhysicsStep() {
    AcceleratingPathFollower::OnPhysicsStep();
    // A distanceStop of -1 or less means that this follower does not open the skill check.
    if (distanceTravelled > distanceStop && distanceStop > -1 && !isSkillCheckDone) {
        if (SkillCheck) SkillCheck->SetActive(true);
        isSkillCheckDone = true;
    }
    if (distanceTravelled > targetDistance && isSwimming) {
        if (camera) camera->FishAttackOnLure();
        isSwimming = false;
    }
}

// --- FishMainFollower ---

void FishMainFollower::OnStart() {
    StartRoutine(Release());
    const Ref<Object> others = randomFish;
    Timer::Arm(2, [others] {
        if (others) others->SetActive(true);
    });
}

// Switches the main fish's component on after the delay, testing it then because it may be gone.
Routine FishMainFollower::Release() {
    co_await WaitSeconds(delay);
    if (mainFish) mainFish->SetEnabled(true);
}

}  // namespace sw
