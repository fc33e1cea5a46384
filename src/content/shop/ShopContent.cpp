/*
 * Builds the equipment side of the shop: tiles, buy popups, scroll views, subpage buttons and
 * pages, and the tab group that leads to them. One table, PartKinds, says how the part types
 * differ, and the same builders serve all of them; a second table, ShopTabs, drives both the tab
 * group and the page registration. A builder makes the element tree first, then adds or fetches
 * the component and wires its fields by element name. RegisterShopContent puts the builders into
 * the asset catalogue under the keys by which the shop asks for them.
 */
#include "content/shop/ShopContent.h"

#include <functional>

#include "content/menu/MenuContent.h"
#include "content/screens/Descendants.h"
#include "content/shop/ShopContentParts.h"
#include "content/shop/ShopElements.h"
#include "core/data/PlayerSO.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/data/DataLibrary.h"
#include "screens/shop/ShopWidgets.h"
#include "screens/shop/VirtualShopBuyItemPopup.h"
#include "screens/shop/VirtualShopCurrency.h"
#include "screens/shop/VirtualShopItemView.h"
#include "screens/shop/VirtualShopPacks.h"
#include "screens/shop/VirtualShopPage.h"

namespace sw::content {
namespace {

// --- Sizes of the equipment offers ---

constexpr float kTileWidth = 350;
// The row height, the frame size and the height of the scroll content are all worked out from
// these sizes, so a change here carries through to them. The padding and text sizes inside a tile
// are separate numbers and do not follow.
constexpr float kTileHeight = 355;
constexpr float kTileSpacing = 16;
constexpr float kRowPadding = 12;
// How far a group's frame reaches beyond its tiles. Rows and paddings must leave this much room,
// or the frame would be cut off or overlap its neighbours.
constexpr float kFrameMargin = 8;
// A group frame spans three columns; each half covers half of that and both rows.
constexpr float kFrameHalfWidth = (3 * kTileWidth + 2 * kTileSpacing) / 2 + kFrameMargin;
// Two tiles, the gap between them and a margin above and below: 710 + 16 + 16 = 742. The half
// width above is (1050 + 32) / 2 + 8 = 549, so two halves make 1098, three columns with a margin
// on each side.
constexpr float kFrameHeight = 2 * kTileHeight + kTileSpacing + 2 * kFrameMargin;

// The view's "up" slot carries the left half of the frame and its "down" slot the right half. The
// scroll view and the registration share these constants, so both sides use the same key.
const AssetReference kGroupUp{"interface/shop/group-up"};
const AssetReference kGroupDown{"interface/shop/group-down"};
const AssetReference kGroupUpDisabled{"interface/shop/group-up-disabled"};
const AssetReference kGroupDownDisabled{"interface/shop/group-down-disabled"};

// --- What each part type shows: the one table of differences between the tiles and popups ---

enum class StatShows { Number, Power, Steps, None };

// One row of the table. The countable flag adds the quantity label to the tile and the three
// quantity buttons to the popup, so it must agree with the component types named in the row: the
// wiring finds out by a cast whether a component wants those elements. The two functions add the
// component for the type and wire its stat.
struct PartKind {
    PartType type;
    const char* stat;  // the caption of its stat
    StatShows shows;
    bool bonusIcon;
    bool countable;
    std::function<VirtualShopItemView&(Object&)> addTile;
    std::function<VirtualShopBuyItemPopup&(Object&)> addPopup;
};

// One overload for each kind of stat, chosen by the compiler from the base type. The tile and the
// popup of a part type both convert to the same stat, so one overload serves both. The names
// looked up are those StatRow gives its elements, and a type without an overload does not compile.
void Wire(RodStat& stat, Object& root) {
    stat.kgValue = FindIn<Text>(root, "StatValue");
    stat.bonusIcon = FindIn<Image>(root, "BonusIcon");
}
void Wire(LineStat& stat, Object& root) { stat.lineBonusValue = FindIn<Text>(root, "StatValue"); }
void Wire(ReelStat& stat, Object& root) { stat.reelFastTapBonus = FindIn<Text>(root, "StatValue"); }
void Wire(HookStat& stat, Object& root) { stat.hookBonusValue = FindIn<Text>(root, "StatValue"); }
void Wire(FloatStat& stat, Object& root) { stat.waitTimeReductionText = FindIn<Text>(root, "StatValue"); }
// Bait, like lures, shows its strength as lamps and has no "StatValue" text, which matches the
// Power entry in the table.
void Wire(BaitStat& stat, Object& root) { stat.strengthPanel = FindIn<UI_ItemStrengthPanel>(root, "Lamps"); }
void Wire(LureStat& stat, Object& root) {
    stat.strengthPanel = FindIn<UI_ItemStrengthPanel>(root, "Lamps");
    stat.bonusIcon = FindIn<Image>(root, "BonusIcon");
}
// Boats use the panel with a variable number of steps, which StatRow makes under the name "Steps".
void Wire(BoatStat& stat, Object& root) {
    stat.strengthPanel = FindIn<UI_ItemStrengthVariableStepsPanel>(root, "Steps");
}

template <class T>
VirtualShopItemView& AddTile(Object& root) {
    // The component is added to an object that is already built, so the wiring can find the
    // children.
    auto& tile = root.AddComponent<T>();
    // The plain tile has no stat and no matching Wire overload, so the call has to be dropped at
    // compile time; an ordinary if would not compile for it.
    if constexpr (!std::is_same_v<T, VirtualShopItemView>) Wire(tile, root);
    return tile;
}

template <class T>
VirtualShopBuyItemPopup& AddPopup(Object& root) {
    // Has no exception like the one in AddTile, because there is no popup for the plain tile: T is
    // always a type with a stat.
    auto& popup = root.AddComponent<T>();
    Wire(popup, root);
    return popup;
}

const std::vector<PartKind>& PartKinds() {
    using N = StatShows;
    // Static, so that the entries are made once and keep their addresses. RegisterShopContent
    // stores references to them in its builders, which run long after the loop there has ended.
    static const std::vector<PartKind> kinds = {
        {PartType::Rod, "Shop/STAT_ROD", N::Number, true, false, AddTile<VirtualShopItemView_Rod>,
         AddPopup<VirtualShopBuyItemPopup_Rod>},
        {PartType::Line, "Shop/STAT_LINE", N::Number, false, false, AddTile<VirtualShopItemView_Line>,
         AddPopup<VirtualShopBuyItemPopup_Line>},
        {PartType::Reel, "Shop/STAT_REEL", N::Number, false, false, AddTile<VirtualShopItemView_Reel>,
         AddPopup<VirtualShopBuyItemPopup_Reel>},
        {PartType::Hook, "Shop/STAT_HOOK", N::Number, false, false, AddTile<VirtualShopItemView_Hook>,
         AddPopup<VirtualShopBuyItemPopup_Hook>},
        {PartType::Bait, "Shop/STAT_POWER", N::Power, false, true, AddTile<VirtualShopItemView_Bait>,
         AddPopup<VirtualShopBuyItemPopup_Bait>},
        {PartType::Float, "Shop/STAT_FLOAT", N::Number, false, false, AddTile<VirtualShopItemView_Float>,
         AddPopup<VirtualShopBuyItemPopup_Float>},
        {PartType::Lure, "Shop/STAT_POWER", N::Power, true, true, AddTile<VirtualShopItemView_Lure>,
         AddPopup<VirtualShopBuyItemPopup_Lure>},
        {PartType::Boat, "Shop/STAT_BOAT", N::Steps, false, false, AddTile<VirtualShopItemView_Boat>,
         AddPopup<VirtualShopBuyItemPopup_Boat>},
    };
    return kinds;
}

// A part's name on one line, made smaller when long.
ui::LabelStyle NameStyle(float size) {
    // Wrapping is off and automatic sizing on, so long text shrinks instead of breaking into a
    // second line. The stat values use this style as well as the names.
    ui::LabelStyle style = GetTheme().heading;
    style.text.size = size;
    style.text.wrap = false;
    style.text.autoSize = true;
    return style;
}

// The stat of a part type, its caption first; countable parts add how many are held.
ui::Element StatRow(const PartKind& kind, float width, bool withQuantity) {
    // The tile and the popup share this row at different widths. A number's caption takes half the
    // width and its value three tenths: 159 and about 95 in a tile 318 wide, 330 and 198 in the
    // popup's 660. The rest is left for the icon and the quantity.
    const Theme& theme = GetTheme();
    ui::Element row = ui::Group("Stat").Preferred(width, 48).Row(10, 0, Anchor::kCenter);
    switch (kind.shows) {
        case StatShows::Number:
            row.Add(ui::Label("Caption", kind.stat, theme.caption).Preferred(width * 0.5f, 44),
                    ui::Literal("StatValue", "", NameStyle(34)).Preferred(width * 0.3f, 46));
            break;
        case StatShows::Power: row.Add(ItemStrengthPanel("Lamps", 30)); break;
        case StatShows::Steps:
            row.Add(ui::Label("Caption", kind.stat, theme.caption).Preferred(width * 0.3f, 44),
                    ItemStepsPanel("Steps", 5, 30));
            break;
        case StatShows::None: break;
    }
    // Starts without a picture; the Wire overloads for rods and lures hand it to the component.
    if (kind.bonusIcon) row.Add(ui::Icon("BonusIcon", "", {44, 44}).Preferred(44, 44));
    // Tiles ask for the quantity and popups do not, as a popup has its own row of quantity
    // buttons.
    if (withQuantity && kind.countable) row.Add(QuantityLabel("Quantity"));
    return row;
}

// --- Tiles ---

void WireTile(VirtualShopItemView& tile, Object& root) {
    // Wires what all tiles have in common, after the stat has been wired by AddTile. The names
    // must match those in Tile.
    tile.itemNameText = FindIn<Text>(root, "Name");
    tile.itemImage = FindIn<Image>(root, "Image");
    tile.itemPriceText = FindIn<Text>(root, "Price");
    tile.costImage = FindIn<Image>(root, "Cost");
    tile.buyButton = FindIn<Button>(root, "Buy");
    tile.inactivePanel = *root.FindDescendant("Inactive");
    tile.requiredLevelText = FindIn<UI_RequiredLevelText>(root, "RequiredLevel");
    tile.lockedPanel = *root.FindDescendant("Locked");
    tile.boughtPanel = *root.FindDescendant("Bought");
    // Only countable views have a quantity field, so for other tiles the cast gives null and the
    // step is skipped.
    if (auto* countable = dynamic_cast<VirtualShopCountableItemView*>(&tile))
        countable->equipmentQuantityView = FindIn<EquipmentQuantityView>(root, "Quantity");
}

// A null kind makes the plain tile, which has no stat. Everything else about it is the same.
Object& Tile(Object* parent, const PartKind* kind) {
    const Theme& theme = GetTheme();
    const float inner = kTileWidth - 32;
    // The plain tile gets an empty group of the size StatRow would have, so its name, picture and
    // button stay where they are on the other tiles.
    ui::Element stat = kind ? StatRow(*kind, inner, true) : ui::Group("Stat").Preferred(inner, 48);
    // The dark overlay and the two marks inside it all start inactive. To show a mark, both the
    // overlay and that mark must be switched on, since a child of an inactive parent stays hidden.
    // The marks are anchored at 0.74 of the height to lie over the picture and leave the name
    // readable.
    Object& made =
        ui::Panel("Tile", theme.card)
            .Size(kTileWidth, kTileHeight)
            .Preferred(kTileWidth, kTileHeight)
            .Add(
                ui::Group("Parts")
                    .Fill()
                    .Column(8, 14, Anchor::kTop)
                    .Add(ui::Icon("Image", "", {inner, 118}).Preferred(inner, 118),
                         ui::Literal("Name", "", NameStyle(32)).Preferred(inner, 44).Align(HorizontalAlignment::Center),
                         std::move(stat), PriceButton("Buy", {inner, 96})),
                ui::Panel("Inactive", {theme.colors.ink.WithAlpha(0.86f), std::nullopt, theme.card.cornerRadius})
                    .Fill()
                    .Active(false)
                    .Add(ui::Group("Locked").Fill().Active(false).Add(
                             RequiredLevelLabel("RequiredLevel").Anchor({0.5f, 0.74f}).Size(260, 72)),
                         ui::Group("Bought").Fill().Active(false).Add(
                             // Over the picture, clear of the name.
                             ui::Group("Mark")
                                 .Anchor({0.5f, 0.74f})
                                 .Size(260, 72)
                                 .Row(10, 0, Anchor::kCenter)
                                 .Add(ui::Icon("Check", "hud/check", {56, 56}).Preferred(56, 56),
                                      ui::Label("Text", "Shop/OWNED", theme.heading).Preferred(180, 60)))))
            .Build(parent);
    // The component comes after Build because its wiring needs the children. The stat is wired
    // inside addTile, the common parts by the next call.
    VirtualShopItemView& tile = kind ? kind->addTile(made) : AddTile<VirtualShopItemView>(made);
    WireTile(tile, made);
    return made;
}

// A half of a group's frame, behind the tile that carries it: the left half from the first column's top tile, the
// right half from the third's.
Object& GroupFrame(Object* parent, bool left, bool enabled) {
    // For example, the left half of a disabled group gives "shop/group-left-disabled", and the
    // right half of an enabled one gives "shop/group-right".
    const std::string picture = std::string("shop/group-") + (left ? "left" : "right") + (enabled ? "" : "-disabled");
    // Ignoring the layout lets the frame be far larger than the tile that carries it without
    // moving anything. The left half runs from -8 to 541 measured from the first tile; the right
    // half ends 8 past the third tile, at 1090, and so starts at 541, where the two meet. Touches
    // pass through, so the frame does not block the tiles it spans.
    return ui::Group(left ? "GroupUp" : "GroupDown")
        .IgnoreLayout()
        .Anchor(left ? Anchor::kTopLeft : Anchor::kTopRight, left ? Anchor::kTopLeft : Anchor::kTopRight)
        .At(left ? -kFrameMargin : kFrameMargin, kFrameMargin)
        .Size(kFrameHalfWidth, kFrameHeight)
        .Picture(picture, kWhite, false)
        .PassTouches()
        .Build(parent);
}

// --- Scroll views ---

ui::Element ShopRow(std::string name) {
    // A row is 355 + 8 = 363 high with its tiles at the bottom, which leaves the frame margin free
    // above them.
    return ui::Group(std::move(name))
        .Preferred(-1, kTileHeight + kFrameMargin)
        .Row(kTileSpacing, 0, Anchor::kBottomLeft)
        .Then([](Object& row) {
            auto& layout = *row.GetComponent<LinearLayout>();
            // Set on the layout itself because Row takes one padding for all sides, and a vertical
            // padding would upset the row height. 12 + 8 = 20 on each side leaves the frame its
            // margin and still keeps 12 clear.
            layout.padding.left = layout.padding.right = kRowPadding + kFrameMargin;
        });
}

// Makes the two-row view that scrolls sideways. Both rows start empty, and the view receives them
// along with the keys of the frame halves.
Object& EquipmentScrollView(Object* parent, const char* name) {
    Object& made = ShopView(name)
                       .Add(HorizontalScroll(ui::Group("Content")
                                                 .Stretch({0, 0}, {0, 1})
                                                 .Pivot({0, 0.5f})
                                                 .Column(kTileSpacing - kFrameMargin, 0, Anchor::kTopLeft)
                                                 .With<ScaleToFitHeight>([](ScaleToFitHeight& fit) {
                                                     // Two rows of 363 and the gap of 8 between them, 734
                                                     // in all. The gap is the tile spacing less the frame
                                                     // margin because each row already holds that margin
                                                     // above its tiles, so tiles of the two rows stay 8 +
                                                     // 8 = 16 apart.
                                                     fit.height =
                                                         2 * (kTileHeight + kFrameMargin) + kTileSpacing - kFrameMargin;
                                                 })
                                                 .Add(ShopRow("Row1"), ShopRow("Row2"))))
                       .With<VirtualShopScrollView>()
                       .Build(parent);
    auto& view = *made.GetComponent<VirtualShopScrollView>();
    view.defaultAnimations = made.GetComponent<UI_DefaultAnimations>();
    view.row1 = FindIn<RectTransform>(made, "Row1");
    view.row2 = FindIn<RectTransform>(made, "Row2");
    view.content = FindIn<RectTransform>(made, "Content");
    // These keys are resolved through the catalogue, so they work only once RegisterShopContent
    // has registered them.
    view.groupImageFull_Up_Template = kGroupUp;
    view.groupImageFull_Down_Template = kGroupDown;
    view.groupImageFull_Up_Disabled_Template = kGroupUpDisabled;
    view.groupImageFull_Down_Disabled_Template = kGroupDownDisabled;
    return made;
}

// --- Subpage buttons ---

Object& SubpageButton(Object* parent, const char* name, const char* label) {
    // Makes a button with a label and an underline whose picture shows whether its subpage is
    // chosen.
    const Theme& theme = GetTheme();
    Object& made =
        ui::Panel(name, theme.card)
            .Size(320, 96)
            .Preferred(320, 96)
            .With<Button>()
            .Add(ui::Label("Label", label, theme.heading).Fill(12, 14, 12, 6).Align(HorizontalAlignment::Center),
                 ui::Icon("Underline", "shop/subpage-off", {260, 12})
                     .Anchor({0.5f, 0}, {0.5f, 0})
                     .At(0, 6)
                     .PassTouches())
            .With<VirtualShopSubpageButton>()
            .Build(parent);
    // Added after Build because it needs the underline's Image. The button component then gets
    // this one and switches the underline through it.
    auto& sprite = made.AddComponent<OnOffChangeImageSpriteBehaviour>();
    sprite.image = FindIn<Image>(made, "Underline");
    sprite.onSprite = "shop/subpage-on";
    // The same picture as the underline is built with, so a new button already looks switched off.
    sprite.offSprite = "shop/subpage-off";
    made.GetComponent<VirtualShopSubpageButton>()->onOffChangeImageSpriteBehaviour = sprite;
    return made;
}

// --- Buy popups of equipment ---

ui::Element QuantityButton(int index) {
    // The index becomes part of the name, "Quantity0" to "Quantity2", and ItemPopup finds the
    // buttons again by those names. The highlight has its own fade, shortened to 0.15 each way,
    // and passes touches on so that it does not cover the button.
    const Theme& theme = GetTheme();
    return ui::Panel("Quantity" + std::to_string(index), theme.card)
        .Preferred(190, 96)
        .With<Button>()
        .With<UI_VirtualShopItemQuantityButton>()
        .Add(ui::Panel("Highlight", {theme.colors.amber.WithAlpha(0.25f), std::nullopt, theme.card.cornerRadius, 5,
                                     theme.colors.amber})
                 .Fill()
                 .PassTouches()
                 .With<CanvasGroup>()
                 .With<UI_CanvasGroupShowHide>(
                     [](UI_CanvasGroupShowHide& fade) { fade.showTime = fade.hideTime = 0.15f; }),
             ui::Literal("Amount", "", theme.heading).Fill().Align(HorizontalAlignment::Center).PassTouches());
}

// The card holds the picture on the left and the text column on the right. The picture ends at 44
// + 480 = 524 and the column starts at 570, ending at 1230 of the card's 1280. The name is 100
// narrower than the column, to stay clear of the close button in the corner.
Object& ItemPopup(Object* parent, const PartKind& kind) {
    const Theme& theme = GetTheme();
    constexpr float kInfoWidth = 660;
    ui::Element info = ui::Group("Info")
                           .Anchor(Anchor::kTopLeft, Anchor::kTopLeft)
                           .At(570, -44)
                           .Size(kInfoWidth, 500)
                           .Column(14, 0, Anchor::kTopLeft)
                           .Add(ui::Literal("Name", "", theme.title).Preferred(kInfoWidth - 100, 80),
                                ui::Literal("Description", "", theme.body).Preferred(kInfoWidth, 200),
                                StatRow(kind, kInfoWidth, false));
    // Three buttons take 3 * 190 + 2 * 20 = 610 of the 660 width. With this row the column is 80 +
    // 200 + 48 + 100 and three gaps of 14 high, 470 of its 500, so there is little room for more.
    if (kind.countable)
        info.Add(ui::Group("Quantities")
                     .Preferred(kInfoWidth, 100)
                     .Row(20, 0, Anchor::kLeft)
                     .Add(QuantityButton(0), QuantityButton(1), QuantityButton(2)));
    Object& made = ShopPopup("BuyItemPopup")
                       .Add(ui::Panel("Card", theme.popup)
                                .Anchor(Anchor::kCenter)
                                .Size(1280, 800)
                                .Add(ui::Panel("PictureBg", theme.card)
                                         .Anchor(Anchor::kTopLeft, Anchor::kTopLeft)
                                         .At(44, -44)
                                         .Size(480, 480)
                                         .Add(ui::Icon("Image", "", {440, 400}).Anchor(Anchor::kCenter)),
                                     std::move(info), BuyStates(PriceButton("Buy", {440, 112}), 700, "Shop/BOUGHT"),
                                     CloseCorner()))
                       .Build(parent);
    // From here the order is the component with its stat, then the shared buying parts, then the
    // item's texts and pictures. The component must exist before the other two steps can fill it.
    VirtualShopBuyItemPopup& popup = kind.addPopup(made);
    WireBuyPopup(popup, made);
    popup.itemNameText = FindIn<Text>(made, "Name");
    popup.itemDescriptionText = FindIn<Text>(made, "Description");
    popup.itemImage = FindIn<Image>(made, "Image");
    popup.itemPriceText = FindIn<Text>(made, "Price");
    popup.costImage = FindIn<Image>(made, "Cost");
    // Null for parts bought one at a time, which have no quantity buttons to look up. For the
    // others the buttons are dereferenced unchecked, so the table must mark such a type as
    // countable.
    if (auto* multiple = dynamic_cast<VirtualShopBuyItemPopup_MultipleQuantities*>(&popup)) {
        for (int i = 0; i < 3; ++i) {
            Object& button = *made.FindDescendant("Quantity" + std::to_string(i));
            auto& quantity = *button.GetComponent<UI_VirtualShopItemQuantityButton>();
            quantity.canvasGroupShowHide = FindIn<UI_CanvasGroupShowHide>(button, "Highlight");
            quantity.quantityText = FindIn<Text>(button, "Amount");
            // The position in this list equals the index the click handler passes on, so the
            // buttons must be added in order.
            multiple->uI_VirtualShopItemQuantityButtons.emplace_back(quantity);
            // The index is captured by value, as the loop variable is gone by the time of a click.
            multiple->Listen(button.GetComponent<Button>()->onClick,
                             [multiple, i] { multiple->UpdateOnQuantitySelected(i); });
        }
    }
    return made;
}

// --- Pages and tabs ---

// Where the views lie with one page asset (all the body) and with several (below the subpage buttons).
void SetPageOffsets(VirtualShopPage& page) {
    // With several page assets only the top edge moves: 116 down, which is the 96 height of a
    // subpage button and 20 more.
    page.offsetMinSinglePage = {0, 0};
    page.offsetMaxSinglePage = {0, 0};
    page.offsetMinMultiplePage = {0, 0};
    page.offsetMaxMultiplePage = {0, -116};
}

// One builder serves all equipment tabs. Nothing in it depends on the part type; the items come
// from the page assets that ShopTabGroup puts into the tab.
Object& EquipmentPage(Object* parent) {
    Object& made = ShopPage("ShopPage", true).With<VirtualShopPage>().Build(parent);
    auto& page = *made.GetComponent<VirtualShopPage>();
    // The page keeps the address of the player data and not a copy, so it sees later changes, and
    // the data must outlive the page.
    page.player = &Data().Get<PlayerSO>("player");
    page.buttonsParent = FindIn<RectTransform>(made, "Buttons");
    page.parent = FindIn<RectTransform>(made, "Views");
    SetPageOffsets(page);
    return made;
}

// The page name has two uses, as the tab's page in MakeShopTab and as the end of the catalogue key
// in RegisterShopContent. Keeping both in one entry stops them drifting apart.
struct ShopTab {
    const char* page;  // under "menu/shop/"
    const char* icon;
    std::vector<const char*> assets;  // the page assets, under "shop/pages/"
};

const std::vector<ShopTab>& ShopTabs() {
    // The order of the entries is the order in which the tabs enter the group. An entry with two
    // assets, such as the rods with coarse and spin, gives its page two subpages.
    static const std::vector<ShopTab> tabs = {
        {"packs", "shop/packs/starter", {"packs"}},
        {"currency", "icons/currencies/gold", {"currency"}},
        {"baits", "hud/bait", {"baits-coarse", "baits-spin"}},
        {"lures", "hud/lures", {"lures"}},
        {"rods", "hud/rod", {"rods-coarse", "rods-spin"}},
        {"reels", "hud/reel", {"reels"}},
        {"lines", "hud/line", {"lines"}},
        {"hooks", "hud/hook", {"hooks-coarse", "hooks-spin"}},
        {"floats", "hud/float", {"floats"}},
        {"boats", "screens/boat", {"boats"}},
    };
    return tabs;
}

// Makes the tab and attaches its page assets in table order; rods, for instance, get
// "shop/pages/rods-coarse" and then "shop/pages/rods-spin". The tab stores pointers into the data
// library, not copies. Asset must be the type that shopPages of that tab holds.
template <class Tab, class Asset>
std::shared_ptr<NavigationTabSO> MakeShopTab(const ShopTab& entry) {
    auto tab = AreaTab<Tab>("shop", entry.page, entry.icon);
    for (const char* asset : entry.assets)
        tab->shopPages.push_back(&Data().Get<Asset>(std::string("shop/pages/") + asset));
    return tab;
}

}  // namespace

// Turns the table into tabs. Packs and currency have tab and asset types of their own, and every
// other entry is an equipment page.
NavigationTabGroupSO ShopTabGroup() {
    NavigationTabGroupSO group;
    group.playerPanelState = UI_PlayerPanel::PlayerPanelState::SHOP;
    for (const ShopTab& entry : ShopTabs()) {
        // Made a std::string so that the comparisons below test the text; comparing two const char
        // pointers would test their addresses.
        const std::string page = entry.page;
        if (page == "packs") {
            group.navigationTabs.push_back(MakeShopTab<NavigationTabPacksShopPageSO, VirtualShopPagePacksSO>(entry));
        } else if (page == "currency") {
            group.navigationTabs.push_back(
                MakeShopTab<NavigationTabCurrencyShopPageSO, VirtualShopPageCurrencySO>(entry));
        } else {
            group.navigationTabs.push_back(MakeShopTab<NavigationTabShopPageSO, VirtualShopPageSO>(entry));
        }
    }
    return group;
}

// The keys for tiles and popups come from the view classes themselves, so a lookup by part type
// finds the builder made for that type.
void RegisterShopContent() {
    for (const PartKind& kind : PartKinds()) {
        // Captures a reference to the table entry itself, which is valid because PartKinds keeps
        // its table for the life of the program. A local copy of the entry would be gone when the
        // builder runs.
        AssetCatalog::RegisterTemplate(VirtualShopItemView::GetTemplateKey(kind.type),
                                       [&kind](Object* parent) -> Object& { return Tile(parent, &kind); });
        AssetCatalog::RegisterTemplate(VirtualShopBuyItemPopup::GetTemplateKey(kind.type),
                                       [&kind](Object* parent) -> Object& { return ItemPopup(parent, kind); });
    }
    // The tile without a part type has a key of its own, and null tells Tile to leave the stat
    // empty.
    AssetCatalog::RegisterTemplate(AssetReference{"VirtualShopItemView"},
                                   [](Object* parent) -> Object& { return Tile(parent, nullptr); });
    // The flags are left and enabled, in that order, so "up" is the left half here, in line with
    // the slots that EquipmentScrollView fills.
    AssetCatalog::RegisterTemplate(kGroupUp, [](Object* parent) -> Object& { return GroupFrame(parent, true, true); });
    AssetCatalog::RegisterTemplate(kGroupDown,
                                   [](Object* parent) -> Object& { return GroupFrame(parent, false, true); });
    AssetCatalog::RegisterTemplate(kGroupUpDisabled,
                                   [](Object* parent) -> Object& { return GroupFrame(parent, true, false); });
    AssetCatalog::RegisterTemplate(kGroupDownDisabled,
                                   [](Object* parent) -> Object& { return GroupFrame(parent, false, false); });
    // The single and the categories view are built the same way and differ only in key and object
    // name.
    AssetCatalog::RegisterTemplate(AssetReference{VirtualShopScrollView::kSingleKey}, [](Object* parent) -> Object& {
        return EquipmentScrollView(parent, "VirtualShopScrollView");
    });
    AssetCatalog::RegisterTemplate(
        AssetReference{VirtualShopScrollView::kCategoriesKey},
        [](Object* parent) -> Object& { return EquipmentScrollView(parent, "VirtualShopScrollView_Categories"); });
    AssetCatalog::RegisterTemplate(AssetReference{"interface/shop/page-buttons/coarse"}, [](Object* parent) -> Object& {
        return SubpageButton(parent, "Coarse", "Shop/COARSE");
    });
    AssetCatalog::RegisterTemplate(AssetReference{"interface/shop/page-buttons/spin"}, [](Object* parent) -> Object& {
        return SubpageButton(parent, "Spin", "Shop/SPIN");
    });
    for (const ShopTab& entry : ShopTabs()) {
        const std::string page = entry.page;
        // These two pages are not built by EquipmentPage, in the same way as ShopTabGroup gives
        // them their own types. The other entries each get a key such as "menu/shop/rods".
        if (page == "packs" || page == "currency") continue;
        AssetCatalog::RegisterTemplate(AssetReference{"menu/shop/" + page}, EquipmentPage);
    }
    RegisterShopCurrencyContent();
    RegisterShopPacksContent();
}

}  // namespace sw::content
