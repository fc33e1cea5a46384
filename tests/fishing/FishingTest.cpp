/*
 * Checks the pieces of coarse fishing on the little lake, and then whole attempts from the cast
 * button to the strike. The tests act on the components themselves, by pressing, setting slider
 * values or raising events, and read the result from the shared fishing data, from counters
 * subscribed to events and from the number of live template instances. Models and panels appear
 * and go over several frames, so a Step stands between such a change and its check. Where a test
 * needs a certain starting state it writes the field directly, and the change under test then goes
 * through SetFishingState.
 */
#include <gtest/gtest.h>

#include "FishingFixture.h"
#include "core/data/MapSO.h"
#include "core/data/PlayerSO.h"
#include "fishing/FishingNotification.h"
#include "fishing/FishingStatesController.h"
#include "fishing/MockFishCaughtEventRaiser.h"
#include "fishing/casting/Casting.h"
#include "fishing/float/FloatCoarse.h"
#include "fishing/float/FloatVisuals.h"
#include "fishing/input/InputHandlers.h"
#include "fishing/input/PlayerInput.h"
#include "fishing/input/SliderOneDirectional.h"
#include "fishing/input/SwipeDetectors.h"
#include "fishing/records/CatchRecords.h"
#include "platform/animation/Animator.h"
#include "platform/data/DataLibrary.h"
#include "platform/storage/LocalSave.h"

