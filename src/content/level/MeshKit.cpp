/*
 * Puts meshes together from triangles of one colour each. Boxes, cones and rocks work out their
 * corners, move them through the place matrix and pass them on, directly or by way of quads, to
 * the one method that writes vertices and indices. Everything added gathers in one mesh until it
 * is finished and handed over.
 */
#include "content/level/MeshKit.h"

#include <random>

namespace sw::content {

Mat4 Place(Vec3 position, float yawDegrees, Vec3 scale) {
    // The rightmost factor acts first: scale, then turn, then move. With scale 2 and position x =
    // 5, a point at x = 1 lands at 7, not at 12.
    return glm::translate(Mat4{1}, position) * glm::mat4_cast(AngleAxis(yawDegrees, kUp)) * glm::scale(Mat4{1}, scale);
}

void MeshKit::Triangle(Vec3 a, Vec3 b, Vec3 c, Color color) {
    const Vec3 normal = glm::normalize(glm::cross(b - a, c - a));
    // Corners that coincide or lie on one line give a zero cross product, which cannot be
    // normalised to finite numbers. Such a face has no area and is left out.
    if (!std::isfinite(normal.x)) return;
    const auto first = static_cast<std::uint32_t>(mesh->positions.size());
    for (const Vec3& corner : {a, b, c}) {
        mesh->positions.push_back(corner);
        mesh->normals.push_back(normal);
        mesh->colors.push_back(color);
        mesh->uvs.emplace_back(0);
    }
    mesh->indices.insert(mesh->indices.end(), {first, first + 1, first + 2});
}

void MeshKit::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color) {
    // Both halves share the diagonal from a to c and keep the winding of the quad. Four corners
    // that are not in one plane give a fold along that diagonal.
    Triangle(a, b, c, color);
    Triangle(a, c, d, color);
}

void MeshKit::Box(const Mat4& place, Vec3 size, Color color) {
    const Vec3 h = size / 2.f;
    const auto at = [&](float x, float y, float z) { return Vec3(place * Vec4(x * h.x, y * h.y, z * h.z, 1)); };
    Quad(at(-1, 1, -1), at(-1, 1, 1), at(1, 1, 1), at(1, 1, -1), color);                    // top
    Quad(at(-1, -1, -1), at(1, -1, -1), at(1, -1, 1), at(-1, -1, 1), color.Shaded(0.6f));   // bottom
    Quad(at(-1, -1, -1), at(-1, 1, -1), at(1, 1, -1), at(1, -1, -1), color.Shaded(0.9f));   // front
    Quad(at(1, -1, 1), at(1, 1, 1), at(-1, 1, 1), at(-1, -1, 1), color.Shaded(0.9f));       // back
    Quad(at(-1, -1, 1), at(-1, 1, 1), at(-1, 1, -1), at(-1, -1, -1), color.Shaded(0.85f));  // left
    Quad(at(1, -1, -1), at(1, 1, -1), at(1, 1, 1), at(1, -1, 1), color.Shaded(0.85f));      // right
}

void MeshKit::Cone(const Mat4& place, float bottomRadius, float topRadius, float height, int sides, Color color,
                   bool cap) {
    const auto at = [&](float angle, float radius, float y) {
        return Vec3(place * Vec4(std::cos(angle) * radius, y, std::sin(angle) * radius, 1));
    };
    const Vec3 tip = Vec3(place * Vec4(0, height, 0, 1));
    for (int i = 0; i < sides; ++i) {
        const float a0 = 2 * kPi * static_cast<float>(i) / static_cast<float>(sides);
        const float a1 = 2 * kPi * static_cast<float>(i + 1) / static_cast<float>(sides);
        if (topRadius > 0) {
            Quad(at(a0, bottomRadius, 0), at(a0, topRadius, height), at(a1, topRadius, height), at(a1, bottomRadius, 0),
                 color);
        } else {
            Triangle(at(a0, bottomRadius, 0), tip, at(a1, bottomRadius, 0), color);
        }
        // The cap closes the bottom only. Its corners run the other way round than those of the
        // sides, so that it faces down; the top of a frustum stays open.
        if (cap) Triangle(at(a0, bottomRadius, 0), at(a1, bottomRadius, 0), Vec3(place * Vec4(0, 0, 0, 1)), color);
    }
}

void MeshKit::Rock(const Mat4& place, float radius, float jitter, unsigned seed, Color color) {
    // An octahedron split once: eighteen points, thirty-two faces.
    std::minstd_rand random(seed);
    std::uniform_real_distribution<float> wobble(1 - jitter, 1 + jitter);
    std::vector<Vec3> points{{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    std::vector<std::array<int, 3>> faces{{2, 4, 0}, {2, 1, 4}, {2, 5, 1}, {2, 0, 5},
                                          {3, 0, 4}, {3, 4, 1}, {3, 1, 5}, {3, 5, 0}};
    std::vector<std::array<int, 3>> split;
    for (const auto& [a, b, c] : faces) {
        const auto middle = [&](int p, int q) {
            // Normalising lifts the midpoint of the edge onto the unit sphere. Points are passed
            // by index because adding one may move the whole list.
            points.push_back(glm::normalize(points[static_cast<std::size_t>(p)] + points[static_cast<std::size_t>(q)]));
            return static_cast<int>(points.size() - 1);
        };
        const int ab = middle(a, b), bc = middle(b, c), ca = middle(c, a);
        split.insert(split.end(), {{a, ab, ca}, {ab, b, bc}, {ca, bc, c}, {ab, bc, ca}});
    }
    for (Vec3& point : points) point *= radius * wobble(random);
    // Shared midpoints were made twice; give each copy the same push so the faces still meet.
    for (std::size_t i = 6; i < points.size(); ++i) {
        for (std::size_t j = 6; j < i; ++j) {
            // The copies already have different lengths, so they are compared by direction. The
            // later one takes over the earlier one's exact value, which leaves no gap between the
            // faces.
            if (glm::length(glm::normalize(points[i]) - glm::normalize(points[j])) < 1e-3f) points[i] = points[j];
        }
    }
    for (const auto& [a, b, c] : split) {
        const auto at = [&](int i) { return Vec3(place * Vec4(points[static_cast<std::size_t>(i)], 1)); };
        Triangle(at(a), at(b), at(c), color);
    }
}

std::shared_ptr<Mesh> MeshKit::Finish() {
    mesh->MarkChanged();
    auto done = std::move(mesh);
    // The move leaves the member null, and every other method uses it unchecked, so a fresh mesh
    // makes the kit usable again.
    mesh = std::make_shared<Mesh>();
    return done;
}

}  // namespace sw::content
