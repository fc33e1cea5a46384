#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Rect.h"

namespace sw {

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

// How a text is set.
struct TextSetting {
    std::string font = "Quicksand";
    float size = 32;  // pixels of the em square
    bool bold = false;
    TextAlign align = TextAlign::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;
    float lineSpacing = 1;  // times the font's line height
    float maxWidth = 0;     // lines break to stay within it; 0 never breaks but at line ends
};

// A piece of a text with its own look: a bold word, a link, a coloured name.
struct TextSpan {
    std::string text;
    bool bold = false;
    std::optional<Color> color;   // the text's colour when not set
    std::optional<Color> bottom;  // a vertical gradient down to this colour
    int link = -1;                // an id for the interface to find the span again
};

// A glyph placed for drawing, in pixels from the top left of the text.
struct PlacedGlyph {
    Rect rect;
    Rect uv;
    int page = 0;
    int span = 0;
    int line = 0;
};

// A text broken into lines and placed glyph by glyph: what the interface draws and measures. Lines break at spaces
// and after hyphens, and inside a word only when the word alone is wider than the line.
class TextLayout {
public:
    TextLayout() = default;
    TextLayout(std::string_view text, const TextSetting& style);
    TextLayout(std::span<const TextSpan> spans, const TextSetting& style);

    struct Line {
        float width = 0;     // without the spaces at its end
        float baseline = 0;  // from the top of the text
    };

    // Every glyph with a picture; spaces have none.
    const std::vector<PlacedGlyph>& GetGlyphs() const { return glyphs; }
    const std::vector<Line>& GetLines() const { return lines; }
    const std::vector<TextSpan>& GetSpans() const { return spans; }
    const TextSetting& GetStyle() const { return style; }
    // The width of the widest line and the height of all lines.
    Vec2 GetSize() const { return size; }
    // Whether it fits a box of that size: no line wider, no more lines than fit.
    bool FitsIn(Vec2 box) const { return size.x <= box.x + 0.5f && size.y <= box.y + 0.5f; }
    // The rectangles a span covers, one a line, for links.
    std::vector<Rect> SpanRects(int span) const;

private:
    void Build();

    std::vector<TextSpan> spans;
    TextSetting style;
    std::vector<PlacedGlyph> glyphs;
    std::vector<Line> lines;
    Vec2 size{0};
};

// The size a text takes in a style: the width of its widest line and the height of its lines.
Vec2 MeasureText(std::string_view text, const TextSetting& style);

// The characters of a UTF-8 text; a broken sequence reads as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace sw
