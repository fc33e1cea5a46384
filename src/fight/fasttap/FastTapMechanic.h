#pragma once

#include "common/AssetKey.h"
#include "platform/async/Event.h"
#include "platform/scene/Component.h"

namespace sw {

class FastTapFishDependentDataSetSO;
class FastTapRewardDataSO;
class FishingDataSO;
class FishingEquipmentSO;
class FishingReelSO;
class TowingMechanic;

// The fast tap: a short burst of tapping inside a tow, when the hooked fish leaps. The tow stops while it runs; after
// a countdown the player taps as fast as possible for a few seconds, each tap taking hit points off the fish and
// earning seconds for the tow's clock. The interlude is over when the leaping fish has swum its path, and the tow goes
// on. It is made under the towing object, which it finds among its parents, and lives as long as that object.
class FastTapMechanic : public Component {
public:
    using FloatDelegate = Event<float>;
    using FastTapDelegate = Event<>;

    static inline FloatDelegate OnAddTimeReward;                  // seconds earned by a tap
    static inline FastTapDelegate OnFastTapEventPrepareStart;     // the interlude was made: its countdown runs
    static inline FastTapDelegate OnFastTapEventStart;            // the tapping begins
    static inline FastTapDelegate OnFastTapEventPlayerInputStop;  // taps no longer count
    static inline FastTapDelegate OnFastTapEventEnd;              // the leaping fish swam off: the tow goes on

    // The local key that marks the tutorial as shown.
    static constexpr const char* FAST_TAP_TUTORIAL_KEY = "FastTapTutorial";

    AssetReference fastTapTutorial;      // shown with the first interlude
    Ref<TowingMechanic> towingMechanic;  // the tow, found among the parents when created
    float maxFishHp = 0;
    float fishHp = 0;
    float baseDmgPerHit = 5;  // of one tap, before the reel's bonus
    float prepareTime = 3;    // the countdown, seconds
    float prepareTimeLeft = 0;
    float maxTapTime = 3;  // the tapping, seconds
    float tapTimeLeft = 0;
    FastTapRewardDataSO* reward = nullptr;
    FastTapFishDependentDataSetSO* fastTapFishDependentDataSetSO = nullptr;
    FishingDataSO* fishingDataSO = nullptr;
    FishingEquipmentSO* fishingEquipmentSO = nullptr;
    const FishingReelSO* fishingReelSO = nullptr;  // the active reel, taken when the interlude starts
    bool eventStarted = false;                     // taps count, from the prepare event to the input stop
    bool prepareCompleted = false;                 // the tapping has begun

    float GetMaxFishHp() const { return maxFishHp; }
    float GetFishHp() const { return fishHp; }
    float GetFishLifeLeftPercentage() const { return fishHp / maxFishHp; }
    bool IsEventRunning() const { return eventStarted; }
    // The hit points that one tap takes.
    float GetAttackDamage() const;

    // One tap of the fast-tap button.
    void OnDealDamageButton();
    void OnFastTapEventPrepareStartAction();
    // A tow starts: the countdown and the tapping are whole again.
    void Reset();
    // Stops the taps once the tapping time, the fish's hit points or the tow's time have run out; true when it did.
    bool CheckForInputStop();
    // Ends an interlude that cannot run, so that the tow goes on at once.
    void SkipInterlude();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
};

}  // namespace sw