namespace sw {
namespace {

struct Fishing : testing::Test, FishingFixture {
    FishingRodSO& Rod(const char* key) { return Data().Get<FishingRodSO>(key); }
    Animator& Arms() { return *Find("Arms").GetComponent<Animator>(); }
};

// What one press of the cast button raises, by the rig and the state it finds.
TEST_F(Fishing, CastButtonGatesThePressByWornPartsTheRodsBonusAndTheSkillBar) {
    struct Case {
        const char* what;
        bool wornLine;
        bool bonusRod;
        bool canCast;
        FishingState state;
        // How often each of the three events is raised by the one press.
        int needFix, prepare, start;
        // A cast clears the flag; a refused press or one that opens the bar leaves it as it was.
        bool canCastAfter;
    };
    // Together the rows fix the order of the questions. While a cast is out, the press is ignored
    // even on a worn rig; then a worn part refuses; then the rod's bonus decides. A bonus rod
    // casts only from CastingCheck with the flag set and otherwise prepares, while a plain rod
    // casts without looking at the flag.
    const Case cases[] = {
        {"worn part refuses whatever else", true, true, true, FishingState::CastingCheck, 1, 0, 0, true},
        {"worn part refuses on a plain rod", true, false, true, FishingState::Idle, 1, 0, 0, true},
        {"bonus rod, first press opens the bar", false, true, true, FishingState::Idle, 0, 1, 0, true},
        {"bonus rod, second press casts", false, true, true, FishingState::CastingCheck, 0, 0, 1, false},
        {"bonus rod in the bar without the flag prepares again", false, true, false, FishingState::CastingCheck, 0, 1,
         0, false},
        {"plain rod casts at once", false, false, true, FishingState::Idle, 0, 0, 1, false},
        {"plain rod is not asked for the flag", false, false, false, FishingState::Idle, 0, 0, 1, false},
        {"a press as the button fades after the cast does nothing", false, false, false, FishingState::Casting, 0, 0, 0,
         false},
        {"nor while the lure sinks, on a bonus rod", false, true, false, FishingState::Spinning, 0, 0, 0, false},
        {"nor on a worn rig while the float lies", true, false, false, FishingState::Floating, 0, 0, 0, false},
    };
    FishingDataSO& hub = Hub();
    FishingEquipmentSO& equipment = Equipment();
    FishingStateData& state = hub.fishingStateData;
    Object& probe = runtime->GetEngine().CreateObject("Probe");
    auto& handler = probe.AddComponent<CastInputHandler>();
    handler.fishingDataSO = hub;
    handler.fishingEquipmentSO = equipment;
    // The stages stay out of it: only the hubs are counted.
    Find("Fishing").SetActive(false);
    Find("CastButton").GetComponent<Casting>()->SetEnabled(false);
    Find("Player").GetComponent<CastPlayerBehaviour>()->SetEnabled(false);
    // The counters are declared before the subscriptions that write to them, so they outlive them.
    int needFix = 0, prepare = 0, start = 0;
    auto a = state.castFailedEquipmentNeedFix.Subscribe([&](bool) { ++needFix; });
    auto b = CastPlayerInput::OnCastPrepareButton.Subscribe([&] { ++prepare; });
    auto c = CastPlayerInput::OnCastStartButton.Subscribe([&] { ++start; });
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // Wearing out the line alone is enough to make the rig count as worn.
        equipment.GetFishingLine()->currentDurability = each.wornLine ? 0.f : 100.f;
        equipment.SetFishingRod(
            &Rod(each.bonusRod ? "equipment/rods/iron-barbel-rod" : "equipment/rods/willow-float-rod"),
            FishingMethod::Coarse);
        // Written after the rod is fitted, so that whatever the fitting sets off cannot change the
        // row's starting point.
        state.fishingState = each.state;
        state.canCastRod = each.canCast;
        // Cleared last, so that only the press below is counted.
        needFix = prepare = start = 0;
        handler.OnButtonClick();
        EXPECT_EQ(needFix, each.needFix);
        EXPECT_EQ(prepare, each.prepare);
        EXPECT_EQ(start, each.start);
        EXPECT_EQ(state.GetCanCastRod(), each.canCastAfter);
    }
}

// The slider takes a value only while it is pressed, and drops one that has not passed the
// threshold in time. The threshold lies between 0.7, which is reset, and 0.76, which fires. The
// detector fires as the value rises past it and must see it low again before it can fire a second
// time.
TEST_F(Fishing, OneWaySliderCountsOnlyAQuickPushAndItsDetectorFiresOncePerCrossing) {
    auto& slider = *Find("HookSwipe").GetComponent<SliderOneDirectional>();
    auto& detector = *Find("HookSwipe").GetComponent<OneDirectionalSliderSwipeDetector>();
    // No take is played here, so the slider has to be shown by hand.
    Find("HookSwipe").SetActive(true);
    int fired = 0;
    auto heard = detector.OnSwipeSuccessful.Subscribe([&] { ++fired; });
    PointerEvent press;

    slider.SetValue(0.9f);
    EXPECT_EQ(slider.GetValue(), 0) << "idle, the handle cannot move";

    slider.OnPointerDown(press);
    slider.SetValue(0.7f);
    Step(0.3);
    EXPECT_EQ(slider.GetValue(), 0.7f) << "held within the window";
    // The two waits add up to 0.6 s, so the checks stand on either side of the half-second limit.
    Step(0.3);
    EXPECT_EQ(slider.GetValue(), 0) << "too slow: reset half a second after the press";
    EXPECT_EQ(fired, 0);

    slider.OnPointerDown(press);
    slider.SetValue(0.8f);
    // The release comes before a frame has run, so a push that begins and ends between two frames
    // must still be counted.
    slider.OnPointerUp(press);
    Step(1);
    EXPECT_EQ(slider.GetValue(), 0.8f) << "a passed value stays after the release";
    EXPECT_EQ(fired, 1);
    slider.SetValue(0.95f);
    Step(0.1);
    EXPECT_EQ(fired, 1) << "still above: no second event";
    slider.ResetSlider();
    // These frames run with the slider at rest, which gives the detector time to notice the low
    // value and arm itself again.
    Step(0.1);
    slider.OnPointerDown(press);
    slider.SetValue(0.76f);
    Step(0.1);
    EXPECT_EQ(fired, 2) << "re-armed once it fell below";
}

TEST_F(Fishing, SwipeDetectorsTakeTheirBoundsAndForgetOnlyWhenAskedTo) {
    Object& object = runtime->GetEngine().CreateObject("Swipes");
    auto& up = object.AddComponent<SwipeCustomDetector>();
    up.minYDelta = 200;
    up.maxYDelta = 400;
    up.minXDelta = -50;
    up.maxXDelta = 50;
    // A share of the screen's width: a finger that starts at x 100 is accepted and one at 900 is
    // not.
    up.maxStartFingerXPosition = 0.5f;
    up.expireSwipe = false;
    auto& right = object.AddComponent<SwipeCustomDetector>();
    // Only the least distance to the right is set, and a swipe of 400, 0 passes with the other
    // bounds at their defaults.
    right.minXDelta = 300;
    right.swipeExpireTime = 0.5f;
    auto& both = object.AddComponent<MultipleSwipeCustomDetector>();
    both.requiredSwipes = {up, right};
    // The component was added with an empty list, so it is switched off and on again to be enabled
    // with the required swipes in place.
    both.SetEnabled(false);
    both.SetEnabled(true);
    int gestures = 0;
    auto heard = both.OnSwipesSuccessful.Subscribe([&] { ++gestures; });

    EXPECT_TRUE(up.CheckIfDeltaFulfilled({50, 200})) << "bounds are included";
    EXPECT_TRUE(up.CheckIfDeltaFulfilled({-50, 400}));
    EXPECT_FALSE(up.CheckIfDeltaFulfilled({51, 300}));
    // This call and the two after it share a delta that lies within the bounds, so only the
    // starting point and the interface flag decide.
    up.OnSwipe({900, 100}, {0, 300}, false);
    EXPECT_FALSE(up.isSwiped) << "started on the wrong half";
    up.OnSwipe({100, 100}, {0, 300}, true);
    EXPECT_FALSE(up.isSwiped) << "started over the interface";
    up.OnSwipe({100, 100}, {0, 300}, false);
    EXPECT_TRUE(up.isSwiped);
    Step(2);
    EXPECT_TRUE(up.isSwiped) << "kept until reset";
    EXPECT_EQ(gestures, 0);
    // The first swipe was made 2 s ago and is still kept, so this one completes the pair. The
    // gesture is raised within the call itself, as no frame runs before the check.
    right.OnSwipe({100, 100}, {400, 0}, false);
    EXPECT_EQ(gestures, 1);
    Step(0.6);
    EXPECT_FALSE(right.isSwiped) << "forgotten after its expiry";
    up.Reset();
    EXPECT_FALSE(up.isSwiped);
}

// The controller's work on each change of state: animator flags, the end of an attempt, the towing object and the
// catch panel.
TEST_F(Fishing, StatesControllerFollowsEachTransition) {
    struct Case {
        FishingState from, to;
        const char* setFalse;  // the animator flag that the change clears, if any
        int completed;         // -1: not raised; else the success raised
        int towing, panel;     // live instances once the change has settled
    };
    // The rows build on one another and cannot be reordered freely. The towing object made on the
    // way from Floating to Towing is the same one still counted through FastTap and back, and a
    // count of 1 there shows that no second was made. It also outlasts the change to the win
    // panel.
    const Case cases[] = {
        {FishingState::Floating, FishingState::Idle, "isCasting", 0, 0, 0},
        {FishingState::Walking, FishingState::Idle, nullptr, -1, 0, 0},
        {FishingState::Boating, FishingState::Idle, nullptr, -1, 0, 0},
        {FishingState::WinPanel, FishingState::Idle, "isWin", 1, 0, 0},
        {FishingState::WinPanelHoldInHands, FishingState::Idle, "fishHold", 1, 0, 0},
        {FishingState::Idle, FishingState::Walking, "idle", -1, 0, 0},
        {FishingState::Floating, FishingState::Towing, "isCasting", -1, 1, 0},
        {FishingState::Towing, FishingState::FastTap, nullptr, -1, 1, 0},
        {FishingState::FastTap, FishingState::Towing, nullptr, -1, 1, 0},
        {FishingState::Towing, FishingState::WinPanel, nullptr, -1, 1, 1},
    };
    FishingStateData& state = Hub().fishingStateData;
    int completed = -1;
    auto heard = state.fishingCompleted.Subscribe([&](bool success) { completed = success; });
    Animator& arms = Arms();
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("{} -> {}", static_cast<int>(each.from), static_cast<int>(each.to)));
        // All four flags are raised before each change, so a flag found low afterwards was cleared
        // by that change.
        for (const char* flag : {"idle", "isWin", "fishHold", "isCasting"}) arms.SetBool(flag, true);
        // The event carries a bool, which arrives here as 0 or 1, so -1 can only mean that it was
        // not raised.
        completed = -1;
        state.fishingState = each.from;
        state.SetFishingState(each.to);
        Step(0.2);
        if (each.setFalse) EXPECT_FALSE(arms.GetBool(each.setFalse));
        if (each.to == FishingState::Idle) EXPECT_TRUE(arms.GetBool("idle"));
        EXPECT_EQ(completed, each.completed);
        EXPECT_EQ(LiveInstances("fight/towing-mechanic"), each.towing);
        EXPECT_EQ(LiveInstances("fishing/catch-panel"), each.panel);
    }
    // The last row already ran 0.2 s after the win, so this wait ends at 5.2 s, just past the
    // delay.
    Step(5);
    EXPECT_EQ(LiveInstances("fight/towing-mechanic"), 0) << "a won tow is released after 5 s";
    state.fishingState = FishingState::Floating;
    state.SetFishingState(FishingState::Towing);
    Step(0.2);
    state.SetFishingState(FishingState::TowingFail);
    // The count is taken at 0.7 s and again at 1.2 s after the failure, on either side of the 1 s
    // delay.
    Step(0.7);
    EXPECT_EQ(LiveInstances("fight/towing-mechanic"), 1);
    Step(0.5);
    EXPECT_EQ(LiveInstances("fight/towing-mechanic"), 0) << "a lost tow is released after 1 s";
}

