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

}  // namespace sw
