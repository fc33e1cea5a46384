/*
 * Builds small rigs in a bare engine and runs them in frames of 0.02 seconds to check the lure's
 * moves, the main fish's passes, the screen fade and the sliding panel. The base fixture supplies
 * the engine, the interface and the tweens, and the fixtures derived from it add one rig each in
 * SetUp. Tests change public fields or raise static events, let time pass with Seconds, then read
 * the rig's state. Events are counted through subscriptions that live as long as the fixture.
 */
#include <memory>

#include <gtest/gtest.h>

#include "boot/ScenesManager.h"
#include "fight/underwater/UnderwaterFish.h"
#include "fight/underwater/UnderwaterLure.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/scene/Engine.h"
#include "platform/tween/PathFollower.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Interface.h"
#include "platform/ui/Kit.h"
#include "ui/framework/SlidingPanelAnimation.h"

namespace sw {
namespace {

// The engine is declared first because tweens is built from it and because members are destroyed
// in reverse, so it outlives the other two. The destructor's body runs before any member goes,
// which takes the interface out of the engine while both still exist.
struct UnderwaterStage : testing::Test {
    Engine engine;
    Interface interface;
    Tweens tweens{engine};
    UnderwaterStage() { engine.AddModule(interface); }
    ~UnderwaterStage() override { engine.RemoveModule(interface); }

    void Seconds(double seconds) {
        // Adding 0.5 rounds to the nearest frame, so a product such as 14.999 still gives 15
        // frames. A time under 0.01 seconds runs no frame at all.
        for (int i = 0; i < static_cast<int>(seconds * 50 + 0.5); ++i) engine.Frame(0.02);
    }

    // The lure's rig: pivot, armature and root, with one model that blends as the real ones do, or none.
    ReelBaitControler& Lure(bool withModel) {
        return engine.Instantiate([&]() -> ReelBaitControler& {
            Object& pivot = engine.CreateObject("Pivot");
            Object& armature = engine.CreateObject("Armature", &pivot);
            Object& root = engine.CreateObject("Lure", &armature);
            if (withModel) {
                auto controller = std::make_shared<AnimatorController>();
                controller->AddFloat("xAxis").AddFloat("yAxis").AddFloat("blendTreeSpeed");
                controller->AddState("Swim", std::make_shared<AnimationClip>("Swim", 1.f, true));
                engine.CreateObject("Minnow", &root).AddComponent<Animator>().SetController(controller);
            }
            auto& lure = root.AddComponent<ReelBaitControler>();
            lure.fishBaitRoot = pivot;
            lure.hookArmatureRoot = armature;
            lure.baitRoot = root;
            return lure;
        });
    }
};

TEST_F(UnderwaterStage, EachLureMoveReplacesTheLastOfItsKindAndABaitWithoutAModelOnlyMovesTheArmature) {
    ReelBaitControler& lure = Lure(true);
    // The rig never sets baitModel, so a frame has to pass before the lure can be expected to have
    // found its model.
    Seconds(0.02);
    ASSERT_TRUE(lure.baitModel);
    // The reel check asks for a move at every physics step, some lasting a day: they must not pile up.
    for (int step = 0; step < 200; ++step) {
        // If these long moves did not replace each other, 200 of them would still be running after
        // the loop, far over the limit of five checked below.
        lure.DownBaitMoveContinous(100000, 1);
        lure.CenterBaitContinous(10, 0.5f, step % 2 == 0);
        Seconds(0.02);
    }
    // Pivot, armature, scale and the two blends.
    EXPECT_LE(tweens.Count(), 5u);

    ReelBaitControler& bare = Lure(false);
    Seconds(0.02);
    EXPECT_FALSE(bare.baitModel);
    EXPECT_EQ(bare.baitCategory, "");
    const Vec3 before = bare.hookArmatureRoot->GetLocalPosition();
    // The blend and scale calls below concern a model this lure lacks. They must pass without one,
    // while the armature still moves.
    bare.CenterBait();
    bare.UpBaitMove(0.5f);
    bare.DownBaitMove(0.5f);
    bare.SetBlendTreeAxisXValue(0.3f);
    bare.ChangeModelScale(2);
    Seconds(1);
    // Several moves overlap here, so this checks only that the armature has left its place, not
    // where it ends.
    EXPECT_NE(bare.hookArmatureRoot->GetLocalPosition(), before);
}

// The main fish on a straight run past the lure, with its loop, the place where it gathers and its bite's path.
struct MainFish : UnderwaterStage {
    MainFishFollowerController* fish = nullptr;
    Object* countdown = nullptr;
    int firstPasses = 0;
    // Declared after the counter it writes to, so the counter is set to zero before any event can
    // arrive and is still there when the subscription goes.
    Subscription passes = MainFishFollowerController::OnFishAttack.Subscribe([this] { ++firstPasses; });

