/*
 * Plays the world map, the minimap and the menu's play button in the running game, by text
 * commands such as "tap" and "step", and reads the answers back as JSON. WorldMapSession opens the
 * map screen first; its helpers find a marker's elements in the flat list that "ui" returns and
 * tap the middle of one. For downloads, ServeRiver puts a StagedSource into the asset catalogue,
 * and DownloadRiver then steps frames while it delivers. The game moves on as commands run, so a
 * step or settle stands between an action and the check of its effect.
 */
#include <fstream>
#include <stdexcept>

#include "GameSession.h"
#include "core/data/FishingDataSO.h"
#include "core/data/GameScenes.h"
#include "core/data/MapSO.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/async/Scheduler.h"
#include "platform/data/DataLibrary.h"
#include "screens/worldmap/WorldMapController.h"
#include "support/ExpectedErrors.h"

namespace sw {
namespace {

// Hub and Map hand out references into the data library, so a test that writes through them
// changes the record the game itself reads.
FishingDataSO& Hub() { return Data().Get<FishingDataSO>("fishing-data"); }
MapSO& Map(const char* key) { return Data().Get<MapSO>(std::string("maps/") + key); }

// An empty archive: ten blocks of zeros, as the backend would serve a map with nothing in it yet.
const std::string kEmptyBundle(10240, '\0');
// Belongs to exactly the 10240 bytes above: if the archive's length or content changes, this must
// change too.
const char* const kEmptyBundleHash = "84ff92691f909a05b224e1c56abb4864f01b4f8e3c854e4bb4c7baf1d3f6d652";

// Serves one bundle a quarter a frame, or fails half-way when told to.
class StagedSource : public ContentSource {
public:
    // Read when the third quarter is due, so it may still be set after the source has been handed
    // to the catalogue.
    bool fail = false;

