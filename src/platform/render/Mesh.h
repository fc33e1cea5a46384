#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Math.h"
#include "platform/render/Bounds.h"

namespace sw {

// A range of a mesh's indices drawn with one material.
struct SubMesh {
    std::uint32_t start = 0;
    std::uint32_t count = 0;
};

// Triangles to draw: vertices with their attributes, and indices three to a triangle. A triangle winds clockwise seen
// from its front, so that the normal of (a, b, c) is cross(b - a, c - a). Arrays other than the positions are empty or
// as long as the positions. Meshes are made in code, by the game's model builders or each frame (lines, water
// grids); after changing the arrays call MarkChanged, and the GPU gets them before the next draw.
class Mesh {
public:
    Mesh() = default;
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    // Vertices.
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<Color> colors;
    std::vector<Vec4> tangents;  // xyz along u, w the handedness of the bitangent
    // Skinning: up to four bones a vertex, indices into the skinned renderer's bone list, weights summing to 1.
    std::vector<glm::u8vec4> boneIndices;
    std::vector<Vec4> boneWeights;
    // For each bone, what takes a vertex of the mesh into the bone's space in the pose the mesh was modelled in
    // (see SkinnedMeshRenderer::BindToBones).
    std::vector<Mat4> bindPoses;

    // Triangles; without sub-meshes, one covers all the indices.
    std::vector<std::uint32_t> indices;
    std::vector<SubMesh> subMeshes;

    // Tells the GPU side that the arrays changed, and measures the bounds again.
    void MarkChanged();
    // A mesh rebuilt often is kept in buffers made for that.
    void SetDynamic(bool dynamic) { this->dynamic = dynamic; }
    bool IsDynamic() const { return dynamic; }

    // Derived data.
    void RecalculateNormals();
    void RecalculateTangents();
    const Bounds& GetBounds() const { return bounds; }
    std::size_t GetTriangleCount() const { return indices.size() / 3; }
    std::vector<SubMesh> GetSubMeshes() const;

    // Simple shapes, centred on the origin, with normals and uvs.
    static std::shared_ptr<Mesh> Cube(Vec3 size = Vec3{1});
    static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int rings = 12, int segments = 24);
    // A flat grid in the x-z plane facing up, `cells` squares along each side: water and ground.
    static std::shared_ptr<Mesh> Grid(Vec2 size, Vec2i cells);
    // A square in the x-y plane facing -z, towards a camera that looks along +z.
    static std::shared_ptr<Mesh> Quad(Vec2 size = Vec2{1});

    // The drawing layer's side: binds the vertex array, uploading first when needed.
    void Bind();
    std::uint64_t GetVersion() const { return version; }

private:
    void Upload();

    Bounds bounds;
    bool dynamic = false;
    std::uint64_t version = 1;
    std::uint64_t uploadedVersion = 0;
    std::uint64_t generation = 0;
    unsigned vertexArray = 0, vertexBuffer = 0, indexBuffer = 0;
    std::size_t vertexCapacity = 0, indexCapacity = 0;
};

}  // namespace sw
