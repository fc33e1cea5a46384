/*
 * Shows one-time tutorial popups in the menu and during fishing, and stops game time while a popup
 * is open. Both controllers go through a list of tutorials, skip those whose key is already saved
 * and hold the made popup in a handle, which closing the tutorial or destroying the controller
 * releases. In a level, the return to the Idle state triggers the choice.
 */
#include "economy/levels/Tutorials.h"

#include "core/data/FishingDataSO.h"
#include "economy/levels/ProgressionEvents.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/audio/AudioSystem.h"
#include "platform/storage/LocalSave.h"

namespace sw {
namespace {

// Empties the handle after the release, so a close followed by the controller's OnDestroy gives
// the instance back once.
void Release(Ref<Object>& handle) {
    if (handle) AssetCatalog::Current().ReleaseInstance(*handle);
    handle = {};
}

}  // namespace

bool ShowOnceTutorialData::WasShown() const { return Saves().GetBool(showKey, false); }

// The callback keeps a reference to handle after this method has returned, so handle has to be a
// field of the object that owner guards.
void ShowOnceTutorialData::Show(Ref<Object>& handle, Guard owner) const {
    Saves().SetBool(showKey, true);
    // The owner of the slot may go before the popup comes; then the slot is not written.
    AssetCatalog::Current()
        .Instantiate(tutorialTemplate)
        .Then(
            std::move(owner), [&handle](const Ref<Object>& made) { handle = made; },
            [](const std::exception& error) { Log::Exception(error); });
}

void MenuOnboardingController::CheckForShowTutorial() {
    for (const ShowOnceTutorialData& tutorial : showOnceTutorialData) {
        if (tutorial.WasShown()) continue;
        tutorial.Show(currentTutorialHandle, GetGuard());
        return;
    }
}

void MenuOnboardingController::OnTutorialClosed() { Release(currentTutorialHandle); }

void OnboardingContoller::OnEnable() {
    ListenWhileEnabled(
        fishingDataSO->fishingStateData.fishingStateDelegate,
        [this](FishingState oldState, FishingState newState) { OnFishingStateChanged(oldState, newState); });
    ListenWhileEnabled(MockLevelGainedEventRaiser::OnLevelGained,
                       [this](int level) { LevelGainedPopupWillBeShown(level); });
}

void OnboardingContoller::LevelGainedPopupWillBeShown(int) { levelPopupWillShow = true; }

void OnboardingContoller::OnFishingStateChanged(FishingState oldState, FishingState newState) {
    if (newState != FishingState::Idle) return;
    if (oldState == FishingState::WinPanel || oldState == FishingState::WinPanelHoldInHands) {
        // Counted before the level-up test. With showAfterFishCount 3 and a level gained on the
        // third fish, 3 is saved and nothing shows; the fourth gives 4 >= 3 and the tutorial comes
        // then.
        const int count = Saves().GetInt(fishCaughtTutorial, 0) + 1;
        Saves().SetInt(fishCaughtTutorial, count);
        if (levelPopupWillShow) {
            levelPopupWillShow = false;
            return;
        }
        for (const FishCaughtTutorialData& tutorial : fishCaughtTutorialData) {
            if (tutorial.ShouldShow(count) && !tutorial.WasShown()) {
                tutorial.Show(currentTutorialHandle, GetGuard());
                return;
            }
        }
    } else if (oldState == FishingState::TowingFail) {
        for (const TowingFailTutorialData& tutorial : towingFailTutorialData) {
            if (!tutorial.WasShown()) tutorial.Show(currentTutorialHandle, GetGuard());
        }
    }
}

void OnboardingContoller::OnTutorialClosed() { Release(currentTutorialHandle); }

void TutorialUniversalScript::OnStart() {
    Invoke(gamePauseDelay, [this] { PauseGame(); });
}

void TutorialUniversalScript::PauseGame() { Engine::Current().SetTimeScale(0); }

void TutorialUniversalScript::CloseButtonEventHandler() {
    PlayClick();
    // Time has to run again before the popup goes, as nothing else here sets the scale back to 1.
    Engine::Current().SetTimeScale(1);
    Engine::Current().Destroy(GetObject());
}

}  // namespace sw
