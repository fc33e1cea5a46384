#pragma once

#include <memory>
#include <vector>

#include "platform/assets/AssetCatalog.h"
#include "platform/async/Routine.h"
#include "platform/async/Task.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Controls.h"

namespace sw {

// The loading screen: a bar that follows the tasks a scene change waits for, or a download, with its caption. The
// part that says the game is starting stays until the screen is first hidden.
class LoadingScreenController : public Component {
public:
    Ref<Object> loadingScreen;
    float updateInterval = 0.1f;  // seconds between updates of the bar
    Ref<Slider> progressSlider;
    Ref<Object> initializingGameRect;
    Ref<Object> defaultLoadingText;
    Ref<Object> downloadLoadingText;
    float lastProgress = 0;
    RoutineHandle progressRoutine;

    void StartLoading(std::vector<Task<>> tasks);
    void StartLoadingWithDownloadTask(std::shared_ptr<ContentDownload> download);
    void HideLoadingScreen();
    bool IsShown() const;

private:
    void Reset();
    // Moves the bar to the share of finished tasks, and at least a little each interval while none finishes.
    Routine TaskListProgress(std::vector<Task<>> tasks);
    Routine DownloadProgress(std::shared_ptr<ContentDownload> download);

    Tween sliderTween;
};

}  // namespace sw
