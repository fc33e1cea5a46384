#include "ui/Theme.h"

namespace sw {

const Theme& GetTheme() {
    static const Theme theme;
    return theme;
}

ui::Element DialogCard(Vec2 size, Sprite icon, LocalizedText title, LocalizedText text, ui::Element safeChoice,
                       ui::Element mainAction) {
    const Theme& theme = GetTheme();
    constexpr float kIcon = 116;
    return ui::Panel("Card", theme.popup)
        .Anchor(Anchor::kCenter)
        .Size(size.x, size.y)
        .Column(theme.spacing, 50, Anchor::kTop)
        .Expand()
        .Add(ui::Icon("Icon", std::move(icon), {kIcon, kIcon}).Preferred(kIcon, kIcon),
             ui::Label("Title", std::move(title), theme.title).Preferred(-1, 78).Align(HorizontalAlignment::Center),
             ui::Label("Text", std::move(text), theme.body).Preferred(-1, 58).Align(HorizontalAlignment::Center),
             ui::Group("Actions")
                 .Preferred(-1, theme.primary.size.y)
                 .Row(40, 0, Anchor::kCenter)
                 .Add(std::move(safeChoice), std::move(mainAction)));
}

ui::Element HintScreen(std::string name, int sortOrder, LocalizedText title, const std::vector<HintLine>& hints,
                       LocalizedText ok) {
    const Theme& theme = GetTheme();
    ui::Element card =
        ui::Panel("Card", theme.popup)
            .Anchor(Anchor::kCenter)
            .Size(1160, 820)
            .Column(theme.spacing, 48)
            .Expand()
            .Add(
                ui::Label("Title", std::move(title), theme.title).Preferred(-1, 80).Align(HorizontalAlignment::Center));
    for (const HintLine& hint : hints) {
        card.Add(ui::Group(hint.name)
                     .Preferred(-1, 130)
                     .Row(28, 0, Anchor::kLeft)
                     .Add(ui::Panel("Badge", theme.card)
                              .Preferred(120, 120)
                              .Add(ui::Icon("Icon", hint.icon, {84, 84}).Anchor(Anchor::kCenter)),
                          ui::Label("Text", hint.text, theme.body).Preferred(860, 120).Flexible(1, 0)));
    }
    card.Add(ui::Group("Space").Preferred(-1, 0).Flexible(1, 1),
             ui::Button("OkButton", std::move(ok), theme.primary).Preferred(-1, 112));
    return ui::Screen(std::move(name), sortOrder)
        .Add(ui::Panel("Dim", {theme.colors.ink.WithAlpha(0.55f), {}, 0}).Fill(), std::move(card));
}

}  // namespace sw
