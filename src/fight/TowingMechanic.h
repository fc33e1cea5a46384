#pragma once

#include <optional>

#include "common/AssetKey.h"
#include "core/data/FishingTypes.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/async/Event.h"
#include "platform/audio/AudioSystem.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace sw {

class FishingDataSO;
class FishingEquipmentSO;
class FishWeightRangesSO;
class TowingFishDependentDataSetSO;
class TowingPlayerDependentDataSetSO;

// The way a towed fish pulls sideways.
enum class MoveSide : std::int32_t { NONE = 0, LEFT = 1, RIGHT = 2 };

// The tow: the duel between a hooked fish and the angler, run once per physics step from the hook to the landing or
// the loss. The fish comes in by itself at a pull speed set by its weight against the rod; meanwhile it swings left
// and right, and the player keeps it inside its band with the two towing buttons. Leaving the band costs seconds;
// the tow is won when the distance runs out and lost when the time does. One towing object is made per tow, and it
// never starts again. Positions run from 0 (far left) through 0.5 (centre) to 1; the side speed is in position units
// per physics step.
class TowingMechanic : public Component {
public:
    // Announced to the towing scene and HUD.
    static inline Event<float> OnOutsideOfAcceptableRangePenalty;  // the fish's position
    static inline Event<bool> OnTowingEnd;                         // landed
    static inline Event<> DebugReset;                              // a tow starts

    // Templates.
    AssetReference towingMechanicUI;  // the HUD, made under this object at the start
    AssetReference towingTutorial;    // shown once, after the first tow lost with a penalty
    AssetReference fastTapAsset;      // the fast-tap interlude

    // Time.
    float maxTime = 20;   // the HUD's full time bar
    float baseTime = 12;  // seconds of a tow before the line's bonus
    // Pull.
    float fishPullSpeed = 1;                    // distance units per second
    float pullSpeedSingleRangeReducer = 0.12f;  // lost per weight class that the fish lies above the rod's
    Vec2 sinAmplitudeRange{0.2f, 0.4f};         // the wander's amplitude is drawn from here
    Vec2 sinRadDeltaUpdateRange{0.01f, 0.03f};  // and its phase step per physics step, radians
    // Swings.
    Vec2 changeSidesTimeRange{1.5f, 3.f};      // seconds to the next forced turn
    Vec2 firstFishMoveDelayRange{0.8f, 1.5f};  // before the first turn
    float fishSpeedPercentageWhileInSafePosition = 1;
    float fishSpeedPercentageWhileInUntouchablePosition = 1;
    Vec2 untouchableWhileChangingSideFishRange{0.4f, 0.6f};  // a turn is over once the fish has left this
    Vec2 safeFishRange{0.45f, 0.55f};                        // a fish here turns whenever it is not turning
    int sameSideMaxRepeats = 2;                              // most reversals in a row
    float maxTimeOutsideAcceptableRange = 1;                 // scales the HUD's warning only
    // Controls.
    float onButtonMoveStrength = 0.1f;  // one move of a button
    int pressInterval = 4;              // physics steps of holding per move
    // Fast tap.
    // Distance left at which it starts: late enough in the tow that a short first cast is fought before it leaps.
    Vec2 fastTapAppearDistanceRange{3, 5};
    float fallbackFishDistance = 15;  // world units, when the hook stage set none
    // Sounds.
    SoundEvent towingFishSoundEvent;    // loop while the duel runs; its intensity follows the line's tension
    SoundEvent towingInputSoundEvent;   // each accepted press
    SoundEvent towingFailedSoundEvent;  // a lost tow
    // Data.
    FishingDataSO* fishingDataSO = nullptr;
    FishingEquipmentSO* fishingEquipment = nullptr;
    TowingFishDependentDataSetSO* fishDependentDataSetSO = nullptr;
    TowingPlayerDependentDataSetSO* towingPlayerDependentDataSetSO = nullptr;
    FishWeightRangesSO* fishWeightRangesSO = nullptr;

    // The local keys of the tutorial shown after a lost tow, and of the vibration setting.
    static constexpr const char* TOWING_TUTORIAL_AFTER_FAIL_KEY = "TowingTutorialAfterFail";
    static constexpr const char* VIBRATIONS_KEY = "VIBRATIONS";

