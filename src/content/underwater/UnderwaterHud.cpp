/*
 * Builds the underwater screen in two passes. Helpers first describe the gauge, progress bar, reel
 * button and countdown as ui::Element trees, and their Finally steps set up the components the
 * descriptions can't express. BuildUnderwaterHud then builds the whole screen, looks its objects
 * up by name, and hands them to the reel check, the progress bar and the timer, which work on the
 * same objects. The child names are therefore a contract between the two passes. The caller gets
 * handles to the parts that it has to drive. The tutorial is a separate screen with its own build
 * call.
 */
#include "content/underwater/UnderwaterHud.h"

#include "content/fishing/FishingHud.h"
#include "fight/TowingHud.h"
#include "fight/underwater/ReelMechanic.h"
#include "fishing/input/SliderOneDirectional.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/ui/Kit.h"
#include "ui/Theme.h"

namespace sw::content {
namespace {

constexpr HorizontalAlignment kCentre = HorizontalAlignment::Center;

// The gauge's own units: the pointer runs from its floor to its top, and the zone is where the fish bites.
constexpr float kGaugeTop = 275, kGaugeFloor = -390;
// Same units as the gauge, so the zone covers 250 of the pointer's 665 units of travel: it begins
// 210 above the floor and ends 205 below the top.
constexpr float kZoneTop = 70, kZoneFloor = -180;
// (275 - 390) / 2 = -57.5, the centre that lets the track and both fills span the travel exactly.
// The zone is centred on its own limits, at -55.
constexpr float kGaugeMiddle = (kGaugeTop + kGaugeFloor) / 2;

// Children are placed from one common origin, so the two limits, the zone and the pointer's start
// all follow the constants above. Top and Floor draw nothing: they mark the ends of the travel as
// objects, which the reel check receives as its pointer limits. The track is 36 taller than the
// travel, leaving 18 spare at each end.
ui::Element Gauge(const Theme& theme) {
    const Theme::Palette& c = theme.colors;
    const float height = kGaugeTop - kGaugeFloor;
    return ui::Group("Gauge")
        .Anchor({0, 0.5f}, {0.5f, 0.5f})
        .At(270, -10)
        .Size(160, 760)
        .Add(ui::Panel("Track", {c.ink.WithAlpha(0.75f), std::nullopt, 34, 4, c.panelBorder})
                 .At(0, kGaugeMiddle)
                 .Size(76, height + 36),
             ui::Panel("OrangeFill", {c.amber, c.amberDark, 22}).At(0, kGaugeMiddle).Size(48, height),
             ui::Panel("GreenFill", {c.positive, Rgb(0x4E9A45), 22}).At(0, kGaugeMiddle).Size(48, height),
             ui::Panel("Zone", {c.positive.WithAlpha(0.28f), std::nullopt, 18, 5, c.positive})
                 .At(0, (kZoneTop + kZoneFloor) / 2)
                 .Size(110, kZoneTop - kZoneFloor)
                 .PassTouches(),
             ui::Group("Top").At(0, kGaugeTop).Size(10, 10), ui::Group("Floor").At(0, kGaugeFloor).Size(10, 10),
             ui::Panel("Pointer", {c.text, Rgb(0xD9D2C0), 24, 4, c.ink})
                 .At(0, kGaugeFloor)
                 .Size(150, 48)
                 .PassTouches()
                 .Add(ui::Icon("Fish", "fight/fish", {64, 40}).Anchor(sw::Anchor::kCenter).PassTouches(),
                      ui::Group("Tip").Anchor(sw::Anchor::kCenter).Size(100, 4).Tag("indicator")))
        .Finally([](Object& gauge) {
            // Both fills lie on the same spot at the same size. At amount 0 neither shows, so the
            // gauge starts empty.
            for (const char* name : {"OrangeFill", "GreenFill"}) {
                auto* fill = gauge.FindChild(name)->GetComponent<Image>();
                fill->type = Image::Type::Filled;
                fill->fillMethod = Image::FillMethod::Vertical;
                fill->fillAmount = 0;
            }
            // Only the Image is switched off, not its object, so the orange fill is the one in use
            // at first and the green Image can still be found and handed to the reel check.
            gauge.FindChild("GreenFill")->GetComponent<Image>()->SetEnabled(false);
            gauge.FindChild("Zone")->AddComponent<RectTrigger>();
            gauge.FindChild("Zone")->AddComponent<ReelRangeDetector>();
            // The trigger sits on the Tip, a child of the pointer that travels with it. Being 4
            // units high, it makes the overlap with the zone depend on the pointer's middle line
            // and not on its 48-unit body. The Tip also carries the "indicator" tag.
            gauge.FindDescendant("Tip")->AddComponent<RectTrigger>();
        });
}

ui::Element ProgressBar(const Theme& theme) {
    const Theme::Palette& c = theme.colors;
    return ui::Panel("Progress", {c.ink.WithAlpha(0.8f), std::nullopt, 32, 4, c.panelBorder})
        .Anchor(sw::Anchor::kTop, sw::Anchor::kTop)
        .At(0, -172)
        .Size(820, 72)
        .PassTouches()
        .Add(ui::Panel("Fill", {kWhite, std::nullopt, 26}).Fill(96, 10, 12, 10).PassTouches(),
             ui::Panel("Badge", {c.panelLight, c.panel, 36, 3, c.panelBorder})
                 .Anchor(sw::Anchor::kLeft, sw::Anchor::kLeft)
                 .At(-6, 0)
                 .Size(96, 96)
                 .PassTouches()
                 .Add(ui::Icon("Icon", "underwater/lure", {72, 72}).Anchor(sw::Anchor::kCenter).PassTouches()))
        .Finally([](Object& bar) {
            // Starts empty; ReelProgressBar is given this Image when the screen is wired up.
            auto* fill = bar.FindChild("Fill")->GetComponent<Image>();
            fill->type = Image::Type::Filled;
            fill->fillAmount = 0;
        });
}

ui::Element ReelButton(const Theme& theme) {
    const Theme::Palette& c = theme.colors;
    return ui::Group("Reel")
        .Anchor(sw::Anchor::kBottomRight, sw::Anchor::kBottomRight)
        .At(-110, 70)
        .Size(320, 380)
        .Add(ui::Panel("Glow", {c.amber.WithAlpha(0.35f), std::nullopt, 160})
                 .Anchor({0.5f, 0})
                 .At(0, -20)
                 .Size(320, 320)
                 .Active(false)
                 .PassTouches(),
             ui::Panel("ReelButton", {c.amber, c.amberDark, 140, 5, c.text.WithAlpha(0.85f)})
                 .Anchor({0.5f, 0})
                 .At(0, 0)
                 .Size(280, 280)
                 .With<ReelInputHandler>()
                 .Add(ui::Icon("Handle", "fight/reel", {190, 190}).Anchor(sw::Anchor::kCenter).PassTouches()),
             ui::Label("Hint", "Underwater/HOLD_TO_REEL", theme.heading)
                 .Anchor(sw::Anchor::kTop, sw::Anchor::kTop)
                 .Size(420, 70)
                 .Align(kCentre)
                 .PassTouches())
        .Finally([](Object& reel) {
            // The handler sits on the round panel, and the handle icon on top passes touches, so a
            // press on the icon still reaches it. The panel's own Image is the target graphic.
            Object& button = *reel.FindChild("ReelButton");
            auto* handler = button.GetComponent<ReelInputHandler>();
            handler->targetGraphic = button.GetComponent<Image>();
            handler->pressedScale = 0.93f;
            // The handle's animator only keeps the flag; the check turns the handle itself.
            auto controller = std::make_shared<AnimatorController>();
            // With a single state and no transitions, changing the flag can't move the animator
            // anywhere.
            controller->AddBool("isSpinning");
            controller->AddState("Still", std::make_shared<AnimationClip>("Still", 1.f, true));
            button.FindChild("Handle")->AddComponent<Animator>().SetController(controller);
        });
}

// Starts hidden. The text shown first is made from 12, the same number that BuildUnderwaterHud
// gives the timer; change both together.
ui::Element Countdown(const Theme& theme) {
    const Theme::Palette& c = theme.colors;
    // Above the reel, where the player looks while reeling, clear of the lure.
    return ui::Panel("Countdown", theme.popup)
        .Anchor(sw::Anchor::kBottomRight, sw::Anchor::kBottomRight)
        .At(-100, 480)
        .Size(340, 96)
        .Active(false)
        .PassTouches()
        .Row(18, 18, sw::Anchor::kCenter)
        .Add(ui::Icon("Clock", "fight/clock", {60, 60}).Preferred(60, 60),
             ui::Literal("Time", ReelTimer::Label(12), {theme.title.text, c.text}).Preferred(220, 70));
}

}  // namespace

// The deep scene differs only in its vignette, which starts at alpha 0.25 instead of 0. The object
// is built for the shallow scene too, because the reel check and the timer both take its Image as
// their overlay.
UnderwaterHud BuildUnderwaterHud(bool deep) {
    const Theme& theme = GetTheme();
    Object& screen = ui::Screen("UnderwaterUI", 10)
                         .Add(ui::Panel("Vignette", {kWhite.WithAlpha(deep ? 0.25f : 0.f), std::nullopt, 0, 0, kClear,
                                                     "underwater/vignette"})
                                  .Fill()
                                  .PassTouches(),
                              ui::Group("ReelMechanicUI")
                                  .Fill()
                                  .Active(false)
                                  .Add(Gauge(theme), ProgressBar(theme), ReelButton(theme)),
                              ui::Group("CountdownAnchor")
                                  .Anchor(sw::Anchor::kBottomRight, sw::Anchor::kBottomRight)
                                  .At(-100, 480)
                                  .Size(340, 96),
                              Countdown(theme),
                              StrikeSlide("JamSlider", "Underwater/STRIKE_HINT")
                                  .Anchor(sw::Anchor::kRight, sw::Anchor::kRight)
                                  .At(-110, 20))
                         .Build();

    UnderwaterHud hud;
    Object& mechanicUI = *screen.FindChild("ReelMechanicUI");
    Object& gauge = *mechanicUI.FindChild("Gauge");
    Object& countdown = *screen.FindChild("Countdown");
    auto* vignette = screen.FindChild("Vignette")->GetComponent<Image>();
    // Finds direct children of the gauge only, and the names must match those given in Gauge.
    const auto rect = [&gauge](const char* name) { return gauge.FindChild(name)->GetComponent<RectTransform>(); };

    // The check lives on the same object it receives as mechanicUI, which starts inactive together
    // with everything under it. Handle and Glow are nested deeper, hence FindDescendant.
    auto& reel = mechanicUI.AddComponent<ReelMechanic>();
    reel.reelHandle = *mechanicUI.FindDescendant("Handle");
    reel.pointerIndicator = rect("Pointer");
    reel.UpperPointerLimit = rect("Top");
    reel.LowerPointerLimit = rect("Floor");
    reel.Range = rect("Zone");
    // The check gets the countdown's object here, while the ReelTimer component on it is added
    // further down.
    reel.timerObject = countdown;
    reel.mechanicUI = mechanicUI;
    reel.glowUI = *mechanicUI.FindDescendant("Glow");
    reel.overlayBlack = vignette;
    reel.indicatorBarImageOrange = gauge.FindChild("OrangeFill")->GetComponent<Image>();
    reel.indicatorBarImageGreen = gauge.FindChild("GreenFill")->GetComponent<Image>();
    auto& progress = mechanicUI.AddComponent<ReelProgressBar>();
    progress.progressFillImage = mechanicUI.FindChild("Progress/Fill")->GetComponent<Image>();
    // The fill begins white; the positive colour is only handed over here for later use.
    progress.activatedColor = theme.colors.positive;
    progress.progressFillImage->color = kWhite;
    reel.progressBar = progress;

    auto& timer = countdown.AddComponent<ReelTimer>();
    timer.text = countdown.FindChild("Time")->GetComponent<Text>();
    timer.timerValue = 12;
    timer.overlayBlack = vignette;
    // The component is disabled as well as its object being inactive, so showing the panel doesn't
    // by itself enable the timer.
    timer.SetEnabled(false);
    auto& enabler = countdown.AddComponent<ReelUIEnabler>();
    enabler.timer = countdown;
    // CountdownAnchor is an empty twin of the countdown with the same anchors, offset and size. It
    // keeps that place even if the panel is moved, so a change to one layout belongs in the other
    // too.
    enabler.timerAnchor = *screen.FindChild("CountdownAnchor");
    enabler.reelTimer = timer;

    hud.reelMechanicUI = mechanicUI;
    hud.reelMechanic = reel;
    hud.countdown = countdown;
    // Found by the name passed to StrikeSlide above.
    hud.jamSlider = *screen.FindChild("JamSlider");
    return hud;
}

// The dimming panel fills the screen and, unlike the vignette, isn't set to pass touches. The card
// explains reeling, the zone and the strike in that order.
Object& BuildSpinningTutorial(Object* parent) {
    const Theme& theme = GetTheme();
    Object& screen =
        ui::Screen("UI_SpinningTutorial", 40)
            .Add(ui::Panel("Dim", {theme.colors.ink.WithAlpha(0.55f), {}, 0}).Fill(),
                 TutorialCard(ui::Label("Title", "Underwater/TUTORIAL_TITLE", theme.title).Align(kCentre), 80,
                              {{"Reel", "fight/reel", "Underwater/TUTORIAL_REEL"},
                               {"Zone", "underwater/zone", "Underwater/TUTORIAL_ZONE"},
                               {"Strike", "fishing/strike", "Underwater/TUTORIAL_STRIKE"}},
                              "Underwater/TUTORIAL_OK"))
            .Build(parent);
    // Comes after Build because the button has to exist before it can be looked up. The towing
    // tutorial's component is reused, and the OK button is all it is given here.
    Engine::Current().Instantiate([&] {
        screen.AddComponent<UI_TowingTutorial>().okButton = screen.FindDescendant("OkButton")->GetComponent<Button>();
    });
    return screen;
}

}  // namespace sw::content
