#include "content/screens/Descendants.h"
#include "content/shop/ShopContentParts.h"
#include "content/shop/ShopElements.h"
#include "platform/assets/AssetCatalog.h"
#include "screens/shop/VirtualShopCurrency.h"

namespace sw::content {
namespace {

constexpr float kTileWidth = 330;
constexpr float kTileHeight = 560;

// The exchanges of gold and their pictures, in the order of the page asset.
struct Exchange {
    std::int32_t purchaseId;
    const char* picture;
};
const Exchange kExchanges[] = {
    {20800001, "shop/coins-1"}, {20800002, "shop/coins-2"}, {20800003, "shop/coins-3"}, {20800004, "shop/coins-4"}};

ui::LabelStyle Big() {
    ui::LabelStyle style = GetTheme().title;
    style.text.size = 52;
    return style;
}

ui::Element ExchangeTile(const Exchange& exchange) {
    const Theme& theme = GetTheme();
    const float inner = kTileWidth - 40;
    return ui::Panel("Exchange" + std::to_string(exchange.purchaseId), theme.card)
        .Preferred(kTileWidth, kTileHeight)
        .Column(14, 20, Anchor::kTop)
        .Add(ui::Icon("Picture", exchange.picture, {240, 240}).Preferred(240, 240),
             ui::Group("Value")
                 .Preferred(inner, 70)
                 .Row(10, 0, Anchor::kCenter)
                 .Add(ui::Icon("Gold", "icons/currencies/gold", {56, 56}).Preferred(56, 56),
                      ui::Literal("Amount", "", Big()).Preferred(inner - 80, 66)),
             ui::Group("Spacer").Preferred(inner, 60), PriceButton("Buy", {inner, 96}))
        .With<VirtualShopCurrencyView>();
}

ui::Element FreeTile() {
    const Theme& theme = GetTheme();
    const float inner = kTileWidth + 60 - 40;
    return ui::Panel("FreeCoins",
                     {theme.colors.panelLight, theme.colors.panel, theme.card.cornerRadius, 4, theme.colors.amber})
        .Preferred(kTileWidth + 60, kTileHeight)
        .Column(10, 20, Anchor::kTop)
        .Add(ui::Label("Title", "Shop/FREE_COINS", theme.heading)
                 .Preferred(inner, 56)
                 .Align(HorizontalAlignment::Center),
             ui::Icon("Picture", "shop/free-coins", {180, 180}).Preferred(180, 180),
             ui::Group("Standard")
                 .Preferred(inner, 56)
                 .Row(10, 0, Anchor::kCenter)
                 .Add(ui::Icon("Gold", "icons/currencies/gold", {48, 48}).Preferred(48, 48),
                      ui::Literal("Amount", "", theme.heading).Preferred(150, 54)),
             ui::Group("Vip")
                 .Preferred(inner, 56)
                 .Row(10, 0, Anchor::kCenter)
                 .Add(ui::Icon("VipIcon", "hud/vip", {48, 48}).Preferred(48, 48),
                      ui::Label("VipLabel", "Shop/VIP", theme.caption).Preferred(70, 44),
                      ui::Literal("VipAmount", "", theme.heading).Preferred(150, 54)),
             ui::Group("Claim")
                 .Preferred(inner, 150)
                 .Add(ui::Button("ClaimButton", "Shop/WATCH_AD", theme.primary)
                          .Anchor({0.5f, 1}, {0.5f, 1})
                          .Size(inner, 96),
                      ClaimTimerLabel("Timer", {inner, 48}).Anchor({0.5f, 0}, {0.5f, 0}).Size(inner, 48)))
        .With<VirtualShopCurrencyFreeView>();
}

Object& CoinsScrollView(Object* parent) {
    ui::Element row = ui::Group("Content")
                          .Stretch({0, 0}, {0, 1})
                          .Pivot({0, 0.5f})
                          .Row(24, 12, Anchor::kLeft)
                          .FitContent(true, false)
                          .With<ScaleToFitHeight>([](ScaleToFitHeight& fit) { fit.height = kTileHeight + 24; })
                          .Add(FreeTile());
    for (const Exchange& exchange : kExchanges) row.Add(ExchangeTile(exchange));
    Object& made = ShopView("VirtualShopCoinsScrollView")
                       .Add(HorizontalScroll(std::move(row)))
                       .With<VirtualShopCoinsScrollView>()
                       .Build(parent);
    auto& view = *made.GetComponent<VirtualShopCoinsScrollView>();
    view.defaultAnimations = made.GetComponent<UI_DefaultAnimations>();
    for (const Exchange& exchange : kExchanges) {
        Object& tileObject = *made.FindDescendant("Exchange" + std::to_string(exchange.purchaseId));
        auto& tile = *tileObject.GetComponent<VirtualShopCurrencyView>();
        tile.itemValueText = FindIn<Text>(tileObject, "Amount");
        tile.itemPriceText = FindIn<Text>(tileObject, "Price");
        tile.costImage = FindIn<Image>(tileObject, "Cost");
        tile.buyButton = FindIn<Button>(tileObject, "Buy");
        tile.coinGroupSprite = exchange.picture;
        view.purchaseIdVirtualShopCurrencyViewDictionary.emplace_back(exchange.purchaseId, tile);
    }
    Object& freeObject = *made.FindDescendant("FreeCoins");
    auto& free = *freeObject.GetComponent<VirtualShopCurrencyFreeView>();
    free.claimAgainTimer = FindIn<UI_ClaimAgainTimer>(freeObject, "Timer");
    free.claimButton = FindIn<Button>(freeObject, "ClaimButton");
    free.itemValueText = FindIn<Text>(freeObject, "Amount");
    free.vipItemValueText = FindIn<Text>(freeObject, "VipAmount");
    return made;
}

Object& CurrencyPage(Object* parent) {
    Object& made = ShopPage("CurrencyPage", false).With<VirtualShopCurrencyPage>().Build(parent);
    auto& page = *made.GetComponent<VirtualShopCurrencyPage>();
    page.parent = FindIn<RectTransform>(made, "Views");
    return made;
}

Object& CurrencyPopup(Object* parent) {
    const Theme& theme = GetTheme();
    Object& made =
        ShopPopup("BuyCurrencyPopup")
            .With<VirtualShopBuyCurrencyPopup>()
            .Add(
                ui::Panel("Card", theme.popup)
                    .Anchor(Anchor::kCenter)
                    .Size(1000, 760)
                    .Add(
                        ui::Group("Info")
                            .Stretch({0, 1}, {1, 1})
                            .Pivot({0.5f, 1})
                            .At(0, -40)
                            .Height(460)
                            .Column(10, 0, Anchor::kTop)
                            .Add(
                                ui::Literal("Name", "", theme.title)
                                    .Preferred(700, 80)
                                    .Align(HorizontalAlignment::Center),
                                ui::Icon("Picture", "", {280, 280}).Preferred(280, 280),
                                ui::Literal("Amount", "", Big()).Preferred(600, 70).Align(HorizontalAlignment::Center)),
                        BuyStates(PriceButton("Buy", {440, 112}), 700, "Shop/BOUGHT_COINS"), CloseCorner()))
            .Build(parent);
    auto& popup = *made.GetComponent<VirtualShopBuyCurrencyPopup>();
    WireBuyPopup(popup, made);
    popup.itemNameText = FindIn<Text>(made, "Name");
    popup.itemAmountText = FindIn<Text>(made, "Amount");
    popup.itemPriceText = FindIn<Text>(made, "Price");
    popup.costImage = FindIn<Image>(made, "Cost");
    popup.currencyGroupImage = FindIn<Image>(made, "Picture");
    return made;
}

}  // namespace

void RegisterShopCurrencyContent() {
    AssetCatalog::RegisterTemplate(AssetReference{"VirtualShopCoinsScrollView"}, CoinsScrollView);
    AssetCatalog::RegisterTemplate(AssetReference{"menu/shop/currency"}, CurrencyPage);
    AssetCatalog::RegisterTemplate(AssetReference{VirtualShopBuyCurrencyPopup::kTemplateKey}, CurrencyPopup);
}

}  // namespace sw::content
