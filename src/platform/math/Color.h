/*
 * Holds a colour as four floats, with channel-by-channel arithmetic that works at compile time,
 * and builds one from a hex number. No operation clamps, so a sum or a brightening can leave the
 * range from 0 to 1.
 */
#pragma once

#include <cstdint>

#include "platform/math/Math.h"

namespace sw {

// A colour as the screen shows it (sRGB), with straight alpha. Every channel runs from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Darker below 1, brighter above.
    constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }
    constexpr Vec3 ToVec3() const { return {r, g, b}; }
    constexpr Vec4 ToVec4() const { return {r, g, b, a}; }

    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    // Scales alpha as well, unlike Shaded, which keeps it.
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    constexpr bool operator==(const Color&) const = default;
};

// The colour 0xRRGGBB.
constexpr Color Rgb(std::uint32_t hex, float alpha = 1) {
    // For 0xFF8000 the shifts by 16, 8 and 0 give 255, 128 and 0, so r is 1, g about 0.502 and b
    // 0.
    const auto channel = [hex](int shift) { return static_cast<float>((hex >> shift) & 0xFF) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
}

inline constexpr Color kWhite = Rgb(0xFFFFFF);
inline constexpr Color kBlack = Rgb(0x000000);
inline constexpr Color kClear = Rgb(0x000000, 0);

}  // namespace sw
