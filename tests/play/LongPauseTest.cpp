#include <functional>
#include <map>
#include <vector>

#include "GameSession.h"
#include "boot/InternetConnectionManager.h"
#include "boot/ScenesManager.h"
#include "core/data/FishingDataSO.h"
#include "platform/data/DataLibrary.h"
#include "platform/scene/Engine.h"

namespace sw {
namespace {

// A veteran whose game goes to the background for longer than it waits before it starts again from its first scene.
struct LongPause : VeteranSession {
    Engine& GetEngine() { return driver->GetRuntime().GetEngine(); }
    std::string Now() { return State()["fishingState"]; }
    std::string SceneName() { return State()["scene"]; }
    bool Tappable(const std::string& pathEnd) {
        const auto element = Element(pathEnd);
        return !element.is_null() && element["tappable"].get<bool>();
    }
    // Steps a frame at a time until the condition holds; false when the seconds ran out.
    bool StepUntil(const std::function<bool()>& done, double seconds) {
        for (double waited = 0; waited < seconds && !done(); waited += 1.0 / 60) Run("step 0.0166667");
        return done();
    }

    // Sixteen minutes in the background, then back: the game starts again and, once settled, stands in the menu.
    void PauseLong() {
        Run("pause");
        Run("clock 960");
        Run("resume");
        EXPECT_EQ(Run("settle")["scene"], "menu/main");
    }

    // What the player owns and has reached, which a restart must leave as it was.
    nlohmann::ordered_json Progress() {
        auto state = State();
        return {{"level", state["level"]},
                {"experience", state["experience"]},
                {"gold", state["gold"]},
                {"premium", state["premium"]}};
    }

