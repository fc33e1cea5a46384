/*
 * Builds the world map page, keeps its markers in step with the player's level, the current map
 * and the running competition, and carries out travel. The controller loads one marker template,
 * makes the markers from it, then fills them from the shared map records; the competition arrives
 * later through a server callback and refreshes just the marker it concerns. A marker sends a
 * travel request to the controller, which either sets the current map at once or offers a
 * download. Download news comes back as events carrying a map id, and a marker ignores ids other
 * than its own. Work that resumes after a wait first checks whether its component still exists.
 */
#include "screens/worldmap/WorldMapController.h"

#include <fmt/format.h>

#include "common/Log.h"
#include "core/data/CompetitionsDataSO.h"
#include "core/data/FishingDataSO.h"
#include "core/data/GameScenes.h"
#include "core/data/PlayerSO.h"
#include "platform/async/Scheduler.h"
#include "platform/audio/AudioSystem.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Kit.h"
#include "services/GameServerApi.h"

namespace sw {
namespace {

// A reference that is not set is skipped, so a marker may lack optional parts.
void SetShown(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetShown(const Ref<RectTransform>& rect, bool shown) {
    if (rect) rect->GetObject().SetActive(shown);
}

// The key whose download brings a map's scenes.
std::string ContentKey(const MapSO& map) {
    return map.levelGameSceneSO ? map.levelGameSceneSO->sceneReferenceAddressableKey : std::string{};
}

}  // namespace

// --- MapTravelPointActiveCompetition ---

Task<> MapTravelPointActiveCompetition::InitializeActiveCompetition(const CompetitionData& competition) {
    if (competitionName) competitionName->SetText(ui::Translate(competition.competitionName));
    // The icon is made under iconParent and held by this panel, which gives it back in OnDestroy.
    icon.Show(*this, competition.competitionWorldMapIconAsset, iconParent);
    co_return;
}

void MapTravelPointActiveCompetition::OnDestroy() { icon.Release(); }

// --- MapTravelPoint ---

void MapTravelPoint::InitializeMapTravelPoint(const SingleMapData& data, MapState state,
                                              WorldMapController& controller) {
    worldMapController = controller;
    singleMapData = data;
    // All three arrows are hidden first because a refresh runs this again, and the arrow chosen
    // earlier would otherwise stay visible beside the new one.
    Object* arrows[] = {downArrow.Get(), leftArrow.Get(), upperLeftArrow.Get()};
    for (Object* arrow : arrows) {
        if (arrow) arrow->SetActive(false);
    }
    auto& rect = RequireComponent<RectTransform>();
    // The pivot decides which point of the marker lands on the map position, so it has to change
    // together with the arrow. With the default pivots, Down uses {0.5, 0}, half way along the
    // width, while Left uses {0, 0.5}, half way along the height.
    switch (data.worldMapArrowPosition) {
        case WorldMapPointArrowPosition::Down:
            rect.SetPivot(downArrowPivot);
            SetShown(downArrow, true);
            break;
        case WorldMapPointArrowPosition::Left:
            rect.SetPivot(leftArrowPivot);
            SetShown(leftArrow, true);
            break;
        case WorldMapPointArrowPosition::UpperLeft:
            rect.SetPivot(upperLeftArrowPivot);
            SetShown(upperLeftArrow, true);
            break;
        default:
            throw std::logic_error(
                fmt::format("A world-map marker has no arrow {}", static_cast<int>(data.worldMapArrowPosition)));
    }
    rect.SetAnchors(data.worldMapAnchorsPosition);
    // With no offset from the anchors, the pivot point sits exactly on the record's map position.
    rect.SetAnchoredPosition(Vec2{0});
    if (data.map) {
        if (mapName) mapName->SetText(ui::Translate(data.map->mapName));
        if (countryName) countryName->SetText(ui::Translate(data.map->mapCountry));
    }
    ApplyState(state);
    ShowCompetition();
    // A refresh sets the marker up again: its handlers are added only the first time.
    if (listening) return;
    listening = true;
    Listen(controller.OnMapDownloadStarted, [this](int mapId) { OnDownloadStarted(mapId); });
    Listen(controller.OnMapDownloadProgressed,
           [this](int mapId, float percent) { OnDownloadProgressed(mapId, percent); });
    Listen(controller.OnMapDownloadEnded, [this](int mapId) { OnDownloadEnded(mapId); });
}

// Takes the new record, state and competition but leaves arrow, position, names and event handlers
// as the full set-up made them.
void MapTravelPoint::ReInitializeMapTravelPoint(const SingleMapData& data, MapState state) {
    if (!worldMapController) Log::Error("Point needs to be initialized first, before reinitialization");
    singleMapData = data;
    ApplyState(state);
    ShowCompetition();
}

void MapTravelPoint::ApplyState(MapState state) {
    // Remembered so that the end of a download can apply the same state again.
    shownState = state;
    if (markerImage) {
        markerImage->SetSprite(state == MapState::ACTIVE     ? activeMapMarkerSprite
                               : state == MapState::UNLOCKED ? unlockedMapMarkerSprite
                                                             : lockedMapMarkerSprite);
    }
    if (state == MapState::LOCKED) {
        SetShown(levelRequiredPanel, true);
        if (levelRequiredText) levelRequiredText->SetText(std::to_string(singleMapData.GetUnlockLevel()));
    } else {
        SetShown(levelRequiredPanel, false);
    }
    // A refresh can arrive in the middle of a download. The travel panel then stays hidden even
    // for an unlocked map, and OnDownloadEnded brings it back.
    const bool downloadShown = downloadProgressPanel && downloadProgressPanel->ActiveSelf();
    SetShown(travelPanel, state == MapState::UNLOCKED && !downloadShown);
}

void MapTravelPoint::ShowCompetition() {
    // One panel at most: a refresh replaces the panel of the one before.
    ++competitionRequest;
    // The old panel goes even when the new record has no competition, so a marker whose
    // competition is over ends up without one.
    if (competitionObject) Engine::Current().Destroy(*competitionObject);
    competitionObject = nullptr;
    competitionPanel = nullptr;
    const CompetitionBaseSO* competition = singleMapData.activeCompetition.Get();
    if (!competition || !AssetCatalog::Exists() || !AssetCatalog::IsRegistered(mapTravelPointActiveCompetitionPanel)) {
        return;
    }
    const std::uint64_t request = competitionRequest;
    const CompetitionData data = competition->competitionData;
    const Ref<MapTravelPoint> self = *this;
    // The values are passed as parameters, not captured: parameters are copied into the
    // coroutine's own frame, while captures would die with this temporary lambda at the first
    // suspension.
    Forget([](Ref<MapTravelPoint> self, std::uint64_t request, CompetitionData data) -> Task<> {
        Ref<Object> made =
            co_await Assets().Instantiate(self->mapTravelPointActiveCompetitionPanel, &self->GetObject());
        if (!made) co_return;
        // The marker may be gone, or a later refresh may have raised the counter. If request 4 is
        // still waiting when a refresh makes it 5, the panel made for 4 is destroyed here and only
        // the one for 5 is kept.
        if (!self || self->competitionRequest != request) {
            Engine::Current().Destroy(*made);
            co_return;
        }
        self->competitionObject = made;
        self->competitionPanel = made->GetComponent<MapTravelPointActiveCompetition>();
        if (self->competitionPanel) co_await self->competitionPanel->InitializeActiveCompetition(data);
    }(self, request, data));
}

void MapTravelPoint::OnTravelButton() {
    PlayClick();
    if (worldMapController && singleMapData.map) Forget(worldMapController->OnTravelToMap(*singleMapData.map));
}

void MapTravelPoint::OnDownloadStarted(int mapId) {
    if (!IsOwnMap(mapId)) return;
    SetShown(downloadProgressPanel, true);
    SetShown(travelButton, false);
    SetShown(travelPanel, false);
    if (downloadSlider) downloadSlider->SetValue(0);
}

void MapTravelPoint::OnDownloadProgressed(int mapId, float percentage) {
    if (IsOwnMap(mapId) && downloadSlider) downloadSlider->SetValue(percentage);
}

void MapTravelPoint::OnDownloadEnded(int mapId) {
    if (!IsOwnMap(mapId)) return;
    // The progress panel must be hidden before ApplyState, which reads its visibility; in the
    // other order an unlocked map would keep its travel panel hidden.
    SetShown(downloadProgressPanel, false);
    SetShown(travelButton, true);
    ApplyState(shownState);
}

// --- WorldMapController ---

void WorldMapController::OnCreate() { Forget(Open()); }

void WorldMapController::OnEnable() {
    if (fishingDataSO) ListenWhileEnabled(fishingDataSO->OnMapChanged, [this] { UpdateTravelPointsUnawaitable(); });
}

void WorldMapController::OnDestroy() {
    // The handle is valid only once Open has stored it; a load that finishes later is released by
    // Open itself.
    if (loadingHandle.IsValid() && AssetCatalog::Exists()) Assets().Release(loadingHandle);
}

Task<> WorldMapController::Open() {
    const auto alive = KeepAlive();
    if (!worldMapSO) co_return;
    AssetHandle loaded;
    try {
        loaded = co_await Assets().Load(mapTravelPointAsset);
    } catch (const std::exception& failure) {
        Log::Error("The world map's marker could not be loaded: {}", failure.what());
        co_return;
    }
    // OnDestroy has already run and found no handle to release, so the template just loaded is
    // released here.
    if (IsDestroyed()) {
        Assets().Release(loaded);
        co_return;
    }
    loadingHandle = loaded;
    // Markers are made one after another, each awaited before the next, which keeps them in the
    // order of the maps.
    for (std::size_t i = 0; i < worldMapSO->mapsData.size(); ++i) {
        Object* parent = mapTravelAssetsParent ? &mapTravelAssetsParent->GetObject() : &GetObject();
        Ref<Object> made;
        try {
            made = co_await Assets().Instantiate(loadingHandle, parent);
        } catch (const AssetError&) {
            // The world map went while its markers were being made, and let their template go with it.
            if (IsDestroyed()) co_return;
            throw;
        }
        if (IsDestroyed()) co_return;
        if (made) mapTravelPoints.push_back(made->GetComponent<MapTravelPoint>());
    }
    co_await UpdateTravelPoints();
}

void WorldMapController::UpdateTravelPointsUnawaitable() { Forget(UpdateTravelPoints()); }

Task<> WorldMapController::UpdateTravelPoints() {
    const auto alive = KeepAlive();
    if (!worldMapSO || !fishingDataSO || !playerSO) co_return;
    const int level = co_await playerSO->GetPlayerLevel();
    if (IsDestroyed()) co_return;
    // Markers and maps are paired by index. A change of map can start a refresh while Open is
    // still adding markers, so the shorter list sets the limit: with 2 markers made for 5 maps,
    // only the first 2 are filled.
    const std::size_t count = std::min(mapTravelPoints.size(), worldMapSO->mapsData.size());
    for (std::size_t i = 0; i < count; ++i) {
        SingleMapData& record = worldMapSO->mapsData[i];
        // Cleared in the shared record before the marker copies it, so last time's competition is
        // not shown while the server's answer is awaited.
        record.activeCompetition = {};
        if (mapTravelPoints[i]) {
            mapTravelPoints[i]->InitializeMapTravelPoint(record, record.GetMapState(fishingDataSO->GetMap(), level),
                                                         *this);
        }
    }
    const CompetitionsDataSO* competitions = competitionsData;
    const Ref<WorldMapController> self = *this;
    CompetitionsApiService::GetCurrentCompetitionData(
        [self, competitions, level](const std::optional<CompetitionViewModel>& current) {
            // The answer can come after the page has closed, so the reference is tested before
            // use.
            if (!self) return;
            if (!current) {
                self->MarkCompetitionMap(0, nullptr, level);
                return;
            }
            const CompetitionBaseSO* known =
                competitions ? competitions->GetCompetitionByServicesId(current->UnityId) : nullptr;
            if (!known) {
                // The markers stay as the loop above left them, without a competition.
                Log::Error("Server returned unknown competition as current one");
                return;
            }
            self->MarkCompetitionMap(known->competitionData.competitionMapId, known, level);
        },
        [self, level](const RequestError&) {
            if (self) self->MarkCompetitionMap(0, nullptr, level);
        },
        true, GetGuard());
}

// Relies on UpdateTravelPoints having checked the map and fishing data. The level is the one read
// at the start of that refresh, and the search stops at the first map with the given id.
void WorldMapController::MarkCompetitionMap(int competitionMapId, const CompetitionBaseSO* competition, int level) {
    const std::size_t count = std::min(mapTravelPoints.size(), worldMapSO->mapsData.size());
    for (std::size_t i = 0; i < count; ++i) {
        SingleMapData& record = worldMapSO->mapsData[i];
        if (!record.map || record.map->mapId != competitionMapId) continue;
        record.MarkMapAsCompetitionMap();
        // The competition that was matched, whatever the competition screens last made active.
        record.activeCompetition = DataRef<CompetitionBaseSO>(const_cast<CompetitionBaseSO&>(*competition));
        // The marker keeps its own copy of the record, so it is refreshed after the record has
        // been changed.
        if (mapTravelPoints[i]) {
            mapTravelPoints[i]->ReInitializeMapTravelPoint(record, record.GetMapState(fishingDataSO->GetMap(), level));
        }
        return;
    }
}

Task<> WorldMapController::OnTravelToMap(MapSO& map) {
    const auto alive = KeepAlive();
    std::uint64_t size = 0;
    try {
        size = co_await Assets().GetDownloadSizeAsync(ContentKey(map));
    } catch (const std::exception& failure) {
        Log::Error("The download size of the map {} could not be found: {}", map.mapId, failure.what());
        co_return;
    }
    if (IsDestroyed() || !fishingDataSO) co_return;
    // Nothing is left to download, so the map becomes current without asking the player.
    if (size == 0) {
        fishingDataSO->SetMap(map);
        co_return;
    }
    if (!downloadButton || !downloadPopup) co_return;
    // The popup is shared by all maps. If it was opened for map 3, dismissed and opened again for
    // map 5, a leftover listener would start the download of map 3 as well.
    downloadButton->onClick.Clear();
    MapSO* target = &map;
    const Ref<WorldMapController> self = *this;
    downloadChoice = downloadButton->onClick.Subscribe(GetGuard(), [self, target] {
        if (!self) return;
        self->StartDownloadMap(*target);
        SetShown(self->downloadPopup, false);
    });
    downloadPopup->SetActive(true);
}

void WorldMapController::StartDownloadMap(MapSO& map) {
    // A second request for a running download is dropped; otherwise the marker's slider would jump
    // back to 0 and two routines would report progress for the same id.
    if (IsDownloading(map.mapId)) return;
    StartRoutine(DownloadMap(&map));
}

Routine WorldMapController::DownloadMap(MapSO* map) {
    const int mapId = map->mapId;
    const std::string key = ContentKey(*map);
    // Entered before the event is raised, so a handler that asks IsDownloading already gets true.
    downloading.insert(mapId);
    OnMapDownloadStarted.Raise(mapId);
    Assets().ClearCache(key);
    std::shared_ptr<ContentDownload> download = Assets().DownloadDependencies(key);
    while (!download->IsDone()) {
        // Progress is a fraction and the sliders run from 0 to 100, so 0.25 is reported as 25. A
        // download that is done at once raises no progress event.
        OnMapDownloadProgressed.Raise(mapId, download->GetProgress() * 100);
        co_await NextFrame();
    }
    const bool failed = download->Failed();
    if (failed) {
        std::string reason = "unknown";
        try {
            // Asking for the result of the failed task rethrows its exception, which is where the
            // reason for the log comes from; if nothing is thrown, the reason stays "unknown".
            download->GetTask().Result();
        } catch (const std::exception& failure) {
            reason = failure.what();
        }
        Log::Error("The map {} could not be downloaded: {}", mapId, reason);
    }
    // Released whatever the outcome, and the markers leave their download state; a failure keeps the current map.
    download.reset();
    downloading.erase(mapId);
    OnMapDownloadEnded.Raise(mapId);
    // Set last, when the markers have left their download state, so a refresh caused by the change
    // of map finds the progress panel already hidden.
    if (!failed && fishingDataSO) fishingDataSO->SetMap(*map);
}

}  // namespace sw
