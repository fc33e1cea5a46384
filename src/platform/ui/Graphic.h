#pragma once

#include <string>
#include <vector>

#include "platform/async/Event.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextStyle.h"

namespace sw {

// Anything of the interface that shows on screen, and the targets that touches land on.
class Graphic : public Component {
public:
    Color color = kWhite;
    // Multiplies the colour: controls tint their graphic when pressed or turned off.
    Color tint = kWhite;
    // Whether touches land here (and so stop here), or pass through.
    bool raycastTarget = true;

    RectTransform& GetRectTransform() const { return RequireComponent<RectTransform>(); }
    // Appends what it draws; `alpha` is that of the groups above it and `scale` the window pixels per canvas unit.
    virtual void Draw(std::vector<InterfaceDraw>& draws, const Rect& screenRect, float alpha, float scale) const = 0;
    // The size it would take if left to itself; 0 where it has no opinion.
    virtual Vec2 GetPreferredSize() const { return Vec2{0}; }
};

// A picture or a drawn shape. With no sprite it is a rectangle with rounded corners, a gradient and a border.
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial };

    Sprite sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // The filled share, 0 to 1, from the left, the bottom, or the top clockwise.
    float fillAmount = 1;
    bool fillFromEnd = false;
    // Keeps the picture's proportions inside the rectangle.
    bool preserveAspect = false;
    // Covers the whole rectangle with the picture in its proportions, cutting off what overhangs at two sides.
    bool cropToFill = false;
    // Nine-slice borders, in the picture's pixels, and the canvas units that one of those takes.
    Vec4 slices{0};
    float slicePixelsPerUnit = 1;

    // The shape, when there is no sprite.
    float cornerRadius = 0;
    std::optional<Color> bottomColor;
    float borderWidth = 0;
    Color borderColor = kClear;

    void SetSprite(Sprite newSprite) { sprite = std::move(newSprite); }
    void SetFillAmount(float amount) { fillAmount = Clamp01(amount); }
    void Draw(std::vector<InterfaceDraw>& draws, const Rect& screenRect, float alpha, float scale) const override;
    Vec2 GetPreferredSize() const override;
};

// A text, with tags for bold (<b>), colour (<color=#RRGGBB>), gradients (<gradient=#TOP,#BOTTOM>), size
// (<size=120%>) and links (<link=ID>). Names that players chose go through SetPlainText, which shows tags as they are.
class Text : public Graphic, public PointerHandler {
public:
    TextStyle style;

    Text() { raycastTarget = false; }

    const std::string& GetText() const { return text; }
    void SetText(std::string newText);
    void SetPlainText(std::string newText);
    const std::vector<TextRun>& GetRuns() const { return runs; }

    // Whether the text fits its box at its size (after any shrinking), as of the last layout.
    bool Overflows() const;
    float GetFittedSize() const { return fittedSize; }
    Vec2 GetPreferredSize() const override;
    // The link under a point of the element's rectangle space, or empty.
    std::string LinkAt(Vec2 local) const;

    // Raised when a link is tapped, with its id.
    Event<const std::string&> onLinkTapped;
    bool HandlesPress() const override { return raycastTarget; }
    void OnPointerClick(PointerEvent& event) override;

    void Draw(std::vector<InterfaceDraw>& draws, const Rect& screenRect, float alpha, float scale) const override;

private:
    friend class Interface;
    // Fits the size to the box; the layout calls it.
    void Fit(Vec2 box);

    std::string text;
    bool plain = false;
    std::vector<TextRun> runs;
    float fittedSize = 0;
    TextMeasure measure;
    Vec2 fittedBox{-1};
    float fittedFor = -1;
    // The last preferred size asked for, and what it was asked at.
    mutable Vec2 preferred{0};
    mutable Vec3 preferredFor{-1};
};

// Parses the tags of a rich text into runs; unknown tags stay as text.
std::vector<TextRun> ParseRichText(std::string_view text);

}  // namespace sw
