/*
 * Collects plain, picture and glyph quads on the CPU and draws them over the default framebuffer
 * in the order they came. The Add methods end in AddQuad, which culls against the clip, extends or
 * starts a batch and appends four vertices. Flush sizes the GL objects through Gpu::Prepare,
 * uploads the vertices and issues one indexed draw per batch. The quad counter ties these
 * together: it marks where a batch starts and sizes the index buffer, so it is reset along with
 * vertices and batches. The clip stack survives a flush and is emptied by EndFrame.
 */
#include "platform/render/InterfaceBatch.h"

#include <chrono>
#include <cmath>
#include <utility>

#include "common/Clock.h"
#include "platform/render/Gl.h"
#include "platform/render/Program.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shader.h"
#include "platform/text/Font.h"

namespace sw {
namespace {

// Red goes into the lowest byte, so on a little-endian machine memory holds r, g, b, a, the order
// the byte attributes read. Opaque (1, 0.5, 0) becomes 255, 128, 0, 255, or 0xFF0080FF.
std::uint32_t Pack(Color color) {
    const auto byte = [](float channel) { return static_cast<std::uint32_t>(std::lround(Clamp01(channel) * 255)); };
    return byte(color.r) | byte(color.g) << 8 | byte(color.b) << 16 | byte(color.a) << 24;
}

// Floats, because the kind travels as a one-float vertex attribute; it is the same at all four
// corners, so interpolation leaves it unchanged.
constexpr float kRectKind = 0, kImageKind = 1, kGlyphKind = 2;

}  // namespace

struct InterfaceBatch::Vertex {
    Vec2 position;
    Vec2 uv;
    Vec2 local;  // from the quad's centre, in pixels
    std::uint32_t color;
    std::uint32_t border;
    // For pictures the last component carries the radial share instead, see AddImage.
    Vec4 shape;  // half width, half height, corner radius, border width
    float kind;
};

struct InterfaceBatch::Batch {
    // Either stays null until a quad needs it, so a batch begun by plain rectangles can still take
    // up a page of each sort.
    std::shared_ptr<Texture> image, glyphs;
    Rect clip;
    bool clipped = false;
    std::size_t firstQuad = 0, quadCount = 0;
};

struct InterfaceBatch::Gpu {
    std::uint64_t generation = 0;
    unsigned vertexArray = 0, vertexBuffer = 0, indexBuffer = 0;
    std::size_t vertexCapacity = 0, quadCapacity = 0;
    std::shared_ptr<Shader> shader;
    std::shared_ptr<Texture> white;

    // Names from a lost context are not deleted, since the same numbers may belong to other
    // objects in the new one.
    ~Gpu() {
        if (vertexArray && gl::ContextLive(generation)) {
            glDeleteVertexArrays(1, &vertexArray);
            glDeleteBuffers(1, &vertexBuffer);
            glDeleteBuffers(1, &indexBuffer);
        }
    }

    void Prepare(std::size_t quads) {
        // First use, or a new context: the old names are overwritten, and the zeroed capacities
        // make both buffers get storage again.
        if (!vertexArray || !gl::ContextLive(generation)) {
            generation = gl::ContextGeneration();
            glGenVertexArrays(1, &vertexArray);
            glGenBuffers(1, &vertexBuffer);
            glGenBuffers(1, &indexBuffer);
            vertexCapacity = quadCapacity = 0;
            glBindVertexArray(vertexArray);
            glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
            // glVertexAttribPointer records the buffer bound at the time of the call, so the
            // vertex buffer is bound first. Growing it later keeps its name, which leaves these
            // pointers valid.
            const auto attribute = [](int location, int size, GLenum type, bool normalized, std::size_t offset) {
                glEnableVertexAttribArray(location);
                glVertexAttribPointer(location, size, type, normalized ? GL_TRUE : GL_FALSE, sizeof(Vertex),
                                      reinterpret_cast<const void*>(offset));
            };
            attribute(0, 2, GL_FLOAT, false, offsetof(Vertex, position));
            attribute(1, 2, GL_FLOAT, false, offsetof(Vertex, uv));
            attribute(2, 2, GL_FLOAT, false, offsetof(Vertex, local));
            // Normalized bytes reach the shader as 0 to 1.
            attribute(3, 4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, color));
            attribute(4, 4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, border));
            attribute(5, 4, GL_FLOAT, false, offsetof(Vertex, shape));
            attribute(6, 1, GL_FLOAT, false, offsetof(Vertex, kind));
        }
        // The vertex array stores the element buffer binding, so it must be bound before the index
        // upload below.
        glBindVertexArray(vertexArray);
        // The indices depend only on a quad's number, so they are rebuilt only on growth, which at
        // least doubles the capacity.
        if (quads > quadCapacity) {
            quadCapacity = std::max(quads, quadCapacity * 2);
            std::vector<std::uint32_t> indices;
            indices.reserve(quadCapacity * 6);
            for (std::uint32_t q = 0; q < quadCapacity; ++q) {
                // Two triangles over corners ordered top left, bottom left, bottom right, top
                // right: quad 1 gives 4, 5, 6, 4, 6, 7.
                for (const std::uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(q * 4 + k);
            }
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 4), indices.data(),
                         GL_STATIC_DRAW);
        }
    }
};

