#include "content/equipment/EquipmentContent.h"

#include "content/screens/Descendants.h"
#include "economy/shop/VirtualShopPages.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/data/DataLibrary.h"
#include "screens/equipment/UI_FixEquipmentPopup.h"
#include "screens/equipment/UI_PickEquipment.h"
#include "screens/hud/UIDurabilitySlider.h"
#include "screens/shop/ShopWidgets.h"
#include "ui/Theme.h"
#include "ui/framework/ShowHide.h"

namespace sw::content {
namespace {

constexpr int kSegments = 4;

// A group that fades in place and lets touches through while hidden.
void FadeInPlace(UI_CanvasGroupShowHide& fade) {
    fade.hideProperties = {true, false, false, false};
    fade.showProperties = {true, true, true, false};
}

// --- The repair popup ---

// A labelled wear bar of the repair popup.
ui::Element WearLine(std::string name, const LocalizedText& label) {
    const Theme& theme = GetTheme();
    return ui::Group(std::move(name))
        .Preferred(-1, 60)
        .Row(24, 0, Anchor::kLeft)
        .Add(ui::Label("Label", label, theme.body).Preferred(300, 56),
             DurabilityBar({420, 34}).Anchor(Anchor::kCenter).At(0, 0).Preferred(420, 34));
}

Object& FixEquipmentPopup(Object* parent) {
    const Theme& theme = GetTheme();
    ui::LabelStyle price = theme.heading;
    price.color = theme.colors.textOnAmber;
    ui::LabelStyle done = theme.heading;
    done.color = theme.colors.positive;
    Object& popup =
        ui::Screen("FixEquipmentPopup", 880)
            .With<CanvasGroup>()
            .With<UI_CanvasGroupShowHide>([](UI_CanvasGroupShowHide& fade) {
                fade.showOnStart = true;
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
    Object& now = *popup.FindDescendant("Now");
    Object& after = *popup.FindDescendant("After");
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
    fix.Listen(fix.fixButton->onClick, [&fix] { Forget(fix.OnFixButton()); });
    fix.Listen(FindIn<Button>(popup, "CloseButton")->onClick, [&fix] { fix.OnBackAction(); });
    return popup;
}

// --- The rows of the pick-equipment list ---

constexpr float kRowHeight = 132;

// What the rows of each kind add to the common row: their stat's icon, or the bait's count, lamps and buy button.
struct PickRowKind {
    PartType type;
    Sprite statIcon;   // durable kinds
    Sprite kindIcon;   // shown in place of the part's picture by kinds whose parts have none of their own
    bool hasPictures;  // the parts' pictures are rendered from their models
};

const PickRowKind kPickRows[] = {
    {PartType::Hook, "fishing/hooked", "hud/hook", false},
    {PartType::Line, "fight/time-bonus", "hud/line", false},
    {PartType::Reel, "fight/reel", "hud/reel", true},
    {PartType::Rod, "catch/weight", "hud/rod", true},
    {PartType::Bait, "", "hud/bait", false},
    {PartType::Float, "fight/clock", "hud/float", true},
};

// The bait's three lamps of power.
ui::Element StrengthLamps() {
    const Theme& theme = GetTheme();
    ui::Element lamps = ui::Group("Strength").Preferred(3 * 26 + 2 * 8, 26).Row(8, 0, Anchor::kCenter).PassTouches();
    for (const char* name : {"Low", "Average", "High"})
        lamps.Add(ui::Panel(name, {theme.colors.amber, std::nullopt, 13, 2, theme.colors.ink})
                      .Preferred(26, 26)
                      .PassTouches());
    return lamps;
}

void WireStrengthLamps(Object& lamps) {
    const Theme& theme = GetTheme();
    auto& panel = lamps.AddComponent<UI_ItemStrengthPanel>();
    const auto lamp = [&](const char* name) {
        Object& made = *lamps.FindChild(name);
        auto& onOff = made.AddComponent<OnOffChangeColorImageBehaviour>();
        onOff.graphic = made.GetComponent<Image>();
        onOff.onColor = theme.colors.amber;
        onOff.offColor = theme.colors.ink.WithAlpha(0.7f);
        return Ref<OnOffChangeColorImageBehaviour>(onOff);
    };
    panel.lowStrength = lamp("Low");
    panel.averageStrength = lamp("Average");
    panel.highStrength = lamp("High");
}

ui::Element RoundAction(std::string name, Sprite icon) {
    ui::ButtonStyle look = GetTheme().round;
    look.size = {96, 96};
    return ui::IconButton(std::move(name), std::move(icon), look).Anchor(Anchor::kRight, Anchor::kRight).Size(96, 96);
}

template <class Row>
Row& AddDurableRow(Object& row) {
    auto& made = row.AddComponent<Row>();
    WireDurabilityBar(*row.FindDescendant("Wear"));
    made.durabilitySlider = FindIn<UIDurabilitySlider>(row, "Wear");
    Object& repair = *row.FindDescendant("Repair");
    repair.AddComponent<CanvasGroup>();
    auto& fix = repair.AddComponent<UI_FixEquipmentButton>();
    fix.button = repair.GetComponent<Button>();
    made.fixEquipmentButton = fix;
    return made;
}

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
        details.Add(ui::Group("Quantity")
                        .Preferred(120, 44)
                        .PassTouches()
                        .Add(ui::Literal("Count", "", stat).Fill().PassTouches(),
                             ui::Icon("Infinity", "hud/infinity", {44, 44}).Anchor(Anchor::kLeft, Anchor::kLeft)),
                    StrengthLamps());
    } else {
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
                               .Add(ui::Icon("Picture", kind.hasPictures ? Sprite{} : kind.kindIcon, {100, 100})
                                        .Anchor(Anchor::kCenter)
                                        .PassTouches()),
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
            made.coarseBaitsShopPage = &Data().Get<VirtualShopPageSO>("shop/pages/baits-coarse");
            made.spinBaitsShopPage = &Data().Get<VirtualShopPageSO>("shop/pages/baits-spin");
            panel = &made;
            break;
        }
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
        default: panel = &AddDurableRow<UI_EquipmentItemPanel_Float>(row); break;
    }
    const Ref<Text> statValue = FindIn<Text>(row, "StatValue");
    if (auto* line = dynamic_cast<UI_EquipmentItemPanel_Line*>(panel)) line->lineBonusValue = statValue;
    if (auto* reel = dynamic_cast<UI_EquipmentItemPanel_Reel*>(panel)) reel->reelFastTapBonus = statValue;
    if (auto* hook = dynamic_cast<UI_EquipmentItemPanel_Hook*>(panel)) hook->hookBonusValue = statValue;
    if (auto* floatRow = dynamic_cast<UI_EquipmentItemPanel_Float*>(panel)) floatRow->waitTimeReductionText = statValue;
    if (!bait && kind.type != PartType::Rod) row.FindDescendant("Bonus")->SetActive(false);
    panel->itemBgImage = row.GetComponent<Image>();
    panel->itemNameBgImage = FindIn<Image>(row, "PictureBack");
    if (kind.hasPictures) panel->itemImage = FindIn<Image>(row, "Picture");
    panel->itemName = FindIn<Text>(row, "Name");
    panel->activeMark = *row.FindChild("Mounted");
    panel->itemActiveBgColor = theme.colors.amber.WithAlpha(0.55f);
    panel->itemInactiveBgColor = kWhite;
    panel->itemActiveNameBgColor = theme.colors.amberDark;
    panel->itemInactiveNameBgColor = theme.colors.panel;
    panel->Listen(row.GetComponent<Button>()->onClick, [panel] { panel->OnItemPick(); });
    return row;
}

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

}  // namespace

