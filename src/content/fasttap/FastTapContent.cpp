/*
 * Builds the fast-tap interlude, its leaping fish and its tutorial as object trees, and registers
 * a builder for each under its key. The builders do not call each other: the interlude's mechanic
 * holds the tutorial's key and its spawner holds the fish's key. Within the interlude one
 * FastTapMechanic is the shared state, which the sounds, the strength bar and the countdown all
 * refer to. Taps go from the button's click to a FastTapInputHandler. The two screens are built
 * first and wired afterwards by looking pieces up by name, so a renamed piece has to be renamed in
 * its lookup too.
 */
#include "content/fasttap/FastTapContent.h"

#include "core/data/FishingDataSO.h"
#include "core/data/PlayerSO.h"
#include "economy/levels/Tutorials.h"
#include "fight/fasttap/FastTapFish.h"
#include "fight/fasttap/FastTapMechanic.h"
#include "fight/fasttap/FastTapTuning.h"
#include "fight/fasttap/FastTapUI.h"
#include "fishing/input/InputHandlers.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/data/DataLibrary.h"
#include "platform/ui/Kit.h"
#include "ui/Theme.h"

namespace sw::content {
namespace {

// The tow looks up the same key, so the interlude and its fish work on the fishing data that the
// tow uses.
FishingDataSO& Hub() { return Data().Get<FishingDataSO>("fishing-data"); }

// Where the tow's gauge shows its band: the interlude's own bars take that place while the band is hidden.
constexpr float kBarTop = -110;
// Equals the tow's kGauge, as the height of 64 in Bar equals its track's. The top is the gauge's
// -40 plus the track's -70, which gives -110. When the tow's gauge moves or changes size, these
// have to follow.
constexpr float kBarWidth = 1200;
// Where the tow's reel button stands: the tap button takes its place, under the tow's "Tap fast!" hint.
constexpr float kButtonX = -450;
// The tow's reel button is 220 wide with its bottom right corner at (-340, 60), so its centre is
// (-340 - 110, 60 + 110) = (-450, 170). The tap button is placed by its centre, so it can be
// larger and still cover the same spot.
constexpr float kButtonY = 170;
constexpr float kButtonSize = 260;

// --- The leaping fish ---

// One way of leaping, seen from the angler: the fish dives where the towed fish was, runs out and round under the
// surface, bursts up across the view, falls back and swims home. `side` 1 leaps to the right, -1 to the left.
struct LeapShape {
    float side = 1;
    // The leap's top above the water, metres: below the angler's eyes, so that the fish flies against the water and
    // stays clear of the gauge at the top of the view.
    float height = 1.9f;
    float across = 3.2f;  // from the middle of the view to where it leaves and enters the water
    float depth = 0.3f;   // the leap's distance beyond the towed fish
};

// Makes one stretch of a swim: a path on its own child object of `root`, and a segment that refers
// to that path. `root` therefore has to live as long as the segment is in use. The rotation curves
// are left for the caller to switch on.
PathSegmentWithRotationVector Stretch(Object& root, const std::string& name, std::vector<Vec3> points) {
    auto& path = Engine::Current().CreateObject(name, &root).AddComponent<PathComponent>();
    path.SetPath(BezierPath(std::move(points)));
    PathSegmentWithRotationVector segment;
    segment.bezierPath = path;
    return segment;
}

// Chains three stretches whose ends meet. The run ends where the leap begins, at (s * x, -0.1, z);
// the leap ends where the way home begins, at (-s * x, -0.1, z); and home ends at (0, -0.5, 0),
// where the run began. Keep these pairs equal, or the fish skips from one place to another between
// stretches. For the leap "High", s is -1 and x is 2.6, so the leap starts at x = -2.6 and ends at
// x = 2.6.
MultiplePaths Leap(Object& root, const std::string& name, const LeapShape& shape) {
    const float s = shape.side;
    const float x = shape.across;
    const float z = shape.depth;
    const float h = shape.height;
    MultiplePaths chain;
    // The run takes the countdown at the fish's fast speed, so that it breaks the water as the taps begin.
    chain.pathsData.push_back(Stretch(root, name + "Run",
                                      {{0, -0.5f, 0},
                                       {-s * 1.6f, -0.3f, 2.4f},
                                       {-s * 0.2f, -0.2f, 4.6f},
                                       {s * 2.4f, -0.2f, 3.8f},
                                       {s * 3.8f, -0.2f, 1.6f},
                                       {s * (x + 0.9f), -0.45f, z},
                                       {s * x, -0.1f, z}}));
    // The leap is swum slowly while the player taps: the fish hangs in the air, twisting.
    PathSegmentWithRotationVector leap = Stretch(
        root, name + "Leap",
        {{s * x, -0.1f, z}, {s * x * 0.5f, h * 0.8f, z}, {0, h, z}, {-s * x * 0.5f, h * 0.8f, z}, {-s * x, -0.1f, z}});
    // Both curves begin and end at 0, so the leap joins the stretches before and after it, which
    // have no curves, without a snap. The side turns the twist round: half way through, Z is 30
    // for side 1 and -30 for side -1.
    leap.useZCurve = true;
    leap.rotationZOverTime = Curve{{0, 0}, {0.5f, 30 * s}, {1, 0}};
    leap.useYCurve = true;
    leap.rotationYOverTime = Curve{{0, 0}, {0.35f, -12 * s}, {0.7f, 12 * s}, {1, 0}};
    chain.pathsData.push_back(std::move(leap));
    chain.pathsData.push_back(Stretch(root, name + "Home",
                                      {{-s * x, -0.1f, z},
                                       {-s * (x + 0.6f), -0.7f, z + 0.8f},
                                       {-s * 2, -0.9f, 1.8f},
                                       {-s * 0.4f, -0.7f, 0.6f},
                                       {0, -0.5f, 0}}));
    return chain;
}

Object& BuildFastTapFish(Object* parent) {
    Engine& engine = Engine::Current();
    Object& root = engine.CreateObject("FastTapFish", parent);
    root.AddComponent<FastTapFishWaterLevel>();
    // The paths hang from the root and not from the fish: the fish moves along them and is scaled
    // by 3, and paths below it would move and grow with it. Fields not named here keep LeapShape's
    // defaults, so "Right" and "Left" are mirror images, while "High" is taller and narrower.
    std::vector<MultiplePaths> chains{Leap(root, "Right", {.side = 1}), Leap(root, "Left", {.side = -1}),
                                      Leap(root, "High", {.side = -1, .height = 2.3f, .across = 2.6f, .depth = 0.5f})};

    Object& fish = engine.CreateObject("Fish", &root);
    // Larger than life, so that the leap reads from the shore.
    fish.SetLocalScale(Vec3{3});
    auto& movement = fish.AddComponent<FastTapFishMovement>();
    movement.paths = std::move(chains);
    movement.endOfPathInstruction = EndOfPath::Stop;
    auto& model = fish.AddComponent<FastTapFishModelSpawner>();
    model.fishingDataSO = &Hub();
    auto& splashes = fish.AddComponent<FastTapFishSplashes>();
    splashes.leapSound = "fight/fish-leap";
    splashes.fallSound = "fight/fish-fall";
    return root;
}

// --- The interlude ---

// A bar of the gauge's band's size, in the band's place.
ui::Element Bar(std::string name, ui::Element inside) {
    return ui::Group(std::move(name))
        .Anchor(sw::Anchor::kTop, sw::Anchor::kTop)
        .At(0, kBarTop)
        .Size(kBarWidth, 64)
        .PassTouches()
        .Add(std::move(inside));
}

// Puts the logic on the root and the screen below it, so that both go when the root is destroyed.
// The mechanic is added first because the sounds and the widgets wired at the end refer to it.
Object& BuildFastTap(Object* parent) {
    Engine& engine = Engine::Current();
    const Theme& theme = GetTheme();
    const Theme::Palette& colors = theme.colors;
    DataLibrary& data = Data();
    Object& root = engine.CreateObject("FastTap", parent);
    auto& mechanic = root.AddComponent<FastTapMechanic>();
    // The tutorial here, and the fish given to the spawner below, are keys and not objects, so
    // RegisterFastTapContent has to run before either is asked for.
    mechanic.fastTapTutorial = kFastTapTutorial;
    mechanic.reward = &data.Get<FastTapRewardDataSO>("fight/fast-tap-reward");
    mechanic.fastTapFishDependentDataSetSO = &data.Get<FastTapFishDependentDataSetSO>("fight/fast-tap-fish");
    mechanic.fishingDataSO = &Hub();
    mechanic.fishingEquipmentSO = data.Get<PlayerSO>("player").fishingEquipmentSO.Get();
    auto& spawner = root.AddComponent<FastTapFishSpawner>();
    spawner.fishTemplate = kFastTapFish;
    root.AddComponent<FastTapBonusPopSpawner>();
    auto& sounds = root.AddComponent<FastTapSounds>();
    sounds.fastTapMechanic = mechanic;
    sounds.startSound = "fight/fast-tap-go";
    sounds.hitSound = "fight/fast-tap-hit";

    // The theme is shared by the other screens, so its styles are copied here before they are
    // changed.
    ui::LabelStyle announce = theme.heading;
    announce.color = colors.amber;
    ui::LabelStyle countdown = theme.title;
    countdown.text.size = 120;
    countdown.color = colors.amber;
    // A corner radius of half the size, 260 / 2 = 130, turns the square ring and button into
    // circles. Both go through `atButton`, so the button appears exactly where the countdown
    // stood.
    ui::PanelStyle ring{colors.ink.WithAlpha(0.75f), {}, kButtonSize / 2, 8, colors.amber};
    ui::PanelStyle button{colors.amber, colors.amberDark, kButtonSize / 2, 6, colors.text};
    ui::PanelStyle track{colors.ink.WithAlpha(0.7f), {}, 22, 3, colors.panelBorder};
    ui::PanelStyle strength{colors.negative, colors.negative.Shaded(0.7f), 18};
    const auto atButton = [](ui::Element element) {
        return element.Anchor(sw::Anchor::kBottomRight, sw::Anchor::kCenter)
            .At(kButtonX, kButtonY)
            .Size(kButtonSize, kButtonSize);
    };

    // Empty until Build fills it through Bind. The click listener takes a copy of it, so the
    // listener has to be added after Build.
    Ref<FastTapInputHandler> tapHandler;
    // The two full-size groups lie over each other and their pieces share places: "Leaps" with
    // "Strength", the ring with the button. Each group has its own CanvasGroup, so that the
    // controller can show one and hide the other as a whole.
    Object& screen =
        ui::Screen("UI_FastTap", 6)
            .Add(ui::Group("Preparing")
                     .Fill()
                     .With<CanvasGroup>()
                     .Add(Bar("Leaps", ui::Label("Text", "Fight/FAST_TAP_LEAPS", announce)
                                           .Fill()
                                           .Align(HorizontalAlignment::Center)
                                           .PassTouches()),
                          ui::Label("GetReady", "Fight/FAST_TAP_GET_READY", theme.heading)
                              .Anchor(sw::Anchor::kBottomRight, sw::Anchor::kCenter)
                              .At(kButtonX, kButtonY + kButtonSize / 2 + 60)
                              .Size(520, 80)
                              .Align(HorizontalAlignment::Center)
                              .PassTouches(),
                          atButton(ui::Panel("CountdownRing", ring))
                              .PassTouches()
                              .Add(ui::Literal("Countdown", "3", countdown)
                                       .Fill()
                                       .Align(HorizontalAlignment::Center)
                                       .PassTouches())),
                 ui::Group("Running").Fill().With<CanvasGroup>().Add(
                     ui::Label("StrengthTitle", "Fight/FAST_TAP_STRENGTH", theme.caption)
                         .Anchor(sw::Anchor::kTop, sw::Anchor::kTop)
                         .At(0, -50)
                         .Size(kBarWidth, 44)
                         .Align(HorizontalAlignment::Center)
                         .PassTouches(),
                     Bar("Strength", ui::Group("Row").Fill().PassTouches().Add(
                                         ui::Icon("Fish", "fight/fish", {56, 56})
                                             .Anchor(sw::Anchor::kLeft, sw::Anchor::kLeft)
                                             .PassTouches(),
                                         ui::Panel("Track", track)
                                             .Fill(72, 0, 0, 0)
                                             .PassTouches()
                                             .Add(ui::Group("FillArea")
                                                      .Fill(6, 6, 6, 6)
                                                      .PassTouches()
                                                      .Add(ui::Panel("Fill", strength).Fill().PassTouches())))),
                     atButton(ui::Panel("FastTapButton", button))
                         .With<FastTapInputHandler>()
                         .Bind(tapHandler)
                         .Then([](Object& object) { object.AddComponent<Button>(); })
                         .Add(ui::Icon("Icon", "fight/tap", {160, 160}).Anchor(sw::Anchor::kCenter).PassTouches())))
            .Build(&root);

    const auto find = [&screen](std::string_view name) { return screen.FindDescendant(name); };
    auto& tap = *find("FastTapButton")->GetComponent<Button>();
    tap.targetGraphic = find("FastTapButton")->GetComponent<Image>();
    tap.pressedScale = 0.9f;
    // While the reference to the handler is empty, a click does nothing.
    tap.Listen(tap.onClick, [handler = tapHandler] {
        if (handler) handler->OnDealDamageButton();
    });
    find("FastTapButton")->AddComponent<FastTapButtonState>().button = tap;
    auto& controller = screen.AddComponent<FastTapUIController>();
    controller.visibleWhenPreparingCanvasGroup = find("Preparing")->GetComponent<CanvasGroup>();
    controller.visibleWhenRunningCanvasGroup = find("Running")->GetComponent<CanvasGroup>();
    // The slider sits on the fill's parent, which is inset by 6, so that a full bar stays inside
    // the track's frame. It only displays the fish's strength, so it is made non-interactable;
    // otherwise a touch could drag it.
    auto& slider = find("FillArea")->AddComponent<Slider>();
    slider.fillRect = find("Fill")->GetComponent<RectTransform>();
    slider.SetInteractable(false);
    auto& hp = find("Strength")->AddComponent<FastTapFishHpSlider>();
    hp.fastTapMechanic = mechanic;
    hp.slider = slider;
    auto& count = find("Countdown")->AddComponent<FastTapCountdownText>();
    count.fastTapMechanic = mechanic;
    count.text = find("Countdown")->GetComponent<Text>();
    return root;
}

// --- The tutorial ---

// What the first interlude needs saying, over a paused game: tap, the fish tires, the clock gains.
Object& BuildFastTapTutorial(Object* parent) {
    const Theme& theme = GetTheme();
    Object& screen =
        ui::Screen("UI_FastTapTutorial", 30)
            .With<TutorialUniversalScript>([](TutorialUniversalScript& script) { script.gamePauseDelay = 0; })
            .Add(ui::Panel("Dim", {theme.colors.ink.WithAlpha(0.55f), {}, 0}).Fill(),
                 TutorialCard(ui::Group("Heading")
                                  .Row(20, 0, sw::Anchor::kCenter)
                                  .Add(ui::Icon("Icon", "fight/leap", {90, 90}).Preferred(90, 90),
                                       ui::Label("Title", "Fight/FAST_TAP_TUTORIAL_TITLE", theme.title)
                                           .Preferred(560, 80)
                                           .Align(HorizontalAlignment::Center)),
                              90,
                              {{"Tap", "fight/tap", "Fight/FAST_TAP_TUTORIAL_TAP"},
                               {"Strength", "fight/fish", "Fight/FAST_TAP_TUTORIAL_STRENGTH"},
                               {"Time", "fight/time-bonus", "Fight/FAST_TAP_TUTORIAL_TIME"}},
                              "Fight/TUTORIAL_OK"))
            .Build(parent);
    auto& script = *screen.GetComponent<TutorialUniversalScript>();
    // None of the pieces named in this function is called "OkButton": TutorialCard makes it, and
    // the name has to stay the same there. The listener refers to the script component itself,
    // which sits on the same screen as the button.
    auto& ok = *screen.FindDescendant("OkButton")->GetComponent<Button>();
    ok.Listen(ok.onClick, [&script] { script.CloseButtonEventHandler(); });
    return screen;
}

}  // namespace

// The builder functions are passed and not called, so nothing is built here. The text of kFastTap
// is also written out in BuildTowing, as `fastTapAsset`, so a new key has to be changed in both
// places.
void RegisterFastTapContent() {
    AssetCatalog::RegisterTemplate(kFastTap, BuildFastTap);
    AssetCatalog::RegisterTemplate(kFastTapFish, BuildFastTapFish);
    AssetCatalog::RegisterTemplate(kFastTapTutorial, BuildFastTapTutorial);
}

}  // namespace sw::content
