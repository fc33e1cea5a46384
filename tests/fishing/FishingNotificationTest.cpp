/*
 * Checks that a notice takes its words and gradient from the entry for its state, and that it goes
 * by itself after a delay. Show builds a notice as a template instance in a bare engine and
 * initializes it, and Seconds then runs the frames in which the delay passes.
 */
#include <gtest/gtest.h>

#include "fishing/FishingNotification.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Interface.h"
#include "platform/ui/Kit.h"

namespace sw {
namespace {

struct FishingNotification : testing::Test {
    Engine engine;
    Interface interface;
    Tweens tweens{engine};
    FishingNotification() { engine.AddModule(interface); }
    // The interface is destroyed before the engine, so it is taken out of it first.
    ~FishingNotification() override { engine.RemoveModule(interface); }

    void Seconds(double seconds) {
        // Adding 0.5 rounds to the nearest count, so 0.9 s gives 54 frames even if the product
        // falls just short.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) engine.Frame(1.0 / 60);
    }
    // A banner whose template knows the missed float only, shown for the state given.
    Ref<FishingNotificationUI> Show(FishingNotificationState state) {
        auto& notification = engine.Instantiate([&]() -> FishingNotificationUI& {
            Object& banner = ui::Screen("Notice").Add(ui::Literal("Text", "template words", {})).Build();
            auto& made = banner.AddComponent<FishingNotificationUI>();
            made.notificationText = banner.FindDescendant("Text")->GetComponent<Text>();
            made.hideDelay = 1;
            made.fishingNotificationStateData[FishingNotificationState::COARSE_FLOAT_JAM_FAIL] = {
                "Missed", "#FFFFFF,#FFC9C2", {}, kWhite, kBlack, {}};
            return made;
        });
        notification.Initialize(state);
        // A Ref lets the test see that the notice is gone, as it then turns false.
        return Ref<FishingNotificationUI>(notification);
    }
};

TEST_F(FishingNotification, SaysItsStateInItsGradientAndKeepsTheTemplatesWordsForAnUnknownOne) {
    const Ref<FishingNotificationUI> missed = Show(FishingNotificationState::COARSE_FLOAT_JAM_FAIL);
    EXPECT_EQ(missed->notificationText->GetText(), "<gradient=#FFFFFF,#FFC9C2>Missed</gradient>");
    const Ref<FishingNotificationUI> towing = Show(FishingNotificationState::TOWING_FAIL);
    EXPECT_EQ(towing->notificationText->GetText(), "template words");
}

TEST_F(FishingNotification, GoesAfterItsDelayOfGameTime) {
    const Ref<FishingNotificationUI> shown = Show(FishingNotificationState::COARSE_FLOAT_JAM_FAIL);
    Seconds(0.9);
    EXPECT_TRUE(shown);
    engine.SetTimeScale(0);
    Seconds(1);
    EXPECT_TRUE(shown) << "a stopped game keeps it";
    engine.SetTimeScale(1);
    // Game time is now 0.9 + 0.3 = 1.2 s, past the delay of 1 s; the second spent at time scale 0
    // adds nothing.
    Seconds(0.3);
    EXPECT_FALSE(shown);
}

}  // namespace
}  // namespace sw
