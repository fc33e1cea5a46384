#pragma once

#include "fight/TowingMechanic.h"

namespace sw {

// A cut-down tow for tuning the duel without playing it: the fish's side position, its pull speed and its distance
// are set by hand instead of simulated, the clock never runs down and nothing is lost. It reads the same hub, tuning
// and HUD as the real tow, so the HUD shows what those values look like in play. Its events are its own.
class TowingMechanic_dev : public TowingMechanic {
public:
    using TowingDelegateFloat = Event<float>;
    using TowingDelegateBool = Event<bool>;
    using TowingDelegate = Event<>;
    static inline TowingDelegateFloat OnOutsideOfAcceptableRangePenalty;
    static inline TowingDelegateBool OnTowingEnd;
    static inline TowingDelegate DebugReset;

    // The three values set by hand, forced at every physics step.
    float fishPositionHard = 0.5f;
    float pullSpeedHard = 1;
    float fishDistanceHard = 12;

    float GetFishPullSpeed() const { return pullSpeedHard; }
    float GetFishSpeed() const;

    void Restart();
    // A press outside a turn moves the fish by one step toward that side, kept to its half while it pulls away.
    void OnLeftButton(bool pressed);
    void OnRightButton(bool pressed);
    // Loads the fast-tap interlude and starts it, as the tow would when its distance comes.
    Task<> LoadFastTap();
    void OnFastTapEventPrepareAction();
    void OnFastTapEventEndAction();

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnDestroy() override;

private:
    void ChangeSides();
    void CheckPenalty();
    Ref<Object> fastTapInstance;
};

}  // namespace sw
