/*
 * Computes the colour of a fish's skin at a point and bakes it into a texture. ColorAt starts from
 * belly, side and back and lays one pattern after another over the result, so a later step covers
 * an earlier one. PaintBitmap calls it for the pixels of the body strip, and Paint turns that
 * bitmap into a mipmapped texture. The painter keeps a reference to its profile, which must
 * outlive it. The scatter of spots and patches is seeded from the species' name, so repainting
 * gives the same skin.
 */
#include "content/models/SkinPainter.h"

#include <cmath>

#include "platform/render/Texture.h"

namespace sw::content {
namespace {

Color Mix(Color a, Color b, float share) {
    share = std::clamp(share, 0.f, 1.f);
    return a * (1 - share) + b * share;
}

// Eases from 0 at edge0 to 1 at edge1 and stays flat outside them; 1 - Smooth(...) of a distance
// gives a mark that fades at its rim. The edges must differ, since their gap is the divisor.
float Smooth(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.f, 1.f);
    return t * t * (3 - 2 * t);
}

// A number in [0, 1) for a cell of a grid: spots and patches fall in the same places every time.
float Hash(int x, int y, int seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                      static_cast<std::uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    // The mask keeps 24 bits, which a float holds exactly, so the largest result is
    // 16777215/16777216 and never rounds up to 1.
    return static_cast<float>((h ^ (h >> 16)) & 0xFFFFFF) / static_cast<float>(0x1000000);
}

// Smooth noise, for patches.
float Noise(float x, float y, int seed) {
    // Rounds down rather than towards zero, so that cells keep their width below zero: -0.3
    // belongs to cell -1, at 0.7 of its width.
    const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(ix), fy = y - static_cast<float>(iy);
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const float top = Hash(ix, iy, seed) * (1 - sx) + Hash(ix + 1, iy, seed) * sx;
    const float bottom = Hash(ix, iy + 1, seed) * (1 - sx) + Hash(ix + 1, iy + 1, seed) * sx;
    return top * (1 - sy) + bottom * sy;
}

// The cast to an unsigned byte gives the same seed whether char is signed or not, and the mask
// keeps the result non-negative.
int Seed(const std::string& name) {
    std::uint32_t seed = 17;
    for (const char c : name) seed = seed * 31 + static_cast<std::uint8_t>(c);
    return static_cast<int>(seed & 0x7FFFFFFF);
}

}  // namespace

