/*
 * Walks a veteran player through the main menu by taps and the back key, and reads the outcome
 * from the listed interface elements and the current scene. Game time is stepped between a tap and
 * its check, so that the interface can change first. The tours of the bars close what they opened
 * before the next opener, since a bar still open would spoil the checks that follow. The licence
 * and settings tests also look at the manager, the renderer and the local save, after the clock
 * has moved or the game has restarted.
 */
#include <set>

#include "GameSession.h"
#include "content/screens/FlowScreens.h"
#include "economy/licences/LicensesManager.h"
#include "platform/render/Renderer.h"
#include "platform/storage/LocalSave.h"

namespace sw {
namespace {

TEST_F(VeteranSession, FromTheMenuToTheMapAndBack) {
    EXPECT_EQ(Run("settle")["scene"], "menu/main");
    Tap("LoadMap/Play");
    EXPECT_EQ(Run("settle")["scene"], "levels/forest-lake/day");
    EXPECT_EQ(State()["fishingState"], "Idle");
    EXPECT_EQ(Run("menu")["scene"], "menu/main");
    EXPECT_FALSE(Element("LoadMap/Play").is_null());
    EXPECT_EQ(State()["errors"], 0);
}

TEST_F(VeteranSession, EveryMenuAreaOpensItsBarOrNothingAndTheBackKeyLeavesIt) {
    Run("settle");
    // The areas whose pages the game has open a bar; the others open nothing yet.
    const std::pair<const char*, bool> areas[] = {
        {"MainMenu/Options", true},  {"MapTab/Controls/MapInfo", true}, {"Buttons/Shop", true},
        {"Buttons/Equipment", true}, {"Buttons/Chests", true},          {"Buttons/Quests", true},
        {"Buttons/Seasons", true},   {"Buttons/Friends", true},         {"Buttons/WorldMap", true}};
    for (const auto& [button, opens] : areas) {
        Tap(button);
        Run("step 1");
        // One comparison serves both kinds of area: the close button must be there exactly when
        // the table says a bar opens.
        EXPECT_EQ(!Element("NavigationBar/Close").is_null(), opens) << button;
        if (!opens) continue;
        Run("back");
        Run("step 1");
        EXPECT_TRUE(Element("NavigationBar/Close").is_null()) << button << " closes with the back key";
    }
    EXPECT_EQ(State()["scene"], "menu/main");
    EXPECT_EQ(State()["errors"], 0);
}

// The pages shown in the open bar, by name: what lies under the bar beside its strip and close button.
std::set<std::string> ShownPages(const nlohmann::ordered_json& shown) {
    // A set, because one page contributes many elements and must count once.
    std::set<std::string> pages;
    for (const auto& element : shown["elements"]) {
        const std::string path = element["path"];
        const std::size_t at = path.find("NavigationBar/");
        if (at == std::string::npos) continue;
        // "NavigationBar/" is 14 characters long, so a path ending in
        // "NavigationBar/LocationPage/Body/Card" leaves "LocationPage/Body/Card" and then
        // "LocationPage". A rest without a slash is taken whole, as find then gives npos.
        const std::string rest = path.substr(at + 14);
        const std::string page = rest.substr(0, rest.find('/'));
        if (page != "Strip" && page != "Close") pages.insert(page);
    }
    return pages;
}

TEST_F(VeteranSession, EveryTabOfEveryBarShowsAPageOfItsOwnAndTheBackKeyLeavesTheBar) {
    Run("settle");
    for (const char* opener :
         {"MainMenu/Options", "MapTab/Controls/MapInfo", "Buttons/Shop", "Buttons/Equipment", "Buttons/Chests",
          "Buttons/Quests", "Buttons/Seasons", "Buttons/Friends", "Buttons/WorldMap", "PlayerPanel/Player"}) {
        SCOPED_TRACE(opener);
        Tap(opener);
        Run("step 1");
        if (Element("NavigationBar/Close").is_null()) continue;  // an area without pages opens nothing
        std::vector<nlohmann::ordered_json> tabs;
        const auto shown = Run("ui");
        for (const auto& element : shown["elements"]) {
            if (std::string(element["path"]).ends_with("NavigationBar/Strip/Content/Tab")) tabs.push_back(element);
        }
        // Without tabs the loop below would not run and the bar would pass unchecked.
        ASSERT_FALSE(tabs.empty());
        for (const auto& tab : tabs) {
            const auto& rect = tab["rect"];
            // The tabs share one path, so they are tapped by position, at the centre: left 100,
            // top 20, width 80 and height 40 give the tap 140 40. The rects were read once, before
            // the first tap, so the tabs have to keep their places while pages change.
            Run(fmt::format("tap {} {}", rect[0].get<float>() + rect[2].get<float>() / 2,
                            rect[1].get<float>() + rect[3].get<float>() / 2));
            Run("step 1");
            const std::set<std::string> pages = ShownPages(Run("ui"));
            // Fails both on a tab that shows nothing and when the previous page is left showing
            // with the new one.
            ASSERT_EQ(pages.size(), 1u) << "tab " << tab["text"] << ": its page, and one page at a time";
        }
        Run("back");
        Run("step 1");
        EXPECT_TRUE(Element("NavigationBar/Close").is_null()) << "the back key closes the bar";
        EXPECT_EQ(State()["scene"], "menu/main");
    }
    // The map's page leads on to the fish of the map.
    Tap("MapTab/Controls/MapInfo");
    Run("step 1");
    EXPECT_EQ(Element("LocationPage/Body/Card/Info/Title")["text"], "Mirror Pine Lake");
    Tap("LocationPage/Body/Card/Info/Actions/FishSpecies");
    Run("step 1");
    // The whole set is compared, so the location page must have given way to the fish page rather
    // than stay beside it.
    EXPECT_EQ(ShownPages(Run("ui")), std::set<std::string>{"MapFishPage"});
    Tap("MapFishPage/Body/Card/ConditionsInfo");
    Run("step 1");
    EXPECT_EQ(Element("FishConditionsPopup/Card/Title")["text"], "Where it bites") << "what the tiles tell";
    Run("back");
    Run("step 1");
    EXPECT_TRUE(Element("FishConditionsPopup/Card/Title").is_null()) << "the back key closes the popup first";
    EXPECT_FALSE(Element("NavigationBar/Close").is_null());
    Run("back");
    Run("step 1");
    EXPECT_TRUE(Element("NavigationBar/Close").is_null());
    EXPECT_EQ(State()["errors"], 0);
}

TEST_F(VeteranSession, AnExpiredLicenceIsRenewedFromThePlayButtonWhichThenEntersTheMap) {
    Run("settle");
    Run("clock 2000000");  // every licence the veteran held has run out
    Run("step 0.5");
    Tap("LoadMap/Play");
    Run("step 1");
    ASSERT_FALSE(Element("LicensePopup/Frame/CloseButton").is_null()) << "the menu asks for a licence first";
    Tap("LicensePopup/Frame/CloseButton");
    Run("step 1");
    EXPECT_FALSE(HasLiveTemplate(content::kLicensePopup.key));
    EXPECT_EQ(State()["scene"], "menu/main") << "closed without a licence: no map";

    // Closing the popup must not settle the matter: the same button has to ask again, and this
    // time an offer is taken.
    Tap("LoadMap/Play");
    Run("step 1");
    Tap("Offers/Standard/TakeStandard");
    EXPECT_EQ(Run("settle")["scene"], "levels/forest-lake/day") << "bought: the map loads";
    EXPECT_TRUE(LicenseTimes::IsActive(LicensesManager::instance->license.expireTime));
    Run("menu");
    EXPECT_EQ(Element("LoadMap/LicenceActive/Kind")["text"], "Standard") << "the menu shows the running licence";
    EXPECT_EQ(State()["errors"], 0);
}

TEST_F(VeteranSession, TheDayAndNightSwitchChangesThePicture) {
    Run("settle");
    Tap("MapTab/Controls/DayNight");
    Run("step 1");
    // The choice of night was made in the menu and must carry over into the scene that Play loads.
    Tap("LoadMap/Play");
    EXPECT_EQ(Run("settle")["scene"], "levels/forest-lake/night");
}

TEST_F(VeteranSession, SettingsLastOverARestart) {
    Run("settle");
    Tap("MainMenu/Options");
    Run("step 1");
    for (const char* choice : {"Sound/No", "Music/No", "WeightUnit/No", "Quality/Q0", "FrameRate/F60"}) {
        Tap(choice);
        Run("step 0.2");
    }
    EXPECT_EQ(Renderer::Find()->GetQuality(), 0);

    Restart();
    EXPECT_EQ(Run("settle")["scene"], "menu/main");
    // The default passed is true, so a setting that was never stored would read as true and fail;
    // a false must have been kept.
    EXPECT_FALSE(Saves().GetBool("SOUND", true));
    EXPECT_FALSE(Saves().GetBool("MUSIC", true));
    EXPECT_EQ(Engine::Current().GetTargetFrameRate(), 60);
    // The page has to be opened before the quality is checked, since opening it is what applies
    // the kept level after a restart.
    Tap("MainMenu/Options");
    Run("step 1");
    EXPECT_EQ(Renderer::Find()->GetQuality(), 0) << "the page applies the kept level";
    EXPECT_EQ(State()["errors"], 0);
}

}  // namespace
}  // namespace sw