InterfaceBatch::InterfaceBatch(Renderer& renderer) : renderer(renderer), gpu(std::make_unique<Gpu>()) {
    // One opaque white texel, bound in Flush wherever a batch lacks a picture or a glyph page.
    gpu->white = std::make_shared<Texture>(Vec2i{1, 1}, TextureFormat::Rgba8, TextureOptions{.srgb = false});
    std::fill_n(gpu->white->GetPixels(), 4, std::uint8_t{255});
}

InterfaceBatch::~InterfaceBatch() = default;

Rect InterfaceBatch::GetClip() const {
    // Each stored clip is already cut by those beneath it, so the last one is enough.
    if (!clips.empty()) return clips.back();
    const Vec2 size = renderer.GetScreenSize();
    return {0, 0, size.x, size.y};
}

void InterfaceBatch::PushClip(const Rect& rect) { clips.push_back(GetClip().Intersection(rect)); }

void InterfaceBatch::PopClip() {
    // A pop without a push is ignored.
    if (!clips.empty()) clips.pop_back();
}

void InterfaceBatch::AddQuad(const Rect& rect, const Rect& uv, Color top, Color bottom, Color border, float radius,
                             float borderWidth, float kind, const std::shared_ptr<Texture>& image,
                             const std::shared_ptr<Texture>& glyphs, float turn) {
    if (!renderer.IsDrawing()) return;
    const Rect clip = GetClip();
    // A turned quad may reach as far as its corners swing.
    const float reach = glm::length(rect.Size()) * 0.5f;
    // A 30 by 40 quad has a diagonal of 50, so when turned it is tested as a 50 by 50 square
    // around its centre.
    const Rect extent = turn == 0 ? rect : Rect::At(rect.Center() - Vec2{reach}, Vec2{2 * reach});
    // Leaving here, before anything is counted, keeps batches, quads and vertices in step.
    if (!extent.Overlaps(clip) || (top.a <= 0 && bottom.a <= 0 && (borderWidth <= 0 || border.a <= 0))) return;
    const bool clipped = !clips.empty();
    // A new batch when the pages or the clip differ from the last one's.
    Batch* batch = batches.empty() ? nullptr : &batches.back();
    // Only the last batch is tried, which keeps the drawing order. A page missing on either side
    // is no conflict: picture A, a plain rectangle, a glyph and A again share one batch under one
    // clip, while a picture from another page starts a new one.
    const bool fits = batch && (!image || !batch->image || batch->image == image) &&
                      (!glyphs || !batch->glyphs || batch->glyphs == glyphs) && batch->clipped == clipped &&
                      (!clipped || batch->clip == clip);
    if (!fits) {
        // The batch starts at the current count, before this quad is added to it.
        batches.push_back({nullptr, nullptr, clip, clipped, quads, 0});
        batch = &batches.back();
    }
    if (image) batch->image = image;
    if (glyphs) batch->glyphs = glyphs;
    ++batch->quadCount;
    ++quads;

    const Vec2 half = rect.Size() * 0.5f;
    // The radius is held to half the shorter side: a 20 by 10 quad rounds by at most 5.
    const Vec4 shape{half, std::clamp(radius, 0.f, std::min(half.x, half.y)), borderWidth};
    const std::uint32_t topColor = Pack(top), bottomColor = Pack(bottom), borderColor = Pack(border);
    const Vec2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    // With y running down the screen, this turns clockwise.
    const float cosine = std::cos(glm::radians(turn)), sine = std::sin(glm::radians(turn));
    for (const Vec2 corner : corners) {
        // The unturned offset is stored too, so that it can be compared with the half sizes along
        // the quad's own axes.
        const Vec2 local = (corner - 0.5f) * rect.Size();
        const Vec2 turned{local.x * cosine - local.y * sine, local.x * sine + local.y * cosine};
        vertices.push_back({rect.Center() + turned, uv.Min() + uv.Size() * corner, local,
                            corner.y > 0 ? bottomColor : topColor, borderColor, shape, kind});
    }
}

void InterfaceBatch::AddRect(const Rect& rect, const RectStyle& style) {
    AddQuad(rect, {}, style.color, style.bottomColor.value_or(style.color), style.borderColor, style.cornerRadius,
            style.borderWidth, kRectKind, nullptr, nullptr);
}

