/*
 * Builds the widget trees of the equipment screens and registers their builders as templates in
 * the AssetCatalog, so that a tree is made when its key is asked for. The larger builders work in
 * two steps: they lay out a tree of named elements and build it under the parent, then add
 * components and fill their fields by looking those names up. The names thus tie layout to wiring
 * and must change in both places together. Constant tables choose the variant for a kind of part,
 * and the tab table feeds both the page templates and the navigation tabs.
 */
#include "content/equipment/EquipmentContent.h"

#include "content/menu/MenuContent.h"
#include "content/screens/Descendants.h"
#include "content/shop/ShopContent.h"
#include "core/data/PlayerSO.h"
#include "economy/shop/VirtualShopPages.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/data/DataLibrary.h"
#include "screens/equipment/FullscreenEquipmentPage.h"
#include "screens/equipment/UI_FixEquipmentPopup.h"
#include "screens/equipment/UI_PickEquipment.h"
#include "screens/hud/UIDurabilitySlider.h"
#include "screens/shop/ShopWidgets.h"
#include "ui/Theme.h"
#include "ui/framework/ShowHide.h"

namespace sw::content {
namespace {

// Shared by DurabilityBar, which creates the children Segment0 to Segment3, and WireDurabilityBar,
// which looks them up again. Both loops must use this one count, or the wiring would ask for a
// segment that was not built.
constexpr int kSegments = 4;

// A group that fades in place and lets touches through while hidden.
void FadeInPlace(UI_CanvasGroupShowHide& fade) { fade.KeepObjectWhileHidden(); }

// --- The repair popup ---

// A labelled wear bar of the repair popup.
ui::Element WearLine(std::string name, const LocalizedText& label) {
    const Theme& theme = GetTheme();
    // The line holds a bar named "Wear", the same name on both lines of the popup. Only the line's
    // own name, "Now" or "After", tells them apart.
    return ui::Group(std::move(name))
        .Preferred(-1, 60)
        .Row(32, 0, Anchor::kCenter)
        .Add(ui::Label("Label", label, theme.body).Preferred(240, 56).Align(HorizontalAlignment::Right),
             DurabilityBar({440, 34}).Preferred(440, 34));
}

// Lays out the whole popup first and then hands its parts to UI_FixEquipmentPopup. The card is
// 1060 by 760, so its half size of 530 by 380 places the close button relative to the centre: 530
// - 56 - 20 = 454 across and 380 - 56 - 20 = 304 up, inside the top right corner.
Object& FixEquipmentPopup(Object* parent) {
    const Theme& theme = GetTheme();
    // Both styles are local copies of the theme's heading, so recolouring them for the price and
    // the "repaired" text leaves the shared theme alone.
    ui::LabelStyle price = theme.heading;
    price.color = theme.colors.textOnAmber;
    ui::LabelStyle done = theme.heading;
    done.color = theme.colors.positive;
    Object& popup =
        ui::Screen("FixEquipmentPopup", 880)
            .With<CanvasGroup>()
            .With<UI_CanvasGroupShowHide>([](UI_CanvasGroupShowHide& fade) {
                fade.showOnStart = true;
                // Hiding the popup destroys its object, so nothing may keep using the popup or its
                // component after it has closed.
                fade.destroyOnHide = true;
                fade.backeable = true;
            })
            .With<UI_FixEquipmentPopup>()
            .Add(
                ui::Panel("Scrim", theme.scrim).Fill(),
                ui::Panel("Card", theme.popup)
                    .Anchor(Anchor::kCenter)
                    .Size(1060, 760)
                    .Column(20, 44, Anchor::kTop)
                    .Expand()
                    .Add(ui::Label("Title", "Equipment/REPAIR_TITLE", theme.title)
                             .Preferred(-1, 76)
                             .Align(HorizontalAlignment::Center),
                         ui::Group("Item")
                             .Preferred(-1, 150)
                             .Row(28, 0, Anchor::kCenter)
                             .Add(ui::Panel("PictureBack", theme.card)
                                      .Preferred(150, 150)
                                      .Add(ui::Icon("Picture", "", {130, 130}).Anchor(Anchor::kCenter)),
                                  ui::Literal("Name", "", theme.heading).Preferred(560, 70)),
                         WearLine("Now", "Equipment/REPAIR_NOW"), WearLine("After", "Equipment/REPAIR_AFTER"),
                         ui::Group("Answer").Preferred(-1, 190).Add(
                             ui::Label("Question", "Equipment/REPAIR_QUESTION", theme.body)
                                 .Anchor(Anchor::kTop, Anchor::kTop)
                                 .Size(900, 56)
                                 .Align(HorizontalAlignment::Center)
                                 .With<CanvasGroup>()
                                 .With<UI_CanvasGroupShowHide>([](UI_CanvasGroupShowHide& fade) {
                                     // The question is 56 high at the top of the 190 high answer
                                     // area and the repair button is 112 high at its foot, which
                                     // leaves 190 - 56 - 112 = 22 between them.
                                     FadeInPlace(fade);
                                     fade.visibleOnStart = true;
                                 }),
                             ui::Panel("FixButton", theme.primary.panel)
                                 .Anchor(Anchor::kBottom, Anchor::kBottom)
                                 .Size(460, 112)
                                 .Row(16, 0, Anchor::kCenter)
                                 .With<Button>()
                                 .With<CanvasGroup>()
                                 .With<UI_CanvasGroupShowHide>([](UI_CanvasGroupShowHide& fade) {
                                     // The repair button and the "Repaired" group are both 112
                                     // high and anchored to the same bottom edge, so they overlap
                                     // and take turns. Only the question and the button are marked
                                     // visible on start. The group comes later in the tree and so
                                     // must not swallow touches meant for the button.
                                     FadeInPlace(fade);
                                     fade.visibleOnStart = true;
                                 })
                                 .Add(ui::Label("Repair", "Equipment/REPAIR", theme.primary.label)
                                          .Preferred(190, 80)
                                          .Align(HorizontalAlignment::Right)
                                          .PassTouches(),
                                      ui::Icon("PriceIcon", "icons/currencies/gold", {60, 60})
                                          .Preferred(60, 60)
                                          .PassTouches(),
                                      ui::Literal("Price", "", price).Preferred(130, 80).PassTouches()),
                             ui::Group("Repaired")
                                 .Anchor(Anchor::kBottom, Anchor::kBottom)
                                 .Size(700, 112)
                                 .Row(20, 0, Anchor::kCenter)
                                 .PassTouches()
                                 .With<CanvasGroup>()
                                 .With<UI_CanvasGroupShowHide>(FadeInPlace)
                                 .Add(ui::Icon("Check", "hud/check", {80, 80}).Preferred(80, 80).PassTouches(),
                                      ui::Label("Text", "Equipment/REPAIRED", done).Preferred(460, 80).PassTouches()))),
                ui::IconButton("CloseButton", "screens/close", theme.round)
                    .Anchor(Anchor::kCenter)
                    .At(530 - 56 - 20, 380 - 56 - 20))
            .Build(parent);
    auto& fix = *popup.GetComponent<UI_FixEquipmentPopup>();
    // "Wear" occurs twice in the popup, so each bar is searched for inside its own line. A search
    // from the popup could not tell the current wear from the wear after repair.
    Object& now = *popup.FindDescendant("Now");
    Object& after = *popup.FindDescendant("After");
    // Wiring must come before the two lookups below, because it is this call that adds the
    // UIDurabilitySlider they look for.
    WireDurabilityBar(*now.FindChild("Wear"));
    WireDurabilityBar(*after.FindChild("Wear"));
    fix.currentDurabilitySlider = FindIn<UIDurabilitySlider>(now, "Wear");
    fix.fixedDurabilitySlider = FindIn<UIDurabilitySlider>(after, "Wear");
    fix.fixQuestionTextCanvasGroup = FindIn<UI_CanvasGroupShowHide>(popup, "Question");
    fix.fixCanvasGroup = FindIn<UI_CanvasGroupShowHide>(popup, "FixButton");
    fix.fixedCanvasGroup = FindIn<UI_CanvasGroupShowHide>(popup, "Repaired");
    fix.itemName = FindIn<Text>(popup, "Name");
    fix.fixPrice = FindIn<Text>(popup, "Price");
    fix.itemImage = FindIn<Image>(popup, "Picture");
    fix.fixButton = FindIn<Button>(popup, "FixButton");
    // The handlers capture the component by reference, which works because the component and both
    // buttons belong to the same popup tree. A reference to a local pointer would dangle once this
    // builder returns.
    fix.Listen(fix.fixButton->onClick, [&fix] { Forget(fix.OnFixButton()); });
    fix.Listen(FindIn<Button>(popup, "CloseButton")->onClick, [&fix] { fix.OnBackAction(); });
    return popup;
}

// --- The rows of the pick-equipment list ---

constexpr float kRowHeight = 132;

// What the rows of each kind add to the common row: their stat's icon, or the bait's count, lamps and buy button.
struct PickRowKind {
    PartType type;
    Sprite statIcon;  // durable kinds
};

// One entry for each kind that gets its own pick row. RegisterEquipmentContent keeps references to
// these entries in its builders, so the table needs static storage. A new entry also needs a case
// in PickRow's switch, whose default builds a float row.
const PickRowKind kPickRows[] = {
    {PartType::Hook, "fishing/hooked"},
    {PartType::Line, "fight/time-bonus"},
    {PartType::Reel, "fight/reel"},
    {PartType::Rod, "catch/weight"},
    {PartType::Bait, ""},
    {PartType::Float, "fight/clock"},
};

// The bait's three lamps of power.
ui::Element StrengthLamps() {
    const Theme& theme = GetTheme();
    // The width is exact: three lamps of 26 and two gaps of 8 make 78 + 16 = 94. Adding a lamp
    // means changing this sum, the name list below and WireStrengthLamps.
    ui::Element lamps = ui::Group("Strength").Preferred(3 * 26 + 2 * 8, 26).Row(8, 0, Anchor::kCenter).PassTouches();
    for (const char* name : {"Low", "Average", "High"})
        lamps.Add(ui::Panel(name, {theme.colors.amber, std::nullopt, 13, 2, theme.colors.ink})
                      .Preferred(26, 26)
                      .PassTouches());
    return lamps;
}

// Takes the built "Strength" group and adds the panel and a colour switch for each lamp. It is
// kept apart from StrengthLamps because components can be attached only once the tree exists. Call
// it once per group, since every call adds another panel, and before fetching UI_ItemStrengthPanel
// from the group.
void WireStrengthLamps(Object& lamps) {
    const Theme& theme = GetTheme();
    auto& panel = lamps.AddComponent<UI_ItemStrengthPanel>();
    const auto lamp = [&](const char* name) {
        Object& made = *lamps.FindChild(name);
        auto& onOff = made.AddComponent<OnOffChangeColorImageBehaviour>();
        onOff.graphic = made.GetComponent<Image>();
        onOff.onColor = theme.colors.amber;
        // An unlit lamp is dark ink at 70% opacity rather than invisible, so the number of
        // possible steps stays readable.
        onOff.offColor = theme.colors.ink.WithAlpha(0.7f);
        return Ref<OnOffChangeColorImageBehaviour>(onOff);
    };
    panel.lowStrength = lamp("Low");
    panel.averageStrength = lamp("Average");
    panel.highStrength = lamp("High");
}

// The round button style is copied and resized to 96 by 96, and the button is anchored to the
// right edge of its parent. Callers then shift it with At, or replace the anchor when a wrapping
// group already does the placing, as the bait row does.
ui::Element RoundAction(std::string name, Sprite icon) {
    ui::ButtonStyle look = GetTheme().round;
    look.size = {96, 96};
    return ui::IconButton(std::move(name), std::move(icon), look).Anchor(Anchor::kRight, Anchor::kRight).Size(96, 96);
}

// Adds the row component of the given type and wires what the durable kinds share: the wear bar
// and the repair button. The row must already hold descendants named "Wear" and "Repair", which
// PickRow builds for the kinds other than bait. The stat text differs by type and is left to the
// caller.
template <class Row>
Row& AddDurableRow(Object& row) {
    auto& made = row.AddComponent<Row>();
    WireDurabilityBar(*row.FindDescendant("Wear"));
    made.durabilitySlider = FindIn<UIDurabilitySlider>(row, "Wear");
    Object& repair = *row.FindDescendant("Repair");
    repair.AddComponent<CanvasGroup>();
    // The repair button gets a component of its own, which the row then refers to, so the row
    // never listens to the button directly here.
    auto& fix = repair.AddComponent<UI_FixEquipmentButton>();
    fix.button = repair.GetComponent<Button>();
    made.fixEquipmentButton = fix;
    return made;
}

// Builds one row of the pick list. Bait shows count, lamps and a buy button, while the other kinds
// show wear, a stat and a repair button. The whole row is a Button, so its pictures and texts pass
// touches down to it; the round buttons do not, and so keep their own taps.
Object& PickRow(Object* parent, const PickRowKind& kind) {
    const Theme& theme = GetTheme();
    const bool bait = kind.type == PartType::Bait;
    ui::LabelStyle stat = theme.caption;
    stat.color = theme.colors.text;
    ui::Element details = ui::Group("Details")
                              .Anchor(Anchor::kBottomLeft, Anchor::kBottomLeft)
                              .At(136, 14)
                              .Size(420, 44)
                              .Row(16, 0, Anchor::kLeft)
                              .PassTouches();
    if (bait) {
        // Count and infinity icon share one group and lie on top of each other, since
        // EquipmentQuantityView receives both and a bait shows its amount in that one place.
        details.Add(ui::Group("Quantity")
                        .Preferred(120, 44)
                        .PassTouches()
                        .Add(ui::Literal("Count", "", stat).Fill().PassTouches(),
                             ui::Icon("Infinity", "hud/infinity", {44, 44}).Anchor(Anchor::kLeft, Anchor::kLeft)),
                    StrengthLamps());
    } else {
        // The stat group's 220 is used up exactly: icon 40, text 120 and bonus 44 with two gaps of
        // 8. Together with the bar and the gap that is 120 + 16 + 220 = 356, within the 420 of the
        // details.
        details.Add(DurabilityBar({120, 16}).Preferred(120, 16),
                    ui::Group("Stat")
                        .Preferred(220, 44)
                        .Row(8, 0, Anchor::kLeft)
                        .PassTouches()
                        .Add(ui::Icon("StatIcon", kind.statIcon, {40, 40}).Preferred(40, 40).PassTouches(),
                             ui::Literal("StatValue", "", stat).Preferred(120, 40).PassTouches(),
                             ui::Group("Bonus").Preferred(44, 44).PassTouches().Add(
                                 ui::Icon("BonusIcon", "", {40, 40}).Anchor(Anchor::kCenter).PassTouches())));
    }
    // Offsets are chosen so the parts do not collide. The picture starts at 14 and is 108 wide,
    // ending at 122, and the texts start at 136. On the right the check mark covers 20 to 80 from
    // the edge, and the action button begins at 96.
    Object& row = ui::Element("Row")
                      .Preferred(-1, kRowHeight)
                      .Size(0, kRowHeight)
                      .Panel(theme.card)
                      .With<Button>()
                      .Add(ui::Panel("PictureBack", {theme.colors.panel, std::nullopt, 20, 0, kClear})
                               .Anchor(Anchor::kLeft, Anchor::kLeft)
                               .At(14, 0)
                               .Size(108, 108)
                               .PassTouches()
                               .Add(ui::Icon("Picture", Sprite{}, {100, 100}).Anchor(Anchor::kCenter).PassTouches()),
                           ui::Literal("Name", "", theme.body)
                               .Anchor(Anchor::kTopLeft, Anchor::kTopLeft)
                               .At(136, -12)
                               .Size(440, 52)
                               .PassTouches(),
                           std::move(details),
                           bait ? ui::Group("BuyMore")
                                      .Anchor(Anchor::kRight, Anchor::kRight)
                                      .At(-96, 0)
                                      .Size(96, 96)
                                      .Add(RoundAction("BuyMoreButton", "equipment/buy-more").Anchor(Anchor::kCenter))
                                : RoundAction("Repair", "equipment/repair").At(-96, 0),
                           ui::Icon("Mounted", "hud/check", {60, 60})
                               .Anchor(Anchor::kRight, Anchor::kRight)
                               .At(-20, 0)
                               .PassTouches())
                      .Build(parent);
    // Points at the component's common base, so that the fields shared by all kinds can be filled
    // once after the switch.
    UI_EquipmentItemPanel* panel = nullptr;
    switch (kind.type) {
        case PartType::Bait: {
            auto& made = row.AddComponent<UI_EquipmentItemPanel_Bait>();
            Object& quantity = *row.FindDescendant("Quantity");
            auto& view = quantity.AddComponent<EquipmentQuantityView>();
            view.quantityText = FindIn<Text>(quantity, "Count");
            view.infinityImage = FindIn<Image>(quantity, "Infinity");
            made.quantityView = view;
            Object& lamps = *row.FindDescendant("Strength");
            WireStrengthLamps(lamps);
            made.strengthPanel = lamps.GetComponent<UI_ItemStrengthPanel>();
            made.buyMore = FindIn<Button>(row, "BuyMoreButton");
            // Both bait shop pages are handed over whatever the row will show, because the
            // template is built for the kind and not for a particular bait.
            made.coarseBaitsShopPage = &Data().Get<VirtualShopPageSO>("shop/pages/baits-coarse");
            made.spinBaitsShopPage = &Data().Get<VirtualShopPageSO>("shop/pages/baits-spin");
            panel = &made;
            break;
        }
        // The rod is wired by hand because, of the durable kinds, it alone also needs the bonus
        // icon and the object around it.
        case PartType::Rod: {
            auto& made = AddDurableRow<UI_EquipmentItemPanel_Rod>(row);
            made.kgValue = FindIn<Text>(row, "StatValue");
            made.bonusIcon = FindIn<Image>(row, "BonusIcon");
            made.itemBonusRect = *row.FindDescendant("Bonus");
            panel = &made;
            break;
        }
        case PartType::Line: panel = &AddDurableRow<UI_EquipmentItemPanel_Line>(row); break;
        case PartType::Reel: panel = &AddDurableRow<UI_EquipmentItemPanel_Reel>(row); break;
        case PartType::Hook: panel = &AddDurableRow<UI_EquipmentItemPanel_Hook>(row); break;
        // Of the kinds in kPickRows only Float reaches this branch.
        default: panel = &AddDurableRow<UI_EquipmentItemPanel_Float>(row); break;
    }
    // The same text object serves four kinds, whose components each name the field differently, so
    // the casts below pick the field to fill. Rod and bait have already received their texts in
    // the switch, and a bait row has no "StatValue" at all.
    const Ref<Text> statValue = FindIn<Text>(row, "StatValue");
    if (auto* line = dynamic_cast<UI_EquipmentItemPanel_Line*>(panel)) line->lineBonusValue = statValue;
    if (auto* reel = dynamic_cast<UI_EquipmentItemPanel_Reel*>(panel)) reel->reelFastTapBonus = statValue;
    if (auto* hook = dynamic_cast<UI_EquipmentItemPanel_Hook*>(panel)) hook->hookBonusValue = statValue;
    if (auto* floatRow = dynamic_cast<UI_EquipmentItemPanel_Float*>(panel)) floatRow->waitTimeReductionText = statValue;
    // The "Bonus" group is built for every durable kind, but only the rod has a field for it, so
    // it is switched off elsewhere. Bait must be excluded from the test, since its row has no such
    // group to look up.
    if (!bait && kind.type != PartType::Rod) row.FindDescendant("Bonus")->SetActive(false);
    panel->itemBgImage = row.GetComponent<Image>();
    panel->itemNameBgImage = FindIn<Image>(row, "PictureBack");
    panel->itemImage = FindIn<Image>(row, "Picture");
    panel->itemName = FindIn<Text>(row, "Name");
    panel->activeMark = *row.FindChild("Mounted");
    // The active and inactive colours come in two pairs, one for the row's background and one for
    // the plate behind the picture. The panel component holds both and can switch them without the
    // theme.
    panel->itemActiveBgColor = theme.colors.amber.WithAlpha(0.55f);
    panel->itemInactiveBgColor = kWhite;
    panel->itemActiveNameBgColor = theme.colors.amberDark;
    panel->itemInactiveNameBgColor = theme.colors.panel;
    // The pointer is captured by value: it is a local variable, and a reference to it would dangle
    // as soon as this function returns.
    panel->Listen(row.GetComponent<Button>()->onClick, [panel] { panel->OnItemPick(); });
    return row;
}

// Matches the height of the other rows so that it fits the same list. It carries a plain Button
// with no listener attached, so a tap does nothing until the user of the template hooks it up.
Object& PickShopRow(Object* parent) {
    const Theme& theme = GetTheme();
    return ui::Element("ShopRow")
        .Preferred(-1, kRowHeight)
        .Size(0, kRowHeight)
        .Panel(theme.primary.panel)
        .With<Button>()
        .Row(18, 0, Anchor::kCenter)
        .Add(ui::Icon("Icon", "hud/shop-dark", {64, 64}).Preferred(64, 64).PassTouches(),
             ui::Label("Text", "Hud/SHOP_MORE", theme.primary.label).Preferred(460, 70).PassTouches())
        .Build(parent);
}

// --- The equipment screen ---

constexpr float kTileWidth = 330;  // the height follows the page's
constexpr float kTileGap = 24;
// The button strip is 96 high in EquipmentPage, so 112 leaves a gap of 16 between the buttons and
// the views.
constexpr float kSubpageStrip = 112;  // the strip of subpage buttons over the views

// What each kind's tile shows of its part: its stat's icon, whether it wears and whether it is counted.
struct TileKind {
    PartType type;
    // Template key, and also the mark by which EquipmentTile tells the plain tile from the rod
    // tile, as both have the type Rod.
    const char* key;
    Sprite statIcon;
    bool durable;
    bool countable;
};

// No entry is both durable and countable, which EquipmentTile relies on: the repair and buy
// buttons would otherwise sit in the same spot. Like the pick rows, these entries are referred to
// by the registered builders and must outlive them.
const TileKind kTiles[] = {
    {PartType::Rod, "EquipmentItemView_Rod", "catch/weight", true, false},
    {PartType::Line, "EquipmentItemView_Line", "fight/time-bonus", true, false},
    {PartType::Reel, "EquipmentItemView_Reel", "fight/reel", true, false},
    {PartType::Hook, "EquipmentItemView_Hook", "fishing/hooked", true, false},
    {PartType::Bait, "EquipmentItemView_Bait", "", false, true},
    {PartType::Float, "EquipmentItemView_Float", "fight/clock", true, false},
    {PartType::Lure, "EquipmentItemView_Lure", "", false, true},
    {PartType::Boat, "EquipmentItemView_Boat", "", false, false},
};
// The tile of a kind with none of its own.
const TileKind kPlainTile{PartType::Rod, "EquipmentItemView", "", false, false};

ui::Element SpeedSteps() {
    const Theme& theme = GetTheme();
    // Five steps of 34 with four gaps of 8 make 170 + 32 = 202. Their heights rise from 20 to 28
    // in steps of 2, which stays within the group's 30.
    ui::Element steps = ui::Group("Speed").Preferred(5 * 34 + 4 * 8, 30).Row(8, 0, Anchor::kCenter).PassTouches();
    for (int i = 0; i < 5; ++i)
        steps.Add(ui::Panel("Step" + std::to_string(i), {theme.colors.amber, std::nullopt, 6, 0, kClear})
                      .Preferred(34, 20 + 2 * static_cast<float>(i))
                      .PassTouches());
    return steps;
}

// Builds one tile from top to bottom as name, picture, stat row and actions. The flags of the kind
// decide which named parts exist, and the switch on its type then adds the view component and
// looks up exactly those parts. The two decisions must agree: a view that wires "Wear" needs a
// kind marked durable, and one that wires "Quantity" a countable one.
Object& EquipmentTile(Object* parent, const TileKind& kind) {
    const Theme& theme = GetTheme();
    ui::LabelStyle stat = theme.body;
    ui::ButtonStyle use = theme.secondary;
    use.size = {206, 88};
    ui::LabelStyle inUse = theme.heading;
    inUse.text.size = 34;
    inUse.color = theme.colors.amber;
    // A column whose picture takes the height left, so that two rows of tiles fit the page from 4:3 to 21:9.
    ui::Element statRow = ui::Group("Stat").Preferred(-1, 40).Row(10, 0, Anchor::kCenter);
    // The plain tile matches none of these branches, being neither a boat nor durable nor
    // countable, so its stat row stays empty.
    if (kind.type == PartType::Boat) {
        statRow.Add(SpeedSteps());
    } else if (kind.countable) {
        // The lure row is the fullest of the countable ones: bonus 44, lamps 94 and quantity 110
        // with two gaps of 10 make 268, within the tile's 330.
        if (kind.type == PartType::Lure) statRow.Add(ui::Icon("BonusIcon", "", {44, 44}).Preferred(44, 44));
        statRow.Add(StrengthLamps(), ui::Group("Quantity")
                                         .Preferred(110, 44)
                                         .Add(ui::Literal("Count", "", stat).Fill().Align(HorizontalAlignment::Center),
                                              ui::Icon("Infinity", "hud/infinity", {44, 44}).Anchor(Anchor::kCenter)));
    } else if (kind.durable) {
        statRow.Add(ui::Icon("StatIcon", kind.statIcon, {44, 44}).Preferred(44, 44),
                    ui::Literal("StatValue", "", stat).Preferred(120, 44));
        // Of the durable kinds only rods carry a bonus.
        if (kind.type == PartType::Rod)
            statRow.Add(
                ui::Group("Bonus").Preferred(48, 44).Add(ui::Icon("BonusIcon", "", {44, 44}).Anchor(Anchor::kCenter)));
    }
    // "UseButton" and "InUse" have the same place and size because they replace each other, the
    // view receiving both objects. With the round action the row needs 4 + 206 + 96 + 4 = 310 of
    // the tile's 330.
    ui::Element actions = ui::Group("Actions").Preferred(-1, 88).Add(
        ui::Button("UseButton", "Equipment/USE", use).Anchor(Anchor::kLeft, Anchor::kLeft).At(4, 0),
        ui::Group("InUse")
            .Anchor(Anchor::kLeft, Anchor::kLeft)
            .At(4, 0)
            .Size(206, 88)
            .Row(8, 0, Anchor::kCenter)
            .Add(ui::Icon("Check", "hud/check", {52, 52}).Preferred(52, 52),
                 ui::Label("Text", "Equipment/IN_USE", inUse).Preferred(140, 60)));
    if (kind.durable) actions.Add(RoundAction("FixButton", "equipment/repair").At(-4, 0));
    if (kind.countable) actions.Add(RoundAction("BuyMoreButton", "equipment/buy-more").At(-4, 0));
    // Wear shows along the foot of the picture.
    ui::Element picture = ui::Panel("PictureBack", {theme.colors.panel, std::nullopt, 20, 0, kClear})
                              .Preferred(-1, 40)
                              .Flexible(0, 1)
                              .Add(ui::Icon("Picture", Sprite{}, {180, 100}).Fill(16, kind.durable ? 26 : 6, 16, 6));
    // The bar is 14 high. The picture of a durable kind is inset by 26 instead of 6 to leave it
    // room.
    if (kind.durable) picture.Add(DurabilityBar({200, 14}).Anchor(Anchor::kBottom).At(0, 8));
    ui::Element tile =
        ui::Panel("Tile", theme.card)
            .Size(kTileWidth, 300)
            .Preferred(kTileWidth, -1)
            .Column(4, 10, Anchor::kTop)
            .Expand()
            .Add(ui::Literal("Name", "", theme.body).Preferred(-1, 48).Align(HorizontalAlignment::Center),
                 std::move(picture), std::move(statRow), std::move(actions));
    Object& made = tile.Build(parent);

    EquipmentItemView* view = nullptr;
    // Looked up for every kind, although only the durable ones build this text. The other cases
    // below leave the result unused.
    const Ref<Text> statValue = FindIn<Text>(made, "StatValue");
    // Takes the shared durable base, so all five durable views can use it. The bar is wired first
    // because that adds the slider fetched on the next line.
    const auto wireDurable = [&made](EquipmentItemViewDurable& durable) {
        WireDurabilityBar(*made.FindDescendant("Wear"));
        durable.durabilitySlider = FindIn<UIDurabilitySlider>(made, "Wear");
        durable.fixButton = FindIn<Button>(made, "FixButton");
    };
    // Wires quantity, buy button and lamps through the countable base, and returns the strength
    // panel so that the bait and lure cases can store it in their own field.
    const auto wireCountable = [&made](EquipmentItemViewCountable& countable) {
        Object& quantity = *made.FindDescendant("Quantity");
        auto& quantityView = quantity.AddComponent<EquipmentQuantityView>();
        quantityView.quantityText = FindIn<Text>(quantity, "Count");
        quantityView.infinityImage = FindIn<Image>(quantity, "Infinity");
        countable.quantityView = quantityView;
        countable.buyMoreButton = FindIn<Button>(made, "BuyMoreButton");
        Object& lamps = *made.FindDescendant("Strength");
        WireStrengthLamps(lamps);
        return Ref<UI_ItemStrengthPanel>(lamps.GetComponent<UI_ItemStrengthPanel>());
    };
    switch (kind.type) {
        case PartType::Rod: {
            // Wrapping one side in a string_view compares the characters. Comparing two const char
            // pointers would only test whether they share an address. The plain tile gets the base
            // view and skips the rod wiring, whose parts it was not built with.
            if (kind.key == std::string_view("EquipmentItemView")) {
                view = &made.AddComponent<EquipmentItemView>();
                break;
            }
            auto& rod = made.AddComponent<EquipmentItemView_Rod>();
            wireDurable(rod);
            rod.kgValue = statValue;
            rod.bonusIcon = FindIn<Image>(made, "BonusIcon");
            rod.itemBonusRect = *made.FindDescendant("Bonus");
            view = &rod;
            break;
        }
        case PartType::Line: {
            auto& line = made.AddComponent<EquipmentItemView_Line>();
            wireDurable(line);
            line.lineBonusValue = statValue;
            view = &line;
            break;
        }
        case PartType::Reel: {
            auto& reel = made.AddComponent<EquipmentItemView_Reel>();
            wireDurable(reel);
            reel.reelFastTapBonus = statValue;
            view = &reel;
            break;
        }
        case PartType::Hook: {
            auto& hook = made.AddComponent<EquipmentItemView_Hook>();
            wireDurable(hook);
            hook.hookBonusValue = statValue;
            view = &hook;
            break;
        }
        case PartType::Float: {
            auto& floatTile = made.AddComponent<EquipmentItemView_Float>();
            wireDurable(floatTile);
            floatTile.waitTimeReductionText = statValue;
            view = &floatTile;
            break;
        }
        case PartType::Bait: {
            auto& bait = made.AddComponent<EquipmentItemView_Bait>();
            bait.strengthPanel = wireCountable(bait);
            view = &bait;
            break;
        }
        case PartType::Lure: {
            auto& lure = made.AddComponent<EquipmentItemView_Lure>();
            lure.strengthPanel = wireCountable(lure);
            lure.bonusIcon = FindIn<Image>(made, "BonusIcon");
            view = &lure;
            break;
        }
        case PartType::Boat: {
            auto& boat = made.AddComponent<EquipmentItemView_Boat>();
            Object& speed = *made.FindDescendant("Speed");
            auto& steps = speed.AddComponent<UI_ItemStrengthVariableStepsPanel>();
            const Theme& look = GetTheme();
            // Steps are added from Step0 upwards, so the list runs from the lowest bar to the
            // highest. The count of 5 must match SpeedSteps, whose children are looked up here by
            // number.
            for (int i = 0; i < 5; ++i) {
                Object& step = *speed.FindChild("Step" + std::to_string(i));
                auto& onOff = step.AddComponent<OnOffChangeColorImageBehaviour>();
                onOff.graphic = step.GetComponent<Image>();
                onOff.onColor = look.colors.amber;
                onOff.offColor = look.colors.ink.WithAlpha(0.7f);
                steps.strengthIcons.push_back(onOff);
            }
            boat.strengthPanel = steps;
            view = &boat;
            break;
        }
    }
    // Every type in kTiles has a case above, so view is set by now. A new type without a case
    // would arrive here with a null pointer.
    view->itemNameText = FindIn<Text>(made, "Name");
    view->itemImage = FindIn<Image>(made, "Picture");
    view->selectButton = FindIn<Button>(made, "UseButton");
    view->selectButtonGO = *made.FindDescendant("UseButton");
    view->selectedButtonGO = *made.FindDescendant("InUse");
    return made;
}

// Builds an empty scrolling view with two rows for tiles and a note, inactive at first, for when
// nothing is owned. The content starts with no width and is pinned at its left edge, so any width
// it is given later extends to the right, the direction in which it scrolls.
Object& EquipmentScrollViewTemplate(Object* parent) {
    // The content is as tall as the view, its upper half the first row of tiles and its lower half the second.
    const auto row = [](std::string name, float bottom, float top) {
        // Each row is padded by half a gap, so the 12 below the first row and the 12 above the
        // second add up to the 24 that separates neighbouring tiles.
        return ui::Group(std::move(name))
            .Stretch({0, bottom}, {1, top})
            .Row(kTileGap, kTileGap / 2, Anchor::kLeft)
            .Expand();
    };
    Object& made = ui::Group("EquipmentScrollView")
                       .Fill()
                       .With<CanvasGroup>()
                       .With<UI_CanvasGroupShowHide>(FadeInPlace)
                       .With<EquipmentScrollView>()
                       .Add(ui::Group("Viewport")
                                .Fill()
                                .Clip()
                                .Then([](Object& object) { object.AddComponent<Image>().color = kClear; })
                                .With<ScrollRect>([](ScrollRect& scroll) {
                                    scroll.horizontal = true;
                                    scroll.vertical = false;
                                })
                                .Add(ui::Group("Content")
                                         .Stretch({0, 0}, {0, 1})
                                         .Pivot({0, 0.5f})
                                         .Width(0)
                                         .Add(row("Row1", 0.5f, 1), row("Row2", 0, 0.5f))),
                            ui::Label("Empty", "Equipment/NONE_OWNED", GetTheme().body)
                                .Anchor(Anchor::kCenter)
                                .Size(1200, 60)
                                .Align(HorizontalAlignment::Center)
                                .Active(false))
                       .Build(parent);
    auto& view = *made.GetComponent<EquipmentScrollView>();
    view.defaultAnimations = made.GetComponent<UI_CanvasGroupShowHide>();
    view.row1 = FindIn<RectTransform>(made, "Row1");
    view.row2 = FindIn<RectTransform>(made, "Row2");
    view.content = FindIn<RectTransform>(made, "Content");
    view.emptyNote = *made.FindChild("Empty");
    // The scroll area and its content come from the same build, so they can be linked only
    // afterwards, and only once view.content has been set above.
    made.FindChild("Viewport")->GetComponent<ScrollRect>()->content = view.content;
    return made;
}

// A subpage button: its icon and label over a bar that lights while its view shows.
Object& SubpageButton(Object* parent, Sprite icon, const LocalizedText& label) {
    const Theme& theme = GetTheme();
    Object& made = ui::Panel("SubpageButton", theme.card)
                       .Preferred(330, 96)
                       .Size(330, 96)
                       .With<Button>()
                       .With<EquipmentSubpageButton>()
                       .Add(ui::Icon("Icon", std::move(icon), {60, 60}).Anchor(Anchor::kLeft, Anchor::kLeft).At(22, 4),
                            ui::Label("Label", label, theme.heading).Fill(96, 14, 16, 6).PassTouches(),
                            ui::Icon("Bar", "equipment/tab-off", {280, 14}).Anchor(Anchor::kBottom).At(0, 6))
                       .Build(parent);
    // The switch sits on the bar itself while the button component holds a reference to it. The
    // bar is built with the "off" sprite, so a new button looks unselected until it is told
    // otherwise.
    auto& bar = made.FindChild("Bar")->AddComponent<OnOffChangeImageSpriteBehaviour>();
    bar.image = FindIn<Image>(made, "Bar");
    bar.onSprite = "equipment/tab-on";
    bar.offSprite = "equipment/tab-off";
    made.GetComponent<EquipmentSubpageButton>()->onOffChangeImageSpriteBehaviour = bar;
    return made;
}

// The subpage buttons of the equipment pages that list more than one page asset.
struct SubpageButtonKind {
    // Appended to "interface/equipment/page-buttons/" to form the template key, for example
    // "interface/equipment/page-buttons/rods-spin".
    const char* name;
    Sprite icon;
    const char* label;
};
// The nine entries match the tabs with several pages: two each for baits, rods and hooks, and
// three for lures. The names are not page paths: the lure page "lures/gold" goes with the button
// "lures-gold".
const SubpageButtonKind kSubpageButtons[] = {
    {"baits-coarse", "hud/coarse", "Hud/COARSE"},
    {"baits-spin", "hud/spin", "Hud/SPIN"},
    {"rods-coarse", "hud/coarse", "Hud/COARSE"},
    {"rods-spin", "hud/spin", "Hud/SPIN"},
    {"hooks-coarse", "hud/coarse", "Hud/COARSE"},
    {"hooks-spin", "hud/spin", "Hud/SPIN"},
    {"lures-gold", "icons/bonuses/gold", "Hud/LURE_GOLD"},
    {"lures-experience", "icons/bonuses/experience", "Hud/LURE_EXP"},
    {"lures-weight", "icons/bonuses/weight", "Hud/LURE_WEIGHT"},
};

// The tabs of the equipment screen and the page assets that each lists.
struct EquipmentTab {
    // Used twice, for the navigation tab in EquipmentTabGroup and for the page template
    // "menu/equipment/" plus this name, so a rename here reaches both.
    const char* name;
    Sprite icon;
    std::vector<const char*> pages;  // under "equipment/pages/"
};
// The order here is the order of the tabs, and the order within pages is the order in which a tab
// receives its page assets.
const EquipmentTab kEquipmentTabs[] = {
    {"baits", "hud/bait", {"baits-coarse", "baits-spin"}},
    {"lures", "hud/lures", {"lures/gold", "lures/experience", "lures/weight"}},
    {"rods", "hud/rod", {"rods-coarse", "rods-spin"}},
    {"reels", "hud/reel", {"reels"}},
    {"lines", "hud/line", {"lines"}},
    {"hooks", "hud/hook", {"hooks-coarse", "hooks-spin"}},
    {"floats", "hud/float", {"floats"}},
    {"boats", "screens/boat", {"boats"}},
};

// One builder serves all equipment tabs. It leaves the button strip and the view area empty and
// passes both to FullscreenEquipmentPage as parents, so nothing in the layout depends on which tab
// is opened.
Object& EquipmentPage(Object* parent) {
    Object& page = ui::Group("EquipmentPage")
                       .Fill()
                       .Add(ui::Group("Body")
                                .Fill(48, 40, 48, 170)
                                .Add(ui::Group("SubpageButtons")
                                         .Stretch({0, 1}, {1, 1})
                                         .Pivot({0.5f, 1})
                                         .Height(96)
                                         .Row(20, 0, Anchor::kLeft),
                                     ui::Group("Views").Fill()))
                       .With<FullscreenEquipmentPage>()
                       .Build(parent);
    auto& equipment = *page.GetComponent<FullscreenEquipmentPage>();
    equipment.shopTabGroupData = ShopTabGroup();
    // The page keeps the address of the library's object, not a copy, so that object must outlive
    // the page.
    equipment.player = &Data().Get<PlayerSO>("player");
    equipment.buttonsParent = FindIn<RectTransform>(page, "SubpageButtons");
    equipment.parent = FindIn<RectTransform>(page, "Views");
    // The negative height lowers the top edge of the views by 112 to clear the button strip. It is
    // kept as a separate offset for pages with several subpages, while "Views" itself is built to
    // fill the whole body.
    equipment.offsetMaxMultiplePage = {0, -kSubpageStrip};
    return page;
}

}  // namespace

// Builds a new group from kEquipmentTabs on each call and returns it by value. The page assets are
// read from the data library at that moment, so the library must be able to supply them before
// this is called.
NavigationTabGroupSO EquipmentTabGroup() {
    NavigationTabGroupSO group;
    for (const EquipmentTab& entry : kEquipmentTabs) {
        auto tab = AreaTab<NavigationTabEquipmentPageSO>("equipment", entry.name, entry.icon);
        // Pages are stored as pointers into the data library. For the tab "lures" the first path
        // is "equipment/pages/lures/gold".
        for (const char* asset : entry.pages)
            tab->equipmentPages.push_back(&Data().Get<EquipmentPageSO>(std::string("equipment/pages/") + asset));
        group.navigationTabs.push_back(std::move(tab));
    }
    return group;
}

// Only describes the bar. After the tree is built the caller must pass the "Wear" object to
// WireDurabilityBar, or it stays a static picture. The anchor and offset set here are defaults
// that a caller may replace, as the tile does.
ui::Element DurabilityBar(Vec2 size) {
    const Theme& theme = GetTheme();
    constexpr float kGap = 4;
    // The gaps are taken off before dividing: a bar 440 wide gives (440 - 4 * 3) / 4 = 107 per
    // segment, and one 120 wide gives 27. A width of 12 or less would leave nothing for the
    // segments.
    const float segment = (size.x - kGap * (kSegments - 1)) / kSegments;
    ui::Element bar =
        ui::Group("Wear").Anchor(Anchor::kBottom).At(0, 12).Size(size.x, size.y).Row(kGap, 0, Anchor::kCenter);
    for (int i = 0; i < kSegments; ++i)
        bar.Add(
            ui::Panel("Segment" + std::to_string(i), {theme.colors.positive, std::nullopt, size.y * 0.36f, 0, kClear})
                .Preferred(segment, size.y)
                .PassTouches());
    // The infinity icon grows with the bar but never falls below 40, so it stays legible on thin
    // ones: height 34 gives 54.4, while 16 would give 25.6 and is raised to 40. It ignores the
    // layout so that it lies over the segments instead of taking a place in their row.
    const float infinity = std::max(40.f, size.y * 1.6f);
    bar.Add(ui::Icon("Infinity", "hud/infinity", {infinity, infinity})
                .IgnoreLayout()
                .Anchor(Anchor::kCenter)
                .PassTouches());
    return bar.PassTouches();
}

// Adds the slider and gives it the segments and the infinity icon. It expects the built "Wear"
// object itself, since the icon is looked up as a direct child. Run it once per bar, because each
// call would add another slider.
void WireDurabilityBar(Object& bar) {
    const Theme& theme = GetTheme();
    auto& slider = bar.AddComponent<UIDurabilitySlider>();
    // Parts are appended from Segment0 upwards, the order in which the row was laid out, so the
    // index of a part is also its place in the bar.
    for (int i = 0; i < kSegments; ++i) {
        UIDurabilitySliderPercentagePart part;
        part.image = FindIn<Image>(bar, "Segment" + std::to_string(i));
        part.onColor = theme.colors.positive;
        part.offColor = theme.colors.ink.WithAlpha(0.8f);
        slider.uIDurabilitySliderPercentageParts.push_back(part);
    }
    slider.infinityIcon = *bar.FindChild("Infinity");
}

// Fills the catalog and builds no objects itself. It has to run before anything asks for one of
// these templates.
void RegisterEquipmentContent() {
    AssetCatalog::RegisterTemplate(UI_FixEquipmentPopup::TemplateKey, FixEquipmentPopup);
    for (const PickRowKind& kind : kPickRows) {
        // The captured reference is to the table entry and not to the loop variable's own scope,
        // so it stays valid after the loop. Iterating by value would leave the builder with a
        // dangling reference.
        AssetCatalog::RegisterTemplate(UI_PickEquipment::GetItemTemplateKey(kind.type),
                                       [&kind](Object* parent) -> Object& { return PickRow(parent, kind); });
    }
    AssetCatalog::RegisterTemplate(UI_PickEquipment::kBuyNewTemplate, PickShopRow);

    for (const TileKind& kind : kTiles)
        AssetCatalog::RegisterTemplate(kind.key,
                                       [&kind](Object* parent) -> Object& { return EquipmentTile(parent, kind); });
    AssetCatalog::RegisterTemplate(kPlainTile.key,
                                   [](Object* parent) -> Object& { return EquipmentTile(parent, kPlainTile); });
    // Both keys get the same template, so the single and the categories view differ only in how
    // they are used, not in their layout.
    AssetCatalog::RegisterTemplate(EquipmentScrollView::kSingleKey, EquipmentScrollViewTemplate);
    AssetCatalog::RegisterTemplate(EquipmentScrollView::kCategoriesKey, EquipmentScrollViewTemplate);
    for (const SubpageButtonKind& button : kSubpageButtons) {
        AssetCatalog::RegisterTemplate(
            std::string("interface/equipment/page-buttons/") + button.name,
            [&button](Object* parent) -> Object& { return SubpageButton(parent, button.icon, button.label); });
    }
    for (const EquipmentTab& tab : kEquipmentTabs)
        AssetCatalog::RegisterTemplate(AssetReference{std::string("menu/equipment/") + tab.name}, EquipmentPage);
}

}  // namespace sw::content
