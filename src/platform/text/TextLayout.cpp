/*
 * Turns UTF-8 spans into glyph rectangles ready to draw. Both constructors copy their text into
 * the spans and run Build, which decodes the characters, gives each a face and an advance, breaks
 * them into index ranges, and then places one range per line. SpanRects and MeasureText only read
 * the glyphs and size that Build leaves behind, so these fit the text and style given at
 * construction.
 */
#include "platform/text/TextLayout.h"

#include "platform/text/Font.h"

namespace sw {

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    // Each pass of the loop uses up at least one byte and adds one character, so the byte count is
    // enough room.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // The lead byte sets the length and keeps its low bits, and each following byte adds six
        // more: E2 82 AC goes 0x2, 0x82, 0x20AC. Length 0 marks a byte that cannot start a
        // character.
        int length = byte < 0x80 ? 1 : (byte >> 5) == 0x6 ? 2 : (byte >> 4) == 0xE ? 3 : (byte >> 3) == 0x1E ? 4 : 0;
        char32_t code = length == 1 ? byte : length == 2 ? byte & 0x1F : length == 3 ? byte & 0x0F : byte & 0x07;
        bool valid = length > 0 && i + static_cast<std::size_t>(length) <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            valid = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        if (!valid) {
            out.push_back(U'\uFFFD');
            // Only one byte is skipped, so a good character right after a broken one survives: C3
            // 41 reads as U+FFFD and then "A".
            ++i;
            continue;
        }
        out.push_back(code);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

TextLayout::TextLayout(std::string_view text, const TextSetting& style)
    : spans{TextSpan{std::string(text)}}, style(style) {
    Build();
}

TextLayout::TextLayout(std::span<const TextSpan> given, const TextSetting& style)
    : spans(given.begin(), given.end()), style(style) {
    Build();
}

void TextLayout::Build() {
    Font& font = Fonts().Get(style.font);
    const float scale = style.size / static_cast<float>(GlyphAtlas::kBaseSize);
    FontFace& main = font.Face(style.bold);
    const float lineHeight = main.GetLineHeight() * scale * style.lineSpacing;
    const float ascender = main.GetAscender() * scale;

    // The characters with their span, face and advance.
    struct Character {
        char32_t code;
        int span;
        FontFace* face;
        float advance;
    };
    std::vector<Character> characters;
    for (std::size_t s = 0; s < spans.size(); ++s) {
        // A span can add bold to the style but cannot take it away.
        FontFace& face = font.Face(style.bold || spans[s].bold);
        for (const char32_t code : DecodeUtf8(spans[s].text)) {
            // Dropping the carriage return makes CR LF count as one line end. A newline stays in
            // the list with no width, and a tab is stored as a space so that it can break a line
            // too.
            if (code == U'\r') continue;
            const float advance = code == U'\n' ? 0 : face.Glyph(code).advance * scale;
            characters.push_back({code == U'\t' ? U' ' : code, static_cast<int>(s), &face, advance});
        }
    }
    // Kerning is added to the left character's advance, so measuring and placing both include it.
    // Pairs from different faces get none.
    for (std::size_t i = 0; i + 1 < characters.size(); ++i) {
        if (characters[i].face == characters[i + 1].face) {
            characters[i].advance += characters[i].face->Kerning(characters[i].code, characters[i + 1].code) * scale;
        }
    }

    // Greedy breaking into lines of [begin, end) ranges.
    struct Range {
        std::size_t begin, end;
    };
    std::vector<Range> ranges;
    const float limit = style.maxWidth > 0 ? style.maxWidth : std::numeric_limits<float>::infinity();
    const auto isSpace = [](char32_t code) { return code == U' ' || code == U'\u3000'; };
    std::size_t lineStart = 0;
    std::size_t i = 0;
    float width = 0;                   // of the line so far, with its trailing spaces
    std::size_t lastBreak = SIZE_MAX;  // the first character after the last break opportunity
    while (i < characters.size()) {
        const Character& c = characters[i];
        if (c.code == U'\n') {
            ranges.push_back({lineStart, i});
            lineStart = ++i;
            width = 0;
            lastBreak = SIZE_MAX;
            continue;
        }
        // A space never starts a new line; it hangs over the limit. The test on lineStart lets
        // each line take at least one character, since otherwise a character wider than the limit
        // would loop for ever.
        if (!isSpace(c.code) && width + c.advance > limit && i > lineStart) {
            // With advances of 10 and a limit of 50, "aaa bbb" reaches index 5 at width 50. The
            // next b would make 60, so the line becomes [0, 4) and reading resumes at index 4.
            if (lastBreak != SIZE_MAX && lastBreak > lineStart) {
                ranges.push_back({lineStart, lastBreak});
                i = lastBreak;
            } else {
                ranges.push_back({lineStart, i});  // a word longer than the line
            }
            lineStart = i;
            width = 0;
            lastBreak = SIZE_MAX;
            continue;
        }
        width += c.advance;
        ++i;
        // The whole run of spaces stays on this line, so the next one starts with a visible
        // character.
        if (isSpace(c.code) || c.code == U'-') {
            while (i < characters.size() && isSpace(characters[i].code)) width += characters[i++].advance;
            lastBreak = i;
        }
    }
    // Added even when nothing is left: an empty text has one empty line, and a newline at the end
    // opens another.
    ranges.push_back({lineStart, characters.size()});

    // Placing.
    glyphs.clear();
    lines.clear();
    size = Vec2{0};
    std::vector<float> widths;
    for (const Range& range : ranges) {
        std::size_t end = range.end;
        while (end > range.begin && isSpace(characters[end - 1].code)) --end;
        float lineWidth = 0;
        for (std::size_t k = range.begin; k < end; ++k) lineWidth += characters[k].advance;
        widths.push_back(lineWidth);
        size.x = std::max(size.x, lineWidth);
    }
    // Without a maximum width the widest line is the box: beside a line of 100, one of 60 shifts
    // by 20 when centred and by 40 when set right.
    const float boxWidth = style.maxWidth > 0 ? style.maxWidth : size.x;
    for (std::size_t l = 0; l < ranges.size(); ++l) {
        const float baseline = ascender + lineHeight * static_cast<float>(l);
        const float shift = style.align == TextAlign::Left     ? 0
                            : style.align == TextAlign::Center ? (boxWidth - widths[l]) / 2
                                                               : boxWidth - widths[l];
        lines.push_back({widths[l], baseline});
        float pen = shift;
        for (std::size_t k = ranges[l].begin; k < ranges[l].end; ++k) {
            const Character& c = characters[k];
            const GlyphInfo& glyph = c.face->Glyph(c.code);
            if (glyph.page >= 0 && !isSpace(c.code)) {
                glyphs.push_back({.rect = {pen + glyph.offset.x * scale, baseline + glyph.offset.y * scale,
                                           glyph.size.x * scale, glyph.size.y * scale},
                                  .uv = glyph.uv,
                                  .page = glyph.page,
                                  .span = c.span,
                                  .line = static_cast<int>(l)});
            }
            // The pen also moves past characters that place no glyph, which keeps the gaps.
            pen += c.advance;
        }
    }
    size.y = lineHeight * static_cast<float>(ranges.size());
}

// Relies on Build placing glyphs line by line: a new line number opens a rectangle, and further
// glyphs of the span widen it. A span without glyphs gives an empty list.
std::vector<Rect> TextLayout::SpanRects(int span) const {
    std::vector<Rect> rects;
    int lastLine = -1;
    for (const PlacedGlyph& glyph : glyphs) {
        if (glyph.span != span) continue;
        if (glyph.line != lastLine) {
            rects.push_back(glyph.rect);
            lastLine = glyph.line;
        } else {
            Rect& r = rects.back();
            r = Rect::FromCorners(glm::min(r.Min(), glyph.rect.Min()), glm::max(r.Max(), glyph.rect.Max()));
        }
    }
    return rects;
}

Vec2 MeasureText(std::string_view text, const TextSetting& style) { return TextLayout(text, style).GetSize(); }

}  // namespace sw
