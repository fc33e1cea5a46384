#include "content/screens/Descendants.h"
#include "content/shop/ShopContentParts.h"
#include "core/data/GameFishingEquipmentSO.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/data/DataLibrary.h"
#include "screens/shop/VirtualShopPacks.h"

namespace sw::content {
namespace {

constexpr float kTileWidth = 420;
constexpr float kTileHeight = 800;
constexpr int kTiles = 4;  // two for the competition's packs, two for the day's

const AssetReference kDescriptionStarter{"interface/shop/pack-description/starter"};
const AssetReference kDescriptionSpecial{"interface/shop/pack-description/special"};
const AssetReference kDescriptionCompetition{"interface/shop/pack-description/competition"};
const AssetReference kContentRow{"interface/shop/pack-content-row"};

ui::LabelStyle Colored(ui::LabelStyle style, Color color) {
    style.color = color;
    return style;
}

// The picture of each pack, a template under the key of its own picture "shop/packs/NAME".
std::vector<std::string> PackPictures() {
    std::vector<std::string> names = {"starter"};
    for (int day = 0; day < 7; ++day) {
        for (int k = 1; k <= 2; ++k) names.push_back("day-" + std::to_string(day) + "-" + std::to_string(k));
    }
    for (int c = 1; c <= 9; ++c) names.push_back("competition-" + std::to_string(c));
    return names;
}

ui::Element PackTile(int index) {
    const Theme& theme = GetTheme();
    const float inner = kTileWidth - 40;
    // A tile that no offer fills stays hidden.
    return ui::Panel("Pack" + std::to_string(index), theme.card)
        .Preferred(kTileWidth, kTileHeight)
        .Active(false)
        .Add(
            ui::Literal("Name", "", theme.heading)
                .Anchor({0.5f, 1}, {0.5f, 1})
                .At(0, -64)
                .Size(inner, 60)
                .Align(HorizontalAlignment::Center),
            ui::Group("IconParent").Anchor({0.5f, 1}, {0.5f, 1}).At(0, -130).Size(210, 210),
            ui::Literal("Content", "", theme.body)
                .Anchor({0.5f, 1}, {0.5f, 1})
                .At(0, -344)
                .Size(inner, 168)
                .Align(HorizontalAlignment::Center, VerticalAlignment::Top),
            ui::Group("Vip")
                .Anchor({0.5f, 0}, {0.5f, 0})
                .At(0, 222)
                .Size(inner, 56)
                .Row(10, 0, Anchor::kCenter)
                .Add(ui::Icon("VipIcon", "hud/vip", {48, 48}).Preferred(48, 48),
                     ui::Label("Caption", "Shop/VIP_POINTS", theme.caption).Preferred(170, 44),
                     ui::Literal("Points", "", theme.heading).Preferred(110, 54)),
            ui::Group("Time")
                .Anchor({0.5f, 0}, {0.5f, 0})
                .At(0, 168)
                .Size(inner, 52)
                .Row(10, 0, Anchor::kCenter)
                .Add(ui::Icon("Clock", "screens/clock", {40, 40}).Preferred(40, 40),
                     ui::Literal("TimeLeft", "", theme.body).Preferred(inner - 60, 50)),
            PriceButton("Buy", {inner, 100}).Anchor({0.5f, 0}, {0.5f, 0}).At(0, 40),
            ui::Panel("Bought", {theme.colors.ink.WithAlpha(0.78f), std::nullopt, theme.card.cornerRadius})
                .Fill()
                .Active(false)
                .Column(16, 40, Anchor::kCenter)
                .Add(
                    ui::Icon("Check", "hud/check", {110, 110}).Preferred(110, 110),
                    ui::Label("Text", "Shop/PACK_BOUGHT", theme.title)
                        .Preferred(inner, 80)
                        .Align(HorizontalAlignment::Center),
                    ui::Label("Next", "Shop/NEXT_OFFER", theme.caption)
                        .Preferred(inner, 44)
                        .Align(HorizontalAlignment::Center),
                    ui::Literal("NextTime", "", theme.heading).Preferred(inner, 56).Align(HorizontalAlignment::Center)))
        .With<VirtualShopPackView>();
}

Object& PacksScrollView(Object* parent) {
    ui::Element row = ui::Group("Content")
                          .Stretch({0, 0}, {0, 1})
                          .Pivot({0, 0.5f})
                          .Row(24, 12, Anchor::kLeft)
                          .FitContent(true, false)
                          .With<ScaleToFitHeight>([](ScaleToFitHeight& fit) { fit.height = kTileHeight + 24; });
    for (int i = 0; i < kTiles; ++i) row.Add(PackTile(i));
    Object& made = ShopView("VirtualShopPacksScrollView")
                       .Add(HorizontalScroll(std::move(row)))
                       .With<VirtualShopPacksScrollView>()
                       .Build(parent);
    auto& view = *made.GetComponent<VirtualShopPacksScrollView>();
    view.defaultAnimations = made.GetComponent<UI_DefaultAnimations>();
    view.fishingEquipmentSO = &Data().Get<GameFishingEquipmentSO>("equipment/catalog");
    for (int i = 0; i < kTiles; ++i) {
        Object& tileObject = *made.FindDescendant("Pack" + std::to_string(i));
        auto& tile = *tileObject.GetComponent<VirtualShopPackView>();
        tile.packageNameText = FindIn<Text>(tileObject, "Name");
        tile.itemPriceText = FindIn<Text>(tileObject, "Price");
        tile.timeLeftText = FindIn<Text>(tileObject, "TimeLeft");
        tile.contentText = FindIn<Text>(tileObject, "Content");
        tile.costImage = FindIn<Image>(tileObject, "Cost");
        tile.buyButton = FindIn<Button>(tileObject, "Buy");
        tile.boughtPanel = *tileObject.FindDescendant("Bought");
        tile.boughtNextOfferTimeText = FindIn<Text>(tileObject, "NextTime");
        tile.vipPointsRewardText = FindIn<Text>(tileObject, "Points");
        tile.iconParent = FindIn<RectTransform>(tileObject, "IconParent");
        tile.offerDescriptionStarter = kDescriptionStarter;
        tile.offerDescriptionSpecial = kDescriptionSpecial;
        tile.offerDescriptionCompetitions = kDescriptionCompetition;
        view.virtualShopPackViews.emplace_back(tile);
    }
    return made;
}

// A ribbon across the top corner of a tile that says what kind of offer it is.
Object& Description(Object* parent, const char* label, Color color, bool competition) {
    const Theme& theme = GetTheme();
    ui::Element ribbon = ui::Panel("Description", {color, std::nullopt, 20})
                             .IgnoreLayout()
                             .Anchor(Anchor::kTopLeft, Anchor::kTopLeft)
                             .At(-10, 22)
                             .Size(competition ? 300 : 220, competition ? 86 : 52)
                             .PassTouches()
                             .Add(ui::Label("Kind", label, Colored(theme.caption, theme.colors.textOnAmber))
                                      .Anchor({0.5f, 1}, {0.5f, 1})
                                      .At(0, -4)
                                      .Size(competition ? 280 : 200, 44)
                                      .Align(HorizontalAlignment::Center));
    if (competition)
        ribbon
            .Add(ui::Literal("Competition", "", Colored(theme.caption, theme.colors.textOnAmber))
                     .Anchor({0.5f, 0}, {0.5f, 0})
                     .At(0, 2)
                     .Size(280, 40)
                     .Align(HorizontalAlignment::Center))
            .With<VirtualShopPackCompetitionDetails>();
    Object& made = ribbon.Build(parent);
    if (auto* details = made.GetComponent<VirtualShopPackCompetitionDetails>())
        details->competitionText = FindIn<Text>(made, "Competition");
    return made;
}

Object& ContentRow(Object* parent) {
    const Theme& theme = GetTheme();
    Object& made =
        ui::Panel("ContentRow", theme.card)
            .Preferred(-1, 64)
            .Row(12, 10, Anchor::kLeft)
            .Add(ui::Literal("Name", "", theme.body).Preferred(560, 50),
                 ui::Literal("Amount", "", theme.heading).Preferred(140, 50).Align(HorizontalAlignment::Right))
            .With<VirtualShopPackSingleItemContent>()
            .Build(parent);
    auto& row = *made.GetComponent<VirtualShopPackSingleItemContent>();
    row.itemName = FindIn<Text>(made, "Name");
    row.itemAmount = FindIn<Text>(made, "Amount");
    return made;
}

Object& PacksPage(Object* parent) {
    Object& made = ShopPage("PacksPage", false).With<VirtualShopPacksPage>().Build(parent);
    auto& page = *made.GetComponent<VirtualShopPacksPage>();
    page.parent = FindIn<RectTransform>(made, "Views");
    page.fishingEquipmentSO = &Data().Get<GameFishingEquipmentSO>("equipment/catalog");
    return made;
}

Object& PackPopup(Object* parent) {
    const Theme& theme = GetTheme();
    Object& made =
        ShopPopup("BuyPackPopup")
            .With<VirtualShopBuyPackPopup>()
            .Add(
                ui::Panel("Card", theme.popup)
                    .Anchor(Anchor::kCenter)
                    .Size(1320, 820)
                    .Add(ui::Literal("Name", "", theme.title)
                             .Anchor({0.5f, 1}, {0.5f, 1})
                             .At(0, -36)
                             .Size(900, 80)
                             .Align(HorizontalAlignment::Center),
                         ui::Group("IconParent").Anchor(Anchor::kTopLeft, Anchor::kTopLeft).At(60, -140).Size(380, 380),
                         ui::Group("Contents")
                             .Anchor(Anchor::kTopLeft, Anchor::kTopLeft)
                             .At(480, -140)
                             .Size(760, 400)
                             .Column(10, 0, Anchor::kTop)
                             .Expand(),
                         BuyStates(PriceButton("Buy", {440, 112}), 700, "Shop/BOUGHT_PACK"), CloseCorner()))
            .Build(parent);
    auto& popup = *made.GetComponent<VirtualShopBuyPackPopup>();
    WireBuyPopup(popup, made);
    popup.packNameText = FindIn<Text>(made, "Name");
    popup.itemPriceText = FindIn<Text>(made, "Price");
    popup.costImage = FindIn<Image>(made, "Cost");
    popup.contentParent = FindIn<RectTransform>(made, "Contents");
    popup.contentTemplate = kContentRow;
    popup.shopItemIconParentRect = FindIn<RectTransform>(made, "IconParent");
    return made;
}

}  // namespace

void RegisterShopPacksContent() {
    const Theme& theme = GetTheme();
    AssetCatalog::RegisterTemplate(AssetReference{VirtualShopPacksScrollView::kTemplateKey}, PacksScrollView);
    AssetCatalog::RegisterTemplate(AssetReference{"menu/shop/packs"}, PacksPage);
    AssetCatalog::RegisterTemplate(AssetReference{VirtualShopBuyPackPopup::kTemplateKey}, PackPopup);
    AssetCatalog::RegisterTemplate(kContentRow, ContentRow);
    AssetCatalog::RegisterTemplate(kDescriptionStarter, [color = theme.colors.negative](Object* parent) -> Object& {
        return Description(parent, "Shop/OFFER_STARTER", color, false);
    });
    AssetCatalog::RegisterTemplate(kDescriptionSpecial, [color = theme.colors.positive](Object* parent) -> Object& {
        return Description(parent, "Shop/OFFER_SPECIAL", color, false);
    });
    AssetCatalog::RegisterTemplate(kDescriptionCompetition,
                                   [color = theme.colors.rarity[3]](Object* parent) -> Object& {
                                       return Description(parent, "Shop/OFFER_COMPETITION", color, true);
                                   });
    for (const std::string& name : PackPictures()) {
        AssetCatalog::RegisterTemplate(AssetReference{"shop/packs/" + name}, [name](Object* parent) -> Object& {
            return ui::Group("PackIcon").Fill().Picture("shop/packs/" + name).PassTouches().Build(parent);
        });
    }
}

}  // namespace sw::content
