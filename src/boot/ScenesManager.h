#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "common/AssetKey.h"
#include "core/data/FishingTypes.h"
#include "core/data/GameScenes.h"
#include "core/util/Singleton.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/async/Task.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Graphic.h"

namespace sw {

class FishingDataSO;
class LoadingScreenController;

// Plays a scene's music, stopping whatever music plays, with a fade; nothing when the game has no sound.
void PlaySceneMusic(const SoundEvent& music);
void StopAllMusic();

// Every change of the whole game scene: the scene loads with its activation held while the loading screen shows
// the progress of the tasks that must finish first; then it is activated, the screen hidden and its music started.
// Persistent from its creation on, with its loading screen on the same object.
class ScenesManager : public Singleton<ScenesManager> {
public:
    AssetReferenceScene menuScene;  // the main menu; empty while the game has none
    Ref<LoadingScreenController> loadingScreenController;
    std::shared_ptr<SceneLoad> lastLoadedScene;  // the load in progress or last done
    DataRef<FishingDataSO> fishingDataSO;        // told when a level starts loading

    // Loads a scene by key once the tasks have finished, behind the loading screen; stops all music once shown.
    // A failed task or load leaves the scene inactive and the screen up, and fails the task.
    Task<> LoadScene(AssetReferenceScene sceneToLoad, std::vector<Task<>> tasksToCompleteBeforeActivation = {});
    // A level or other game scene: loads it as above and then starts its music. Runs without a caller waiting.
    void LoadScene(const GameSceneSO& gameSceneSO, std::vector<Task<>> tasksToCompleteBeforeActivation = {});
    Task<> LoadGameScene(const GameSceneSO& gameSceneSO, std::vector<Task<>> tasksToCompleteBeforeActivation = {});
    Task<> LoadMainMenu();
    // Downloads a scene's content with the progress on the loading screen, then loads it as above.
    Task<> LoadSceneWithDownload(const GameSceneSO& sceneToLoad, std::shared_ptr<ContentDownload> download);
    void ActivateLoadedScene();

protected:
    void OnCreate() override;

private:
    std::shared_ptr<SceneLoad> StartLoad(const AssetReferenceScene& key);
    void NoteLevel(const GameSceneSO& scene);
};

// One colour fade: the fade image takes the start colour at once and turns to the end colour over the time,
// after the delay.
class SingleTransitionDataSO : public DataAsset {
public:
    Color startColor = kClear;
    Color endColor = kBlack;
    float time = 0.4f;  // seconds
    float delay = 0;    // seconds
};
BOOST_DESCRIBE_STRUCT(SingleTransitionDataSO, (DataAsset), (startColor, endColor, time, delay))

// The two fades of a transition: the one that covers the screen and the one that uncovers it.
class TransitionDataSO : public DataAsset {
public:
    DataRef<SingleTransitionDataSO> fadeIn;
    DataRef<SingleTransitionDataSO> fadeOut;

protected:
    void Validate(const DataCheck& check) const override;
};
BOOST_DESCRIBE_STRUCT(TransitionDataSO, (DataAsset), (fadeIn, fadeOut))

using TransitionDelegate = Event<>;

// The colour fade between a level and its underwater scenes, in a small additive scene of its own: it fades in when
// it starts and out on request. The scene flow and the fade talk only through these four events. The fades run in
// real time, so a fade goes on while the game stands still.
class TransitionController : public Component {
public:
    static inline TransitionDelegate FadeIn;
    static inline TransitionDelegate FadeOut;
    static inline TransitionDelegate OnFadeInCompleted;
    static inline TransitionDelegate OnFadeOutCompleted;

    DataRef<TransitionDataSO> transitionDataSO;
    Ref<Image> fadeImage;  // covers the screen

    void StartFadeIn();
    void StartFadeOut();
    void StartFade(const SingleTransitionDataSO& transition, std::function<void()> onEndAction);

protected:
    void OnEnable() override;
    void OnStart() override { StartFadeIn(); }
};

// The scenes of the way under water and back: the fade scene, and the level whose "ROOT" goes off while the
// underwater scene of the current map is active. The fishing states call the way down; the underwater stage the way
// back. One switch runs at a time.
class ScenesData : public DataAsset {
public:
    DataRef<GameSceneSO> transitionScene;
    DataRef<TransitionDataSO> transitionDataSO;  // the fades, shared with the fade scene
    DataRef<FishingDataSO> fishingDataSO;

    // The one the game uses, wired by the start-up.
    static ScenesData& Instance();

    // Way down, first step: remembers the active level and loads the fade scene, activated only when asked.
    void LoadUnderwaterLevelForCurrentLevel(bool activateOnLoaded);
    void LoadUnderwaterLevelForCurrentLevel(bool activateOnLoaded, WaterDepth ignored);
    // Way down, second step: lets the fade in and loads the underwater scene of that depth. Nothing before a first
    // step.
    void ActivateLoadedScene(WaterDepth waterDepth);
    // The way back: behind the fade, every root of the level comes back, the underwater scene goes, the level's music
    // plays, and then the caller's action runs. Only the first call of a dive takes the way back; a later one is
    // ignored, so that one outcome cannot be overtaken by another.
    void ReactivateLevelAndUnloadUnderwater(std::function<void()> onReactivateCustomAction);
    bool IsUnderwater() const { return diving; }
    // Forgets a dive that a restart of the game cut short, with its scenes.
    void Reset();
    // Throws std::invalid_argument for a depth that is neither shallow nor deep.
    static const GameSceneSO& GetUnderwaterSceneByType(const LevelGameSceneSO& level, WaterDepth waterDepth);
    const LevelGameSceneSO& CurrentLevel() const;

private:
    void LoadTransitionScene(std::function<void()> actionOnFadeIn, bool activateOnLoaded);
    Task<> ActivateLoadedSceneAsync(WaterDepth waterDepth);
    Task<> SwitchToUnderwater();

    Ref<Scene> levelScene;
    std::shared_ptr<SceneLoad> opHandle;
    std::shared_ptr<SceneLoad> transitionHandle;
    Subscription fadeInCompleted;
    Subscription fadeOutCompleted;
    bool diving = false;  // from the way down to the first way back
};
BOOST_DESCRIBE_STRUCT(ScenesData, (DataAsset), (transitionScene, transitionDataSO, fishingDataSO))

// Loads one scene when it starts, as the single scene.
class LoadLoadingScene : public Component {
public:
    AssetReferenceScene sceneToLoad;

protected:
    void OnStart() override;
};

}  // namespace sw