    // A coroutine that is suspended between quarters, so the path and callback are taken by value
    // to outlive the call. Each quarter follows three frames, twelve in all, which leaves time to
    // watch the progress bar between them.
    Task<> Fetch(ContentBundle, std::filesystem::path file, std::function<void(std::uint64_t)> onProgress) override {
        std::ofstream output(file, std::ios::binary);
        for (std::size_t part = 1; part <= 4; ++part) {
            for (int frame = 0; frame < 3; ++frame) co_await NextFrame();
            // Thrown before the third quarter is written: the file then holds 5120 of 10240 bytes,
            // and 5120 was the last progress told.
            if (fail && part == 3) throw std::runtime_error("the connection was lost");
            // Multiplying before dividing makes the last part end exactly at the size, whatever it
            // is; here the parts end at 2560, 5120, 7680 and 10240.
            const std::size_t from = kEmptyBundle.size() * (part - 1) / 4, to = kEmptyBundle.size() * part / 4;
            output.write(kEmptyBundle.data() + from, static_cast<std::streamsize>(to - from));
            // Reports the total so far, not the size of this part.
            onProgress(to);
        }
    }
};

// A veteran in the menu with the world map open.
struct WorldMapSession : VeteranSession {
    WorldMapSession() {
        Run("settle");
        Tap("MainMenu/Buttons/WorldMap");
        Run("step 1");
    }
    // The shown elements of the marker of the map with that name, in order.
    std::vector<nlohmann::ordered_json> Marker(const std::string& mapName) {
        std::vector<nlohmann::ordered_json> found;
        // Stays set from one marker's name to the next, so the name has to come before the
        // elements that are looked for.
        bool inside = false;
        const auto shown = Run("ui");
        for (const auto& element : shown["elements"]) {
            const std::string path = element["path"];
            if (path.ends_with("MapMarker/MapName")) inside = element["text"] == mapName;
            if (inside) found.push_back(element);
        }
        return found;
    }
    // Gives the first match, or null when the marker shows no such element. Reading a member of
    // that null gives null again, so a comparison with a text fails without throwing.
    nlohmann::ordered_json InMarker(const std::string& mapName, const std::string& pathEnd) {
        for (const auto& element : Marker(mapName)) {
            if (std::string(element["path"]).ends_with(pathEnd)) return element;
        }
        return nullptr;
    }
    // A rect is x, y, width and height: {100, 40, 60, 20} is tapped at 130 50. The assertion
    // leaves this helper alone; the calling test runs on and fails at its end.
    void TapAt(const nlohmann::ordered_json& element) {
        ASSERT_FALSE(element.is_null());
        Run(fmt::format("tap {} {}", element["rect"][0].get<float>() + element["rect"][2].get<float>() / 2,
                        element["rect"][1].get<float>() + element["rect"][3].get<float>() / 2));
    }
    // The travel points are counted from 0 and map ids from 1, so index 1 is the river, map 2.
    bool RiverBarShown() { return Controller().mapTravelPoints[1]->downloadProgressPanel->ActiveInHierarchy(); }
    WorldMapController& Controller() { return *Engine::Current().FindObjectOfType<WorldMapController>(); }
    // Map 2's scenes need a bundle from the backend, served by a source of the test's.
    StagedSource& ServeRiver() {
        auto source = std::make_unique<StagedSource>();
        // Taken before the move: the catalogue owns the source afterwards, and the reference is
        // good for as long as it keeps it.
        StagedSource& made = *source;
        AssetCatalog& catalog = AssetCatalog::Current();
        catalog.SetContentSource(std::move(source));
        catalog.SetBundles({{"map-river", kEmptyBundle.size(), kEmptyBundleHash}});
        // Ties the bundle to the key of the river's level scene, the same key the tests pass to
        // GetDownloadSize.
        catalog.SetDependencies(Map("river").levelGameSceneSO->sceneReferenceAddressableKey, {"map-river"});
        return made;
    }
    // Taps the river's travel button and agrees to the download; returns the percentages its bar showed.
    std::vector<float> DownloadRiver() {
        TapAt(InMarker("Alder River", "TravelPanel/TravelButton"));
        Run("step 0.2");
        Tap("DownloadPopup/Card/Actions/DownloadButton");
        std::vector<float> shown;
        // Ends when the controller has finished with map 2, by success or failure; 120 frames are
        // the limit should it never finish. The bar is read before each step, and just while it is
        // shown.
        for (int frame = 0; frame < 120 && Controller().IsDownloading(2); ++frame) {
            if (RiverBarShown()) {
                shown.push_back(Controller().mapTravelPoints[1]->downloadSlider->GetValue());
            }
            Run("step 0.016");
        }
        Run("step 0.2");
        return shown;
    }
};

TEST_F(WorldMapSession, ShowsEveryMapByLevelAndTravelsToAnUnlockedOneButNotALockedOne) {
    // The veteran's level opens every map: one beyond it shows its level and has no travel button.
    MapSO& sea = Map("sea-bay");
    // The level is changed in the shared record, so it is kept here and put back below. The checks
    // between are EXPECTs, which carry on after a failure and so still reach the restoring line.
    const int unlockLevel = sea.minimumPlayerLevel;
    sea.minimumPlayerLevel = 99;
    Controller().UpdateTravelPointsUnawaitable();
    Run("step 0.5");
    EXPECT_EQ(InMarker("Saltwind Bay", "LevelRequired/Level")["text"], "99");
    EXPECT_TRUE(InMarker("Saltwind Bay", "TravelButton").is_null());
    EXPECT_FALSE(InMarker("Mirror Pine Lake", "Here/Text").is_null()) << "the current map is marked";
    EXPECT_TRUE(InMarker("Mirror Pine Lake", "TravelButton").is_null());
    const auto shown = Run("ui");
    for (const auto& element : shown["elements"]) EXPECT_FALSE(element["overflow"].get<bool>()) << element.dump();
    sea.minimumPlayerLevel = unlockLevel;

    // An unlocked map becomes the current one, once its scenes are on the device.
    TapAt(InMarker("Highcrag Tarn", "TravelPanel/TravelButton"));
    Run("step 0.5");
    // The popup comes up when the scenes have yet to be fetched; otherwise the travel is already
    // done. Both ways must end in the same state.
    if (!Element("DownloadPopup/Card/Actions/DownloadButton").is_null()) {
        Tap("DownloadPopup/Card/Actions/DownloadButton");
        for (int frame = 0; frame < 600 && Controller().IsDownloading(3); ++frame) Run("step 0.016");
        Run("step 0.5");
    }
    EXPECT_EQ(Hub().GetMap()->mapId, 3);
    EXPECT_FALSE(InMarker("Highcrag Tarn", "Here/Text").is_null());
    EXPECT_FALSE(InMarker("Mirror Pine Lake", "TravelButton").is_null());
}

TEST_F(WorldMapSession, DownloadsAMapWithItsProgressInPercentBeforeMakingItCurrent) {
    ServeRiver();
    const std::vector<float> shown = DownloadRiver();
    ASSERT_FALSE(shown.empty()) << "the marker shows its download bar";
    EXPECT_TRUE(std::ranges::is_sorted(shown));
    // Tells percent from a fraction: a quarter of the bundle is 25 in percent but 0.25 as a
    // fraction, which would fail the lower bound.
    EXPECT_TRUE(std::ranges::any_of(shown, [](float each) { return each > 1 && each < 100; })) << "in percent";
    EXPECT_EQ(Hub().GetMap()->mapId, 2);
    // Nothing left to fetch means that the catalogue counts the bundle as present.
    EXPECT_EQ(AssetCatalog::Current().GetDownloadSize(Map("river").levelGameSceneSO->sceneReferenceAddressableKey), 0u);
    EXPECT_FALSE(RiverBarShown());
}

TEST_F(WorldMapSession, AFailedDownloadIsLoggedEndsTheDownloadAndKeepsTheCurrentMap) {
    // Announced before the download starts, since the error is logged in the course of it.
    ExpectError("could not be downloaded");
    ServeRiver().fail = true;
    const std::vector<float> shown = DownloadRiver();
    EXPECT_FALSE(shown.empty());
    EXPECT_FALSE(Controller().IsDownloading(2));
    EXPECT_EQ(Hub().GetMap()->mapId, 1);
    EXPECT_FALSE(RiverBarShown()) << "the marker leaves its download state";
    EXPECT_FALSE(InMarker("Alder River", "TravelPanel/TravelButton").is_null()) << "and may be tried again";
    // The half that arrived does not count as the map being there.
    EXPECT_GT(AssetCatalog::Current().GetDownloadSize(Map("river").levelGameSceneSO->sceneReferenceAddressableKey), 0u);
}

// A current map whose level is not on the device (its cache went): the menu's play button offers the download, and
// enters the map once it has come.
TEST_F(WorldMapSession, ThePlayButtonDownloadsAMissingMapThroughItsPopupThenEntersIt) {
    // Leaves the world map that the fixture opened, as the play button is in the menu. The staged
    // source stays out of this test: its archive is empty, and here the river's scene must really
    // load.
    Run("back");
    Hub().SetMap(Map("river"));
    Run("step 0.5");
    Tap("LoadMap/Play");
    Run("step 0.5");
    ASSERT_FALSE(Element("MapDownloadPopup/Card/Actions/DownloadButton").is_null());
    Tap("MapDownloadPopup/Card/Actions/CancelButton");
    Run("step 0.5");
    EXPECT_TRUE(Element("MapDownloadPopup/Card/Title").is_null()) << "not now: the popup goes and nothing is fetched";
    const std::string key = Map("river").levelGameSceneSO->sceneReferenceAddressableKey;
    EXPECT_GT(AssetCatalog::Current().GetDownloadSize(key), 0u);

    Tap("LoadMap/Play");
    Run("step 0.5");
    Tap("MapDownloadPopup/Card/Actions/DownloadButton");
    for (int frame = 0; frame < 600 && !Element("MapDownloadPopup/Progress").is_null(); ++frame) Run("step 0.016");
    EXPECT_TRUE(Element("MapDownloadPopup/Progress").is_null()) << "the popup goes once the download has ended";
    EXPECT_EQ(AssetCatalog::Current().GetDownloadSize(key), 0u);
    EXPECT_EQ(Run("settle")["scene"], "levels/river/day") << "the download's end presses play again";
    EXPECT_EQ(State()["errors"], 0);
}

TEST_F(WorldMapSession, RefreshesKeepOneCompetitionPanelOnTheMatchedMap) {
    for (int refresh = 0; refresh < 3; ++refresh) {
        Controller().UpdateTravelPointsUnawaitable();
        Run("step 0.3");
    }
    Run("step 1");
    int panels = 0;
    const auto shown = Run("ui");
    for (const auto& element : shown["elements"]) {
        if (std::string(element["path"]).ends_with("CompetitionPanel/Name")) ++panels;
    }
    // Counted over the whole interface, so a panel left on another map's marker would show up as
    // well.
    EXPECT_EQ(panels, 1);
    EXPECT_FALSE(InMarker("Mirror Pine Lake", "CompetitionPanel/Name").is_null());
}

// A veteran at the forest lake, by day.
struct AtTheLake : VeteranSession {
    AtTheLake() {
        Run("travel 1 day");
        Run("settle");
    }
};

TEST_F(AtTheLake, JumpsToEveryFastTravelPointByTheMinimapAndLandsAFishThere) {
    const int points = static_cast<int>(Hub().GetMap()->fastTravelPointsData.size());
    ASSERT_GE(points, 2);
    std::vector<float> seen;
    for (int point = 1; point <= points; ++point) {
        SCOPED_TRACE(fmt::format("point {}", point));
        const auto jumped = Run(fmt::format("jump {}", point));
        ASSERT_TRUE(jumped["ok"].get<bool>()) << jumped.dump();
        EXPECT_TRUE(jumped["canCast"].get<bool>()) << "the water is checked on arrival";
        // Compares x alone and exactly, so fast travel points must differ in x, not just in
        // another coordinate.
        for (const float x : seen)
            EXPECT_NE(x, jumped["position"][0].get<float>()) << "each point is a place of its own";
        seen.push_back(jumped["position"][0].get<float>());
        // A bot's attempt may miss the strike; the point must give a fish within a few.
        bool landed = false;
        for (int attempt = 0; attempt < 3 && !landed; ++attempt) {
            const auto fished = Run("fish coarse");
            // "ok" says that the command ran, and must hold each time; "result" says whether the
            // fish was landed, and may fail twice.
            ASSERT_TRUE(fished["ok"].get<bool>()) << fished.dump();
            landed = fished["result"] == "SUCCESS";
            Run("settle");
        }
        EXPECT_TRUE(landed);
    }
}

TEST_F(AtTheLake, SwitchesDayAndNightAtOnceAndTheSceneAtTheNextLoad) {
    Tap("MinimapButton");
    Run("step 1");
    EXPECT_EQ(Element("DayNightButton/TimeText")["text"], "Day");
    Tap("DayNightButton");
    Run("step 0.5");
    EXPECT_EQ(Element("DayNightButton/TimeText")["text"], "Night");
    EXPECT_EQ(Hub().GetMap()->GetTimeOfDay(), TimeOfDay::Night);
    EXPECT_EQ(State()["scene"], "levels/forest-lake/day") << "the scene changes at the next load";
    // Shows that the switch works both ways and leaves the map at day again.
    Tap("DayNightButton");
    Run("step 0.5");
    EXPECT_EQ(Element("DayNightButton/TimeText")["text"], "Day");
    EXPECT_EQ(Hub().GetMap()->GetTimeOfDay(), TimeOfDay::Day);
}

}  // namespace
}  // namespace sw
