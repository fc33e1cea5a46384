/*
 * Furnishes a level's HUD with its bars, drawers, pick panels, notices and shop advert, and offers
 * the stop popup and two tutorial cards as templates. Registration only stores these builders; the
 * level furnisher later fetches the shared fishing hub and the player's equipment and passes them
 * to one builder after another. The builders follow one pattern: build the elements, add a
 * controller, point it at children by name, then listen to the buttons. Order counts: the pick
 * panel must exist before the equipment drawer that uses it, and the sibling order set at the end
 * decides what covers what.
 */
#include "content/hud/HudContent.h"

#include "content/equipment/EquipmentContent.h"
#include "content/level/LevelScene.h"
#include "content/menu/MenuContent.h"
#include "content/screens/Descendants.h"
#include "content/screens/FlowScreens.h"
#include "content/shop/ShopContent.h"
#include "content/shop/ShopElements.h"
#include "core/data/FishingEquipmentSO.h"
#include "core/data/GameFishingEquipmentSO.h"
#include "core/data/PlayerSO.h"
#include "economy/shop/VirtualShopPages.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/audio/AudioSystem.h"
#include "platform/data/DataLibrary.h"
#include "platform/ui/Kit.h"
#include "screens/hud/HudControls.h"
#include "screens/hud/HudNavigation.h"
#include "screens/hud/InGameEquipment.h"
#include "screens/hud/InGameLures.h"
#include "screens/hud/InGamePacksPanel.h"
#include "screens/menu/NavigationBar.h"
#include "screens/shop/ShopWidgets.h"
#include "ui/Theme.h"
#include "ui/framework/PropertyTweens.h"

