#pragma once

#include <string>
#include <vector>

#include "common/AssetKey.h"
#include "core/data/FishingTypes.h"
#include "platform/data/DataAsset.h"
#include "platform/scene/Component.h"

namespace sw {

class FishingDataSO;

// A first-play tutorial shown once: its popup and the local key that remembers it was shown. The key is saved before
// the popup is made, so a tutorial shows at most once even if the game stops while it is open.
struct ShowOnceTutorialData {
    AssetReference tutorialTemplate;
    std::string showKey;

    bool WasShown() const;
    // The popup fills the handle once made, while its owner lives.
    void Show(Ref<Object>& handle, Guard owner) const;
};

// Shown once this many fish have been caught.
struct FishCaughtTutorialData : ShowOnceTutorialData {
    int showAfterFishCount = 1;
    bool ShouldShow(int fishCount) const { return fishCount >= showAfterFishCount; }
};

// Shown after a lost tow.
struct TowingFailTutorialData : ShowOnceTutorialData {};

// Shows the first menu tutorial not yet seen when the main menu starts; at most one per start.
class MenuOnboardingController : public Component {
public:
    std::vector<ShowOnceTutorialData> showOnceTutorialData;
    Ref<Object> currentTutorialHandle;

    void CheckForShowTutorial();
    void OnTutorialClosed();

protected:
    void OnStart() override { CheckForShowTutorial(); }
    void OnDestroy() override { OnTutorialClosed(); }
};

// Shows the catch tutorials after the player's n-th fish and the towing tutorials after a lost tow, in a level. A
// catch that gained a level gives its turn to the level-up popup, yet still counts.
class OnboardingContoller : public Component {
public:
    static constexpr const char* fishCaughtTutorial = "TUTORIAL_FISH_CAUGHT";

    DataRef<FishingDataSO> fishingDataSO;
    std::vector<FishCaughtTutorialData> fishCaughtTutorialData;
    std::vector<TowingFailTutorialData> towingFailTutorialData;
    Ref<Object> currentTutorialHandle;
    bool levelPopupWillShow = false;

    void OnFishingStateChanged(FishingState oldState, FishingState newState);
    void LevelGainedPopupWillBeShown(int level);
    void OnTutorialClosed();

protected:
    void OnEnable() override;
    void OnDestroy() override { OnTutorialClosed(); }
};

// Carried by each tutorial popup: the game stands still while it is open, from a moment after it appears.
class TutorialUniversalScript : public Component {
public:
    float gamePauseDelay = 0.5f;  // seconds

    void PauseGame();
    void CloseButtonEventHandler();

protected:
    void OnStart() override;
};

}  // namespace sw
