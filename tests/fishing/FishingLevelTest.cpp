/*
 * Plays fishing attempts in the forest lake level by sending text commands to a headless driver,
 * as touches would come from a player. Run sends a command and fails the test if it is refused;
 * Rect and Tap find a control by its path in the answer to "ui" and touch it there. CastToTheTake
 * brings a cast as far as the fish's take, and two tests go on from there with a slide or with
 * none. The outcome is read from the shared fishing data and from the float component in the
 * running engine.
 */
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "FishingFixture.h"
#include "app/drive/Driver.h"
#include "core/data/FishingDataSO.h"
#include "core/data/FishingEquipmentSO.h"
#include "fishing/float/FloatCoarse.h"
#include "fishing/float/FloatVisuals.h"
#include "platform/data/DataLibrary.h"
#include "platform/render/LineRenderer.h"
#include "support/GraphicsDriver.h"
#include "support/TemporaryDirectory.h"
#include "world/WaterSurface.h"

namespace sw {
namespace {

// The stand-ins go in before the level is furnished.
struct StandIns {
    // As a base, this is constructed before the members of the fixture that derives from it, so
    // the registration comes before the driver that takes the scene.
    StandIns() { RegisterFishingStandIns(); }
};

// Attempts in the real forest lake, by touches on its HUD as a player makes them. With FISHING_SHOTS set to a
// folder, each step of the attempt is also drawn there, to be looked at.
struct FishingLevel : testing::Test, StandIns {
    // Declared before the driver, which is given its path: members are destroyed in reverse order,
    // so the folder outlives the driver.
    TemporaryDirectory data;
    Driver driver{{.runtime = {.windowSize = {1280, 720}, .headless = true, .dataDirectory = data.Path(), .seed = 3},
                   .scene = "levels/forest-lake/day"}};

    FishingLevel() {
        KeepGraphicsDriverLoaded();
        ConnectNewPlayerRecords();
    }

    // A refused command is recorded as a failure and the answer is still returned, since a fatal
    // assertion cannot be used in a function that returns a value.
    nlohmann::ordered_json Run(const std::string& command) {
        auto answer = driver.Execute(command);
        EXPECT_TRUE(answer["ok"].get<bool>()) << command << ": " << answer.dump();
        return answer;
    }
    void Shot(const char* name) {
        if (const char* folder = std::getenv("FISHING_SHOTS")) {
            Run(fmt::format("shot {}", (std::filesystem::path(folder) / name).string() + ".png"));
        }
    }
    // The rectangle of the element at that path, or none.
    std::optional<Vec4> Rect(const std::string& path) {
        const auto answer = Run("ui");
        for (const auto& element : answer["elements"]) {
            if (element["path"] == path) {
                // The four numbers are x, y, width and height, so in the Vec4 z is the width and w
                // the height.
                const auto& r = element["rect"];
                return Vec4{r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()};
            }
        }
        return std::nullopt;
    }
    // Touches the middle: an element at 100, 40 of size 60 by 20 is tapped at 130, 50. A missing
    // element ends this function but not its caller.
    void Tap(const std::string& path) {
        const auto rect = Rect(path);
        ASSERT_TRUE(rect) << path << " is not on the screen";
        Run(fmt::format("tap {} {}", rect->x + rect->z / 2, rect->y + rect->w / 2));
    }
    FishingDataSO& Hub() { return Data().Get<FishingDataSO>("fishing-data"); }
    FishingState State() { return Hub().fishingStateData.GetFishingState(); }
    FloatState Float() {
        return driver.GetRuntime().GetEngine().Find("Fishing")->GetComponent<FloatCoarse>()->GetFloatState();
    }
    // Looks at the condition before each step of 0.05 s, so 4 s allow at most 80 steps. Running
    // out of time is no failure here; the callers check the state afterwards.
    template <class Done>
    void StepUntil(Done done, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 20) && !done(); ++i) driver.Step(0.05);
    }

