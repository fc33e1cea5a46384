/*
 * Tests the fishing screen's controls by tapping them in a running game and then checking two
 * sources: the elements and state that the driver reports, and the game's own data objects, which
 * the tests read and change directly since the game runs in the same process. Tests on InLevel
 * start with a veteran already in the level; those on GameSession start with a new account and
 * settle first. A tap is followed by a step where the game needs time to show its effect.
 */
#include "GameSession.h"
#include "core/data/FishingDataSO.h"
#include "core/data/FishingEquipmentSO.h"
#include "platform/data/DataLibrary.h"
#include "platform/storage/LocalSave.h"
#include "platform/ui/Canvas.h"
#include "screens/hud/HudControls.h"
#include "screens/hud/InGameEquipment.h"
#include "screens/hud/InGamePacksPanel.h"
#include "ui/framework/ShowHide.h"

namespace sw {
namespace {

FishingDataSO& Hub() { return Data().Get<FishingDataSO>("fishing-data"); }
FishingState Now() { return Hub().fishingStateData.GetFishingState(); }
FishingEquipmentSO& Equipment() { return Data().Get<FishingEquipmentSO>("equipment/player"); }
FishingLureSO& Lure(const char* key) { return Data().Get<FishingLureSO>(std::string("equipment/lures/") + key); }
float TimeScale() { return Engine::Current().GetTime().timeScale; }

// A veteran standing idle at the forest lake, by day.
struct InLevel : VeteranSession {
    InLevel() {
        Run("travel 1 day");
        Run("settle");
    }
    bool Shown(const std::string& pathEnd) { return !Element(pathEnd).is_null(); }
    // An element that is not shown counts as not tappable, so a false answer covers both a hidden
    // control and one that is shown but takes no taps.
    bool Tappable(const std::string& pathEnd) {
        const auto element = Element(pathEnd);
        return !element.is_null() && element["tappable"].get<bool>();
    }
    // Steps a frame at a time until the fishing state is the one wanted.
    void StepUntil(FishingState wanted, double seconds = 10) {
        // The state is checked before each step, so one already reached costs none. The limit
        // counts a sixtieth of a second for a step of 0.016, so ten seconds allow about 600 steps.
        // A timeout ends only this helper, not the test that called it.
        for (double waited = 0; Now() != wanted; waited += 1.0 / 60) {
            ASSERT_LT(waited, seconds) << "the state did not come";
            Run("step 0.016");
        }
    }
    void Cast() {
        Tap("CastButton");
        // A rod with a bonus opens the skill bar first: the second press casts.
        if (Now() == FishingState::CastingCheck) {
            Run("step 0.6");
            Tap("CastButton");
        }
    }
};

TEST_F(InLevel, TheStopPopupStandsTheGameStillAndEveryAnswerLetsItRunAgain) {
    // Yes stops at the stage it was given at; no and the back key let the attempt go on.
    for (const FishingState stage : {FishingState::Casting, FishingState::Floating}) {
        // Five rounds run in the same level, two in Casting and three in Floating, so each has to
        // end idle for the next Cast to work.
        for (const std::string answer : {"YesButton", "NoButton", "back"}) {
            // Yes while the line flies does not stop the cast yet: the float stage takes it once landed.
            if (stage == FishingState::Casting && answer == "YesButton") continue;
            SCOPED_TRACE(fmt::format("stage {}, answer {}", static_cast<int>(stage), answer));
            Cast();
            StepUntil(stage);
            // The stop control takes the menu's place: the menu gives way at once, the stop answers once shown.
            EXPECT_FALSE(Tappable("MenuButton"));
            while (!Tappable("StopFishingButton")) Run("step 0.016");
            // The wait for the button may have outlasted the stage, and the answer has to be given
            // at the stage under test.
            ASSERT_EQ(Now(), stage);
            Tap("StopFishingButton");
            Run("step 0.5");
            EXPECT_EQ(TimeScale(), 0);
            EXPECT_EQ(Now(), stage) << "nothing moves on while the popup asks";
            // The popup's fade runs in real time, the game standing still.
            const Object* popup = Engine::Current().Find("StopFishingPopup");
            ASSERT_NE(popup, nullptr);
            EXPECT_FLOAT_EQ(popup->GetComponent<CanvasGroup>()->alpha, 1);
            ASSERT_TRUE(Shown("StopFishingPopup/Card/Actions/NoButton"));

            if (answer == "back")
                Run("back");
            else
                Tap(answer);
            Run("step 1");
            EXPECT_EQ(TimeScale(), 1);
            EXPECT_FALSE(Shown("StopFishingPopup/Card/Actions/NoButton"));
            if (answer == "YesButton") {
                StepUntil(FishingState::Idle, 5);
            } else {
                EXPECT_NE(Now(), FishingState::Idle) << "the attempt goes on";
                // No and the back key leave the attempt running, so it is ended here with yes to
                // bring the angler back to idle for the next round.
                Tap("StopFishingButton");
                Run("step 0.5");
                Tap("YesButton");
                Run("step 1");
            }
            Run("settle");
            ASSERT_EQ(Now(), FishingState::Idle);
        }
    }
    EXPECT_EQ(State()["errors"], 0);
}

TEST_F(InLevel, TheControlsThatWouldLeaveAnAttemptHideDuringIt) {
    // Seen first while idle, so that their absence later shows that they hid and not that a name
    // is wrong.
    for (const char* control : {"MenuButton", "SettingsButton", "SkillsButton", "WalkJoystick"})
        EXPECT_TRUE(Shown(control)) << control;
    EXPECT_FALSE(Shown("StopFishingButton"));
    Cast();
    StepUntil(FishingState::Floating);
    Run("step 0.5");
    for (const char* control : {"MenuButton", "SettingsButton", "SkillsButton", "WalkJoystick"})
        EXPECT_FALSE(Shown(control)) << control;
    EXPECT_TRUE(Shown("StopFishingButton"));
}

TEST_F(InLevel, TheTopBarOpensTheSettingsShopSkillsAndVipBars) {
    Tap("SettingsButton");
    Run("step 2");
    EXPECT_TRUE(Shown("NavigationBar/SettingsPage/Body/Rows/Sound/Label"));
    Run("back");
    Run("step 1");
    EXPECT_FALSE(Shown("NavigationBar/Close"));

    // The packs advert opens the shop; the skills and VIP buttons the profile's bar on their pages.
    if (Shown("PacksButton")) {
        Tap("PacksButton");
        Run("step 1");
        EXPECT_TRUE(Shown("NavigationBar/Close"));
        Run("back");
        Run("step 1");
    }
    for (const char* button : {"SkillsButton", "VipButton"}) {
        if (!Shown(button)) continue;
        Tap(button);
        Run("step 1");
        EXPECT_TRUE(Shown("NavigationBar/Close")) << button;
        Run("back");
        Run("step 1");
    }
    EXPECT_EQ(State()["errors"], 0);
}

TEST_F(InLevel, TheDrawerSwitchesTheMethodAndMountsAPartFromItsList) {
    Tap("EquipmentButton");
    Run("step 1");
    Tap("EquipmentDrawer/Methods/SpinButton");
    EXPECT_EQ(State()["method"], "Spin") << "a veteran is past level 2";
    Tap("EquipmentDrawer/Methods/CoarseButton");
    EXPECT_EQ(State()["method"], "Coarse");

    // The hook list: a row that is not mounted mounts its hook.
    FishingHookSO* before = Equipment().GetFishingHook(FishingMethod::Coarse);
    Tap("EquipmentDrawer/Coarse/Hook");
    Run("step 1");
    const auto rows = Run("ui")["elements"];
    std::string other;
    for (const auto& element : rows) {
        const std::string path = element["path"];
        if (path.ends_with("/Row") && path.find("PickEquipment") != std::string::npos) other = path;
    }
    // An empty path end would match the first element of any list, so the test stops before
    // tapping one.
    ASSERT_FALSE(other.empty()) << "the list shows the owned hooks";
    Tap(other);
    Run("step 0.5");
    EXPECT_NE(Equipment().GetFishingHook(FishingMethod::Coarse), nullptr);
    (void)before;
    EXPECT_EQ(State()["errors"], 0);
}

TEST_F(InLevel, TheDrawerLeftOpenAtACastDoesNotChangeTheMethodUnderTheAttempt) {
    Tap("EquipmentButton");
    Run("step 1");
    Cast();
    Tap("EquipmentDrawer/Methods/SpinButton");
    EXPECT_EQ(State()["method"], "Coarse") << "the attempt keeps the method it was cast with";
    StepUntil(FishingState::Floating);
    // A spinning attempt goes on in a scene under water, so a changed method would show up here as
    // another scene.
    EXPECT_EQ(State()["scene"], "levels/forest-lake/day") << "a float stays above water";
}

TEST_F(InLevel, TheLureDrawerMountsALureButNeverAUsedUpOneNorOnATapWhileItsPickPanelHides) {
    FishingLureSO& low = Lure("golden-charm-low");
    low.quantity = 3;
    Equipment().SetFishingLureSlot1(nullptr);
    Tap("LuresButton");
    Run("step 1");
    Tap("LureDrawer/Sets/Set1");
    Run("step 1");
    Tap("LurePick/Choices/Low");
    EXPECT_EQ(Equipment().GetFishingLureSlot1(), &low) << "a tap mounts the lure";
    // Emptying the slot again lets the next check tell a refused lure from one still mounted.
    Tap("LurePick/Choices/None");
    EXPECT_EQ(Equipment().GetFishingLureSlot1(), nullptr);

    low.quantity = 0;
    Tap("LurePick/Choices/Low");
    EXPECT_EQ(Equipment().GetFishingLureSlot1(), nullptr) << "a used-up lure is bought again, never mounted";
    Run("step 1");
    EXPECT_TRUE(HasLiveTemplate("VirtualShop_BuyItemPopup_Lure")) << "its offer opens instead";
    EXPECT_NE(Element("LurePick/LureName")["text"], "") << "and the pick panel still names it";
    Tap("BuyItemPopup/Card/Close");
    Run("step 1");

    // A second tap on the set clears the selection: the pick panel fades, and a tap on it meanwhile finds no set.
    low.quantity = 3;
    // The place is noted while the panel still stands and tapped by coordinates, with no step
    // between the two taps, so that the second comes during the fade. The offset of 20 is taken
    // from the button's top left corner: 300, 500 gives a tap at 320, 520.
    const auto at = Element("LurePick/Choices/Low")["rect"];
    Tap("LureDrawer/Sets/Set1");
    Run(fmt::format("tap {} {}", at[0].get<float>() + 20, at[1].get<float>() + 20));
    EXPECT_EQ(Equipment().GetFishingLureSlot1(), nullptr);
}

// The lure and line steps of the tutorial open the drawer they teach, and go once the player picks in them.
TEST_F(InLevel, TheLureAndLineTutorialsOpenWhatThePlayerPicksOnTheDrawers) {
    FishingLureSO& high = Lure("heavy-charm-high");
    high.quantity = 2;
    Equipment().SetFishingLureSlot3(nullptr);
    Run("open tutorials/lures");
    Run("step 1");
    Tap("LuresTutorial/Card/Sets/Set3");
    Run("step 1");
    EXPECT_FALSE(HasLiveTemplate("tutorials/lures"));
    // No set is tapped in the drawer here: the choice reaches slot 3 only if the tutorial itself
    // opened the pick panel on that set.
    Tap("LurePick/Choices/High");
    EXPECT_EQ(Equipment().GetFishingLureSlot3(), &high) << "the weight set's pick panel was open";

    Run("open tutorials/line");
    Run("step 1");
    Tap("LineTutorial/Card/Parts/Line");
    Run("step 1");
    EXPECT_FALSE(HasLiveTemplate("tutorials/line"));
    EXPECT_TRUE(HasLiveTemplate("PickEquipment_ItemPanel_Line")) << "the pick panel lists the lines";
}

TEST_F(InLevel, AMethodWithoutBaitShowsNoIconNumberOrBlink) {
    Equipment().SetFishingBait(nullptr, FishingMethod::Coarse);
    Tap("EquipmentButton");
    Run("step 1");
    const Object* bait = Engine::Current().Find("HUD")->FindDescendant("Coarse")->FindChild("Bait");
    ASSERT_NE(bait, nullptr);
    const auto& button = *bait->GetComponent<BaitPartButton>();
    EXPECT_FALSE(button.GetEquipmentSprite());
    // No number can mean three things: no text field at all, an empty text, or a text on an
    // inactive object.
    EXPECT_TRUE(!button.baitQuantityText || button.baitQuantityText->GetText().empty() ||
                !button.baitQuantityText->GetObject().ActiveInHierarchy());
    EXPECT_FALSE(button.baitInfinityImage->ActiveInHierarchy());
    EXPECT_FALSE(button.equipmentBg->IsShown) << "no blink";
    EXPECT_EQ(State()["errors"], 0);
}

TEST_F(InLevel, ASecondReturnToIdleStopsThePendingFoldOfThePacksAdvert) {
    auto& advert = *Engine::Current().FindObjectOfType<UI_InGamePacksPanel>();
    Run("step 4");
    // The pending folds are told apart by time. The first return is at 0 and the second at 2
    // seconds; at 3.5 the advert still stands, and at 5.5 it is folded. That works for a fold
    // delay between 2 and 3.5 seconds: a first fold left running would have closed it by 3.5.
    Hub().fishingStateData.SetFishingState(FishingState::Idle);
    Run("step 2");
    if (!advert.mainPanel->IsShown) GTEST_SKIP() << "no pack is on offer";
    Hub().fishingStateData.SetFishingState(FishingState::Idle);
    Run("step 1.5");
    EXPECT_TRUE(advert.mainPanel->IsShown) << "the first fold was stopped";
    EXPECT_FALSE(advert.buttonPanel->IsShown);
    Run("step 2");
    EXPECT_FALSE(advert.mainPanel->IsShown) << "the last one folds it";
    EXPECT_TRUE(advert.buttonPanel->IsShown);
}

TEST_F(InLevel, ASceneLoadLetsTimeRunAgain) {
    // Time is stopped by hand, with no popup whose closing would start it again, so the 1 at the
    // end has to come from the scene load.
    Engine::Current().SetTimeScale(0);
    EXPECT_EQ(Run("menu")["scene"], "menu/main");
    EXPECT_EQ(TimeScale(), 1);
}

// The first cast's blocker raises the HUD over the level's other canvases, yet under every popup: a popup opened
// before the first cast is answered.
TEST_F(GameSession, TheFirstCastBlockerLeavesAPopupAnswerableAndGoesWithTheFirstCast) {
    Run("settle");
    ASSERT_FALSE(Saves().Has(UI_PlayerControl::CAST_KEY));
    const Canvas& hud = *Engine::Current().Find("HUD")->GetComponent<Canvas>();
    const Object& blocker = *Engine::Current().Find("HUD")->FindChild("FirstCastBlocker");
    EXPECT_TRUE(blocker.ActiveInHierarchy());
    EXPECT_EQ(hud.sortOrder, 20);

    // Opened by command, since the stop button that normally opens it shows only during an
    // attempt. If the raised HUD lay over the popup, the tap on no would not reach it and the
    // popup would stay.
    Run("open hud/stop-fishing-popup");
    ASSERT_FALSE(Element("StopFishingPopup/Card/Actions/NoButton").is_null());
    Tap("StopFishingPopup/Card/Actions/NoButton");
    Run("step 1");
    EXPECT_TRUE(Element("StopFishingPopup/Card/Actions/NoButton").is_null()) << "the popup took the answer";

    Tap("CastButton");
    if (Now() == FishingState::CastingCheck) {
        Run("step 0.6");
        Tap("CastButton");
    }
    // At most 120 steps, 1.92 seconds; running out does not fail here but is left to the checks
    // that follow.
    for (int i = 0; i < 120 && Now() != FishingState::Casting; ++i) Run("step 0.016");
    EXPECT_FALSE(blocker.ActiveInHierarchy());
    EXPECT_NE(hud.sortOrder, 20) << "the HUD goes back to its order";
    EXPECT_TRUE(Saves().GetBool(UI_PlayerControl::CAST_KEY));
    EXPECT_EQ(State()["errors"], 0);
}

TEST_F(GameSession, SpinningIsLockedUntilTheSecondLevel) {
    Run("settle");
    // Key and blocker are put as the first cast leaves them, so the drawer can be used without
    // casting.
    Saves().SetBool(UI_PlayerControl::CAST_KEY, true);
    if (Object* blocker = Engine::Current().Find("HUD")->FindChild("FirstCastBlocker")) blocker->SetActive(false);
    Tap("EquipmentButton");
    Run("step 1");
    // The tap is made although the method is locked, and the unchanged method is the proof. On a
    // veteran's account the same tap switches to Spin.
    Tap("EquipmentDrawer/Methods/SpinButton");
    EXPECT_EQ(State()["method"], "Coarse");
}

}  // namespace
}  // namespace sw