// The float's model follows the float fitted: one at a time, none without a float, and a change made while a model
// is still loading wins over it.
TEST_F(Fishing, TheFloatModelFollowsTheFittedFloat) {
    constexpr std::string_view kModel = "equipment/floats/quill-float";
    FishingEquipmentSO& equipment = Equipment();
    FishingFloatSO* fitted = equipment.GetFishingFloat(FishingMethod::Coarse);
    ASSERT_TRUE(fitted);
    ASSERT_EQ(fitted->floatTemplate.key, kModel);
    Step(0.2);
    EXPECT_EQ(LiveInstances(kModel), 1);
    int spawned = 0;
    // Subscribed once the first model is in place, so the count starts with the changes made
    // below.
    auto heard = FloatEquipmentManager::OnPartSpawned.Subscribe([&](Object&) { ++spawned; });

    // No frame runs between the two calls, so the first model is still loading when the second is
    // asked for. One event for two calls shows that the first load was given up and not merely
    // replaced after it had spawned.
    equipment.SetFishingFloat(fitted, FishingMethod::Coarse);
    equipment.SetFishingFloat(fitted, FishingMethod::Coarse);
    Step(0.2);
    EXPECT_EQ(LiveInstances(kModel), 1) << "the first model is dropped for the second";
    EXPECT_EQ(spawned, 1);

    equipment.SetFishingFloat(nullptr, FishingMethod::Coarse);
    Step(0.2);
    EXPECT_EQ(LiveInstances(kModel), 0);

    equipment.SetFishingFloat(fitted, FishingMethod::Coarse);
    // The float is taken off before a frame could finish the load; a load that went on regardless
    // would leave a model with no float fitted.
    equipment.SetFishingFloat(nullptr, FishingMethod::Coarse);
    Step(0.2);
    EXPECT_EQ(LiveInstances(kModel), 0) << "a model still loading when the float goes never shows";
    EXPECT_EQ(spawned, 1);
    equipment.SetFishingFloat(fitted, FishingMethod::Coarse);
    Step(0.2);
    EXPECT_EQ(LiveInstances(kModel), 1);
    // Two in all: one from the double change and one from this last fitting.
    EXPECT_EQ(spawned, 2);
}

