/*
 * Builds the shared look of the game's screens and two kinds of centred card from it. Both card
 * builders read their sizes, colours and text styles from the one theme object, so a change there
 * reaches every card. They take their elements, icons and words by value and move them into the
 * tree they return, which leaves placing the card to the caller.
 */
#include "ui/Theme.h"

namespace sw {

const Theme& GetTheme() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const Theme theme;
    return theme;
}

ui::Element DialogCard(Vec2 size, Sprite icon, LocalizedText title, LocalizedText text, ui::Element safeChoice,
                       ui::Element mainAction) {
    const Theme& theme = GetTheme();
    constexpr float kIcon = 116;
    // The preferred heights 116 + 78 + 58 + 112, three gaps of 24 and the padding of 50 twice make
    // 536; a smaller size.y cannot give each row what it prefers.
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

ui::Element TutorialCard(ui::Element heading, float headingHeight, std::vector<TutorialLine> lines, LocalizedText ok) {
    const Theme& theme = GetTheme();
    constexpr float kPadding = 48, kLine = 130, kBadge = 120, kIcon = 84, kWidth = 1160;
    const float okHeight = theme.primary.size.y;
    const auto count = static_cast<float>(lines.size());
    // Heading, lines and button are count + 2 children, hence count + 1 gaps. Three lines under a
    // heading of 100 give 96 + 100 + 390 + 112 + 96 = 794.
    const float height = 2 * kPadding + headingHeight + count * kLine + okHeight + (count + 1) * theme.spacing;
    ui::Element card = ui::Panel("Card", theme.popup)
                           .Anchor(Anchor::kCenter)
                           .Size(kWidth, height)
                           .Column(theme.spacing, kPadding)
                           .Expand();
    card.Add(std::move(heading.Preferred(-1, headingHeight)));
    for (TutorialLine& line : lines) {
        // The words prefer the width left beside the badge, 1160 - 96 - 120 - 28 = 916. The 28 is
        // the row's spacing, so both uses must change together.
        card.Add(ui::Group(std::move(line.name))
                     .Preferred(-1, kLine)
                     .Row(28, 0, Anchor::kLeft)
                     .Add(ui::Panel("Badge", theme.card)
                              .Preferred(kBadge, kBadge)
                              .Add(ui::Icon("Icon", std::move(line.icon), {kIcon, kIcon}).Anchor(Anchor::kCenter)),
                          ui::Label("Text", std::move(line.text), theme.body)
                              .Preferred(kWidth - 2 * kPadding - kBadge - 28, kBadge)
                              .Flexible(1, 0)));
    }
    card.Add(ui::Button("OkButton", std::move(ok), theme.primary).Preferred(-1, okHeight));
    return card;
}

}  // namespace sw
