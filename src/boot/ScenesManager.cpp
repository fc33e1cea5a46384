/*
 * Changes whole scenes behind the loading screen, and switches between a level and its underwater
 * scene behind a colour fade. Both start a load with its activation held, wait until it is ready,
 * and then release it. ScenesData handles a dive with two coroutines that meet at opHandle: one
 * loads the underwater scene, the other waits for the covered screen and that load before it
 * switches. The fade lives in its own scene and is reached only through TransitionController's
 * static events, so listeners must be in place before that scene activates.
 */
#include "boot/ScenesManager.h"

#include "core/data/FishingDataSO.h"
#include "core/data/MapSO.h"
#include "platform/async/Scheduler.h"
#include "platform/audio/AudioSystem.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InterfaceTweens.h"
#include "screens/loading/LoadingScreenController.h"

namespace sw {
namespace {

// Completes once the scene has loaded and waits for its activation; fails with the load.
Task<> UntilLoaded(std::shared_ptr<SceneLoad> load) {
    // IsDone also ends the wait for a load that finished without being seen at 0.9; awaiting its
    // task then passes a failure on.
    co_await WaitUntil([load] { return load->GetProgress() >= 0.9f || load->IsDone(); });
    if (load->IsDone()) co_await load->GetTask();
}

}  // namespace

void PlaySceneMusic(const SoundEvent& music) {
    if (!AudioSystem::Running()) return;
    if (music) {
        Audio().PlayMusic(music);
    } else {
        Audio().StopMusic();
    }
}

void StopAllMusic() {
    if (AudioSystem::Running()) Audio().StopMusic();
}

void ScenesManager::OnCreate() {
    if (!GetObject().GetParent()) Engine::Current().MakePersistent(GetObject());
}

std::shared_ptr<SceneLoad> ScenesManager::StartLoad(const AssetReferenceScene& key) {
    // A game stood still by a popup does not stay so in the next scene.
    Engine::Current().SetTimeScale(1);
    // The false holds the activation; the load is kept so that ActivateLoadedScene can release it.
    lastLoadedScene = AssetCatalog::Current().LoadScene(key, LoadMode::Single, false);
    return lastLoadedScene;
}

Task<> ScenesManager::LoadScene(AssetReferenceScene sceneToLoad, std::vector<Task<>> tasksToCompleteBeforeActivation) {
    const auto keep = KeepAlive();
    std::shared_ptr<SceneLoad> load = StartLoad(sceneToLoad);
    // Waits for readiness, not for the load's own task: that one completes after activation, which
    // is allowed only once this whole list is done.
    tasksToCompleteBeforeActivation.push_back(UntilLoaded(load));
    loadingScreenController->StartLoading(tasksToCompleteBeforeActivation);
    co_await WhenAll(tasksToCompleteBeforeActivation);
    load->AllowActivation();
    co_await load->GetTask();
    // Checked again because the screen may have gone during the waits.
    if (loadingScreenController) loadingScreenController->HideLoadingScreen();
    StopAllMusic();
}

void ScenesManager::NoteLevel(const GameSceneSO& scene) {
    // Every game scene but the menu is a level, night scenes included.
    if (fishingDataSO && scene.sceneReference != menuScene) fishingDataSO->NoteLevelLoading();
}

Task<> ScenesManager::LoadGameScene(const GameSceneSO& gameSceneSO,
                                    std::vector<Task<>> tasksToCompleteBeforeActivation) {
    // Copied before the wait, since gameSceneSO is a reference and the caller may not wait for
    // this task.
    const SoundEvent music = gameSceneSO.sceneMusic;
    NoteLevel(gameSceneSO);
    co_await LoadScene(gameSceneSO.sceneReference, std::move(tasksToCompleteBeforeActivation));
    // Must follow LoadScene, which stops all music as its last step.
    PlaySceneMusic(music);
}

void ScenesManager::LoadScene(const GameSceneSO& gameSceneSO, std::vector<Task<>> tasksToCompleteBeforeActivation) {
    Forget(LoadGameScene(gameSceneSO, std::move(tasksToCompleteBeforeActivation)));
}

Task<> ScenesManager::LoadMainMenu() { return LoadScene(menuScene); }

Task<> ScenesManager::LoadSceneWithDownload(const GameSceneSO& sceneToLoad, std::shared_ptr<ContentDownload> download) {
    const auto keep = KeepAlive();
    // Music and key are copied now, so sceneToLoad is not read after the download's wait.
    const SoundEvent music = sceneToLoad.sceneMusic;
    const AssetReferenceScene key = sceneToLoad.sceneReference;
    NoteLevel(sceneToLoad);
    loadingScreenController->StartLoadingWithDownloadTask(download);
    co_await download->GetTask();
    // The scene's content is in place only now, so its load starts after the download.
    std::shared_ptr<SceneLoad> load = StartLoad(key);
    co_await UntilLoaded(load);
    load->AllowActivation();
    co_await load->GetTask();
    if (loadingScreenController) loadingScreenController->HideLoadingScreen();
    PlaySceneMusic(music);
}

void ScenesManager::ActivateLoadedScene() {
    // Releases the last load at once, even if LoadScene is still waiting for other tasks.
    if (lastLoadedScene) lastLoadedScene->AllowActivation();
}

void TransitionDataSO::Validate(const DataCheck& check) const {
    check.Require(static_cast<bool>(fadeIn), "fadeIn", "must name the fade that covers the screen");
    check.Require(static_cast<bool>(fadeOut), "fadeOut", "must name the fade that uncovers it");
}

void TransitionController::OnEnable() {
    ListenWhileEnabled(FadeIn, [this] { StartFadeIn(); });
    ListenWhileEnabled(FadeOut, [this] { StartFadeOut(); });
}

void TransitionController::StartFadeIn() {
    if (!transitionDataSO) return;
    StartFade(*transitionDataSO->fadeIn, [] {
        if (OnFadeInCompleted.HasListeners()) OnFadeInCompleted.Raise();
    });
}

void TransitionController::StartFadeOut() {
    if (!transitionDataSO) return;
    StartFade(*transitionDataSO->fadeOut, [] {
        if (OnFadeOutCompleted.HasListeners()) OnFadeOutCompleted.Raise();
    });
}

void TransitionController::StartFade(const SingleTransitionDataSO& transition, std::function<void()> onEndAction) {
    // Without an image nothing fades and onEndAction does not run, so no completion event is
    // raised.
    if (!fadeImage) return;
    Image& image = *fadeImage;
    // Set at once, so the start colour already shows during the delay.
    image.color = transition.startColor;
    Tween::To(
        image, [&image] { return image.color; }, [&image](Color color) { image.color = color; }, transition.endColor,
        transition.time)
        .SetDelay(transition.delay)
        .SetTimeKind(TimeKind::Real)
        .SetProperty("color")
        .Replace()
        .OnComplete(std::move(onEndAction));
}

ScenesData& ScenesData::Instance() {
    static ScenesData scenes;
    return scenes;
}

const LevelGameSceneSO& ScenesData::CurrentLevel() const { return *fishingDataSO->GetMap()->levelGameSceneSO; }

const GameSceneSO& ScenesData::GetUnderwaterSceneByType(const LevelGameSceneSO& level, WaterDepth waterDepth) {
    switch (waterDepth) {
        case WaterDepth::Deep: return *level.deepWaterGameSceneSO;
        case WaterDepth::Shallow: return *level.shallowWaterGameSceneSO;
    }
    // Reached by a value outside the two names, such as one cast from a number.
    throw std::invalid_argument(fmt::format("Unknown water depth type {}", static_cast<int>(waterDepth)));
}

void ScenesData::LoadTransitionScene(std::function<void()> actionOnFadeIn, bool activateOnLoaded) {
    // Subscribed before the load starts, because the fade begins as soon as its scene does.
    // Assigning also replaces the listener of an earlier switch.
    fadeInCompleted = TransitionController::OnFadeInCompleted.Subscribe([action = std::move(actionOnFadeIn)] {
        if (action) action();
    });
    transitionHandle =
        AssetCatalog::Current().LoadScene(transitionScene->sceneReference, LoadMode::Additive, activateOnLoaded);
    // When the screen is uncovered the fade scene has done its work: both listeners end, so the
    // next fade does not run this switch's actions, and the scene is unloaded.
    fadeOutCompleted = TransitionController::OnFadeOutCompleted.Subscribe([this] {
        fadeInCompleted.Reset();
        fadeOutCompleted.Reset();
        if (Scene* fade = Engine::Current().GetScenes().FindByName(transitionScene->sceneReference.key)) {
            Forget(Engine::Current().GetScenes().Unload(*fade));
        }
        transitionHandle.reset();
    });
}

void ScenesData::LoadUnderwaterLevelForCurrentLevel(bool activateOnLoaded) {
    diving = true;
    // Taken before any other scene loads, while the level is still the active one; the way back
    // restores this scene.
    levelScene = Ref<Scene>(Engine::Current().GetScenes().GetActive());
    LoadTransitionScene([this] { Forget(SwitchToUnderwater()); }, activateOnLoaded);
}

void ScenesData::LoadUnderwaterLevelForCurrentLevel(bool activateOnLoaded, WaterDepth) {
    LoadUnderwaterLevelForCurrentLevel(activateOnLoaded);
}

void ScenesData::ActivateLoadedScene(WaterDepth waterDepth) { Forget(ActivateLoadedSceneAsync(waterDepth)); }

Task<> ScenesData::ActivateLoadedSceneAsync(WaterDepth waterDepth) {
    if (!transitionHandle) co_return;
    // A copy of its own, because the fade-out listener or Reset may clear the member during the
    // wait.
    std::shared_ptr<SceneLoad> fade = transitionHandle;
    fade->AllowActivation();
    co_await fade->GetTask();
    const GameSceneSO& underwater = GetUnderwaterSceneByType(CurrentLevel(), waterDepth);
    const SoundEvent music = underwater.sceneMusic;
    // Setting opHandle is the signal SwitchToUnderwater waits for. The activation stays held, so
    // the scene cannot appear before the screen is covered.
    opHandle = AssetCatalog::Current().LoadScene(underwater.sceneReference, LoadMode::Additive, false);
    co_await UntilLoaded(opHandle);
    PlaySceneMusic(music);
}

Task<> ScenesData::SwitchToUnderwater() {
    // The fade may finish before the underwater load has even begun, so the handle is awaited
    // first and its progress after.
    co_await WaitUntil([this] { return opHandle != nullptr; });
    std::shared_ptr<SceneLoad> load = opHandle;
    co_await UntilLoaded(load);
    if (levelScene) {
        Object* root = nullptr;
        for (const auto& object : levelScene->GetRoots()) {
            if (object->GetName() == "ROOT") root = object.get();
        }
        // The level is hidden, not unloaded, so its state is still there for the way back.
        if (root) root->SetActive(false);
    }
    load->AllowActivation();
    const Ref<Scene> scene = co_await load->GetTask();
    // Made the active scene before the fade-out uncovers it.
    Engine::Current().GetScenes().SetActive(*scene);
    TransitionController::FadeOut.Raise();
}

void ScenesData::ReactivateLevelAndUnloadUnderwater(std::function<void()> onReactivateCustomAction) {
    if (!diving) {
        Log::Warning("The way back from under water was asked for again; the first outcome stands");
        return;
    }
    // Cleared before the fade begins, so a second call during it meets the check above.
    diving = false;
    // Loaded with activation allowed: the way back has no second step to release the fade.
    LoadTransitionScene(
        [this, action = std::move(onReactivateCustomAction)] {
            SceneManager& scenes = Engine::Current().GetScenes();
            if (levelScene) {
                for (const auto& object : levelScene->GetRoots()) object->SetActive(true);
                scenes.SetActive(*levelScene);
            }
            TransitionController::FadeOut.Raise();
            // Only a load that is done and did not fail has a scene to unload; Result is not asked
            // otherwise.
            if (opHandle && opHandle->IsDone() && !opHandle->GetTask().Failed()) {
                if (Scene* underwater = opHandle->GetTask().Result().Get()) Forget(scenes.Unload(*underwater));
            }
            // Emptied so that the next dive waits for its own load instead of taking this one.
            opHandle.reset();
            // Chosen by the time of day now, so the music can differ from that before the dive.
            if (const GameSceneSO* scene = fishingDataSO->GetMap()->GetSceneReferenceForCurrentTimeOfDay()) {
                PlaySceneMusic(scene->sceneMusic);
            }
            if (action) action();
        },
        true);
}

// Only lets go of handles and listeners and unloads nothing. It is needed because Instance
// outlives the scenes: a leftover diving flag or opHandle would carry into the next session.
void ScenesData::Reset() {
    fadeInCompleted.Reset();
    fadeOutCompleted.Reset();
    transitionHandle.reset();
    opHandle.reset();
    levelScene = {};
    diving = false;
}

void LoadLoadingScene::OnStart() { AssetCatalog::Current().LoadScene(sceneToLoad, LoadMode::Single, true); }

}  // namespace sw
