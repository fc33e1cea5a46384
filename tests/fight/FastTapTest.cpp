/*
 * Tests the interlude in which a hooked fish leaps and the player's taps win time for the tow. The
 * first tests work on the reward rules alone. The others run a real tow until the fish leaps, then
 * follow the interlude by frames of 0.02 s and by its static events: prepare, start, input stop
 * and end. The tow stands still from the leap to the end event, then carries on with the seconds
 * won. The last test measures the shipped fish's paths against the interlude's length.
 */
#include <gtest/gtest.h>

#include "TowingFixture.h"
#include "content/fasttap/FastTapContent.h"
#include "core/data/MapSO.h"
#include "fight/fasttap/FastTapFish.h"
#include "fight/fasttap/FastTapMechanic.h"
#include "fight/fasttap/FastTapTuning.h"
#include "fishing/input/PlayerInput.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/strings/StringTables.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Interface.h"
#include "support/ExpectedErrors.h"

namespace sw {
namespace {

// Seconds are the share of hit points lost times the plain reward times maxPull / pull. With 4 as
// the plain reward, going from 0.75 to 0.25 at half the pull gives 0.5 * 4 * 2 = 4.
TEST(FastTapReward, TapsEarnTheirShareOfTheRewardByThePullUpToTheCeilingAndNothingFromAFishThatIsNotPulling) {
    FastTapRewardDataSO reward;
    reward.plainReward = 4;
    reward.maxReward = 6;
    struct Hit {
        float before, after, maxPull, pull;
        float seconds;
    };
    // One interlude after another: each starts on a whole fish, whatever the last one earned.
    const std::vector<std::vector<Hit>> interludes{
        // A quarter at the usual speed, then half at half the speed: 1 s, then 4 s.
        {{1, 0.75f, 1, 1, 1}, {0.75f, 0.25f, 1, 0.5f, 4}},
        // Up to the ceiling and no further.
        {{1, 0.5f, 1, 0.4f, 5}, {0.5f, 0.25f, 1, 0.4f, 1}, {0.25f, 0, 1, 0.4f, 0}},
        // A fish that holds its distance or comes nearer pays nothing, however many hits.
        {{1, 0.5f, 1, 0, 0}, {0.5f, 0, 1, 0, 0}},
        {{1, 0.5f, 1, -0.2f, 0}},
    };
    // One reward object serves all the interludes. It keeps a running total for the ceiling, which
    // has to start again when a hit begins at full hit points.
    for (std::size_t i = 0; i < interludes.size(); ++i) {
        float total = 0;
        for (const Hit& hit : interludes[i]) {
            const float seconds = reward.GetTimeReward(hit.before, hit.after, hit.maxPull, hit.pull);
            EXPECT_FLOAT_EQ(seconds, hit.seconds) << "interlude " << i << " at " << hit.before;
            total += seconds;
        }
        EXPECT_LE(total, reward.maxReward);
    }
}

TEST(FastTapReward, TheDistanceTablePaysEachStepOnceAsTheHitPointsFallPastIt) {
    FastTapRewardsDataSO table;
    // Each entry is a reward and the share of hit points at which it falls due. At 0.5 the first
    // two are due together and pay 1 + 2 = 3, and asking again pays nothing.
    table.rewardsData = {{1, 0.75f}, {2, 0.5f}, {3, 0.25f}};
    EXPECT_EQ(table.GetDistanceReward(0.9f), 0);
    EXPECT_EQ(table.GetDistanceReward(0.5f), 3);
    EXPECT_EQ(table.GetDistanceReward(0.5f), 0);
    // Asking whether a step can be completed does not complete it: the next call still pays its 3.
    EXPECT_TRUE(table.rewardsData[2].CanBeCompleted(0.1f));
    EXPECT_EQ(table.GetDistanceReward(0.1f), 3);
    table.ResetRewardCompletion();
    // After the reset all three steps are open again, and a fall straight to 0 pays 1 + 2 + 3 = 6.
    EXPECT_EQ(table.GetDistanceReward(0), 6);
}

// A tow whose fish leaps: the game's interlude and leaping fish, with a stand-in for the species' model, an angler
// to leap beside, and the tutorial already seen.
struct FastTap : TowingContentTest {
    Object* player = nullptr;
    int prepares = 0, starts = 0, stops = 0, ends = 0;
    float secondsWon = 0;
    // Declared after the counters, so the subscriptions go before the values their handlers write
    // to.
    std::vector<Subscription> listeners;

