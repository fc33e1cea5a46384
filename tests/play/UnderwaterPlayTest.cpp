#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "../fight/TowingFixture.h"
#include "GameSession.h"
#include "core/data/FishingDataSO.h"
#include "core/data/MapSO.h"
#include "fight/underwater/UnderwaterCamera.h"
#include "platform/data/DataLibrary.h"
#include "platform/scene/Engine.h"
#include "platform/ui/RectTransform.h"

namespace sw {
namespace {

// The forest lake's minimap points whose nearest water is shallow and deep.
constexpr int kShallowPoint = 3;
constexpr int kDeepPoint = 2;

// A veteran on the forest lake with a spinning rig, who dives by casting and plays the stage by touch.
struct UnderWater : VeteranSession {
    std::shared_ptr<ResultsListener> ends = std::make_shared<ResultsListener>();
    int objectsAbove = 0;

    UnderWater() {
        AnalyticsController::GetListener().AddListener(ends);
        Run("travel 1 day");
        Run("settle");
    }
    ~UnderWater() override {
        std::erase(AnalyticsController::GetListener().analyticsListeners,
                   std::static_pointer_cast<IAnalyticsListener>(ends));
    }

    std::string SceneName() { return State()["scene"]; }
    std::string Now() { return State()["fishingState"]; }
    Engine& GetEngine() { return driver->GetRuntime().GetEngine(); }

    // Stands at a minimap point and takes the spinning rod; the point nearest the rod's tip gives the depth.
    void StandAt(int point, WaterDepth depth) {
        Run(fmt::format("jump {}", point));
        Run("settle");
        if (State()["method"] != "Spin") {
            Tap("HUD/EquipmentButton");
            Run("step 1");
            Tap("Methods/SpinButton");
            Run("step 0.3");
            Tap("HUD/EquipmentButton");
            Run("step 1");
        }
        ASSERT_EQ(State()["method"], "Spin");
        const FishingDataSO& hub = Data().Get<FishingDataSO>("fishing-data");
        ASSERT_EQ(hub.GetMap()->GetClosestFastTravelPoint(hub.rodData.GetRodEndPosition()).waterDepth, depth);
        objectsAbove = State()["objects"];
    }

    // Casts and steps until the scene under water is the active one.
    void Dive() {
        Tap("CastButton");
        Run("step 0.7");
        if (Now() == "CastingCheck") Tap("CastButton");
        for (int i = 0; i < 600 && SceneName().find("shallow") == std::string::npos &&
                        SceneName().find("deep") == std::string::npos;
             ++i) {
            Run("step 0.05");
        }
        ASSERT_NE(SceneName(), "levels/forest-lake/day") << "the cast did not go under water";
    }

    // Steps a frame at a time until the condition holds; false when the seconds ran out.
    bool StepUntil(const std::function<bool()>& done, double seconds) {
        for (double waited = 0; waited < seconds; waited += 1.0 / 60) {
            if (done()) return true;
            Run("step 0.0166667");
        }
        return done();
    }

    // The pointer of the reel check and the middle of its zone, in the gauge's units.
    std::optional<std::pair<float, float>> Gauge() {
        Object* hud = GetEngine().Find("UnderwaterUI");
        Object* pointer = hud ? hud->FindChild("ReelMechanicUI/Gauge/Pointer") : nullptr;
        Object* zone = hud ? hud->FindChild("ReelMechanicUI/Gauge/Zone") : nullptr;
        if (!pointer || !zone || !pointer->ActiveInHierarchy()) return std::nullopt;
        return std::pair{pointer->GetComponent<RectTransform>()->GetAnchoredPosition().y,
                         zone->GetComponent<RectTransform>()->GetAnchoredPosition().y};
    }

    // Holds the reel while the pointer lies below the middle of the zone, until the condition holds.
    bool Reel(const std::function<bool()>& done, double seconds) {
        const auto button = Element("ReelMechanicUI/Reel/ReelButton");
        if (button.is_null()) {
            ADD_FAILURE() << "no reel button";
            return false;
        }
        const float x = button["rect"][0].get<float>() + button["rect"][2].get<float>() / 2;
        const float y = button["rect"][1].get<float>() + button["rect"][3].get<float>() / 2;
        bool held = false;
        const bool ended = StepUntil(
            [&] {
                const auto gauge = Gauge();
                const bool want = gauge && gauge->first < gauge->second;
                if (want != held) Run(want ? fmt::format("down 9 {} {}", x, y) : std::string("up 9"));
                held = want;
                return done();
            },
            seconds);
        if (held) Run("up 9");
        return ended;
    }

    bool Shown(const std::string& pathEnd) { return !Element(pathEnd).is_null(); }

    bool Tappable(const std::string& pathEnd) {
        const auto element = Element(pathEnd);
        return !element.is_null() && element["tappable"].get<bool>();
    }

    // The first dive shows how the stage works: the player reads it and goes on to the reel check.
    void ReadTutorial() {
        const std::string ok = "UI_SpinningTutorial/Card/OkButton";
        if (StepUntil([&] { return Tappable(ok) || Tappable("ReelButton"); }, 5) && Tappable(ok)) Tap(ok);
        ASSERT_TRUE(StepUntil([&] { return Tappable("ReelMechanicUI/Reel/ReelButton"); }, 5)) << "no reel check";
    }

