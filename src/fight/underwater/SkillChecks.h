#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio/AudioSystem.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace sw {

class Dropdown;
class OrangeBarTrigger;
class RectTransform;
class UnderwaterCamera;

// Chooses which of the tap-timing checks shows under water, at which difficulty.
class UnderWaterSkillCheck : public Component {
public:
    enum class SkillCheck { Spinner = 0, Circles = 1, Stripes = 2 };
    static constexpr const char* kInvalidIndex = "ERR: Invalid underwater skill check index";

    std::vector<Ref<Object>> skillsList;  // one per check, by its value
    SkillCheck currentSkill = SkillCheck::Spinner;
    int difficulty = 1;

    void SetSkillCheck(int skillIndex);
    void ActivateSkillCheck(int index);
    void SetSkill();
    void SetLevel();
    void RandomSkillCheck();

protected:
    void OnEnable() override;
};

// Gives the check a time limit and shows its result; the three checks derive from it.
class SkillCheckManager : public Component {
public:
    static constexpr double kPassShown = 0.75;
    static constexpr double kFailShown = 1;

    Ref<UnderWaterSkillCheck> skillScript;
    Ref<UnderwaterCamera> cameraUnderwater;
    SoundEvent audioSource;  // played as the check starts, when set
    float skillCheckTime = 6;
    UnderWaterSkillCheck::SkillCheck skillType = UnderWaterSkillCheck::SkillCheck::Spinner;
    Ref<Object> Missed, Great;
    std::vector<Ref<Object>> ElementsList;  // the checks' roots, by their value
    float delayAtStart = 0.5f;

    static inline int difficultyLevel = 1;
    static inline Ref<Object> Elements;
    static inline bool isSkillChecked = false;

    void BonusPassed();
    void BonusFailed();
    void CountdownTimerCheck();
    void SkillChecked() { isSkillChecked = true; }

protected:
    void OnEnable() override;
    void OnStart() override;
    // Hides every entry, shows the current level's, and answers its index.
    static int ShowLevel(const std::vector<Ref<Object>>& list);
    void Judge(bool passed);

private:
    std::uint64_t timer = 0;
};

// A pulsing circle, to be tapped while it fits the green ring.
class CirclesCheck : public SkillCheckManager {
public:
    Ref<Object> OrangeCircle;
    std::vector<Ref<Object>> greenCirclesList;
    float circleChangeSpeed = 1;
    std::vector<Vec2> circleCorrectScalesArray;  // x the largest, y the smallest passing scale
    Vec3 circleCorrectScales{};
    float orangeCircleMaxScale = 1, orangeCircleMinScale = 0.15f, orangeCircleScale = 1;
    bool isGettingSmaller = false, isMoving = false;

    void OnCircleClick();
    void StartOrangeCircle();
    void Stop() { isMoving = false; }
    void Begin();

protected:
    void OnEnable() override {}
    void OnStart() override { Begin(); }
    void OnPhysicsStep() override;
};

// A turning pointer, to be tapped while it points into the green arc.
class SpinningCheck : public SkillCheckManager {
public:
    Ref<Object> spinner;
    float degreesPerSecond = 180;
    std::vector<Ref<Object>> greenBarsList;
    std::vector<Vec2> spinnerCorrectRotationArray;  // x the smallest, y the largest passing angle
    Vec2 spinnerCorrectRotation{};
    bool isSpinning = false;
    float orangeRotationZ = 0;

    void OnSpinnerClick();
    void StartSpinning() { isSpinning = true; }
    void Stop() { isSpinning = false; }
    void Begin();
    // Whether a pointer at that angle, in degrees 0 to 360, points into the window.
    static bool Passes(float angle, Vec2 window);

protected:
    void OnEnable() override {}
    void OnStart() override { Begin(); }
    void OnPhysicsStep() override;

private:
    std::uint64_t delay = 0;
};

// Two stripes sliding between borders, to be tapped while the orange zone of one meets the other.
class StripesCheck : public SkillCheckManager {
public:
    Ref<RectTransform> orangeStripe, targetStripe;
    Ref<RectTransform> leftBorder, rightBorder;
    std::vector<Ref<Object>> orangeBarsList;  // the bars of levels 1 to 4, then what shows with each
    float speedRate = 8;                      // per physics step
    bool orangeTowardsLeft = true, targetTowardsLeft = false, isMoving = false;
    Ref<OrangeBarTrigger> orangeBarZone;

    void OnStripesClick();
    void Stop() { isMoving = false; }
    void Begin();

protected:
    void OnEnable() override {}
    void OnStart() override { Begin(); }
    void OnPhysicsStep() override;

private:
    void Slide(RectTransform& stripe, bool& towardsLeft) const;
};

// Stops the motion of the check it belongs to when a miss shows.
class MissedSkillCheck : public Component {
public:
    Ref<Object> skillObject;
    UnderWaterSkillCheck::SkillCheck skillType = UnderWaterSkillCheck::SkillCheck::Spinner;

protected:
    void OnStart() override;
};

// The test panel of the checks: one drop-down picks the check, the other its difficulty, and two controls switch
// between the spin and the float method.
class SkillSelector : public Component {
public:
    Ref<Dropdown> dropdown1;  // the check
    Ref<Dropdown> dropdown2;  // the difficulty, 1 to 4 from the top

    void ChangeLevel();
    void ChangeSkill();
    void ChangeToSpinningFishing();
    void ChangeToFloatingFishing();
};

}  // namespace sw
