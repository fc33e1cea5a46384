#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/math/Math.h"
#include "platform/render/Bitmap.h"

namespace sw {

enum class TextureFormat {
    Rgba8,  // colour with alpha
    R8,     // one channel of data, such as the distance fields of glyphs
    Depth,  // the depth of a drawn scene
};

struct TextureOptions {
    bool srgb = true;  // the texels are screen colours, turned to linear light when sampled (Rgba8 only)
    bool repeat = false;
    bool mipmaps = false;
    bool nearest = false;  // no filtering: pixel art, data
};

// A picture that shaders sample. Its pixels live in memory, where the CPU may draw into them, and reach the GPU before
// the next draw that uses them; textures that only the GPU draws into (those of render textures) have none in memory.
// Textures may be made before there is a window: they go to the GPU when first drawn.
class Texture {
public:
    Texture(Vec2i size, TextureFormat format, TextureOptions options = {});
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    static std::shared_ptr<Texture> FromImage(const Bitmap& image, TextureOptions options = {});
    // Reads a PNG or SVG file (an SVG at the given height). Throws, naming the file, when it cannot be read.
    static std::shared_ptr<Texture> Load(const std::filesystem::path& path, TextureOptions options = {},
                                         int svgHeight = 0);

    Vec2i GetSize() const { return size; }
    TextureFormat GetFormat() const { return format; }
    const TextureOptions& GetOptions() const { return options; }

    // The pixels in memory, rows from the top, 4 or 1 bytes each; empty for a texture of the GPU alone.
    std::uint8_t* GetPixels() { return pixels.empty() ? nullptr : pixels.data(); }
    const std::uint8_t* GetPixels() const { return pixels.empty() ? nullptr : pixels.data(); }
    // Copies a block of pixels in (a row of the source is `sourceStride` bytes long) and marks it for the GPU.
    void Write(Vec2i at, Vec2i blockSize, const std::uint8_t* source, int sourceStride);
    // Marks the whole picture for the GPU after a change made through GetPixels.
    void MarkChanged();

    // The drawing layer's side: the GL texture, uploaded or allocated first when needed.
    unsigned Prepare();

private:
    friend class RenderTexture;
    struct GpuOnly {};
    Texture(Vec2i size, TextureFormat format, TextureOptions options, GpuOnly);

    Vec2i size;
    TextureFormat format;
    TextureOptions options;
    std::vector<std::uint8_t> pixels;
    Vec2i dirtyMin{0}, dirtyMax{0};  // the block that the GPU has not seen; empty when min reaches max
    unsigned handle = 0;
    std::uint64_t generation = 0;
};

// A picture that a camera draws into, with the depth of what it drew. Used for pictures of models shown by the
// interface, and by cameras that feed materials.
class RenderTexture {
public:
    explicit RenderTexture(Vec2i size, bool withDepth = true);
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    Vec2i GetSize() const { return size; }
    // Makes new textures of the new size: what was drawn is lost.
    void SetSize(Vec2i newSize);
    const std::shared_ptr<Texture>& GetColorTexture() const { return color; }
    // Null without depth.
    const std::shared_ptr<Texture>& GetDepthTexture() const { return depth; }

    // Reads what was drawn back into memory. Needs the window's context.
    Bitmap Read();

    // The drawing layer's side: the framebuffer, made first when needed.
    unsigned Prepare();

private:
    void Make();

    Vec2i size;
    bool withDepth;
    std::shared_ptr<Texture> color, depth;
    unsigned framebuffer = 0;
    std::uint64_t generation = 0;
};

}  // namespace sw
