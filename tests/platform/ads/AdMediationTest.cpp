/*
 * Drives the ad mediation through a bare engine, frame by frame, and checks what its two ad
 * formats report. The fixture subscribes to the events of both formats and writes them into one
 * journal of strings, so a test can compare the order of events across formats in a single
 * equality. An ad has to be loaded after the mediation has started, and both steps need frames to
 * pass before it can be shown. One test builds mediations by hand instead, to see which of them is
 * current.
 */
#include <gtest/gtest.h>

#include "platform/ads/AdMediation.h"
#include "platform/ui/Interface.h"
#include "support/ExpectedErrors.h"

namespace sw {
namespace {

// Glyphs half as wide as they are tall: enough to lay the panel out without fonts.
class BlockLetters : public TextEngine {
public:
    // The width is the byte count of all runs times half the size, on one line whatever the last
    // argument says: 10 letters at size 20 measure 100 by 24.
    TextMeasure Measure(const std::vector<TextRun>& runs, const TextStyle&, float size, float) override {
        std::size_t letters = 0;
        for (const TextRun& run : runs) letters += run.text.size();
        return {{static_cast<float>(letters) * size * 0.5f, size * 1.2f}, 1, true, {}};
    }
};

// Members are destroyed from the last to the first, so the subscriptions end while the journal
// they write to and the formats they came from still exist.
struct AdsFixture : testing::Test {
    Engine engine;
    Interface interface;
    BlockLetters letters;
    AdMediation ads{engine, {"inter-unit", "rewarded-unit"}};
    std::vector<std::string> journal;
    std::vector<Subscription> listening;

    AdsFixture() {
        engine.AddModule(interface);
        interface.SetScreenSize({1920, 1080});
        TextEngine::SetCurrent(&letters);
        for (AdFormat* format : {&ads.interstitial, &ads.rewarded}) {
            const std::string kind = format == &ads.rewarded ? "rewarded " : "inter ";
            // The inner lambda takes the unit and whatever else an event passes, so one shape fits
            // events with different arguments. Both texts are captured by value, since they are
            // locals of the constructor and the events come later.
            const auto note = [this, kind](std::string what) {
                return [this, kind, what](const std::string& unit, const auto&...) {
                    journal.push_back(kind + what + " " + unit);
                };
            };
            listening.push_back(format->OnLoaded.Subscribe(note("loaded")));
            listening.push_back(format->OnLoadFailed.Subscribe(note("load failed")));
            listening.push_back(format->OnDisplayed.Subscribe(note("shown")));
            listening.push_back(format->OnDisplayFailed.Subscribe(note("show failed")));
            listening.push_back(format->OnReceivedReward.Subscribe(note("reward")));
            listening.push_back(format->OnHidden.Subscribe(note("hidden")));
        }
    }
    // The body of a destructor runs before the members go, so the current text engine is reset
    // while the letters still exist.
    ~AdsFixture() override { TextEngine::SetCurrent(nullptr); }

