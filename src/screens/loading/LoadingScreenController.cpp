/*
 * Shows the loading screen and drives its bar from a coroutine, fed either by a list of tasks or
 * by a content download. Both starts go through Reset first, then choose the caption and keep the
 * routine's handle. HideLoadingScreen uses that handle to stop the updates before it switches the
 * screen off.
 */
#include "screens/loading/LoadingScreenController.h"

#include "platform/async/Scheduler.h"
#include "platform/scene/Object.h"

namespace sw {

void LoadingScreenController::Reset() {
    lastProgress = 0;
    // The tween goes first, as one still running would move the bar away from 0 again.
    sliderTween.Kill();
    if (progressSlider) progressSlider->SetValue(0, false);
    loadingScreen->SetActive(true);
}

void LoadingScreenController::StartLoading(std::vector<Task<>> tasks) {
    Reset();
    defaultLoadingText->SetActive(false);
    downloadLoadingText->SetActive(false);
    progressRoutine = StartRoutine(TaskListProgress(std::move(tasks)));
}

void LoadingScreenController::StartLoadingWithDownloadTask(std::shared_ptr<ContentDownload> download) {
    Reset();
    defaultLoadingText->SetActive(false);
    downloadLoadingText->SetActive(true);
    progressRoutine = StartRoutine(DownloadProgress(std::move(download)));
}

void LoadingScreenController::HideLoadingScreen() {
    StopRoutine(progressRoutine);
    if (initializingGameRect) initializingGameRect->SetActive(false);
    loadingScreen->SetActive(false);
}

bool LoadingScreenController::IsShown() const { return loadingScreen && loadingScreen->ActiveInHierarchy(); }

Routine LoadingScreenController::TaskListProgress(std::vector<Task<>> tasks) {
    while (lastProgress < 1) {
        const auto done = std::ranges::count_if(tasks, [](const Task<>& task) { return task.Done(); });
        const float fraction = static_cast<float>(done) / static_cast<float>(tasks.size());
        // With 1 of 4 tasks done the value jumps from 0 to 0.25, then gains 0.05 per interval
        // until the finished share overtakes it.
        lastProgress = fraction > lastProgress ? fraction : lastProgress + 0.05f;
        Slider& slider = *progressSlider;
        // One tween at a time: the previous interval's may still be writing to the same slider.
        sliderTween.Kill();
        sliderTween = Tween::To<float>(
            slider, [&slider] { return slider.GetValue(); }, [&slider](float value) { slider.SetValue(value, false); },
            fraction, lastProgress);
        co_await WaitSeconds(updateInterval);
    }
}

Routine LoadingScreenController::DownloadProgress(std::shared_ptr<ContentDownload> download) {
    while (!download->IsDone()) {
        progressSlider->SetValue(download->GetProgress(), false);
        co_await WaitSeconds(updateInterval);
    }
}

}  // namespace sw
