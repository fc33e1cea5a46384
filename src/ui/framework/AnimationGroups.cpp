/*
 * Passes one show or hide call on to a list of panels, and drives such lists from the fishing
 * data. The two listening managers subscribe when enabled and turn each change they hear into an
 * animated TurnOn or TurnOff.
 */
#include "ui/framework/AnimationGroups.h"

namespace sw {

void UI_AnimationsGroupManager::TurnOn(bool instant) {
    // Walks a copy, so a handler that edits the list during the calls cannot invalidate the loop.
    for (const auto& animation : std::vector(animations)) {
        if (animation) animation->TurnOn(instant);
    }
}

void UI_AnimationsGroupManager::TurnOff(bool instant) {
    for (const auto& animation : std::vector(animations)) {
        if (animation) animation->TurnOff(instant);
    }
}

void UI_CanCastStateAnimationsGroupManager::OnEnable() {
    // The data must be set before enabling; without it nothing is subscribed.
    if (!fishingDataSO) return;
    ListenWhileEnabled(fishingDataSO->fishingStateData.canCastDelegate,
                       [this](bool canCast) { canCast == showOnCanCast ? TurnOn(false) : TurnOff(false); });
}

void UI_FishingStateAnimationsGroupManager::OnEnable() {
    if (!fishingDataSO) return;
    ListenWhileEnabled(fishingDataSO->fishingStateData.fishingStateDelegate,
                       [this](FishingState previous, FishingState current) { OnStateChanged(previous, current); });
}

void UI_FishingStateAnimationsGroupManager::OnStateChanged(FishingState previous, FishingState current) {
    for (const FishingStatesSequence& sequence : showSequences) {
        if (sequence.IsCorrectSequence(previous, current)) {
            TurnOn(false);
            return;
        }
    }
    // Reached only when no show sequence matched, so a change found in both lists shows. A change
    // in neither leaves the panels as they are.
    for (const FishingStatesSequence& sequence : hideSequences) {
        if (sequence.IsCorrectSequence(previous, current)) {
            TurnOff(false);
            return;
        }
    }
}

}  // namespace sw
