/*
 * Runs a cast from button press to line flight. Both cast buttons lead to Casting::Cast(), where
 * isSkillBarOn tells the first press from the second, and SecondPress() stops the strip before it
 * asks SkillBarCheck for the result. That result comes from the overlap flag kept by
 * OrangeBarTrigger and goes into the fishing data as skillCheckPassed. CastPlayerBehaviour hears
 * the start button too and sets the casting state, on which CastingLinePosition begins the flight.
 * Rod works apart from this and moves the reticle every frame.
 */
#include "fishing/casting/Casting.h"

#include "fishing/input/PlayerInput.h"
#include "platform/audio/AudioSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/Kit.h"

namespace sw {
namespace {

// Null stands for both a missing rod and a rod without a bonus, so callers need one test. The
// pointer leads into the rod's own data and is not owned.
const EquipmentBonuses* RodBonuses(const FishingDataSO& hub, const FishingEquipmentSO& equipment) {
    const FishingRodSO* rod = equipment.GetFishingRod(hub.fishingGeneralData.GetFishingMethod());
    return rod && rod->equipmentBonuses.HasBonus() ? &rod->equipmentBonuses : nullptr;
}

void SetActive(const Ref<Object>& object, bool active) {
    if (object) object->SetActive(active);
}

void ActivateAll(Object& object) {
    for (const auto& child : object.GetChildren()) {
        child->SetActive(true);
        ActivateAll(*child);
    }
}

}  // namespace

void Casting::OnCreate() {
    if (SkillBar) skillBarScript = SkillBar->GetComponent<SkillBarCheck>();
}

void Casting::OnEnable() {
    ListenWhileEnabled(CastPlayerInput::OnCastPrepareButton, [this] { Cast(); });
    ListenWhileEnabled(CastPlayerInput::OnCastStartButton, [this] { Cast(); });
    ListenWhileEnabled(StopFishingPlayerInput::OnInterruptCasting, [this] { StopCasting(); });
}

void Casting::Cast() {
    // The strip halts at the press itself, before anything else is decided; a first press sets it
    // going again through StartMoveAnim().
    if (skillBarScript) skillBarScript->isMoving = false;
    if (!RodBonuses(*fishingDataSO, *fishingEquipmentSO)) return;
    if (isSkillBarOn) {
        isFlashing = false;
        StartRoutine(SecondPress());
        return;
    }
    fishingDataSO->fishingStateData.SetFishingState(FishingState::CastingCheck);
    isSkillBarOn = true;
    DisplaySkillBar();
    if (skillBarScript) skillBarScript->StartMoveAnim();
    isFlashing = true;
}

Routine Casting::SecondPress() {
    bool hit = false;
    // Without a skill bar script hit stays false, and the press counts as a miss.
    if (skillBarScript) {
        skillBarScript->StopMoveAnim(false);
        skillBarScript->BonusCheck();
        hit = skillBarScript->zoneChecked;
    }
    fishingDataSO->fishingGeneralData.skillCheckPassed = hit;
    const EquipmentBonuses* bonuses = RodBonuses(*fishingDataSO, *fishingEquipmentSO);
    const BonusData* bonus = bonuses ? bonuses->GetBonusData() : nullptr;
    if (hit && bonus) {
        // The share is shown as a whole percentage with the fraction cut off: 0.25 gives 25 and
        // 0.125 gives 12.
        if (bonusValue) bonusValue->SetText(fmt::to_string(static_cast<int>(bonus->bonusValue * 100)));
        if (bonusIconImage && bonus->equipmentBonusSO) bonusIconImage->SetSprite(bonus->equipmentBonusSO->bonusIcon);
        SetActive(BonusField, true);
    } else if (!hit) {
        SetActive(Missed, true);
    }
    // The result stays readable for a second before ResetUI() clears it and readies the bar for a
    // new first press.
    co_await WaitSeconds(1);
    ResetUI();
}

void Casting::DisplaySkillBar() { SetActive(SkillBar, true); }

void Casting::HideSkillBar() { SetActive(SkillBar, false); }

void Casting::ResetUI() {
    SetActive(BonusField, false);
    SetActive(Missed, false);
    HideSkillBar();
    SetActive(Lit, false);
    SetActive(LitOuter, false);
    isFlashing = false;
    isSkillBarOn = false;
    ResetFlashing();
}

void Casting::ResetFlashing() {
    isFlashing = false;
    isSkillBarOn = false;
    // The walk switches on every descendant, so LitOuter has to be put out after it, not before.
    ActivateAll(GetObject());
    SetActive(LitOuter, false);
}

void Casting::StopCasting() {
    if (skillBarScript) skillBarScript->isMoving = false;
    ResetUI();
    fishingDataSO->fishingStateData.SetFishingState(FishingState::Idle);
}

void Casting::OnUpdate() {
    // OnUpdate() starts a new blink when the last has ended, and isRoutineRunning keeps two from
    // overlapping. Each blink is half a second lit and half a second dark; one under way when
    // isFlashing drops still runs out and leaves the light off.
    if (isFlashing && !isRoutineRunning) StartRoutine(Blink());
}

Routine Casting::Blink() {
    isRoutineRunning = true;
    if (isFlashing) SetActive(LitOuter, true);
    co_await WaitSeconds(0.5);
    SetActive(LitOuter, false);
    co_await WaitSeconds(0.5);
    isRoutineRunning = false;
}

void SkillBarCheck::OnStart() { StartMoveAnim(); }

void SkillBarCheck::StartMoveAnim() { StartRoutine(MoveAnim()); }

Routine SkillBarCheck::MoveAnim() {
    isMoving = true;
    co_await WaitSeconds(0.5);
    if (whiteImage) whiteImage->SetEnabled(true);
}

// After a normal stop the strip stays visible where it halted, so the player can see the result.
void SkillBarCheck::StopMoveAnim(bool interrupted) {
    isMoving = false;
    // An interrupted bar shows its strip again only once it runs anew.
    if (interrupted && whiteImage) whiteImage->SetEnabled(false);
}

void SkillBarCheck::OnPhysicsStep() {
    if (!isMoving || !whiteStrip || !leftBorder || !rightBorder) return;
    Vec2 at = whiteStrip->GetAnchoredPosition();
    const float target = (towardsLeft ? leftBorder : rightBorder)->GetAnchoredPosition().x;
    const float step = speedRate * Time().deltaTime;
    // Clamping to the border keeps a long step from overshooting. At 900 units per second a step
    // of 0.02 s is 18 units: from 395 towards a border at 400 the strip stops at 400, and the test
    // below turns it round.
    at.x = at.x < target ? std::min(at.x + step, target) : std::max(at.x - step, target);
    whiteStrip->SetAnchoredPosition(at);
    if (towardsLeft && at.x <= leftBorder->GetAnchoredPosition().x)
        towardsLeft = false;
    else if (!towardsLeft && at.x >= rightBorder->GetAnchoredPosition().x)
        towardsLeft = true;
}

void SkillBarCheck::BonusCheck() {
    // Reads the overlap as it stands now, so the strip must already be stopped. A missing zone
    // counts as a miss.
    zoneChecked = orangeBarZone && orangeBarZone->isInBonusZone;
    SetActive(zoneChecked ? BonusText : MissedText, true);
    Invoke(3, [this] { ResetTextToDisplay(); });
}

void SkillBarCheck::ResetTextToDisplay() {
    SetActive(BonusText, false);
    SetActive(MissedText, false);
}

void OrangeBarTrigger::OnEnable() {
    auto& trigger = RequireComponent<RectTrigger>();
    ListenWhileEnabled(trigger.onOverlapEnter, [this](RectTrigger& other) {
        // The flag follows the latest enter or exit of an interface element; overlaps with other
        // layers leave it alone.
        if (other.GetObject().GetLayer() == kInterfaceLayer) isInBonusZone = true;
    });
    ListenWhileEnabled(trigger.onOverlapExit, [this](RectTrigger& other) {
        if (other.GetObject().GetLayer() == kInterfaceLayer) isInBonusZone = false;
    });
}

void CastPlayerBehaviour::OnEnable() {
    ListenWhileEnabled(CastPlayerInput::OnCastStartButton, [this] { Cast(); });
}

void CastPlayerBehaviour::Cast() {
    fishingDataSO->fishingStateData.SetFishingState(FishingState::Casting);
    if (playerAnimator) playerAnimator->SetBool("isCasting", true);
    Audio().Play(castSoundEvent, soundDelay);
}

void Rod::OnUpdate() {
    Object& object = GetObject();
    // The ray has no layer mask, so something solid in front of the water hides it and the reticle
    // is moved far off.
    const auto hit = Physics().Raycast(object.GetPosition(), object.Forward(), reach);
    if (!hit) return;
    if (hit->object && hit->object->GetLayer() == 4) {
        if (reticle) reticle->SetPosition(hit->point);
        if (cast) cast->SetActive(true);
    } else {
        if (cast) cast->SetActive(false);
        if (reticle) reticle->SetPosition(Vec3{1000});
    }
}

}  // namespace sw
