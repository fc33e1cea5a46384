#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Math.h"

namespace sw {
class Mesh;
}

namespace sw::content {

// Gathers the vertices and triangles of a generated model, skinned or not, and turns each triangle to face the way
// it should: the model builders say what is inside rather than work out the winding of every face.
class MeshBuilder {
public:
    struct Ring {
        float radius = 1;  // a share of the disc's radius
        Color color = kWhite;
    };

    explicit MeshBuilder(bool skinned = true) : skinned(skinned) {}

    std::uint32_t Vertex(Vec3 position, Vec2 uv, Color color, glm::u8vec4 bones = {0, 0, 0, 0},
                         Vec4 weights = {1, 0, 0, 0});
    // A triangle whose front faces away from a point inside the shape.
    void Outward(std::uint32_t a, std::uint32_t b, std::uint32_t c, Vec3 inside);
    // A triangle as given (side 1) or turned over (side -1): the two faces of something thin.
    void Sided(std::uint32_t a, std::uint32_t b, std::uint32_t c, int side);
    // A round patch facing along the normal, coloured in rings from the centre out: an eye, a lens.
    void Disc(Vec3 centre, Vec3 normal, float radius, const std::vector<Ring>& rings, int segments,
              glm::u8vec4 bones = {0, 0, 0, 0}, Vec4 weights = {1, 0, 0, 0});
    // A thin drooping feeler that tapers to its tip.
    void Whisker(Vec3 anchor, Vec3 direction, float length, float radius, Color color, glm::u8vec4 bones, Vec4 weights);
    // A solid of revolution about the y axis through `base`: (radius, height) pairs from the bottom up, each with
    // its colour; a radius of 0 closes the shape there.
    void Lathe(Vec3 base, const std::vector<std::pair<Vec2, Color>>& profile, int segments,
               glm::u8vec4 bones = {0, 0, 0, 0}, Vec4 weights = {1, 0, 0, 0});
    // A tube along a path of points with a radius at each: a rod, an arm, a handle.
    void Tube(const std::vector<Vec3>& path, const std::vector<float>& radii, const std::vector<Color>& colors,
              int segments, const std::vector<glm::u8vec4>& bones = {}, const std::vector<Vec4>& weights = {});
    // A closed box between two corners, turned by a rotation about its centre.
    void Box(Vec3 centre, Vec3 size, Quat rotation, Color color, glm::u8vec4 bones = {0, 0, 0, 0},
             Vec4 weights = {1, 0, 0, 0});

    // The mesh, with its normals.
    std::shared_ptr<Mesh> Finish();

private:
    bool skinned;
    std::vector<Vec3> positions;
    std::vector<Vec2> uvs;
    std::vector<Color> colors;
    std::vector<glm::u8vec4> boneIndices;
    std::vector<Vec4> boneWeights;
    std::vector<std::uint32_t> indices;
};

}  // namespace sw::content