    // Casts with a rod of a bonus, through the skill bar, and waits for the take.
    void CastToTheTake() {
        Run("step 2");
        Shot("1-cast-button");
        Data()
            .Get<FishingEquipmentSO>("equipment/player")
            .SetFishingRod(&Data().Get<FishingRodSO>("equipment/rods/iron-barbel-rod"), FishingMethod::Coarse);
        // With this rod the first tap opens the skill bar and the second one casts.
        Tap("HUD/CastControls/CastButton");
        EXPECT_EQ(State(), FishingState::CastingCheck);
        Run("step 0.7");
        Shot("2-skill-bar");
        Tap("HUD/CastControls/CastButton");
        EXPECT_EQ(State(), FishingState::Casting);
        Run("step 0.3");
        Shot("3-skill-result");
        Run("step 0.3");
        Shot("4-flight");
        StepUntil([&] { return State() == FishingState::Floating; }, 4);
        ASSERT_EQ(State(), FishingState::Floating) << "the flight ends on the water";
        const float water = WaterSurface::Find()->HeightAt(Hub().rodData.GetLineEndPosition());
        EXPECT_NEAR(Hub().rodData.GetLineEndPosition().y, water, 0.3f) << "the line end lies on the lake";
        driver.Step(0.3);
        EXPECT_GT(WaterSurface::Find()->GetRingCount(), 0) << "the landing rings the water";
        Shot("5-float-on-water");
        StepUntil([&] { return Float() == FloatState::StartTaking; }, 6);
        ASSERT_EQ(Float(), FloatState::StartTaking);
        driver.Step(0.1);
        Shot("6-nibble");
        StepUntil([&] { return Float() == FloatState::Taking; }, 3);
        ASSERT_EQ(Float(), FloatState::Taking);
        driver.Step(0.3);
        Shot("7-bite");
    }
};

// With no cast out, the line runs from the rod's tip to the float's line point while the angler walks and turns.
TEST_F(FishingLevel, TheIdleLineEndsAtTheFloatWhileTheAnglerWalksAndTurns) {
    Run("step 2");
    Engine& engine = driver.GetRuntime().GetEngine();
    const LineRenderer& line = *engine.Find("FishingLine")->GetComponent<LineRenderer>();
    // Looks the line point up afresh at each call and compares it with the last position of the
    // line, which is the end at the float.
    const auto expectTied = [&](const char* what) {
        const auto* tie = engine.Find("FloatRig")->GetComponentInChildren<LinePoint>(true);
        ASSERT_TRUE(tie && tie->linePoint) << "the float has its line point";
        const Object* point = tie->linePoint.Get();
        ASSERT_GE(line.GetPositionCount(), 2);
        const Vec3 end = line.GetPosition(line.GetPositionCount() - 1);
        EXPECT_LT(glm::distance(end, point->GetPosition()), 0.02f) << what;
    };
    expectTied("standing");
    const auto joystick = Rect("HUD/WalkJoystick");
    const Vec2 stick = joystick ? Vec2{joystick->x + joystick->z / 2, joystick->y + joystick->w / 2} : Vec2{173, 553};
    Run(fmt::format("down 1 {} {}", stick.x, stick.y));
    Run(fmt::format("move 1 {} {}", stick.x, stick.y - 70));
    // The finger stays down through these steps, so the line is measured in the middle of the walk
    // and not after it.
    for (int i = 0; i < 6; ++i) {
        Run("step 0.1");
        expectTied("walking");
    }
    Run("up 1");
    Run("down 2 800 300");
    // Six moves of 40 pixels bring the finger from 800 to 560, with a check after each.
    for (int i = 1; i <= 6; ++i) {
        Run(fmt::format("move 2 {} 300", 800 - i * 40));
        Run("step 0.05");
        expectTied("turning");
    }
    Run("up 2");
}

TEST_F(FishingLevel, ASlideUpOnTheHookSwipeHooksTheFish) {
    CastToTheTake();
    const auto swipe = Rect("HUD/HookSwipe");
    ASSERT_TRUE(swipe) << "the hook swipe shows at the take";
    // The slide starts half a width above the lower edge: for a swipe 80 wide and 400 high at y
    // 200, that is 560.
    const float x = swipe->x + swipe->z / 2, bottom = swipe->y + swipe->w - swipe->z / 2;
    Run(fmt::format("down 0 {} {}", x, bottom));
    // Six moves of a sixth of the height, 0.03 s apart, end half a width above the upper edge
    // after about 0.18 s. The slider resets a push that takes half a second, so a slower slide
    // would not count.
    for (int step = 1; step <= 6; ++step) {
        Run(fmt::format("move 0 {} {}", x, bottom - step * swipe->w / 6));
        Run("step 0.03");
    }
    Run("up 0");
    Run("step 0.3");
    EXPECT_EQ(Float(), FloatState::Back);
    Shot("8-hooked");
    Run("step 1");
    EXPECT_EQ(State(), FishingState::Towing);
}

TEST_F(FishingLevel, NoSlideLetsTheFishGo) {
    CastToTheTake();
    Run("step 2.3");
    EXPECT_EQ(Float(), FloatState::Back);
    Shot("9-missed");
    Run("step 1");
    EXPECT_EQ(State(), FishingState::Idle);
    EXPECT_TRUE(Rect("HUD/CastControls/CastButton")) << "the cast button is back";
}

}  // namespace
}  // namespace sw
