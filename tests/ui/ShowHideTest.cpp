/*
 * Checks how a panel's alpha fade starts, gives way to an opposite change, runs in real time and
 * follows a state group. The fixture keeps one engine with the interface module registered, and
 * MakePanel creates a configured panel in it. Tests then let time pass in fixed frames and compare
 * the canvas group's alpha, the shown flag and counters bumped by completion listeners.
 */
#include <gtest/gtest.h>

#include "platform/tween/Tweens.h"
#include "platform/ui/Interface.h"
#include "platform/ui/Kit.h"
#include "ui/framework/AnimationGroups.h"

namespace sw {
namespace {

// Members are built from top to bottom, so the engine exists before tweens takes it and is
// destroyed last; the interface is unregistered in the destructor body, while both are still
// alive.
struct ShowHideFixture : testing::Test {
    Engine engine;
    Interface interface;
    Tweens tweens{engine};
    ShowHideFixture() { engine.AddModule(interface); }
    ~ShowHideFixture() override { engine.RemoveModule(interface); }

    void Seconds(double seconds) {
        // Rounds to whole frames of a sixtieth of a second: 0.15 s gives 9 frames, 0.5 s gives 30.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) engine.Frame(1.0 / 60);
    }
    // A panel with a fade, its flags set before its creation hook runs.
    template <class Setup>
    UI_AlphaShowHide& MakePanel(Setup setup) {
        Object& screen = ui::Screen("Screen").Build();
        return engine.Instantiate([&]() -> UI_AlphaShowHide& {
            Object& panel = engine.CreateObject("Panel", &screen);
            panel.AddComponent<RectTransform>();
            auto& fade = panel.AddComponent<UI_AlphaShowHide>();
            // Listeners belong in setup too: a completion raised during creation would be over
            // before a caller could listen on the returned panel.
            setup(fade);
            return fade;
        });
    }
};

using ShowHide = ShowHideFixture;

// Either flag ends in a visible panel, but only visibleOnStart makes it so at once, completion
// included. With showOnStart alone, alpha is 0 and no completion has come right after creation,
// and 30 frames later alpha is 1.
TEST_F(ShowHide, StartsAsItsTwoFlagsSay) {
    struct Case {
        bool showOnStart, visibleOnStart;
        bool shownAtOnce;  // shown right after creation, with its completion raised
        float alphaAtOnce;
    };
    for (const Case& c : {Case{true, true, true, 1}, Case{true, false, false, 0}, Case{false, true, true, 1},
                          Case{false, false, false, 0}}) {
        int completions = 0;
        auto& panel = MakePanel([&](UI_AlphaShowHide& fade) {
            fade.showOnStart = c.showOnStart;
            fade.visibleOnStart = c.visibleOnStart;
            fade.Listen(fade.onShowCompleted, [&] { ++completions; });
        });
        EXPECT_EQ(completions, c.shownAtOnce ? 1 : 0) << c.showOnStart << c.visibleOnStart;
        EXPECT_EQ(panel.canvasGroup->alpha, c.alphaAtOnce);
        Seconds(0.5);
        EXPECT_EQ(panel.canvasGroup->alpha, c.showOnStart || c.visibleOnStart ? 1 : 0) << "fades in at creation";
    }
}

TEST_F(ShowHide, AShowDuringAHideStopsItWithoutItsCompletionOrDestruction) {
    int hidden = 0;
    auto& panel = MakePanel([&](UI_AlphaShowHide& fade) {
        fade.visibleOnStart = true;
        fade.destroyOnHide = true;
        fade.Listen(fade.onHideCompleted, [&] { ++hidden; });
    });
    panel.TurnOff(false);
    // Nine frames must land inside the fade; the two bounds below prove the hide is still under
    // way when the show interrupts it.
    Seconds(0.15);
    const float halfway = panel.canvasGroup->alpha;
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 1);
    panel.TurnOn(false);
    // Long enough for the interrupted hide to have ended, so no completion and a living panel mean
    // it was really stopped.
    Seconds(0.5);
    EXPECT_EQ(hidden, 0);
    EXPECT_FALSE(panel.IsDestroyed());
    EXPECT_EQ(panel.canvasGroup->alpha, 1);

    // The Ref can be tested after the object is gone, which the plain reference cannot.
    // ChangeState flips the shown panel to hidden within the call, while the destruction is given
    // a few more frames.
    Ref<UI_AlphaShowHide> watched = panel;
    panel.ChangeState(true);
    EXPECT_FALSE(panel.IsShown);
    EXPECT_EQ(hidden, 1);
    Seconds(0.1);
    EXPECT_FALSE(watched) << "the completed hide destroyed the panel";
}

TEST_F(ShowHide, ShowsAndHidesInRealTimeWhileTheGameStandsStill) {
    auto& panel = MakePanel([](UI_AlphaShowHide&) {});
    // Frames still carry a sixtieth of a second each, but scaled time stands still, so a fade
    // measured in scaled time would stay at 0.
    engine.SetTimeScale(0);
    panel.TurnOn(false);
    Seconds(0.5);
    EXPECT_EQ(panel.canvasGroup->alpha, 1);
}

TEST_F(ShowHide, AStateGroupShowsWhenAChangeIsInBothLists) {
    FishingDataSO fishing;
    auto& panel = MakePanel([](UI_AlphaShowHide&) {});
    auto& group = engine.CreateObject("Group").AddComponent<UI_FishingStateAnimationsGroupManager>();
    group.fishingDataSO = &fishing;
    group.animations = {Ref<UI_DefaultAnimations>(panel)};
    group.showSequences = {{FishingState::Idle, FishingState::Idle}};
    group.hideSequences = {{FishingState::Idle, FishingState::Idle}, {FishingState::Idle, FishingState::Casting}};
    // The fields above were filled in after AddComponent, so the group is enabled afresh with them
    // in place.
    group.SetEnabled(false);
    group.SetEnabled(true);
    // Setting Idle here has to count as the change from Idle to Idle, which stands in both lists,
    // so the show must win. The next change, Idle to Casting, is only in the hide list.
    fishing.fishingStateData.SetFishingState(FishingState::Idle);
    EXPECT_TRUE(panel.IsShown);
    fishing.fishingStateData.SetFishingState(FishingState::Casting);
    EXPECT_FALSE(panel.IsShown);
}

}  // namespace
}  // namespace sw
