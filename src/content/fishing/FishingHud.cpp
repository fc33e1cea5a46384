/*
 * Builds the cast controls, the hook swipe and the fishing notice in two passes: a tree of kit
 * elements is declared and built, then components are added and pointed at the built children by
 * name. The element names are therefore a contract with the lookups further down, and a rename
 * must be made in both places. The cast button carries the input handler and the casting
 * component, while the skill bar, bonus and miss panels lie in a second group with its own
 * visibility. The strike slide wires itself in a deferred step, so whoever places it gets a
 * working slider.
 */
#include "content/fishing/FishingHud.h"

#include "fishing/FishingNotification.h"
#include "fishing/casting/Casting.h"
#include "fishing/input/InputHandlers.h"
#include "fishing/input/SliderOneDirectional.h"
#include "platform/tween/Tween.h"
#include "ui/Theme.h"
#include "ui/framework/AnimationGroups.h"

namespace sw::content {
namespace {

// Side of the square cast button. The cast controls and the result group share this size, corner
// and offset, so the bar and the result panels can be placed relative to the button although they
// are not its children.
constexpr float kCastButton = 210;
// Length of the track. The two borders stand 10 inside its ends, at -300 and 300 from the middle,
// and the white strip starts on the left one.
constexpr float kBarWidth = 620;
// With the centre at 150 the zone covers 75 to 225, well inside the right border at 300. A change
// to the width or the place has to keep it between the borders.
constexpr float kZoneWidth = 150;
constexpr float kZoneAt = 150;  // from the bar's middle

// Shows a new player where the hook swipe goes: a chevron that rises along the track and fades, over and over, while
// the handle rests at the bottom.
class SlideGuide : public Component {
public:
    // The three references are tested before use, so a guide that lacks one of them skips that
    // part of its work.
    Ref<RectTransform> rect;
    Ref<Image> image;
    Ref<Slider> slider;
    // Read through the component at each step of the tween, so values set after AddComponent still
    // count.
    float from = 0, to = 0;  // anchored heights of the rise
    // Read when the component is enabled; a later change takes effect at the next enable.
    float seconds = 0.9f;

protected:
    // Starts a fresh endless tween each time the guide comes into sight. It pairs with OnDisable,
    // which ends it, so repeated showing does not pile up tweens that write to the same image.
    void OnEnable() override {
        rise = Tween::Value(*this, 0.f, 1.f, seconds,
                            [this](float share) {
                                // With from -150 and to 200, a share of 0.5 puts the guide at -150
                                // + 350 * 0.5 = 25.
                                if (rect) rect->SetAnchoredPosition({0, from + (to - from) * share});
                                // The alpha falls from 0.85 through 0.425 at half way to 0 at the
                                // top, so the jump back to the bottom is not seen.
                                if (image) image->color = kWhite.WithAlpha(0.85f * (1 - share));
                            })
                   .SetEase(Ease::OutQuad)
                   .SetLoops(-1);
    }
    void OnDisable() override { rise.Kill(false); }
    // Clears the picture while the handle is more than 2% up the track. The tween is left running,
    // so the guide comes back by itself once the handle returns to the bottom.
    void OnUpdate() override {
        if (image && slider && slider->GetValue() > 0.02f) image->color = kClear;
    }

private:
    // Kept so that OnDisable can end a tween that has no end of its own.
    Tween rise;
};

// Half the size as corner radius turns a square of that size into a disc: 210 gives a radius of
// 105. The caller has to give the element the same size.
ui::PanelStyle Round(Color color, std::optional<Color> bottom, float size) {
    return {color, bottom, size / 2, 0, kClear};
}

// The skill bar: a track, its amber zone, and the white strip that slides between the two ends.
ui::Element SkillBar(const Theme& theme, SkillBarCheck*& check) {
    // The check component exists once the element is built, and the setup at the end then writes
    // its address to the caller's pointer. The caller must not use that pointer before Build.
    const Theme::Palette& c = theme.colors;
    ui::LabelStyle result = theme.heading;
    // The shift is -310 + 105 = -205 from the button's middle. The panel is 660 wide, so its right
    // end lies at 125, just 20 beyond the button's edge at 105, and the rest reaches left over the
    // screen.
    return ui::Panel("SkillBar", {c.ink.WithAlpha(0.75f), std::nullopt, 30, 3, c.panelBorder})
        .Anchor({0.5f, 1}, {0.5f, 0})
        .At(-kBarWidth / 2 + kCastButton / 2, 40)
        .Size(kBarWidth + 40, 150)
        .Active(false)
        .Add(ui::Panel("Track", {c.panelLight, c.panel, 18, 2, c.panelBorder})
                 .Anchor(Anchor::kBottom)
                 .At(0, 26)
                 .Size(kBarWidth, 44),
             ui::Panel("Zone", {c.amber, c.amberDark, 14, 0, kClear})
                 .Anchor(Anchor::kBottom)
                 .At(kZoneAt, 26)
                 .Size(kZoneWidth, 44)
                 .With<RectTrigger>()
                 .With<OrangeBarTrigger>(),
             ui::Group("LeftBorder").Anchor(Anchor::kBottom).At(-kBarWidth / 2 + 10, 26).Size(4, 44),
             ui::Group("RightBorder").Anchor(Anchor::kBottom).At(kBarWidth / 2 - 10, 26).Size(4, 44),
             ui::Panel("WhiteStrip", {c.text, Rgb(0xD9D2C0), 6, 2, c.ink})
                 .Anchor(Anchor::kBottom)
                 .At(-kBarWidth / 2 + 10, 16)
                 .Size(18, 64)
                 .With<RectTrigger>()
                 .Then([](Object& strip) { strip.SetLayer(OrangeBarTrigger::kInterfaceLayer); }),
             ui::Label("BonusText", "Fishing/SKILL_HIT", result)
                 .Anchor(Anchor::kTopRight)
                 .At(-20, -14)
                 .Size(250, 60)
                 .Align(HorizontalAlignment::Right)
                 .Active(false),
             ui::Label("MissedText", "Fishing/SKILL_MISSED", result)
                 .Anchor(Anchor::kTopRight)
                 .At(-20, -14)
                 .Size(250, 60)
                 .Align(HorizontalAlignment::Right)
                 .Active(false),
             ui::Label("Hint", "Fishing/SKILL_HINT", theme.caption).Anchor(Anchor::kTopLeft).At(20, -14).Size(370, 60))
        .With<SkillBarCheck>([&check](SkillBarCheck& made) { check = &made; });
}

}  // namespace

// Builds the controls first, the result group next and the swipe last, wiring each once its
// objects exist. The hub is kept by pointer in the show-and-hide group, so it must outlive the
// HUD.
Ref<OneDirectionalSliderSwipeDetector> BuildFishingHud(Object& hud, FishingDataSO& hub, FishingEquipmentSO& equipment) {
    const Theme& theme = GetTheme();
    const Theme::Palette& c = theme.colors;
    // Null until the result group is built; the wiring below relies on SkillBar having filled it
    // by then.
    SkillBarCheck* check = nullptr;
    // A copy, so the colour and font set here do not reach other users of the theme's body style.
    ui::LabelStyle onAmber = theme.body;
    onAmber.color = c.textOnAmber;
    onAmber.text.bold = true;
    onAmber.text.font = "Quicksand";

    // The two glow discs, 270 and 234 across, come before the button and so lie under it, showing
    // as rims round its 210. They start inactive and pass touches on, leaving the button to take
    // the tap.
    Object& controls =
        ui::Group("CastControls")
            .Anchor(Anchor::kBottomRight, Anchor::kBottomRight)
            .At(-70, 60)
            .Size(kCastButton, kCastButton)
            .With<CanvasGroup>()
            .With<UI_AlphaShowHide>()
            .Add(ui::Panel("LitOuter", Round(c.amber.WithAlpha(0.35f), std::nullopt, kCastButton + 60))
                     .Anchor(Anchor::kCenter)
                     .Size(kCastButton + 60, kCastButton + 60)
                     .PassTouches()
                     .Active(false),
                 ui::Panel("Lit", Round(c.amber.WithAlpha(0.6f), std::nullopt, kCastButton + 24))
                     .Anchor(Anchor::kCenter)
                     .Size(kCastButton + 24, kCastButton + 24)
                     .PassTouches()
                     .Active(false),
                 ui::Element("CastButton")
                     .Fill()
                     .Panel(Round(c.amber, c.amberDark, kCastButton))
                     .With<Button>()
                     .With<CastInputHandler>([&hub, &equipment](CastInputHandler& handler) {
                         // The handler gets its data while the element is being made; it needs
                         // nothing from the rest of the tree, unlike the casting component added
                         // below.
                         handler.fishingDataSO = hub;
                         handler.fishingEquipmentSO = equipment;
                     })
                     .Add(ui::Icon("Icon", "fishing/cast", {100, 100}).Anchor(Anchor::kCenter).At(0, 26).PassTouches(),
                          ui::Label("Label", "Fishing/CAST", onAmber)
                              .Anchor(Anchor::kBottom)
                              .At(0, 24)
                              .Size(170, 40)
                              .Align(HorizontalAlignment::Center)
                              .PassTouches()))
            .Build(&hud);
    // The skill bar and its result stay in sight while the cast controls hide at the cast.
    Object& result = ui::Group("CastResult")
                         .Anchor(Anchor::kBottomRight, Anchor::kBottomRight)
                         .At(-70, 60)
                         .Size(kCastButton, kCastButton)
                         .PassTouches()
                         .Add(SkillBar(theme, check),
                              ui::Panel("BonusField", theme.card)
                                  .Anchor({0.5f, 1}, {1, 0})
                                  .At(kCastButton / 2, 200)
                                  .Size(340, 100)
                                  .Row(10, 18, Anchor::kCenter)
                                  .Active(false)
                                  .Add(ui::Icon("BonusIcon", "", {64, 64}).Preferred(64, 64),
                                       ui::Literal("BonusValue", "", theme.heading)
                                           .Preferred(70, 64)
                                           .Align(HorizontalAlignment::Right),
                                       ui::Label("BonusUnit", "Fishing/BONUS_UNIT", theme.heading).Preferred(160, 64)),
                              ui::Panel("Missed", theme.card)
                                  .Anchor({0.5f, 1}, {1, 0})
                                  .At(kCastButton / 2, 200)
                                  .Size(300, 100)
                                  .Active(false)
                                  .Add(ui::Label("Text", "Fishing/CAST_MISSED", theme.heading).Fill(12, 8, 12, 8)))
                         .Build(&hud);

    // Casting needs parts of both groups, the glows from the controls and the bar and panels from
    // the result, so it is added after both are built.
    Object& button = *controls.FindChild("CastButton");
    auto& casting = button.AddComponent<Casting>();
    casting.fishingDataSO = hub;
    casting.fishingEquipmentSO = equipment;
    casting.SkillBar = result.FindChild("SkillBar");
    casting.skillBarScript = check;
    casting.BonusField = result.FindChild("BonusField");
    // The value and the icon lie inside BonusField, a level below the group's own children, hence
    // the deeper search.
    casting.bonusValue = result.FindDescendant("BonusValue")->GetComponent<Text>();
    casting.bonusIconImage = result.FindDescendant("BonusIcon")->GetComponent<Image>();
    casting.Missed = result.FindChild("Missed");
    casting.Lit = controls.FindChild("Lit");
    casting.LitOuter = controls.FindChild("LitOuter");
    // The handler and the button it listens to sit on the same object, so the pointer held by the
    // callback belongs to the same object as the event.
    auto* handler = button.GetComponent<CastInputHandler>();
    handler->Listen(button.GetComponent<Button>()->onClick, [handler] { handler->OnButtonClick(); });

    Object& bar = *result.FindChild("SkillBar");
    // The strip is handed over twice, as a rectangle to move and as an image; the zone likewise as
    // a rectangle and as a trigger.
    check->whiteStrip = bar.FindChild("WhiteStrip")->GetComponent<RectTransform>();
    check->whiteImage = bar.FindChild("WhiteStrip")->GetComponent<Image>();
    check->orangeStrip = bar.FindChild("Zone")->GetComponent<RectTransform>();
    // The borders are empty groups without a picture: they only mark the ends of the strip's run,
    // at -300 and 300.
    check->leftBorder = bar.FindChild("LeftBorder")->GetComponent<RectTransform>();
    check->rightBorder = bar.FindChild("RightBorder")->GetComponent<RectTransform>();
    check->orangeBarZone = bar.FindChild("Zone")->GetComponent<OrangeBarTrigger>();
    check->BonusText = bar.FindChild("BonusText");
    check->MissedText = bar.FindChild("MissedText");

    // The cast controls show while the player faces water that can be cast into.
    auto& group = controls.AddComponent<UI_CanCastStateAnimationsGroupManager>();
    group.fishingDataSO = &hub;
    group.animations = {controls.GetComponent<UI_AlphaShowHide>()};
    // Brings the group in line with what the hub says now, so a HUD built while the player already
    // faces castable water does not wait for the next change.
    if (hub.fishingStateData.GetCanCastRod())
        group.TurnOn(true);
    else
        group.TurnOff(true);

    // The hook swipe, on the right.
    Object& swipe =
        StrikeSlide("HookSwipe", "Fishing/STRIKE_HINT").Anchor(Anchor::kRight, Anchor::kRight).At(-90, 40).Build(&hud);
    // The slider was put on this object by the deferred step of StrikeSlide, so it can be fetched
    // as soon as Build has returned. The swipe itself starts inactive.
    auto& watch = swipe.AddComponent<OneDirectionalSliderSwipeDetector>();
    watch.sliderOneDirectional = swipe.GetComponent<SliderOneDirectional>();
    return watch;
}

// Returns an element not yet built, so the caller chooses its anchor and place.
ui::Element StrikeSlide(std::string name, LocalizedText hint) {
    const Theme& theme = GetTheme();
    const Theme::Palette& c = theme.colors;
    // A track to slide the handle up, with a glow that invites it and a guide that shows the way.
    return ui::Group(std::move(name))
        .Size(200, 560)
        .Active(false)
        .Add(ui::Panel("Glow", Round(c.amber.WithAlpha(0.3f), std::nullopt, 220)).Fill(-20, -20, -20, -20),
             ui::Panel("Track", {c.ink.WithAlpha(0.7f), std::nullopt, 100, 3, c.panelBorder}).Fill(),
             ui::Panel("Fill", {c.amber.WithAlpha(0.45f), std::nullopt, 100, 0, kClear}).Fill(),
             ui::Icon("Guide", "fishing/strike-guide", {120, 120}).Anchor(Anchor::kCenter).PassTouches(),
             ui::Panel("Handle", Round(c.amber, c.amberDark, 180))
                 .Size(180, 180)
                 .Add(ui::Icon("Arrow", "fishing/strike", {110, 110}).Anchor(Anchor::kCenter).PassTouches()),
             ui::Panel("Hint", {c.ink.WithAlpha(0.7f), std::nullopt, 40, 0, kClear})
                 .Anchor(Anchor::kLeft, Anchor::kRight)
                 .At(-30, 0)
                 .Size(440, 80)
                 .PassTouches()
                 .Add(ui::Label("Text", std::move(hint), theme.heading).Fill(16, 4, 16, 4).PassTouches()))
        .Finally([](Object& swipe) {
            // Runs once the children exist, since the slider and the guide both point at them.
            auto& slider = swipe.AddComponent<SliderOneDirectional>();
            slider.vertical = true;
            slider.fillRect = swipe.FindChild("Fill")->GetComponent<RectTransform>();
            slider.handleRect = swipe.FindChild("Handle")->GetComponent<RectTransform>();
            slider.targetGraphic = swipe.FindChild("Handle")->GetComponent<Image>();
            slider.glowUI = swipe.FindChild("Glow");
            Object& guide = *swipe.FindChild("Guide");
            auto& rise = guide.AddComponent<SlideGuide>();
            rise.rect = guide.GetComponent<RectTransform>();
            rise.image = guide.GetComponent<Image>();
            // Lets the guide see how far the handle is and hide itself once the push has begun.
            rise.slider = slider;
            // Measured from the track's middle. The guide is 120 high, so its edges run from -210
            // to 260 and stay inside the track, which ends at -280 and 280.
            rise.from = -150;
            rise.to = 200;
        });
}

Object& BuildFishingNotification(Object* parent) {
    const Theme& theme = GetTheme();
    const Theme::Palette& c = theme.colors;
    // The canvas group blocks no touches, so the banner can lie over the controls. Its row needs
    // 84 + 24 + 640 and twice 24 of padding, 796 of the 820 available.
    Object& screen = ui::Screen("FishingNotification", 30)
                         .With<CanvasGroup>([](CanvasGroup& group) { group.blocksRaycasts = false; })
                         .With<UI_AlphaShowHide>()
                         .Add(ui::Panel("Banner", {c.panel, c.ink, 44, 3, c.panelBorder})
                                  .Anchor(Anchor::kTop, Anchor::kTop)
                                  .At(0, -370)
                                  .Size(820, 132)
                                  .Row(24, 24, Anchor::kCenter)
                                  .PassTouches()
                                  .Add(ui::Icon("Icon", "fishing/hooked", {84, 84}).Preferred(84, 84),
                                       ui::Literal("Text", "", theme.title).Preferred(640, 90)))
                         .Build(parent);
    auto& notification = screen.AddComponent<FishingNotificationUI>();
    notification.banner = screen.FindChild("Banner")->GetComponent<Image>();
    notification.notificationText = screen.FindDescendant("Text")->GetComponent<Text>();
    notification.icon = screen.FindDescendant("Icon")->GetComponent<Image>();
    // Two pairs of top and bottom colours; the top one also tells good news from bad in the helper
    // below.
    const Color good = Rgb(0x2F7D5B), goodDark = Rgb(0x1C5540), bad = Rgb(0x8C3B35), badDark = Rgb(0x5E2521);
    using State = FishingNotificationState;
    // Good news is written in pale gold, bad news in pale rose.
    const auto set = [&](State state, const char* text, Color top, Color bottom, const char* icon) {
        // Chosen by comparing the top colour with good: the towing failure passes bad and gets the
        // rose text. A new success notice must pass exactly good, or it is written as bad news.
        const char* words = top == good ? "#FFFFFF,#FFE7A0" : "#FFFFFF,#FFC9C2";
        // The entry is stored under its state, so a second call for the same state replaces the
        // first.
        notification.fishingNotificationStateData[state] = {text, words, theme.title.text, top, bottom, icon};
    };
    set(State::COARSE_FLOAT_JAM_SUCCESS, "Fishing/NOTICE_HOOKED", good, goodDark, "fishing/hooked");
    set(State::COARSE_FLOAT_JAM_FAIL, "Fishing/NOTICE_FLOAT_MISSED", bad, badDark, "fishing/missed");
    set(State::SPINNING_UNDERWATER_JAM_SUCCESS, "Fishing/NOTICE_HOOKED", good, goodDark, "fishing/hooked");
    set(State::SPINNING_UNDERWATER_JAM_FAIL, "Fishing/NOTICE_LURE_MISSED", bad, badDark, "fishing/missed");
    set(State::SPINNING_UNDERWATER_TIME_FAIL, "Fishing/NOTICE_TOO_SLOW", bad, badDark, "fishing/missed");
    set(State::TOWING_FAIL, "Fishing/NOTICE_TOWING_FAIL", bad, badDark, "fishing/missed");
    return screen;
}

}  // namespace sw::content
