#include "content/shop/ShopElements.h"

#include "content/screens/Descendants.h"
#include "screens/shop/ShopWidgets.h"
#include "ui/Theme.h"

namespace sw::content {
namespace {

ui::Element Lamp(std::string name, float size, const char* icon) {
    const Theme& theme = GetTheme();
    return ui::Icon(std::move(name), icon, {size, size})
        .Preferred(size, size)
        .With<OnOffChangeColorImageBehaviour>([&theme](OnOffChangeColorImageBehaviour& lamp) {
            lamp.onColor = theme.colors.amber;
            lamp.offColor = theme.colors.ink.WithAlpha(0.7f);
        })
        .Then([](Object& made) {
            auto& lamp = *made.GetComponent<OnOffChangeColorImageBehaviour>();
            lamp.graphic = made.GetComponent<Image>();
            lamp.TurnOff(true);
        });
}

}  // namespace

ui::Element ItemStrengthPanel(std::string name, float lampSize) {
    return ui::Group("Power")
        .Preferred(lampSize * 3 + 16, lampSize)
        .Add(ui::Group(std::move(name))
                 .Fill()
                 .Row(8, 0, Anchor::kLeft)
                 .Add(Lamp("Low", lampSize, "shop/lamp"), Lamp("Average", lampSize, "shop/lamp"),
                      Lamp("High", lampSize, "shop/lamp"))
                 .With<UI_ItemStrengthPanel>()
                 .Finally([](Object& made) {
                     auto& panel = *made.GetComponent<UI_ItemStrengthPanel>();
                     panel.lowStrength = FindIn<OnOffChangeColorImageBehaviour>(made, "Low");
                     panel.averageStrength = FindIn<OnOffChangeColorImageBehaviour>(made, "Average");
                     panel.highStrength = FindIn<OnOffChangeColorImageBehaviour>(made, "High");
                 }));
}

ui::Element ItemStepsPanel(std::string name, int steps, float stepSize) {
    ui::Element row = ui::Group(std::move(name)).Preferred((stepSize + 4) * steps, stepSize).Row(4, 0, Anchor::kLeft);
    for (int k = 0; k < steps; ++k) row.Add(Lamp("Step" + std::to_string(k), stepSize, "shop/speed-step"));
    return row.With<UI_ItemStrengthVariableStepsPanel>().Finally([](Object& made) {
        auto& panel = *made.GetComponent<UI_ItemStrengthVariableStepsPanel>();
        for (const auto& child : made.GetChildren()) {
            if (auto* lamp = child->GetComponent<OnOffChangeColorImageBehaviour>())
                panel.strengthIcons.emplace_back(*lamp);
        }
    });
}

ui::Element RequiredLevelLabel(std::string name) {
    const Theme& theme = GetTheme();
    return ui::Group(std::move(name))
        .Preferred(240, 72)
        .Row(10, 0, Anchor::kCenter)
        .Add(ui::Icon("Lock", "hud/lock", {56, 56}).Preferred(56, 56),
             ui::Label("Caption", "Shop/LEVEL", theme.heading).Preferred(100, 60),
             ui::Literal("Level", "", theme.heading).Preferred(70, 60))
        .With<UI_RequiredLevelText>()
        .Finally([](Object& made) {
            made.GetComponent<UI_RequiredLevelText>()->requiredLevelText = FindIn<Text>(made, "Level");
        });
}

ui::Element QuantityLabel(std::string name) {
    const Theme& theme = GetTheme();
    return ui::Group(std::move(name))
        .Preferred(150, 52)
        .Row(6, 0, Anchor::kLeft)
        .Add(ui::Label("Owned", "Shop/OWNED", theme.caption).Preferred(90, 44),
             ui::Literal("Count", "0", theme.body).Preferred(60, 48),
             ui::Icon("Infinity", "hud/infinity", {48, 40}).Preferred(48, 40))
        .With<EquipmentQuantityView>()
        .Finally([](Object& made) {
            auto& view = *made.GetComponent<EquipmentQuantityView>();
            view.quantityText = FindIn<Text>(made, "Count");
            view.infinityImage = FindIn<Image>(made, "Infinity");
        });
}

ui::Element ClaimTimerLabel(std::string name, Vec2 size) {
    const Theme& theme = GetTheme();
    return ui::Group(std::move(name))
        .Preferred(size.x, size.y)
        .With<CanvasGroup>()
        .With<UI_CanvasGroupShowHide>()
        .Row(10, 0, Anchor::kCenter)
        .Add(ui::Icon("Clock", "screens/clock", {44, 44}).Preferred(44, 44),
             ui::Literal("Time", "", theme.heading).Preferred(size.x - 60, size.y))
        .With<UI_ClaimAgainTimer>()
        .Finally([](Object& made) {
            auto& timer = *made.GetComponent<UI_ClaimAgainTimer>();
            timer.claimAgainTimer = FindIn<Text>(made, "Time");
            timer.canvasGroupShowHide = made.GetComponent<UI_CanvasGroupShowHide>();
        });
}

}  // namespace sw::content