    void SetUp() override {
        fish = &engine.Instantiate([&]() -> MainFishFollowerController& {
            const auto path = [&](const char* name, std::vector<Vec3> points, bool closed) -> PathComponent& {
                auto& made = engine.CreateObject(name).AddComponent<PathComponent>();
                made.SetPath(BezierPath(std::move(points), closed));
                return made;
            };
            Object& lure = engine.CreateObject("Lure");
            lure.SetPosition({0, 4, 0});
            // The third point passes 0.3 from the lure at (0, 4, 0), and the last lies beyond it,
            // so the run goes past the lure and does not end on it.
            PathComponent& start =
                path("StartingPath", {{16, 3, 0}, {8, 3.5f, 0}, {0, 4, 0.3f}, {-1.2f, 4, 0.6f}}, false);
            PathComponent& loop = path("MainPath", {{-4, 4, 1}, {2, 3, 3}, {4, 3, -2}}, true);
            Object& attack = engine.CreateObject("AttackPath");
            auto& route = engine.CreateObject("Route", &attack).AddComponent<PathComponent>();
            // Measured from the lure at (0, 4, 0), the first point matches the gathering place at
            // (5.2, 4, 0) and the last one is the lure itself.
            route.SetPath(BezierPath({{5.2f, 0, 0}, {2.5f, 0.2f, 0}, {0, 0, 0}}, false));
            Object& gather = engine.CreateObject("Gather");
            gather.SetPosition({5.2f, 4, 0});
            countdown = &engine.CreateObject("Countdown");
            // Hidden from the start, so a test that finds it active knows the run has shown it.
            countdown->SetActive(false);

            Object& root = engine.CreateObject("MainFish");
            Object& mover = engine.CreateObject("Mover", &root);
            auto& follower = mover.AddComponent<PathFollower>();
            follower.inPhysicsStep = true;
            follower.endOfPath = EndOfPath::Stop;
            Object& fixed = engine.CreateObject("FishFixedRoot", &mover);
            Object& model = engine.CreateObject("Fish", &fixed);
            fixed.SetActive(false);
            auto& controller = root.AddComponent<MainFishFollowerController>();
            controller.path = loop.GetObject();
            controller.AttackPath = attack;
            controller.pathsRoot = engine.CreateObject("Paths");
            controller.follower = follower;
            controller.fishModel = model;
            controller.fishFixedRoot = fixed;
            controller.fishAttackPosition = gather;
            // One object serves as bait, hook and look target, so the fish aims at a single fixed
            // point.
            controller.bait = lure;
            controller.hook = lure;
            controller.lookAtTarget = lure;
            controller.startingPath = start;
            // Taken from the path's measured length, so it follows changes to the points above. A
            // path 18 long gives 17.9, a distance reached just before the follower stops at the
            // end.
            controller.distanceToMainPath = start.Length() - 0.1f;
            controller.timer = *countdown;
            return controller;
        });
    }
};

TEST_F(MainFish, ItsFirstPassUnlocksTheReelAndShowsTheCountdownThenItCircles) {
    Seconds(9);
    EXPECT_TRUE(fish->isAttackRoutineDone);
    EXPECT_EQ(firstPasses, 1);
    EXPECT_TRUE(countdown->ActiveSelf());
    EXPECT_EQ(fish->follower->path, fish->mainPath);
    // The rig began with EndOfPath::Stop, so finding Loop shows that the follower was switched
    // over along with its path.
    EXPECT_EQ(fish->follower->endOfPath, EndOfPath::Loop);
}

TEST_F(MainFish, ACheckPassedDuringTheFirstPassLeavesTheCountdownHiddenAndTheFishBitesOnce) {
    // Going frame by frame stops the wait on the frame that finishes the first pass, so the times
    // below count from there. The limit is 1000 frames, 20 seconds.
    for (int i = 0; i < 1000 && !fish->isAttackRoutineDone; ++i) Seconds(0.02);
    ASSERT_TRUE(fish->isAttackRoutineDone);
    Seconds(1);
    fish->isSkillCheckDone = true;  // the reel check passes
    Seconds(6);
    EXPECT_FALSE(countdown->ActiveSelf());
    EXPECT_TRUE(fish->isFishPrepared);
    EXPECT_TRUE(fish->isDummyActive);
    EXPECT_FALSE(fish->fishFixedRoot->ActiveSelf());
    // The bite does not raise OnFishAttack again: the count stays at the one from the first pass.
    EXPECT_EQ(firstPasses, 1);
}

// A full-screen fade with its two colour changes, one of them held back by a delay.
struct Fade : UnderwaterStage {
    // The controller is given pointers to these, not copies, so they have to stay in place while
    // it runs.
    SingleTransitionDataSO cover, uncover;
    TransitionDataSO fades;
    TransitionController* controller = nullptr;
    int fadedIn = 0, fadedOut = 0;
    Subscription in = TransitionController::OnFadeInCompleted.Subscribe([this] { ++fadedIn; });
    Subscription out = TransitionController::OnFadeOutCompleted.Subscribe([this] { ++fadedOut; });

