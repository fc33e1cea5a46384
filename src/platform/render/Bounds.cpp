/*
 * Moves boxes by matrices and tests them against the planes of a view; Intersects may pass a box
 * that lies just outside a corner of the view.
 */
#include "platform/render/Bounds.h"

namespace sw {

Bounds Bounds::Transformed(const Mat4& transform) const {
    const Vec3 center = Vec3(transform * Vec4(Center(), 1));
    const Vec3 extents = Extents();
    Vec3 reach{0};
    // Absolute columns give the furthest reach: a box with half sizes of 1 turned 45° about y
    // reaches 1.41 along x.
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(transform[axis])) * extents[axis];
    return {center - reach, center + reach};
}

Frustum::Frustum(const Mat4& m) {
    const Mat4 rows = glm::transpose(m);
    // Clip space keeps -w ≤ x ≤ w, so row 3 plus or minus another row is an inward plane.
    planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
              rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
    for (Vec4& plane : planes) plane /= glm::length(Vec3(plane));
}

bool Frustum::Intersects(const Bounds& bounds) const {
    const Vec3 center = bounds.Center();
    const Vec3 extents = bounds.Extents();
    for (const Vec4& plane : planes) {
        const float reach = glm::dot(glm::abs(Vec3(plane)), extents);
        if (glm::dot(Vec3(plane), center) + plane.w < -reach) return false;
    }
    return true;
}

bool Frustum::Contains(Vec3 point) const {
    for (const Vec4& plane : planes) {
        if (glm::dot(Vec3(plane), point) + plane.w < 0) return false;
    }
    return true;
}

}  // namespace sw
