/*
 * Plays the workshop scenes headlessly by sending text commands to a Driver, then reads the
 * components' own fields to see what the touches did. The Workshop fixture opens a scene, finds
 * controls by the end of their path in the "ui" answer and turns them into touches, with "step"
 * commands to let time pass. A restart replaces the objects under test, so tests look components
 * up again after tapping it. The underwater tests choose their starting check through static
 * SkillCheckLevelData fields, which outlive a scene and are set before Open. Two plain tests call
 * the window and countdown functions directly.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/drive/Driver.h"
#include "content/sound/GameSounds.h"
#include "core/data/FishSO.h"
#include "core/data/FishingDataSO.h"
#include "fight/underwater/SkillCheckLevelData.h"
#include "fight/underwater/SkillChecks.h"
#include "fight/underwater/SwipeChecks.h"
#include "fight/underwater/SwipeReel.h"
#include "fishing/casting/Casting.h"
#include "platform/audio/AudioSystem.h"
#include "platform/data/DataLibrary.h"
#include "platform/render/Camera.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "support/ExpectedErrors.h"
#include "support/GraphicsDriver.h"
#include "support/TemporaryDirectory.h"
#include "workshop/DeveloperTools.h"
#include "workshop/FishViewer.h"
#include "workshop/Prototypes.h"
#include "workshop/TowingMechanic_dev.h"
#include "workshop/WorkshopScenes.h"

namespace sw {
namespace {

// One workshop scene, opened and played by touch through the driver.
struct Workshop : testing::Test {
    // Declared before the driver so that it is destroyed after it: the folder must exist for as
    // long as the running game may use it.
    TemporaryDirectory data;
    std::unique_ptr<Driver> driver;

    void Open(const std::string& scene) {
        // The fixed seed and start time keep runs alike. Points written as plain numbers in the
        // tests, such as 960 560, count on this 1920 by 1080 window.
        driver = std::make_unique<Driver>(
            Driver::Options{.runtime = {.windowSize = {1920, 1080},
                                        .headless = true,
                                        .dataDirectory = data.Path(),
                                        .seed = 3,
                                        .simulatedStart = FromUnixMilliseconds(1'798'761'600'000)},
                            .scene = scene});
        // Once the driver has loaded the graphics driver, so that what it keeps at exit is known as its own.
        KeepGraphicsDriverLoaded();
        // Gives the scene a second to start. Tests that measure a time limit from Open have to add
        // this second.
        Run("step 1");
    }
    nlohmann::ordered_json Run(const std::string& command) {
        auto answer = driver->Execute(command);
        // A refused command fails the test but does not end it, so the caller still gets the
        // answer and goes on.
        EXPECT_TRUE(answer["ok"].get<bool>()) << command << ": " << answer.dump();
        return answer;
    }
    // Taps the visible, tappable element whose path ends so; false when there is none.
    bool Tap(const std::string& leaf) {
        // Asked afresh on each call, since elements move, appear and vanish between taps.
        const auto shown = Run("ui");
        for (const auto& element : shown["elements"]) {
            const std::string path = element["path"];
            // The added slash makes the leaf match from the start of a name: "Button" does not
            // find ".../MapButton". The leaf may span several names, as "FishPick/Dropdown" does,
            // and the first match is taken.
            if (!element["tappable"].get<bool>() || !path.ends_with("/" + leaf)) continue;
            const auto& rect = element["rect"];
            // The rect is x, y, width and height, so the tap goes to its centre: 100, 40, 200, 60
            // is tapped at 200 70.
            Run(fmt::format("tap {} {}", rect[0].get<float>() + rect[2].get<float>() / 2,
                            rect[1].get<float>() + rect[3].get<float>() / 2));
            // Each successful tap costs 0.2 s of scene time, which counts towards the time limits
            // measured below.
            Run("step 0.2");
            return true;
        }
        return false;
    }
    // Opens a drop-down of the scene's choices and taps one of its options.
    void Pick(const std::string& row, int option) {
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_TRUE(Tap(row + "/Dropdown"));
        // Options are numbered from 0, so callers holding a level that starts at 1 pass one less.
        ASSERT_TRUE(Tap(fmt::format("Option{}", option)));
        Run("step 0.2");
    }
    // A finger drawn across the screen from one point to another, in window pixels, within a quarter second.
    void Swipe(Vec2 from, Vec2 to, int finger = 1) {
        Run(fmt::format("down {} {} {}", finger, from.x, from.y));
        Run("step 0.02");
        for (int i = 1; i <= 6; ++i) {
            // Six equal moves 0.02 s apart: a swipe of 300 pixels goes 50 at a time and lifts 0.14
            // s after landing. With the closing step, a call takes 0.19 s.
            const Vec2 at = from + (to - from) * (static_cast<float>(i) / 6);
            Run(fmt::format("move {} {} {}", finger, at.x, at.y));
            Run("step 0.02");
        }
        Run(fmt::format("up {}", finger));
        Run("step 0.05");
    }
    // The object of that name under another one.
    Object& Within(std::string_view parent, std::string_view name) { return *Named(parent).FindDescendant(name); }
    // Where an element is on the screen, in window pixels from the top left.
    Rect ScreenRect(std::string_view name) { return Named(name).GetComponent<RectTransform>()->GetScreenRect(); }
    // Whether a control of that name can be tapped now.
    bool Shown(const std::string& leaf) {
        // Matches as Tap does, but touches nothing and lets no time pass, so it can be polled.
        const auto shown = Run("ui");
        for (const auto& element : shown["elements"]) {
            if (element["tappable"].get<bool>() && element["path"].get<std::string>().ends_with("/" + leaf))
                return true;
        }
        return false;
    }
    // The object of that name, shown or not.
    Object& Named(std::string_view name) {
        Object* found = nullptr;
        driver->GetRuntime().GetEngine().ForEachObject(
            [&](Object& object) {
                if (!found && object.GetName() == name) found = &object;
            },
            true);
        // Throws instead of returning null, so callers can chain on the reference without a check
        // of their own.
        if (!found) throw std::out_of_range("No object is called " + std::string(name));
        return *found;
    }
    template <class T>
    T* Find() {
        T* found = nullptr;
        driver->GetRuntime().GetEngine().ForEachObject([&](Object& object) {
            // Keeps the first match and goes on walking without effect. The result is null when no
            // visited object has the component, which is why tests assert on it before use.
            if (!found) found = object.GetComponent<T>();
        });
        return found;
    }
};

TEST_F(Workshop, EveryScenePlaysItsControlsByTouchWithoutAnError) {
    ASSERT_FALSE(WorkshopScenes().empty());
    for (const WorkshopScene& scene : WorkshopScenes()) {
        SCOPED_TRACE(scene.key.key);
        Open(scene.key.key);
        EXPECT_EQ(Run("state")["scene"], scene.key.key);
        int tapped = 0;
        // This list only says what to try. Tap asks for the elements again, so a control that an
        // earlier tap took away returns false and is not counted.
        const auto shown = Run("ui");
        for (const auto& element : shown["elements"]) {
            const std::string path = element["path"];
            EXPECT_FALSE(element["overflow"].get<bool>()) << path;
            if (!element["tappable"].get<bool>()) continue;
            // A control that moves the scene away is left for last, and the list tapped from a fresh look.
            if (Tap(path.substr(path.rfind('/') + 1))) ++tapped;
        }
        EXPECT_GT(tapped, 0) << "a workshop scene is played by touch";
        // Lets what the taps set going play out, so that errors raised late are counted too.
        Run("step 1");
        EXPECT_EQ(Run("state")["errors"], 0);
        // Open builds the new driver before it lets go of the old one, so without this reset two
        // games would run at once.
        driver.reset();
    }
}

TEST_F(Workshop, TheTowingBenchLandsAtNoDistanceAndRestartsWithThePickedFish) {
    Open("workshop/towing");
    TowingMechanic_dev* tow = Find<TowingMechanic_dev>();
    ASSERT_NE(tow, nullptr);
    auto& hub = Data().Get<FishingDataSO>("fishing-data");
    EXPECT_EQ(hub.fishingStateData.fishingState, FishingState::Towing);
    EXPECT_GT(tow->GetFishDistance(), 0) << "the distance set by hand holds the fish off";
    // Compared for exact equality after two seconds, which works because a stopped clock does no
    // arithmetic that could drift.
    const float time = tow->GetTimeLeft();
    Run("step 2");
    EXPECT_EQ(tow->GetTimeLeft(), time) << "the bench's clock never runs down";

    // The distance slider tapped at its left end lands the fish; at its right end it holds the next tow off.
    Tap("TuneButton");
    const auto shown = Run("ui");
    std::vector<float> track;
    for (const auto& element : shown["elements"]) {
        if (std::string(element["path"]).ends_with("FishDistance/Track"))
            track = element["rect"].get<std::vector<float>>();
    }
    // The vector stays empty if the slider is not on the screen, so this guards the indexing
    // below. The four values are x, y, width and height.
    ASSERT_EQ(track.size(), 4u);
    // One pixel inside the left edge, at half height, so that the tap is still on the track while
    // it asks for the lowest value.
    Run(fmt::format("tap {} {}", track[0] + 1, track[1] + track[3] / 2));
    Run("step 0.2");
    EXPECT_NE(hub.fishingStateData.fishingState, FishingState::Towing);
    EXPECT_TRUE(tow->GetStopped());
    Run(fmt::format("tap {} {}", track[0] + track[2] - 1, track[1] + track[3] / 2));

    // A restart makes a fresh tow with its HUD, towing again.
    // The fish picker's last option is the legendary one: the next tow pulls it.
    const Vec2 common = Find<TowingMechanic_dev>()->GetAcceptableFishRange();
    ASSERT_TRUE(Tap("FishPick/Dropdown"));
    ASSERT_TRUE(Tap("Option3"));
    ASSERT_EQ(hub.fish->type, FishType::Legendary);
    // The restart replaces the towing component, so tow is not used past this point and its range
    // was copied into common beforehand. The hub is shared data and is read on both sides of the
    // restart.
    ASSERT_TRUE(Tap("RestartButton"));
    EXPECT_EQ(hub.fishingStateData.fishingState, FishingState::Towing);
    const TowingMechanic_dev* fresh = Find<TowingMechanic_dev>();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh->GetAcceptableFishRange(), common) << "a legendary fish tows in a narrower band";
    EXPECT_EQ(Run("state")["templates"].size(), 1u) << "one HUD, the old tow's gone with it";
}

TEST_F(Workshop, TheFishViewerStepsThroughEverySpeciesAndWrapsAround) {
    Open("workshop/fish-viewer");
    auto* viewer = Find<Fish_Scrolling>();
    ASSERT_NE(viewer, nullptr);
    ASSERT_EQ(viewer->FishList.size(), 40u);
    // Starting at index 0, one step back must give 39 and one step forward 0 again, so two taps
    // cross both ends of the list.
    ASSERT_TRUE(Tap("PreviousButton"));
    EXPECT_EQ(viewer->activeFishIndex, 39) << "before the first comes the last";
    ASSERT_TRUE(Tap("NextButton"));
    EXPECT_EQ(viewer->activeFishIndex, 0);
    EXPECT_TRUE(viewer->FishList[0]->GetObject().ActiveSelf());
    EXPECT_FALSE(viewer->FishList[39]->GetObject().ActiveSelf()) << "one fish shows at a time";

    // The rest of the test works on the low-poly model: the wet flag is read from its material and
    // the drag turns its body, so it has to be the one showing.
    ASSERT_TRUE(Tap("LowButton"));
    EXPECT_FALSE(viewer->FishList[0]->IsHighPoly);
    EXPECT_TRUE(viewer->FishList[0]->LowPoly->ActiveSelf());
    EXPECT_FALSE(viewer->FishList[0]->HighPoly->ActiveSelf());
    ASSERT_TRUE(Tap("WetButton"));
    EXPECT_TRUE(viewer->FishList[0]->LowPolyMaterial->wet);

    // A finger that lands on the fish and drags sideways spins it about its length.
    Object& body = *viewer->FishList[0]->LowPoly->FindChild("Body/Model");
    const Quat before = body.GetLocalRotation();
    Run("down 0 960 560");
    Run("step 0.05");
    // The finger travels 200 pixels in five moves with time after each, so the spin is fed by a
    // drag over several frames and not by one jump.
    for (int step = 1; step <= 5; ++step) {
        Run(fmt::format("move 0 {} 560", 960 + step * 40));
        Run("step 0.05");
    }
    // Has to be read while the finger is still down, because lifting it ends the spin.
    EXPECT_TRUE(body.GetComponent<RotateFish>()->isAnimPlaying);
    Run("up 0");
    Run("step 0.1");
    // The dot product of two unit quaternions is the cosine of half the angle between them, and
    // its sign means nothing since q and -q are the same rotation. Below 0.99 the fish has turned
    // by more than about 16 degrees.
    EXPECT_LT(std::abs(glm::dot(before, body.GetLocalRotation())), 0.99f) << "the drag turned the fish";
    EXPECT_FALSE(body.GetComponent<RotateFish>()->isActive) << "the spin ends with the touch";
}

TEST_F(Workshop, ThePrototypesSlideTheirPanelsTakeDamageAndToggleTheMap) {
    Open("workshop/prototypes");
    Object& joystick = Named("WalkJoystick");
    ASSERT_TRUE(joystick.ActiveInHierarchy());
    // The tap only starts the slide. The loop after it polls for up to 2 s until a button inside
    // the panel can be tapped, so the test does not depend on how long the slide takes.
    ASSERT_TRUE(Tap("EquipmentButton"));
    // The panel takes touches once it has slid in.
    for (int wait = 0; wait < 20 && !Shown("SpinMethodButton"); ++wait) Run("step 0.1");
    auto* gear = Find<EquipmentCanvas>();
    EXPECT_TRUE(gear->isWindowOpened);
    EXPECT_FALSE(joystick.ActiveInHierarchy()) << "no walking while the equipment panel is open";
    ASSERT_TRUE(Tap("SpinMethodButton"));
    EXPECT_TRUE(gear->spinningSprite->ActiveSelf());
    EXPECT_FALSE(gear->floatingObjects.front()->ActiveSelf());
    // The same button closes the panel, and walking comes back with it.
    ASSERT_TRUE(Tap("EquipmentButton"));
    EXPECT_TRUE(joystick.ActiveInHierarchy());

    ASSERT_TRUE(Tap("DamageButton"));
    EXPECT_EQ(PlayerManager::playerHP, 90);
    EXPECT_TRUE(Named("BloodOverlay").ActiveSelf());
    // With the 0.2 s that the tap took, 1.4 s have passed since the damage, more than the second
    // the overlay lasts.
    Run("step 1.2");
    EXPECT_FALSE(Named("BloodOverlay").ActiveSelf()) << "the overlay flashes for a second";
    EXPECT_EQ(Named("HP").GetComponent<Text>()->GetText(), "+90");

    auto* mapCamera = Named("MapCamera").GetComponent<Camera>();
    ASSERT_TRUE(Tap("MapButton"));
    EXPECT_TRUE(mapCamera->IsEnabled());
    ASSERT_TRUE(Tap("MapButton"));
    EXPECT_FALSE(mapCamera->IsEnabled());
}

TEST_F(Workshop, TheDeveloperToolsSwapTheirScenesAdditivelyAndKeepTheFrameTime) {
    Open("workshop/developer");
    // Gives the registration time to be answered before the screen is searched for its text.
    Run("step 2");
    EXPECT_TRUE(Run("ui").dump().find("RECEIVED PLAYER ID") != std::string::npos)
        << "the server test registers a test player with the backend";
    ASSERT_NE(FPSDisplay::Instance(), nullptr);
    // Kept to compare addresses after the loads: a second display taking over as the instance
    // would show as a different pointer.
    const FPSDisplay* display = FPSDisplay::Instance();

    // Under water loads held back; the swap lets it in and unloads the level.
    ASSERT_TRUE(Tap("UnderwaterButton"));
    // This pointer is read again after the swap has unloaded workshop/developer, so the component
    // must survive that unload.
    auto* additive = Find<AdditiveScenesTest>();
    ASSERT_NE(additive, nullptr);
    EXPECT_TRUE(additive->isLoadingLevel);
    Run("step 0.5");
    // Half a second after the request the scene still cannot be found, so it is the swap that lets
    // it in and not the passing of time.
    EXPECT_EQ(driver->GetRuntime().GetEngine().GetScenes().FindByName("workshop/developer/underwater"), nullptr)
        << "held until the swap";
    ASSERT_TRUE(Tap("SwapButton"));
    Run("step 0.5");
    EXPECT_EQ(Run("state")["scene"], "workshop/developer/underwater");
    EXPECT_EQ(driver->GetRuntime().GetEngine().GetScenes().FindByName("workshop/developer"), nullptr);
    EXPECT_FALSE(additive->isLoadingLevel);
    EXPECT_EQ(additive->curSceneType, AdditiveScenesTest::SceneType::UnderwaterLevel);
    EXPECT_EQ(FPSDisplay::Instance(), display) << "one frame-time line, kept across the loads";

    // The last scene of the build reloads itself.
    ASSERT_TRUE(Tap("NextSceneButton"));
    Run("step 0.5");
    EXPECT_EQ(Run("state")["scene"], "workshop/developer/underwater");
    EXPECT_EQ(Run("state")["errors"], 0);
}

// The dial turns about its centre while its handle is dragged round it, and a press beside the handle turns nothing.
TEST_F(Workshop, TheDialTurnsOnlyWhenDraggedByItsHandle) {
    Open("workshop/developer");
    RotateObj* dial = Find<RotateObj>();
    ASSERT_NE(dial, nullptr);
    // Measured before any drag: the handle moves with the dial, and the radius and all the drag
    // points below are worked out from this resting place.
    const Rect handle = dial->GetObject().FindChild("Handle")->GetComponent<RectTransform>()->GetScreenRect();
    const Vec2 centre = dial->rectTransform->LocalToScreen({0, 0});
    // Time passes after each of the three commands, so the press, the drag and the lift are
    // handled in separate frames.
    const auto drag = [this](Vec2 from, Vec2 to) {
        Run(fmt::format("down 0 {} {}", from.x, from.y));
        Run("step 0.05");
        Run(fmt::format("move 0 {} {}", to.x, to.y));
        Run("step 0.05");
        Run("up 0");
        Run("step 0.05");
    };
    // A quarter turn: from the handle on the right of the centre to straight above it.
    const float radius = handle.Center().x - centre.x;
    // Screen y grows downwards, so a negative offset is above the centre. Going from the right to
    // the top is a quarter turn anticlockwise, which adds 90 to z.
    drag(handle.Center(), centre + Vec2{0, -radius});
    EXPECT_NEAR(dial->GetObject().GetLocalEulerAngles().z, 90, 2);
    EXPECT_FALSE(dial->isClicked);
    // The handle now sits at the top, so this press below the centre is on the opposite side of
    // the dial and the angle must stay at 90.
    drag(centre + Vec2{0, radius}, centre + Vec2{-radius, 0});
    EXPECT_NEAR(dial->GetObject().GetLocalEulerAngles().z, 90, 2) << "the press missed the handle";
}

// Steps the scene until the condition holds, a fiftieth of a second at a time; false when it never does.
bool StepUntil(Workshop& bench, const std::function<bool()>& condition, double limit = 6) {
    // The condition is tested before each step, so on true the scene stands exactly in the state
    // that met it. The test after the loop covers what the last step brought about.
    for (double waited = 0; waited < limit; waited += 0.02) {
        if (condition()) return true;
        bench.Run("step 0.02");
    }
    return condition();
}

TEST_F(Workshop, EachUnderwaterCheckIsPassedOnTimeAndMissedOffTimeByTouch) {
    SkillCheckLevelData::skillType = 0;
    SkillCheckLevelData::difficulty = 1;
    struct Case {
        int option;
        std::string tap;
        int level;
    };
    // Each check is played at a different level, so a level carried over from the case before
    // would be noticed.
    for (const Case& check : {Case{0, "SpinnerTap", 4}, Case{1, "CircleTap", 3}, Case{2, "StripesTap", 2}}) {
        SCOPED_TRACE(check.tap);
        Open("workshop/underwater");
        Pick("CheckPick", check.option);
        Pick("LevelPick", check.level - 1);
        Run("step 0.1");
        const SkillSelector& selector = *Find<SkillSelector>();
        EXPECT_EQ(selector.dropdown1->GetValue(), check.option) << "the drop-downs show what was picked";
        EXPECT_EQ(selector.dropdown2->GetValue(), check.level - 1);
        EXPECT_GT(Audio().GetPlayCount(content::sound::kSkillCheckSound), 0) << "the check's start is heard";
        // Looks the component up on every call instead of keeping it, because the restart below
        // replaces the checks. The common base lets the rest of the loop treat the three alike.
        const auto picked = [&]() -> SkillCheckManager& {
            if (check.option == 0) return *Find<SpinningCheck>();
            if (check.option == 1) return *Find<CirclesCheck>();
            return *Find<StripesCheck>();
        };
        Object& root = picked().GetObject();
        ASSERT_TRUE(root.ActiveSelf()) << "the picked check shows";
        int shown = 0;
        // Adds the flags up as 0 or 1, so two checks showing together would give 2.
        for (const bool on :
             {Find<SpinningCheck>()->GetObject().ActiveSelf(), Find<CirclesCheck>()->GetObject().ActiveSelf(),
              Find<StripesCheck>()->GetObject().ActiveSelf()})
            shown += on;
        EXPECT_EQ(shown, 1) << "and only it";
        EXPECT_EQ(SkillCheckManager::difficultyLevel, check.level);

        // Tapped at once, the pointer has not reached the arc nor the circle shrunk into its ring.
        ASSERT_TRUE(Tap(check.tap));
        // Tap has already let 0.2 s pass, so the result had time to appear, and it is still within
        // the second it shows.
        EXPECT_TRUE(root.FindChild("MISSED_BG")->ActiveSelf());
        EXPECT_FALSE(root.FindChild("GREAT_BG")->ActiveSelf());
        Run("step 1");
        EXPECT_FALSE(root.ActiveSelf()) << "a miss shows for a second, then the check goes";

        // Tapped while the orange sits in the middle of the green, it passes.
        ASSERT_TRUE(Tap("RestartButton"));
        Run("step 0.1");
        EXPECT_EQ(SkillCheckManager::difficultyLevel, check.level) << "a restart keeps the picked level";
        // Says whether the moving part is near the middle of its target, by the measure that fits
        // the picked check. The margins are narrow so that a tap then cannot fall on an edge.
        const auto centred = [&] {
            if (auto* spinner = dynamic_cast<SpinningCheck*>(&picked())) {
                const Vec2 window = spinner->spinnerCorrectRotation;
                // The rotation counts down as the spinner turns, so 360 minus it is the angle
                // travelled. With a window of 40 to 110 the middle is 75, and this holds while the
                // rotation is between 281 and 289.
                return std::abs(360 - spinner->orangeRotationZ - (window.x + window.y) / 2) < 4;
            }
            if (auto* circles = dynamic_cast<CirclesCheck*>(&picked())) {
                const Vec3 window = circles->circleCorrectScales;
                // The same idea with scales: the x and y of the window are its bounds, and the
                // circle must be within 0.02 of halfway between them.
                return std::abs(circles->orangeCircleScale - (window.x + window.y) / 2) < 0.02f;
            }
            auto& stripes = dynamic_cast<StripesCheck&>(picked());
            // The zone pointer is tested first because it is followed next. Being in the zone is
            // not enough here: the stripes must also be within 20 units of each other.
            return stripes.orangeBarZone && stripes.orangeBarZone->isInBonusZone &&
                   std::abs(stripes.orangeStripe->GetAnchoredPosition().x -
                            stripes.targetStripe->GetAnchoredPosition().x) < 20;
        };
        ASSERT_TRUE(StepUntil(*this, centred));
        // Taken anew since root belongs to the check from before the restart. No step is sent
        // between the condition holding and the tap, so the moving part is still where it was
        // found.
        Object& fresh = picked().GetObject();
        ASSERT_TRUE(Tap(check.tap));
        EXPECT_TRUE(fresh.FindChild("GREAT_BG")->ActiveSelf());
        EXPECT_FALSE(fresh.FindChild("MISSED_BG")->ActiveSelf());
        EXPECT_TRUE(SkillCheckManager::isSkillChecked);
        // Outlasts the time limit, so a countdown that ignored the answer would turn the pass into
        // a miss by now.
        Run("step 8");
        EXPECT_FALSE(fresh.FindChild("MISSED_BG")->ActiveSelf()) << "the time limit lets an answered check be";
        EXPECT_FALSE(fresh.ActiveSelf());
        EXPECT_EQ(Run("state")["errors"], 0);
        driver.reset();
    }
}

TEST_F(Workshop, AnUnderwaterCheckLeftAloneIsMissedWhenItsTimeRunsOut) {
    SkillCheckLevelData::skillType = 1;
    SkillCheckLevelData::difficulty = 1;
    Open("workshop/underwater");
    Object& root = Find<CirclesCheck>()->GetObject();
    // Open has already used a second, so this looks at 7.5 s and finds no miss yet; the next step
    // reaches 8.5 s, which puts the limit in between.
    Run("step 6.5");
    EXPECT_FALSE(root.FindChild("MISSED_BG")->ActiveSelf());
    Run("step 1");
    EXPECT_TRUE(root.FindChild("MISSED_BG")->ActiveSelf());
    EXPECT_FALSE(Find<CirclesCheck>()->isMoving) << "the miss stops the circle";
}

TEST_F(Workshop, AnUnknownUnderwaterCheckIsLoggedAndTheSpinnerShowsInstead) {
    // Announced before Open, since the error is logged while the scene starts.
    ExpectError(UnderWaterSkillCheck::kInvalidIndex);
    SkillCheckLevelData::skillType = 7;
    SkillCheckLevelData::difficulty = 1;
    Open("workshop/underwater");
    // The field is static and would carry the unknown type into later tests; the scene has already
    // made its choice from it.
    SkillCheckLevelData::skillType = 0;
    EXPECT_TRUE(Find<SpinningCheck>()->GetObject().ActiveSelf());
    EXPECT_FALSE(Find<CirclesCheck>()->GetObject().ActiveSelf());
    EXPECT_FALSE(Find<StripesCheck>()->GetObject().ActiveSelf());
}

// The angle is taken as 360 minus the rotation: 320 gives 40 and 250 gives 110, the two bounds,
// and both pass. 249.9 gives 110.1 and 320.1 gives 39.9, just outside. A rotation of 0 gives 360,
// which fails here but passes a window that ends at 360.
TEST(UnderwaterSpinner, PassesWithinItsWindowBoundsIncluded) {
    const Vec2 window{40, 110};
    struct Case {
        float angle;
        bool passes;
    } cases[] = {{320, true}, {250, true}, {249.9f, false}, {320.1f, false}, {0, false}, {285, true}};
    for (const Case& c : cases) EXPECT_EQ(SpinningCheck::Passes(c.angle, window), c.passes) << c.angle;
    EXPECT_TRUE(SpinningCheck::Passes(0, {300, 360})) << "an angle of 0 has turned the whole way round";
}

}  // namespace
// The swipe that points an arrow's way, across the middle of the stage.
Vec2 WayOf(SwipeDirection direction) {
    // Offsets are in window pixels with y growing downwards, so a swipe down is positive. The
    // upward case leaves the switch for the last return, which also gives every path a value.
    switch (direction) {
        case SwipeDirection::LeftSwipe: return {-260, 0};
        case SwipeDirection::RightSwipe: return {260, 0};
        case SwipeDirection::DownSwipe: return {0, 260};
        case SwipeDirection::UpSwipe: break;
    }
    return {0, -260};
}

TEST_F(Workshop, TheSwipeSequenceIsClearedArrowByArrowAndMissedWhenItsTimeRunsOut) {
    // Opens on one of the tap checks, so that picking option 3 has something to swap out.
    SkillCheckLevelData::skillType = 0;
    SkillCheckLevelData::difficulty = 1;
    Open("workshop/underwater");
    Pick("CheckPick", 3);
    Run("step 0.1");
    auto* sequence = Find<SpinningSwipesController>();
    ASSERT_NE(sequence, nullptr) << "the drop-down swaps the tap checks for the swipe sequence";
    EXPECT_FALSE(Find<SpinningCheck>()->GetObject().ActiveSelf());
    ASSERT_EQ(sequence->SwipeablesList.size(), 3u) << "three arrows at the first level";
    const Vec2 middle{1380, 620};
    // Gives down for up and up for the other three, so for a left or right arrow the wrong way is
    // across it and not opposite.
    const auto wrongWay = [](SwipeDirection way) {
        return way == SwipeDirection::UpSwipe ? SwipeDirection::DownSwipe : SwipeDirection::UpSwipe;
    };

    // A swipe the wrong way, and one ahead of its turn, clear nothing.
    const SwipeDirection first = sequence->SwipeablesList[0]->swipeDirection;
    // Indexed by the enum's value, so the order here has to follow the order of SwipeDirection.
    // The angles are z rotations of a prompt that points up at 0 and turns anticlockwise, hence 90
    // for left.
    const float pointing[] = {90, 270, 180, 0};  // left, right, down, up
    EXPECT_FLOAT_EQ(sequence->prompt->GetObject().GetLocalEulerAngles().z, pointing[static_cast<int>(first)])
        << "the prompt points the first arrow's way";
    Swipe(middle, middle + WayOf(wrongWay(first)));
    // The index counts cleared arrows and names the one that is due, so it must not move on a
    // wrong swipe.
    EXPECT_EQ(sequence->swipeIndex, 0);
    const ArrowDirectionalSwipe& second = *sequence->SwipeablesList[1];
    EXPECT_FALSE(second.isSwipeable);
    EXPECT_TRUE(second.beforeClearingImg->ActiveSelf());

    for (int i = 0; i < 3; ++i) {
        const ArrowDirectionalSwipe& arrow = *sequence->SwipeablesList[i];
        // Checked before the swipe: clearing one arrow has to make the next one due without
        // anything else being done.
        EXPECT_TRUE(arrow.clearingImg->ActiveSelf()) << "arrow " << i << " is due";
        Swipe(middle, middle + WayOf(arrow.swipeDirection));
        EXPECT_TRUE(arrow.clearedImg->ActiveSelf()) << "arrow " << i << " is done";
        EXPECT_EQ(sequence->swipeIndex, i + 1);
    }
    EXPECT_TRUE(sequence->isSkillCheckPassed);
    EXPECT_TRUE(sequence->GREAT->ActiveSelf());
    EXPECT_FALSE(sequence->prompt->GetObject().ActiveSelf()) << "the prompt goes with the last arrow";
    // Held from before the wait, so that the same object can be examined once it has been put
    // away.
    Object& row = sequence->GetObject();
    Run("step 1.1");
    EXPECT_FALSE(row.ActiveSelf()) << "the great shows for a second, then the check goes";
    EXPECT_FALSE(Named("Timer").ActiveSelf());

    // Left alone, the countdown runs out: a miss, and the row is put away.
    ASSERT_TRUE(Tap("RestartButton"));
    sequence = Find<SpinningSwipesController>();
    ASSERT_NE(sequence, nullptr);
    // With the 0.2 s of the tap this is 7.7 s after the restart, and the next step makes it 8.3 s,
    // so the limit must fall between the two.
    Run("step 7.5");
    EXPECT_FALSE(sequence->MISSED->ActiveSelf());
    Run("step 0.6");
    EXPECT_TRUE(sequence->MISSED->ActiveSelf());
    EXPECT_EQ(sequence->text->GetText(), "00 : 00");
    Object& missedRow = sequence->GetObject();
    Run("step 1.2");
    EXPECT_FALSE(missedRow.ActiveSelf());
    EXPECT_EQ(Run("state")["errors"], 0);
}

// Hundredths are cut off and not rounded: 3.456 shows 45, and 12.999 stays at 12 : 99 instead of
// turning into 13. Both parts are padded to two digits, and a time below zero reads as zero.
TEST(UnderwaterCountdown, ShowsWholeSecondsAndHundredths) {
    struct Case {
        float seconds;
        const char* shown;
    } cases[] = {{3.456f, "03 : 45"}, {12.999f, "12 : 99"}, {0.05f, "00 : 05"}, {0, "00 : 00"}, {-1, "00 : 00"}};
    for (const Case& c : cases) EXPECT_EQ(CountdownLabel(c.seconds), c.shown) << c.seconds;
}

TEST_F(Workshop, TheDoubleSwipeWantsBothSidesUpWithinTwoSeconds) {
    SkillCheckLevelData::difficulty = 1;
    Open("workshop/underwater");
    Pick("CheckPick", 4);
    auto* check = Find<DoubleSwipeFish>();
    ASSERT_NE(check, nullptr);
    // The starting points lie in the left and right halves of the 1920 pixel window, a quarter of
    // the way in from each edge. Up is negative y.
    const Vec2 left{480, 900}, right{1440, 900}, up{0, -300};

    // Swiped 2.5 s apart, the first side is forgotten before the second comes.
    Swipe(left, left + up);
    EXPECT_TRUE(check->isLeftSwiped);
    // Longer than the two seconds allowed between the sides, so the left swipe has to lapse with
    // no further touch.
    Run("step 2.5");
    EXPECT_FALSE(check->isLeftSwiped);
    Swipe(right, right + up, 2);
    EXPECT_FALSE(check->isSwiped);
    // A slow finger, or one from the middle, does not count.
    Run("down 3 960 900");
    // The comma keeps both commands in the loop body. The finger rises 400 pixels, far enough for
    // a swipe, so only its start in the middle can rule it out.
    for (int i = 1; i <= 10; ++i) Run(fmt::format("move 3 960 {}", 900 - 40 * i)), Run("step 0.02");
    Run("up 3");
    // Covers 60 pixels in the time the others cover 300, a fifth of their speed.
    Swipe(left, left + Vec2{0, -60}, 4);
    EXPECT_FALSE(check->isLeftSwiped);

    // Together they make the pull.
    Swipe(left, left + up);
    // The two calls take 0.19 s each, so both sides are up within 0.38 s. They use different
    // finger numbers, as two hands would.
    Swipe(right, right + up, 2);
    EXPECT_TRUE(check->isSwiped);
    Run("step 0.2");
    // Looked up under its own stage because the other checks have objects of the same name.
    EXPECT_TRUE(Within("DoubleSwipeStage", "GREAT_BG").ActiveSelf());

    // Left alone, the reaction time runs out: the check goes and the stage is lost.
    ASSERT_TRUE(Tap("RestartButton"));
    check = Find<DoubleSwipeFish>();
    ASSERT_NE(check, nullptr);
    Object& both = check->GetObject();
    // With the tap's 0.2 s, 9.4 s pass without a touch.
    Run("step 9.2");
    EXPECT_TRUE(check->HasFailed());
    EXPECT_FALSE(both.ActiveSelf());
    EXPECT_TRUE(Within("DoubleSwipeStage", "MISSED_BG").ActiveSelf());
    EXPECT_EQ(Run("state")["errors"], 0);
}

TEST_F(Workshop, TheSwipeReelPassesWhileSteeredOnTheStripeAndTimesOutLeftAlone) {
    SkillCheckLevelData::difficulty = 1;
    Open("workshop/underwater");
    Pick("CheckPick", 5);
    auto* reel = Find<ReelControler>();
    ASSERT_NE(reel, nullptr);
    EXPECT_TRUE(reel->isTimerOn);

    // Untouched, the marker rests where it is and the value stays empty, even while the stripe crosses it.
    Run("step 3");
    // Three seconds of a moving stripe must add nothing: the value may only fill while the player
    // is touching.
    EXPECT_EQ(reel->value, 0);
    EXPECT_FALSE(reel->isPlayerTouching);

    // A hint rings the button that brings the marker under the stripe; pressing that button puts it out.
    auto* ringsRight = Find<SwipesLeftDirectionArrowUIHelper>();
    // The variables are named after the button that gets the ring, which is the reverse of the
    // side in the class name: the helper with Left in its name rings the right button.
    auto* ringsLeft = Find<SwipesRightDirectionArrowUIHelper>();
    ASSERT_TRUE(ringsRight && ringsLeft);
    ASSERT_TRUE(StepUntil(*this, [&] { return ringsRight->IsVisible() || ringsLeft->IsVisible(); }));
    const bool right = ringsRight->IsVisible();
    // Both sides of the comparison are booleans: the right button is ringed exactly when the
    // stripe lies to the right of the marker.
    EXPECT_EQ(reel->targetStripe->GetAnchoredPosition().x >
                  reel->GetObject().GetComponent<RectTransform>()->GetAnchoredPosition().x,
              right);
    const Vec2 button = ScreenRect(right ? "RightButton" : "LeftButton").Center();
    Run(fmt::format("down 1 {} {}", button.x, button.y));
    Run("step 0.02");
    // One step of 0.02 s after the press is enough for the ring to go out.
    EXPECT_FALSE(ringsRight->IsVisible() || ringsLeft->IsVisible());
    Run("up 1");

    // Steered towards the stripe by holding one button at a time, the marker fills the value.
    const Rect leftButton = ScreenRect("LeftButton"), rightButton = ScreenRect("RightButton");
    // The side doubles as the finger's number, so the value alone says which finger to lift.
    int held = 0;  // 1 left, 2 right
    // Does nothing when the wanted side is already held, which keeps the finger down without a new
    // press. Otherwise it lifts the old finger before it puts down the new one, so the two buttons
    // are never held together.
    const auto hold = [&](int side) {
        if (side == held) return;
        if (held) Run(fmt::format("up {}", held));
        const Vec2 at = (side == 1 ? leftButton : rightButton).Center();
        Run(fmt::format("down {} {} {}", side, at.x, at.y));
        held = side;
    };
    bool steered = false;
    // Picks a side again every 0.04 s, because the stripe keeps moving, and gives up after 14 s so
    // that a reel that does not fill fails the test instead of hanging it.
    for (double waited = 0; waited < 14 && !reel->isSkillCheckPassed; waited += 0.04) {
        const float marker = reel->GetObject().GetComponent<RectTransform>()->GetAnchoredPosition().x;
        const float stripe = reel->targetStripe->GetAnchoredPosition().x;
        hold(stripe < marker ? 1 : 2);
        Run("step 0.04");
        // Remembered across the loop, since the touch may already be over by the time the reel has
        // passed.
        steered = steered || reel->isPlayerTouching;
    }
    // The loop ends with a finger still down, which would otherwise stay on the screen through the
    // restart.
    if (held) Run(fmt::format("up {}", held));
    EXPECT_TRUE(steered);
    ASSERT_TRUE(reel->isSkillCheckPassed);
    EXPECT_FALSE(reel->isMoving) << "the stripe stops";
    EXPECT_FALSE(Named("Controls").ActiveSelf()) << "the buttons go";
    Run("step 0.2");
    EXPECT_TRUE(Within("SwipeReel", "GREAT_BG").ActiveSelf());
    EXPECT_FALSE(reel->progressBar->IsEnabled());

    ASSERT_TRUE(Tap("RestartButton"));
    reel = Find<ReelControler>();
    ASSERT_NE(reel, nullptr);
    // Together with the tap about 20.3 s go by untouched, enough for the reel to time out.
    Run("step 20.1");
    EXPECT_TRUE(reel->HasTimedOut());
    EXPECT_FALSE(Named("Controls").ActiveSelf());
    Run("step 0.2");
    EXPECT_TRUE(Within("SwipeReel", "MISSED_BG").ActiveSelf());
    EXPECT_EQ(Run("state")["errors"], 0);
}

TEST_F(Workshop, TheReelWheelTurnedByAFingerSteersTheMarkerAndPassesTheReel) {
    SkillCheckLevelData::difficulty = 1;
    Open("workshop/underwater");
    Pick("CheckPick", 6);
    auto* reel = Find<ReelControler>();
    auto* wheel = Find<ReelWheel>();
    ASSERT_NE(reel, nullptr);
    ASSERT_NE(wheel, nullptr);
    const Vec2 centre = ScreenRect("Wheel").Center();
    // The marker's resting place, kept so that its later travel can be measured.
    const float start = reel->GetObject().GetComponent<RectTransform>()->GetAnchoredPosition().x;

    // A finger going round the wheel clockwise, from the top, a whole turn and a quarter.
    Run(fmt::format("down 1 {} {}", centre.x, centre.y - 120));
    // Twenty-five moves of 18 degrees make 450. With y growing downwards, adding the sine to x and
    // taking the cosine from y goes clockwise from the top: the fifth move, at 90 degrees, is
    // straight to the right of the centre.
    for (int i = 1; i <= 25; ++i) {
        const float angle = glm::radians(18.f * static_cast<float>(i));
        Run(fmt::format("move 1 {} {}", centre.x + 120 * std::sin(angle), centre.y - 120 * std::cos(angle)));
        Run("step 0.02");
        EXPECT_TRUE(reel->isPlayerTouching) << "held while turned";
    }
    // More than 360 means the wheel adds turns up and does not start again from 0 after each
    // round.
    EXPECT_GT(wheel->WheelAngle, 360);
    EXPECT_GT(reel->positionX, 0.5f);
    EXPECT_GT(reel->GetObject().GetComponent<RectTransform>()->GetAnchoredPosition().x, start + 100)
        << "the marker follows the wheel to the right";
    Run("up 1");
    Run("step 0.1");
    EXPECT_FALSE(reel->isPlayerTouching);

    // Turned to follow the stripe, a little each frame, the wheel keeps the marker on it until the reel passes.
    float turned = 0;  // the finger's angle round the wheel, clockwise from the top
    Run(fmt::format("down 1 {} {}", centre.x, centre.y - 120));
    const float reach = reel->rightBorder->GetAnchoredPosition().x;
    for (double waited = 0; waited < 14 && !reel->isSkillCheckPassed; waited += 0.02) {
        // The stripe's place as a share of the way to the right border, turned into the same share
        // of the largest steering angle: a stripe halfway out asks for half of MaxSteerAngle.
        const float wanted = wheel->MaxSteerAngle * reel->targetStripe->GetAnchoredPosition().x / reach;
        // The finger is moved by what the wheel still lacks, at most 15 degrees a step: 40 degrees
        // short moves it 15, 5 short moves it 5. Working from the difference means the angle the
        // wheel had when the finger landed does not matter.
        turned += std::clamp(wanted - wheel->WheelAngle, -15.f, 15.f);
        const float angle = glm::radians(turned);
        Run(fmt::format("move 1 {} {}", centre.x + 120 * std::sin(angle), centre.y - 120 * std::cos(angle)));
        Run("step 0.02");
    }
    Run("up 1");
    EXPECT_TRUE(reel->isSkillCheckPassed);
    EXPECT_EQ(Run("state")["errors"], 0);
}

}  // namespace sw