    void SetUp() override {
        cover.startColor = kBlack.WithAlpha(0);
        cover.endColor = kBlack;
        cover.time = 0.4f;
        cover.delay = 0.5f;
        uncover.startColor = kBlack;
        uncover.endColor = kBlack.WithAlpha(0);
        uncover.time = 0.3f;
        fades.fadeIn = &cover;
        fades.fadeOut = &uncover;
        Object& screen = ui::Screen("Fade", 1000).Add(ui::Panel("Curtain", {kClear}).Fill()).Build();
        controller = &engine.Instantiate([&]() -> TransitionController& {
            auto& fade = screen.AddComponent<TransitionController>();
            fade.transitionDataSO = &fades;
            fade.fadeImage = screen.FindChild("Curtain")->GetComponent<Image>();
            return fade;
        });
    }
    Color Curtain() const { return controller->fadeImage->color; }
};

TEST_F(Fade, ItCoversTheScreenWhenItStartsHoldingItsStartColourThroughTheDelayAndUncoversOnRequest) {
    // At 0.4 seconds the delay of 0.5 is still running, so the start colour must show. The next
    // wait brings the total to 1.0, past the end at 0.5 + 0.4 = 0.9.
    Seconds(0.4);
    EXPECT_EQ(Curtain(), cover.startColor);
    Seconds(0.6);
    EXPECT_EQ(Curtain(), kBlack);
    EXPECT_EQ(fadedIn, 1);
    TransitionController::FadeOut.Raise();
    Seconds(0.5);
    EXPECT_EQ(Curtain(), uncover.endColor);
    EXPECT_EQ(fadedOut, 1);
    // Gone with its scene, it hears no more requests.
    engine.Destroy(controller->GetObject());
    Seconds(0.02);
    TransitionController::FadeOut.Raise();
    Seconds(0.5);
    // The counter is still subscribed, so a controller that went on listening would have made this
    // 2.
    EXPECT_EQ(fadedOut, 1);
}

TEST_F(UnderwaterStage, ASlidingPanelPressedTwiceQuicklyEndsBackWhereItStarted) {
    Object& screen = ui::Screen("Side").Add(ui::Group("Anchor").At(600, 0), ui::Group("Panel").At(-300, 0)).Build();
    auto& panel = engine.Instantiate([&]() -> SlidingPanelAnimation& {
        auto& slide = screen.FindChild("Panel")->AddComponent<SlidingPanelAnimation>();
        slide.anchor = screen.FindChild("Anchor")->GetComponent<RectTransform>();
        slide.animationSpeed = 0.5f;
        return slide;
    });
    const auto x = [&] { return panel.GetComponent<RectTransform>()->GetAnchoredPosition().x; };
    Seconds(0.02);
    panel.OnButtonClick();
    // Long enough for the panel to leave -300, but the second press is meant to catch it on its
    // way to 600.
    Seconds(0.1);
    EXPECT_GT(x(), -300);
    panel.OnButtonClick();
    Seconds(1);
    EXPECT_FALSE(panel.isWindowOpened);
    // The panel must return to its first place, not to where the second press caught it. A start
    // position taken afresh at each press could leave it resting at, say, -120.
    EXPECT_FLOAT_EQ(x(), -300);
    panel.OnButtonClick();
    Seconds(1);
    EXPECT_TRUE(panel.isWindowOpened);
    EXPECT_FLOAT_EQ(x(), 600);
}

}  // namespace
}  // namespace sw