void InterfaceBatch::AddImage(const Rect& rect, const SpriteFrame& frame, Color tint, const Rect& part,
                              float cornerRadius, float radialFill, float turn) {
    if (!frame || radialFill <= 0) return;
    // Turns shares of the frame into page coordinates: with uv.x 0.25 and uv.width 0.5, the
    // frame's right half starts at 0.5 and is 0.25 wide.
    const Rect uv{frame.uv.x + part.x * frame.uv.width, frame.uv.y + part.y * frame.uv.height,
                  part.width * frame.uv.width, part.height * frame.uv.height};
    // A picture has no border: the border's slot carries the share of a radial fill, when there is one.
    AddQuad(rect, uv, tint, tint, kClear, cornerRadius, radialFill < 1 ? radialFill : 0, kImageKind, frame.texture,
            nullptr, turn);
}

void InterfaceBatch::AddNineSlice(const Rect& rect, const SpriteFrame& frame, Vec4 borders, Color tint, float scale) {
    if (!frame || frame.size.x <= 0 || frame.size.y <= 0) return;
    // Borders shrink together when the rectangle is smaller than they are.
    Vec4 onScreen = borders * scale;
    // Borders of 10 and 10 in a width of 10 give 0.5, so each becomes 5 and the middle vanishes.
    // The two axes shrink independently.
    const float fitX = onScreen.x + onScreen.z > rect.width ? rect.width / (onScreen.x + onScreen.z) : 1;
    const float fitY = onScreen.y + onScreen.w > rect.height ? rect.height / (onScreen.y + onScreen.w) : 1;
    onScreen *= Vec4{fitX, fitY, fitX, fitY};
    const float xs[4] = {rect.x, rect.x + onScreen.x, rect.Max().x - onScreen.z, rect.Max().x};
    const float ys[4] = {rect.y, rect.y + onScreen.y, rect.Max().y - onScreen.w, rect.Max().y};
    // The cuts in the picture use the unscaled borders, so a shrunken border still shows its whole
    // strip. With borders of 10 in a frame 40 wide they lie at 0.25 and 0.75.
    const float us[4] = {0, borders.x / frame.size.x, 1 - borders.z / frame.size.x, 1};
    const float vs[4] = {0, borders.y / frame.size.y, 1 - borders.w / frame.size.y, 1};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect piece = Rect::FromCorners({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]});
            // A zero border or a squeezed-out middle leaves pieces without area.
            if (piece.IsEmpty()) continue;
            AddImage(piece, frame, tint, Rect::FromCorners({us[column], vs[row]}, {us[column + 1], vs[row + 1]}));
        }
    }
}

void InterfaceBatch::AddText(const TextLayout& layout, const Rect& box, Color color) {
    const TextSetting& style = layout.GetStyle();
    const Vec2 size = layout.GetSize();
    Vec2 origin = box.Min();
    // Without a width limit the whole text is shifted by its measured size: 80 pixels centred in a
    // box of 200 start 60 in. With a limit, the glyph positions are used from the box's left edge
    // as they are.
    if (style.maxWidth <= 0) {
        origin.x += style.align == TextAlign::Center  ? (box.width - size.x) / 2
                    : style.align == TextAlign::Right ? box.width - size.x
                                                      : 0;
    }
    origin.y += style.verticalAlign == VerticalAlign::Middle   ? (box.height - size.y) / 2
                : style.verticalAlign == VerticalAlign::Bottom ? box.height - size.y
                                                               : 0;
    const auto& pages = Fonts().GetAtlas().GetPages();
    const auto& spans = layout.GetSpans();
    for (const PlacedGlyph& glyph : layout.GetGlyphs()) {
        const TextSpan& span = spans[static_cast<std::size_t>(glyph.span)];
        Color top = span.color.value_or(color);
        Color bottom = span.bottom.value_or(top);
        // A span without its own colour took the given one, alpha included; multiplying again
        // would fade it twice. A span colour with alpha 1 under a given alpha of 0.5 ends at 0.5.
        top.a *= span.color ? color.a : 1;
        bottom.a *= span.color ? color.a : 1;
        const Rect rect{glyph.rect.x + origin.x, glyph.rect.y + origin.y, glyph.rect.width, glyph.rect.height};
        AddQuad(rect, glyph.uv, top, bottom, kClear, 0, 0, kGlyphKind, nullptr,
                pages[static_cast<std::size_t>(glyph.page)]);
    }
}

void InterfaceBatch::AddText(std::string_view text, const Rect& box, const TextSetting& style, Color color) {
    TextSetting set = style;
    // A positive width also turns off the horizontal shift in the other overload.
    if (set.maxWidth <= 0) set.maxWidth = box.width;
    AddText(TextLayout(text, set), box, color);
}