TEST_F(Fishing, CatchRecordsCountEachSpeciesAndKeepTheHeaviestAcrossAReload) {
    FishingDataSO& hub = Hub();
    FishSO& fish = *Data().Get<MapSO>("maps/forest-lake").mapFishes.front();
    EXPECT_EQ(PersonalRecordsController::GetFishPersonalData(fish).Count, 0);
    hub.fish = fish;
    // The heavier fish comes first, so a record that simply kept the latest weight would end at
    // 1.0 and fail.
    for (float weight : {2.5f, 1.0f}) {
        // The weight is put into the shared data before the event is raised, because the records
        // take it from there.
        hub.fishWeightData.fishWeightKg = weight;
        MockFishCaughtEventRaiser::RaiseFishCaughtEvent(hub, 7);
    }
    const PersonalRecordData personal = PersonalRecordsController::GetFishPersonalData(fish);
    EXPECT_EQ(personal.Count, 2);
    EXPECT_EQ(personal.HighestWeight, 2.5f);
    const auto season = Saves().GetRecord<SeasonsManager::Records>(SeasonsManager::SEASON_USER_FISH_SAVE_KEY);
    ASSERT_TRUE(season.contains(fish.id));
    EXPECT_EQ(season.at(fish.id).Count, 2);
    EXPECT_EQ(season.at(fish.id).HighestWeight, 2.5f);
    // 2.5 + 1.0 is exact in a float, so the sum can be compared without a tolerance.
    EXPECT_EQ(season.at(fish.id).WeightSum, 3.5f);

    // The level again: its listeners replace the old ones, so one catch counts once.
    runtime->GetEngine().GetScenes().Load(kScene, LoadMode::Single);
    Step(0.2);
    // The fish set before the load is still the one in the shared data, so its count goes from 2
    // to 3. A listener left over from the first level would make it 4.
    MockFishCaughtEventRaiser::RaiseFishCaughtEvent(hub, 7);
    EXPECT_EQ(PersonalRecordsController::GetFishPersonalData(fish).Count, 3);
}

}  // namespace
}  // namespace sw