    // Stops by the stop button, answering yes, once the fade in front of it has gone.
    void Stop() {
        ASSERT_TRUE(StepUntil([&] { return Tappable("StopFishingButton"); }, 3)) << "the stop cannot be pressed";
        Tap("StopFishingButton");
        ASSERT_TRUE(StepUntil([&] { return Tappable("YesButton"); }, 3)) << "no stop question";
        Tap("YesButton");
    }

    // Back in the level, idle and able to cast again, with nothing of the dive left.
    void ExpectTheLevelPlays() {
        ASSERT_TRUE(StepUntil([&] { return Now() == "Idle" && SceneName() == "levels/forest-lake/day"; }, 15))
            << Now() << " in " << SceneName();
        Run("settle");
        // The tow's object goes a few seconds after the tow.
        Run("step 6");
        const auto state = State();
        EXPECT_TRUE(state["canCast"].get<bool>());
        EXPECT_EQ(state["objects"], objectsAbove);
        EXPECT_EQ(state["errors"], 0);
        EXPECT_EQ(state["timeScale"], 1.0);
        for (const Scene* scene : GetEngine().GetScenes().GetLoaded()) {
            EXPECT_EQ(scene->GetName().find("shallow"), std::string::npos);
            EXPECT_EQ(scene->GetName().find("deep"), std::string::npos);
            EXPECT_NE(scene->GetName(), "boot/transition");
        }
        EXPECT_TRUE(Shown("CastButton"));
    }
};

TEST_F(UnderWater, ASpinningCastLandsAFishAtBothDepths) {
    for (const auto& [point, depth] :
         {std::pair{kShallowPoint, WaterDepth::Shallow}, std::pair{kDeepPoint, WaterDepth::Deep}}) {
        SCOPED_TRACE(point);
        StandAt(point, depth);
        // The bot plays as an attentive player; a fish too heavy for the rig may still win the tow.
        std::string result;
        for (int attempt = 0; attempt < 4 && result != "SUCCESS"; ++attempt) {
            result = Run("fish spin")["result"];
            if (result == "SUCCESS") Tap("ContinueButton");
            Run("settle");
        }
        EXPECT_EQ(result, "SUCCESS");
        ExpectTheLevelPlays();
    }
}

TEST_F(UnderWater, AFishHookedUnderWaterCanLeapIntoTheFastTapOnTheTowAbove) {
    StandAt(kShallowPoint, WaterDepth::Shallow);
    // Only some fish leap, at their time of day: the bot fishes on until one does.
    nlohmann::ordered_json leapt;
    for (int attempt = 0; attempt < 8 && leapt.is_null(); ++attempt) {
        const auto answer = Run("fish spin");
        if (answer.contains("fastTap")) leapt = answer;
        if (answer["result"] == "SUCCESS") Tap("ContinueButton");
        Run("settle");
    }
    ASSERT_FALSE(leapt.is_null()) << "no spun fish leapt";
    EXPECT_GT(leapt["fastTap"]["taps"].get<int>(), 0);
    ExpectTheLevelPlays();
}

TEST_F(UnderWater, ACountdownRunOutLosesTheFishAtTheReel) {
    StandAt(kShallowPoint, WaterDepth::Shallow);
    Dive();
    ReadTutorial();
    ASSERT_TRUE(Reel([&] { return Shown("Countdown/Time"); }, 30)) << "the fish never passed the lure";
    // The player stops reeling: the bar drains and the countdown runs out.
    ASSERT_TRUE(StepUntil([&] { return !ends->results.empty(); }, 20));
    EXPECT_EQ(ends->results, std::vector<std::string>{"UNDERWATER_FAIL"});
    ExpectTheLevelPlays();
}

TEST_F(UnderWater, AStrikeNotTakenInTimeLosesTheFishAtTheJam) {
    StandAt(kDeepPoint, WaterDepth::Deep);
    Dive();
    ReadTutorial();
    ASSERT_TRUE(Reel([&] { return Shown("JamSlider/Hint/Text"); }, 40)) << "the fish never struck";
    ASSERT_TRUE(StepUntil([&] { return !ends->results.empty(); }, 8)) << "the jam waited past its time";
    EXPECT_EQ(ends->results, std::vector<std::string>{"UNDERWATER_FAIL"});
    ExpectTheLevelPlays();
}

TEST_F(UnderWater, StoppingAtEachStageReturnsToTheLevelWithoutAResult) {
    StandAt(kShallowPoint, WaterDepth::Shallow);
    const std::vector<std::pair<std::string, std::function<void()>>> stages = {
        {"the descent", [] {}},
        {"the reel check", [&] { ReadTutorial(); }},
        {"the jam", [&] {
             ReadTutorial();
             ASSERT_TRUE(Reel([&] { return Shown("JamSlider/Hint/Text"); }, 40));
         }}};
    for (const auto& [name, reach] : stages) {
        SCOPED_TRACE(name);
        Dive();
        reach();
        Stop();
        ExpectTheLevelPlays();
        EXPECT_TRUE(ends->results.empty());
    }
}

TEST_F(UnderWater, AStopJustBeforeTheJamRunsOutEndsTheDiveOnceWithoutAResult) {
    StandAt(kDeepPoint, WaterDepth::Deep);
    Dive();
    ReadTutorial();
    ASSERT_TRUE(Reel([&] { return Shown("JamSlider/Hint/Text"); }, 40));
    // The jam's time runs out while the way back from the stop is still behind its fade.
    Run("step 4.6");
    Stop();
    ExpectTheLevelPlays();
    EXPECT_TRUE(ends->results.empty());
}

}  // namespace
}  // namespace sw
