/*
 * Picks one of three tap-timing checks from the process-wide settings, limits its time and shows
 * the verdict. The manager's enabling copies the difficulty and the chosen check into static
 * fields, and the derived checks, whose own enabling does nothing, read them when they start. A
 * tap stops the motion, compares the frozen value with the level's window and marks the check as
 * judged, which keeps the manager's time limit from failing it afterwards. The selector at the end
 * only writes the settings, so a change shows when the chooser is next enabled.
 */
#include "fight/underwater/SkillChecks.h"

#include <cmath>

#include "fight/underwater/SkillCheckLevelData.h"
#include "fight/underwater/UnderwaterCamera.h"
#include "fishing/casting/Casting.h"
#include "platform/math/Random.h"
#include "platform/scene/Timer.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RectTransform.h"

namespace sw {

// --- UnderWaterSkillCheck ---

void UnderWaterSkillCheck::OnEnable() {
    SetSkill();
    SetLevel();
}

void UnderWaterSkillCheck::SetSkill() { SetSkillCheck(SkillCheckLevelData::skillType); }

void UnderWaterSkillCheck::SetLevel() { difficulty = SkillCheckLevelData::difficulty; }

void UnderWaterSkillCheck::SetSkillCheck(int skillIndex) {
    if (skillIndex == 2) {
        currentSkill = SkillCheck::Stripes;
    } else if (skillIndex == 1) {
        currentSkill = SkillCheck::Circles;
    } else {
        // An unknown index is logged but still shows the spinner, so the player is never left
        // without a choice made.
        if (skillIndex != 0) Log::Error("{}", kInvalidIndex);
        currentSkill = SkillCheck::Spinner;
    }
    ActivateSkillCheck(static_cast<int>(currentSkill));
}

void UnderWaterSkillCheck::ActivateSkillCheck(int index) {
    // All entries are hidden first, so a switch leaves no earlier check showing. An index out of
    // range leaves them all hidden.
    for (auto& skill : skillsList) {
        if (skill) skill->SetActive(false);
    }
    if (index >= 0 && index < static_cast<int>(skillsList.size()) && skillsList[index]) {
        skillsList[index]->SetActive(true);
    }
}

// This relies on Range leaving out its upper bound; a 3 would be logged as invalid and shown as
// the spinner.
void UnderWaterSkillCheck::RandomSkillCheck() { SetSkillCheck(Random::Shared().Range(0, 3)); }

// --- SkillCheckManager ---

void SkillCheckManager::OnEnable() {
    if (skillScript) {
        // The chooser has to have applied its settings before this runs, or the previous
        // difficulty and check are copied.
        difficultyLevel = skillScript->difficulty;
        skillType = skillScript->currentSkill;
    }
    const auto index = static_cast<std::size_t>(skillType);
    Elements = index < ElementsList.size() ? ElementsList[index] : Ref<Object>();
    if (Elements) {
        Missed = Elements->FindChild("MISSED_BG");
        Great = Elements->FindChild("GREAT_BG");
    }
    isSkillChecked = false;
    // Enabling again starts a fresh limit; without the cancel the older timer could fail the new
    // check early.
    Timer::Cancel(timer);
    const Ref<SkillCheckManager> self(*this);
    timer = Timer::Arm(skillCheckTime, [self] {
        if (self) self->CountdownTimerCheck();
    });
}

void SkillCheckManager::OnStart() {
    if (audioSource) Audio().Play(audioSource);
}

void SkillCheckManager::CountdownTimerCheck() {
    // The flag is static, so a tap judged by a derived check also stops the failure here, in the
    // manager that armed the timer.
    if (!isSkillChecked) BonusFailed();
}

void SkillCheckManager::BonusPassed() {
    if (Great) Great->SetActive(true);
    const Ref<SkillCheckManager> self(*this);
    // The camera learns of the pass only after the result has been shown for 0.75 s. Elements is
    // static and read when the timer fires, so it hides whatever root is current then.
    Timer::Arm(kPassShown, [self] {
        if (!self) return;
        if (Elements) Elements->SetActive(false);
        if (self->cameraUnderwater) self->cameraUnderwater->isSkillCheckPassed = true;
    });
}

void SkillCheckManager::BonusFailed() {
    if (Missed) Missed->SetActive(true);
    const Ref<SkillCheckManager> self(*this);
    Timer::Arm(kFailShown, [self] {
        if (!self) return;
        if (Elements) Elements->SetActive(false);
        if (self->cameraUnderwater) self->cameraUnderwater->isSkillCheckPassed = false;
    });
}

// The returned index is not clamped: difficulty 3 gives 2, but a difficulty of 0 gives -1, so
// callers must test it before indexing their own tables.
int SkillCheckManager::ShowLevel(const std::vector<Ref<Object>>& list) {
    for (auto& entry : list) {
        if (entry) entry->SetActive(false);
    }
    const int level = difficultyLevel - 1;
    if (level >= 0 && level < static_cast<int>(list.size()) && list[level]) list[level]->SetActive(true);
    return level;
}

void SkillCheckManager::Judge(bool passed) {
    if (passed) {
        BonusPassed();
    } else {
        BonusFailed();
    }
    // Set in the same call as the verdict, so the time limit cannot add a failure after a tap.
    isSkillChecked = true;
}

// --- CirclesCheck ---

void CirclesCheck::Begin() {
    const int level = ShowLevel(greenCirclesList);
    // A level without an entry keeps the window already set on the component.
    if (level >= 0 && level < static_cast<int>(circleCorrectScalesArray.size())) {
        circleCorrectScales = {circleCorrectScalesArray[level].x, circleCorrectScalesArray[level].y, 0};
    }
    StartOrangeCircle();
}

// Starting at the largest scale and shrinking gives each run the same phase.
void CirclesCheck::StartOrangeCircle() {
    orangeCircleScale = orangeCircleMaxScale;
    isGettingSmaller = true;
    isMoving = true;
}

void CirclesCheck::OnPhysicsStep() {
    if (!isMoving) return;
    const float change = circleChangeSpeed * Time().deltaTime;
    orangeCircleScale += isGettingSmaller ? -change : change;
    // The direction turns after the limit is reached, so the scale may pass it by less than one
    // step. With the defaults the circle takes about 0.85 s each way.
    if (orangeCircleScale <= orangeCircleMinScale) isGettingSmaller = false;
    if (orangeCircleScale >= orangeCircleMaxScale) isGettingSmaller = true;
    if (OrangeCircle) OrangeCircle->SetLocalScale(Vec3(orangeCircleScale));
}

void CirclesCheck::OnCircleClick() {
    // The motion stops before the judging, so the circle stays at the size that was judged. Both
    // ends pass: with a window of 0.6 to 0.5, a scale of 0.5 is still a hit.
    Stop();
    Judge(circleCorrectScales.y <= orangeCircleScale && orangeCircleScale <= circleCorrectScales.x);
}

// --- SpinningCheck ---

void SpinningCheck::Begin() {
    const int level = ShowLevel(greenBarsList);
    if (level >= 0 && level < static_cast<int>(spinnerCorrectRotationArray.size())) {
        spinnerCorrectRotation = spinnerCorrectRotationArray[level];
    }
    // Cancelling first keeps a repeated Begin from leaving two starts pending. The manager's time
    // limit is separate and is not extended by this wait.
    Timer::Cancel(delay);
    const Ref<SpinningCheck> self(*this);
    delay = Timer::Arm(delayAtStart, [self] {
        if (self) self->StartSpinning();
    });
}

void SpinningCheck::OnPhysicsStep() {
    if (!isSpinning || !spinner) return;
    Vec3 angles = spinner->GetLocalEulerAngles();
    angles.z += degreesPerSecond * Time().deltaTime;
    spinner->SetLocalEulerAngles(angles);
    // The angle read back may lie outside one turn; the double remainder brings it into 0 to 360,
    // so -90 becomes 270 and 450 becomes 90.
    orangeRotationZ = std::fmod(std::fmod(spinner->GetLocalEulerAngles().z, 360.f) + 360.f, 360.f);
}

bool SpinningCheck::Passes(float angle, Vec2 window) {
    // The window is measured against the direction of turning: an angle of 270 counts as 90, which
    // a window of 80 to 100 accepts. An angle of 0 counts as 360, and a window cannot wrap through
    // 0.
    const float turned = std::abs(360 - angle);
    return window.x <= turned && turned <= window.y;
}

void SpinningCheck::OnSpinnerClick() {
    Stop();
    Judge(Passes(orangeRotationZ, spinnerCorrectRotation));
}

// --- StripesCheck ---

void StripesCheck::Begin() {
    const int level = ShowLevel(orangeBarsList);
    // The companion of a bar lies four entries later, so level 1 shows entries 0 and 4. This must
    // follow ShowLevel, which hides the whole list.
    const int companion = level + 4;
    if (companion >= 0 && companion < static_cast<int>(orangeBarsList.size()) && orangeBarsList[companion]) {
        orangeBarsList[companion]->SetActive(true);
    }
    if (level >= 0 && level < static_cast<int>(orangeBarsList.size()) && orangeBarsList[level]) {
        if (auto* zone = orangeBarsList[level]->GetComponentInChildren<OrangeBarTrigger>(true)) orangeBarZone = *zone;
    }
    isMoving = true;
}

// Each stripe has its own direction flag, which changes only at a border and is kept in between.
// The caller must have checked that both borders exist.
void StripesCheck::Slide(RectTransform& stripe, bool& towardsLeft) const {
    Vec2 at = stripe.GetAnchoredPosition();
    const float left = leftBorder->GetAnchoredPosition().x, right = rightBorder->GetAnchoredPosition().x;
    if (at.x >= right) {
        towardsLeft = true;
    } else if (at.x <= left) {
        towardsLeft = false;
    }
    if (!isMoving) return;
    const float target = towardsLeft ? left : right;
    // The step is cut off at the border: with the right border at 100 a stripe at 96 moves to 100,
    // not 104, and turns back to 92 on the next step.
    at.x = at.x < target ? std::min(at.x + speedRate, target) : std::max(at.x - speedRate, target);
    stripe.SetAnchoredPosition(at);
}

void StripesCheck::OnPhysicsStep() {
    if (!leftBorder || !rightBorder) return;
    if (orangeStripe) Slide(*orangeStripe, orangeTowardsLeft);
    if (targetStripe) Slide(*targetStripe, targetTowardsLeft);
}

void StripesCheck::OnStripesClick() {
    Stop();
    // With no zone found for the level, the tap counts as a miss.
    Judge(orangeBarZone && orangeBarZone->isInBonusZone);
}

// --- MissedSkillCheck ---

void MissedSkillCheck::OnStart() {
    if (!skillObject) return;
    if (skillType == UnderWaterSkillCheck::SkillCheck::Spinner) {
        if (auto* spin = skillObject->GetComponent<SpinningCheck>()) spin->Stop();
    } else if (skillType == UnderWaterSkillCheck::SkillCheck::Stripes) {
        if (auto* stripes = skillObject->GetComponent<StripesCheck>()) stripes->Stop();
    } else if (auto* circles = skillObject->GetComponent<CirclesCheck>()) {
        // Any type other than the spinner and the stripes is treated as the circles.
        circles->Stop();
    }
}

// --- SkillSelector ---

void SkillSelector::ChangeLevel() {
    // The list counts from 0 and difficulty from 1, so the top entry sets 1.
    if (dropdown2) SkillCheckLevelData::difficulty = dropdown2->GetValue() + 1;
}

void SkillSelector::ChangeSkill() {
    if (dropdown1) SkillCheckLevelData::skillType = dropdown1->GetValue();
}

void SkillSelector::ChangeToSpinningFishing() { SkillCheckLevelData::isSpinning = true; }

void SkillSelector::ChangeToFloatingFishing() { SkillCheckLevelData::isSpinning = false; }

}  // namespace sw
