/*
 * Keeps images in memory and mirrors them to GL textures when they are needed. Constructing or
 * writing a Texture makes no GL call; Write and MarkChanged only widen a dirty rectangle, and
 * Prepare creates the GL texture or sends that rectangle. Each GL handle is stored with the
 * generation of its context, so after a loss Prepare makes it anew from the pixels in memory. A
 * RenderTexture wraps textures without such pixels in a framebuffer, so its contents do not
 * survive a loss.
 */
#include "platform/render/Texture.h"

#include <cstring>
#include <stdexcept>

#include "platform/render/Gl.h"

namespace sw {
namespace {

int BytesPerPixel(TextureFormat format) { return format == TextureFormat::R8 ? 1 : 4; }

}  // namespace

Texture::Texture(Vec2i size, TextureFormat format, TextureOptions options)
    : size(size), format(format), options(options) {
    if (size.x <= 0 || size.y <= 0) throw std::invalid_argument("A texture needs a size above zero");
    if (format == TextureFormat::Depth) throw std::invalid_argument("Only render textures have depth textures");
    // The pixels start as zeros, which is transparent black in Rgba8.
    pixels.resize(static_cast<std::size_t>(size.x) * size.y * BytesPerPixel(format));
    dirtyMax = size;
}

// Leaves pixels empty, which is how the other methods recognise such a texture: Write refuses it
// and Prepare only allocates storage. The size is not checked here; RenderTexture does that.
Texture::Texture(Vec2i size, TextureFormat format, TextureOptions options, GpuOnly)
    : size(size), format(format), options(options) {}

Texture::~Texture() {
    // A handle from an earlier context is left alone, since the same number may by now name
    // another texture.
    if (handle && gl::ContextLive(generation)) glDeleteTextures(1, &handle);
}

std::shared_ptr<Texture> Texture::FromImage(const Bitmap& image, TextureOptions options) {
    auto texture = std::make_shared<Texture>(image.size, TextureFormat::Rgba8, options);
    // The texture's buffer was sized from image.size, so the image must hold no more than four
    // bytes per pixel of that size.
    std::memcpy(texture->pixels.data(), image.pixels.data(), image.pixels.size());
    return texture;
}

std::shared_ptr<Texture> Texture::Load(const std::filesystem::path& path, TextureOptions options, int svgHeight) {
    return FromImage(Bitmap::Load(path, svgHeight), options);
}

// The stride is in bytes from one source row to the next, so a block can be cut out of a wider
// image.
void Texture::Write(Vec2i at, Vec2i blockSize, const std::uint8_t* source, int sourceStride) {
    if (pixels.empty()) throw std::logic_error("This texture has no pixels in memory");
    if (at.x < 0 || at.y < 0 || at.x + blockSize.x > size.x || at.y + blockSize.y > size.y) {
        throw std::out_of_range("The block does not fit in the texture");
    }
    const int bytes = BytesPerPixel(format);
    for (int y = 0; y < blockSize.y; ++y) {
        std::memcpy(pixels.data() + ((static_cast<std::size_t>(at.y) + y) * size.x + at.x) * bytes,
                    source + static_cast<std::ptrdiff_t>(y) * sourceStride,
                    static_cast<std::size_t>(blockSize.x) * bytes);
    }
    // An empty rectangle is replaced, not merged, or its corner at 0, 0 would stretch the upload.
    // Otherwise both are joined: 4 by 4 at (10, 10) and 8 by 8 at (30, 12) give (10, 10) to (38,
    // 20), including the unchanged pixels between.
    if (glm::any(glm::greaterThanEqual(dirtyMin, dirtyMax))) {
        dirtyMin = at;
        dirtyMax = at + blockSize;
    } else {
        dirtyMin = glm::min(dirtyMin, at);
        dirtyMax = glm::max(dirtyMax, at + blockSize);
    }
}

void Texture::MarkChanged() {
    dirtyMin = Vec2i{0};
    dirtyMax = size;
}

// Returns the handle with all changes sent. The texture is bound on the active unit only when
// something is uploaded, so callers must bind it themselves.
unsigned Texture::Prepare() {
    const bool fresh = !handle || !gl::ContextLive(generation);
    if (fresh) {
        handle = 0;
        glGenTextures(1, &handle);
        generation = gl::ContextGeneration();
        glBindTexture(GL_TEXTURE_2D, handle);
        const GLint wrap = options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        // GLES 3.0 does not filter depth values that are sampled without comparison; a linear
        // filter would make the texture incomplete.
        const bool filtered = !options.nearest && format != TextureFormat::Depth;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filtered ? GL_LINEAR : GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                        !filtered         ? GL_NEAREST
                        : options.mipmaps ? GL_LINEAR_MIPMAP_LINEAR
                                          : GL_LINEAR);
        // Rows are packed without padding. With GL's default of 4, an R8 row 5 pixels wide would
        // be read as 8 bytes.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        const void* data = pixels.empty() ? nullptr : pixels.data();
        switch (format) {
            case TextureFormat::Rgba8:
                // With the sRGB format the GPU converts colours to linear light as it samples
                // them.
                glTexImage2D(GL_TEXTURE_2D, 0, options.srgb ? GL_SRGB8_ALPHA8 : GL_RGBA8, size.x, size.y, 0, GL_RGBA,
                             GL_UNSIGNED_BYTE, data);
                break;
            case TextureFormat::R8:
                glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size.x, size.y, 0, GL_RED, GL_UNSIGNED_BYTE, data);
                break;
            case TextureFormat::Depth:
                glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size.x, size.y, 0, GL_DEPTH_COMPONENT,
                             GL_UNSIGNED_INT, nullptr);
                break;
        }
        if (options.mipmaps && data) glGenerateMipmap(GL_TEXTURE_2D);
        // The whole image has just been sent, so nothing is left to update.
        dirtyMin = dirtyMax = Vec2i{0};
        return handle;
    }
    if (glm::all(glm::lessThan(dirtyMin, dirtyMax)) && !pixels.empty()) {
        glBindTexture(GL_TEXTURE_2D, handle);
        const int bytes = BytesPerPixel(format);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // Lets GL step over the rest of each full row while it reads only the changed block. In an
        // Rgba8 texture 100 wide, a block at (10, 2) starts at byte (2 * 100 + 10) * 4 = 840.
        glPixelStorei(GL_UNPACK_ROW_LENGTH, size.x);
        const Vec2i block = dirtyMax - dirtyMin;
        glTexSubImage2D(GL_TEXTURE_2D, 0, dirtyMin.x, dirtyMin.y, block.x, block.y,
                        format == TextureFormat::R8 ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE,
                        pixels.data() + (static_cast<std::size_t>(dirtyMin.y) * size.x + dirtyMin.x) * bytes);
        // This is global GL state; left set, it would make later uploads of other widths read the
        // wrong rows.
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        if (options.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
        dirtyMin = dirtyMax = Vec2i{0};
    }
    return handle;
}

