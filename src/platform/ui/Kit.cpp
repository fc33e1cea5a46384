/*
 * Describes interface elements as values and turns them into objects later. The chained methods of
 * Element only record steps; Make then creates the object, runs the steps in the order they were
 * written, makes the children, and last runs what Finally recorded. So a method that looks for a
 * component, such as Align or Expand, must follow the one that adds it, and work that needs the
 * children belongs in Finally. The free functions put these methods together into buttons,
 * drop-downs and scrolling lists.
 */
#include "platform/ui/Kit.h"

namespace sw::ui {
namespace {

// Shared by all labels; while it is null, keys are shown as they are.
Translator translator = nullptr;

// Leaves raycastTarget alone, so a panel keeps the Image default for touches, where Picture turns
// them off.
void ApplyPanel(Image& image, const PanelStyle& style) {
    image.color = style.color;
    image.bottomColor = style.bottomColor;
    image.cornerRadius = style.cornerRadius;
    image.borderWidth = style.borderWidth;
    image.borderColor = style.borderColor;
    image.sprite = style.sprite;
}

void ApplyLabel(sw::Text& text, const LabelStyle& style) {
    text.style = style.text;
    text.color = style.color;
}

}  // namespace

// Only stores the function: a label that already shows text changes when its own Refresh next
// runs.
void SetTranslator(Translator newTranslator) { translator = newTranslator; }

std::string Translate(const LocalizedText& key) { return translator ? translator(key) : key.key; }

// Looks the key up afresh on each call and writes to the Text on the same object; without one it
// does nothing.
void LocalizedLabel::Refresh() {
    if (auto* text = GetComponent<sw::Text>()) text->SetText(Translate(key));
}

// The point serves as pivot too: {1, 0.5} puts the middle of the element's right edge on the
// middle of its parent's right edge.
Element& Element::Anchor(Vec2 point) { return Anchor(point, point); }

Element& Element::Anchor(Vec2 point, Vec2 pivot) {
    return Then([point, pivot](Object& object) {
        auto& rect = *object.GetComponent<RectTransform>();
        rect.SetAnchors(point);
        rect.SetPivot(pivot);
    });
}

// Zero offsets put the edges exactly on the anchors, so a Size or At written after this moves them
// off again.
Element& Element::Stretch(Vec2 min, Vec2 max) {
    return Then([min, max](Object& object) {
        auto& rect = *object.GetComponent<RectTransform>();
        rect.SetAnchors(min, max);
        rect.SetOffsets(Vec2{0}, Vec2{0});
    });
}

Element& Element::Fill(float left, float bottom, float right, float top) {
    return Then([=](Object& object) { object.GetComponent<RectTransform>()->Fill(left, bottom, right, top); });
}

Element& Element::Pivot(Vec2 pivot) {
    return Then([pivot](Object& object) { object.GetComponent<RectTransform>()->SetPivot(pivot); });
}

Element& Element::At(float x, float y) {
    return Then([x, y](Object& object) { object.GetComponent<RectTransform>()->SetAnchoredPosition({x, y}); });
}

Element& Element::Size(float width, float height) {
    return Then(
        [width, height](Object& object) { object.GetComponent<RectTransform>()->SetSizeDelta({width, height}); });
}

// The height is read when the step runs, so it keeps what earlier steps set: Size(200,
// 50).Width(300) gives 300 by 50.
Element& Element::Width(float width) {
    return Then([width](Object& object) {
        auto& rect = *object.GetComponent<RectTransform>();
        rect.SetSizeDelta({width, rect.GetSizeDelta().y});
    });
}

Element& Element::Height(float height) {
    return Then([height](Object& object) {
        auto& rect = *object.GetComponent<RectTransform>();
        rect.SetSizeDelta({rect.GetSizeDelta().x, height});
    });
}

// Shares one LayoutElement with Flexible, whichever of the two comes first, and replaces the size
// given by an earlier Size.
Element& Element::Preferred(float width, float height) {
    return Then([width, height](Object& object) {
        auto* element = object.GetComponent<LayoutElement>();
        if (!element) element = &object.AddComponent<LayoutElement>();
        element->preferredSize = {width, height};
        // A negative preference stays in the LayoutElement but must not become a negative size:
        // Preferred(-1, 60) gives a size of 0 by 60.
        object.GetComponent<RectTransform>()->SetSizeDelta(glm::max(Vec2{width, height}, Vec2{0}));
    });
}

Element& Element::Flexible(float width, float height) {
    return Then([width, height](Object& object) {
        auto* element = object.GetComponent<LayoutElement>();
        if (!element) element = &object.AddComponent<LayoutElement>();
        element->flexibleSize = {width, height};
    });
}

Element& Element::IgnoreLayout() {
    return Then([](Object& object) { object.AddComponent<LayoutElement>().ignoreLayout = true; });
}

Element& Element::Scale(float scale) {
    return Then([scale](Object& object) { object.SetLocalScale(Vec3{scale, scale, 1}); });
}

Element& Element::Active(bool active) {
    return Then([active](Object& object) { object.SetActive(active); });
}

Element& Element::Tag(std::string tag) {
    return Then([tag = std::move(tag)](Object& object) { object.SetTag(tag); });
}

Element& Element::Panel(const PanelStyle& style) {
    return Then([style](Object& object) { ApplyPanel(object.AddComponent<Image>(), style); });
}

Element& Element::Picture(Sprite sprite, Color tint, bool preserveAspect) {
    return Then([sprite = std::move(sprite), tint, preserveAspect](Object& object) {
        auto& image = object.AddComponent<Image>();
        image.sprite = sprite;
        image.color = tint;
        image.preserveAspect = preserveAspect;
        // Pictures let touches through, so an icon on a button does not take the press from the
        // button's panel.
        image.raycastTarget = false;
    });
}

// Stores the key, not the translated text, which LocalizedLabel::Refresh writes into the Text
// added here.
Element& Element::Label(const LocalizedText& key, const LabelStyle& style) {
    return Then([key, style](Object& object) {
        ApplyLabel(object.AddComponent<sw::Text>(), style);
        object.AddComponent<LocalizedLabel>().key = key;
    });
}

Element& Element::Literal(std::string text, const LabelStyle& style) {
    return Then([text = std::move(text), style](Object& object) {
        auto& label = object.AddComponent<sw::Text>();
        ApplyLabel(label, style);
        label.SetText(text);
    });
}

// Changes this Text's own copy of the style. It must come after Label or Literal, which overwrite
// the whole style, and has no effect on an element without a Text.
Element& Element::Align(HorizontalAlignment horizontal, VerticalAlignment vertical) {
    return Then([horizontal, vertical](Object& object) {
        if (auto* text = object.GetComponent<sw::Text>()) {
            text->style.horizontal = horizontal;
            text->style.vertical = vertical;
        }
    });
}

Element& Element::Alpha(float alpha) {
    return Then([alpha](Object& object) {
        auto* group = object.GetComponent<CanvasGroup>();
        (group ? *group : object.AddComponent<CanvasGroup>()).alpha = alpha;
    });
}

// Reaches only the graphics that this object has when the step runs: not its children's, nor one
// added by a later step.
Element& Element::PassTouches() {
    return Then([](Object& object) {
        for (Graphic* graphic : object.GetComponents<Graphic>()) graphic->raycastTarget = false;
    });
}

Element& Element::Linear(bool vertical, float spacing, float padding, Vec2 alignment) {
    return Then([=](Object& object) {
        auto& layout = object.AddComponent<LinearLayout>();
        layout.vertical = vertical;
        layout.spacing = spacing;
        layout.padding = {padding, padding, padding, padding};
        layout.childAlignment = alignment;
    });
}

Element& Element::Column(float spacing, float padding, Vec2 alignment) {
    return Linear(true, spacing, padding, alignment);
}

Element& Element::Row(float spacing, float padding, Vec2 alignment) {
    return Linear(false, spacing, padding, alignment);
}

Element& Element::Grid(Vec2 cell, Vec2 spacing, int columns) {
    return Then([=](Object& object) {
        auto& layout = object.AddComponent<GridLayout>();
        layout.cellSize = cell;
        layout.spacing = spacing;
        layout.constraintCount = columns;
        layout.childAlignment = sw::Anchor::kTop;
    });
}

// Stretches the children across the layout's direction: to full width in a column, to full height
// in a row. Needs Column or Row before it, and does nothing otherwise.
Element& Element::Expand() {
    return Then([](Object& object) {
        if (auto* layout = object.GetComponent<LinearLayout>()) {
            (layout->vertical ? layout->expandWidth : layout->expandHeight) = true;
        }
    });
}

Element& Element::FitContent(bool width, bool height) {
    return Then([width, height](Object& object) {
        auto& fitter = object.AddComponent<ContentSizeFitter>();
        fitter.fitWidth = width;
        fitter.fitHeight = height;
    });
}

Element& Element::Clip() {
    return Then([](Object& object) { object.AddComponent<Mask>(); });
}

// Repeated calls share one button, each adding its listener. An empty function still makes the
// element a button, to which listeners can be added later.
Element& Element::OnTap(std::function<void()> onTap) {
    return Then([onTap = std::move(onTap)](Object& object) {
        auto* button = object.GetComponent<sw::Button>();
        if (!button) button = &object.AddComponent<sw::Button>();
        if (onTap) button->Listen(button->onClick, onTap);
    });
}

// Nothing happens to any object until Make runs the step. Steps stay in the element after that, so
// one description can be built several times; what a step captures must therefore stay valid for
// as long as the element is used.
Element& Element::Then(std::function<void(Object&)> step) {
    steps.push_back(std::move(step));
    return *this;
}

// Kept apart from the steps because these run once the children exist and can be found by name.
Element& Element::Finally(std::function<void(Object&)> step) {
    binds.push_back(std::move(step));
    return *this;
}

Element& Element::AddAll(std::vector<Element> more) {
    for (Element& child : more) children.push_back(std::move(child));
    return *this;
}

Object& Element::Make(Object* parent) const {
    Object& object = Engine::Current().CreateObject(name, parent);
    auto& rect = object.AddComponent<RectTransform>();
    // Set before the steps run, so that Anchor or Stretch can replace it. Under a parent without a
    // RectTransform, or with no parent, the anchors keep their defaults.
    if (parent && parent->GetComponent<RectTransform>()) rect.SetAnchors(sw::Anchor::kCenter);
    for (const auto& step : steps) step(object);
    // Each child is complete, its own Finally work included, before this object's binds run.
    for (const Element& child : children) child.Make(&object);
    for (const auto& bind : binds) bind(object);
    return object;
}

// Make calls itself for the children, so the whole tree is created within a single Instantiate.
Object& Element::Build(Object* parent) const {
    return Engine::Current().Instantiate([&]() -> Object& { return Make(parent); });
}

Element Screen(std::string name, int sortOrder) {
    Element screen(std::move(name));
    screen.Then([sortOrder](Object& object) { object.AddComponent<Canvas>().sortOrder = sortOrder; });
    return screen;
}

Element Panel(std::string name, const PanelStyle& style) {
    Element panel(std::move(name));
    panel.Panel(style);
    return panel;
}

Element Label(std::string name, const LocalizedText& key, const LabelStyle& style) {
    Element label(std::move(name));
    label.Label(key, style);
    return label;
}

Element Literal(std::string name, std::string text, const LabelStyle& style) {
    Element label(std::move(name));
    label.Literal(std::move(text), style);
    return label;
}

Element Icon(std::string name, Sprite sprite, Vec2 size) {
    Element icon(std::move(name));
    icon.Picture(std::move(sprite)).Size(size.x, size.y);
    return icon;
}

Element Button(std::string name, const LocalizedText& label, const ButtonStyle& style, std::function<void()> onTap) {
    Element button(std::move(name));
    button.Panel(style.panel)
        .Size(style.size.x, style.size.y)
        .Preferred(style.size.x, style.size.y)
        .OnTap(std::move(onTap));
    // The label lets touches through, so they land on the panel that carries the button.
    button.Add(
        ui::Label("Label", label, style.label).Fill(16, 8, 16, 8).Align(HorizontalAlignment::Center).PassTouches());
    return button;
}

Element IconButton(std::string name, Sprite icon, const ButtonStyle& style, std::function<void()> onTap) {
    Element button(std::move(name));
    button.Panel(style.panel)
        .Size(style.size.x, style.size.y)
        .Preferred(style.size.x, style.size.y)
        .OnTap(std::move(onTap));
    // The inset follows the height: a button 100 high gets 18 on each side, which leaves 64 of its
    // height for the icon. The icon takes the label's colour.
    button.Add(Element("Icon").Picture(std::move(icon), style.label.color).Inset(style.size.y * 0.18f));
    return button;
}

namespace {

// The open list of a drop-down: a canvas over everything, which a tap beside the list closes, holding the rows under
// the field, or over it when the screen has no room below.
Object& OpenDropdownList(sw::Dropdown& dropdown, const DropdownStyle& style) {
    const auto& owner = dropdown.RequireComponent<RectTransform>();
    const Canvas* canvas = owner.GetCanvas();
    const Rect field = owner.GetCanvasRect();
    // Without a canvas the top of the field counts as the top of the screen.
    const float screenHeight = canvas ? canvas->GetRectTransform().GetRect().height : field.Max().y;
    const auto& options = dropdown.GetOptions();
    // A visibleRows below one still shows one row, but a drop-down without options gets none, and
    // its list is just the 16 of margin high.
    const int rows = std::min(static_cast<int>(options.size()), std::max(1, style.visibleRows));
    // The 16 is the inset of 8 around the rows, above and below: five rows of 60 make 316.
    const float height = static_cast<float>(rows) * style.rowHeight + 16;
    // Heights count up from the bottom of the canvas. The list goes below if it fits there, or if
    // there is more room below than above. On a screen 1080 high, with a field from 200 to 260 and
    // a list of 316, neither holds, so the list goes above: its top is at 576 and its bottom meets
    // the field at 260. The top is held to the screen's edge, so a list too tall for the space
    // above covers part of the field.
    const bool below = field.y - height >= 0 || field.y > screenHeight - field.Max().y;
    const float top = below ? field.y : std::min(screenHeight, field.Max().y + height);

    // The taps below run later, when the drop-down may be gone, so they hold a Ref and test it
    // first.
    Ref<sw::Dropdown> owned(dropdown);
    Element list = Panel("Options", style.list).Anchor({0, 0}, {0, 1}).At(field.x, top).Size(field.width, height);
    list.Add(ScrollList("Rows", 0, 0).Inset(8));
    // Sorted 500 above the field's own canvas, to lie over it. "Beside" fills the screen with a
    // clear panel, which gives it something to touch, and is added before the list so that the
    // list lies on top and gets its own taps.
    Object& overlay = Screen(dropdown.GetObject().GetName() + "List", (canvas ? canvas->sortOrder : 0) + 500)
                          .Add(Element("Beside").Fill().Panel({kClear}).OnTap([owned] {
                              if (owned) owned->Hide();
                          }),
                               std::move(list))
                          .Build();
    // The rows go into the object that Scrolling names "Content", two levels below the overlay;
    // renaming it there breaks this lookup.
    Object& content = *overlay.FindDescendant("Content");
    for (std::size_t i = 0; i < options.size(); ++i) {
        PanelStyle look = style.row;
        // The chosen option is marked by filling its row with the border colour.
        if (static_cast<int>(i) == dropdown.GetValue()) look.color = look.borderColor;
        // No width is preferred, as the list's column stretches its rows; the height is fixed, to
        // match the sum above.
        Element row = Panel(fmt::format("Option{}", i), look).Preferred(-1, style.rowHeight);
        row.OnTap([owned, index = static_cast<int>(i)] {
            if (!owned) return;
            // Closed first, so that whatever SetValue sets off finds the list already hidden.
            owned->Hide();
            owned->SetValue(index);
        });
        row.Add(Literal("Label", options[i], style.rowLabel).Fill(24, 4, 24, 4).PassTouches());
        row.Build(&content);
    }
    return overlay;
}

}  // namespace

// The list is not part of the field: makeList builds it on demand from a copy of the style. The
// caption stops one field height short of the right edge to leave room for the arrow: with a
// height of 80 the arrow is 40 wide and ends 20 from the edge, inside the 80 kept free.
Element Dropdown(std::string name, std::vector<std::string> options, const DropdownStyle& style) {
    Element field(std::move(name));
    field.Panel(style.field.panel)
        .Size(style.field.size.x, style.field.size.y)
        .Preferred(style.field.size.x, style.field.size.y)
        .With<sw::Dropdown>([style](sw::Dropdown& dropdown) {
            dropdown.makeList = [style](sw::Dropdown& owner) -> Object& { return OpenDropdownList(owner, style); };
        })
        .Add(Literal("Caption", "", style.field.label)
                 .Fill(28, 8, style.field.size.y, 8)
                 .Align(HorizontalAlignment::Left)
                 .PassTouches(),
             Icon("Arrow", style.arrow, {style.field.size.y * 0.5f, style.field.size.y * 0.5f})
                 .Anchor({1, 0.5f}, {1, 0.5f})
                 .At(-style.field.size.y * 0.25f, 0));
    // The caption is a child, so it can only be linked after the children are made. It is set
    // before the options, so AddOptions already has it.
    field.Finally([options = std::move(options)](Object& object) {
        auto& dropdown = *object.GetComponent<sw::Dropdown>();
        dropdown.captionText = object.FindChild("Caption")->GetComponent<sw::Text>();
        dropdown.AddOptions(options);
    });
    return field;
}

namespace {

// A list that scrolls by finger, its rows laid out in "Content" by the layout given.
Element Scrolling(std::string name, const std::function<void(Element&)>& layout) {
    Element list(std::move(name));
    Element content("Content");
    content.Anchor(sw::Anchor::kTop, sw::Anchor::kTop).Then([](Object& object) {
        auto& rect = *object.GetComponent<RectTransform>();
        // Pinned to both top corners with no extra width, the content is as wide as the list, and
        // the pivot at the top makes it grow downwards as rows are added.
        rect.SetAnchors(sw::Anchor::kTopLeft, sw::Anchor::kTopRight);
        rect.SetPivot(sw::Anchor::kTop);
        rect.SetSizeDelta({0, 0});
    });
    // Runs before FitContent is added below, so the layout is in place first.
    layout(content);
    list.Then([](Object& object) {
            // A clear image over the whole list, so that a finger that lands between rows or below
            // the last one still touches it and can scroll.
            auto& touchArea = object.AddComponent<Image>();
            touchArea.color = kClear;
        })
        .Clip()
        .With<ScrollRect>([](ScrollRect&) {})
        .Add(std::move(content.FitContent()));
    // ScrollRect is added before "Content" exists, so the two are joined here.
    list.Finally([](Object& object) {
        object.GetComponent<ScrollRect>()->content = object.FindChild("Content")->GetComponent<RectTransform>();
    });
    return list;
}

}  // namespace

// Expand follows Column because it needs the layout that Column adds; it gives the rows the list's
// full width.
Element ScrollList(std::string name, float spacing, float padding) {
    return Scrolling(std::move(name), [=](Element& content) { content.Column(spacing, padding).Expand(); });
}

// Gives no column count, so Grid's default applies.
Element ScrollGrid(std::string name, Vec2 cell, Vec2 spacing) {
    return Scrolling(std::move(name), [=](Element& content) { content.Grid(cell, spacing); });
}

}  // namespace sw::ui
