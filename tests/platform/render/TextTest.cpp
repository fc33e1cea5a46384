/*
 * Tests text measuring, line breaking, alignment and decoding on layouts alone, with no window or
 * drawing. Expected widths come from measuring other text in the same font, so the tests rest on
 * proportions and hardly on exact glyph sizes.
 */
#include <gtest/gtest.h>

#include "platform/text/Font.h"
#include "platform/text/TextLayout.h"

namespace sw {
namespace {

TEST(Text, MeasuresByFontSizeAndFace) {
    const TextSetting regular{.size = 32};
    const Vec2 word = MeasureText("Fishing", regular);
    EXPECT_GT(word.x, 60);
    EXPECT_LT(word.x, 160);
    // The font's line height is given at the atlas's base size, so it is scaled by 32 over that
    // size.
    EXPECT_NEAR(word.y, 32 * Fonts().Get("Quicksand").Face(false).GetLineHeight() / GlyphAtlas::kBaseSize, 0.01f);
    EXPECT_NEAR(MeasureText("Fishing", {.size = 64}).x, word.x * 2, 1);
    EXPECT_GT(MeasureText("Fishing", {.size = 32, .bold = true}).x, word.x);
    EXPECT_NE(MeasureText("Fishing", {.font = "Lato", .size = 32}).x, word.x);
    EXPECT_EQ(MeasureText("", regular).x, 0);
    const TextSetting lato{.font = "Lato", .size = 48};
    EXPECT_LT(MeasureText("AV", lato).x, MeasureText("A", lato).x + MeasureText("V", lato).x - 2) << "kerning";
    EXPECT_THROW(Fonts().Get("NoSuchFont"), std::runtime_error);
}

TEST(Text, BreaksLinesByWidth) {
    struct Case {
        const char* text;
        float width;
        std::size_t lines;
    };
    const TextSetting style{.size = 20};
    // Widths are given in multiples of this word, which keeps the cases free of the font's exact
    // measures.
    const float word = MeasureText("carp", style).x;
    for (const Case& c :
         {Case{"carp carp carp", 0, 1}, Case{"carp carp carp", word * 2.5f, 2}, Case{"carp carp carp", word * 1.2f, 3},
          Case{"carp\ncarp", 0, 2}, Case{"carpcarpcarpcarp", word * 1.5f, 3}, Case{"well-known carp", word * 1.8f, 3},
          Case{"carp    ", word * 1.01f, 1}}) {
        const TextLayout layout(c.text, {.size = 20, .maxWidth = c.width});
        EXPECT_EQ(layout.GetLines().size(), c.lines) << c.text << " in " << c.width;
        if (c.width > 0) EXPECT_LE(layout.GetSize().x, c.width + 0.01f) << c.text;
    }
    // Glyph 5 is the k after the hyphen, the first on the second line.
    EXPECT_EQ(TextLayout("well-known carp", {.size = 20, .maxWidth = word * 1.8f}).GetGlyphs()[5].line, 1)
        << "a hyphen ends its line";
}

TEST(Text, AlignsFitsAndKeepsSpans) {
    const TextLayout left("pike", {.size = 30, .maxWidth = 300});
    const TextLayout centred("pike", {.size = 30, .align = TextAlign::Center, .maxWidth = 300});
    const TextLayout right("pike", {.size = 30, .align = TextAlign::Right, .maxWidth = 300});
    const float width = left.GetSize().x;
    // GetSize() gives the width of the text itself, not the 300 allowed, so the rest of the line
    // is what alignment shares out.
    EXPECT_NEAR(centred.GetGlyphs()[0].rect.x - left.GetGlyphs()[0].rect.x, (300 - width) / 2, 0.01f);
    EXPECT_NEAR(right.GetGlyphs()[0].rect.x - left.GetGlyphs()[0].rect.x, 300 - width, 0.01f);
    EXPECT_TRUE(left.FitsIn({width, left.GetSize().y}));
    EXPECT_FALSE(left.FitsIn({width - 5, left.GetSize().y}));

    const TextSpan spans[] = {{.text = "Caught by "}, {.text = "Ana", .bold = true, .link = 7}, {.text = " today"}};
    const TextLayout rich(spans, {.size = 24});
    const auto rects = rich.SpanRects(1);
    ASSERT_EQ(rects.size(), 1u);
    // The first span also ends in a space, so the name starts beyond the width of its words.
    EXPECT_GT(rects[0].x, MeasureText("Caught by", {.size = 24}).x);
    // Two bytes, three bytes and one byte that is not valid UTF-8, which becomes the replacement
    // character.
    EXPECT_EQ(DecodeUtf8("é€\xff"), (std::u32string{U'é', U'€', U'\uFFFD'}));
    EXPECT_EQ(TextLayout("Pêche", {.size = 24}).GetGlyphs().size(), 5u);
}

}  // namespace
}  // namespace sw
