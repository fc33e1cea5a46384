/*
 * Moves pictures between files, SDL surfaces and a plain RGBA byte buffer. Loading draws or
 * decodes a source into a surface, which FromSurface converts to one byte order, copies out and
 * frees; saving wraps the buffer in a surface without copying it. Failures of reading, converting
 * and writing are thrown as runtime_error.
 */
#include "platform/render/Bitmap.h"

#include <cstring>
#include <stdexcept>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

namespace sw {
namespace {

// Clamps first, so that a channel outside 0 to 1 does not wrap round in the byte; 0.5 gives 127.5,
// which rounds to 128.
std::uint8_t ToByte(float channel) { return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255)); }

Bitmap FromSurface(SDL_Surface* loaded, const std::string& what) {
    if (!loaded) throw std::runtime_error("Cannot read the picture " + what + ": " + IMG_GetError());
    // Packed ABGR lies in memory as R, G, B, A on a little-endian machine, the order in which
    // GetPixel reads.
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (!converted) throw std::runtime_error("Cannot convert the picture " + what + ": " + SDL_GetError());
    Bitmap image;
    image.size = {converted->w, converted->h};
    image.pixels.resize(static_cast<std::size_t>(converted->w) * converted->h * 4);
    SDL_LockSurface(converted);
    // Row by row, because a surface's pitch may be larger than width × 4.
    for (int y = 0; y < converted->h; ++y) {
        std::memcpy(image.At(0, y), static_cast<const std::uint8_t*>(converted->pixels) + y * converted->pitch,
                    static_cast<std::size_t>(converted->w) * 4);
    }
    SDL_UnlockSurface(converted);
    SDL_FreeSurface(converted);
    return image;
}

SDL_Surface* LoadSvg(SDL_RWops* source, int height) {
    return height > 0 ? IMG_LoadSizedSVG_RW(source, 0, height) : IMG_LoadSVG_RW(source);
}

}  // namespace

Bitmap::Bitmap(Vec2i size, Color fill) : size(size) {
    // A negative side counts as 0 here, so the buffer is empty, while size keeps the value given.
    pixels.resize(static_cast<std::size_t>(std::max(size.x, 0)) * std::max(size.y, 0) * 4);
    const std::uint8_t value[4] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
    for (std::size_t i = 0; i < pixels.size(); i += 4) std::memcpy(pixels.data() + i, value, 4);
}

Bitmap Bitmap::Load(const std::filesystem::path& path, int svgHeight) {
    SDL_RWops* source = SDL_RWFromFile(path.c_str(), "rb");
    if (!source) throw std::runtime_error("Cannot read the picture " + path.string() + ": " + SDL_GetError());
    const bool svg = path.extension() == ".svg";
    // The 0 leaves the source open after decoding, so it is closed once below, on success and on
    // failure alike.
    SDL_Surface* surface = svg ? LoadSvg(source, svgHeight) : IMG_Load_RW(source, 0);
    SDL_RWclose(source);
    return FromSurface(surface, path.string());
}

Bitmap Bitmap::FromSvg(std::string_view svg, int height) {
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* surface = LoadSvg(source, height);
    SDL_RWclose(source);
    return FromSurface(surface, "given as SVG text");
}

void Bitmap::SavePng(const std::filesystem::path& path) const {
    if (IsEmpty()) throw std::runtime_error("An empty picture cannot be written to " + path.string());
    // The surface borrows the pixels, so it must be freed while this bitmap still holds them.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), size.x, size.y,
                                                              32, size.x * 4, SDL_PIXELFORMAT_ABGR8888);
    const bool written = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!written) throw std::runtime_error("Cannot write the picture " + path.string() + ": " + IMG_GetError());
}

// There is no range check: x and y must lie inside the picture.
Color Bitmap::GetPixel(int x, int y) const {
    const std::uint8_t* pixel = At(x, y);
    return {pixel[0] / 255.f, pixel[1] / 255.f, pixel[2] / 255.f, pixel[3] / 255.f};
}

void Bitmap::SetPixel(int x, int y, Color color) {
    std::uint8_t* pixel = At(x, y);
    pixel[0] = ToByte(color.r);
    pixel[1] = ToByte(color.g);
    pixel[2] = ToByte(color.b);
    pixel[3] = ToByte(color.a);
}

}  // namespace sw
