/*
 * Builds the underwater scene in which the skill checks are tried out, from the check, difficulty
 * and method held in SkillCheckLevelData. Picking a check or a level loads the scene again, so
 * nothing built here lasts, and those static values carry the choice over to the next build. The
 * three tap checks are built in every case, because the random button draws from them. They get a
 * running selector and a timer only when the choice is not a swipe check; otherwise a swipe check
 * is built over the same stage.
 */
#include <cmath>
#include <memory>

#include "content/sound/GameSounds.h"
#include "content/workshop/UnderwaterCheckParts.h"
#include "content/workshop/WorkshopContent.h"
#include "fight/underwater/SkillCheckLevelData.h"
#include "fight/underwater/SkillChecks.h"
#include "fishing/casting/Casting.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Controls.h"
#include "ui/Theme.h"

namespace sw::content {

namespace underwater {

ui::Element Disc(std::string name, float diameter, Color color, float border, Color edge) {
    // Half the diameter as the corner radius turns the square panel into a circle.
    return ui::Panel(std::move(name), {color, std::nullopt, diameter / 2, border, edge})
        .Anchor(Anchor::kCenter)
        .Size(diameter, diameter);
}

// The words shown over a check once it is answered.
ui::Element Result(std::string name, LocalizedText text, Color color) {
    const Theme& theme = GetTheme();
    // A copy, so that the colour does not change the shared theme.
    ui::LabelStyle style = theme.title;
    style.color = color;
    return ui::Panel(std::move(name), theme.popup)
        .Anchor(Anchor::kCenter)
        .Size(420, 140)
        .Active(false)
        .Add(ui::Label("Text", std::move(text), style).Fill().Align(HorizontalAlignment::Center));
}

ui::Element Caption(std::string name, LocalizedText text, float fromTop) {
    const Theme& theme = GetTheme();
    // The offset is negated because it counts down from the top edge: 50 puts the caption at -50.
    // Touches pass through, so that the words do not block a tap meant for something beneath them.
    return ui::Label(std::move(name), std::move(text), theme.body)
        .Anchor(Anchor::kTop, Anchor::kTop)
        .At(0, -fromTop)
        .Size(760, 60)
        .Align(HorizontalAlignment::Center)
        .PassTouches();
}

}  // namespace underwater

namespace {

using underwater::Caption;
using underwater::Check;
using underwater::Disc;
using underwater::Result;

constexpr const char* kScene = "workshop/underwater";
constexpr float kDial = 520;  // the checks' face, reference pixels
constexpr float kChoicesWidth = 560;

// The pass windows per difficulty: the circle's largest and smallest scale, the spinner's angles turned.
const std::vector<Vec2> kCircleWindows{{0.66f, 0.44f}, {0.6f, 0.44f}, {0.55f, 0.44f}, {0.51f, 0.44f}};
// From level 1 to 4 the spinner's window narrows at both ends, from 70 degrees to 23, and the
// circle's only at its largest scale, from a span of 0.22 to 0.07. The drawn marks and the checks
// are given the same tables, so the two cannot drift apart. Each table needs four entries, as the
// loops below run over four levels.
const std::vector<Vec2> kSpinnerWindows{{40, 110}, {55, 105}, {65, 100}, {72, 95}};
// The orange zone's width per difficulty, and the reach of the stripes either side of the middle.
constexpr float kZoneWidths[] = {150, 115, 85, 60};
constexpr float kStripesReach = 300;

// A single load replaces the running scene, so a choice has to be stored before this is called.
void Restart() { Engine::Current().GetScenes().Load(kScene, LoadMode::Single); }

// A green ring per level: a band between the smallest and the largest passing size of the circle.
ui::Element Ring(int level) {
    const Vec2 window = kCircleWindows[level];
    // The scales become diameters, and the band is half their difference because it shows on both
    // sides. Level 0 gives 343.2 and 228.8, so a border of 57.2.
    const float outer = kDial * window.x, inner = kDial * window.y;
    return Disc(fmt::format("Ring{}", level + 1), outer, kClear, (outer - inner) / 2,
                GetTheme().colors.positive.WithAlpha(0.85f))
        .Active(false);
}

// A green arc per level, as a string of beads round the dial where the pointer passes.
ui::Element Arc(int level) {
    const Vec2 window = kSpinnerWindows[level];
    ui::Element arc = ui::Group(fmt::format("Arc{}", level + 1)).Fill().Active(false);
    constexpr int kBeads = 12;
    // Inclusive, so thirteen beads mark both ends of the window. At level 0 they run from 40 to
    // 110 degrees in steps of about 5.83.
    for (int i = 0; i <= kBeads; ++i) {
        const float turned = window.x + (window.y - window.x) * static_cast<float>(i) / kBeads;
        // The holder has no size and turns about the dial's middle, which swings its dot round at
        // a radius of 520 / 2 - 40 = 220. The angle goes the negative way, so 40 turned becomes
        // 320.
        arc.Add(ui::Group(fmt::format("Bead{}", i))
                    .Anchor(Anchor::kCenter)
                    .Size(0, 0)
                    .Then([turned](Object& bead) { bead.SetLocalEulerAngles({0, 0, 360 - turned}); })
                    .Add(Disc("Dot", 34, GetTheme().colors.positive).At(0, kDial / 2 - 40)));
    }
    return arc;
}

// The three tap checks, one over the other in the stage's middle, each hidden until the selector shows it; with the
// selector, and the time limit when one of them is the scene's check.
UnderWaterSkillCheck& BuildTapChecks(Object& stage, bool timed) {
    Engine& engine = Engine::Current();
    const Theme& theme = GetTheme();
    // The tap handlers are made before the checks exist, so each holds a shared box that is filled
    // once its component is added. Until then the test in the handler makes a tap do nothing.
    const auto spinning = std::make_shared<Ref<SpinningCheck>>();
    const auto pulsing = std::make_shared<Ref<CirclesCheck>>();
    const auto sliding = std::make_shared<Ref<StripesCheck>>();
    const Color orange = theme.colors.amber;
    ui::Element circles = ui::Group("CirclesCheck").Fill().Active(false);
    circles.Add(Disc("Face", kDial, theme.colors.ink.WithAlpha(0.5f), 4, theme.colors.panelBorder),
                Disc("OrangeCircle", kDial, orange.WithAlpha(0.55f), 8, orange));
    for (int level = 0; level < 4; ++level) circles.Add(Ring(level));
    // A clear disc as large as the face takes the taps, so the touch area does not change with the
    // orange circle's size.
    circles.Add(Disc("CircleTap", kDial, kClear).OnTap([pulsing] {
        if (*pulsing) (*pulsing)->OnCircleClick();
    }),
                Result("GREAT_BG", "Workshop/GREAT", theme.colors.positive),
                Result("MISSED_BG", "Workshop/MISSED", theme.colors.negative));

    ui::Element spinner = ui::Group("SpinnerCheck").Fill().Active(false);
    spinner.Add(Disc("Face", kDial, theme.colors.ink.WithAlpha(0.5f), 4, theme.colors.panelBorder));
    for (int level = 0; level < 4; ++level) spinner.Add(Arc(level));
    spinner.Add(ui::Group("Spinner").Anchor(Anchor::kCenter).Size(0, 0).Then([orange](Object& holder) {
        // The pointer, as beads from the hub out to the arcs, so that it reads at any angle.
        for (int i = 1; i <= 6; ++i) {
            // Six beads at even steps of (260 - 60) / 6, the first about 33.3 and the last 200
            // from the middle, just short of the arcs at 220. Built under the holder, they turn
            // with it.
            ui::Element bead =
                Disc(fmt::format("Pointer{}", i), 30, orange).At(0, static_cast<float>(i) * (kDial / 2 - 60) / 6);
            bead.Build(&holder);
        }
    }),
                Disc("Hub", 60, orange), Disc("SpinnerTap", kDial, kClear).OnTap([spinning] {
                    if (*spinning) (*spinning)->OnSpinnerClick();
                }),
                Result("GREAT_BG", "Workshop/GREAT", theme.colors.positive),
                Result("MISSED_BG", "Workshop/MISSED", theme.colors.negative));

    // One parent of no size carries every bar and edge, so moving it moves them together. It
    // starts 320 away from the target stripe, more than the 75 + 9 at which even the widest bar
    // would touch it.
    ui::Element bars = ui::Group("OrangeStripe").Anchor(Anchor::kCenter).At(-120, 0).Size(0, 0);
    for (int level = 0; level < 4; ++level) {
        bars.Add(ui::Panel(fmt::format("Bar{}", level + 1), {orange, theme.colors.amberDark, 12})
                     .Anchor(Anchor::kCenter)
                     .Size(kZoneWidths[level], 64)
                     .Active(false)
                     .With<RectTrigger>()
                     .With<OrangeBarTrigger>());
    }
    // Outlines that stand 8 out from their bar on each side. They carry none of the bars' trigger
    // components, so they only show where the zone ends.
    for (int level = 0; level < 4; ++level) {
        bars.Add(ui::Panel(fmt::format("Edge{}", level + 1), {kClear, std::nullopt, 16, 5, theme.colors.text})
                     .Anchor(Anchor::kCenter)
                     .Size(kZoneWidths[level] + 16, 80)
                     .Active(false));
    }
    ui::Element stripes = ui::Group("StripesCheck").Fill().Active(false);
    // The two borders lie at -300 and 300; the track runs 30 and the face 80 beyond them on each
    // side.
    stripes.Add(ui::Panel("Face", {theme.colors.ink.WithAlpha(0.5f), std::nullopt, 40, 4, theme.colors.panelBorder})
                    .Anchor(Anchor::kCenter)
                    .Size(2 * kStripesReach + 160, 260),
                ui::Panel("Track", {theme.colors.panelLight, theme.colors.panel, 20, 2, theme.colors.panelBorder})
                    .Anchor(Anchor::kCenter)
                    .Size(2 * kStripesReach + 60, 64),
                ui::Group("LeftBorder").Anchor(Anchor::kCenter).At(-kStripesReach, 0).Size(4, 64),
                ui::Group("RightBorder").Anchor(Anchor::kCenter).At(kStripesReach, 0).Size(4, 64), std::move(bars),
                ui::Panel("TargetStripe", {theme.colors.text, Rgb(0xD9D2C0), 6, 2, theme.colors.ink})
                    .Anchor(Anchor::kCenter)
                    .At(200, 0)
                    .Size(18, 104)
                    .With<RectTrigger>()
                    .Then([](Object& strip) { strip.SetLayer(OrangeBarTrigger::kInterfaceLayer); }),
                Disc("StripesTap", kDial, kClear).OnTap([sliding] {
                    if (*sliding) (*sliding)->OnStripesClick();
                }),
                Result("GREAT_BG", "Workshop/GREAT", theme.colors.positive),
                Result("MISSED_BG", "Workshop/MISSED", theme.colors.negative));

    Object& checks = ui::Group("Checks")
                         .Anchor(Anchor::kCenter)
                         .At(0, -20)
                         .Size(kDial, kDial)
                         .Add(std::move(spinner), std::move(circles), std::move(stripes))
                         .Build(&stage);
    if (timed) Caption("Hint", "Workshop/UNDERWATER_HINT", 50).Build(&stage);
    Object& spinnerRoot = *checks.FindChild("SpinnerCheck");
    Object& circlesRoot = *checks.FindChild("CirclesCheck");
    Object& stripesRoot = *checks.FindChild("StripesCheck");
    // The objects are named from 1 and the lists count from 0, so level 1 lands at index 0. All
    // four must exist, as the lookup is used without a test.
    const auto levelsOf = [](Object& root, std::string_view prefix) {
        std::vector<Ref<Object>> list;
        for (int level = 1; level <= 4; ++level) list.emplace_back(*root.FindChild(fmt::format("{}{}", prefix, level)));
        return list;
    };

    // The three roots are still inactive here, so each check has its parts and numbers before it
    // is switched on.
    auto& spin = spinnerRoot.AddComponent<SpinningCheck>();
    spin.spinner = *spinnerRoot.FindChild("Spinner");
    spin.greenBarsList = levelsOf(spinnerRoot, "Arc");
    spin.spinnerCorrectRotationArray = kSpinnerWindows;
    spin.degreesPerSecond = 150;
    spin.delayAtStart = 0.6f;
    auto& circle = circlesRoot.AddComponent<CirclesCheck>();
    circle.OrangeCircle = *circlesRoot.FindChild("OrangeCircle");
    circle.greenCirclesList = levelsOf(circlesRoot, "Ring");
    circle.circleCorrectScalesArray = kCircleWindows;
    circle.circleChangeSpeed = 0.7f;
    auto& slide = stripesRoot.AddComponent<StripesCheck>();
    const auto rect = [&stripesRoot](std::string_view name) {
        return Ref<RectTransform>(*stripesRoot.FindDescendant(name)->GetComponent<RectTransform>());
    };
    slide.orangeStripe = rect("OrangeStripe");
    slide.targetStripe = rect("TargetStripe");
    slide.leftBorder = rect("LeftBorder");
    slide.rightBorder = rect("RightBorder");
    Object& bar = *stripesRoot.FindChild("OrangeStripe");
    slide.orangeBarsList = levelsOf(bar, "Bar");
    // The edges follow the bars in one list: bar 1 is at index 0 and its edge at 4, with the same
    // step of four for the other levels.
    for (auto& edge : levelsOf(bar, "Edge")) slide.orangeBarsList.push_back(edge);
    slide.speedRate = 7;
    *sliding = slide;
    *spinning = spin;
    *pulsing = circle;
    for (auto [root, type] : {std::pair{&spinnerRoot, UnderWaterSkillCheck::SkillCheck::Spinner},
                              std::pair{&circlesRoot, UnderWaterSkillCheck::SkillCheck::Circles},
                              std::pair{&stripesRoot, UnderWaterSkillCheck::SkillCheck::Stripes}}) {
        auto& missed = root->FindChild("MISSED_BG")->AddComponent<MissedSkillCheck>();
        missed.skillObject = *root;
        missed.skillType = type;
        // No manager is added to the roots here, so this relies on the check component itself
        // being one or bringing one along.
        auto& check = *root->GetComponent<SkillCheckManager>();
        check.Great = *root->FindChild("GREAT_BG");
        check.Missed = *root->FindChild("MISSED_BG");
    }

    // The selector picks the check before the timer reads it, so it is switched on first. For a swipe check it
    // stays off, only drawing the random tap check.
    Object& selection = engine.CreateObject("SkillCheck");
    // Switched off before the component is added, so the list is filled before it can start.
    selection.SetActive(false);
    auto& pick = selection.AddComponent<UnderWaterSkillCheck>();
    pick.skillsList = {spinnerRoot, circlesRoot, stripesRoot};
    if (!timed) return pick;
    selection.SetActive(true);
    Object& timing = engine.CreateObject("SkillCheckTimer");
    timing.SetActive(false);
    auto& manager = timing.AddComponent<SkillCheckManager>();
    manager.skillScript = pick;
    manager.ElementsList = {spinnerRoot, circlesRoot, stripesRoot};
    manager.skillCheckTime = 8;
    manager.audioSource = sound::kSkillCheckSound;
    timing.SetActive(true);
    return pick;
}

// A named drop-down of the test panel.
ui::Element Choice(std::string name, LocalizedText label, std::vector<LocalizedText> options) {
    const Theme& theme = GetTheme();
    std::vector<std::string> shown;
    for (const LocalizedText& option : options) shown.push_back(ui::Translate(option));
    // Every check in sight at once: the list fits below the field.
    ui::DropdownStyle style = theme.dropdown;
    // Has to be read before the list is moved into the drop-down below.
    style.visibleRows = static_cast<int>(shown.size());
    return ui::Group(std::move(name))
        .Preferred(-1, 100)
        .Row(theme.spacing, 0, Anchor::kLeft)
        .Add(ui::Label("Name", std::move(label), theme.body).Preferred(150, 96),
             ui::Dropdown("Dropdown", std::move(shown), style).Preferred(330, 96));
}

}  // namespace

void BuildUnderwaterChecks(Scene&) {
    Engine& engine = Engine::Current();
    const Theme& theme = GetTheme();
    Environment& deep = Graphics().GetEnvironment();
    deep.skyTop = Rgb(0x0B3A4A);
    deep.skyHorizon = Rgb(0x1F6E7E);
    deep.ground = Rgb(0x0C3440);
    deep.sunDiscSize = 0;
    deep.fog = {.enabled = true, .color = Rgb(0x175868), .start = 2, .end = 40};
    Object& eye = engine.CreateObject("Camera");
    eye.SetTag("MainCamera");
    eye.AddComponent<Camera>();

    // Read once, before any pick can change it. The difficulty is clamped because the levels run
    // from 1 to 4; the check number is not, and an unknown one is dealt with at the end.
    const int chosen = SkillCheckLevelData::skillType;
    const int difficulty = std::clamp(SkillCheckLevelData::difficulty, 1, 4);
    ui::ButtonStyle small = theme.secondary;
    small.size = {240, 104};
    ui::ButtonStyle restart = theme.primary;
    restart.size = {240, 104};
    // The random button is made before the selector, so it gets a box that is filled after
    // BuildTapChecks returns.
    const auto random = std::make_shared<Ref<UnderWaterSkillCheck>>();
    Object& screen =
        ui::Screen("UnderwaterChecksUI", 12)
            .Add(ui::Group("Stage").Fill(kChoicesWidth + 80, 0, 0, 0),
                 ui::Panel("Choices", theme.popup)
                     .Anchor({0, 1}, {0, 1})
                     .At(60, -60)
                     .Size(kChoicesWidth, 590)
                     .Column(14, 28)
                     .Expand()
                     .Add(ui::Label("Title", "Workshop/UNDERWATER_TITLE", theme.heading).Preferred(-1, 70),
                          Choice("CheckPick", "Workshop/CHECK",
                                 {"Workshop/SPINNER", "Workshop/CIRCLES", "Workshop/STRIPES", "Workshop/SWIPES",
                                  "Workshop/DOUBLE_SWIPE", "Workshop/SWIPE_REEL", "Workshop/REEL_WHEEL"}),
                          Choice("LevelPick", "Workshop/LEVEL",
                                 {"Workshop/LEVEL_1", "Workshop/LEVEL_2", "Workshop/LEVEL_3", "Workshop/LEVEL_4"}),
                          Choice("MethodPick", "Workshop/METHOD", {"Workshop/SPIN", "Workshop/FLOAT"}),
                          ui::Group("Actions")
                              .Preferred(-1, 104)
                              .Row(theme.spacing, 0, Anchor::kCenter)
                              .Add(ui::Button("RandomButton", "Workshop/RANDOM", small,
                                              [random] {
                                                  if (!*random) return;
                                                  (*random)->RandomSkillCheck();
                                                  // The drawn check is stored before the reload, as
                                                  // the next build knows only what is kept there.
                                                  SkillCheckLevelData::skillType =
                                                      static_cast<int>((*random)->currentSkill);
                                                  Restart();
                                              }),
                                   ui::Button("RestartButton", "Workshop/RESTART", restart, Restart))))
            .Build();

    // The test panel: each pick starts the scene again with the new choice.
    Object& choices = *screen.FindChild("Choices");
    auto& selector = choices.AddComponent<SkillSelector>();
    const auto dropdown = [&choices](std::string_view row) {
        return Ref<Dropdown>(*choices.FindChild(row)->FindChild("Dropdown")->GetComponent<Dropdown>());
    };
    selector.dropdown1 = dropdown("CheckPick");
    selector.dropdown2 = dropdown("LevelPick");
    Ref<Dropdown> method = dropdown("MethodPick");
    // Options count from 0 and difficulties from 1, so level 3 is option 2. The value goes in
    // before the listeners below are attached.
    selector.dropdown2->SetValue(difficulty - 1, false);
    method->SetValue(SkillCheckLevelData::isSpinning ? 0 : 1, false);
    const Ref<SkillSelector> picks(selector);
    // Attached before this drop-down gets its value at the end of the builder, so that value must
    // be set without a notice; each build would otherwise load the scene again.
    selector.Listen(selector.dropdown1->onValueChanged, [picks](int) {
        picks->ChangeSkill();
        Restart();
    });
    selector.Listen(selector.dropdown2->onValueChanged, [picks](int) {
        picks->ChangeLevel();
        Restart();
    });
    // Unlike the two picks above, this one does not load the scene again. Option 0 is spinning and
    // anything else floating.
    selector.Listen(method->onValueChanged, [picks](int index) {
        if (index == 0) {
            picks->ChangeToSpinningFishing();
        } else {
            picks->ChangeToFloatingFishing();
        }
    });

    Object& stage = *screen.FindChild("Stage");
    // Written as "not a swipe check", so numbers outside the list, such as -1 or 7, count as tap
    // checks and get the selector and timer.
    const bool tap = !(chosen >= static_cast<int>(Check::Swipes) && chosen < static_cast<int>(Check::Count));
    // Called even for a swipe check, since the random button needs the selector it returns.
    UnderWaterSkillCheck& pick = BuildTapChecks(stage, tap);
    *random = pick;
    // An unknown check shows as the spinner, which the selector falls back to.
    selector.dropdown1->SetValue(tap && !underwater::IsTapCheck(chosen) ? 0 : chosen, false);
    if (!tap) {
        underwater::BuildSwipeCheck(static_cast<Check>(chosen), difficulty, stage);
        // No timer exists in this case, so the sound that the timer is given for a tap check is
        // played here, provided the audio system is running.
        if (AudioSystem::Running()) Audio().Play(sound::kSkillCheckSound);
    }
}

}  // namespace sw::content
