/*
 * Turns pictures, shapes and texts into draw commands, and parses the tags of rich text. Setting a
 * text splits it into runs and drops the cached measurements; the layout then calls Fit, which
 * finds the font size and the link boxes, and Draw and LinkAt read what Fit left behind. A changed
 * text therefore has to be laid out again before its drawn size and its links are current. Sprite
 * sizes and text measurements come through two global pointers set from outside.
 */
#include "platform/ui/Graphic.h"

#include <charconv>
#include <limits>

#include "platform/ui/Canvas.h"

namespace sw {
namespace {

Vec2 (*spriteSizeProvider)(const Sprite&) = nullptr;
TextEngine* textEngine = nullptr;

}  // namespace

// With no provider the size is 0, which Image::Draw takes as unknown: it then keeps the whole
// rectangle and the whole picture.
Vec2 GetSpriteSize(const Sprite& sprite) { return spriteSizeProvider ? spriteSizeProvider(sprite) : Vec2{0}; }
void SetSpriteSizeProvider(Vec2 (*provider)(const Sprite&)) { spriteSizeProvider = provider; }

TextEngine* TextEngine::Current() { return textEngine; }
void TextEngine::SetCurrent(TextEngine* engine) { textEngine = engine; }

void Image::Draw(std::vector<InterfaceDraw>& draws, const Rect& screenRect, float alpha, float scale) const {
    InterfaceDraw draw;
    draw.rect = screenRect;
    draw.color = color * tint * Color{1, 1, 1, alpha};
    // The draw list counts degrees clockwise on screen, against the sense of the element's angle,
    // hence the sign.
    draw.rotation = -GetObject().GetEulerAngles().z;
    if (preserveAspect && sprite && type != Type::Sliced) {
        const Vec2 native = GetSpriteSize(sprite);
        if (native.x > 0 && native.y > 0) {
            // The smaller ratio fits both sides: a 200x100 picture in a 100x100 rectangle gives
            // min(0.5, 1) = 0.5, so it is drawn 100x50 in the middle.
            const float fit = std::min(screenRect.width / native.x, screenRect.height / native.y);
            const Vec2 size = native * fit;
            draw.rect = Rect::At(screenRect.Center() - size * 0.5f, size);
        }
    } else if (cropToFill && sprite && type == Type::Simple && screenRect.width > 0 && screenRect.height > 0) {
        const Vec2 native = GetSpriteSize(sprite);
        if (native.x > 0 && native.y > 0) {
            const float ratio = (screenRect.width / screenRect.height) / (native.x / native.y);
            // Wider than the picture: its top and bottom are cut; narrower: its sides.
            const Vec2 shown = ratio > 1 ? Vec2{1, 1 / ratio} : Vec2{ratio, 1};
            // A square picture in a 200x100 rectangle has ratio 2, so shown is (1, 0.5) and uv is
            // (0, 0.25, 1, 0.5): the middle half of its height.
            draw.uv = {(1 - shown.x) * 0.5f, (1 - shown.y) * 0.5f, shown.x, shown.y};
        }
    }
    // The fill cuts draw.rect, which preserveAspect may have shrunk already. It also overwrites
    // uv, which cannot clash with cropToFill because that applies to the Simple type alone.
    if (type == Type::Filled) {
        const float share = Clamp01(fillAmount);
        if (fillMethod == FillMethod::Horizontal) {
            const float width = draw.rect.width * share;
            if (fillFromEnd) {
                // Rectangle and uv are cut by the same share, so the picture is uncovered and not
                // squeezed. At width 100 and share 0.3, x moves by 70 and uv starts at 0.7.
                draw.rect.x += draw.rect.width - width;
                draw.uv = {1 - share, 0, share, 1};
            } else {
                draw.uv = {0, 0, share, 1};
            }
            draw.rect.width = width;
        } else if (fillMethod == FillMethod::Vertical) {
            // The fill grows from the bottom of the screen rectangle, whose y runs downwards.
            const float height = draw.rect.height * share;
            if (fillFromEnd) {
                draw.uv = {0, 0, 1, share};
            } else {
                draw.rect.y += draw.rect.height - height;
                draw.uv = {0, 1 - share, 1, share};
            }
            draw.rect.height = height;
        } else {
            draw.radialFill = share;
        }
        if (share <= 0) return;
    }
    if (sprite) {
        draw.kind = InterfaceDraw::Kind::Picture;
        draw.sprite = sprite;
        if (type == Type::Sliced) {
            draw.slices = slices;
            // The lower bound keeps a slicePixelsPerUnit of 0 from dividing by zero.
            draw.sliceScale = scale / std::max(slicePixelsPerUnit, 1e-3f);
        }
    } else {
        draw.kind = InterfaceDraw::Kind::Shape;
        // Without a bottom colour both ends of the gradient are the same, which gives a flat fill.
        draw.bottomColor = (bottomColor ? *bottomColor : color) * tint * Color{1, 1, 1, alpha};
        draw.cornerRadius = cornerRadius * scale;
        draw.borderWidth = borderWidth * scale;
        draw.borderColor = borderColor * Color{1, 1, 1, alpha};
    }
    // Both have to be clear before the draw is dropped, so that a shape with no fill still shows
    // its border.
    if (draw.color.a <= 0.002f && draw.borderColor.a <= 0.002f) return;
    draws.push_back(draw);
}

Vec2 Image::GetPreferredSize() const { return sprite ? GetSpriteSize(sprite) : Vec2{0}; }

void Text::SetText(std::string newText) {
    // The same string must be parsed again if it was last set as plain text, since its tags then
    // stood as characters.
    if (newText == text && !plain) return;
    text = std::move(newText);
    plain = false;
    runs = ParseRichText(text);
    // Only a text with links takes touches; others let them through to what lies behind. This
    // replaces any value set on raycastTarget before.
    raycastTarget = std::ranges::any_of(runs, [](const TextRun& run) { return !run.link.empty(); });
    // No real box or limit is negative, so these values force the next Fit and GetPreferredSize to
    // measure again.
    fittedBox = Vec2{-1};
    preferredFor = Vec3{-1};
}

void Text::SetPlainText(std::string newText) {
    if (newText == text && plain) return;
    text = std::move(newText);
    plain = true;
    runs = {TextRun{text}};
    raycastTarget = false;
    fittedBox = Vec2{-1};
    preferredFor = Vec3{-1};
}

bool Text::Overflows() const { return !measure.fits; }

Vec2 Text::GetPreferredSize() const {
    TextEngine* engine = TextEngine::Current();
    if (!engine || runs.empty()) return Vec2{0};
    const float width = GetRectTransform().GetSize().x;
    // A width of 1 or less counts as not laid out yet; wrapping to it would give a very tall,
    // narrow text.
    const float limit = style.wrap && width > 1 ? width : std::numeric_limits<float>::infinity();
    // Layout asks every frame; the answer changes only with the text, its size or the width it may take.
    const Vec3 asked{limit, style.size, style.bold ? 1.f : 0.f};
    if (asked != preferredFor) {
        preferred = engine->Measure(runs, style, style.size, limit).size;
        preferredFor = asked;
    }
    return preferred;
}

void Text::Fit(Vec2 box) {
    // Compares with the style's size and not the fitted one, so a shrunken text is not measured
    // again each frame.
    if (box == fittedBox && fittedFor == style.size) return;
    fittedBox = box;
    fittedFor = style.size;
    // Starts from the full size each time, so that a text shrunk for a small box grows back in a
    // larger one.
    fittedSize = style.size;
    TextEngine* engine = TextEngine::Current();
    if (!engine || runs.empty()) {
        measure = {};
        return;
    }
    const float limit = style.wrap ? box.x : std::numeric_limits<float>::infinity();
    // Half a unit of tolerance keeps rounding in the measurement from shrinking a text that fits.
    const auto fits = [&](const TextMeasure& found) {
        return found.size.x <= box.x + 0.5f && found.size.y <= box.y + 0.5f;
    };
    measure = engine->Measure(runs, style, fittedSize, limit);
    while (style.autoSize && !fits(measure) && fittedSize > style.minimumSize) {
        // Steps down by 2 and stops exactly at the minimum: from 25 with a minimum of 20 it tries
        // 23, 21 and 20.
        fittedSize = std::max(style.minimumSize, fittedSize - 2);
        measure = engine->Measure(runs, style, fittedSize, limit);
    }
    measure.fits = fits(measure);
}

std::string Text::LinkAt(Vec2 local) const {
    const Rect& own = GetRectTransform().GetRect();
    // Link boxes count from the top left with y downwards, while the element's space has y
    // upwards. With a top edge at 20, a point at y 15 becomes 5.
    const Vec2 fromTopLeft{local.x - own.x, own.Max().y - local.y};
    for (const auto& [id, boxes] : measure.links) {
        for (const auto& [low, high] : boxes) {
            if (fromTopLeft.x >= low.x && fromTopLeft.y >= low.y && fromTopLeft.x <= high.x &&
                fromTopLeft.y <= high.y) {
                return id;
            }
        }
    }
    return {};
}

void Text::OnPointerClick(PointerEvent& event) {
    const std::string link = LinkAt(GetRectTransform().ScreenToLocal(event.position));
    if (!link.empty()) onLinkTapped.Raise(link);
}

void Text::Draw(std::vector<InterfaceDraw>& draws, const Rect& screenRect, float alpha, float scale) const {
    if (runs.empty()) return;
    InterfaceDraw draw;
    draw.kind = InterfaceDraw::Kind::Text;
    draw.rect = screenRect;
    draw.rotation = -GetObject().GetEulerAngles().z;
    draw.color = color * tint * Color{1, 1, 1, alpha};
    if (draw.color.a <= 0.002f) return;
    // The draw points into this text, so the list must be used before the text changes or is
    // destroyed.
    draw.runs = &runs;
    draw.style = &style;
    // Before the first Fit the fitted size is 0, and the style's own size stands in.
    draw.fontSize = (fittedSize > 0 ? fittedSize : style.size) * scale;
    draws.push_back(draw);
}

namespace {

std::optional<Color> ParseColor(std::string_view text) {
    if (!text.empty() && text.front() == '"') text = text.substr(1, text.size() >= 2 ? text.size() - 2 : 0);
    if (text.empty() || text.front() != '#' || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t value = 0;
    // The whole rest must be hexadecimal: parsing stops early at a wrong digit, and the end check
    // then refuses the colour.
    const auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), value, 16);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    if (text.size() == 7) return Rgb(value);
    // Eight digits end in the alpha: #FF000080 gives the colour 0xFF0000 and 128 / 255, about 0.5.
    return Rgb(value >> 8, static_cast<float>(value & 0xFF) / 255);
}

std::string Unquote(std::string_view text) {
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
    return std::string(text);
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text) {
    struct Open {
        std::string tag;
        TextRun style;
    };
    std::vector<Open> stack;
    TextRun current;
    std::vector<TextRun> runs;
    const auto flush = [&] {
        if (!current.text.empty()) runs.push_back(current);
        current.text.clear();
    };
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t close = text[i] == '<' ? text.find('>', i) : std::string_view::npos;
        // A '<' with no '>' after it is an ordinary character.
        if (close == std::string_view::npos) {
            current.text += text[i++];
            continue;
        }
        const std::string_view tag = text.substr(i + 1, close - i - 1);
        const std::size_t equals = tag.find('=');
        const std::string_view name = tag.substr(0, equals);
        const std::string_view argument = equals == std::string_view::npos ? "" : tag.substr(equals + 1);
        TextRun next = current;
        next.text.clear();
        bool known = true;
        if (name.starts_with('/')) {
            const std::string_view closing = name.substr(1);
            const auto open =
                std::find_if(stack.rbegin(), stack.rend(), [&](const Open& each) { return each.tag == closing; });
            if (open == stack.rend()) {
                known = false;
            } else {
                next = open->style;
                // Closing a tag also drops the tags opened after it: in <b>x<size=50%>y</b>z, the
                // z is neither bold nor small. The style is copied first because the erase
                // destroys it.
                stack.erase(std::next(open).base(), stack.end());
            }
        } else if (name == "b") {
            next.bold = true;
        } else if (name == "color" && ParseColor(argument)) {
            next.color = ParseColor(argument);
        } else if (name == "gradient") {
            const std::size_t comma = argument.find(',');
            const auto top = ParseColor(argument.substr(0, comma));
            const auto bottom = comma == std::string_view::npos ? std::nullopt : ParseColor(argument.substr(comma + 1));
            if (top && bottom) {
                next.color = top;
                next.gradientBottom = bottom;
            } else {
                known = false;
            }
        } else if (name == "size" && argument.ends_with('%')) {
            float percent = 0;
            const auto [end, error] = std::from_chars(argument.data(), argument.data() + argument.size() - 1, percent);
            known = error == std::errc{} && percent > 0;
            // Sizes multiply when nested: 50% inside 120% gives 0.6.
            if (known) next.sizeScale = current.sizeScale * percent / 100;
        } else if (name == "link" && !argument.empty()) {
            next.link = Unquote(argument);
        } else {
            known = false;
        }
        if (!known) {
            // An unknown tag joins the current run with its brackets, and the style stays as it
            // was.
            current.text += text.substr(i, close - i + 1);
            i = close + 1;
            continue;
        }
        // Saves the style from before the tag, which its closing tag brings back.
        if (!name.starts_with('/')) stack.push_back({std::string(name), current});
        flush();
        // The saved style still holds the text from before its tag. Putting back the flushed,
        // empty text keeps the x in x<b>y</b>z from appearing again before the z.
        const std::string keep = std::move(current.text);
        current = next;
        current.text = keep;
        i = close + 1;
    }
    flush();
    return runs;
}

}  // namespace sw