ui::Element DurabilityBar(Vec2 size) {
    const Theme& theme = GetTheme();
    constexpr float kGap = 4;
    const float segment = (size.x - kGap * (kSegments - 1)) / kSegments;
    ui::Element bar =
        ui::Group("Wear").Anchor(Anchor::kBottom).At(0, 12).Size(size.x, size.y).Row(kGap, 0, Anchor::kCenter);
    for (int i = 0; i < kSegments; ++i)
        bar.Add(
            ui::Panel("Segment" + std::to_string(i), {theme.colors.positive, std::nullopt, size.y * 0.36f, 0, kClear})
                .Preferred(segment, size.y)
                .PassTouches());
    const float infinity = std::max(40.f, size.y * 1.6f);
    bar.Add(ui::Icon("Infinity", "hud/infinity", {infinity, infinity})
                .IgnoreLayout()
                .Anchor(Anchor::kCenter)
                .PassTouches());
    return bar.PassTouches();
}

void WireDurabilityBar(Object& bar) {
    const Theme& theme = GetTheme();
    auto& slider = bar.AddComponent<UIDurabilitySlider>();
    for (int i = 0; i < kSegments; ++i) {
        UIDurabilitySliderPercentagePart part;
        part.image = FindIn<Image>(bar, "Segment" + std::to_string(i));
        part.onColor = theme.colors.positive;
        part.offColor = theme.colors.ink.WithAlpha(0.8f);
        slider.uIDurabilitySliderPercentageParts.push_back(part);
    }
    slider.infinityIcon = *bar.FindChild("Infinity");
}

void RegisterEquipmentContent() {
    AssetCatalog::RegisterTemplate(UI_FixEquipmentPopup::TemplateKey, FixEquipmentPopup);
    for (const PickRowKind& kind : kPickRows) {
        AssetCatalog::RegisterTemplate(UI_PickEquipment::GetItemTemplateKey(kind.type),
                                       [&kind](Object* parent) -> Object& { return PickRow(parent, kind); });
    }
    AssetCatalog::RegisterTemplate(UI_PickEquipment::kBuyNewTemplate, PickShopRow);
}

}  // namespace sw::content
