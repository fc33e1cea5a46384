#pragma once

#include <array>

#include "platform/math/Math.h"

namespace sw {

// A box along the axes, for culling and picking.
struct Bounds {
    Vec3 min{0}, max{0};

    static Bounds FromCenter(Vec3 center, Vec3 extents) { return {center - extents, center + extents}; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    // Half the size.
    Vec3 Extents() const { return (max - min) * 0.5f; }
    Vec3 Size() const { return max - min; }
    void Encapsulate(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    void Encapsulate(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }
    bool Contains(Vec3 point) const {
        return glm::all(glm::greaterThanEqual(point, min) && glm::lessThanEqual(point, max));
    }
    // The box round this one after a transform.
    Bounds Transformed(const Mat4& transform) const;
    bool operator==(const Bounds&) const = default;
};

// The space a camera sees, as six planes facing inwards.
class Frustum {
public:
    Frustum() = default;
    explicit Frustum(const Mat4& viewProjection);

    bool Intersects(const Bounds& bounds) const;
    bool Contains(Vec3 point) const;

private:
    std::array<Vec4, 6> planes{};
};

}  // namespace sw
