#pragma once

#include <algorithm>

#include "platform/math/Math.h"

namespace sw {

// An axis-aligned rectangle: its lowest corner and its size. Screen rectangles count pixels from the top left, y down;
// the interface's canvas rectangles count units from the bottom left, y up.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static constexpr Rect At(Vec2 corner, Vec2 size) { return {corner.x, corner.y, size.x, size.y}; }
    static constexpr Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {x + width, y + height}; }
    constexpr Vec2 Size() const { return {width, height}; }
    constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool IsEmpty() const { return !(width > 0 && height > 0); }
    // Whether a point lies inside, or on the edge.
    constexpr bool Contains(Vec2 point) const {
        return point.x >= x && point.y >= y && point.x <= x + width && point.y <= y + height;
    }
    constexpr bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    // The part that both share; empty when they do not meet.
    constexpr Rect Intersection(const Rect& other) const {
        const Vec2 min = glm::max(Min(), other.Min());
        const Vec2 max = glm::max(glm::min(Max(), other.Max()), min);
        return FromCorners(min, max);
    }
    // Smaller on every side by the given amounts (larger for negative ones).
    constexpr Rect Inset(float left, float top, float right, float bottom) const {
        return {x + left, y + top, width - left - right, height - top - bottom};
    }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace sw
