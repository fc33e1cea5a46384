#pragma once

#include <vector>

#include "core/data/FishingDataSO.h"
#include "ui/framework/ShowHide.h"

namespace sw {

// Shows or hides a list of panels together, in list order.
class UI_AnimationsGroupManager : public Component, public IOnOff {
public:
    std::vector<Ref<UI_DefaultAnimations>> animations;

    void TurnOn(bool instant) override;
    void TurnOff(bool instant) override;
};

// Shows its panels when the player can cast (or cannot, as chosen), and hides them otherwise. It follows changes
// only: enabling it does not match the panels to the current flag.
class UI_CanCastStateAnimationsGroupManager : public UI_AnimationsGroupManager {
public:
    bool showOnCanCast = true;
    FishingDataSO* fishingDataSO = nullptr;

    void Show() { TurnOn(false); }
    void Hide() { TurnOff(false); }

protected:
    void OnEnable() override;
};

// A change of the fishing state from one state to another.
struct FishingStatesSequence {
    FishingState prevState = FishingState::Idle;
    FishingState curState = FishingState::Idle;
    bool IsCorrectSequence(FishingState previous, FishingState current) const {
        return prevState == previous && curState == current;
    }
};

// Shows its panels on the first matching change of its show list, else hides them on the first of its hide list.
class UI_FishingStateAnimationsGroupManager : public UI_AnimationsGroupManager {
public:
    std::vector<FishingStatesSequence> showSequences;
    std::vector<FishingStatesSequence> hideSequences;
    FishingDataSO* fishingDataSO = nullptr;

    void Show() { TurnOn(false); }
    void Hide() { TurnOff(false); }

protected:
    void OnEnable() override;

private:
    void OnStateChanged(FishingState previous, FishingState current);
};

}  // namespace sw
