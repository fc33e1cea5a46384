#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Math.h"

namespace sw {

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

// How a text looks and flows in its box.
struct TextStyle {
    std::string font = "Quicksand";
    float size = 32;  // canvas units
    bool bold = false;
    HorizontalAlignment horizontal = HorizontalAlignment::Left;
    VerticalAlignment vertical = VerticalAlignment::Middle;
    bool wrap = true;
    float lineSpacing = 1.15f;  // lines apart, in font sizes
    // Shrinks the size, down to minimumSize, until the text fits its box.
    bool autoSize = false;
    float minimumSize = 26;
    bool upperCase = false;
};

// A piece of text that looks one way throughout: what rich-text tags resolve to.
struct TextRun {
    std::string text;
    bool bold = false;
    std::optional<Color> color;
    // A vertical gradient to this colour at the bottom of the glyphs.
    std::optional<Color> gradientBottom;
    // Taps on the run report this id.
    std::string link;
    float sizeScale = 1;
    bool operator==(const TextRun&) const = default;
};

// The size a text takes, and where its links lie, from the font engine.
struct TextMeasure {
    Vec2 size{0};
    int lines = 0;
    bool fits = true;
    // Per link id, its boxes relative to the top left of the text's box.
    std::vector<std::pair<std::string, std::vector<std::pair<Vec2, Vec2>>>> links;
};

// Lays text out with real font metrics; the text module provides it.
class TextEngine {
public:
    virtual ~TextEngine() = default;
    // The extent of the runs at the given size, in the same units, broken into lines within maxWidth when wrapping.
    virtual TextMeasure Measure(const std::vector<TextRun>& runs, const TextStyle& style, float size,
                                float maxWidth) = 0;

    static TextEngine* Current();
    static void SetCurrent(TextEngine* engine);
};

}  // namespace sw
