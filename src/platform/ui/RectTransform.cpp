/*
 * Turns anchors, pivot, anchored position and size delta into a rectangle around the pivot and a
 * matrix to canvas space, and maps between that space and window pixels. Most setters only store
 * their value, and the rectangle and matrix stay as they were until Arrange runs, parents before
 * children. The width and height setters also update the rectangle at once, but not the matrix.
 * The conversions read the stored matrix, so they answer as of the last Arrange.
 */
#include "platform/ui/RectTransform.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Interface.h"

namespace sw {
namespace {

glm::mat3 Translation(Vec2 offset) {
    glm::mat3 matrix{1};
    matrix[2] = glm::vec3(offset, 1);
    return matrix;
}

// The 2D part of an object's local rotation and scale.
glm::mat3 TurnAndScale(const Object& object) {
    const float turn = glm::radians(object.GetLocalEulerAngles().z);
    const Vec3 scale = object.GetLocalScale();
    glm::mat3 matrix{1};
    // The columns are the turned x and y axes, each times its own scale, so a point is scaled
    // first and turned after.
    matrix[0] = glm::vec3(std::cos(turn) * scale.x, std::sin(turn) * scale.x, 0);
    matrix[1] = glm::vec3(-std::sin(turn) * scale.y, std::cos(turn) * scale.y, 0);
    return matrix;
}

}  // namespace

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
}

void RectTransform::SetPivot(Vec2 newPivot) { pivot = newPivot; }

void RectTransform::SetAnchoredPosition(Vec2 position) { anchoredPosition = position; }

void RectTransform::SetSizeDelta(Vec2 delta) { sizeDelta = delta; }

void RectTransform::SetSize(Vec2 size) {
    SetWidth(size.x);
    SetHeight(size.y);
}

void RectTransform::SetWidth(float width) {
    const RectTransform* parentRect = GetParentRect();
    const float stretch = parentRect ? (anchorMax.x - anchorMin.x) * parentRect->rect.width : 0;
    // The delta is what the anchors do not already give: stretched over a parent 800 wide, a width
    // of 600 stores -200. A later change of the parent's width therefore changes this width too.
    sizeDelta.x = width - stretch;
    rect.x = -pivot.x * width;
    rect.width = width;
}

void RectTransform::SetHeight(float height) {
    const RectTransform* parentRect = GetParentRect();
    const float stretch = parentRect ? (anchorMax.y - anchorMin.y) * parentRect->rect.height : 0;
    sizeDelta.y = height - stretch;
    rect.y = -pivot.y * height;
    rect.height = height;
}

Vec2 RectTransform::GetOffsetMin() const { return anchoredPosition - sizeDelta * pivot; }

Vec2 RectTransform::GetOffsetMax() const { return anchoredPosition + sizeDelta * (Vec2{1} - pivot); }

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    sizeDelta = max - min;
    // Needs the new size delta, so it must come second; the pivot share added here is what
    // GetOffsetMin takes off again.
    anchoredPosition = min + sizeDelta * pivot;
}

void RectTransform::Fill(float left, float bottom, float right, float top) {
    SetAnchors({0, 0}, {1, 1});
    // Right and top margins point inwards, against the axes, hence the minus signs. With a centred
    // pivot, margins of 10 left and 20 right store a width delta of -30 and an x of -5.
    SetOffsets({left, bottom}, {-right, -top});
}

RectTransform* RectTransform::GetParentRect() const {
    const Object* parent = GetObject().GetParent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::GetCanvas() const { return GetObject().GetComponentInParent<Canvas>(); }

Rect RectTransform::GetCanvasRect() const {
    // A turned element keeps its own size about its turned centre: drawing turns it by its angle.
    const Vec2 centre = Vec2(canvasMatrix * glm::vec3(rect.Center(), 1));
    // A column's length is the scale along that axis without the turn: 100 by 50, scaled by 2 and
    // turned by 90 degrees, gives 200 by 100.
    const Vec2 size =
        glm::abs(rect.Size()) * Vec2{glm::length(Vec2(canvasMatrix[0])), glm::length(Vec2(canvasMatrix[1]))};
    return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
}

Rect RectTransform::GetScreenRect() const {
    const Canvas* canvas = GetCanvas();
    const float scale = canvas ? canvas->GetScaleFactor() : 1;
    const float screenHeight = Interface::Exists() ? Interface::Current().GetScreenSize().y : 0;
    const Rect canvasRect = GetCanvasRect();
    // Window y grows downwards, so the top edge becomes the origin: at scale 2 on a screen 1000
    // high, a canvas rectangle with its top at 150 starts at 700.
    return {canvasRect.x * scale, screenHeight - canvasRect.Max().y * scale, canvasRect.width * scale,
            canvasRect.height * scale};
}

Vec2 RectTransform::ScreenToLocal(Vec2 screen) const {
    const Canvas* canvas = GetCanvas();
    const float scale = canvas ? canvas->GetScaleFactor() : 1;
    const float screenHeight = Interface::Exists() ? Interface::Current().GetScreenSize().y : 0;
    const Vec2 canvasPoint{screen.x / scale, (screenHeight - screen.y) / scale};
    return Vec2(glm::inverse(canvasMatrix) * glm::vec3(canvasPoint, 1));
}

Vec2 RectTransform::LocalToScreen(Vec2 local) const {
    const Canvas* canvas = GetCanvas();
    const float scale = canvas ? canvas->GetScaleFactor() : 1;
    const float screenHeight = Interface::Exists() ? Interface::Current().GetScreenSize().y : 0;
    const Vec2 canvasPoint = Vec2(canvasMatrix * glm::vec3(local, 1));
    return {canvasPoint.x * scale, screenHeight - canvasPoint.y * scale};
}

void RectTransform::Arrange(const Rect& parentRect, const glm::mat3& parentMatrix) {
    const Vec2 anchorLow = parentRect.Min() + parentRect.Size() * anchorMin;
    const Vec2 anchorHigh = parentRect.Min() + parentRect.Size() * anchorMax;
    // Clamped because a negative delta may exceed the stretch, as with wide margins in a small
    // parent.
    const Vec2 size = glm::max(anchorHigh - anchorLow + sizeDelta, Vec2{0});
    // The pivot sets the resting point between the anchors: with anchors at -200 and 200 and a
    // pivot of 0.25, it is -100 before the anchored position is added.
    const Vec2 pivotPoint = anchorLow + (anchorHigh - anchorLow) * pivot + anchoredPosition;
    rect = Rect::At(-pivot * size, size);
    Object& object = GetObject();
    const Vec3 local = object.GetLocalPosition();
    if (local.x != pivotPoint.x || local.y != pivotPoint.y) object.SetLocalPosition({pivotPoint, local.z});
    // Applied from right to left: scale and turn about the pivot, which is the rectangle's origin,
    // then the move into the parent, then the parent's own matrix. Another order would make the
    // element swing around a different point.
    canvasMatrix = parentMatrix * Translation(pivotPoint) * TurnAndScale(object);
}

}  // namespace sw
