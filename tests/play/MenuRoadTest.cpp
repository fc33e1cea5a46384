#include "GameSession.h"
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
        EXPECT_EQ(!Element("NavigationBar/Close").is_null(), opens) << button;
        if (!opens) continue;
        Run("back");
        Run("step 1");
        EXPECT_TRUE(Element("NavigationBar/Close").is_null()) << button << " closes with the back key";
    }
    EXPECT_EQ(State()["scene"], "menu/main");
    EXPECT_EQ(State()["errors"], 0);
}

TEST_F(VeteranSession, TheDayAndNightSwitchChangesThePicture) {
    Run("settle");
    Tap("MapTab/Controls/DayNight");
    Run("step 1");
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
    EXPECT_FALSE(Saves().GetBool("SOUND", true));
    EXPECT_FALSE(Saves().GetBool("MUSIC", true));
    EXPECT_EQ(Engine::Current().GetTargetFrameRate(), 60);
    Tap("MainMenu/Options");
    Run("step 1");
    EXPECT_EQ(Renderer::Find()->GetQuality(), 0) << "the page applies the kept level";
    EXPECT_EQ(State()["errors"], 0);
}

}  // namespace
}  // namespace sw
