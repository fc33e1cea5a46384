/*
 * Collects vertices and triangles in parallel arrays and hands them over as one mesh. The shape
 * methods add their points through Vertex, which returns an index, and join them through Outward,
 * which picks the winding from a point inside the shape. Lathe and Whisker only work out a path
 * with radii and leave the surface to Tube. Several shapes can be added to one builder before
 * Finish moves everything into the mesh.
 */
#include "content/models/ModelKit.h"

#include <array>

#include "platform/render/Mesh.h"

namespace sw::content {
namespace {

// Two directions across an axis, for building rings round it.
std::pair<Vec3, Vec3> Across(Vec3 axis) {
    // The cross product of parallel vectors is zero, so an axis close to vertical is crossed with
    // the right vector instead of up. The axis must have unit length for the second direction to
    // have it too.
    const Vec3 helper = std::abs(axis.y) < 0.9f ? kUp : kRight;
    const Vec3 u = Normalized(glm::cross(axis, helper));
    return {u, glm::cross(axis, u)};
}

}  // namespace

// Each call adds one entry to all five arrays, which keeps an index valid across them. Bones and
// weights are stored even for an unskinned builder, and Finish leaves them out.
std::uint32_t MeshBuilder::Vertex(Vec3 position, Vec2 uv, Color color, glm::u8vec4 bones, Vec4 weights) {
    positions.push_back(position);
    uvs.push_back(uv);
    colors.push_back(color);
    boneIndices.push_back(bones);
    boneWeights.push_back(weights);
    return static_cast<std::uint32_t>(positions.size() - 1);
}

// Compares the triangle's normal with the direction from the inside point to its middle, and swaps
// two corners if they disagree. For (0,0,0), (1,0,0), (0,1,0) the normal is +z: an inside point at
// z = -1 keeps the order, one at z = 1 turns it over.
void MeshBuilder::Outward(std::uint32_t a, std::uint32_t b, std::uint32_t c, Vec3 inside) {
    const Vec3 pa = positions[a], pb = positions[b], pc = positions[c];
    const Vec3 normal = glm::cross(pb - pa, pc - pa);
    const Vec3 away = (pa + pb + pc) / 3.f - inside;
    if (glm::dot(normal, away) >= 0) {
        indices.insert(indices.end(), {a, b, c});
    } else {
        indices.insert(indices.end(), {a, c, b});
    }
}

void MeshBuilder::Sided(std::uint32_t a, std::uint32_t b, std::uint32_t c, int side) {
    if (side >= 0) {
        indices.insert(indices.end(), {a, b, c});
    } else {
        indices.insert(indices.end(), {a, c, b});
    }
}

// Builds a shallow dome: a fan from the middle to the first ring, then a band of triangles between
// each ring and the next. It needs at least one ring and a unit normal, and the rings should run
// from the smallest share to the largest.
void MeshBuilder::Disc(Vec3 centre, Vec3 normal, float radius, const std::vector<Ring>& rings, int segments,
                       glm::u8vec4 bones, Vec4 weights) {
    const auto [u, v] = Across(normal);
    const Vec3 inside = centre - normal * radius;
    // Every vertex of the shape shares this one texture point, so differences in colour within it
    // come from the vertex colours.
    const Vec2 plain{0.97f, 0.5f};
    const std::uint32_t middle = Vertex(centre + normal * radius * 0.05f, plain, rings.front().color, bones, weights);
    std::vector<std::uint32_t> previous;
    for (std::size_t r = 0; r < rings.size(); ++r) {
        std::vector<std::uint32_t> ring;
        for (int j = 0; j < segments; ++j) {
            const float angle = 2 * kPi * static_cast<float>(j) / static_cast<float>(segments);
            const float share = rings[r].radius;
            // The height falls from a twentieth of the radius at the middle to nothing at the rim.
            // With a radius of 2, a ring at share 0.5 lies 1 from the axis and 0.05 up.
            const Vec3 at = centre + (u * std::cos(angle) + v * std::sin(angle)) * radius * share +
                            normal * radius * 0.05f * (1 - share);
            ring.push_back(Vertex(at, plain, rings[r].color, bones, weights));
        }
        for (int j = 0; j < segments; ++j) {
            // The last segment joins back to the first vertex, which closes the ring.
            const int k = (j + 1) % segments;
            if (r == 0) {
                Outward(middle, ring[j], ring[k], inside);
            } else {
                Outward(previous[j], ring[j], previous[k], inside);
                Outward(previous[k], ring[j], ring[k], inside);
            }
        }
        previous = std::move(ring);
    }
}

void MeshBuilder::Whisker(Vec3 anchor, Vec3 direction, float length, float radius, Color color, glm::u8vec4 bones,
                          Vec4 weights) {
    std::vector<Vec3> path;
    std::vector<float> radii;
    for (int i = 0; i <= 3; ++i) {
        const float s = static_cast<float>(i) / 3;
        // The droop grows with the square of the distance, so the whisker leaves its anchor along
        // the given direction and bends more towards the tip. A length of 1 drops about 0.04 at
        // the first third and 0.35 at the tip.
        path.push_back(anchor + direction * length * s + Vec3{0, -0.35f * length * s * s, 0});
        // The tip keeps a quarter of the radius, so Tube still caps it.
        radii.push_back(radius * (1 - 0.75f * s));
    }
    Tube(path, radii, std::vector<Color>(path.size(), color), 3, std::vector<glm::u8vec4>(path.size(), bones),
         std::vector<Vec4>(path.size(), weights));
}

void MeshBuilder::Lathe(Vec3 base, const std::vector<std::pair<Vec2, Color>>& profile, int segments, glm::u8vec4 bones,
                        Vec4 weights) {
    std::vector<Vec3> path;
    std::vector<float> radii;
    std::vector<Color> tints;
    for (const auto& [point, color] : profile) {
        path.push_back(base + Vec3{0, point.y, 0});
        radii.push_back(point.x);
        tints.push_back(color);
    }
    Tube(path, radii, tints, segments, std::vector<glm::u8vec4>(path.size(), bones),
         std::vector<Vec4>(path.size(), weights));
}

// Puts a ring of vertices at each path point, joins neighbouring rings and caps the ends. The path
// needs at least two points, with a radius and a colour for each; bones and weights may run short.
void MeshBuilder::Tube(const std::vector<Vec3>& path, const std::vector<float>& radii, const std::vector<Color>& colors,
                       int segments, const std::vector<glm::u8vec4>& bones, const std::vector<Vec4>& weights) {
    const Vec2 plain{0.97f, 0.5f};
    // Points without a bone or weight of their own are bound fully to bone 0.
    const auto bone = [&](std::size_t i) { return i < bones.size() ? bones[i] : glm::u8vec4{0, 0, 0, 0}; };
    const auto weight = [&](std::size_t i) { return i < weights.size() ? weights[i] : Vec4{1, 0, 0, 0}; };
    std::vector<std::vector<std::uint32_t>> rings;
    std::vector<Vec3> axes;
    for (std::size_t i = 0; i < path.size(); ++i) {
        // The axis runs from the previous point to the next, so a ring at a bend is tilted halfway
        // between the two stretches; at the ends the point itself stands in for the missing
        // neighbour. The two points compared must differ, or there is no direction to build the
        // ring across.
        const Vec3 next = path[std::min(i + 1, path.size() - 1)], before = path[i > 0 ? i - 1 : 0];
        const Vec3 axis = Normalized(next - before);
        axes.push_back(axis);
        const auto [u, v] = Across(axis);
        auto& ring = rings.emplace_back();
        for (int j = 0; j < segments; ++j) {
            const float angle = 2 * kPi * static_cast<float>(j) / static_cast<float>(segments);
            ring.push_back(Vertex(path[i] + (u * std::cos(angle) + v * std::sin(angle)) * radii[i], plain, colors[i],
                                  bone(i), weight(i)));
        }
    }
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const Vec3 axisPoint = (path[i] + path[i + 1]) / 2.f;
        for (int j = 0; j < segments; ++j) {
            const int k = (j + 1) % segments;
            // Where both radii are zero there is no surface to join.
            if (radii[i] <= 0 && radii[i + 1] <= 0) continue;
            Outward(rings[i][j], rings[i + 1][j], rings[i][k], axisPoint);
            Outward(rings[i][k], rings[i + 1][j], rings[i + 1][k], axisPoint);
        }
    }
    // Open ends are capped.
    for (const std::size_t end : {std::size_t{0}, path.size() - 1}) {
        if (radii[end] <= 0) continue;
        const Vec3 outward = end == 0 ? -axes[end] : axes[end];
        const std::uint32_t middle = Vertex(path[end], plain, colors[end], bone(end), weight(end));
        for (int j = 0; j < segments; ++j) {
            // The cap is flat, so the inside point is set one unit back along the tube to tell its
            // two faces apart.
            Outward(middle, rings[end][j], rings[end][(j + 1) % segments], path[end] - outward);
        }
    }
}

