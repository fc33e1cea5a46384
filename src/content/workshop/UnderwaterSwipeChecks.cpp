/*
 * Builds the swipe checks of the underwater workshop on a given stage: a row of arrows, a double
 * swipe, and a reel steered by buttons or a wheel. BuildSwipeCheck makes the lure first and then
 * runs one builder. Each builder composes a UI tree, looks its parts up again by name, hands them
 * to the check's component and adds a CheckOutcome outside the part that gets hidden. The arrow
 * row and the reel swing the lure through GiveLure, while the double swipe leaves it alone.
 */
#include <cmath>
#include <functional>
#include <memory>

#include "content/underwater/LureModels.h"
#include "content/underwater/UnderwaterContent.h"
#include "content/workshop/UnderwaterCheckParts.h"
#include "fight/underwater/SwipeChecks.h"
#include "fight/underwater/SwipeReel.h"
#include "fight/underwater/UnderwaterLure.h"
#include "fishing/input/InputHandlers.h"
#include "fishing/input/SwipeDetectors.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "ui/Theme.h"

namespace sw::content::underwater {
namespace {

// The workshop has no stage to end: this shows how a check came out, and after a miss puts the check away as the
// way back to the level would.
class CheckOutcome : public Component {
public:
    // Asked in each update until one answers true, passed before failed, so a pass wins when both
    // hold at once. Either may stay empty and then never decides the outcome.
    std::function<bool()> passed, failed;
    // Each is tested before use, so a builder may leave some unset. The arrow row sets only check,
    // because its controller holds the two signs itself.
    Ref<Object> great, missed, check;

protected:
    void OnUpdate() override {
        if (done) return;
        if (passed && passed()) {
            done = true;
            if (great) great->SetActive(true);
        } else if (failed && failed()) {
            done = true;
            if (missed) missed->SetActive(true);
            // The sign and the check stay up together for a delay of 1. The callback tests check
            // again, as the object may have gone by then.
            Invoke(1, [this] {
                if (check) check->SetActive(false);
            });
        }
    }

private:
    // Set by the first outcome and never cleared, so polling ends, at most one sign is shown and
    // the delayed hiding is scheduled once.
    bool done = false;
};

// The lure that the swipes swing: a pivot that turns it, an armature that carries it to the sides and up and down,
// and an animator of its wobble, whose floats and flags the reel sets.
struct LureRig {
    // The pointers own nothing, since the engine creates the objects. GiveLure dereferences all
    // six without a test, so a rig must come from BuildLure and not be left at its defaults.
    Object* pivot = nullptr;
    Object* armature = nullptr;
    Object* left = nullptr;
    Object* right = nullptr;
    Object* centre = nullptr;
    Animator* anim = nullptr;
};

// The rotation track is addressed by the name in model. BuildLure puts the animator on the parent
// of the group with that name, so the wobble turns the model while the parent keeps its own angles
// and scale.
std::shared_ptr<AnimatorController> WobbleController(const std::string& model) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddFloat("xAxis")
        .AddFloat("yAxis", 0.7f)
        .AddFloat("shakeSpeed", 1)
        .AddBool("isLeft")
        .AddBool("isRight");
    auto wobble = std::make_shared<AnimationClip>("Wobble", 0.9f, true);
    wobble->Rotation(model).Sample(16, [](float t) {
        // One full turn of the phase spans the clip's 0.9, so the loop closes without a jump: z is
        // 10 * sin(1.1), about 8.9 degrees, at both ends and about -8.9 halfway.
        const float phase = 2 * kPi * t / 0.9f;
        return Vec3{6 * std::sin(phase), 0, 10 * std::sin(phase + 1.1f)};
    });
    controller->AddState("Wobble", wobble).speedParameter = "shakeSpeed";
    return controller;
}

// The order of parents matters. The root fixes the place, the pivot turns below it, and the
// armature moves below the pivot. The borders and the centre are siblings of the armature, so they
// turn with the pivot but stay put when the armature moves, which leaves limits 0.3 to either
// side.
LureRig BuildLure() {
    Engine& engine = Engine::Current();
    Object& daylight = engine.CreateObject("Daylight");
    daylight.SetEulerAngles({60, -30, 0});
    auto& lamp = daylight.AddComponent<Light>();
    lamp.color = Rgb(0xCFEDE6);
    lamp.intensity = 1.4f;
    lamp.shadows = false;

    BuildDriftingSpecks(nullptr, {0, 0, 6}, {14, 8, 8}, 14, Rgb(0xBFE8E0));

    LureRig rig;
    Object& root = engine.CreateObject("LureRig");
    root.SetPosition({0.95f, 0.4f, 2.6f});
    rig.pivot = &engine.CreateObject("BaitPivot", &root);
    rig.armature = &engine.CreateObject("HookArmature", rig.pivot);
    rig.left = &engine.CreateObject("LeftBaitBorder", rig.pivot);
    rig.left->SetLocalPosition({-0.3f, 0, 0});
    rig.right = &engine.CreateObject("RightBaitBorder", rig.pivot);
    rig.right->SetLocalPosition({0.3f, 0, 0});
    rig.centre = &engine.CreateObject("Centre", rig.pivot);
    Object& lure = engine.CreateObject("Lure", rig.armature);
    // Seen from the side, nose to the right.
    lure.SetLocalEulerAngles({0, 90, 0});
    lure.SetLocalScale(Vec3{5});
    const LureGroupLook& look = LureGroupLooks().front();
    TwitchBaitGroup& model = BuildLureGroup(look, lure);
    model.GetObject().SetActive(true);
    auto& anim = lure.AddComponent<Animator>();
    anim.SetController(WobbleController(look.groupName));
    rig.anim = &anim;
    return rig;
}

// Hands a reel the lure that it swings.
void GiveLure(ReelControler& reel, const LureRig& rig) {
    reel.hookArmatureRoot = *rig.armature;
    reel.fishBaitRoot = *rig.pivot;
    reel.leftBaitBorder = *rig.left;
    reel.rightBaitBorder = *rig.right;
    reel.center = *rig.centre;
    reel.anim = *rig.anim;
    reel.fishBaitRotationL = {0, 0, 14};
    reel.fishBaitRotationR = {0, 0, -14};
}

// A reel on an object of its own that only lends the swipe sequence its lure moves.
ReelControler& LureMoves(const LureRig& rig) {
    Object& holder = Engine::Current().CreateObject("LureMoves");
    // Switched off before the component is added, so this reel does not run by itself. It gets
    // only the lure's parts, and its bar, stripe and timer fields stay unset, so the holder has to
    // remain inactive.
    holder.SetActive(false);
    auto& reel = holder.AddComponent<ReelControler>();
    GiveLure(reel, rig);
    return reel;
}

// The countdown's plate at the top of the stage.
ui::Element Countdown(std::string name) {
    // The label is named Text under either plate, and the builders find it by that name.
    // CountdownLabel(0) fills it until the check writes a time.
    const Theme& theme = GetTheme();
    return ui::Panel(std::move(name), theme.card)
        .Anchor(Anchor::kTop, Anchor::kTop)
        .At(0, -40)
        .Size(300, 96)
        .PassTouches()
        .Add(ui::Icon("Clock", "fight/clock", {56, 56}).Anchor(Anchor::kLeft).At(48, 0).PassTouches(),
             ui::Literal("Text", CountdownLabel(0), theme.heading)
                 .Anchor(Anchor::kCenter)
                 .At(30, 0)
                 .Size(200, 80)
                 .Align(HorizontalAlignment::Center)
                 .PassTouches());
}

// --- The swipe sequence ---

constexpr float kRowReach = 600;  // the slots' borders either side of the row's middle
constexpr float kArrowSize = 150;
// The row's x per difficulty, which centres its first difficulty + 2 slots.
const std::vector<float> kRowStarts{400, 300, 200, 100};

// The sprite points up when it is not turned, and a positive z turns it anticlockwise, so left is
// 90 and right -90. Up breaks out to the zero vector at the end, which also answers a value
// outside the four.
Vec3 AnglesOf(SwipeDirection direction) {
    switch (direction) {
        case SwipeDirection::LeftSwipe: return {0, 0, 90};
        case SwipeDirection::RightSwipe: return {0, 0, -90};
        case SwipeDirection::DownSwipe: return {0, 0, 180};
        case SwipeDirection::UpSwipe: break;
    }
    return Vec3{0};
}

// One look of an arrow: a disc with the arrow, or the tick once it is done.
ui::Element ArrowLook(std::string name, SwipeDirection direction, Color fill, Color edge, Color tint, bool done) {
    const Sprite icon = done ? Sprite("underwater/swipe-done") : Sprite("underwater/swipe-arrow");
    const Vec3 angles = done ? Vec3{0} : AnglesOf(direction);
    return Disc(std::move(name), kArrowSize, fill, 5, edge)
        .PassTouches()
        .Add(
            ui::Icon("Icon", icon, {96, 96}).Anchor(Anchor::kCenter).PassTouches().Then([angles, tint](Object& object) {
                // Runs when the element is built, after ArrowLook has returned, which is why
                // angles and tint are captured by value.
                object.SetLocalEulerAngles(angles);
                object.GetComponent<Image>()->color = tint;
            }));
}

// The detectors of the four ways a finger may swipe, each telling the arrow its way.
void BindSwipes(Object& object, ArrowDirectionalSwipe& arrow) {
    // Least travel along the swipe's own axis and greatest stray across it. A movement of (-100,
    // 30) fits only the left detector: -100 is beyond -70 and 30 is within 220, while right needs
    // x of at least 70 and up or down a y of at least 70 either way.
    constexpr float kLeast = 70, kDrift = 220;
    struct Way {
        float minX, maxX, minY, maxY;
        void (ArrowDirectionalSwipe::*report)();
    };
    for (const Way& way : {Way{-1e5f, -kLeast, -kDrift, kDrift, &ArrowDirectionalSwipe::SwipedLeft},
                           Way{kLeast, 1e5f, -kDrift, kDrift, &ArrowDirectionalSwipe::SwipedRight},
                           Way{-kDrift, kDrift, kLeast, 1e5f, &ArrowDirectionalSwipe::SwipedUp},
                           Way{-kDrift, kDrift, -1e5f, -kLeast, &ArrowDirectionalSwipe::SwipedDown}}) {
        auto& detector = object.AddComponent<SwipeCustomDetector>();
        detector.minXDelta = way.minX;
        detector.maxXDelta = way.maxX;
        detector.minYDelta = way.minY;
        detector.maxYDelta = way.maxY;
        detector.expireSwipe = false;
        // The member pointer is copied because way ends with its turn of the loop. The arrow is
        // held by reference, which relies on it sharing one object with the detector.
        arrow.Listen(detector.OnSwipeSuccessful, [&arrow, report = way.report] { (arrow.*report)(); });
    }
}

// Keeps only the direction, so the builder can be called later and repeatedly, each call making a
// new arrow under the given parent and reading the theme at that moment.
TemplateBuilder ArrowTemplate(SwipeDirection direction) {
    return [direction](Object* parent) -> Object& {
        const Theme& theme = GetTheme();
        const Theme::Palette& colors = theme.colors;
        ui::Element glow = Disc("Glow", kArrowSize + 44, kClear, 6, colors.amber.WithAlpha(0.8f)).PassTouches();
        Object& arrow =
            ui::Group(fmt::format("Arrow{}", static_cast<int>(direction)))
                .Anchor(Anchor::kCenter)
                .Size(kArrowSize, kArrowSize)
                .Add(ArrowLook("before", direction, colors.panelLight.WithAlpha(0.85f), colors.panelBorder,
                               colors.textMuted, false),
                     ArrowLook("clearing", direction, colors.amber, colors.amberDark, colors.text, false)
                         .Add(std::move(glow)),
                     ArrowLook("cleared", direction, colors.positive.Shaded(0.8f), colors.positive, colors.text, true))
                .Build(parent);
        auto& swipe = arrow.AddComponent<ArrowDirectionalSwipe>();
        swipe.swipeDirection = direction;
        // The three looks are found by the names given in the tree above and dereferenced without
        // a test, so a look renamed there must be renamed here too.
        swipe.beforeClearingImg = *arrow.FindChild("before");
        swipe.clearingImg = *arrow.FindChild("clearing");
        swipe.clearedImg = *arrow.FindChild("cleared");
        Object& blinking = *swipe.clearingImg->FindChild("Glow");
        swipe.blinkAnim = blinking.AddComponent<BlinkingAnim>();
        BindSwipes(arrow, swipe);
        return arrow;
    };
}

// Composes the tree first and wires it afterwards, since the fields need built objects. The
// difficulty runs from 1 to 4, as many as kRowStarts has entries. Each step takes 1.5 off the
// time, so 3 gives 8 - 3 = 5.
void BuildSwipeSequence(int difficulty, Object& stage, const LureRig& rig) {
    const Theme& theme = GetTheme();
    const Color amber = theme.colors.amber;
    Object& root =
        ui::Group("SwipeSequence")
            .Fill()
            .Add(Countdown("Timer"),
                 ui::Group("Row")
                     .Anchor(Anchor::kCenter)
                     .At(0, -250)
                     .Size(2 * kRowReach, kArrowSize)
                     .Add(ui::Group("LeftBorder").Anchor(Anchor::kCenter).At(-kRowReach, 0).Size(4, 4),
                          ui::Group("RightBorder").Anchor(Anchor::kCenter).At(kRowReach, 0).Size(4, 4),
                          ui::Group("Arrows").Fill()),
                 ui::Icon("Prompt", "underwater/swipe-arrow", {110, 110})
                     .Anchor(Anchor::kCenter)
                     .At(0, -70)
                     .PassTouches()
                     .Then([amber](Object& object) { object.GetComponent<Image>()->color = amber.WithAlpha(0.75f); }),
                 Caption("Hint", "Workshop/SWIPES_HINT", 150),
                 Result("GREAT_BG", "Workshop/GREAT", theme.colors.positive).At(0, -70),
                 Result("MISSED_BG", "Workshop/MISSED", theme.colors.negative).At(0, -70))
            .Build(&stage);
    // The controller sits on Row, and the timer, hint and signs are Row's siblings, so hiding Row
    // after a miss leaves the sign on screen.
    Object& row = *root.FindChild("Row");
    auto& prompt = root.FindChild("Prompt")->AddComponent<ArrowPromptTooltip>();
    auto& sequence = row.AddComponent<SpinningSwipesController>();
    // The starts suit six slots 200 wide across the 1200 between the borders. Difficulty 1 uses
    // three, at 400, 600 and 800 from the left border, and difficulty 4 uses all six, from 100 to
    // 1100; both centre on 600.
    sequence.startingPositionList = kRowStarts;
    sequence.ArrowPosition.resize(6);
    sequence.activeArrowScale = Vec3{1.25f};
    sequence.canvas = *row.FindChild("Arrows");
    sequence.leftBorder = row.FindChild("LeftBorder")->GetComponent<RectTransform>();
    sequence.rightBorder = row.FindChild("RightBorder")->GetComponent<RectTransform>();
    sequence.text = root.FindDescendant("Text")->GetComponent<Text>();
    // Harder levels leave less time for the row.
    sequence.timerValue = 8 - 1.5f * static_cast<float>(difficulty - 1);
    sequence.isTimerOn = true;
    sequence.MISSED = *root.FindChild("MISSED_BG");
    sequence.GREAT = *root.FindChild("GREAT_BG");
    sequence.timerObject = *root.FindChild("Timer");
    sequence.prompt = prompt;
    sequence.reelControler = LureMoves(rig);
    for (const SwipeDirection direction :
         {SwipeDirection::LeftSwipe, SwipeDirection::RightSwipe, SwipeDirection::DownSwipe, SwipeDirection::UpSwipe}) {
        sequence.ArrowTemplatesList.push_back(ArrowTemplate(direction));
    }
    prompt.swipesController = sequence;
    auto& outcome = root.AddComponent<CheckOutcome>();
    // The active sign is the signal of a miss here. The Ref is copied into the callback, which
    // outlives this function, and is tested first in case the sign has gone.
    const Ref<Object> missed = sequence.MISSED;
    outcome.failed = [missed] { return missed && missed->ActiveSelf(); };
    outcome.check = row;
}

// --- The double swipe ---

ui::Element SwipeUpArrow(std::string name, float x) {
    // Two copies of the unturned sprite, 80 apart with the lower one half transparent, point the
    // way up. The position set here is provisional, as BuildDoubleSwipe anchors each arrow anew.
    const Theme& theme = GetTheme();
    return ui::Group(std::move(name))
        .Anchor(Anchor::kCenter)
        .At(x, -120)
        .Size(200, 260)
        .Add(
            Disc("Plate", 200, theme.colors.ink.WithAlpha(0.45f), 5, theme.colors.panelBorder).At(0, -30).PassTouches(),
            ui::Icon("Upper", "underwater/swipe-arrow", {130, 130}).Anchor(Anchor::kCenter).At(0, 10).PassTouches(),
            ui::Icon("Lower", "underwater/swipe-arrow", {130, 130})
                .Anchor(Anchor::kCenter)
                .At(0, -70)
                .PassTouches()
                .Then([](Object& object) { object.GetComponent<Image>()->color = kWhite.WithAlpha(0.5f); }));
}

// The hint and signs go under the stage and the arrows under the stage's parent. The outcome sits
// on the first tree and hides the second, so the missed sign outlasts the arrows. The time to
// react is 9, 7.5, 6 and 4.5 for difficulties 1 to 4.
void BuildDoubleSwipe(int difficulty, Object& stage) {
    const Theme& theme = GetTheme();
    // The arrows stand on either half of the whole screen, whatever its width, so they are made beside the stage.
    Object& holder = ui::Group("DoubleSwipeStage")
                         .Fill()
                         .Add(Caption("Hint", "Workshop/DOUBLE_SWIPE_HINT", 50),
                              Result("GREAT_BG", "Workshop/GREAT", theme.colors.positive).At(0, -70),
                              Result("MISSED_BG", "Workshop/MISSED", theme.colors.negative).At(0, -70))
                         .Build(&stage);
    // The stage must have a parent, since the result is dereferenced at once.
    Object& screen = *stage.GetParent();
    Object& both =
        ui::Group("DoubleSwipe").Fill().Add(SwipeUpArrow("LeftArrow", 0), SwipeUpArrow("RightArrow", 0)).Build(&screen);
    auto& check = both.AddComponent<DoubleSwipeFish>();
    check.timeForReaction = 9 - 1.5f * static_cast<float>(difficulty - 1);
    for (const bool left : {true, false}) {
        Object& arrow = *both.FindChild(left ? "LeftArrow" : "RightArrow");
        auto* rect = arrow.GetComponent<RectTransform>();
        // A quarter in from each side, low enough on the left to stand clear of the choices.
        rect->SetAnchors(left ? Vec2{0.25f, 0} : Vec2{0.75f, 0});
        // Measured from the new anchor on the bottom edge, this replaces the place given by
        // SwipeUpArrow. On a screen 1000 wide the arrows stand at 250 and 750, 190 above the edge.
        rect->SetAnchoredPosition({0, 190});
        auto& up = arrow.AddComponent<ArrowSwipeUp>();
        up.isLeft = left;
        up.targetY = 70;
    }
    auto& outcome = holder.AddComponent<CheckOutcome>();
    // The Ref is tested before each read, so both callbacks answer false once the component is
    // gone and the outcome simply waits.
    const Ref<DoubleSwipeFish> watched = check;
    outcome.passed = [watched] { return watched && watched->isSwiped; };
    outcome.failed = [watched] { return watched && watched->HasFailed(); };
    outcome.great = *holder.FindChild("GREAT_BG");
    outcome.missed = *holder.FindChild("MISSED_BG");
    outcome.check = both;
}

// --- The swipe reel ---

constexpr float kBarReach = 290;

// A round button held down to steer, with the ring that blinks over it as a hint.
ui::Element SteerButton(std::string name, Sprite icon, float x, bool left) {
    const Theme& theme = GetTheme();
    ui::PanelStyle circle = theme.round.panel;
    // Half of the 200 wide button, which makes the panel a circle. The hint ring of 236 stands 18
    // outside it all round.
    circle.cornerRadius = 100;
    return ui::Panel(std::move(name), circle)
        .Anchor(Anchor::kBottom, Anchor::kBottom)
        .At(x, 60)
        .Size(200, 200)
        .Add(ui::Icon("Icon", std::move(icon), {110, 110}).Anchor(Anchor::kCenter).PassTouches(),
             Disc("Hint", 236, kClear, 8, theme.colors.amber).PassTouches())
        .Then([left](Object& object) {
            auto& button = object.AddComponent<HoldButton>();
            auto& input = object.AddComponent<SwipesInputHandler>();
            // The pressed flag is passed on as it comes, so the handler hears of a release too.
            // The input is captured by reference because it sits on the same object as the button.
            button.Listen(button.onHold, [&input, left](bool pressed) {
                if (left) {
                    input.OnSwipeLeftButton(pressed);
                } else {
                    input.OnTowRightButton(pressed);
                }
            });
        })
        .Finally(
            [](Object& object) { object.GetComponent<HoldButton>()->targetGraphic = object.GetComponent<Image>(); });
}

// One bar, timer and pair of signs serve both kinds of reel; wheel selects the controls, the hint,
// the steering components and the starting isHookOnPosition.
void BuildSwipeReel(int difficulty, bool wheel, Object& stage, const LureRig& rig) {
    const Theme& theme = GetTheme();
    const Theme::Palette& colors = theme.colors;
    ui::Element controls = ui::Group("Controls").Fill();
    if (wheel) {
        controls.Add(
            ui::Panel("Wheel", {colors.ink.WithAlpha(0.55f), std::nullopt, 125, 6, colors.panelBorder})
                .Anchor(Anchor::kBottom, Anchor::kBottom)
                .At(0, 30)
                .Size(250, 250)
                .Add(ui::Icon("Spokes", "underwater/reel-wheel", {226, 226}).Anchor(Anchor::kCenter).PassTouches()));
    } else {
        controls.Add(SteerButton("LeftButton", "fight/arrow-left", -360, true),
                     SteerButton("RightButton", "fight/arrow-right", 360, false));
    }
    // The borders lie 290 either side of the middle. A stripe 150 wide centred on one ends at 365,
    // inside the bar's half width of 380.
    Object& root =
        ui::Group("SwipeReel")
            .Fill()
            .Add(Countdown("TimeBG"),
                 ui::Panel("Bar", {colors.ink.WithAlpha(0.6f), std::nullopt, 30, 4, colors.panelBorder})
                     .Anchor(Anchor::kCenter)
                     .At(0, -40)
                     .Size(2 * kBarReach + 180, 140)
                     .PassTouches()
                     .Add(ui::Panel("Track", {colors.panelLight, colors.panel, 16, 2, colors.panelBorder})
                              .Anchor(Anchor::kCenter)
                              .Size(2 * kBarReach + 120, 40)
                              .PassTouches(),
                          ui::Group("LeftBorder").Anchor(Anchor::kCenter).At(-kBarReach, 0).Size(4, 4),
                          ui::Group("RightBorder").Anchor(Anchor::kCenter).At(kBarReach, 0).Size(4, 4),
                          ui::Panel("TargetStripe",
                                    {colors.positive.WithAlpha(0.35f), std::nullopt, 18, 4, colors.positive})
                              .Anchor(Anchor::kCenter)
                              .Size(150, 110)
                              .PassTouches()
                              .Add(ui::Panel("Progress", {colors.positive.WithAlpha(0.75f), std::nullopt, 14})
                                       .Fill(4, 4, 4, 4)
                                       .PassTouches(),
                                   ui::Icon("FishSprite", "fight/fish", {84, 84}).Anchor(Anchor::kCenter).PassTouches())
                              .With<RectTrigger>()
                              .Then([](Object& stripe) { stripe.SetLayer(ReelControler::kInterfaceLayer); }),
                          ui::Panel("Marker", {colors.amber.WithAlpha(0.25f), std::nullopt, 12, 6, colors.amber})
                              .Anchor(Anchor::kCenter)
                              .Size(64, 128)
                              .PassTouches()
                              .With<RectTrigger>()),
                 std::move(controls),
                 Caption("Hint", wheel ? "Workshop/REEL_WHEEL_HINT" : "Workshop/SWIPE_REEL_HINT", 150),
                 // Below the bar, where the controls were: they go once the reel is answered.
                 Result("GREAT_BG", "Workshop/GREAT", colors.positive).At(0, -200),
                 Result("MISSED_BG", "Workshop/MISSED", colors.negative).At(0, -200))
            .Build(&stage);
    Object& bar = *root.FindChild("Bar");
    Object& stripe = *bar.FindChild("TargetStripe");
    auto* progress = stripe.FindChild("Progress")->GetComponent<Image>();
    // The fill amount has an effect only on an image of the Filled type. It starts at 0, so the
    // stripe shows no progress before the reel runs.
    progress->type = Image::Type::Filled;
    progress->fillMethod = Image::FillMethod::Vertical;
    progress->SetFillAmount(0);
    Object& marker = *bar.FindChild("Marker");
    // Switched off before the reel is added and on again at the end, so that the reel first runs
    // with its borders, stripe, timer and lure all set. New fields belong between the two calls.
    marker.SetActive(false);
    auto& reel = marker.AddComponent<ReelControler>();
    const auto rect = [&bar](std::string_view name) {
        return Ref<RectTransform>(*bar.FindChild(name)->GetComponent<RectTransform>());
    };
    reel.leftBorder = rect("LeftBorder");
    reel.rightBorder = rect("RightBorder");
    reel.targetStripe = rect("TargetStripe");
    // Faster at harder levels, and with less time.
    reel.speedRate = 3.5f + 1.5f * static_cast<float>(difficulty - 1);
    // Difficulty 3 gives a speed of 3.5 + 3 = 6.5 and a time of 20 - 6 = 14.
    reel.timerValue = 20 - 3 * static_cast<float>(difficulty - 1);
    reel.stopThreshold = 3;
    reel.fishSprite = *stripe.FindChild("FishSprite");
    reel.progressBar = *progress;
    reel.UIInputHandler = *root.FindChild("Controls");
    reel.text = root.FindDescendant("Text")->GetComponent<Text>();
    reel.TimeBG = *root.FindChild("TimeBG");
    reel.isHookOnPosition = !wheel;
    GiveLure(reel, rig);
    reel.ImgList = {*stripe.GetComponent<Image>(), *progress, *stripe.FindChild("FishSprite")->GetComponent<Image>()};
    if (wheel) {
        Object& turned = *root.FindDescendant("Wheel");
        auto& steer = turned.AddComponent<ReelWheel>();
        steer.Wheel = *turned.FindChild("Spokes");
        // green is the field through which the wheel reaches the reel it steers.
        steer.green = reel;
        turned.AddComponent<ReelDeltaAngle>();
    } else {
        // The helper types are crossed with the buttons: the one named for the left direction goes
        // on RightButton and the other on LeftButton. Pairing them by name would ring the button
        // that leads away from the stripe.
        Object& controlsRoot = *root.FindChild("Controls");
        // Each hint rings the button that brings the marker back under the stripe.
        auto& towardsRight = controlsRoot.FindChild("RightButton")->AddComponent<SwipesLeftDirectionArrowUIHelper>();
        towardsRight.reelMechanic = reel;
        towardsRight.helperImage = controlsRoot.FindChild("RightButton")->FindChild("Hint")->GetComponent<Image>();
        auto& towardsLeft = controlsRoot.FindChild("LeftButton")->AddComponent<SwipesRightDirectionArrowUIHelper>();
        towardsLeft.reelMechanic = reel;
        towardsLeft.helperImage = controlsRoot.FindChild("LeftButton")->FindChild("Hint")->GetComponent<Image>();
    }
    marker.SetActive(true);
    auto& outcome = root.AddComponent<CheckOutcome>();
    const Ref<ReelControler> watched = reel;
    outcome.passed = [watched] { return watched && watched->isSkillCheckPassed; };
    outcome.failed = [watched] { return watched && watched->HasTimedOut(); };
    outcome.great = *root.FindChild("GREAT_BG");
    outcome.missed = *root.FindChild("MISSED_BG");
    // The marker with the reel is a child of the bar, so hiding the bar deactivates the reel as
    // well. The outcome and the signs belong to the root and stay.
    outcome.check = bar;
}

}  // namespace

// The lure is built for every check, including one the switch does not handle, which then leaves
// the stage empty. The rig can be a local, because the components keep links to the engine's
// objects and not to the rig.
void BuildSwipeCheck(Check check, int difficulty, Object& stage) {
    const LureRig rig = BuildLure();
    switch (check) {
        case Check::Swipes: BuildSwipeSequence(difficulty, stage, rig); break;
        case Check::DoubleSwipe: BuildDoubleSwipe(difficulty, stage); break;
        case Check::SwipeReel: BuildSwipeReel(difficulty, false, stage, rig); break;
        case Check::ReelWheel: BuildSwipeReel(difficulty, true, stage, rig); break;
        default: break;
    }
}

}  // namespace sw::content::underwater
