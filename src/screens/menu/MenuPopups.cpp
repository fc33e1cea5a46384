/*
 * Handles two menu windows: one downloads a map's content and reports when that has ended, the
 * other fills in facts about the current map. The download runs as a detached coroutine that polls
 * once per frame and shares its download member with OnDestroy. Cancelling therefore takes effect
 * at the next frame, when the coroutine sees that the popup is destroyed and stops.
 */
#include "screens/menu/MenuPopups.h"

#include <fmt/format.h>

#include "core/data/FishingDataSO.h"
#include "core/data/GameScenes.h"
#include "core/data/MapSO.h"
#include "platform/async/Scheduler.h"
#include "platform/audio/AudioSystem.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Kit.h"
#include "screens/hud/HudNavigation.h"

namespace sw {

// --- UI_DownloadPopup ---

void UI_DownloadPopup::DownloadButtonEventHandler() {
    StartDownloadMap();
    if (downloadButton) downloadButton->SetActive(false);
    PlayClick();
}

void UI_DownloadPopup::StartDownloadMap() {
    // One download at a time: a second press would fetch nothing new and end the popup twice.
    if (started) return;
    started = true;
    Forget(MapDownloadRoutine());
}

void UI_DownloadPopup::CancelButtonEventHandler() {
    Engine::Current().Destroy(GetObject());
    PlayClick();
}

void UI_DownloadPopup::OnDestroy() {
    // A cancelled popup lets go of its download, as a finished one does.
    download.reset();
}

Task<> UI_DownloadPopup::MapDownloadRoutine() {
    // Nobody awaits this coroutine, so it keeps the popup alive itself while it goes on reading
    // members between frames.
    const auto alive = KeepAlive();
    const LevelGameSceneSO* scene = mapToDownload ? mapToDownload->levelGameSceneSO.Get() : nullptr;
    if (!scene) {
        Log::Error("The download popup has no map to download");
        co_return;
    }
    download = Assets().DownloadDependencies(scene->sceneReferenceAddressableKey);
    while (!download->IsDone()) {
        // The bar counts in percent: a progress of 0.4 is shown as 40.
        if (progressBar) progressBar->SetValue(download->GetProgress() * 100);
        co_await NextFrame();
        // Has to come before the loop condition is tested again: OnDestroy has reset the download
        // by then, and IsDone would be called through a null pointer.
        if (IsDestroyed()) co_return;
    }
    if (download->Failed()) {
        try {
            // Called only for the exception it throws on a failed download, which carries the
            // reason for the log.
            download->GetTask().Result();
        } catch (const std::exception& failure) {
            Log::Error("The map {} could not be downloaded: {}", mapToDownload->mapId, failure.what());
        }
    }
    download.reset();
    OnMapDownloaded.Raise();
    // A listener of the event may have destroyed the popup already, so this is checked first.
    if (!IsDestroyed()) Engine::Current().Destroy(GetObject());
}

// --- UI_LocationInfo ---

void UI_LocationInfo::OnStart() {
    const MapSO* map = fishingDataSO ? fishingDataSO->GetMap() : nullptr;
    // Without a current map the texts and the picture stay as the layout has them.
    if (!map) return;
    const std::string name = ui::Translate(map->mapName);
    if (mapNameText) mapNameText->SetText(name);
    if (mapTitleNameText) mapTitleNameText->SetText(name);
    if (countryNameText) countryNameText->SetText(ui::Translate(map->mapCountry));
    if (mapHeightAboveSeaLevelText) {
        mapHeightAboveSeaLevelText->SetText(
            fmt::format("{0} m {1}", map->heightAboveMeanSeaLevel, ui::Translate(heightAboveSeaLevelLocalizedString)));
    }
    if (mapOccupiedAreaText) mapOccupiedAreaText->SetText(fmt::format("{0} km2", map->occupiedArea));
    if (mapDescriptionText) mapDescriptionText->SetText(ui::Translate(map->mapDescription));
    if (locationImage) locationImage->SetSprite(map->mapSprite);
}

Task<> UI_LocationInfo::OnFishSpeciesButton() { co_await NavigationBar::ShowMenuNavigationBar(fishInfoTabGroupData); }

}  // namespace sw
