/*
 * Checks the components that animate one property of a UI element through numbered steps: their
 * start values, events, overlaps and failures. Each test builds a component on a bare element,
 * adds steps of a value, a duration and an optional delay, then calls a step by its index. Nothing
 * moves until the fixture advances the engine in frames of a sixtieth of a second. The checks read
 * the element's property before, during and after the run.
 */
#include <gtest/gtest.h>

#include "platform/tween/Tweens.h"
#include "platform/ui/Interface.h"
#include "platform/ui/Kit.h"
#include "support/ExpectedErrors.h"
#include "ui/framework/PropertyTweens.h"

namespace sw {
namespace {

struct PropertyTweens : testing::Test {
    Engine engine;
    Interface interface;
    Tweens tweens{engine};
    Object* screen = nullptr;
    PropertyTweens() {
        engine.AddModule(interface);
        screen = &ui::Screen("Screen").Build();
    }
    // The interface leaves the engine before the members are destroyed, which happens in reverse
    // order: tweens, interface, engine.
    ~PropertyTweens() override { engine.RemoveModule(interface); }

    void Seconds(double seconds) {
        // Adding 0.5 rounds to the nearest frame, so a product that lands just under a whole
        // number loses none: 0.4 seconds are 24 frames.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) engine.Frame(1.0 / 60);
    }
    // An element with a member set up before its creation hook runs.
    template <class Member, class Setup>
    Member& Make(Setup setup) {
        return engine.Instantiate([&]() -> Member& {
            Object& element = engine.CreateObject("Element", screen);
            element.AddComponent<RectTransform>();
            element.AddComponent<Image>();
            auto& member = element.AddComponent<Member>();
            setup(member);
            return member;
        });
    }
};

// The events of one step and of the component, in the order they were raised.
struct EventLog {
    std::vector<std::string> seen;
    // The listeners keep the address of this log, so it must outlive every event that the member
    // raises.
    void Watch(UIComponentAnimationBase& member, AnimationStep& step) {
        member.Listen(member.OnAnyEventCalled, [this] { seen.push_back("any called"); });
        member.Listen(step.OnEventCalled, [this] { seen.push_back("called"); });
        member.Listen(member.OnAnyEventStarted, [this] { seen.push_back("any started"); });
        member.Listen(step.OnEventStarted, [this] { seen.push_back("started"); });
        member.Listen(member.OnAnyEventCompleted, [this] { seen.push_back("any completed"); });
        member.Listen(step.OnEventCompleted, [this] { seen.push_back("completed"); });
    }
};

TEST_F(PropertyTweens, AStepRaisesItsEventsInOrderAndStartsAfterItsDelay) {
    auto& move = Make<UI_Rect_Move>([](UI_Rect_Move& m) {
        m.PositionOnAwake = Vec2{10, 0};
        // The step lasts half a second after a delay of half a second, so it runs from 0.5 to 1.0
        // after the call.
        m.AddStep({100, 0}, 0.5f, 0.5f).easeType = Ease::Linear;
    });
    EXPECT_EQ(move.target->GetAnchoredPosition(), (Vec2{10, 0})) << "the initial value is set at creation";
    EventLog log;
    log.Watch(move, move.animationData[0]);
    move.CallAnimation(0);
    EXPECT_EQ(log.seen, (std::vector<std::string>{"any called", "called"}));
    Seconds(0.4);
    EXPECT_EQ(log.seen.size(), 2u) << "nothing starts during the delay";
    EXPECT_EQ(move.target->GetAnchoredPosition().x, 10);
    // Now 0.8 seconds have passed, 0.3 of them moving. On a linear ease from 10 to 100 that is
    // about 64, so the step has started but not completed.
    Seconds(0.4);
    EXPECT_EQ(log.seen.size(), 4u);
    EXPECT_GT(move.target->GetAnchoredPosition().x, 10);
    Seconds(0.5);
    EXPECT_EQ(log.seen, (std::vector<std::string>{"any called", "called", "any started", "started", "any completed",
                                                  "completed"}));
    EXPECT_EQ(move.target->GetAnchoredPosition(), (Vec2{100, 0}));
}

TEST_F(PropertyTweens, AMoveAbandonsItsRunningStepWhileAScaleLetsItRunOn) {
    auto& move = Make<UI_Rect_Move>([](UI_Rect_Move& m) {
        m.AddStep({100, 0}, 0.5f);
        m.AddStep({0, 50}, 0.5f);
    });
    int firstCompleted = 0;
    move.Listen(move.animationData[0].OnEventCompleted, [&] { ++firstCompleted; });
    move.CallAnimation(0);
    Seconds(0.2);
    // Step 0 is 0.2 seconds into its 0.5. The move drops it for good: its completed event never
    // comes, though more than enough time follows.
    move.CallAnimation(1);
    Seconds(1);
    EXPECT_EQ(firstCompleted, 0);
    EXPECT_EQ(move.target->GetAnchoredPosition(), (Vec2{0, 50}));

    auto& scale = Make<UI_Rect_Scale>([](UI_Rect_Scale& s) {
        s.AddStep(Vec3{2}, 0.5f);
        s.AddStep(Vec3{3}, 0.2f);
    });
    int completions = 0;
    scale.Listen(scale.OnAnyEventCompleted, [&] { ++completions; });
    scale.CallAnimation(0);
    Seconds(0.1);
    // The new step runs from 0.1 to 0.3 and reaches 3, while the older one runs on to 0.5. From
    // 0.3 onwards only the older step writes, so the scale ends at 2.
    scale.CallAnimation(1);
    Seconds(1);
    EXPECT_EQ(completions, 2) << "both steps run to their ends";
    EXPECT_EQ(scale.GetObject().GetLocalScale(), Vec3{2}) << "the longer, older step writes last";
}

TEST_F(PropertyTweens, OnlyAMoveGoesOnToItsNextStepWrappingAtTheEnd) {
    auto& move = Make<UI_Rect_Move>([](UI_Rect_Move& m) {
        m.AddStep({10, 0}, 0.1f);
        m.AddStep({20, 0}, 0.1f);
    });
    move.CallAnimation(1);
    // Step 1 is the last of two, so the next index wraps to 0 and the element ends at 10 instead
    // of 20.
    move.CallNextAnimation();
    EXPECT_EQ(move.curId, 0);
    Seconds(0.3);
    EXPECT_EQ(move.target->GetAnchoredPosition().x, 10);

    auto& fade = Make<UI_Image_Fade>([](UI_Image_Fade& f) { f.AddStep(0.f, 0.1f); });
    // For a fade this call does nothing. Had step 0 run, the alpha would have reached 0 within the
    // 0.3 seconds.
    fade.CallNextAnimation();
    Seconds(0.3);
    EXPECT_EQ(fade.target->color.a, 1);
}

TEST_F(PropertyTweens, APunchEndsAtTheScaleItStartedFrom) {
    auto& punch = Make<UI_Rect_PunchScale>([](UI_Rect_PunchScale& p) { p.AddStep(Vec3{0.5f}, 0.4f); });
    // The scale changes after the component was created, so the punch must take its resting scale
    // when it is called, not at creation.
    punch.GetObject().SetLocalScale(Vec3{1.5f});
    punch.CallAnimation(0);
    Seconds(0.2);
    EXPECT_NE(punch.GetObject().GetLocalScale(), Vec3{1.5f});
    Seconds(0.4);
    EXPECT_EQ(punch.GetObject().GetLocalScale(), Vec3{1.5f});
}

TEST_F(PropertyTweens, EachMemberReachesItsStepsValue) {
    auto& color = Make<UI_Image_Color>([](UI_Image_Color& c) { c.AddStep(kBlack, 0.2f); });
    auto& group = engine.Instantiate([&]() -> UI_CanvasGroupAlpha& {
        Object& element = engine.CreateObject("Group", screen);
        element.AddComponent<RectTransform>();
        element.AddComponent<CanvasGroup>();
        auto& member = element.AddComponent<UI_CanvasGroupAlpha>();
        member.fadeValueOnAwake = 0.f;
        member.AddStep(0.75f, 0.2f);
        return member;
    });
    auto& words = engine.Instantiate([&]() -> UI_Text_Text& {
        Object& element = engine.CreateObject("Words", screen);
        element.AddComponent<RectTransform>();
        element.AddComponent<Text>();
        auto& member = element.AddComponent<UI_Text_Text>();
        member.textValueOnAwake = "old";
        member.AddStep("new words", 0.2f);
        return member;
    });
    auto& rotation = Make<UI_Rect_Rotation>([](UI_Rect_Rotation& r) { r.AddStep({0, 0, 90}, 0.2f); });
    EXPECT_EQ(group.target->alpha, 0);
    EXPECT_EQ(words.target->GetText(), "old");
    UI_ComponentAnimation_GroupCall& all = screen->AddComponent<UI_ComponentAnimation_GroupCall>();
    // Four kinds of component share one call, which runs step 0 on each of them. The steps all
    // last 0.2 seconds, so the check at 0.1 falls halfway through.
    all.animationComponents = {color, group, words, rotation};
    all.CallAnimationForAll(0);
    Seconds(0.1);
    EXPECT_NE(words.target->GetText(), "new words") << "typed over the duration";
    Seconds(0.3);
    EXPECT_EQ(color.target->color, kBlack);
    EXPECT_FLOAT_EQ(group.target->alpha, 0.75f);
    EXPECT_EQ(words.target->GetText(), "new words");
    EXPECT_NEAR(rotation.GetObject().GetLocalEulerAngles().z, 90, 0.01);
}

TEST_F(PropertyTweens, AMissingTargetOrStepIsLoggedAndLeftInert) {
    // The error is expected before the component is made, ahead of anything that could log it. The
    // element has an image but no slider.
    ExpectError("Slider is null");
    auto& noSlider = Make<UI_Slider_Value>([](UI_Slider_Value& s) { s.AddStep(1.f, 0.1f); });
    int called = 0;
    noSlider.Listen(noSlider.OnAnyEventCalled, [&] { ++called; });
    noSlider.CallAnimation(0);
    EXPECT_EQ(called, 0);
    EXPECT_FALSE(noSlider.currentTween.IsActive());

    ExpectError("has no step 3");
    ExpectError("has no step -1");
    auto& fade = Make<UI_Image_Fade>([](UI_Image_Fade& f) { f.AddStep(0.f, 0.1f); });
    fade.Listen(fade.OnAnyEventCalled, [&] { ++called; });
    // The only valid index is 0, so 3 lies above the range and -1 below it. Neither may raise the
    // called event or start a tween.
    fade.CallAnimation(3);
    fade.CallAnimation(-1);
    EXPECT_EQ(called, 0);
    Seconds(0.2);
    EXPECT_EQ(fade.target->color.a, 1);
}

TEST_F(PropertyTweens, DestroyingAMemberStopsItsTweens) {
    auto& group = engine.Instantiate([&]() -> UI_CanvasGroupAlpha& {
        Object& element = engine.CreateObject("Group", screen);
        element.AddComponent<RectTransform>();
        element.AddComponent<CanvasGroup>();
        auto& member = element.AddComponent<UI_CanvasGroupAlpha>();
        member.AddStep(0.f, 0.5f);
        return member;
    });
    // The canvas group is kept by itself because only the animating component is destroyed, and
    // its target can still be read afterwards.
    CanvasGroup& canvasGroup = *group.target;
    group.CallAnimation(0);
    Seconds(0.1);
    engine.Destroy(group);
    Seconds(0.1);
    // The value is taken some frames after the destruction, so it can be compared with the value
    // half a second later, when the fade would have ended.
    const float left = canvasGroup.alpha;
    Seconds(0.5);
    EXPECT_EQ(canvasGroup.alpha, left);
    // A value above 0 shows that the fade was cut short; a finished one would also stand still,
    // but at 0.
    EXPECT_GT(left, 0);
}

}  // namespace
}  // namespace sw
