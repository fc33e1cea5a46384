/*
 * Runs a tow in steps of 0.02 seconds and checks how it can end: landed, out of time, or lost
 * after penalties. Tuning, map time and the fish's distance are set before Tow() is called, and
 * the outcome is read back from the hub, the save and the fixture's lists. Clearing the swing
 * weights leaves only pull against time, while a swing speed under key 3 gives the sideways
 * movement that the penalty and button tests need.
 */
#include <gtest/gtest.h>

#include "TowingFixture.h"
#include "core/data/MapSO.h"
#include "fishing/input/PlayerInput.h"

namespace sw {
namespace {

TEST_F(TowingTest, AFishPulledInBeforeTheTimeRunsOutIsLandedOnceAndTheTowNeverStartsAgain) {
    tuning->weightRangeTowingFishSpeed.Clear();  // no swings: the tow is pull against time
    TowingMechanic& tow = Tow();
    Steps(1);
    EXPECT_EQ(tow.GetTimeLeft(), tow.GetPlayerMaxTime() - 0.02f);
    // Six units at 1.1 a second: in under six seconds.
    Steps(300);
    ASSERT_EQ(ends, std::vector<bool>{true});
    const FishingState won = hub->GetFishWinPanelData().fishingState;
    EXPECT_TRUE(won == FishingState::WinPanel || won == FishingState::WinPanelHoldInHands);
    EXPECT_EQ(hub->fishingStateData.GetFishingState(), won);
    EXPECT_TRUE(tow.GetStopped());
    EXPECT_EQ(analytics->results, std::vector<std::string>{"SUCCESS"});

    const float timeLeft = tow.GetTimeLeft();
    Steps(1000);
    EXPECT_EQ(ends.size(), 1u);
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(tow.GetTimeLeft(), timeLeft);
}

TEST_F(TowingTest, AFishThatOutlastsTheTimeIsLostWithoutATutorialWhenNoPenaltyWasTaken) {
    tuning->weightRangeTowingFishSpeed.Clear();
    hub->fishTowingData.maxFishDistance = 100;
    TowingMechanic& tow = Tow();
    // The division gives the steps that use up the whole time: a limit of 30 seconds would take
    // about 1500. The five extra cover the cut to a whole number and the drift of counting down by
    // 0.02.
    Steps(static_cast<int>(tow.GetPlayerMaxTime() / 0.02f) + 5);
    EXPECT_EQ(ends, std::vector<bool>{false});
    EXPECT_EQ(hub->fishingStateData.GetFishingState(), FishingState::TowingFail);
    EXPECT_EQ(analytics->results, std::vector<std::string>{"TOWING_OUT_OF_TIME"});
    EXPECT_FALSE(save.Has(TowingMechanic::TOWING_TUTORIAL_AFTER_FAIL_KEY));
    EXPECT_GT(tow.GetFishDistance(), 0);
}

TEST_F(TowingTest, AFishLeftToSwingOutOfItsBandCostsTimeOncePerTurnAndLosesTheTow) {
    hub->fishTowingData.maxFishDistance = 100;
    tuning->weightRangeTowingFishSpeed[3] = 0.02f;  // a wild swing that nobody answers
    TowingMechanic& tow = Tow();
    float before = 0;
    // Single steps leave in before the time left just ahead of the step that takes the penalty.
    // The bound of 2000 steps, 40 seconds, ends the wait if none comes.
    for (int i = 0; i < 2000 && penalties.empty(); ++i) {
        before = tow.GetTimeLeft();
        Steps(1);
    }
    ASSERT_EQ(penalties.size(), 1u);
    const Vec2 band = tow.GetAcceptableFishRange();
    EXPECT_TRUE(penalties[0] < band.x || penalties[0] > band.y) << penalties[0];
    // The step that takes the penalty still costs its ordinary 0.02 seconds, so both come off.
    EXPECT_FLOAT_EQ(tow.GetTimeLeft(), before - tow.GetPenaltySeconds() - 0.02f);
    EXPECT_TRUE(tow.IsChangingSides()) << "the fish turns back to the centre";

    Steps(3000);
    EXPECT_GT(penalties.size(), 1u);
    EXPECT_EQ(ends, std::vector<bool>{false});
    // A loss after penalties is reported under a different name from a plain timeout, and unlike
    // that one it sets the tutorial key.
    EXPECT_EQ(analytics->results, std::vector<std::string>{"TOWING_FAIL"});
    EXPECT_TRUE(save.GetBool(TowingMechanic::TOWING_TUTORIAL_AFTER_FAIL_KEY));
}

TEST_F(TowingTest, TheButtonsPullTheFishBackTowardTheCentreButNeverPastIt) {
    hub->fishTowingData.maxFishDistance = 100;
    tuning->weightRangeTowingFishSpeed[3] = 0.004f;
    TowingMechanic& tow = Tow();
    ASSERT_TRUE(UntilPulling(tow, MoveSide::RIGHT));
    Steps(10);
    const float out = tow.GetCurrentFishPosition();
    ASSERT_GT(out, 0.5f);

    // The button on the fish's own side does nothing; the other pulls it back at once by one move.
    TowingPlayerInput::OnTowRight.Raise(true);
    EXPECT_EQ(tow.GetCurrentFishPosition(), out);
    TowingPlayerInput::OnTowRight.Raise(false);
    TowingPlayerInput::OnTowLeft.Raise(true);
    // From 0.7, a strength of 0.05 would give 0.65, while 0.3 would stop at the centre, 0.5, and
    // not reach 0.4.
    EXPECT_FLOAT_EQ(tow.GetCurrentFishPosition(), std::max(0.5f, out - tow.onButtonMoveStrength));
    TowingPlayerInput::OnTowLeft.Raise(false);
    // This is only 0.02 from the centre, so a move larger than that has to be cut short at exactly
    // 0.5.
    tow.ChangeSideFishPosition(0.52f);
    TowingPlayerInput::OnTowLeft.Raise(true);
    EXPECT_EQ(tow.GetCurrentFishPosition(), 0.5f);
}

TEST_F(TowingTest, APressDuringATurnIsIgnored) {
    hub->fishTowingData.maxFishDistance = 100;
    tuning->weightRangeTowingFishSpeed[3] = 0.004f;
    TowingMechanic& tow = Tow();
    for (int i = 0; i < 2000 && !tow.IsChangingSides(); ++i) Steps(1);
    ASSERT_TRUE(tow.IsChangingSides());
    // Set once the turn has begun, with no step before the check, so only the presses could change
    // it.
    tow.ChangeSideFishPosition(0.7f);
    TowingPlayerInput::OnTowLeft.Raise(true);
    TowingPlayerInput::OnTowRight.Raise(true);
    EXPECT_EQ(tow.GetCurrentFishPosition(), 0.7f);
}

TEST_F(TowingTest, TheFishComesInSlowerForEachWeightClassAboveTheRodsAndFasterWithoutAFastTapDue) {
    const FishingRodSO& rod = *equipment->GetFishingRod(FishingMethod::Coarse);
    const auto& ranges = library.Get<FishWeightRangesSO>("fish-weight-ranges");
    const int rodRange = ranges.GetRangeIdForWeight(static_cast<float>(rod.maxFishWeight));
    MapSO& map = *hub->GetMap();
    struct Case {
        float weightKg;
        TimeOfDay mapTime;
        float speed;
    };
    // The arctic char's fast tap is at night.
    const float heavy = static_cast<float>(ranges.maxWeight[static_cast<std::size_t>(rodRange + 2)]);
    // The heavy fish is two classes above the rod's, which takes 0.12 off twice: 1 - 0.24 = 0.76.
    for (const Case& each : {Case{0.5f, TimeOfDay::Day, 1.1f}, Case{0.5f, TimeOfDay::Night, 1.f},
                             Case{heavy, TimeOfDay::Night, 1 - 2 * 0.12f}}) {
        map.timeOfDay = each.mapTime;
        Hook("fish/arctic-char", each.weightKg, 3);
        TowingMechanic& tow = Tow();
        tow.Restart();
        EXPECT_FLOAT_EQ(tow.GetFishPullSpeed(), each.speed) << each.weightKg;
    }
}

}  // namespace
}  // namespace sw