    // Rounds up to whole frames: 0.05 seconds make three frames, or a fourth if the sum of
    // sixtieths falls just short.
    void Frames(double seconds) {
        for (double passed = 0; passed < seconds; passed += 1.0 / 60) engine.Frame(1.0 / 60);
    }
    // Returns nothing because ASSERT_TRUE can only be used in a void function.
    void Start() {
        ads.SetSdkKey("stand-in-key");
        ads.SetUserId("Player-1234567");
        ads.Initialize();
        Frames(0.05);
        ASSERT_TRUE(ads.IsInitialized());
    }
    bool PanelShows() {
        interface.RebuildLayout();
        for (const auto& element : interface.DescribeVisible()) {
            if (element.text == "Ads/STAND_IN_TITLE") return true;
        }
        return false;
    }
};

using AdStandIn = AdsFixture;

TEST_F(AdStandIn, ARewardedAdShowsItsPanelForItsSecondsInRealTimeAndRewardsBeforeItHides) {
    Start();
    ads.rewarded.Load("rewarded-unit");
    EXPECT_FALSE(ads.rewarded.IsReady("rewarded-unit")) << "loading takes a frame";
    Frames(0.05);
    ASSERT_TRUE(ads.rewarded.IsReady("rewarded-unit"));

    engine.SetTimeScale(0);  // a paused game shows its ads all the same
    ads.rewarded.Show("rewarded-unit");
    EXPECT_TRUE(ads.IsShowing());
    EXPECT_FALSE(ads.rewarded.IsReady("rewarded-unit")) << "an ad shows once";
    // Stops 0.2 seconds before the end, and the 0.4 seconds further down go past it, so rounding
    // to whole frames cannot decide the outcome.
    Frames(ads.showSeconds - 0.2);
    EXPECT_TRUE(PanelShows());
    EXPECT_EQ(journal, (std::vector<std::string>{"rewarded loaded rewarded-unit", "rewarded shown rewarded-unit"}));
    Frames(0.4);
    EXPECT_FALSE(PanelShows());
    EXPECT_FALSE(ads.IsShowing());
    EXPECT_EQ(journal, (std::vector<std::string>{"rewarded loaded rewarded-unit", "rewarded shown rewarded-unit",
                                                 "rewarded reward rewarded-unit", "rewarded hidden rewarded-unit"}));
}

TEST_F(AdStandIn, EveryShowEndsHiddenWhateverBecomesOfIt) {
    ads.interstitial.Load("inter-unit");
    Frames(0.05);
    EXPECT_EQ(journal, std::vector<std::string>{"inter load failed inter-unit"}) << "before the start";
    journal.clear();
    Start();

    ads.interstitial.Load("some-other-unit");
    ads.interstitial.Show("inter-unit");
    Frames(0.05);
    EXPECT_EQ(journal, (std::vector<std::string>{"inter load failed some-other-unit", "inter show failed inter-unit",
                                                 "inter hidden inter-unit"}));
    journal.clear();

    // One ad at a time; and one whose panel goes with a scene load still ends, with its reward.
    ads.interstitial.Load("inter-unit");
    ads.rewarded.Load("rewarded-unit");
    Frames(0.05);
    ads.rewarded.Show("rewarded-unit");
    ads.interstitial.Show("inter-unit");
    // The result of Find is dereferenced at once and no frame has run since the show, so Show
    // itself has to create this object.
    engine.Destroy(*engine.Find("AdStandIn"));
    Frames(ads.showSeconds + 0.1);
    EXPECT_EQ(journal, (std::vector<std::string>{"inter loaded inter-unit", "rewarded loaded rewarded-unit",
                                                 "rewarded shown rewarded-unit", "inter show failed inter-unit",
                                                 "inter hidden inter-unit", "rewarded reward rewarded-unit",
                                                 "rewarded hidden rewarded-unit"}));
    EXPECT_TRUE(ads.interstitial.IsReady("inter-unit")) << "the refused ad is still there to show";
}

// The game asks the mediation for its units, and whether one runs at all before it asks for an ad.
TEST(AdMediation, TellsWhetherOneRunsAndGivesItsUnits) {
    Engine engine;
    EXPECT_FALSE(AdMediation::Running());
    {
        // Mediations nest: each becomes current when built and hands back to the one before it
        // when destroyed, so after the inner scope the outer units are found again.
        AdMediation outer{engine, {"inter-a", "rewarded-a"}};
        {
            AdMediation inner{engine, {"inter-b", "rewarded-b"}};
            EXPECT_TRUE(AdMediation::Running());
            EXPECT_EQ(Ads().GetAdUnits().interstitial, "inter-b") << "the latest one is current";
        }
        EXPECT_EQ(Ads().GetAdUnits().rewarded, "rewarded-a");
    }
    EXPECT_FALSE(AdMediation::Running());
}

TEST_F(AdStandIn, DoesNotStartWithoutItsKey) {
    ExpectError("without its key");
    ads.Initialize();
    Frames(0.05);
    EXPECT_FALSE(ads.IsInitialized());
}

}  // namespace
}  // namespace sw
