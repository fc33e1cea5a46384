#pragma once

#include <memory>

#include "common/AssetKey.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/async/Task.h"
#include "platform/ui/Controls.h"
#include "screens/menu/NavigationBar.h"

namespace sw {

class FishingDataSO;
class MapSO;

// The popup that fetches the current map's content when its level is not on the device yet, with a bar of its
// progress. It goes once the download has ended, well or not; the menu then looks again.
class UI_DownloadPopup : public Component {
public:
    Event<> OnMapDownloaded;
    Ref<Slider> progressBar;  // 0 to 100
    Ref<Object> downloadButton;
    const MapSO* mapToDownload = nullptr;

    void Initialize(const MapSO& map) { mapToDownload = &map; }
    void DownloadButtonEventHandler();
    void StartDownloadMap();
    void CancelButtonEventHandler();

protected:
    void OnDestroy() override;

private:
    Task<> MapDownloadRoutine();
    // Kept only while the download runs: dropping it lets the catalogue forget the download.
    std::shared_ptr<ContentDownload> download;
    bool started = false;
};

// The page about the current map: its names, height, area, description and picture, and the way to its fish.
class UI_LocationInfo : public Component {
public:
    const FishingDataSO* fishingDataSO = nullptr;
    Ref<Text> mapNameText, mapTitleNameText, countryNameText, mapHeightAboveSeaLevelText, mapOccupiedAreaText,
        mapDescriptionText;
    Ref<Image> locationImage;
    LocalizedText heightAboveSeaLevelLocalizedString;  // the words after the height
    NavigationTabGroupSO fishInfoTabGroupData;

    Task<> OnFishSpeciesButton();

protected:
    void OnStart() override;
};

}  // namespace sw