    // Distances and time.
    float GetMaxFishDistance() const;
    float GetFishDistance() const;
    float GetFishPullProgress() const;  // 0 at the hook, 1 at the landing
    float GetMaxTime() const { return maxTime; }
    float GetPlayerMaxTime() const;
    float GetTimeLeft() const { return timeLeft; }
    float GetMaxPullSpeed() const { return fishPullSpeed; }
    float GetFishPullSpeed() const;
    // Position.
    Vec2 GetAcceptableFishRange() const { return acceptableFishRange; }
    float GetCurrentFishPosition() const { return currentFishPosition; }
    bool IsInAcceptableRange() const { return InRange(acceptableFishRange); }
    bool IsInSafePosition() const { return InRange(safeFishRange); }
    bool IsInUntouchableWhileChangingSideRange() const { return InRange(untouchableWhileChangingSideFishRange); }
    float GetFishSpeed() const;
    float GetOutsideAcceptableRangePenaltyProgress() const;
    bool IsChangingSides() const { return changingSides; }
    MoveSide GetMoveSide() const { return moveSide; }
    // A stopped tow is paused by the fast tap, or over; the loop sound follows.
    bool GetStopped() const { return stopped; }
    void SetStopped(bool value);
    bool IsRunning() const { return !stopped; }
    bool AnyPenaltyGiven() const { return anyPenaltyGiven; }
    float GetPlayerLevelTowingSpeed() const { return playerLevelTowingSpeed; }
    float GetPenaltySeconds() const { return timePenaltyForOutsideAcceptableRange; }

    // Sets the tow up from the hub, the equipment and the tuning.
    void Restart();
    // Seconds earned in the fast tap; no upper bound.
    void AddTime(float time) { timeLeft += time; }
    void ChangeSideFishPosition(float newSidePosition) { currentFishPosition = newSidePosition; }
    // The buttons: pressed true on the press, false on the release.
    void OnLeftButton(bool pressed);
    void OnRightButton(bool pressed);
    void OnReelButton(bool) {}
    // The fast tap.
    void OnFastTapEventPrepareAction();
    void OnFastTapEventStartAction();
    void OnFastTapEventEndAction();

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnDestroy() override;

protected:
    // The parts of a restart that every towing mechanic shares: the clock, the distance and the fish's place and
    // turn put back; then what the fish's rarity and weight class set (its band, penalty and side speed).
    void ResetTow();
    void ReadFishData();

    bool InRange(Vec2 range) const { return range.x <= currentFishPosition && currentFishPosition <= range.y; }
    Task<> StartTow();
    void PlayLoop();
    void RedrawWander();
    void HandleHeldControls();
    void MoveLeft();
    void MoveRight();
    void OnButton(bool pressed, bool& held, MoveSide pullingAway, void (TowingMechanic::*move)());
    void ChangeSides();
    void CheckPenalty();
    void Landed();
    void Lost();
    void CheckFastTap();
    void ReportEnd(const char* result) const;

    int rangeDiff = 0;
    float sinValue = 0;
    float sinRadDeltaUpdate = 0.02f;
    float sinAmplitude = 1;
    float timePenaltyForOutsideAcceptableRange = 0;
    float plainFishSideSpeed = 0;
    float playerLevelTowingSpeed = 1;
    bool rightPressed = false;
    bool leftPressed = false;
    int pressCurInterval = 0;
    bool penaltyGiven = false;
    bool anyPenaltyGiven = false;
    float fastTapAppearDistance = 0;
    bool fastTapConditionsMet = false;
    bool fastTapCompleted = false;
    Vec2 acceptableFishRange{0, 1};
    float timeLeft = 0;
    float fishSideSpeed = 0;
    float currentFishPosition = 0.5f;
    float changeSidesTimeLeft = 0;
    bool changingSides = false;
    MoveSide moveSide = MoveSide::NONE;
    float timeOutsideAcceptableRange = 0;
    bool stopped = false;
    bool firstMoveCompleted = false;
    bool changeSidesDrawCompleted = false;
    int changeSidesSameSideCounter = 0;
    std::optional<Task<AssetHandle>> fastTapHandle;
    std::optional<Task<AssetHandle>> winFishHandle;
    SoundHandle loopSound;
};

}  // namespace sw
