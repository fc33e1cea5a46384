#pragma once

#include "platform/math/Math.h"

namespace sw {

// An axis-aligned rectangle: its lowest corner and its size.
struct Rect {
    Vec2 position{0};
    Vec2 size{0};

    constexpr Rect() = default;
    constexpr Rect(Vec2 position, Vec2 size) : position(position), size(size) {}
    constexpr Rect(float x, float y, float width, float height) : position(x, y), size(width, height) {}
    static constexpr Rect FromCorners(Vec2 low, Vec2 high) { return {low, high - low}; }

    constexpr float X() const { return position.x; }
    constexpr float Y() const { return position.y; }
    constexpr float Width() const { return size.x; }
    constexpr float Height() const { return size.y; }
    constexpr Vec2 Min() const { return position; }
    constexpr Vec2 Max() const { return position + size; }
    constexpr Vec2 Center() const { return position + size * 0.5f; }

    constexpr bool Contains(Vec2 point) const {
        return point.x >= position.x && point.y >= position.y && point.x <= position.x + size.x &&
               point.y <= position.y + size.y;
    }
    constexpr bool Overlaps(const Rect& other) const {
        return position.x < other.position.x + other.size.x && other.position.x < position.x + size.x &&
               position.y < other.position.y + other.size.y && other.position.y < position.y + size.y;
    }
    // The common part of two rectangles; empty (zero size) when they do not meet.
    constexpr Rect Intersection(const Rect& other) const {
        const Vec2 low = glm::max(Min(), other.Min());
        const Vec2 high = glm::max(low, glm::min(Max(), other.Max()));
        return FromCorners(low, high);
    }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace sw
