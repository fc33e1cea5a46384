#pragma once

#include "core/data/FishingDataSO.h"
#include "core/data/FishingEquipmentSO.h"
#include "platform/animation/Animator.h"
#include "platform/data/DataAsset.h"
#include "platform/ui/Controls.h"

namespace sw {

class SkillBarCheck;

// The cast button's look and the cast skill bar's driver. With a rod that has a bonus, the first press opens the bar
// and the button blinks; the second stops the strip, and when it stopped in the zone the rod's bonus counts for the
// catch and is shown for a moment. A rod without a bonus casts at once and this does nothing.
class Casting : public Component {
public:
    Ref<Object> SkillBar;
    Ref<SkillBarCheck> skillBarScript;
    Ref<Object> BonusField;
    Ref<Text> bonusValue;
    Ref<Image> bonusIconImage;
    Ref<Object> Missed;
    Ref<Object> Lit;
    Ref<Object> LitOuter;  // blinks while the bar waits for the second press
    DataRef<FishingDataSO> fishingDataSO;
    DataRef<FishingEquipmentSO> fishingEquipmentSO;

    bool isSkillBarOn = false;
    bool isFlashing = false;
    bool isRoutineRunning = false;

    void Cast();
    void StopCasting();
    void DisplaySkillBar();
    void HideSkillBar();
    void ResetUI();
    void ResetFlashing();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    Routine SecondPress();
    Routine Blink();
};

// The skill bar's strip, which slides to and fro between two borders in the physics step until stopped.
class OrangeBarTrigger;
class SkillBarCheck : public Component {
public:
    Ref<RectTransform> whiteStrip;
    Ref<RectTransform> orangeStrip;
    Ref<RectTransform> leftBorder;
    Ref<RectTransform> rightBorder;
    Ref<Image> whiteImage;
    Ref<Object> BonusText;
    Ref<Object> MissedText;
    float speedRate = 900;  // canvas units per second
    bool towardsLeft = false;
    bool isMoving = false;
    Ref<OrangeBarTrigger> orangeBarZone;
    bool zoneChecked = false;

    void StartMoveAnim();
    void StopMoveAnim(bool interrupted);
    void BonusCheck();
    void ResetTextToDisplay();

protected:
    void OnStart() override;
    void OnPhysicsStep() override;

private:
    Routine MoveAnim();
};

// The bonus zone of the skill bar: it knows whether the strip, an element on the interface layer, overlaps it.
class OrangeBarTrigger : public Component {
public:
    static constexpr int kInterfaceLayer = 5;
    bool isInBonusZone = false;

protected:
    void OnEnable() override;
};

// The angler's side of a cast: it enters the cast, swings the arms and plays the swing.
class CastPlayerBehaviour : public Component {
public:
    Ref<Animator> playerAnimator;
    DataRef<FishingDataSO> fishingDataSO;
    SoundEvent castSoundEvent = "fishing/cast-swing";
    float soundDelay = 1;

    void Cast();

protected:
    void OnEnable() override;
};

// Marks where the rod points on the water: a ray along its forward axis places the reticle at the water it meets.
class Rod : public Component {
public:
    Ref<Object> cast;     // shown while the rod points at water
    Ref<Object> reticle;  // placed where it does
    float reach = 50;

protected:
    void OnUpdate() override;
};

}  // namespace sw