void MeshBuilder::Box(Vec3 centre, Vec3 size, Quat rotation, Color color, glm::u8vec4 bones, Vec4 weights) {
    const Vec3 half = size / 2.f;
    const Vec2 plain{0.97f, 0.5f};
    // Each face has its own corners, so that the box's edges stay sharp.
    for (int axis = 0; axis < 3; ++axis) {
        for (const float sign : {-1.f, 1.f}) {
            Vec3 normal{0};
            normal[axis] = sign;
            // This must be perpendicular to the normal, so the x faces use y and the others use x.
            const Vec3 u = axis == 0 ? Vec3{0, 1, 0} : Vec3{1, 0, 0};
            const Vec3 v = glm::cross(normal, u);
            std::array<std::uint32_t, 4> corner{};
            for (int c = 0; c < 4; ++c) {
                // The four corners go round the face in order, so the triangles 0, 1, 2 and 0, 2,
                // 3 cover it without overlapping.
                const float a = c == 0 || c == 3 ? -1.f : 1.f, b = c < 2 ? -1.f : 1.f;
                const Vec3 local = (normal + u * a + v * b) * half;
                corner[c] = Vertex(centre + rotation * local, plain, color, bones, weights);
            }
            Outward(corner[0], corner[1], corner[2], centre);
            Outward(corner[0], corner[2], corner[3], centre);
        }
    }
}

// Moves the arrays out, so the builder's shapes can be finished only once. The normals are worked
// out after the positions and indices are in place, as they depend on both.
std::shared_ptr<Mesh> MeshBuilder::Finish() {
    auto mesh = std::make_shared<Mesh>();
    mesh->positions = std::move(positions);
    mesh->uvs = std::move(uvs);
    mesh->colors = std::move(colors);
    if (skinned) {
        mesh->boneIndices = std::move(boneIndices);
        mesh->boneWeights = std::move(boneWeights);
    }
    mesh->indices = std::move(indices);
    mesh->RecalculateNormals();
    mesh->MarkChanged();
    return mesh;
}

}  // namespace sw::content
