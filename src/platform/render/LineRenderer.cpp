/*
 * Turns a list of points into a ribbon mesh, two vertices per point and two triangles per segment.
 * Collect rebuilds the mesh every time it has something to draw, so points, widths and colours can
 * be changed freely between frames without marking anything. Rebuild leaves both vertices of a
 * pair on the line itself and packs direction, side and width into the normal, uv and tangent,
 * from which the ribbon can be widened at drawing time.
 */
#include "platform/render/LineRenderer.h"

#include <stdexcept>

#include "platform/render/DrawList.h"
#include "platform/scene/Object.h"

namespace sw {

LineRenderer::LineRenderer() {
    castShadows = false;
    receiveShadows = false;
    mesh->SetDynamic(true);
    material = std::make_shared<Material>("line");
    material->MakeTransparent();
    material->cull = CullMode::None;
}

void LineRenderer::SetPositionCount(int count) {
    if (count < 0) throw std::invalid_argument("A line cannot have fewer than no points");
    // New points repeat the last one, so growing a line adds segments of no length until they are
    // moved.
    points.resize(static_cast<std::size_t>(count), points.empty() ? Vec3{0} : points.back());
}

// A negative index becomes a huge unsigned one, so at() throws std::out_of_range for it too.
Vec3 LineRenderer::GetPosition(int index) const { return points.at(static_cast<std::size_t>(index)); }

void LineRenderer::SetPosition(int index, Vec3 position) { points.at(static_cast<std::size_t>(index)) = position; }

void LineRenderer::SetPositions(std::span<const Vec3> positions) { points.assign(positions.begin(), positions.end()); }

Bounds LineRenderer::GetWorldBounds() const {
    if (points.empty()) return {};
    Bounds bounds{points[0], points[0]};
    for (const Vec3& point : points) bounds.Encapsulate(point);
    const float width = std::max(startWidth, endWidth);
    // Padded because the points alone have no thickness; a straight line along an axis would give
    // a flat box.
    bounds = {bounds.min - Vec3{width}, bounds.max + Vec3{width}};
    return useWorldSpace ? bounds : bounds.Transformed(GetObject().LocalToWorld());
}

void LineRenderer::Rebuild() {
    Mesh& m = *mesh;
    m.positions.clear();
    m.normals.clear();
    m.uvs.clear();
    m.colors.clear();
    m.tangents.clear();
    m.indices.clear();
    std::vector<Vec3> path = points;
    // The first point is repeated so that the closing segment gets its own length and triangles.
    // Two points have nothing to close.
    if (loop && path.size() > 2) path.push_back(path.front());
    const std::size_t count = path.size();
    if (count < 2) {
        m.MarkChanged();
        return;
    }
    std::vector<float> along(count, 0);
    for (std::size_t i = 1; i < count; ++i) along[i] = along[i - 1] + glm::distance(path[i - 1], path[i]);
    // The floor avoids dividing by zero when all points coincide.
    const float total = std::max(along.back(), 1e-6f);
    for (std::size_t i = 0; i < count; ++i) {
        // The direction at a point: the mean of its two segments.
        const Vec3 before = i > 0 ? path[i] - path[i - 1] : path[1] - path[0];
        const Vec3 after = i + 1 < count ? path[i + 1] - path[i] : path[i] - path[i - 1];
        Vec3 direction = Normalized(Normalized(before) + Normalized(after));
        // Where the line doubles straight back the two directions cancel out, so the outgoing one
        // is used.
        if (direction == Vec3{0}) direction = Normalized(after);
        const float t = along[i] / total;
        const float width = glm::mix(startWidth, endWidth, t);
        const Color color = startColor + (endColor - startColor) * t;
        for (const float side : {-1.f, 1.f}) {
            m.positions.push_back(path[i]);
            m.normals.push_back(direction);
            // The distance is in the points' units, not a 0 to 1 share.
            m.uvs.push_back({along[i], side});
            m.colors.push_back(color);
            m.tangents.push_back({width, 0, 0, 0});
        }
    }
    for (std::uint32_t i = 0; i + 1 < count; ++i) {
        // Point i owns vertices 2i and 2i + 1, so segment 1 gives 2, 3, 5, 2, 5, 4.
        const std::uint32_t a = i * 2;
        for (const std::uint32_t k : {a, a + 1, a + 3, a, a + 3, a + 2}) m.indices.push_back(k);
    }
    m.MarkChanged();
}

void LineRenderer::Collect(DrawList& list, const DrawView& view) {
    if (points.size() < 2 || !material) return;
    Rebuild();
    const std::shared_ptr<Material> materials[] = {material};
    list.AddMesh(*mesh, materials, useWorldSpace ? Mat4{1} : GetObject().LocalToWorld(), *this, view);
}

}  // namespace sw