RenderTexture::RenderTexture(Vec2i size, bool withDepth) : size(size), withDepth(withDepth) {
    if (size.x <= 0 || size.y <= 0) throw std::invalid_argument("A render texture needs a size above zero");
    Make();
}

RenderTexture::~RenderTexture() {
    if (framebuffer && gl::ContextLive(generation)) glDeleteFramebuffers(1, &framebuffer);
}

// Creates only the Texture objects; their GL storage waits for Prepare, so no context is needed
// here.
void RenderTexture::Make() {
    color = std::shared_ptr<Texture>(new Texture(size, TextureFormat::Rgba8, {.srgb = false}, Texture::GpuOnly{}));
    depth = withDepth ? std::shared_ptr<Texture>(new Texture(size, TextureFormat::Depth,
                                                             {.srgb = false, .nearest = true}, Texture::GpuOnly{}))
                      : nullptr;
}

// The textures are replaced, not resized. Whoever holds the old colour texture, such as a
// SpriteFrame, keeps the old picture and must fetch the new one.
void RenderTexture::SetSize(Vec2i newSize) {
    if (newSize == size) return;
    if (newSize.x <= 0 || newSize.y <= 0) throw std::invalid_argument("A render texture needs a size above zero");
    size = newSize;
    if (framebuffer && gl::ContextLive(generation)) glDeleteFramebuffers(1, &framebuffer);
    // Makes the next Prepare build a framebuffer around the new textures.
    framebuffer = 0;
    Make();
}

unsigned RenderTexture::Prepare() {
    // An existing framebuffer is returned without being bound, while a new one is left bound, so
    // callers should bind the result themselves.
    if (framebuffer && gl::ContextLive(generation)) return framebuffer;
    glGenFramebuffers(1, &framebuffer);
    generation = gl::ContextGeneration();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // The attached textures are prepared here as well, so after a loss of context they get new
    // storage along with the framebuffer.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color->Prepare(), 0);
    if (depth) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth->Prepare(), 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("The driver cannot draw into a render texture of this size");
    }
    return framebuffer;
}

Bitmap RenderTexture::Read() {
    Bitmap image(size);
    gl::ReadPixels(Prepare(), size.x, size.y, image.pixels.data());
    return image;
}

}  // namespace sw