    void SetUp() override {
        // Must come first: it fills the hub and makes the asset catalog that the lines below build
        // on.
        TowingContentTest::SetUp();
        content::RegisterFastTapContent();
        AssetCatalog::RegisterTemplate(AssetReference{"test/leaping-model"}, [](Object* parent) -> Object& {
            return Engine::Current().CreateObject("Model", parent);
        });
        // Takes the map's present time, so the species' part of the day matches whatever the map
        // data holds.
        library.Get<FishSO>("fish/arctic-char").fastTapPartOfDay = hub->GetMap()->GetTimeOfDay();
        library.Get<FishSO>("fish/arctic-char").fastTapAsset = AssetReference{"test/leaping-model"};
        save.SetBool(FastTapMechanic::FAST_TAP_TUTORIAL_KEY, true);
        player = &engine.CreateObject("Player");
        player->SetTag("Player");
        listeners.push_back(FastTapMechanic::OnFastTapEventPrepareStart.Subscribe([this] { ++prepares; }));
        listeners.push_back(FastTapMechanic::OnFastTapEventStart.Subscribe([this] { ++starts; }));
        listeners.push_back(FastTapMechanic::OnFastTapEventPlayerInputStop.Subscribe([this] { ++stops; }));
        listeners.push_back(FastTapMechanic::OnFastTapEventEnd.Subscribe([this] { ++ends; }));
        listeners.push_back(
            FastTapMechanic::OnAddTimeReward.Subscribe([this](float seconds) { secondsWon += seconds; }));
    }
    // A tow that reaches the fast tap two units into its pull.
    void TowUntilTheFishLeaps() {
        tow = &Tow();
        tow->fastTapAsset = content::kFastTap;
        // Equal ends take the chance out of the draw: the fish leaps at a distance of 4.
        tow->fastTapAppearDistanceRange = {4, 4};
        // Cleared here because a test may tow more than once, and the loop stops at the first
        // prepare event. It gives up after 400 steps, or 8 s.
        prepares = 0;
        for (int i = 0; i < 400 && prepares == 0; ++i) Steps(1);
        ASSERT_EQ(prepares, 1);
    }
    // Inactive objects are searched too, since the mechanic is also examined after its interlude
    // has been switched off.
    FastTapMechanic& Mechanic() const { return *tow->GetObject().GetComponentInChildren<FastTapMechanic>(true); }
    Object* LeapingFish() const { return engine.Find("FastTapFish"); }
};

TEST_F(FastTap, TheLeapStopsTheTowTapsTireTheFishAndWinSecondsAndTheTowGoesOnOnceTheFishHasSwumItsPath) {
    TowUntilTheFishLeaps();
    FastTapMechanic& mechanic = Mechanic();
    EXPECT_EQ(hub->fishingStateData.GetFishingState(), FishingState::FastTap);
    EXPECT_TRUE(tow->GetStopped());
    EXPECT_NEAR(tow->GetFishDistance(), 4, 0.03f) << "it leaps at the distance drawn";
    const float clock = tow->GetTimeLeft();
    Steps(2);
    ASSERT_NE(LeapingFish(), nullptr);
    // Held from here on, so that the same object can be checked at the end, when it is no longer
    // active.
    const Ref<Object> leaping(*LeapingFish());
    EXPECT_EQ(tow->GetTimeLeft(), clock) << "the tow's clock waits";
    EXPECT_FLOAT_EQ(mechanic.GetFishHp(), mechanic.GetMaxFishHp());
    EXPECT_GT(mechanic.GetMaxFishHp(), 0);

    // Taps count from the countdown on; the taps begin once, after its three seconds.
    FastTapPlayerInput::OnDealDamageButton.Raise();
    // One tap takes 5 hit points, even though the start event has not come yet.
    EXPECT_FLOAT_EQ(mechanic.GetFishHp(), mechanic.GetMaxFishHp() - 5);
    EXPECT_GT(secondsWon, 0);
    // Starts at 2 for the two steps already run. Three seconds are 150 frames of 0.02 s, and the
    // start event is expected about one frame later.
    int frames = 2;
    while (starts == 0 && frames < 400) {
        Steps(1);
        ++frames;
    }
    EXPECT_NEAR(frames, 151, 1);
    EXPECT_EQ(mechanic.tapTimeLeft, mechanic.maxTapTime - 0.02f) << "the first tapping frame counts down";

    // Until the fish has nothing left; the last tap pays only for what was left, and the whole is one fish's worth.
    while (mechanic.GetFishHp() > 0) FastTapPlayerInput::OnDealDamageButton.Raise();
    // The plain reward of 4 grows as the fish pulls more slowly: at half its top speed it would be
    // 8, which the ceiling cuts to 6.
    const float whole = std::min(4 * tow->GetMaxPullSpeed() / tow->GetFishPullSpeed(), 6.f);
    EXPECT_NEAR(secondsWon, whole, 1e-4f);
    EXPECT_NEAR(tow->GetTimeLeft(), clock + secondsWon, 1e-4f);
    // The taps were raised without running a frame, so the mechanic has not yet acted on the empty
    // hit points.
    EXPECT_EQ(stops, 0);
    Steps(1);
    EXPECT_EQ(stops, 1) << "the next frame stops the taps";
    const float after = tow->GetTimeLeft();
    // A tap after the stop must add no time.
    FastTapPlayerInput::OnDealDamageButton.Raise();
    EXPECT_EQ(tow->GetTimeLeft(), after);
    ASSERT_EQ(analytics->fastTaps.size(), 1u);
    // The result is reported once, as the hit points at the start and the 0 left at the end.
    EXPECT_EQ(analytics->fastTaps[0], std::make_pair(static_cast<int>(mechanic.GetMaxFishHp()), 0));

    // The fish swims the rest of its path, and the tow takes up where it stopped.
    for (int i = 0; i < 600 && ends == 0; ++i) Steps(1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(hub->fishingStateData.GetFishingState(), FishingState::Towing);
    EXPECT_FALSE(tow->GetStopped());
    EXPECT_FALSE(leaping->ActiveInHierarchy());
    Steps(10);
    EXPECT_LT(tow->GetTimeLeft(), after) << "the clock runs again";
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(stops, 1);
}

TEST_F(FastTap, AnInterludeThatCannotRunSaysWhyAndLetsTheTowGoOnAtOnce) {
    struct Case {
        const char* what;
        const char* error;
    };
    // The order matters: the first case removes the player, and the second makes a new one so that
    // only the missing hit points can stop the interlude.
    for (const Case each : {Case{"no angler", "Player not found"}, Case{"no hit points", "no hit points"}}) {
        SCOPED_TRACE(each.what);
        if (std::string_view(each.what) == "no angler") {
            engine.Destroy(*player);
        } else {
            player = &engine.CreateObject("Player");
            player->SetTag("Player");
            library.Get<FastTapFishDependentDataSetSO>("fight/fast-tap-fish").fishDependentData.clear();
        }
        Steps(1);
        ExpectError(each.error);
        hub->fishingStateData.SetFishingState(FishingState::Towing);
        // The count is cleared so that the check below sees this tow's end event alone.
        ends = 0;
        TowUntilTheFishLeaps();
        // No step is run after the prepare event, so the end must have come within that same step.
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(hub->fishingStateData.GetFishingState(), FishingState::Towing);
        EXPECT_FALSE(tow->GetStopped());
        EXPECT_FALSE(Mechanic().GetObject().ActiveInHierarchy());
        EXPECT_EQ(LeapingFish(), nullptr);
        engine.Destroy(tow->GetObject());
        // TearDown destroys whatever tow is still set, so the pointer must not outlast its object.
        tow = nullptr;
    }
}

TEST_F(FastTap, EveryLeapOutlastsTheCountdownAndTheTapsAtTheFishsSpeeds) {
    const Task<Ref<Object>> made = Assets().Instantiate(content::kFastTapFish);
    Frames(1);
    ASSERT_TRUE(made.Done());
    const Ref<Object> fish = made.Result();
    ASSERT_TRUE(fish);
    const FastTapFishMovement& movement = *fish->GetComponentInChildren<FastTapFishMovement>();
    // Made only to read the default times; it belongs to no object and never runs.
    const FastTapMechanic defaults;
    // The distance swum is normal speed over the countdown plus tapping speed over the longest
    // tapping time. A path no longer than this would end while the player could still tap.
    const float swum = movement.normalSpeed * defaults.prepareTime + movement.fastTapSpeed * defaults.maxTapTime;
    // Without paths the loop below would check nothing and pass.
    ASSERT_FALSE(movement.paths.empty());
    for (const MultiplePaths& chain : movement.paths) {
        EXPECT_GT(chain.Length(), swum);
    }
    Assets().ReleaseInstance(*fish);
}

}  // namespace
}  // namespace sw
