/*
 * Builds two test scenes, one by the lake and one under water, and puts a single panel of tools
 * over either. The scenery comes first; the panel builder then makes the helper components, builds
 * the screen around references to them, and last looks up the finished controls by name to wire
 * what could not be wired earlier. Most helpers are made anew with the scene, while the frame-time
 * display and the additive-scene swap are looked for first and reused. Buttons hold references
 * that are tested at the tap.
 */
#include "workshop/DeveloperTools.h"

#include "content/workshop/WorkshopContent.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderers.h"
#include "platform/scene/SceneManager.h"
#include "ui/Theme.h"

namespace sw::content {
namespace {

// Makes a new object at every call and does not look for an existing one, so it suits helpers that
// belong to the scene being built. What must outlive the scene needs a lookup first, as the swap
// below has.
template <class T>
Ref<T> Tool(const char* name) {
    return Engine::Current().CreateObject(name).AddComponent<T>();
}

// The frame-time line, made once and kept over every scene after.
void EnsureFpsDisplay() {
    // Both scene builders come through here, so without this test a second display would be made
    // on the next build.
    if (FPSDisplay::Instance()) return;
    // The line spans the top edge: its width is the screen's less 24, and with the pivot at its
    // left and an offset of 12 that leaves 12 free on either side. It lets touches through, so the
    // tools under it stay usable.
    Object& screen = ui::Screen("FPSDisplay", 1000)
                         .Add(ui::Literal("Line", "", GetTheme().body)
                                  .Anchor({0, 1}, {0, 1})
                                  .Stretch({0, 1}, {1, 1})
                                  .Pivot({0, 1})
                                  .Size(-24, 64)
                                  .At(12, 0)
                                  .Align(HorizontalAlignment::Left, VerticalAlignment::Top)
                                  .PassTouches())
                         .Build();
    auto& display = screen.AddComponent<FPSDisplay>();
    // Both lookups are dereferenced unchecked, so the name must stay the same as the one given to
    // the literal above.
    display.label = *screen.FindChild("Line")->GetComponent<Text>();
    display.rectangle = *screen.FindChild("Line")->GetComponent<RectTransform>();
}

// One titled block of the panel. The heights add up: a title of 44, a gap of 8 and a row of 104
// make 156 of the 160 asked for. A taller control needs both row and block raised.
ui::Element Section(std::string name, LocalizedText title, std::vector<ui::Element> controls) {
    const Theme& theme = GetTheme();
    ui::Element row = ui::Group("Controls").Preferred(-1, 104).Row(theme.spacing / 2, 0, Anchor::kLeft);
    row.AddAll(std::move(controls));
    return ui::Group(std::move(name))
        .Preferred(-1, 160)
        .Column(8)
        .Expand()
        .Add(ui::Label("Title", std::move(title), theme.caption).Preferred(-1, 44), std::move(row));
}

// The tools, the same over the level and under water.
void BuildToolsPanel(bool underwater) {
    const Theme& theme = GetTheme();
    EnsureFpsDisplay();
    Ref<SceneLoader> loader = Tool<SceneLoader>("SceneLoader");
    Ref<ServerTester> tester = Tool<ServerTester>("ServerTester");
    Ref<ReloadScene> reload;
    // The swap outlives the scenes it swaps.
    Ref<AdditiveScenesTest> additive;
    // The object is found by its name alone, so this string and the one in CreateObject below must
    // stay equal, or each build would add another swap.
    if (Object* kept = Engine::Current().Find("AdditiveScenesTest")) {
        additive = *kept->GetComponent<AdditiveScenesTest>();
    } else {
        Object& made = Engine::Current().CreateObject("AdditiveScenesTest");
        Engine::Current().MakePersistent(made);
        additive = made.AddComponent<AdditiveScenesTest>();
    }
    Engine::Current().CreateObject("FrameRate").AddComponent<SetTargetFrameRate>();

    // Styles are copied out of the theme before they are resized, so the change stays within this
    // panel. Three buttons of 260 take 780 of the panel's 880, which leaves 100 for padding and
    // gaps.
    ui::ButtonStyle button = theme.secondary;
    button.size = {260, 96};
    ui::DropdownStyle quality = theme.dropdown;
    quality.field.size = {330, 96};
    // Wraps an action on a component as a button callback. The reference is copied in now but
    // tested when the button is tapped, so a target that has gone by then makes the tap do
    // nothing.
    const auto tap = [](auto target, auto action) {
        return [target, action] {
            if (target) action(*target.Get());
        };
    };
    // The flag changes nothing but the name of the screen. A title of 60 and four sections of 160
    // make 700 of the panel's 860; a fifth section would need a taller panel.
    Object& screen =
        ui::Screen(underwater ? "DeveloperUIUnderWater" : "DeveloperUI", 30)
            .Add(
                ui::Panel("Tools", theme.popup)
                    .Anchor({0, 0.5f}, {0, 0.5f})
                    .At(40, -30)
                    .Size(880, 860)
                    .Column(theme.spacing / 2, 32)
                    .Expand()
                    .Add(
                        ui::Label("Title", "Workshop/DEVELOPER_TITLE", theme.heading).Preferred(-1, 60),
                        Section(
                            "Scenes", "Workshop/SCENES",
                            {ui::Button("TowingButton", "Workshop/OPEN_TOWING", button,
                                        tap(loader, [](SceneLoader& l) { l.LoadSceneByName("workshop/towing"); })),
                             ui::Button("ViewerButton", "Workshop/OPEN_VIEWER", button,
                                        tap(loader, [](SceneLoader& l) { l.LoadSceneByName("workshop/fish-viewer"); })),
                             ui::Button(
                                 "AsyncButton", "Workshop/LOAD_ASYNC", button,
                                 tap(loader, [](SceneLoader& l) { l.StartRoutine(l.LoadSceneAsynchronously(0)); }))}),
                        Section(
                            "Quality", "Workshop/QUALITY",
                            {ui::Dropdown("QualityDropdown", {"Performance", "Standard", "Balanced", "Epic"}, quality)
                                 .With<SettingsScript>([](SettingsScript& settings) {
                                     // Levels 0 to 3 are pushed in the order of the four names in
                                     // the dropdown, so the chosen index picks the matching
                                     // settings. A new name needs a higher bound here.
                                     for (int level = 0; level < 4; ++level)
                                         settings.qualityLevels.push_back(QualitySettings::ForLevel(level));
                                 })}),
                        Section("Additive", "Workshop/ADDITIVE",
                                {ui::Button("LevelButton", "Workshop/LOAD_LEVEL", button,
                                            tap(additive, [](AdditiveScenesTest& a) { a.LoadLevel(); })),
                                 ui::Button("UnderwaterButton", "Workshop/LOAD_UNDERWATER", button,
                                            tap(additive, [](AdditiveScenesTest& a) { a.LoadUnderwaterLevel(); })),
                                 ui::Button("SwapButton", "Workshop/SWAP", button,
                                            tap(additive, [](AdditiveScenesTest& a) { a.ActivateLoaded(); }))}),
                        Section("Server", "Workshop/SERVER",
                                {ui::Label("ServerStatus", "Workshop/SERVER_WAITING", theme.body).Preferred(800, 96)})),
                ui::Group("CanvasUnderWater").Anchor({1, 0}, {1, 0}).At(-200, 100).Size(0, 0),
                ui::Button("NextSceneButton", "Workshop/NEXT_SCENE", button),
                ui::Panel("Dial", {theme.colors.panel.WithAlpha(0.85f), std::nullopt, 200, 3, theme.colors.panelBorder})
                    .Anchor({1, 0.5f}, {0.5f, 0.5f})
                    .At(-280, 40)
                    .Size(400, 400)
                    .With<RotateObj>()
                    .Add(ui::Panel("Spoke", {theme.colors.text, std::nullopt, 8}).Anchor(Anchor::kCenter).Size(300, 16),
                         ui::Panel("Handle", {theme.colors.negative, std::nullopt, 44, 4, theme.colors.text})
                             .Anchor(Anchor::kCenter)
                             .At(150, 0)
                             .Size(88, 88)
                             .Tag("Blood"),
                         ui::Panel("Cube", {theme.colors.amber, std::nullopt, 10})
                             .Anchor(Anchor::kCenter)
                             .Size(60, 60)
                             .Active(false)),
                ui::Label("DialHint", "Workshop/ROTATE_HINT", theme.caption)
                    .Anchor({1, 0.5f}, {1, 0.5f})
                    .At(-40, -220)
                    .Size(480, 50)
                    .Align(HorizontalAlignment::Center))
            .Build();
    const auto find = [&screen](std::string_view name) { return screen.FindDescendant(name); };
    // The dial's links are set after Build, because the canvas and the cube they point to do not
    // exist before it.
    auto& dial = *find("Dial")->GetComponent<RotateObj>();
    dial.UI_canvas = *screen.GetComponent<Canvas>();
    dial.rectTransform = *find("Dial")->GetComponent<RectTransform>();
    // The cube is built inactive, so this lookup has to reach inactive descendants as well.
    dial.cube = *find("Cube");
    auto& settings = *find("QualityDropdown")->GetComponent<SettingsScript>();
    settings.dropdown = *find("QualityDropdown")->GetComponent<Dropdown>();
    // The dropdown must be assigned before this line, which reads its event through the settings.
    // The index that the event passes is dropped, as ChangeLevel takes no argument.
    settings.Listen(settings.dropdown->onValueChanged, [&settings](int) { settings.ChangeLevel(); });
    if (tester) tester->status = *find("ServerStatus")->GetComponent<Text>();
    Object& next = *find("NextSceneButton");
    // ReloadScene sits on the button's own object, so it can be added only once the button is
    // built. The callback is made after that too: tap copies the reference, and an earlier copy
    // would have stayed empty.
    reload = next.AddComponent<ReloadScene>();
    auto& nextButton = *next.GetComponent<Button>();
    nextButton.Listen(nextButton.onClick, tap(reload, [](ReloadScene& r) { r.ReloadCurrentScene(); }));
}

}  // namespace

void BuildDeveloperTools(Scene&) {
    BuildLakeBackdrop();
    BuildToolsPanel(false);
}

void BuildDeveloperUnderwater(Scene&) {
    Engine& engine = Engine::Current();
    Environment& air = Graphics().GetEnvironment();
    air.skyTop = Rgb(0x0E3A4A);
    air.skyHorizon = Rgb(0x1D6A78);
    air.fog = {.enabled = true, .color = Rgb(0x1A5A66), .start = 2, .end = 40};
    Object& sun = engine.CreateObject("Sun");
    sun.SetEulerAngles({70, -20, 0});
    sun.AddComponent<Light>();
    auto bed = Mesh::Grid({80, 80}, {40, 40});
    // Waves the flat grid by at most 0.4 up or down and gives each vertex one colour. The normals
    // are recalculated after the loop, since those of the flat grid would light the waves as a
    // plane.
    for (Vec3& p : bed->positions) {
        p.y = 0.4f * std::sin(p.x * 0.3f) * std::cos(p.z * 0.25f);
        bed->colors.push_back(Rgb(0xB8A57A));
    }
    bed->RecalculateNormals();
    bed->MarkChanged();
    engine.CreateObject("Seabed").AddComponent<MeshRenderer>(bed, Material::Lit());
    auto weed = Material::Lit(Rgb(0x3E7A4A));
    for (int i = 0; i < 24; ++i) {
        Object& plant = engine.CreateObject("Weed");
        // The remainders scatter the plants without a random source, so the bed looks the same at
        // every build. Plant 4 has x = 29.2 mod 24 - 12 = -6.8 and z = 4 + 12.4 = 16.4. Seen from
        // the camera at z = -2, the plants stand 6 to 20 units ahead, inside the fog's range of 2
        // to 40.
        plant.SetPosition({std::fmod(static_cast<float>(i) * 7.3f, 24.f) - 12, 0.8f,
                           4 + std::fmod(static_cast<float>(i) * 3.1f, 14.f)});
        // Heights go round 1.6, 2.0 and 2.4 about a centre fixed at 0.8, so the taller plants
        // reach down to -0.2 and -0.4.
        plant.SetLocalScale({0.25f, 1.6f + static_cast<float>(i % 3) * 0.4f, 0.25f});
        plant.AddComponent<MeshRenderer>(Mesh::Sphere(0.5f, 5, 8), weed);
    }
    Object& eye = engine.CreateObject("Camera");
    eye.SetTag("MainCamera");
    eye.SetPosition({0, 1.4f, -2});
    eye.SetEulerAngles({6, 0, 0});
    eye.AddComponent<Camera>().clearColor = Rgb(0x134E5C);
    BuildToolsPanel(true);
}

}  // namespace sw::content
