#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Math.h"

namespace sw {

// A picture in memory: RGBA with 8 bits a channel, straight alpha, rows from the top.
struct Bitmap {
    Vec2i size{0};
    std::vector<std::uint8_t> pixels;

    Bitmap() = default;
    explicit Bitmap(Vec2i size, Color fill = kClear);

    // Reads a PNG or an SVG file. An SVG is drawn at the given height in pixels (its width follows), or at its own
    // size when that is 0. Throws, naming the file, when it cannot be read.
    static Bitmap Load(const std::filesystem::path& path, int svgHeight = 0);
    // An SVG document held in memory, drawn the same way.
    static Bitmap FromSvg(std::string_view svg, int height = 0);
    // Throws, naming the file, when it cannot be written.
    void SavePng(const std::filesystem::path& path) const;

    bool IsEmpty() const { return size.x <= 0 || size.y <= 0; }
    std::uint8_t* At(int x, int y) { return pixels.data() + (static_cast<std::size_t>(y) * size.x + x) * 4; }
    const std::uint8_t* At(int x, int y) const {
        return pixels.data() + (static_cast<std::size_t>(y) * size.x + x) * 4;
    }
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
};

}  // namespace sw
