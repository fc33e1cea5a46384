#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/AssetKey.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Layout.h"

// The declarative kit that screens are written with: a screen is an outline of elements, each saying where it sits,
// what it shows and what it holds, with no arithmetic of pixels.
//
//     ui::Screen("UI_Settings", 10).Add(
//         ui::Panel("Card", theme.card).Anchor(Anchor::kCenter).Size(1100, 760).Column(24, 48).Add(
//             ui::Label("Title", "SETTINGS_TITLE", theme.title),
//             ui::Button("Close", "CLOSE", theme.primary).Bind(settings.closeButton)))
//         .Build(parent);
namespace sw::ui {

// How a panel looks: a rounded rectangle with an optional gradient and border, or a picture.
struct PanelStyle {
    Color color = kWhite;
    std::optional<Color> bottomColor;
    float cornerRadius = 0;
    float borderWidth = 0;
    Color borderColor = kClear;
    Sprite sprite;
};

// How a label looks.
struct LabelStyle {
    TextStyle text;
    Color color = kWhite;
};

// How a button looks: its panel, its label and its size.
struct ButtonStyle {
    PanelStyle panel;
    LabelStyle label;
    Vec2 size{320, 104};
};

// How a drop-down list looks: its closed field, the arrow beside the caption, the open list and its rows.
struct DropdownStyle {
    ButtonStyle field;
    Sprite arrow;
    PanelStyle list;
    PanelStyle row;
    LabelStyle rowLabel;
    float rowHeight = 96;
    int visibleRows = 6;  // more than that scroll
};

// Translates a string-table key for labels; the string tables install it. Without one, keys show as they are.
using Translator = std::string (*)(const LocalizedText& key);
void SetTranslator(Translator translator);
std::string Translate(const LocalizedText& key);

// Keeps a label's text to its string-table key, refreshed when it is enabled and when the language changes.
class LocalizedLabel : public Component {
public:
    LocalizedText key;
    void Refresh();

protected:
    void OnEnable() override { Refresh(); }
};

// An element to be made, with its place, looks, behaviour and children.
class Element {
public:
    explicit Element(std::string name) : name(std::move(name)) {}

    // Place. Anchor pins the element's pivot to a point of its parent; Stretch spans it between two.
    Element& Anchor(Vec2 point);
    Element& Anchor(Vec2 point, Vec2 pivot);
    Element& Stretch(Vec2 min, Vec2 max);
    // Spans the whole parent, inset by margins.
    Element& Fill(float left = 0, float bottom = 0, float right = 0, float top = 0);
    Element& Inset(float margin) { return Fill(margin, margin, margin, margin); }
    Element& Pivot(Vec2 pivot);
    Element& At(float x, float y);
    Element& Size(float width, float height);
    Element& Width(float width);
    Element& Height(float height);
    // What a layout group of the parent reads: the preferred size, and a share of the room left.
    Element& Preferred(float width, float height);
    Element& Flexible(float width, float height);
    Element& IgnoreLayout();
    Element& Scale(float scale);
    Element& Active(bool active);
    Element& Tag(std::string tag);

    // Looks.
    Element& Panel(const PanelStyle& style);
    Element& Picture(Sprite sprite, Color tint = kWhite, bool preserveAspect = true);
    // A text from the string table, or given as it is.
    Element& Label(const LocalizedText& key, const LabelStyle& style);
    Element& Literal(std::string text, const LabelStyle& style);
    Element& Align(HorizontalAlignment horizontal, VerticalAlignment vertical = VerticalAlignment::Middle);
    Element& Alpha(float alpha);
    Element& PassTouches();

    // Layout of the children.
    Element& Column(float spacing = 0, float padding = 0, Vec2 alignment = sw::Anchor::kTop);
    Element& Row(float spacing = 0, float padding = 0, Vec2 alignment = sw::Anchor::kLeft);
    Element& Grid(Vec2 cell, Vec2 spacing, int columns = 0);
    // The children take the whole width (of a column) or height (of a row).
    Element& Expand();
    Element& FitContent(bool width = false, bool height = true);
    Element& Clip();

    // Behaviour.
    Element& OnTap(std::function<void()> onTap);
    template <class T, class Setup>
    Element& With(Setup setup) {
        steps.push_back([setup = std::move(setup)](Object& object) mutable { setup(object.AddComponent<T>()); });
        return *this;
    }
    template <class T>
    Element& With() {
        steps.push_back([](Object& object) { object.AddComponent<T>(); });
        return *this;
    }
    // Fills a slot with this element's component of that type once it is made.
    template <class T>
    Element& Bind(Ref<T>& slot) {
        binds.push_back([&slot](Object& object) { slot = object.GetComponent<T>(); });
        return *this;
    }
    Element& Bind(Ref<Object>& slot) {
        binds.push_back([&slot](Object& object) { slot = object; });
        return *this;
    }
    // Any other step, run when the element is made, before its children; or once its children are made.
    Element& Then(std::function<void(Object&)> step);
    Element& Finally(std::function<void(Object&)> step);

    // Children.
    template <class... More>
    Element& Add(Element child, More... more) {
        children.push_back(std::move(child));
        (children.push_back(std::move(more)), ...);
        return *this;
    }
    Element& AddAll(std::vector<Element> more);

    // Makes the element and its children under a parent (or at the root of the scene), running their creation
    // hooks once all are made.
    Object& Build(Object* parent = nullptr) const;

private:
    Object& Make(Object* parent) const;
    Element& Linear(bool vertical, float spacing, float padding, Vec2 alignment);

    std::string name;
    std::vector<std::function<void(Object&)>> steps;
    std::vector<std::function<void(Object&)>> binds;
    std::vector<Element> children;
};

// A canvas covering the screen, drawn in the order of its sort order.
Element Screen(std::string name, int sortOrder = 0);
// An empty element, to place and group others.
inline Element Group(std::string name) { return Element(std::move(name)); }
Element Panel(std::string name, const PanelStyle& style);
Element Label(std::string name, const LocalizedText& key, const LabelStyle& style);
Element Literal(std::string name, std::string text, const LabelStyle& style);
Element Icon(std::string name, Sprite sprite, Vec2 size);
// A button with a label from the string table, sized by its style.
Element Button(std::string name, const LocalizedText& label, const ButtonStyle& style,
               std::function<void()> onTap = nullptr);
// A button showing a picture.
Element IconButton(std::string name, Sprite icon, const ButtonStyle& style, std::function<void()> onTap = nullptr);
// A drop-down list of options given as they are, the first chosen; its field is sized by its style.
Element Dropdown(std::string name, std::vector<std::string> options, const DropdownStyle& style);
// A list that scrolls by finger: its rows go into the element named "Content".
Element ScrollList(std::string name, float spacing, float padding);
// The same for cards of one size in rows, as many to a row as fit.
Element ScrollGrid(std::string name, Vec2 cell, Vec2 spacing);

}  // namespace sw::ui
