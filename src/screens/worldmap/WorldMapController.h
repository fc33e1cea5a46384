#pragma once

#include <memory>
#include <set>
#include <vector>

#include "common/AssetKey.h"
#include "core/data/MapSO.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/async/Event.h"
#include "platform/async/Routine.h"
#include "platform/scene/Component.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "screens/competitions/CompetitionIcon.h"

namespace sw {

class CompetitionsDataSO;
class CompetitionBaseSO;
struct CompetitionData;
class FishingDataSO;
class PlayerSO;
class WorldMapController;

// The running competition's name and icon on a world-map marker.
class MapTravelPointActiveCompetition : public Component {
public:
    Ref<Text> competitionName;
    Ref<RectTransform> iconParent;
    CompetitionIcon icon;  // the competition's icon, made under iconParent

    // Shows the competition's name and makes its world-map icon.
    Task<> InitializeActiveCompetition(const CompetitionData& competition);

protected:
    void OnDestroy() override;
};

// One fishing map on the world map: its place, names, state, the level that unlocks it, its running competition, and
// its travel button or download progress.
class MapTravelPoint : public Component {
public:
    Ref<Image> markerImage;
    Ref<Text> mapName;
    Ref<Text> countryName;
    Sprite activeMapMarkerSprite;
    Sprite unlockedMapMarkerSprite;
    Sprite lockedMapMarkerSprite;
    Ref<RectTransform> levelRequiredPanel;
    Ref<Text> levelRequiredText;
    Ref<RectTransform> travelPanel;
    AssetReference mapTravelPointActiveCompetitionPanel;  // template of the competition panel
    Ref<Object> downloadProgressPanel;
    Ref<Object> travelButton;
    Ref<Slider> downloadSlider;  // 0 to 100
    Ref<Object> downArrow, leftArrow, upperLeftArrow;
    Vec2 downArrowPivot{0.5f, 0}, leftArrowPivot{0, 0.5f}, upperLeftArrowPivot{0, 1};
    Ref<WorldMapController> worldMapController;
    SingleMapData singleMapData;  // this marker's copy

    // Full set-up; the download handlers are added once, however often it runs.
    void InitializeMapTravelPoint(const SingleMapData& data, MapState state, WorldMapController& controller);
    // Refresh of a marker already set up.
    void ReInitializeMapTravelPoint(const SingleMapData& data, MapState state);
    void OnTravelButton();

    // The competition panel shown, if any.
    Ref<MapTravelPointActiveCompetition> GetCompetitionPanel() const { return competitionPanel; }

private:
    void ApplyState(MapState state);
    void ShowCompetition();
    void OnDownloadStarted(int mapId);
    void OnDownloadProgressed(int mapId, float percentage);
    void OnDownloadEnded(int mapId);
    bool IsOwnMap(int mapId) const { return singleMapData.map && singleMapData.map->mapId == mapId; }

    MapState shownState = MapState::LOCKED;
    bool listening = false;
    Ref<MapTravelPointActiveCompetition> competitionPanel;
    Ref<Object> competitionObject;
    std::uint64_t competitionRequest = 0;  // a newer refresh overtakes an older panel still being made
};

// The world map page: a marker per fishing map on the world picture. Travelling makes a map the current one, after
// the player agrees to download what the device lacks of it.
class WorldMapController : public Component {
public:
    Event<int> OnMapDownloadStarted;
    Event<int> OnMapDownloadEnded;
    Event<int, float> OnMapDownloadProgressed;  // map id, percentage 0 to 100, each frame of a download

    WorldMapSO* worldMapSO = nullptr;
    FishingDataSO* fishingDataSO = nullptr;
    PlayerSO* playerSO = nullptr;
    AssetReference mapTravelPointAsset;
    Ref<RectTransform> mapTravelAssetsParent;  // the world picture
    CompetitionsDataSO* competitionsData = nullptr;
    Ref<Object> downloadPopup;
    Ref<Button> downloadButton;
    AssetHandle loadingHandle;
    std::vector<Ref<MapTravelPoint>> mapTravelPoints;  // in the order of the maps

    // A marker's travel request.
    Task<> OnTravelToMap(MapSO& map);
    void StartDownloadMap(MapSO& map);
    // Refreshes every marker.
    Task<> UpdateTravelPoints();
    void UpdateTravelPointsUnawaitable();
    // Whether a map's download is running.
    bool IsDownloading(int mapId) const { return downloading.contains(mapId); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    Task<> Open();
    Routine DownloadMap(MapSO* map);
    void MarkCompetitionMap(int competitionMapId, const CompetitionBaseSO* competition, int level);

    std::set<int> downloading;
    Subscription downloadChoice;  // the download button's one listener
};

}  // namespace sw
