/*
 * Measures and paints the texts, shapes and pictures of the interface. Measuring and painting turn
 * runs and style into spans and settings with the same two helpers, so that a text is measured the
 * way it is drawn. Paint hands the draw list to the renderer's batch in order. Its texts come from
 * a cache of layouts, and a frame counter decides when an unused one is dropped.
 */
#include "platform/runtime/InterfaceDrawing.h"

#include <cmath>
#include <limits>

#include "platform/render/InterfaceBatch.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/text/TextLayout.h"

namespace sw {
namespace {

std::string UpperCase(std::string text) {
    // Letters beyond ASCII keep their case: the fonts' capitals are set by the strings themselves.
    for (char& each : text) {
        // In UTF-8 the bytes of letters beyond ASCII lie outside a to z, so they pass unchanged.
        if (each >= 'a' && each <= 'z') each = static_cast<char>(each - 'a' + 'A');
    }
    return text;
}

TextSetting SettingOf(const TextStyle& style, float size, float maxWidth) {
    TextSetting setting;
    setting.font = style.font;
    setting.size = size;
    setting.bold = style.bold;
    setting.align = style.horizontal == HorizontalAlignment::Left     ? TextAlign::Left
                    : style.horizontal == HorizontalAlignment::Center ? TextAlign::Center
                                                                      : TextAlign::Right;
    setting.verticalAlign = style.vertical == VerticalAlignment::Top      ? VerticalAlign::Top
                            : style.vertical == VerticalAlignment::Middle ? VerticalAlign::Middle
                                                                          : VerticalAlign::Bottom;
    setting.lineSpacing = style.lineSpacing;
    // The width limits lines only when the style wraps and the width is finite and above zero;
    // otherwise the limit stays 0.
    setting.maxWidth = style.wrap && std::isfinite(maxWidth) && maxWidth > 0 ? maxWidth : 0;
    return setting;
}

// Makes one span for each run, in the same order. When linkIds is given, a span's link is the
// index of its id there, so the third linked run gets 2. Painting passes null and its spans get no
// links.
std::vector<TextSpan> SpansOf(const std::vector<TextRun>& runs, const TextStyle& style,
                              std::vector<std::string>* linkIds) {
    std::vector<TextSpan> spans;
    for (const TextRun& run : runs) {
        TextSpan span;
        span.text = style.upperCase ? UpperCase(run.text) : run.text;
        span.bold = run.bold || style.bold;
        span.color = run.color;
        span.bottom = run.gradientBottom;
        if (!run.link.empty() && linkIds) {
            span.link = static_cast<int>(linkIds->size());
            linkIds->push_back(run.link);
        }
        spans.push_back(std::move(span));
    }
    return spans;
}

}  // namespace

TextMeasure FontTextEngine::Measure(const std::vector<TextRun>& runs, const TextStyle& style, float size,
                                    float maxWidth) {
    std::vector<std::string> linkIds;
    const std::vector<TextSpan> spans = SpansOf(runs, style, &linkIds);
    const TextLayout layout(spans, SettingOf(style, size, maxWidth));
    TextMeasure measure;
    measure.size = layout.GetSize();
    measure.lines = static_cast<int>(layout.GetLines().size());
    // The index of a span here is also its index in the layout, since the layout was built from
    // this same list.
    for (std::size_t span = 0; span < spans.size(); ++span) {
        if (spans[span].link < 0) continue;
        std::vector<std::pair<Vec2, Vec2>> boxes;
        for (const Rect& box : layout.SpanRects(static_cast<int>(span))) boxes.emplace_back(box.Min(), box.Max());
        measure.links.emplace_back(linkIds[static_cast<std::size_t>(spans[span].link)], std::move(boxes));
    }
    return measure;
}

struct BatchPainter::Cached {
    TextLayout layout;
    std::uint64_t lastFrame = 0;
};

BatchPainter::BatchPainter(Renderer& renderer) : renderer(renderer) {}

// Defined here because destroying the map's unique_ptrs needs the complete type Cached.
BatchPainter::~BatchPainter() = default;

const TextLayout& BatchPainter::LayoutOf(const InterfaceDraw& draw) {
    std::string key = fmt::format("{}|{}|{}|{}|{}|{}|", draw.fontSize, draw.rect.width, draw.style->font,
                                  draw.style->bold, static_cast<int>(draw.style->horizontal), draw.style->wrap);
    // The marks end each text and each run, so that a run "ab" followed by "c" does not share a
    // key with "a" followed by "bc".
    for (const TextRun& run : *draw.runs) {
        key += run.text;
        key += run.bold ? "\x01" : "\x02";
        if (run.color) key += fmt::format("{},{},{},{}", run.color->r, run.color->g, run.color->b, run.color->a);
        key += '\x03';
    }
    // A new key yields a null entry, filled just below. The layout lives behind a pointer, so the
    // returned reference survives later insertions, until Paint drops the entry.
    auto& cached = layouts[key];
    if (!cached) {
        cached = std::make_unique<Cached>();
        cached->layout = TextLayout(SpansOf(*draw.runs, *draw.style, nullptr),
                                    SettingOf(*draw.style, draw.fontSize, draw.rect.width));
    }
    // A text last drawn in frame 100 is kept through frame 220 and can be dropped from frame 221
    // on.
    cached->lastFrame = frame;
    return cached->layout;
}

void BatchPainter::Paint(const std::vector<InterfaceDraw>& draws) {
    ++frame;
    InterfaceBatch& batch = renderer.Interface();
    // The frame is counted already, so cached texts age even while nothing is drawn; the sweep at
    // the end waits for a frame that draws.
    if (!renderer.IsDrawing()) return;
    for (const InterfaceDraw& draw : draws) {
        switch (draw.kind) {
            case InterfaceDraw::Kind::Shape:
                batch.AddRect(draw.rect, RectStyle{.color = draw.color,
                                                   .bottomColor = draw.bottomColor,
                                                   .cornerRadius = draw.cornerRadius,
                                                   .borderWidth = draw.borderWidth,
                                                   .borderColor = draw.borderColor});
                break;
            case InterfaceDraw::Kind::Picture: {
                // The height is rounded up, so a box 23.2 high asks for a picture of 24 rather
                // than a smaller one.
                const SpriteFrame picture = Sprites().Get(draw.sprite, static_cast<int>(std::ceil(draw.rect.height)));
                if (!picture) break;
                // Any border that is not zero selects nine slices, a path that takes no uv, radial
                // fill or rotation.
                if (draw.slices != Vec4{0}) {
                    batch.AddNineSlice(draw.rect, picture, draw.slices, draw.color, draw.sliceScale);
                } else {
                    batch.AddImage(draw.rect, picture, draw.color, draw.uv, 0, draw.radialFill, draw.rotation);
                }
                break;
            }
            case InterfaceDraw::Kind::Text:
                // LayoutOf reads through both pointers, so a draw that lacks either is passed
                // over.
                if (draw.runs && draw.style) batch.AddText(LayoutOf(draw), draw.rect, draw.color);
                break;
            case InterfaceDraw::Kind::PushClip: batch.PushClip(draw.rect); break;
            case InterfaceDraw::Kind::PopClip: batch.PopClip(); break;
        }
    }
    // Texts not drawn for a while are forgotten.
    std::erase_if(layouts, [this](const auto& entry) { return entry.second->lastFrame + 120 < frame; });
}

}  // namespace sw