// Pushed clips stay in force here, as they do after Flush.
void InterfaceBatch::Discard() {
    batches.clear();
    vertices.clear();
    quads = 0;
}

void InterfaceBatch::EndFrame(bool draw) {
    if (draw) {
        Flush();
    } else {
        Discard();
    }
    // A push left without its pop would otherwise cut the next frame's drawing.
    clips.clear();
}

// Reading resets the sum, so each call returns the time of all flushes since the last one.
double InterfaceBatch::TakeMilliseconds() { return std::exchange(milliseconds, 0); }

double InterfaceBatch::TakeCpuMilliseconds() { return std::exchange(cpuMilliseconds, 0); }

void InterfaceBatch::Flush() {
    if (batches.empty()) {
        vertices.clear();
        quads = 0;
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = ThreadCpuMilliseconds();
    // Looked up on the first flush that has something to draw, then kept.
    if (!gpu->shader) gpu->shader = Shader::Find("interface");
    detail::ProgramState& program = gpu->shader->Variant(0);
    // Prepare may recreate the vertex buffer, so its name is bound only afterwards.
    gpu->Prepare(quads);
    glBindBuffer(GL_ARRAY_BUFFER, gpu->vertexBuffer);
    const std::size_t bytes = vertices.size() * sizeof(Vertex);
    if (bytes > gpu->vertexCapacity) {
        // Growth at least doubles: a buffer of 1000 bytes asked for 1100 gets 2000. The storage
        // starts without contents and is filled below.
        gpu->vertexCapacity = std::max(bytes, gpu->vertexCapacity * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(gpu->vertexCapacity), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices.data());

    const Vec2i screen = renderer.GetScreenSize();
    // Earlier passes may leave other targets and states bound, so everything this pass relies on
    // is set here.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, screen.x, screen.y);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glEnable(GL_BLEND);
    // The source factor of GL_ONE expects colours already multiplied by their alpha.
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program.handle);
    if (const detail::Uniform* uniform = program.Find("u_Screen")) {
        glUniform2f(uniform->location, static_cast<float>(screen.x), static_cast<float>(screen.y));
    }
    // A sampler's place in the program's list is its texture unit. One the program lacks stays at
    // -1 and is skipped below.
    int imageUnit = -1, glyphUnit = -1;
    for (std::size_t i = 0; i < program.samplers.size(); ++i) {
        if (program.samplers[i].name == "u_Image") imageUnit = static_cast<int>(i);
        if (program.samplers[i].name == "u_Glyphs") glyphUnit = static_cast<int>(i);
    }
    for (const Batch& batch : batches) {
        if (imageUnit >= 0) {
            // glBindTexture acts on the active unit, so the unit is chosen first.
            glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(imageUnit));
            glBindTexture(GL_TEXTURE_2D, (batch.image ? batch.image : gpu->white)->Prepare());
        }
        if (glyphUnit >= 0) {
            glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(glyphUnit));
            glBindTexture(GL_TEXTURE_2D, (batch.glyphs ? batch.glyphs : gpu->white)->Prepare());
        }
        if (batch.clipped) {
            glEnable(GL_SCISSOR_TEST);
            // GL counts scissor rows from the bottom, so y is flipped, and edges round outwards to
            // keep partly covered pixels. On a screen 720 high, a clip from y 10.5 to 30.5 gives
            // rows 689 to 710, a height of 21.
            const int x = static_cast<int>(std::floor(batch.clip.x));
            const int y = static_cast<int>(std::floor(static_cast<float>(screen.y) - batch.clip.Max().y));
            glScissor(x, y, static_cast<int>(std::ceil(batch.clip.Max().x)) - x,
                      static_cast<int>(std::ceil(static_cast<float>(screen.y) - batch.clip.y)) - y);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        glBindVertexArray(gpu->vertexArray);
        // The last argument is a byte offset into the index buffer: a batch starting at quad 3
        // begins at 3 * 6 * 4 = 72.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.quadCount * 6), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(batch.firstQuad * 6 * sizeof(std::uint32_t)));
        // Two triangles per quad.
        renderer.CountDraw(static_cast<long long>(batch.quadCount) * 2);
    }
    // Scissor and depth mask also affect glClear, so leaving them set would spoil later clears.
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    batches.clear();
    vertices.clear();
    quads = 0;
    // Added rather than assigned, since a frame may flush several times. Time spent waiting shows
    // in this sum but not in the thread's own.
    milliseconds += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    cpuMilliseconds += ThreadCpuMilliseconds() - cpuStart;
}

}  // namespace sw
