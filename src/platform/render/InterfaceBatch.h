#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/text/TextLayout.h"

namespace sw {

class Renderer;
class Texture;

// A rectangle drawn by the interface's shader: rounded corners, a border and a vertical gradient.
struct RectStyle {
    Color color = kWhite;
    std::optional<Color> bottomColor;  // a gradient from `color` at the top down to this
    float cornerRadius = 0;
    float borderWidth = 0;
    Color borderColor = kClear;
};

// The interface's drawing: quads in pixels of the screen from the top left, drawn over the scene in the order they
// are added. Quads in a row that share their pictures' pages and their clip go to the GPU in one draw call.
class InterfaceBatch {
public:
    explicit InterfaceBatch(Renderer& renderer);
    ~InterfaceBatch();
    InterfaceBatch(const InterfaceBatch&) = delete;
    InterfaceBatch& operator=(const InterfaceBatch&) = delete;

    // Shapes.
    void AddRect(const Rect& rect, const RectStyle& style);
    void AddRect(const Rect& rect, Color color) { AddRect(rect, RectStyle{.color = color}); }
    // A picture, tinted. `part` picks a share of the frame (for nine-slice borders and filled bars); the corner
    // radius rounds it; a radial fill below 1 shows only that share of a turn, clockwise from the top; a turn, in
    // degrees clockwise on the screen, spins it about its centre.
    void AddImage(const Rect& rect, const SpriteFrame& frame, Color tint = kWhite, const Rect& part = {0, 0, 1, 1},
                  float cornerRadius = 0, float radialFill = 1, float turn = 0);
    // A picture stretched by its middle: the borders (left, top, right, bottom, in the frame's pixels) keep their
    // size, times the scale, and the middle fills the rest. Panels and buttons of any size from one small picture.
    void AddNineSlice(const Rect& rect, const SpriteFrame& frame, Vec4 borders, Color tint = kWhite, float scale = 1);
    // A laid-out text in a box, aligned in it by its style. Spans without a colour take the one given; the given
    // colour's alpha fades them all.
    void AddText(const TextLayout& layout, const Rect& box, Color color);
    // A text set in a box: its lines break at the box's width unless the style gives another.
    void AddText(std::string_view text, const Rect& box, const TextSetting& style, Color color);

    // Clipping: what is added next shows only inside the rectangle, and inside the clips pushed before it.
    void PushClip(const Rect& rect);
    void PopClip();
    // The clip in force; the whole screen when none is pushed.
    Rect GetClip() const;

    // Draws what was added and empties the batch. The renderer does it at the end of the frame too.
    void Flush();
    // Empties the batch without drawing: the frame is not being drawn.
    void Discard();
    // The renderer's side at the end of a frame: draws what is left and forgets clips left pushed.
    void EndFrame(bool draw);
    // Quads added since the last flush.
    int GetQuadCount() const { return static_cast<int>(quads); }

    // The drawing layer's side.
    double TakeMilliseconds();
    double TakeCpuMilliseconds();  // of that, the time that the drawing thread itself ran

private:
    struct Vertex;
    struct Batch;
    struct Gpu;

    void AddQuad(const Rect& rect, const Rect& uv, Color top, Color bottom, Color border, float radius,
                 float borderWidth, float kind, const std::shared_ptr<Texture>& image,
                 const std::shared_ptr<Texture>& glyphs, float turn = 0);

    Renderer& renderer;
    std::unique_ptr<Gpu> gpu;
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
    std::vector<Rect> clips;
    std::size_t quads = 0;
    double milliseconds = 0;
    double cpuMilliseconds = 0;
};

}  // namespace sw
