/*
 * Turns the state of the towing mechanic into movement in the scene. While the tow runs, the
 * pointer casts the fish's distance and side position onto the water and stores the point in the
 * shared FishingDataSO, where the line's end is kept too, while the arms smooth their animator
 * values from the same mechanic. TowingMechanic::OnTowingEnd then splits the flow: a loss flings
 * line and fish away and later sets the state to Idle, and a win shortens the stored distance so
 * that the still tracking pointer draws the fish in. Raising OnTowFishToSpawn ends that tracking
 * before the hanging model is loaded.
 */
#include "fight/TowingScene.h"

#include "common/Log.h"
#include "core/data/FishingDataSO.h"
#include "core/data/FishingEquipmentSO.h"
#include "core/data/PlayerSO.h"
#include "fight/TowingMechanic.h"
#include "fight/fasttap/FastTapMechanic.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/math/Random.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/VirtualCamera.h"
#include "platform/scene/Engine.h"
#include "platform/tween/SmoothDamp.h"
#include "screens/catch/WinFishMovement.h"

namespace sw {

// --- FishPositionPointer ---

float FishPositionPointer::GetSideFishPosition() const {
    // Position 0.5 is the middle and gives 0. With the defaults, position 0.75 at half the maximum
    // distance gives 4 * 0.25 * 2 * 0.5 = 1 unit to the right. At a tenth of the distance the
    // floor of 0.3 applies and it gives 0.6. A maximum of 0 skips the division and also falls back
    // to the floor.
    const TowingMechanic& tow = *towingMechanic;
    const float max = tow.GetMaxFishDistance();
    const float share = max > 0 ? tow.GetFishDistance() / max : 0;
    return fishSideMoveRange * (tow.GetCurrentFishPosition() - 0.5f) * 2 * std::max(minSideRangePercentage, share);
}

void FishPositionPointer::OnCreate() {
    rodHandTransform = Engine::Current().FindWithTag("RodHand");
    if (!rodHandTransform) {
        Log::Error("Rod hand not found");
        Engine::Current().Destroy(*this);
        return;
    }
    // The target is computed before the object is placed, so it starts on its point instead of
    // gliding there from wherever it was created.
    CalculateTarget();
    GetObject().SetPosition(fishingDataSO->fishTowingData.fishWorldPosition);
}

void FishPositionPointer::OnEnable() {
    // Tracking pauses while something else owns the fish: the fast tap from its preparation to its
    // end, and the landing once the hanging fish is due. StopUpdate freezes the target but not the
    // smoothing in OnLateUpdate.
    ListenWhileEnabled(TowingWinFishSpawner::OnTowFishToSpawn, [this] { StopUpdate(); });
    ListenWhileEnabled(TowingMechanic::DebugReset, [this] { StartUpdate(); });
    ListenWhileEnabled(FastTapMechanic::OnFastTapEventPrepareStart, [this] { StopUpdate(); });
    ListenWhileEnabled(FastTapMechanic::OnFastTapEventEnd, [this] { StartUpdate(); });
    ListenWhileEnabled(TowingMechanic::OnTowingEnd, [this](bool success) { AnimateForTowingFail(success); });
}

void FishPositionPointer::CalculateTarget() {
    if (!rodHandTransform || !towingMechanic) return;
    const Object& hand = *rodHandTransform;
    const float distance = fishingDataSO->fishTowingData.currentFishDistance;
    // The hand's own axes lean with the rod; the fish is placed on the level ahead of it.
    const Vec3 origin = hand.GetPosition() + hand.Forward() * distance + hand.Right() * GetSideFishPosition();
    // The ray runs down the hand's own axis with no length limit and meets just the layers in
    // layerMask. On a miss both stored points keep their last values, so the fish and the line's
    // end stay together.
    if (const auto hit =
            Physics().Raycast(origin, -hand.Up(), PhysicsWorld::kUnlimited, static_cast<LayerMask>(layerMask))) {
        fishingDataSO->fishTowingData.fishWorldPosition = hit->point;
        fishingDataSO->rodData.SetLineEndPosition(hit->point);
    }
}

void FishPositionPointer::OnLateUpdate() {
    // The object keeps easing towards fishWorldPosition even when the target is no longer
    // computed. That is how the tweens of a lost fish become visible: they move the stored point
    // and the object follows with the slower smoothing time.
    if (!stopCalculatingPosition) CalculateTarget();
    const FishTowingData& towing = fishingDataSO->fishTowingData;
    GetObject().SetPosition(towing.GetSmoothPosition(towing.fishWorldPosition, GetObject().GetPosition(), velocity,
                                                     stopCalculatingPosition ? smoothTimeWhenNotMain : smoothTime));
}

void FishPositionPointer::AnimateForTowingFail(bool success) {
    if (success || !rodHandTransform) return;
    // This must come before the tweens. With tracking on, CalculateTarget would overwrite the
    // line's end and the fish's point in each late update and cancel both movements.
    StopUpdate();
    FishingDataSO* data = fishingDataSO;
    const Vec3 lineEnd = data->rodData.GetLineEndPosition();
    const Vec3 toRod = rodHandTransform->GetPosition() + kUp * 3.f - lineEnd;
    // Normalizing a vector of almost no length would divide by zero, so a line end already at the
    // aim point, 3 units above the hand, gets no direction and stays put.
    const Vec3 dir = glm::length(toRod) <= 0.00001f ? Vec3{0} : glm::normalize(toRod);
    // The line springs back past the rod, and the fish darts off to the side it was on.
    Tween::To<Vec3>(
        *this, [data] { return data->rodData.GetLineEndPosition(); },
        [data](Vec3 value) { data->rodData.SetLineEndPosition(value); }, lineEnd + dir * 30.f, 0.5f);
    const TowingMechanic& tow = *towingMechanic;
    const float max = tow.GetMaxFishDistance();
    const float share = max > 0 ? tow.GetFishDistance() / max : 0;
    // With the defaults a fish at full distance darts 4 * 5 * 0.5 = 10 units, and one at the 0.3
    // floor darts 3. Just the side counts here, not how far out the fish was; exactly 0.5 goes to
    // the left.
    const float side = fishSideMoveRange * speedOnFail * (tow.GetCurrentFishPosition() <= 0.5f ? -0.5f : 0.5f) *
                       std::max(minSideRangePercentage, share);
    Tween::To<Vec3>(
        *this, [data] { return data->fishTowingData.fishWorldPosition; },
        [data](Vec3 value) { data->fishTowingData.fishWorldPosition = value; },
        data->fishTowingData.fishWorldPosition + rodHandTransform->Right() * side, 0.5f);
}

// --- TowingAnimatorController ---

float TowingAnimatorController::GetNormalizedFishPositionMinusOneToOne() const {
    // With the default multiplier of 2, position 0.75 gives 0.5 and position 0 gives -1. The
    // result is not clamped, so a larger multiplier goes beyond that range.
    return (towingMechanic->GetCurrentFishPosition() - 0.5f) * fishPositionMultiplier;
}

float TowingAnimatorController::GetPullProgress() const { return towingMechanic->GetFishPullProgress(); }

float TowingAnimatorController::GetTargetTowingHandX() const {
    const TowingMechanic& tow = *towingMechanic;
    // The hands return to the centre while the fish crosses over, so they do not swing along with
    // a position that is changing sides.
    if (fastTapEnabled || towEnd || tow.IsInUntouchableWhileChangingSideRange()) return 0;
    return GetNormalizedFishPositionMinusOneToOne() * towingHandXMaxVal;
}

float TowingAnimatorController::GetTargetTowingHandY() const {
    if (fastTapEnabled) return 0;
    // With the defaults the target runs from 1 at no progress through 0 at half to -1 at full
    // progress.
    return towingHandYMaxVal - towingHandYRange * GetPullProgress();
}

void TowingAnimatorController::OnCreate() {
    if (!playerAnimator) {
        if (Object* hand = Engine::Current().FindWithTag("RodHand"))
            playerAnimator = hand->GetComponentInChildren<Animator>();
    }
    const FishingEquipmentSO* equipment = player ? player->fishingEquipmentSO.Get() : nullptr;
    const FishingRodSO* rod =
        equipment ? equipment->GetFishingRod(fishingDataSO->fishingGeneralData.GetFishingMethod()) : nullptr;
    // Without equipment or a matching rod, a maximum weight of 0 is passed on, so a rod action is
    // still chosen.
    const RodActionType action = FishTowingData::GetRodActionType(fishingDataSO->fishWeightData.fishWeightKg,
                                                                  static_cast<float>(rod ? rod->maxFishWeight : 0));
    const auto found = rodActionTypeTowingAnimatorDataDictionary.find(action);
    if (found != rodActionTypeTowingAnimatorDataDictionary.end()) {
        // This points into the dictionary's own entry, so that entry must not be erased while the
        // component lives. If none is found the pointer stays null, and OnUpdate then starts no
        // shakes.
        rodActionTowingAnimatorData = &found->second;
    } else {
        Log::Warning("The towing hands have no shakes for the rod action {}", static_cast<int>(action));
    }
}

void TowingAnimatorController::OnEnable() {
    ListenWhileEnabled(FastTapMechanic::OnFastTapEventPrepareStart, [this] { OnFastTapPrepareStart(); });
    ListenWhileEnabled(FastTapMechanic::OnFastTapEventEnd, [this] { fastTapEnabled = false; });
    ListenWhileEnabled(TowingMechanic::OnTowingEnd, [this](bool success) { OnTowingEnd(success); });
}

void TowingAnimatorController::OnFastTapPrepareStart() {
    // A running fight jolt is stopped first, because both would write fightTowingHand. The new
    // two-second punch then fills fightHandTween, which keeps OnUpdate from starting another jolt
    // over it.
    fightHandTween.Kill();
    fightHandTween = {};
    fastTapEnabled = true;
    Punch({0, 0.75f, 0}, 2, 3, 1);
}

void TowingAnimatorController::OnStart() {
    if (Drives("startTowing")) playerAnimator->SetTrigger("startTowing");
    if (towingReelSoundEvent && AudioSystem::Running()) {
        // The handle is kept so that OnLateUpdate can set the loudness by the reeling speed and
        // OnTowingEnd can stop the sound.
        reelSound = Audio().Play(towingReelSoundEvent);
        Audio().SetIntensity(reelSound, 1);
    }
}

void TowingAnimatorController::Punch(Vec3 by, float seconds, int vibrato, float elasticity) {
    // The jolt lives in fightTowingHand, apart from the smoothed towingHandX and towingHandY, and
    // the getters add the two. SmoothDamp therefore never works against it. Clearing the handle on
    // completion lets OnUpdate start the next jolt.
    fightHandTween = Tween::Punch(
                         *this, [this] { return fightTowingHand; }, [this](Vec3 value) { fightTowingHand = value; }, by,
                         seconds, vibrato, elasticity)
                         .OnComplete([this] { fightHandTween = {}; });
}

void TowingAnimatorController::FightAnimation() {
    // Callers must make sure that rodActionTowingAnimatorData is set, as OnUpdate does; it is
    // dereferenced here without a check.
    const TowingAnimatorRodActionData& data = *rodActionTowingAnimatorData;
    Random& random = Random::Shared();
    const float strengthX = random.Range(data.shakeStrengthXRange.x, data.shakeStrengthXRange.y);
    const float strengthY = random.Range(data.shakeStrengthYRange.x, data.shakeStrengthYRange.y);
    const float duration = random.Range(data.shakeDurationRange.x, data.shakeDurationRange.y);
    const int vibrato = random.Range(data.vibratoRange.x, data.vibratoRange.y);
    const float elasticity = random.Range(data.elasticityRange.x, data.elasticityRange.y);
    // The jolt goes towards the fish's side. Position 0.2 normalizes to -0.6, so a drawn strength
    // of 0.2 becomes -0.2 on X. The exact middle counts as positive.
    const float sign = GetNormalizedFishPositionMinusOneToOne() >= 0 ? 1.f : -1.f;
    Punch({sign * strengthX, strengthY, 0}, duration, vibrato, elasticity);
}

void TowingAnimatorController::OnUpdate() {
    const TowingMechanic& tow = *towingMechanic;
    // One jolt must finish before the next begins, so the random durations also set the rhythm of
    // the fight.
    if (rodActionTowingAnimatorData && rodActionTowingAnimatorData->useFightingShakes && !fightHandTween.IsActive() &&
        tow.IsRunning() && !tow.IsChangingSides() && !tow.IsInSafePosition()) {
        FightAnimation();
    }
}

void TowingAnimatorController::OnLateUpdate() {
    // Once towEndAnim is set, the smoothing leaves these three values alone. The landing tweens
    // can then own them, or they hold their last values after a loss, while the writes below go on
    // in both cases.
    if (!towEndAnim) {
        const float dt = Time().deltaTime;
        towingHandX = SmoothDamp(towingHandX, GetTargetTowingHandX(), towingHandXVelocity, towingHandXSmoothTime, dt);
        towingHandY = SmoothDamp(towingHandY, GetTargetTowingHandY(), towingHandYVelocity, towingHandYSmoothTime, dt);
        reelingSpeed = std::max(0.f, towingMechanic->GetFishPullSpeed());
    }
    Write("towingHandX", GetTowingHandX());
    Write("towingHandY", GetTowingHandY());
    Write("reelingSpeed", reelingSpeed);
    if (reelSound && AudioSystem::Running()) Audio().SetIntensity(reelSound, Clamp01(reelingSpeed));
}

// The arms' animator may drive only some of the tow's parameters; the others are left out rather than warned of
// every frame.
bool TowingAnimatorController::Drives(std::string_view name) const {
    return playerAnimator && playerAnimator->GetController() &&
           playerAnimator->GetController()->FindParameter(name) >= 0;
}
void TowingAnimatorController::Write(std::string_view name, float value) {
    if (Drives(name)) playerAnimator->SetFloat(name, value);
}
void TowingAnimatorController::WriteBool(std::string_view name, bool value) {
    if (Drives(name)) playerAnimator->SetBool(name, value);
}

void TowingAnimatorController::OnTowingEnd(bool success) {
    if (reelSound && AudioSystem::Running()) Audio().Stop(reelSound, true);
    // An empty handle keeps OnLateUpdate from setting the intensity of a sound that has been
    // stopped.
    reelSound = {};
    if (!success) {
        towEndAnim = true;
        return;
    }
    // The later call copies this lambda, because the local is gone by the time the delay has
    // passed.
    const auto towEndTween = [this](float seconds) {
        Tween::Value<float>(*this, 0.f, 1.f, seconds, [this](float value) {
            towEndSpeed = value;
            Write("towEndSpeed", value);
        }).OnComplete([this] { towEnd = true; });
    };
    const FishingState state = fishingDataSO->fishingStateData.GetFishingState();
    if (state == FishingState::WinPanel) {
        // Until the 0.6 seconds are over the hands keep following the mechanic. Then X and Y each
        // run two chained tweens of 0.5 and 2 seconds, which together match the 2.5 seconds of
        // towEndSpeed. Each second tween starts at the value where the first one ended, so there
        // is no jump.
        Invoke(0.6, [this, towEndTween] {
            towEndAnim = true;
            Write("winSpeed", 1);
            WriteBool("isWin", true);
            towEndTween(2.5f);
            Tween::Value<float>(*this, towingHandX, -1.f, 0.5f, [this](float value) {
                towingHandX = value;
            }).OnComplete([this] {
                Tween::Value<float>(*this, -1.f, 0.5f, 2, [this](float value) { towingHandX = value; });
            });
            Tween::Value<float>(*this, towingHandY, 1.f, 0.5f, [this](float value) {
                towingHandY = value;
            }).OnComplete([this] {
                Tween::Value<float>(*this, 1.f, -1.f, 2, [this](float value) { towingHandY = value; });
            });
            Tween::Value<float>(*this, reelingSpeed, 0.f, 1, [this](float value) { reelingSpeed = value; });
        });
    } else if (state == FishingState::WinPanelHoldInHands) {
        towEndAnim = true;
        Write("winSpeed", 2);
        WriteBool("isWin", true);
        WriteBool("fishHold", true);
        // Maps a scale of 0.9 to 0, 1.7 to 0.5 and 2.5 to 1. Scales outside that span give values
        // below 0 or above 1.
        Write("fishHoldSize", (fishingDataSO->GetFishWinPanelData().fishScale - 0.9f) / 1.6f);
        towEndTween(2);
    }
}

// The punch reads and writes this component's fields through a captured this, so it must not
// outlive the component.
void TowingAnimatorController::OnDestroy() { fightHandTween.Kill(); }

// --- TowingCamera ---

void TowingCamera::OnCreate() {
    Object* main = Engine::Current().FindWithTag("MainCamera");
    if (!main || !towingCamera) return;
    Object& rig = towingCamera->GetObject();
    // The rotation has to be set first: TransformDirection turns the offset by the rig's own
    // rotation, so the reverse order would place the camera off its intended axes.
    rig.SetRotation(main->GetRotation());
    rig.SetPosition(main->GetPosition() + rig.TransformDirection(cameraOffset));
}

void TowingCamera::OnEnable() {
    ListenWhileEnabled(TowingMechanic::OnTowingEnd, [this](bool success) {
        if (!towingCamera) return;
        // The camera stops aiming at its target on a win and on a loss, so it does not turn after
        // the flung fish.
        towingCamera->lookAt = {};
        // A lost fish's shake is seen through the tow's camera; then the camera of the level takes over.
        if (success) return towingCamera->GetObject().SetActive(false);
        Invoke(failSeconds, [camera = towingCamera] {
            if (camera) camera->GetObject().SetActive(false);
        });
    });
    ListenWhileEnabled(TowingMechanic::DebugReset, [this] {
        if (towingCamera) towingCamera->GetObject().SetActive(true);
    });
}

// --- TowingFailStateChanger ---

void TowingFailStateChanger::OnEnable() {
    ListenWhileEnabled(TowingMechanic::OnTowingEnd, [this](bool success) { IdleAfterDelay(success); });
}

void TowingFailStateChanger::IdleAfterDelay(bool success) {
    if (success) return;
    // The data pointer is copied into a local so that the delayed call captures it instead of
    // this.
    FishingDataSO* data = fishingDataSO;
    // A delayed call outlives the towing object's deactivation, and goes with it.
    Invoke(delay, [data] { data->fishingStateData.SetFishingState(FishingState::Idle); });
}

// --- TowingWinFishSpawner ---

void TowingWinFishSpawner::OnEnable() {
    ListenWhileEnabled(TowingMechanic::OnTowingEnd, [this](bool won) { StartEndTowProcedure(won); });
}

void TowingWinFishSpawner::StartEndTowProcedure(bool won) {
    started = true;
    success = won;
    if (!won) return;
    if (landedSound && AudioSystem::Running()) Audio().Play(landedSound);
    FishingDataSO* data = fishingDataSO;
    // Pulling in changes just the mechanic's inputs to the picture: FishPositionPointer reads the
    // shrinking distance and the side position, and so moves the fish and the line's end.
    const auto pullIn = [this, data](float distance, float seconds, float sideSeconds) {
        Tween::To<float>(
            *this, [data] { return data->fishTowingData.currentFishDistance; },
            [data](float value) { data->fishTowingData.currentFishDistance = value; }, distance, seconds);
        TowingMechanic* tow = towingMechanic.Get();
        Tween::To<float>(
            *tow, [tow] { return tow->GetCurrentFishPosition(); },
            [tow](float value) { tow->ChangeSideFishPosition(value); }, 0.3f, sideSeconds);
    };
    const FishingState state = data->fishingStateData.GetFishingState();
    if (state == FishingState::WinPanel) {
        // The delay and both tweens last equally long, so the fish reaches its landing distance as
        // the hanging model is due. For a held fish the sideways move takes half the time, 1 of 2
        // seconds by default.
        Invoke("ShowHangingFish", showHangingFishDelay, [this] { ShowHangingFish(); });
        pullIn(data->fishTowingData.showHangingWhenDistanceToPlayer, showHangingFishDelay, showHangingFishDelay);
    } else if (state == FishingState::WinPanelHoldInHands) {
        Invoke("ShowHoldedFish", showHoldedFishDelay, [this] { ShowHoldedFish(); });
        pullIn(data->fishTowingData.showInHandsWhenDistanceToPlayer, showHoldedFishDelay, showHoldedFishDelay / 2);
    }
}

void TowingWinFishSpawner::ShowHangingFish() {
    // Raised before the checks below, so tracking stops and the objects with
    // DestroyOnTowEndFishSpawn go even when no model can be shown.
    OnTowFishToSpawn.Raise();
    Object* hand = Engine::Current().FindWithTag("RodHand");
    Object* rodEnd = hand ? hand->FindDescendant("RodEnd") : nullptr;
    // A template set on the component takes precedence over the model of the caught fish.
    const AssetReference model = hangingFishTemplate ? hangingFishTemplate : fishingDataSO->fish->winPanelHangingAsset;
    if (!rodEnd || !AssetCatalog::IsRegistered(model)) {
        Log::Warning("No hanging fish to show: {}", rodEnd ? "the model " + model.key + " is not there" : "no RodEnd");
        return;
    }
    FishingDataSO* data = fishingDataSO;
    // The fish belongs to the scene, not to the towing object, which goes a few seconds after the landing.
    Assets()
        .Instantiate(model, rodEnd)
        .Then(
            Guard::Always(),
            [data](const Ref<Object>& fish) {
                if (!fish) return;
                fish->SetPosition(data->rodData.GetLineEndPosition());
                fish->SetRotation(kNoRotation);
                // Their hooks run once their fields are set.
                Engine::Current().Instantiate([&] {
                    fish->AddComponent<DestroyOnTowReset>().fishingData = data;
                    fish->AddComponent<WinFishMovement>().fishingDataSO = data;
                });
            },
            [](const std::exception& error) { Log::Exception(error); });
}

// --- Clean-up ---

void DestroyOnTowEndFishSpawn::OnEnable() {
    ListenWhileEnabled(TowingWinFishSpawner::OnTowFishToSpawn, [this] { Engine::Current().Destroy(GetObject()); });
}

void DestroyOnTowReset::OnEnable() {
    // The state being left decides, so entering a catch panel destroys nothing. Leaving WinPanel
    // removes the object at once, and leaving WinPanelHoldInHands removes it after 0.9 seconds.
    ListenWhileEnabled(fishingData->fishingStateData.fishingStateDelegate, [this](FishingState old, FishingState) {
        if (old == FishingState::WinPanel) Engine::Current().Destroy(GetObject());
        if (old == FishingState::WinPanelHoldInHands) Reset(0.9f);
    });
}

void DestroyOnTowReset::Reset(float delay) { Engine::Current().Destroy(GetObject(), delay); }

// Set again in each late update, because a parent that turns, such as the rod, would otherwise
// carry the object's rotation along.
void AlwaysFaceUp::OnLateUpdate() { GetObject().SetRotation(kNoRotation); }

}  // namespace sw
