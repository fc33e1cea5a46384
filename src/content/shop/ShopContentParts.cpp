#include "content/shop/ShopContentParts.h"

#include "content/screens/Descendants.h"
#include "screens/shop/VirtualShopBuyItemPopup.h"
#include "ui/framework/ShowHide.h"

namespace sw::content {
namespace {

// A part of a popup that fades in and out in place; hidden, it takes no touches.
ui::Element FadingPart(std::string name, bool shown) {
    return ui::Group(std::move(name))
        .With<CanvasGroup>()
        .With<UI_CanvasGroupShowHide>([shown](UI_CanvasGroupShowHide& fade) {
            fade.visibleOnStart = shown;
            fade.showTime = fade.hideTime = 0.2f;
            fade.KeepObjectWhileHidden();
        });
}

}  // namespace

ui::Element ShopPopup(std::string name) {
    return ui::Screen(std::move(name), 700)
        .With<CanvasGroup>()
        .With<UI_CanvasGroupShowHide>([](UI_CanvasGroupShowHide& fade) {
            fade.showOnStart = true;
            fade.destroyOnHide = true;
            fade.backeable = true;
        })
        .Add(ui::Panel("Scrim", GetTheme().scrim).Fill());
}

ui::Element PriceButton(std::string name, Vec2 size) {
    const Theme& theme = GetTheme();
    ui::LabelStyle price = theme.primary.label;
    return ui::Panel(std::move(name), theme.primary.panel)
        .Size(size.x, size.y)
        .Preferred(size.x, size.y)
        .With<Button>()
        .Row(12, 0, Anchor::kCenter)
        .Add(ui::Icon("Cost", "icons/currencies/gold", {size.y * 0.5f, size.y * 0.5f})
                 .Preferred(size.y * 0.5f, size.y * 0.5f)
                 .PassTouches(),
             ui::Literal("Price", "", price).Preferred(size.x * 0.5f, size.y * 0.7f).PassTouches());
}

ui::Element ShopPage(std::string name, bool withButtons) {
    ui::Element body = ui::Group("Body").Fill(48, 40, 48, 170);
    if (withButtons)
        body.Add(ui::Group("Buttons").Stretch({0, 1}, {1, 1}).Pivot({0.5f, 1}).Height(100).Row(24, 0, Anchor::kLeft));
    body.Add(ui::Group("Views").Fill());
    return ui::Group(std::move(name)).Fill().Add(std::move(body));
}

ui::Element ShopView(std::string name) {
    return ui::Group(std::move(name))
        .Fill()
        .With<CanvasGroup>()
        .With<UI_CanvasGroupShowHide>([](UI_CanvasGroupShowHide& fade) {
            fade.showTime = fade.hideTime = 0.2f;
            fade.KeepObjectWhileHidden();
        });
}

ui::Element HorizontalScroll(ui::Element content) {
    return ui::Group("Scroll")
        .Fill()
        .Then([](Object& object) { object.AddComponent<Image>().color = kClear; })
        .Clip()
        .With<ScrollRect>([](ScrollRect& scroll) {
            scroll.horizontal = true;
            scroll.vertical = false;
        })
        .Add(std::move(content))
        .Finally([](Object& object) {
            object.GetComponent<ScrollRect>()->content = object.FindChild("Content")->GetComponent<RectTransform>();
        });
}

ui::Element CloseCorner() {
    return ui::IconButton("Close", "screens/close", GetTheme().round)
        .Anchor(Anchor::kTopRight, Anchor::kTopRight)
        .At(-20, -20);
}

ui::Element BuyStates(ui::Element beforeBuy, float width, LocalizedText bought) {
    const Theme& theme = GetTheme();
    return ui::Group("States")
        .Stretch({0, 0}, {1, 0})
        .Pivot({0.5f, 0})
        .Height(230)
        .Add(FadingPart("Question", true)
                 .Stretch({0, 1}, {1, 1})
                 .Pivot({0.5f, 1})
                 .Height(70)
                 .Add(ui::Label("Text", "Shop/BUY_QUESTION", theme.heading).Fill().Align(HorizontalAlignment::Center)),
             FadingPart("BeforeBuy", true)
                 .Stretch({0, 0}, {1, 0})
                 .Pivot({0.5f, 0})
                 .Height(150)
                 .Row(0, 0, Anchor::kCenter)
                 .Add(std::move(beforeBuy)),
             FadingPart("AfterBuy", false)
                 .Fill()
                 .Column(14, 10, Anchor::kCenter)
                 .Add(ui::Group("Message")
                          .Preferred(width, 70)
                          .Row(14, 0, Anchor::kCenter)
                          .Add(ui::Icon("Check", "hud/check", {60, 60}).Preferred(60, 60),
                               ui::Label("Text", std::move(bought), theme.heading).Preferred(width - 120, 64)),
                      ui::Button("Ok", "Shop/OK", theme.primary)));
}

void WireBuyPopup(ShopBuyPopup& popup, Object& root) {
    popup.defaultAnimations = root.GetComponent<UI_DefaultAnimations>();
    popup.closeButton = FindIn<Button>(root, "Close");
    popup.okButton = FindIn<Button>(root, "Ok");
    popup.beforeBuyCanvas = FindIn<UI_CanvasGroupShowHide>(root, "BeforeBuy");
    popup.wantToBuyQuestionCanvas = FindIn<UI_CanvasGroupShowHide>(root, "Question");
    popup.afterBuyCanvas = FindIn<UI_CanvasGroupShowHide>(root, "AfterBuy");
    Object* before = root.FindDescendant("BeforeBuy");
    popup.buyButton = before ? before->GetComponentInChildren<Button>() : nullptr;
}

}  // namespace sw::content