namespace sw::content {
namespace {

constexpr float kRound = 112;  // the round buttons of the bar
constexpr float kPart = 150;   // a part button of the drawer
// Distance from the screen's edge. The drawers build on it too: their shown x is 32 + 112 + 24 =
// 168, just right of the column of round buttons.
constexpr float kMargin = 32;

// A round button of the top bar with its icon.
ui::Element RoundButton(std::string name, Sprite icon) {
    // The preferred size is what a row layout reads, so the button keeps its 112 inside the bar.
    return ui::IconButton(std::move(name), std::move(icon), GetTheme().round).Preferred(kRound, kRound);
}

// A panel that slides in from a side and stays hidden till asked.
template <class Setup>
ui::Element Sliding(ui::Element element, Vec2 shown, Vec2 hidden, Setup setup) {
    // Both positions are captured by value, so the setup does not depend on the caller's
    // variables. The caller's setup comes last and may override what is set here; the element
    // needs no place of its own, as the slide supplies it.
    return std::move(element).With<UI_MoveShowHide>([shown, hidden, setup](UI_MoveShowHide& slide) {
        slide.targetPosition = shown;
        slide.hidePosition = hidden;
        setup(slide);
    });
}

// A fade that keeps its object and lets touches through while hidden.
void FadeKeepsObject(UI_CanvasGroupShowHide& fade) { fade.KeepObjectWhileHidden(); }

}  // namespace

// Ties a control to the fishing states so that it shows outside an attempt. Call it once per
// control, since each call adds another states manager.
void HideDuringAttempts(Object& control, FishingDataSO* hub) {
    // The fade works on a canvas group, so the group is put there first if the control has none.
    if (!control.GetComponent<CanvasGroup>()) control.AddComponent<CanvasGroup>();
    // A fade that is already there is reused with its own settings, as with the top bar, which
    // comes with one that is visible on start.
    auto* fade = control.GetComponent<UI_CanvasGroupShowHide>();
    if (!fade) {
        fade = &control.AddComponent<UI_CanvasGroupShowHide>();
        // The object has to stay active while hidden, because the manager that shows it again sits
        // on this same object.
        fade->KeepObjectWhileHidden();
    }
    auto& outside = control.AddComponent<UI_StatesAnimationsGroupManager>();
    outside.fishingDataSO = hub;
    // Just the states outside an attempt are listed, so a move into another state hides the
    // control.
    outside.shownStates = UI_StatesAnimationsGroupManager::OutsideAttempt();
    outside.animations = {fade};
}

namespace {

// --- The tab bars that the HUD opens ---

// The profile, settings and shop bars, in the tab order that the HUD's buttons open them on. The profile's pages come
// with their own screens: until those are there, its bar stays closed.
struct HudTabGroups {
    // The shop group stays empty here and is filled by FurnishHud for each level, before the
    // panels that point at it are built.
    NavigationTabGroupSO profile, settings, shop;
};

// Made at the first call and kept for the life of the program. Controllers hold pointers to its
// members, so a group must be changed in place, as the shop's is, and not moved elsewhere.
HudTabGroups& TabGroups() {
    static HudTabGroups groups = [] {
        using State = UI_PlayerPanel::PlayerPanelState;
        const auto page = [](const char* key) { return AssetReference{key}; };
        HudTabGroups made;
        // The position of a page is its tab number: counted from 0, the profile is 0, VIP 1 and
        // skills 2. Inserting a page before these shifts the ones after it, so the buttons that
        // open them must be checked.
        made.profile = {{MenuTab(page("menu/profile/profile"), "menu/friends", "Hud/TAB_PROFILE"),
                         MenuTab(page("menu/profile/vip"), "hud/vip", "Hud/VIP"),
                         MenuTab(page("menu/profile/skills"), "hud/skills", "Hud/TAB_SKILLS"),
                         MenuTab(page("menu/profile/avatars"), "menu/friends", "Hud/TAB_AVATARS"),
                         MenuTab(page("menu/profile/records"), "menu/fish", "Hud/TAB_RECORDS"),
                         MenuTab(page("menu/profile/achievements"), "menu/quests", "Hud/TAB_ACHIEVEMENTS")},
                        State::FULL};
        made.settings = {{MenuTab(kSettingsPage, "menu/settings", "Menu/SETTINGS")}, State::OFF};
        return made;
    }();
    return groups;
}

// --- The stop-fishing popup ---

Object& StopFishingPopup(Object* parent) {
    const Theme& theme = GetTheme();
    Object& popup = ui::Screen("StopFishingPopup", 750)
                        .With<CanvasGroup>()
                        .With<StopFishingDecisionShowHide>([](StopFishingDecisionShowHide& fade) {
                            // The popup is a one-use object: it shows itself once made and is
                            // destroyed when hidden, so the next opening runs this builder again.
                            // The back action may dismiss it too.
                            fade.showOnStart = true;
                            fade.destroyOnHide = true;
                            fade.backeable = true;
                        })
                        .With<StopFishingDecisionUI>()
                        .Add(ui::Panel("Scrim", theme.scrim).Fill(),
                             DialogCard({1000, 560}, "hud/stop-large", "Hud/STOP_TITLE", "Hud/STOP_TEXT",
                                        ui::Button("YesButton", "Hud/STOP_YES", theme.secondary),
                                        ui::Button("NoButton", "Hud/STOP_NO", theme.primary)))
                        .Build(parent);
    // The decision sits on the popup that also holds both buttons, so the references captured
    // below point into the same tree as the events they answer.
    auto& decision = *popup.GetComponent<StopFishingDecisionUI>();
    decision.Listen(FindIn<Button>(popup, "YesButton")->onClick, [&decision] { decision.OnYesButton(); });
    decision.Listen(FindIn<Button>(popup, "NoButton")->onClick, [&decision] { decision.OnNoButton(); });
    return popup;
}

// --- The top bar, the stop control, the depth panel, the VIP button, the first-cast blocker ---

void BuildTopBar(LevelScene& level, FishingDataSO& hub) {
    const Theme& theme = GetTheme();
    // The width holds four places of 112 and three gaps of 20, which is 508: three buttons and the
    // empty minimap place. Another entry in the row needs the width raised with it.
    Object& bar =
        ui::Group("MapControls")
            .Anchor(Anchor::kTopLeft, Anchor::kTopLeft)
            .At(kMargin, -kMargin)
            .Size(4 * kRound + 3 * 20, kRound)
            .Row(20, 0, Anchor::kLeft)
            .With<CanvasGroup>()
            .With<UI_CanvasGroupShowHide>([](UI_CanvasGroupShowHide& fade) {
                fade.visibleOnStart = true;
                FadeKeepsObject(fade);
            })
            .Add(
                RoundButton("MenuButton", "hud/menu"), RoundButton("SettingsButton", "hud/settings"),
                RoundButton("SkillsButton", "hud/skills")
                    .Add(
                        ui::Icon("Badge", "hud/badge", {40, 40}).Anchor(Anchor::kTopRight).PassTouches().Active(false)),
                // The minimap and the boat take their places here once the level has them.
                ui::Group("MinimapPlace").Preferred(kRound, kRound))
            .Build(&level.hud);
    // Added after the build because it takes pieces of the finished bar. The tab groups go in by
    // address, so it sees the one shared set and not a copy.
    auto& controls = bar.AddComponent<MapControlUI>();
    controls.fishingData = &hub;
    controls.profileTabGroupData = &TabGroups().profile;
    controls.settingsTabGroupData = &TabGroups().settings;
    Object& skills = *bar.FindChild("SkillsButton");
    // The badge starts inactive and is handed over here, so the controller decides when it shows.
    controls.staticNotificationObject = *skills.FindChild("Badge");
    controls.primaryHighlightableImage = FindIn<Image>(skills, "Icon");
    controls.Listen(FindIn<Button>(bar, "MenuButton")->onClick, [&controls] { controls.OnBackToMenuButton(); });
    controls.Listen(FindIn<Button>(bar, "SettingsButton")->onClick,
                    [&controls] { controls.OnSettingsButtonPressed(); });
    // The skills button is looked up once as an object and reused here, because its badge and icon
    // are needed as well as its button.
    controls.Listen(skills.GetComponent<Button>()->onClick, [&controls] { controls.OnSkillButtonPressed(); });

    // Built on the HUD and not in the bar, so the bar's fade during an attempt does not take it
    // along. It starts with the inactive icon, the lock and a level of 0, until its panel updates
    // them.
    Object& vip = ui::IconButton("VipButton", "hud/vip-inactive", theme.round)
                      .Anchor(Anchor::kTopRight, Anchor::kTopRight)
                      .At(-kMargin, -kMargin)
                      .Size(kRound, kRound)
                      .Add(ui::Panel("Level", {theme.colors.amber, theme.colors.amberDark, 24, 0, kClear})
                               .Anchor(Anchor::kBottom)
                               .At(0, -18)
                               .Size(64, 48)
                               .PassTouches()
                               .Add(ui::Literal("Value", "0", theme.caption).Fill().Align(HorizontalAlignment::Center)),
                           ui::Icon("Inactive", "hud/lock", {36, 36}).Anchor(Anchor::kTopRight).PassTouches())
                      .Build(&level.hud);
    auto& vipPanel = vip.AddComponent<UI_VIPPanel>();
    vipPanel.profileTabGroupData = &TabGroups().profile;
    vipPanel.vipIcon = FindIn<Image>(vip, "Icon");
    vipPanel.vipLevel = FindIn<Text>(vip, "Value");
    // Given as an object and not as an image, so the lock can be switched on and off as a whole.
    vipPanel.inactiveInfoPanel = *vip.FindChild("Inactive");
    // The two icon keys must stay in step with the icon the button is built with, which is the
    // inactive one.
    vipPanel.vipIconActive = "hud/vip";
    vipPanel.vipIconInactive = "hud/vip-inactive";

    // The menu, settings and skills buttons.
    HideDuringAttempts(bar, &hub);
}

// Takes the same corner and offset as the top bar, which is kept for the time outside an attempt;
// the stop button is shown in the attempt states listed below.
void BuildStopControl(LevelScene& level, FishingDataSO& hub) {
    const Theme& theme = GetTheme();
    // A copy of the round style, so the red applies to this button and the theme's other round
    // buttons keep their colours.
    ui::ButtonStyle stop = theme.round;
    stop.panel.color = theme.colors.negative;
    stop.panel.bottomColor = Rgb(0x8C3B35);
    Object& button = ui::IconButton("StopFishingButton", "hud/stop", stop)
                         .Anchor(Anchor::kTopLeft, Anchor::kTopLeft)
                         .At(kMargin, -kMargin)
                         .Size(kRound, kRound)
                         .With<CanvasGroup>()
                         .With<UI_CanvasGroupShowHide>(FadeKeepsObject)
                         .Build(&level.hud);
    auto& control = button.AddComponent<FishingControlUI>();
    control.fishingDataSO = &hub;
    // The same key is registered with StopFishingPopup at the end, which is how a tap on this
    // button reaches that builder.
    control.stopFishingInfoAsset = kStopFishingPopup;
    control.Listen(button.GetComponent<Button>()->onClick, [&control] { control.OnStopFishingButton(); });
    auto& shown = button.AddComponent<UI_StatesAnimationsGroupManager>();
    shown.fishingDataSO = &hub;
    // A state left out of this list hides the button. A new state in which the player should be
    // able to stop has to be added here.
    shown.shownStates = {FishingState::CastingCheck, FishingState::Casting, FishingState::Floating,
                         FishingState::Spinning};
    shown.animations = {button.GetComponent<UI_CanvasGroupShowHide>()};
    // Applies the present state at once; the button would otherwise have to wait for the next
    // change of state to get its right look.
    shown.Follow(hub.fishingStateData.GetFishingState(), true);
}

void BuildDepthPanel(LevelScene& level, FishingDataSO& hub) {
    const Theme& theme = GetTheme();
    // Both places are measured from the top edge. At 200 above it, the panel's 104 of height ends
    // 96 above the screen, so nothing of it shows while hidden.
    const Vec2 shown{0, -kMargin}, hidden{0, 200};
    Object& panel = Sliding(ui::Panel("WaterDepth", theme.card)
                                .Anchor(Anchor::kTop, Anchor::kTop)
                                .Size(460, 104)
                                .Row(18, 20, Anchor::kCenter)
                                .PassTouches()
                                .Add(ui::Icon("Icon", "hud/shallow", {72, 72}).Preferred(72, 72),
                                     ui::Label("Text", "Hud/SHALLOW", theme.heading).Preferred(320, 64)),
                            shown, hidden, [](UI_MoveShowHide&) {})
                        .Build(&level.hud);
    // The panel is built with the shallow text and icon, and the controller gets both pairs to
    // switch between. Text and sprite belong together, so a change to one name usually concerns
    // its partner.
    auto& depth = panel.AddComponent<UI_WaterDeepnessPanel>();
    depth.panel = panel.GetComponent<UI_MoveShowHide>();
    depth.fishingDataSO = &hub;
    depth.deepnessText = FindIn<Text>(panel, "Text");
    depth.deepnessImage = FindIn<Image>(panel, "Icon");
    depth.shallowLocalizedString = "Hud/SHALLOW";
    depth.deepLocalizedString = "Hud/DEEP";
    depth.shallowSprite = "hud/shallow";
    depth.deepSprite = "hud/deep";
}

void BuildFirstCastBlocker(LevelScene& level, FishingDataSO& hub) {
    // The two clear strips have no look but still take touches. The top one is 180 high, enough
    // for the bar's 32 + 112 = 144; the left one is 180 wide and runs from 180 to 640 below the
    // top.
    const Theme& theme = GetTheme();
    // The dim lets looking round through; the bar and the drawers' column beneath it take no touch.
    Object& blocker =
        ui::Panel("FirstCastBlocker", theme.scrim)
            .Fill()
            .PassTouches()
            .Add(ui::Panel("TopBar", {kClear}).Stretch({0, 1}, {1, 1}).Pivot({0.5f, 1}).Height(180),
                 // Down to the lures' button, leaving the walk joystick below it free.
                 ui::Panel("Drawers", {kClear}).Anchor(Anchor::kTopLeft, Anchor::kTopLeft).At(0, -180).Size(180, 460),
                 // Right above the cast control, clear of the buttons along the foot of the screen.
                 ui::Panel("Hint", theme.popup)
                     .Anchor(Anchor::kBottomRight, Anchor::kBottomRight)
                     .At(-60, 290)
                     .Size(620, 110)
                     .Add(ui::Label("Text", "Hud/FIRST_CAST_HINT", theme.heading).Fill(24, 8, 24, 8)))
            .Build(&level.hud);
    // The hint beats gently towards the cast control until the first cast.
    auto& beat = blocker.FindChild("Hint")->AddComponent<UI_Rect_PunchScale>();
    beat.AddStep(Vec3{0.05f}, 0.6f, 0.8f).vibrato = 3;
    // Each finished beat starts step 0 again, and step 0 is the only one added, so the hint goes
    // on beating without a counter.
    beat.Listen(beat.OnAnyEventCompleted, [&beat] { beat.CallAnimation(0); });
    // Gives the first beat; without it nothing would complete and the loop above would not begin.
    beat.Listen(beat.OnStartEvent, [&beat] { beat.CallAnimation(0); });
    // Put on the HUD itself and not on the blocker, so it does not depend on the blocker staying
    // active, and it can be given the canvas whose order it raises.
    auto& control = level.hud.AddComponent<UI_PlayerControl>();
    control.firstTimeBlockerImage = blocker.GetComponent<Image>();
    control.fishingData = &hub;
    control.canvas = level.hud.GetComponent<Canvas>();
    // Over the level's other canvases, under its popups and panels, so that a popup opened before the first cast
    // (the licence, say) can still be answered.
    control.raisedSortOrder = 20;
}

// --- The equipment drawer ---

struct PartSlot {
    // Decides both the children that PartButtonElement makes and the component that
    // BuildPartButton adds; the two functions must agree on it.
    PartType type;
    // Becomes the object's name, by which the line tutorial finds its button again.
    const char* name;
    Sprite kind;
};

// Builds the look alone, without a controller, so that the drawer and the line tutorial can put
// different components on the same button. Later children lie over earlier ones: the worn tint,
// then the kind's icon, then the part's picture.
ui::Element PartButtonElement(const PartSlot& slot) {
    const Theme& theme = GetTheme();
    // Copied before the corner radius is changed, so the theme's secondary buttons stay as they
    // are. The worn tint uses the same 26 to fit the corners.
    ui::ButtonStyle look = theme.secondary;
    look.panel.cornerRadius = 26;
    const bool bait = slot.type == PartType::Bait;
    ui::Element button =
        ui::Element(slot.name)
            .Preferred(kPart, kPart)
            .Panel(look.panel)
            .With<Button>()
            .With<CanvasGroup>()
            .With<UI_CanvasGroupShowHide>(FadeKeepsObject)
            .Add(ui::Panel("Worn", {theme.colors.negative.WithAlpha(0.7f), std::nullopt, 26, 0, kClear})
                     .Fill()
                     .PassTouches()
                     .With<CanvasGroup>()
                     .With<EquipmentPartBg>(FadeKeepsObject),
                 ui::Icon("Kind", slot.kind, {96, 96}).Anchor(Anchor::kCenter).At(0, 10).PassTouches(),
                 ui::Icon("Part", "", {110, 110}).Anchor(Anchor::kCenter).At(0, 10).PassTouches());
    // Bait is counted, so it gets a number and an infinity sign, while the other kinds wear out
    // and get a durability bar. BuildPartButton looks for these children by the same split, so a
    // kind moved to the other side must be moved there too.
    if (bait) {
        button.Add(ui::Literal("Quantity", "", theme.caption)
                       .Anchor(Anchor::kBottom)
                       .At(0, 4)
                       .Size(130, 36)
                       .Align(HorizontalAlignment::Center)
                       .PassTouches(),
                   ui::Icon("Infinity", "hud/infinity", {44, 44}).Anchor(Anchor::kBottom).At(0, 2).PassTouches());
    } else {
        button.Add(DurabilityBar());
    }
    return button;
}

// The kinds whose parts have pictures rendered from their models; the others show their kind's icon.
bool HasPicture(PartType type) { return type == PartType::Rod || type == PartType::Reel || type == PartType::Float; }

// Adds the button component of type T and fills the fields common to the part buttons. What
// differs, bait count or wear, is left to the caller, which gets the component back for that.
template <class T>
T& AddPartButton(Object& made, const PartSlot& slot, FishingMethod method, FishingEquipmentSO& equipment,
                 UI_InGameEquipment& drawer) {
    auto& button = made.AddComponent<T>();
    // For kinds without a rendered picture the image reference stays unset and the empty picture
    // is switched off, so the icon beneath is not covered.
    if (HasPicture(slot.type))
        button.partImage = FindIn<Image>(made, "Part");
    else
        made.FindChild("Part")->SetActive(false);  // the kind's icon shows instead of an empty picture
    button.equipmentSO = &equipment;
    button.partType = slot.type;
    button.fishingMethod = method;
    button.inGameEquipment = drawer;
    // The tint has its own fade, so the worn mark can come and go while the button stays.
    button.equipmentBg = FindIn<EquipmentPartBg>(made, "Worn");
    return button;
}

// Picks the component for the slot's kind and connects the children that kind has. The object must
// come from PartButtonElement for the same slot, since the lookups by name are not tested for
// null.
void BuildPartButton(Object& made, const PartSlot& slot, FishingMethod method, FishingEquipmentSO& equipment,
                     UI_InGameEquipment& drawer) {
    switch (slot.type) {
        case PartType::Bait: {
            // Returns without touching a wear bar, because a bait button is built without one.
            auto& bait = AddPartButton<BaitPartButton>(made, slot, method, equipment, drawer);
            bait.baitQuantityText = FindIn<Text>(made, "Quantity");
            bait.baitInfinityImage = *made.FindChild("Infinity");
            return;
        }
        case PartType::Rod: {
            auto& rod = AddPartButton<FishingRodPartButton>(made, slot, method, equipment, drawer);
            // The bar is present on this button because PartButtonElement gives one to each kind
            // but bait.
            WireDurabilityBar(*made.FindChild("Wear"));
            rod.uIDurabilitySlider = FindIn<UIDurabilitySlider>(made, "Wear");
            return;
        }
        default: {
            // Held through the common base, so the wear bar is connected once after the chain
            // instead of in four branches.
            EquipmentDurablePartButton* durable = nullptr;
            if (slot.type == PartType::Line)
                durable = &AddPartButton<FishingLinePartButton>(made, slot, method, equipment, drawer);
            else if (slot.type == PartType::Reel)
                durable = &AddPartButton<FishingReelPartButton>(made, slot, method, equipment, drawer);
            else if (slot.type == PartType::Hook)
                durable = &AddPartButton<FishingHookPartButton>(made, slot, method, equipment, drawer);
            else
                durable = &AddPartButton<FishingFloatPartButton>(made, slot, method, equipment, drawer);
            WireDurabilityBar(*made.FindChild("Wear"));
            durable->uIDurabilitySlider = FindIn<UIDurabilitySlider>(made, "Wear");
            return;
        }
    }
}

// The width is left to the caller because two tabs share the drawer's inner width; the height of
// 96 equals that of the group that holds them.
ui::ButtonStyle MethodTab(float width) {
    ui::ButtonStyle look = GetTheme().secondary;
    look.size = {width, 96};
    return look;
}

// Takes the pick panel as a finished object, so BuildPickPanel has to run first.
void BuildEquipmentDrawer(LevelScene& level, FishingDataSO& hub, FishingEquipmentSO& equipment,
                          UI_PickEquipment& pick) {
    const Theme& theme = GetTheme();
    // Three buttons of 150, two gaps of 18 and a margin of 28 at each side: 450 + 36 + 56 = 542.
    const float width = 3 * kPart + 2 * 18 + 2 * 28;
    // Shown, the left edge stands at 168, clear of the round buttons. Hidden, it stands at -582,
    // which puts the right edge 40 outside the screen whatever the width.
    const Vec2 shown{kMargin + kRound + 24, 40}, hidden{-width - 40, 40};
    // The inner width of 542 - 56 = 486 less one gap of 18 gives two tabs of 234.
    const ui::ButtonStyle tab = MethodTab((width - 56 - 18) / 2);
    // The coarse and spin groups fill the same rectangle, so just one of them may be seen at a
    // time; the fades on their buttons, collected below, do that. The height of 546 holds the
    // tabs, two rows of buttons and the spacing.
    Object& drawer =
        Sliding(
            ui::Panel("EquipmentDrawer", theme.popup)
                .Anchor(Anchor::kLeft, Anchor::kLeft)
                .Size(width, 2 * kPart + 18 + 96 + 3 * 24 + 60)
                .Add(ui::Group("Methods")
                         .Anchor(Anchor::kTop, Anchor::kTop)
                         .At(0, -24)
                         .Size(width - 56, 96)
                         .Row(18, 0, Anchor::kCenter)
                         .Add(ui::Button("CoarseButton", "Hud/COARSE", tab)
                                  .Add(ui::Icon("MethodIcon", "hud/coarse", {64, 64})
                                           .Anchor(Anchor::kLeft, Anchor::kLeft)
                                           .At(14, 0)
                                           .PassTouches()),
                              ui::Button("SpinButton", "Hud/SPIN", tab)
                                  .Add(ui::Icon("MethodIcon", "hud/spin", {64, 64})
                                           .Anchor(Anchor::kLeft, Anchor::kLeft)
                                           .At(14, 0)
                                           .PassTouches(),
                                       ui::Panel("Lock", theme.scrim)
                                           .Fill()
                                           .Tag("LevelUnlockLabel")
                                           .Add(ui::Icon("LockIcon", "hud/lock", {56, 56}).Anchor(Anchor::kCenter)))),
                     ui::Group("Coarse")
                         .Anchor(Anchor::kBottom, Anchor::kBottom)
                         .At(0, 28)
                         .Size(width - 56, 2 * kPart + 18)
                         .Grid({kPart, kPart}, {18, 18}, 3),
                     ui::Group("Spin")
                         .Anchor(Anchor::kBottom, Anchor::kBottom)
                         .At(0, 28)
                         .Size(width - 56, 2 * kPart + 18)
                         .Grid({kPart, kPart}, {18, 18}, 3)),
            shown, hidden, [](UI_MoveShowHide&) {})
            .Build(&level.hud);
    // The method's name beside its icon, not under it.
    for (const char* method : {"CoarseButton", "SpinButton"}) {
        FindIn<RectTransform>(*drawer.FindDescendant(method), "Label")->Fill(76, 8, 12, 8);
    }
    // The controller sits on the drawer, which slides out of sight instead of being switched off,
    // and it also takes the note, the badge and the pick list that lie outside the drawer.
    auto& panel = drawer.AddComponent<UI_InGameEquipment>();
    panel.inGamePanel = drawer.GetComponent<UI_MoveShowHide>();
    panel.fishingDataSO = &hub;
    panel.fishingEquipmentSO = &equipment;
    panel.pickEquipmentUI = pick;

    // Described once and used by both methods, so a rod or line button looks the same in either
    // group.
    const PartSlot rod{PartType::Rod, "Rod", "hud/rod"}, line{PartType::Line, "Line", "hud/line"},
        reel{PartType::Reel, "Reel", "hud/reel"}, hook{PartType::Hook, "Hook", "hud/hook"},
        floatSlot{PartType::Float, "Float", "hud/float"}, bait{PartType::Bait, "Bait", "hud/bait"};
    // Fills one method's group: builds a button for each slot, wires it, and files the group's
    // panel under its method. The order of the slots is the order of the cells, three to a row.
    const auto rig = [&](const char* group, FishingMethod method, std::vector<PartSlot> slots) {
        Object& holder = *drawer.FindChild(group);
        auto& methodPanel = holder.AddComponent<UI_InGameEquipmentMethodPanel>();
        methodPanel.method = method;
        for (const PartSlot& slot : slots) {
            Object& made = PartButtonElement(slot).Build(&holder);
            BuildPartButton(made, slot, method, equipment, panel);
            // Collects the fade of each button, so the method's panel can show or hide its whole
            // group without knowing the kinds in it.
            methodPanel.panels.push_back(made.GetComponent<UI_CanvasGroupShowHide>());
        }
        panel.methodPanels[method] = methodPanel;
    };
    rig("Coarse", FishingMethod::Coarse, {rod, line, reel, hook, floatSlot, bait});
    // Spinning has no float, so it fills five of the six cells and the last one stays empty.
    rig("Spin", FishingMethod::Spin, {rod, line, reel, hook, bait});

    // Makes a tab choose its method, and returns the tab's object because the spin tab gets an
    // unlocker as well.
    const auto method = [&](const char* name, FishingMethod which) {
        Object& button = *drawer.FindDescendant(name);
        auto& pickMethod = button.AddComponent<UI_PickFishingMethod>();
        pickMethod.fishingMethod = which;
        pickMethod.uI_InGameEquipment = panel;
        // The reference names a component on the button, not a local value, so the callback may
        // use it after this helper has returned.
        pickMethod.Listen(button.GetComponent<Button>()->onClick, [&pickMethod] { pickMethod.ActivateMethod(); });
        return &button;
    };
    method("CoarseButton", FishingMethod::Coarse);
    Object* spin = method("SpinButton", FishingMethod::Spin);
    // Spinning is announced at level 2.
    auto& unlocker = spin->AddComponent<UI_ButtonUnlocker>();
    // Compared with the player's level; the lock over the tab, marked by its tag in the element
    // above, belongs to this unlocker.
    unlocker.requiredPlayerLevel = 2;
    // The level is read from the player's records, which the start-up connects.
    auto& player = Data().Get<PlayerSO>("player");
    // Without connected records there is no level to read, so the unlocker is then left without a
    // player.
    if (player.GetPlayerRecords()) unlocker.playerSO = &player;

    // The drawer's button, its warning badge and the repair note.
    Object& toggle = ui::IconButton("EquipmentButton", "hud/equipment", theme.round)
                         .Anchor(Anchor::kLeft, Anchor::kLeft)
                         .At(kMargin, 120)
                         .Size(kRound, kRound)
                         .Add(ui::Icon("Warning", "hud/warning-almost", {52, 52})
                                  .Anchor(Anchor::kTopRight)
                                  .At(-4, -4)
                                  .PassTouches()
                                  .With<CanvasGroup>()
                                  .With<UI_CanvasGroupShowHide>(FadeKeepsObject))
                         .Build(&level.hud);
    // The drawer holds the method's switch.
    HideDuringAttempts(toggle, &hub);
    // The badge hangs on the toggle and not on the drawer, so a warning can be seen while the
    // drawer is shut.
    Object& warning = *toggle.FindChild("Warning");
    auto& badge = warning.AddComponent<EquipmentFixWarning>();
    badge.defaultAnimations = warning.GetComponent<UI_CanvasGroupShowHide>();
    // One image serves two warnings: on shows the almost worn sign and off the used up one. Off
    // therefore does not mean hidden; hiding is the work of the fade given to the badge.
    auto& look = warning.AddComponent<OnOffChangeImageSpriteBehaviour>();
    look.image = warning.GetComponent<Image>();
    look.onSprite = "hud/warning-almost";
    look.offSprite = "hud/warning-used";
    badge.onOffChangeImageSpriteBehaviour = look;
    badge.equipmentUsedSoundEvent = "ui/denied";
    panel.equipmentFixWarning = badge;
    // The drawer's controller listens, although the button lies outside the drawer, so the same
    // tap can open and shut it.
    panel.Listen(toggle.GetComponent<Button>()->onClick, [&panel] { panel.ChangeMainPanelVisibility(); });

    // Built on the HUD and not in the drawer, so the note keeps its place in the corner while the
    // drawer slides. It passes touches on and is shown through its fade.
    Object& info = ui::Panel("RepairInfo", theme.card)
                       .Anchor(Anchor::kBottomLeft, Anchor::kBottomLeft)
                       .At(kMargin, kMargin)
                       .Size(760, 100)
                       .PassTouches()
                       .With<CanvasGroup>()
                       .With<UI_CanvasGroupShowHide>(FadeKeepsObject)
                       .Add(ui::Label("Text", "Hud/REPAIR_INFO", theme.body).Fill(24, 8, 24, 8).PassTouches())
                       .Build(&level.hud);
    panel.equipmentFixInfoBoxAnim = info.GetComponent<UI_CanvasGroupShowHide>();
}

// The pick-equipment list, beside the drawer.
UI_PickEquipment& BuildPickPanel(LevelScene& level, FishingEquipmentSO& equipment) {
    const Theme& theme = GetTheme();
    // The list starts without rows or a chosen part. Its fade keeps the object, so the component
    // on it stays reachable while hidden, and the back action can close it like the close button
    // does.
    Object& panel = ui::Panel("PickEquipment", theme.popup)
                        .Anchor(Anchor::kCenter)
                        .At(300, 60)
                        .Size(820, 700)
                        .With<CanvasGroup>()
                        .With<UI_CanvasGroupShowHide>([](UI_CanvasGroupShowHide& fade) {
                            FadeKeepsObject(fade);
                            fade.backeable = true;
                        })
                        .Add(ui::Label("Title", "Hud/PICK_ROD", theme.heading)
                                 .Anchor(Anchor::kTop, Anchor::kTop)
                                 .At(0, -24)
                                 .Size(600, 64)
                                 .Align(HorizontalAlignment::Center),
                             ui::IconButton("CloseButton", "screens/close", theme.round)
                                 .Anchor(Anchor::kTopRight, Anchor::kTopRight)
                                 .At(-16, -16),
                             ui::ScrollList("Rows", 14, 20).Fill(24, 24, 24, 130))
                        .Build(&level.hud);
    // The title changes with the part type being picked, so the rod title given above is just a
    // first value.
    auto& title = panel.FindChild("Title")->AddComponent<UI_ShowStringForPartType>();
    title.partTypeLocalizedStrings = {{PartType::Rod, "Hud/PICK_ROD"},   {PartType::Line, "Hud/PICK_LINE"},
                                      {PartType::Reel, "Hud/PICK_REEL"}, {PartType::Hook, "Hud/PICK_HOOK"},
                                      {PartType::Bait, "Hud/PICK_BAIT"}, {PartType::Float, "Hud/PICK_FLOAT"},
                                      {PartType::Lure, "Hud/LURES"},     {PartType::Boat, "Hud/TAB_BOATS"}};
    auto& pick = panel.AddComponent<UI_PickEquipment>();
    // The address of the shared shop group, whose pages FurnishHud has renewed before this builder
    // is called.
    pick.shopTabGroupData = &TabGroups().shop;
    pick.fishingDataSO = &Data().Get<FishingDataSO>("fishing-data");
    pick.fishingEquipmentSO = &equipment;
    pick.gameFishingEquipmentSO = &Data().Get<GameFishingEquipmentSO>("equipment/catalog");
    // The scroll list makes this child itself; it holds the rows, and its rectangle and layout are
    // both handed to the picker.
    Object& content = *panel.FindDescendant("Content");
    pick.contentPanel = content.GetComponent<RectTransform>();
    pick.contentLayoutGroup = content.GetComponent<LinearLayout>();
    // The list sizes its content itself, from its rows.
    content.GetComponent<ContentSizeFitter>()->SetEnabled(false);
    pick.panelAnimations = panel.GetComponent<UI_CanvasGroupShowHide>();
    pick.showStringForPartType = title;
    // The picker listens to a button within its own panel. The click sound comes from here, so a
    // close by another way does not play it.
    pick.Listen(FindIn<Button>(panel, "CloseButton")->onClick, [&pick] {
        PlayClick();
        pick.panelAnimations->TurnOff(false);
    });
    // Returned for two uses: the equipment drawer opens it, and FurnishHud lifts it over the
    // drawers.
    return pick;
}

// --- The lure drawer ---

// The three lure sets, by their bonus: gold in slot 1, experience in 2, weight in 3.
FishingLureSetDataSO* LureSets(FishingEquipmentSO& equipment) {
    // Static, so the addresses stay good for the drawer and the tutorial, which share these three
    // sets. Each call fills them again, which brings in the lures that the data library holds at
    // that time.
    static FishingLureSetDataSO sets[3];
    const char* names[3] = {"golden", "wise", "heavy"};
    DataLibrary& data = Data();
    for (int i = 0; i < 3; ++i) {
        // For i = 0 this gives equipment/lures/golden-charm-, to which low, average or high is
        // added, and the set gets slot number 1.
        const std::string base = std::string("equipment/lures/") + names[i] + "-charm-";
        sets[i].slotNumber = i + 1;
        sets[i].lowLure = &data.Get<FishingLureSO>(base + "low");
        sets[i].midLure = &data.Get<FishingLureSO>(base + "average");
        sets[i].highLure = &data.Get<FishingLureSO>(base + "high");
        sets[i].fishingEquipmentSO = &equipment;
    }
    // Points at the first of three; the callers use the indices 0 to 2, one less than the slot
    // number.
    return sets;
}

// A lure set's button: the set's name, and the mounted lure's picture, count and strength over an empty-set icon.
ui::Element LureSetElement(int i) {
    // Takes an index from 0 to 2 and names the object Set1 to Set3; the wiring code builds the
    // same names to find them.
    const Theme& theme = GetTheme();
    const char* setNames[3] = {"Hud/LURE_GOLD", "Hud/LURE_EXP", "Hud/LURE_WEIGHT"};
    // The empty icon is not switched off when a lure is mounted: the mounted group has its own
    // back panel and covers it. The amber frame comes last, so it lies over both.
    return ui::Element("Set" + std::to_string(i + 1))
        .Preferred(kPart, kPart + 40)
        .Panel(theme.secondary.panel)
        .With<Button>()
        .Add(ui::Label("Kind", setNames[i], theme.caption)
                 .Anchor(Anchor::kTop, Anchor::kTop)
                 .At(0, -6)
                 .Size(kPart - 8, 36)
                 .Align(HorizontalAlignment::Center)
                 .PassTouches(),
             ui::Icon("Empty", "hud/lures", {80, 80}).Anchor(Anchor::kCenter).At(0, -6).PassTouches(),
             ui::Group("Mounted")
                 .Fill()
                 .PassTouches()
                 .With<CanvasGroup>()
                 .With<UI_CanvasGroupShowHide>(FadeKeepsObject)
                 .Add(ui::Panel("Back", theme.secondary.panel).Fill().PassTouches(),
                      ui::Icon("Picture", "", {96, 96}).Anchor(Anchor::kCenter).At(0, 8).PassTouches(),
                      ui::Literal("Quantity", "", theme.caption)
                          .Anchor(Anchor::kBottomLeft, Anchor::kBottomLeft)
                          .At(12, 4)
                          .Size(52, 36)
                          .PassTouches(),
                      ItemStrengthPanel("Strength", 22)
                          .Anchor(Anchor::kBottomRight, Anchor::kBottomRight)
                          .At(-12, 12)
                          .Size(3 * 22 + 16, 22)
                          .PassTouches()),
             ui::Panel("Selected", {kClear, std::nullopt, 26, 5, theme.colors.amber})
                 .Fill()
                 .PassTouches()
                 .With<CanvasGroup>()
                 .With<UI_CanvasGroupShowHide>(FadeKeepsObject));
}

// Shared by the drawer and the tutorial, which pass different owners. Expects an object made by
// LureSetElement and returns the button, so the caller can change its behaviour further.
UI_InGameLureButton& WireLureSetButton(Object& set, UI_InGameLures& lures, FishingLureSetDataSO& lureSet,
                                       FishingEquipmentSO& equipment) {
    auto& button = set.AddComponent<UI_InGameLureButton>();
    button.uI_InGameLures = lures;
    button.fishingLureSetDataSO = &lureSet;
    button.lureImage = FindIn<Image>(set, "Picture");
    button.lureQuantity = FindIn<Text>(set, "Quantity");
    // Fading this group in covers the empty icon, and fading it out bares the icon again.
    button.iOnOffLurePick = FindIn<UI_CanvasGroupShowHide>(set, "Mounted");
    button.fishingEquipmentSO = &equipment;
    button.itemStrengthPanel = FindIn<UI_ItemStrengthPanel>(set, "Strength");
    // The selected set's frame fades in; no set is selected at first.
    UI_CanvasGroupShowHide& frame = *FindIn<UI_CanvasGroupShowHide>(set, "Selected");
    auto& activate = set.AddComponent<IOnOffMultipleHandler>();
    // The same frame is entered twice, as a plain pointer to switch and as a reference to the
    // component behind it. The two lists must be kept in the same order.
    activate.panels = {&frame};
    activate.owners = {Ref<Component>(frame)};
    button.iOnOffLureActivate = activate;
    return button;
}

void BuildLureDrawer(LevelScene& level, FishingDataSO& hub, FishingEquipmentSO& equipment) {
    const Theme& theme = GetTheme();
    FishingLureSetDataSO* sets = LureSets(equipment);
    const float width = 3 * kPart + 2 * 18 + 2 * 28;
    // The same width and shown x as the equipment drawer, 542 and 168, but centred at -170 instead
    // of 40. Hidden, the right edge again lies 40 outside the screen.
    const Vec2 shown{kMargin + kRound + 24, -170}, hidden{-width - 40, -170};
    ui::Element row = ui::Group("Sets").Fill(28, 28, 28, 28).Row(18, 0, Anchor::kCenter);
    // The sets are added before the drawer takes the row over by move, so the row must not be used
    // after that.
    for (int i = 0; i < 3; ++i) row.Add(LureSetElement(i));
    // The height is the set's 190 and the row's margin of 28 above and below: 246, the same as
    // kPart + 96.
    Object& drawer = Sliding(ui::Panel("LureDrawer", theme.popup)
                                 .Anchor(Anchor::kLeft, Anchor::kLeft)
                                 .Size(width, kPart + 96)
                                 .Add(std::move(row)),
                             shown, hidden, [](UI_MoveShowHide&) {})
                         .Build(&level.hud);
    auto& lures = drawer.AddComponent<UI_InGameLures>();
    lures.inGamePanel = drawer.GetComponent<UI_MoveShowHide>();
    // The indices must follow LureSets: 0 gold, 1 experience, 2 weight. A swap would show a set
    // under another set's bonus.
    lures.fishingLureSetDataGoldSO = &sets[0];
    lures.fishingLureSetDataExpSO = &sets[1];
    lures.fishingLureSetDataWeightSO = &sets[2];
    lures.fishingEquipment = &equipment;
    lures.fishingDataSO = &hub;
    lures.luresVirtualShopPageSO = &Data().Get<VirtualShopPageSO>("shop/pages/lures");
    for (int i = 0; i < 3; ++i) {
        Object& set = *drawer.FindDescendant("Set" + std::to_string(i + 1));
        WireLureSetButton(set, lures, sets[i], equipment);
    }

    // The pick panel of the selected set: none, low, mid, high, and the shop.
    ui::ButtonStyle choice = theme.secondary;
    choice.size = {150, 170};
    // Makes one choice of the pick panel. With lure set it has an empty picture and a count to be
    // filled in later; without it, a fixed icon for no lure and no count.
    const auto pickButton = [&](const char* name, const char* label, bool lure) {
        ui::Element button = ui::Element(name)
                                 .Preferred(150, 190)
                                 .Panel(choice.panel)
                                 .With<Button>()
                                 .Add(ui::Label("Label", label, theme.caption)
                                          .Anchor(Anchor::kTop, Anchor::kTop)
                                          .At(0, -6)
                                          .Size(140, 36)
                                          .Align(HorizontalAlignment::Center)
                                          .PassTouches());
        if (lure)
            button.Add(ui::Icon("Picture", "", {96, 96}).Anchor(Anchor::kCenter).At(0, -4).PassTouches(),
                       ui::Literal("Quantity", "", theme.caption)
                           .Anchor(Anchor::kBottom)
                           .At(0, 4)
                           .Size(140, 36)
                           .Align(HorizontalAlignment::Center)
                           .PassTouches());
        else
            button.Add(ui::Icon("Picture", "hud/none", {80, 80}).Anchor(Anchor::kCenter).At(0, -4).PassTouches());
        return button;
    };
    // Stands right of the open drawer: 168 + 542 + 24 = 734. The width of 832 holds four choices
    // of 150, the shop button of 112, four gaps of 16 and the margins of 28.
    Object& pick =
        ui::Panel("LurePick", theme.popup)
            .Anchor(Anchor::kLeft, Anchor::kLeft)
            .At(shown.x + width + 24, -170)
            .Size(4 * 150 + 3 * 16 + 56 + kRound + 16, 300)
            .With<CanvasGroup>()
            .With<UI_CanvasGroupShowHide>(FadeKeepsObject)
            .Add(ui::Literal("LureName", "", theme.heading)
                     .Anchor(Anchor::kTop, Anchor::kTop)
                     .At(0, -14)
                     .Size(640, 60)
                     .Align(HorizontalAlignment::Center),
                 ui::Group("Choices")
                     .Anchor(Anchor::kBottomLeft, Anchor::kBottomLeft)
                     .At(28, 24)
                     .Size(4 * 150 + 3 * 16 + kRound + 16, 190)
                     .Row(16, 0, Anchor::kCenter)
                     .Add(pickButton("None", "Hud/LURE_NONE", false), pickButton("Low", "Hud/LURE_LOW", true),
                          pickButton("Mid", "Hud/LURE_MID", true), pickButton("High", "Hud/LURE_HIGH", true),
                          ui::IconButton("ShopButton", "hud/shop", theme.round).Preferred(kRound, kRound)))
            .Build(&level.hud);
    // The drawer's controller opens this panel; the selection component below handles the choices
    // within it.
    lures.lurePickPanel = pick.GetComponent<UI_CanvasGroupShowHide>();
    auto& selection = pick.AddComponent<UI_InGameLureSelectionPanel>();
    selection.shopTabGroupData = &TabGroups().shop;
    // The selection knows the drawer's controller, so a choice can apply to the set that is
    // selected there.
    selection.uI_InGameLures = lures;
    selection.shopButton = FindIn<Button>(pick, "ShopButton");
    selection.noneButton = FindIn<Button>(pick, "None");
    selection.lowButton = FindIn<Button>(pick, "Low");
    selection.midButton = FindIn<Button>(pick, "Mid");
    selection.highButton = FindIn<Button>(pick, "High");
    selection.normalButtonColor = kWhite;
    // The chosen strength is marked by colour, with white for the others.
    selection.selectedButtonColor = theme.colors.amber;
    selection.lureText = FindIn<Text>(pick, "LureName");
    // Runs parallel to the names in the next line; index 1 is MID and the button Mid. Both must be
    // changed together.
    const BonusStrength strengths[3] = {BonusStrength::LOW, BonusStrength::MID, BonusStrength::HIGH};
    const char* names[3] = {"Low", "Mid", "High"};
    // Leaves out None, which shows a fixed icon and has no count to fill in.
    for (int i = 0; i < 3; ++i) {
        Object& button = *pick.FindDescendant(names[i]);
        auto& show = button.AddComponent<UI_InGameLurePickButton>();
        show.bonusStrength = strengths[i];
        show.uI_InGameLures = lures;
        show.lureImage = FindIn<Image>(button, "Picture");
        show.lureQuantity = FindIn<Text>(button, "Quantity");
    }

    Object& toggle = ui::IconButton("LuresButton", "hud/lures", theme.round)
                         .Anchor(Anchor::kLeft, Anchor::kLeft)
                         .At(kMargin, -40)
                         .Size(kRound, kRound)
                         .Build(&level.hud);
    HideDuringAttempts(toggle, &hub);
    // The button lies outside the drawer, so it can be tapped while the drawer is hidden, and the
    // same call serves for opening and closing.
    lures.Listen(toggle.GetComponent<Button>()->onClick, [&lures] { lures.ChangeMainPanelVisibility(); });
}

// --- The lure and line steps of the first-play tutorial ---

// A tutorial card over the level: a title, a line of text, what the step shows, and a button to leave it for later.
ui::Element TutorialCard(std::string name, const char* title, const char* text, ui::Element shown, float height) {
    // The caller passes the middle part as an element and the height to fit it, since the card
    // does not grow with its content. The popup carries the fade that CloseOnTap looks for.
    const Theme& theme = GetTheme();
    return Popup(std::move(name), 850)
        .Add(ui::Panel("Card", theme.popup)
                 .Anchor(Anchor::kCenter)
                 .Size(1040, height)
                 .Column(theme.spacing, 48, Anchor::kTop)
                 .Expand()
                 .Add(ui::Label("Title", title, theme.title).Preferred(-1, 80).Align(HorizontalAlignment::Center),
                      ui::Label("Text", text, theme.body).Preferred(-1, 130).Align(HorizontalAlignment::Center),
                      std::move(shown),
                      ui::Group("Actions")
                          .Preferred(-1, theme.secondary.size.y)
                          .Row(0, 0, Anchor::kCenter)
                          .Add(ui::Button("CloseButton", "Tutorials/LATER", theme.secondary))));
}

// Needs a popup with a canvas group fade and a child named CloseButton, both of which TutorialCard
// supplies. The owner is the component that does the listening.
void CloseOnTap(Object& popup, Component& owner) {
    auto* fade = popup.GetComponent<UI_CanvasGroupShowHide>();
    owner.Listen(FindIn<Button>(popup, "CloseButton")->onClick, [fade] {
        PlayClick();
        // Goes through the back action, so leaving by the button and leaving by going back take
        // the same path.
        fade->OnBackAction();
    });
}

// The three lure sets again: picking one opens its pick panel on the level's drawer.
Object& LuresTutorial(Object* parent) {
    // A template is given just its parent, so the equipment is fetched here by the key that
    // FurnishHud uses too.
    auto& equipment = Data().Get<FishingEquipmentSO>("equipment/player");
    FishingLureSetDataSO* sets = LureSets(equipment);
    ui::Element row = ui::Group("Sets").Preferred(-1, kPart + 40).Row(18, 0, Anchor::kCenter);
    for (int i = 0; i < 3; ++i) row.Add(LureSetElement(i));
    Object& popup = TutorialCard("LuresTutorial", "Tutorials/LURES_TITLE", "Tutorials/LURES_TEXT", std::move(row), 660)
                        .Build(parent);
    // A second lure controller for the card, with the sets and the equipment alone. The card shows
    // the sets itself, so no sliding panel is handed over.
    auto& lures = popup.FindDescendant("Sets")->AddComponent<UI_InGameLures>();
    lures.fishingLureSetDataGoldSO = &sets[0];
    lures.fishingLureSetDataExpSO = &sets[1];
    lures.fishingLureSetDataWeightSO = &sets[2];
    lures.fishingEquipment = &equipment;
    auto& tutorial = popup.AddComponent<LuresTutorialController>();
    tutorial.defaultAnimations = popup.GetComponent<UI_CanvasGroupShowHide>();
    tutorial.inGameLuresTutorial = lures;
    for (int i = 0; i < 3; ++i) {
        Object& set = *popup.FindDescendant("Set" + std::to_string(i + 1));
        // The set's button is told that its taps are handled by hand, since on the card a tap must
        // go to the tutorial, which listens below, and not to the usual selection.
        WireLureSetButton(set, lures, sets[i], equipment).manualButtonListener = true;
        // The slot is copied into the callback, as the loop variable changes and ends; the three
        // taps report 1, 2 and 3, the sets' slot numbers.
        tutorial.Listen(set.GetComponent<Button>()->onClick,
                        [&tutorial, slot = i + 1] { tutorial.OnLureButton(slot); });
    }
    CloseOnTap(popup, tutorial);
    return popup;
}

// The line of the method in use, with its wear: a tap opens it in the pick panel.
Object& LineTutorial(Object* parent) {
    // Reuses the drawer's button look with a tutorial component. There is no drawer to hand over
    // here, so the fields that AddPartButton would set are filled in one by one.
    auto& equipment = Data().Get<FishingEquipmentSO>("equipment/player");
    const PartSlot line{PartType::Line, "Line", "hud/line"};
    Object& popup =
        TutorialCard("LineTutorial", "Tutorials/LINE_TITLE", "Tutorials/LINE_TEXT",
                     ui::Group("Parts").Preferred(-1, kPart).Row(0, 0, Anchor::kCenter).Add(PartButtonElement(line)),
                     620)
            .Build(parent);
    Object& made = *popup.FindDescendant("Line");
    made.GetComponent<UI_CanvasGroupShowHide>()->visibleOnStart = true;  // on the drawer, its method shows it
    auto& button = made.AddComponent<FishingLineTutorialPartButton>();
    // The drawer's buttons are told their method when built; this one gets the hub instead, from
    // which the method in use can be read.
    button.fishingData = &Data().Get<FishingDataSO>("fishing-data");
    button.equipmentSO = &equipment;
    button.partType = PartType::Line;
    button.equipmentBg = FindIn<EquipmentPartBg>(made, "Worn");
    made.FindChild("Part")->SetActive(false);  // the kind's icon shows, as on the drawer
    // The line is a wearing part, so PartButtonElement has given it a bar to connect.
    WireDurabilityBar(*made.FindChild("Wear"));
    button.uIDurabilitySlider = FindIn<UIDurabilitySlider>(made, "Wear");
    // The pick panel opens under the card, which goes to show it.
    auto* fade = popup.GetComponent<UI_CanvasGroupShowHide>();
    // The button component listens to its own button, and this callback just sends the card away.
    // The fade is fetched from the popup, not from the line's button, which has a fade of its own.
    button.Listen(made.GetComponent<Button>()->onClick, [fade] { fade->OnBackAction(); });
    CloseOnTap(popup, button);
    return popup;
}

// --- The packs advert ---

void BuildPacksAdvert(LevelScene& level, FishingDataSO& hub) {
    const Theme& theme = GetTheme();
    // Anchored at the right edge and 420 wide: at x = 480 its left edge is 60 outside the screen.
    // The icon group is left empty as the parent for a pack's icon.
    Object& main =
        Sliding(ui::Panel("PacksAdvert", theme.popup)
                    .Anchor(Anchor::kRight, Anchor::kRight)
                    .Size(420, 420)
                    .Column(12, 24, Anchor::kTop)
                    .Expand()
                    .Add(ui::Label("Title", "Hud/PACK_OFFER", theme.heading)
                             .Preferred(-1, 56)
                             .Align(HorizontalAlignment::Center),
                         ui::Group("Icon").Preferred(-1, 180),
                         ui::Literal("PackName", "", theme.body).Preferred(-1, 50).Align(HorizontalAlignment::Center),
                         ui::Button("ShopButton", "Hud/SHOP", theme.primary).Preferred(-1, 96)),
                {-kMargin, 120}, {480, 120}, [](UI_MoveShowHide&) {})
            .Build(&level.hud);
    // The small form of the advert, at the same height and margin as the large one, so one can
    // take the other's place. Hidden at 240, its 112 of width lies wholly outside the screen.
    Object& folded = Sliding(ui::IconButton("PacksButton", "hud/shop", theme.round)
                                 .Anchor(Anchor::kRight, Anchor::kRight)
                                 .Size(kRound, kRound),
                             {-kMargin, 120}, {240, 120}, [](UI_MoveShowHide&) {})
                         .Build(&level.hud);
    // Holds both forms, so one controller decides which of the two is in sight.
    auto& advert = main.AddComponent<UI_InGamePacksPanel>();
    advert.packNameText = FindIn<Text>(main, "PackName");
    advert.shopButton = FindIn<Button>(main, "ShopButton");
    advert.virtualShopPackListSO = &Data().Get<VirtualShopPackListSO>("shop/pack-list");
    advert.mainPanel = main.GetComponent<UI_MoveShowHide>();
    advert.buttonPanel = folded.GetComponent<UI_MoveShowHide>();
    advert.fishingDataSO = &hub;
    advert.packIconParent = FindIn<RectTransform>(main, "Icon");
    advert.shopTabGroupData = &TabGroups().shop;
    // The small button opens the shop through its own component; the large panel's shop button is
    // handed to the advert's controller instead.
    auto& open = folded.AddComponent<UI_OpenShopNavBar>();
    open.tabGroupData = &TabGroups().shop;
    open.Listen(folded.GetComponent<Button>()->onClick, [&open] { open.CallOpenShop(); });
}

// The walk joystick hides during an attempt, as the other controls that would leave it do.
void HideJoystickDuringAttempts(LevelScene& level, FishingDataSO& hub) {
    // The joystick is not built here, so a level without one is left alone.
    Object* joystick = level.hud.FindChild("WalkJoystick");
    if (!joystick) return;
    joystick->AddComponent<CanvasGroup>();
    auto& fade = joystick->AddComponent<UI_CanvasGroupShowHide>();
    // Sets what HideDuringAttempts leaves out for a fade it makes itself: the joystick is visible
    // from the start. That is why the steps are written out here.
    fade.visibleOnStart = true;
    FadeKeepsObject(fade);
    auto& outside = joystick->AddComponent<UI_StatesAnimationsGroupManager>();
    outside.fishingDataSO = &hub;
    outside.shownStates = UI_StatesAnimationsGroupManager::OutsideAttempt();
    outside.animations = {Ref<UI_DefaultAnimations>(fade)};
}

// Runs once for each level that is built. The hub and the equipment are fetched once and passed
// on, so the builders below work on the same two assets.
void FurnishHud(LevelScene& level) {
    DataLibrary& data = Data();
    auto& hub = data.Get<FishingDataSO>("fishing-data");
    auto& equipment = data.Get<FishingEquipmentSO>("equipment/player");
    // The shop's tabs hold the game's page assets, which a restart of the game replaces: made anew for each level.
    TabGroups().shop = ShopTabGroup();
    BuildFirstCastBlocker(level, hub);
    BuildDepthPanel(level, hub);
    BuildTopBar(level, hub);
    BuildStopControl(level, hub);
    // Comes before the drawer, which keeps a reference to it; its place on the screen is put right
    // at the end by the sibling order.
    UI_PickEquipment& pick = BuildPickPanel(level, equipment);
    BuildEquipmentDrawer(level, hub, equipment, pick);
    BuildLureDrawer(level, hub, equipment);
    BuildPacksAdvert(level, hub);
    HideJoystickDuringAttempts(level, hub);
    // The pick list goes over the drawers, and the drawers over the walk joystick, which lies first; the first-cast
    // blocker goes over all but casting, its dim letting walking through.
    pick.GetObject().SetAsLastSibling();
    // Each lift goes over the one before, so the order of these lines is the order on the screen:
    // the pick list, then the blocker, then the cast controls and their result. Swapping the last
    // two steps would put the blocker over the cast button.
    if (Object* blocker = level.hud.FindChild("FirstCastBlocker")) blocker->SetAsLastSibling();
    // These two come from the fishing HUD. They are lifted if they are there by now, so that HUD
    // has to be built earlier for casting to stay above the blocker.
    for (const char* cast : {"CastControls", "CastResult"})
        if (Object* found = level.hud.FindChild(cast)) found->SetAsLastSibling();
}

}  // namespace

// Stores builders and creates no objects. The keys have to be registered before something asks the
// catalog for them, such as the stop button with its popup.
void RegisterHudContent() {
    AssetCatalog::RegisterTemplate(kStopFishingPopup, StopFishingPopup);
    AssetCatalog::RegisterTemplate(kLuresTutorial, LuresTutorial);
    AssetCatalog::RegisterTemplate(kLineTutorial, LineTutorial);
    AddLevelFurnisher(FurnishHud);
}

}  // namespace sw::content