Color SkinPainter::ColorAt(float t, float angle) const {
    const SkinPattern& skin = profile.skin;
    const float h = std::cos(angle);             // 1 on the back, -1 on the belly
    const bool blindSide = std::sin(angle) > 0;  // a flatfish lies on its right side
    const int seed = Seed(profile.name);
    // Back, side and belly.
    Color color = Mix(skin.belly, skin.side, Smooth(skin.bellyLine - 0.18f, skin.bellyLine + 0.18f, h));
    color = Mix(color, skin.back, Smooth(skin.backLine - 0.25f, skin.backLine + 0.25f, h));
    if (profile.flatfish && blindSide) return Rgb(0xF0ECE2);
    if (skin.headTo > 0) color = Mix(skin.headColor, color, Smooth(skin.headTo * 0.7f, skin.headTo * 1.2f, t));
    if (skin.bandWidth > 0) {
        color = Mix(color, skin.bandColor,
                    0.8f * (1 - Smooth(skin.bandWidth * 0.3f, skin.bandWidth * 0.5f, std::abs(h - skin.bandHeight))));
    }
    for (const float stripe : skin.stripes) {
        const float wave = stripe + 0.04f * std::sin(t * 9);
        color = Mix(color, skin.stripeColor,
                    0.85f * (1 - Smooth(skin.stripeWidth * 0.35f, skin.stripeWidth * 0.6f, std::abs(h - wave))));
    }
    if (skin.patches > 0) {
        // Both flanks share the same h; the sine term moves the noise apart on them, or their
        // patches would mirror each other.
        const float x = t * skin.patches * 2.2f, y = (h + 1) * skin.patches * 0.6f + std::sin(angle) * 0.5f;
        color = Mix(color, skin.patchColor, Smooth(0.5f, 0.56f, Noise(x, y, seed)));
        color = Mix(color, skin.patchColor2, Smooth(0.66f, 0.7f, Noise(x * 1.3f + 7, y * 1.3f, seed + 1)));
    }
    if (skin.bars > 0 && t > 0.14f && t < 0.92f) {
        // The phase runs from 0 to 1 over each bar's share of the body, with the bar at 0.5. With
        // 5 bars, t 0.53 is halfway along, which gives 2.5, so phase 0.5: the middle of the third
        // bar.
        const float phase = std::fmod((t - 0.14f) / 0.78f * static_cast<float>(skin.bars), 1.f);
        const float bar = 1 - Smooth(skin.barWidth * 0.35f, skin.barWidth * 0.5f, std::abs(phase - 0.5f));
        color = Mix(color, skin.barColor, bar * Smooth(skin.bellyLine - 0.1f, skin.bellyLine + 0.4f, h) * 0.85f);
    }
    if (skin.waves > 0 && h > skin.backLine - 0.25f) {
        const float line = std::sin(t * skin.waves * 2 * kPi + std::sin(h * 11 + t * 5) * 2.2f);
        color = Mix(color, skin.back.Shaded(0.35f),
                    Smooth(0.55f, 0.75f, line) * Smooth(skin.backLine - 0.25f, skin.backLine + 0.1f, h));
    }
    if (skin.scales > 0 && h > -0.75f) {
        const float sx = t * 46;
        const float sy = (h + 1) * 9 + (static_cast<int>(sx) % 2 ? 0.5f : 0.f);
        const float fx = sx - std::floor(sx), fy = sy - std::floor(sy);
        const float arc = std::abs(std::sqrt(fx * fx + (fy - 0.5f) * (fy - 0.5f)) - 0.72f);
        color = Mix(color, color.Shaded(0.55f), skin.scales * 0.6f * (1 - Smooth(0.04f, 0.11f, arc)));
    }
    if (skin.lateralLine != 0 && t > 0.12f) {
        const float line = 0.2f + 0.12f * std::sin(t * kPi);
        const float on = 1 - Smooth(0.015f, 0.035f, std::abs(h - line));
        const Color mark = skin.lateralLine > 0 ? color.Shaded(0.5f) : Mix(color, kWhite, 0.7f);
        color = Mix(color, mark, on * std::abs(skin.lateralLine));
    }
    if (skin.spots > 0 && h > skin.spotsBelow && t > 0.1f) {
        // Spots in a jittered grid, the cells as tall as they are long on the body.
        const float across = std::max(profile.depth, 0.15f) * 1.6f;
        const float x = t * skin.spots, y = (h + 1) / 2 * skin.spots * across + (blindSide ? 13.f : 0.f);
        const float radius = skin.spotSize * skin.spots;
        float nearest = 10;
        // Jitter puts a spot between 0.2 and 0.8 of its cell, so the nearest one may belong to a
        // neighbour. Looking in the point's own cell alone would cut spots off at the cell
        // borders.
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                const int cx = static_cast<int>(std::floor(x)) + dx, cy = static_cast<int>(std::floor(y)) + dy;
                const float px = static_cast<float>(cx) + 0.2f + 0.6f * Hash(cx, cy, seed);
                const float py = static_cast<float>(cy) + 0.2f + 0.6f * Hash(cx, cy, seed + 5);
                nearest = std::min(nearest, std::hypot(x - px, y - py));
            }
        }
        const float fade = Smooth(skin.spotsBelow, skin.spotsBelow + 0.2f, h);
        if (skin.spotHalo.a > 0) {
            color = Mix(color, skin.spotHalo, fade * (1 - Smooth(radius * 1.5f, radius * 1.8f, nearest)));
        }
        color = Mix(color, skin.spotColor, fade * (1 - Smooth(radius * 0.85f, radius, nearest)));
    }
    return color.WithAlpha(1);
}

Bitmap SkinPainter::PaintBitmap() const {
    Bitmap picture{kSize, kWhite};
    for (int y = 0; y < kSize.y; ++y) {
        const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(kSize.y);
        for (int x = 0; x < kSize.x; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(kSize.x);
            // Painting runs a little past kBodyU, repeating the colour of t 1, so that filtering
            // at the tail's root does not draw in white. Of 256 columns, 0 to 235 are painted and
            // 236 to 255 stay white.
            if (u > kBodyU + 0.02f) continue;
            picture.SetPixel(x, y, ColorAt(std::min(u / kBodyU, 1.f), 2 * kPi * v));
        }
    }
    return picture;
}

std::shared_ptr<Texture> SkinPainter::Paint() const { return Texture::FromImage(PaintBitmap(), {.mipmaps = true}); }

}  // namespace sw::content