namespace sw {
namespace {

// A whole coarse attempt on the little lake, from the cast button to the take, then a strike in time or none.
struct WholeCast : Fishing {
    // Leaves the attempt in the frame where the take is first seen, with the strike slider
    // showing. A failed ASSERT ends only this method, so the calling test would still run on.
    void CastAndWaitForTheTake() {
        Hub().fishingStateData.SetCanCastRod(true);
        // This rod has no bonus, so a single press casts without the skill bar.
        Equipment().SetFishingRod(&Rod("equipment/rods/willow-float-rod"), FishingMethod::Coarse);
        Find("CastButton").GetComponent<Button>()->Press();
        EXPECT_EQ(State(), FishingState::Casting);
        Step(3);
        ASSERT_EQ(State(), FishingState::Floating) << "the flight ends on the water";
        EXPECT_NE(Hub().fish.Get(), nullptr) << "a fish was drawn at the cast";
        const Vec3 end = Hub().rodData.GetLineEndPosition();
        EXPECT_NEAR(end.y, kWaterHeight, 0.3f) << "the line end lies on the water";
        auto& bite = *Find("Fishing").GetComponent<FloatCoarse>();
        // Goes frame by frame, for at most 480 frames or 8 s, so that the callers' waits are
        // measured from the very start of the hook window.
        for (int i = 0; i < 60 * 8 && bite.GetFloatState() != FloatState::Taking; ++i) Step(1.0 / 60);
        ASSERT_EQ(bite.GetFloatState(), FloatState::Taking);
        EXPECT_TRUE(Find("HookSwipe").ActiveSelf()) << "the strike slider shows in the hook window";
    }
};

TEST_F(WholeCast, AStrikeInTheWindowHooksTheFish) {
    CastAndWaitForTheTake();
    auto& slider = *Find("HookSwipe").GetComponent<SliderOneDirectional>();
    PointerEvent press;
    slider.OnPointerDown(press);
    slider.SetValue(0.9f);
    Step(0.1);
    EXPECT_EQ(Find("Fishing").GetComponent<FloatCoarse>()->GetFloatState(), FloatState::Back);
    // The float needs about a second to come back, and the tow starts only after that.
    Step(1.1);
    EXPECT_EQ(State(), FishingState::Towing);
    EXPECT_EQ(LiveInstances("fight/towing-mechanic"), 1);
    EXPECT_EQ(LiveInstances(FishingNotificationUI::kTemplate), 1) << "the hooked notice shows";
}

TEST_F(WholeCast, AnAttemptStoppedWhileTheHookedFloatComesBackStartsNoTow) {
    CastAndWaitForTheTake();
    auto& slider = *Find("HookSwipe").GetComponent<SliderOneDirectional>();
    PointerEvent press;
    slider.OnPointerDown(press);
    slider.SetValue(0.9f);
    Step(0.1);
    // The stop has to fall between the strike and the tow, so this makes sure that the tow has not
    // begun.
    ASSERT_EQ(State(), FishingState::Floating) << "the float is on its way back";
    StopFishingPlayerInput::OnInterruptFloating.Raise();
    // An uninterrupted return would have started the tow within about 1.2 s of the strike, so 3 s
    // is long enough to catch one that starts late.
    Step(3);
    EXPECT_EQ(State(), FishingState::Idle) << "the stop holds";
    EXPECT_EQ(LiveInstances("fight/towing-mechanic"), 0);
}

TEST_F(WholeCast, NoStrikeLosesTheFishAndReturnsToStanding) {
    CastAndWaitForTheTake();
    // With no strike the window closes within 2.1 s; the float then comes back as it does after a
    // hit, but the attempt ends in Idle.
    Step(2.1);
    EXPECT_EQ(Find("Fishing").GetComponent<FloatCoarse>()->GetFloatState(), FloatState::Back);
    EXPECT_FALSE(Find("HookSwipe").ActiveSelf());
    Step(1.1);
    EXPECT_EQ(State(), FishingState::Idle);
    EXPECT_EQ(LiveInstances("fight/towing-mechanic"), 0);
}

}  // namespace
}  // namespace sw
