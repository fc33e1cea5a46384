#pragma once

#include <string>
#include <vector>

#include "common/AssetKey.h"
#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/ui/TextStyle.h"

namespace sw {

// What the interface asks the screen to draw, in window pixels from the top left, in order.
struct InterfaceDraw {
    enum class Kind {
        Shape,     // a rectangle with rounded corners, a vertical gradient and a border
        Picture,   // a sprite, whole, nine-sliced or partly filled
        Text,      // laid-out rich text
        PushClip,  // what follows is cut to the rectangle (within any clip already pushed)
        PopClip,
    };
    Kind kind = Kind::Shape;
    Rect rect;
    // Degrees about the rectangle's centre, clockwise on screen.
    float rotation = 0;
    Color color = kWhite;

    // Shapes.
    Color bottomColor = kWhite;
    float cornerRadius = 0;
    float borderWidth = 0;
    Color borderColor = kClear;

    // Pictures. `uv` crops the picture to a part of it (a fill); `slices` are the nine-slice borders in the
    // picture's own pixels, and `sliceScale` how many window pixels each of those takes.
    Sprite sprite;
    Rect uv{0, 0, 1, 1};
    Vec4 slices{0};
    float sliceScale = 1;
    // A radial fill: the share of a full turn shown, clockwise from the top; 1 draws it whole.
    float radialFill = 1;

    // Texts: the runs and style, at `fontSize` window pixels.
    const std::vector<TextRun>* runs = nullptr;
    const TextStyle* style = nullptr;
    float fontSize = 0;
};

// The size in pixels of a picture, from whoever holds the pictures; zero for one that is unknown.
Vec2 GetSpriteSize(const Sprite& sprite);
void SetSpriteSizeProvider(Vec2 (*provider)(const Sprite&));

// Draws what the interface asks, once a frame. The renderer provides one; without a screen, nothing draws.
class InterfacePainter {
public:
    virtual ~InterfacePainter() = default;
    virtual void Paint(const std::vector<InterfaceDraw>& draws) = 0;
};

}  // namespace sw
