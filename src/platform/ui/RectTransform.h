#pragma once

#include "platform/math/Rect.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace sw {

class Canvas;

// The place of an interface element inside its parent's rectangle. Anchors give the share of the parent's
// rectangle that the element's corners are tied to: equal anchors pin a point, and the size is then the element's
// own; different anchors stretch it, and the size adds to the stretch. The pivot is the point of the element that
// the anchored position moves and that scaling and turning keep still. Units are those of the canvas (a 1920x1080
// reference screen, scaled to fit); y grows upwards and (0, 0) is the bottom left, as the anchors count.
class RectTransform : public Component {
public:
    // Anchors and pivot.
    Vec2 GetAnchorMin() const { return anchorMin; }
    Vec2 GetAnchorMax() const { return anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchors(Vec2 both) { SetAnchors(both, both); }
    Vec2 GetPivot() const { return pivot; }
    void SetPivot(Vec2 newPivot);

    // Place and size.
    Vec2 GetAnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(Vec2 position);
    // What the size adds to the stretch between the anchors: the whole size when they are equal.
    Vec2 GetSizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 delta);
    // Sets the size of the rectangle along one or both axes, whatever the anchors.
    void SetSize(Vec2 size);
    void SetWidth(float width);
    void SetHeight(float height);
    // The distances of the lower-left and upper-right corners from their anchors.
    Vec2 GetOffsetMin() const;
    Vec2 GetOffsetMax() const;
    void SetOffsets(Vec2 min, Vec2 max);
    // Stretches the element over its parent, inset by the given margins.
    void Fill(float left = 0, float bottom = 0, float right = 0, float top = 0);

    // The rectangle relative to the pivot, as of the last layout (Interface::RebuildLayout lays out at once).
    const Rect& GetRect() const { return rect; }
    Vec2 GetSize() const { return rect.Size(); }
    // The rectangle in canvas units, and in window pixels from the top left, with scale taken into account. A turned
    // element's is its own size about its turned centre, as it is drawn before the turn.
    Rect GetCanvasRect() const;
    Rect GetScreenRect() const;
    // Maps between window pixels (from the top left) and this element's rectangle space.
    Vec2 ScreenToLocal(Vec2 screen) const;
    Vec2 LocalToScreen(Vec2 local) const;

    // The rectangle of the parent element, or of the canvas at the root.
    RectTransform* GetParentRect() const;
    Canvas* GetCanvas() const;
    // The transform from this element's space to the canvas's, as of the last layout.
    const glm::mat3& GetCanvasMatrix() const { return canvasMatrix; }

private:
    friend class Interface;
    friend class LayoutGroup;
    void MarkChanged();
    // Lays this element out inside the given parent rectangle; the layout pass calls it top down.
    void Arrange(const Rect& parentRect, const glm::mat3& parentMatrix);

    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 anchoredPosition{0};
    Vec2 sizeDelta{100};
    Rect rect{-50, -50, 100, 100};
    glm::mat3 canvasMatrix{1};
    Vec2 laidOutSize{-1};  // the size its children were last laid out in
};

// The usual anchor points, for SetAnchors.
namespace Anchor {
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
}  // namespace Anchor

}  // namespace sw