    // The game as a fresh start leaves it: nothing of the level, the dive or a popup; time running; one of each
    // manager that outlives scene loads.
    void ExpectAFreshStart() {
        const auto state = State();
        EXPECT_EQ(state["fishingState"], "Idle");
        EXPECT_EQ(state["timeScale"], 1.0);
        EXPECT_EQ(state["errors"], 0);
        EXPECT_TRUE(Tappable("MainMenu/LoadMap/Play")) << "nothing lies over the menu";
        for (const Scene* scene : GetEngine().GetScenes().GetLoaded()) {
            EXPECT_FALSE(scene->GetName().starts_with("levels/")) << scene->GetName();
        }
        std::map<std::string, int> kept;
        for (const auto& root : GetEngine().GetScenes().GetPersistent().GetRoots()) ++kept[root->GetName()];
        for (const auto& [name, count] : kept) EXPECT_EQ(count, 1) << name << " is kept twice";
        EXPECT_EQ(GetEngine().FindObjectsOfType<ReloadGameManager>(true).size(), 1u);
        EXPECT_EQ(GetEngine().FindObjectsOfType<InternetConnectionManager>(true).size(), 1u);
        EXPECT_EQ(GetEngine().FindObjectsOfType<AssetPreloadManager>(true).size(), 1u);
        EXPECT_EQ(GetEngine().FindObjectsOfType<ScenesManager>(true).size(), 1u);
        EXPECT_TRUE(InternetConnectionManager::Instance && InternetConnectionManager::Instance->gameLoadingPassed);
    }
};

struct Situation {
    std::string name;
    std::function<void(LongPause&)> reach;
};

struct FromEverywhere : LongPause, testing::WithParamInterface<Situation> {};

TEST_P(FromEverywhere, ALongPauseStartsTheGameAgainSoundAndKeepsThePlayersProgress) {
    Run("settle");
    const auto before = Progress();
    // Twice from the same place: the second restart leaves exactly as much behind as the first.
    std::vector<int> objects;
    for (int restart = 0; restart < 2; ++restart) {
        SCOPED_TRACE(restart);
        GetParam().reach(*this);
        if (HasFatalFailure()) return;
        PauseLong();
        ExpectAFreshStart();
        EXPECT_EQ(Progress(), before);
        objects.push_back(State()["objects"]);
    }
    EXPECT_EQ(objects[0], objects[1]);

    // And the game plays on: the level loads, the angler stands idle, and a float and a dive come to their ends.
    EXPECT_EQ(Run("travel 1 day")["scene"], "levels/forest-lake/day");
    Run("settle");
    EXPECT_TRUE(State()["canCast"].get<bool>());
    for (const char* method : {"coarse", "spin"}) {
        // The top bar and the cast button come back a moment after the last attempt's panel.
        ASSERT_TRUE(StepUntil(
            [&] { return Tappable("HUD/MapControls/MinimapPlace/MinimapButton") && Tappable("CastButton"); }, 10));
        const auto attempt = Run(fmt::format("fish {}", method));
        EXPECT_TRUE(attempt.contains("result")) << method;
        if (attempt.value("result", "") == "SUCCESS") Tap("ContinueButton");
        Run("settle");
    }
    EXPECT_EQ(State()["errors"], 0);
}

// The forest lake's minimap point whose nearest water is shallow.
constexpr int kShallowPoint = 3;

void InTheMenu(LongPause& game) { ASSERT_EQ(game.SceneName(), "menu/main"); }

void InALevel(LongPause& game) {
    game.Run("travel 1 day");
    game.Run("settle");
    ASSERT_EQ(game.SceneName(), "levels/forest-lake/day");
}

// On a spinning dive, while the lure sinks through the shallow scene.
void UnderWater(LongPause& game) {
    InALevel(game);
    game.Run(fmt::format("jump {}", kShallowPoint));
    game.Run("settle");
    game.Tap("HUD/EquipmentButton");
    game.Run("step 1");
    game.Tap("Methods/SpinButton");
    game.Run("step 0.3");
    game.Tap("HUD/EquipmentButton");
    game.Run("step 1");
    ASSERT_EQ(game.State()["method"], "Spin");
    game.Tap("CastButton");
    game.Run("step 0.7");
    if (game.Now() == "CastingCheck") game.Tap("CastButton");
    ASSERT_TRUE(game.StepUntil([&] { return game.SceneName().find("shallow") != std::string::npos; }, 15));
    game.Run("step 1");
    ASSERT_EQ(game.Now(), "Spinning");
}

// With the stop question of an attempt open, which holds the game's time still.
void WithTheStopQuestionOpen(LongPause& game) {
    InALevel(game);
    game.Tap("CastButton");
    ASSERT_TRUE(game.StepUntil([&] { return game.Now() == "Floating" || game.Now() == "CastingCheck"; }, 5));
    if (game.Now() == "CastingCheck") game.Tap("CastButton");
    ASSERT_TRUE(game.StepUntil([&] { return game.Tappable("StopFishingButton"); }, 5));
    game.Tap("StopFishingButton");
    ASSERT_TRUE(game.StepUntil([&] { return game.Tappable("YesButton"); }, 3));
    ASSERT_EQ(game.State()["timeScale"], 0.0);
}

// With a bar of the menu open, and its popup over it.
void WithAMenuPopupOpen(LongPause& game) {
    game.Tap("MainMenu/Options");
    game.Run("step 1");
    ASSERT_FALSE(game.Tappable("MainMenu/LoadMap/Play")) << "the settings lie over the menu";
}

// With the level still on its way in behind the loading screen.
void WhileALevelLoads(LongPause& game) {
    game.Tap("MainMenu/LoadMap/Play");
    ASSERT_TRUE(game.GetEngine().GetScenes().IsLoading());
}

// With the world map still setting out its markers.
void WhileTheWorldMapOpens(LongPause& game) {
    game.Tap("MainMenu/Buttons/WorldMap");
    game.Run("step 0.03");
}

// With a bar of the menu still being made.
void WhileABarOpens(LongPause& game) { game.Tap("MainMenu/Buttons/Chests"); }

INSTANTIATE_TEST_SUITE_P(Restarts, FromEverywhere,
                         testing::Values(Situation{"InTheMenu", InTheMenu}, Situation{"InALevel", InALevel},
                                         Situation{"UnderWater", UnderWater},
                                         Situation{"WithTheStopQuestionOpen", WithTheStopQuestionOpen},
                                         Situation{"WithAMenuPopupOpen", WithAMenuPopupOpen},
                                         Situation{"WhileALevelLoads", WhileALevelLoads},
                                         Situation{"WhileTheWorldMapOpens", WhileTheWorldMapOpens},
                                         Situation{"WhileABarOpens", WhileABarOpens}),
                         [](const testing::TestParamInfo<Situation>& info) { return info.param.name; });

}  // namespace
}  // namespace sw
