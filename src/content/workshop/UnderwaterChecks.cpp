#include <cmath>
#include <memory>

#include "content/workshop/WorkshopContent.h"
#include "fight/underwater/SkillCheckLevelData.h"
#include "fight/underwater/SkillChecks.h"
#include "fishing/casting/Casting.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "ui/Theme.h"

namespace sw::content {
namespace {

constexpr const char* kScene = "workshop/underwater";
constexpr float kDial = 520;  // the checks' face, reference pixels

// The pass windows per difficulty: the circle's largest and smallest scale, the spinner's angles turned.
const std::vector<Vec2> kCircleWindows{{0.66f, 0.44f}, {0.6f, 0.44f}, {0.55f, 0.44f}, {0.51f, 0.44f}};
const std::vector<Vec2> kSpinnerWindows{{40, 110}, {55, 105}, {65, 100}, {72, 95}};
// The orange zone's width per difficulty, and the reach of the stripes either side of the middle.
constexpr float kZoneWidths[] = {150, 115, 85, 60};
constexpr float kStripesReach = 300;

void Restart() { Engine::Current().GetScenes().Load(kScene, LoadMode::Single); }

ui::Element Disc(std::string name, float diameter, Color color, float border = 0, Color edge = kClear) {
    return ui::Panel(std::move(name), {color, std::nullopt, diameter / 2, border, edge})
        .Anchor(Anchor::kCenter)
        .Size(diameter, diameter);
}

// The words shown over a check once it is answered.
ui::Element Result(std::string name, LocalizedText text, Color color) {
    const Theme& theme = GetTheme();
    ui::LabelStyle style = theme.title;
    style.color = color;
    return ui::Panel(std::move(name), theme.popup)
        .Anchor(Anchor::kCenter)
        .Size(420, 140)
        .Active(false)
        .Add(ui::Label("Text", std::move(text), style).Fill().Align(HorizontalAlignment::Center));
}

// A green ring per level: a band between the smallest and the largest passing size of the circle.
ui::Element Ring(int level) {
    const Vec2 window = kCircleWindows[level];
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
    for (int i = 0; i <= kBeads; ++i) {
        const float turned = window.x + (window.y - window.x) * static_cast<float>(i) / kBeads;
        arc.Add(ui::Group(fmt::format("Bead{}", i))
                    .Anchor(Anchor::kCenter)
                    .Size(0, 0)
                    .Then([turned](Object& bead) { bead.SetLocalEulerAngles({0, 0, 360 - turned}); })
                    .Add(Disc("Dot", 34, GetTheme().colors.positive).At(0, kDial / 2 - 40)));
    }
    return arc;
}

}  // namespace

void BuildUnderwaterChecks(Scene&) {
    Engine& engine = Engine::Current();
    const Theme& theme = GetTheme();
    Environment& deep = Graphics().GetEnvironment();
    deep.skyTop = Rgb(0x0B3A4A);
    deep.skyHorizon = Rgb(0x1F6E7E);
    deep.fog = {.enabled = true, .color = Rgb(0x175868), .start = 2, .end = 40};
    Object& eye = engine.CreateObject("Camera");
    eye.SetTag("MainCamera");
    eye.AddComponent<Camera>();

    // Filled in once the components exist; the controls are made before them.
    const auto selector = std::make_shared<Ref<UnderWaterSkillCheck>>();
    const auto spinning = std::make_shared<Ref<SpinningCheck>>();
    const auto pulsing = std::make_shared<Ref<CirclesCheck>>();
    const auto sliding = std::make_shared<Ref<StripesCheck>>();
    const Color orange = theme.colors.amber;
    ui::Element circles = ui::Group("CirclesCheck").Fill().Active(false);
    circles.Add(Disc("Face", kDial, theme.colors.ink.WithAlpha(0.5f), 4, theme.colors.panelBorder),
                Disc("OrangeCircle", kDial, orange.WithAlpha(0.55f), 8, orange));
    for (int level = 0; level < 4; ++level) circles.Add(Ring(level));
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

    ui::Element bars = ui::Group("OrangeStripe").Anchor(Anchor::kCenter).At(-120, 0).Size(0, 0);
    for (int level = 0; level < 4; ++level) {
        bars.Add(ui::Panel(fmt::format("Bar{}", level + 1), {orange, theme.colors.amberDark, 12})
                     .Anchor(Anchor::kCenter)
                     .Size(kZoneWidths[level], 64)
                     .Active(false)
                     .With<RectTrigger>()
                     .With<OrangeBarTrigger>());
    }
    for (int level = 0; level < 4; ++level) {
        bars.Add(ui::Panel(fmt::format("Edge{}", level + 1), {kClear, std::nullopt, 16, 5, theme.colors.text})
                     .Anchor(Anchor::kCenter)
                     .Size(kZoneWidths[level] + 16, 80)
                     .Active(false));
    }
    ui::Element stripes = ui::Group("StripesCheck").Fill().Active(false);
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

    ui::ButtonStyle small = theme.secondary;
    small.size = {240, 96};
    const auto choice = [&small](std::string name, LocalizedText label, std::function<void()> pick) {
        return ui::Button(std::move(name), std::move(label), small, [pick = std::move(pick)] {
            pick();
            Restart();
        });
    };
    ui::Element levels = ui::Group("Levels").Preferred(-1, 100).Row(theme.spacing, 0, Anchor::kCenter);
    for (int level = 1; level <= 4; ++level) {
        ui::ButtonStyle square = small;
        square.size = {104, 96};
        levels.Add(ui::Button(fmt::format("Level{}", level), LocalizedText(fmt::format("Workshop/LEVEL_{}", level)),
                              square, [level] {
                                  SkillCheckLevelData::difficulty = level;
                                  Restart();
                              }));
    }
    Object& screen = ui::Screen("UnderwaterChecksUI", 12)
                         .Add(ui::Group("Checks")
                                  .Anchor({0.5f, 0.5f}, {0.5f, 0.5f})
                                  .At(220, -20)
                                  .Size(kDial, kDial)
                                  .Add(std::move(spinner), std::move(circles), std::move(stripes)),
                              ui::Panel("Choices", theme.popup)
                                  .Anchor({0, 0.5f}, {0, 0.5f})
                                  .Pivot({0, 0.5f})
                                  .At(60, 0)
                                  .Size(560, 840)
                                  .Column(14, 28)
                                  .Expand()
                                  .Add(ui::Label("Title", "Workshop/UNDERWATER_TITLE", theme.heading).Preferred(-1, 70),
                                       ui::Label("Hint", "Workshop/UNDERWATER_HINT", theme.caption).Preferred(-1, 76),
                                       ui::Label("CheckCaption", "Workshop/CHECK", theme.body).Preferred(-1, 48),
                                       ui::Group("Checks1")
                                           .Preferred(-1, 96)
                                           .Row(theme.spacing, 0, Anchor::kCenter)
                                           .Add(choice("SpinnerButton", "Workshop/SPINNER",
                                                       [] { SkillCheckLevelData::skillType = 0; }),
                                                choice("CirclesButton", "Workshop/CIRCLES",
                                                       [] { SkillCheckLevelData::skillType = 1; })),
                                       ui::Group("Checks2")
                                           .Preferred(-1, 96)
                                           .Row(theme.spacing, 0, Anchor::kCenter)
                                           .Add(choice("StripesButton", "Workshop/STRIPES",
                                                       [] { SkillCheckLevelData::skillType = 2; }),
                                                ui::Button("RandomButton", "Workshop/RANDOM", small,
                                                           [selector] {
                                                               if (!*selector) return;
                                                               (*selector)->RandomSkillCheck();
                                                               SkillCheckLevelData::skillType =
                                                                   static_cast<int>((*selector)->currentSkill);
                                                               Restart();
                                                           })),
                                       ui::Label("LevelCaption", "Workshop/LEVEL", theme.body).Preferred(-1, 48),
                                       std::move(levels),
                                       ui::Button("RestartButton", "Workshop/RESTART", theme.primary, Restart)))
                         .Build();

    Object& checks = *screen.FindDescendant("Checks");
    Object& spinnerRoot = *checks.FindChild("SpinnerCheck");
    Object& circlesRoot = *checks.FindChild("CirclesCheck");
    Object& stripesRoot = *checks.FindChild("StripesCheck");
    const auto levelsOf = [](Object& root, std::string_view prefix) {
        std::vector<Ref<Object>> list;
        for (int level = 1; level <= 4; ++level) list.emplace_back(*root.FindChild(fmt::format("{}{}", prefix, level)));
        return list;
    };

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
        auto& check = *root->GetComponent<SkillCheckManager>();
        check.Great = *root->FindChild("GREAT_BG");
        check.Missed = *root->FindChild("MISSED_BG");
    }

    // The selector picks the check before the timer reads it, so it is switched on first.
    Object& selection = engine.CreateObject("SkillCheck");
    selection.SetActive(false);
    auto& pick = selection.AddComponent<UnderWaterSkillCheck>();
    pick.skillsList = {spinnerRoot, circlesRoot, stripesRoot};
    *selector = pick;
    selection.SetActive(true);
    Object& timing = engine.CreateObject("SkillCheckTimer");
    timing.SetActive(false);
    auto& manager = timing.AddComponent<SkillCheckManager>();
    manager.skillScript = pick;
    manager.ElementsList = {spinnerRoot, circlesRoot, stripesRoot};
    manager.skillCheckTime = 8;
    timing.SetActive(true);
}

}  // namespace sw::content
