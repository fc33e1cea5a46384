#pragma once

#include "common/AssetKey.h"
#include "platform/ui/Kit.h"

namespace sw {

// The one look of the game's screens: deep teal panels, warm amber for the main action, one colour per rarity,
// rounded corners, and text never smaller than 26 units of the 1920x1080 reference, on touch targets of at least 88.
struct Theme {
    struct Palette {
        Color ink = Rgb(0x06242B);          // the darkest: shadows, scrims
        Color panel = Rgb(0x0E4450);        // panels and popups
        Color panelLight = Rgb(0x16606F);   // rows and cards on a panel
        Color panelBorder = Rgb(0x2A8193);  // their edges
        Color amber = Rgb(0xF2A93B);        // the main action
        Color amberDark = Rgb(0xC97B16);    // its lower edge
        Color text = Rgb(0xF6F1E4);         // text on panels
        Color textMuted = Rgb(0xA9C9CC);    // captions
        Color textOnAmber = Rgb(0x3A2305);  // text on the main action
        Color positive = Rgb(0x7BC96F);
        Color negative = Rgb(0xE0645A);
        Color rarity[4] = {Rgb(0xB9C4C2), Rgb(0x4FA3E8), Rgb(0xB071E0), Rgb(0xF2C232)};  // common to legendary
    } colors;

    float cornerRadius = 28;
    float spacing = 24;
    float touchTarget = 96;

    ui::LabelStyle title = Label(60, true, colors.text);
    ui::LabelStyle heading = Label(44, true, colors.text);
    ui::LabelStyle body = Label(34, false, colors.text);
    ui::LabelStyle caption = Label(28, false, colors.textMuted);

    ui::PanelStyle popup{colors.panel, Rgb(0x0A3640), cornerRadius, 3, colors.panelBorder};
    ui::PanelStyle card{colors.panelLight, colors.panel, cornerRadius * 0.7f, 2, colors.panelBorder};
    ui::PanelStyle scrim{colors.ink.WithAlpha(0.6f)};

    ui::ButtonStyle primary{
        {colors.amber, colors.amberDark, 52, 0, kClear}, Label(38, true, colors.textOnAmber), {380, 112}};
    ui::ButtonStyle secondary{
        {colors.panelLight, colors.panel, 52, 3, colors.panelBorder}, Label(36, true, colors.text), {340, 104}};
    ui::ButtonStyle round{
        {colors.panelLight, colors.panel, 56, 3, colors.panelBorder}, Label(36, true, colors.text), {112, 112}};
    ui::DropdownStyle dropdown{
        {{colors.ink, colors.panel, 20, 3, colors.panelBorder}, Label(32, false, colors.text), {420, 96}},
        "screens/chevron-down",
        {colors.panel, Rgb(0x0A3640), 20, 3, colors.panelBorder},
        {colors.panelLight, std::nullopt, 14, 0, colors.panelBorder},
        Label(32, false, colors.text),
        96,
        6};

private:
    static ui::LabelStyle Label(float size, bool bold, Color color) {
        ui::LabelStyle style;
        style.text.size = size;
        style.text.bold = bold;
        style.text.font = bold ? "Quicksand" : "Lato";
        style.text.autoSize = true;
        style.text.minimumSize = 26;
        style.color = color;
        return style;
    }
};

// The theme of the running game.
const Theme& GetTheme();

// The card of a question, to lie centred over a scrim: an icon, a title, a line of text and a row of two buttons,
// the safe choice first and the main action second. Its elements are "Card/Icon", "Card/Title", "Card/Text" and
// "Card/Actions/<button names>".
ui::Element DialogCard(Vec2 size, Sprite icon, LocalizedText title, LocalizedText text, ui::Element safeChoice,
                       ui::Element mainAction);

// A line of a tutorial card: a badge with an icon, and the words beside it.
struct TutorialLine {
    std::string name;
    Sprite icon;
    LocalizedText text;
};

// The card of a tutorial, to lie centred over a dimmed level: a heading as tall as given, its lines one under the
// other, and "OkButton" with the words of `ok` below them. The card is as tall as what it holds.
ui::Element TutorialCard(ui::Element heading, float headingHeight, std::vector<TutorialLine> lines, LocalizedText ok);

}  // namespace sw
