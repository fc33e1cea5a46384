/*
 * Builds triangle geometry in memory and copies it to OpenGL buffers when it is about to be drawn.
 * The version number links the two sides: MarkChanged raises it, Bind compares it with the version
 * last uploaded, and Upload brings them level. The shapes call MarkChanged themselves; the two
 * Recalculate methods only fill arrays, so the caller must call it after them. Bind and Upload
 * need a current OpenGL context.
 */
#include "platform/render/Mesh.h"

#include <cstring>
#include <stdexcept>

#include "platform/render/Gl.h"
#include "platform/render/Vertex.h"

namespace sw {

Mesh::~Mesh() {
    // Buffer names mean something only in the context that made them. Once it is gone they are
    // dropped without a call, since the same numbers could belong to other objects in a new one.
    if (vertexArray && gl::ContextLive(generation)) {
        glDeleteVertexArrays(1, &vertexArray);
        glDeleteBuffers(1, &vertexBuffer);
        glDeleteBuffers(1, &indexBuffer);
    }
}

void Mesh::MarkChanged() {
    ++version;
    if (positions.empty()) {
        bounds = {};
        return;
    }
    // Starting from the first vertex keeps the origin out of the bounds of a mesh that lies away
    // from it.
    bounds = {positions[0], positions[0]};
    for (const Vec3& position : positions) bounds.Encapsulate(position);
}

std::vector<SubMesh> Mesh::GetSubMeshes() const {
    if (!subMeshes.empty()) return subMeshes;
    // Built on each call, so it follows later changes to the indices: 36 of them give {0, 36}.
    return {SubMesh{0, static_cast<std::uint32_t>(indices.size())}};
}

// Adds each triangle's cross product to its three corners and normalizes the sums. Triangles that
// share a vertex come out smooth; an edge stays hard only where its vertices are duplicated, as in
// Cube. Indices must be below the number of positions, for they are not checked until Upload.
void Mesh::RecalculateNormals() {
    normals.assign(positions.size(), Vec3{0});
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec3 a = positions[indices[i]], b = positions[indices[i + 1]], c = positions[indices[i + 2]];
        const Vec3 weighted = glm::cross(b - a, c - a);  // longer for larger triangles
        for (int k = 0; k < 3; ++k) normals[indices[i + k]] += weighted;
    }
    for (Vec3& normal : normals) normal = Normalized(normal);
}

// Solves each triangle's edges for the directions in which u and v grow, sums them per vertex,
// then makes the u direction perpendicular to the normal. With uv edges (1, 0) and (0, 1) the
// determinant is 1 and the directions are e1 and e2 themselves.
void Mesh::RecalculateTangents() {
    if (uvs.size() != positions.size() || normals.size() != positions.size()) {
        throw std::logic_error("Tangents need uvs and normals");
    }
    std::vector<Vec3> along(positions.size(), Vec3{0}), across(positions.size(), Vec3{0});
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const std::uint32_t ia = indices[i], ib = indices[i + 1], ic = indices[i + 2];
        const Vec3 e1 = positions[ib] - positions[ia], e2 = positions[ic] - positions[ia];
        const Vec2 d1 = uvs[ib] - uvs[ia], d2 = uvs[ic] - uvs[ia];
        const float determinant = d1.x * d2.y - d2.x * d1.y;
        // Uvs that collapse to a line or a point have no such directions, and the division would
        // spread huge or infinite values to the vertices.
        if (std::abs(determinant) < 1e-12f) continue;
        const float r = 1 / determinant;
        const Vec3 u = (e1 * d2.y - e2 * d1.y) * r, v = (e2 * d1.x - e1 * d2.x) * r;
        for (const std::uint32_t index : {ia, ib, ic}) {
            along[index] += u;
            across[index] += v;
        }
    }
    tangents.resize(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const Vec3 n = normals[i];
        Vec3 t = Normalized(along[i] - n * glm::dot(n, along[i]));
        // With nothing left to normalize, any direction across the normal will do. Crossing with
        // up fails when the normal is itself nearly vertical, so right is used there.
        if (t == Vec3{0}) t = Normalized(glm::cross(std::abs(n.y) < 0.99f ? kUp : kRight, n));
        // The sign is -1 where cross(n, t) points against the way v grows.
        tangents[i] = Vec4(t, glm::dot(glm::cross(n, t), across[i]) < 0 ? -1.f : 1.f);
    }
}

std::shared_ptr<Mesh> Mesh::Cube(Vec3 size) {
    auto mesh = std::make_shared<Mesh>();
    const Vec3 half = size * 0.5f;
    // Each face: its normal and two axes along it, chosen so that the corners wind clockwise seen from outside.
    const Vec3 faces[6][3] = {{{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
                              {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
                              {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}};
    // Corners are not shared between faces, since each face needs its own normal and uvs: 24
    // vertices and 36 indices.
    for (const auto& face : faces) {
        const Vec3 normal = face[0], u = face[1], v = face[2];
        const auto base = static_cast<std::uint32_t>(mesh->positions.size());
        const Vec2 corners[4] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
        for (const Vec2 corner : corners) {
            // On the +x face of a unit cube the corner (-1, -1) lands at (0.5, -0.5, -0.5) with uv
            // (0, 1): the texture's v runs against the face's second axis.
            mesh->positions.push_back((normal + u * corner.x + v * corner.y) * half);
            mesh->normals.push_back(normal);
            mesh->uvs.push_back({corner.x * 0.5f + 0.5f, 0.5f - corner.y * 0.5f});
        }
        for (const std::uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) mesh->indices.push_back(base + k);
    }
    mesh->MarkChanged();
    return mesh;
}

std::shared_ptr<Mesh> Mesh::Sphere(float radius, int rings, int segments) {
    auto mesh = std::make_shared<Mesh>();
    // Both loops include their last step. The column at a full turn repeats the first one's
    // positions but has u = 1 instead of 0, so a texture closes without running backwards. The
    // defaults give 13 rows of 25, or 325 vertices.
    for (int ring = 0; ring <= rings; ++ring) {
        const float polar = kPi * static_cast<float>(ring) / static_cast<float>(rings);
        for (int segment = 0; segment <= segments; ++segment) {
            const float azimuth = 2 * kPi * static_cast<float>(segment) / static_cast<float>(segments);
            const Vec3 normal{std::sin(polar) * std::sin(azimuth), std::cos(polar),
                              std::sin(polar) * std::cos(azimuth)};
            mesh->positions.push_back(normal * radius);
            mesh->normals.push_back(normal);
            mesh->uvs.push_back({static_cast<float>(segment) / segments, static_cast<float>(ring) / rings});
        }
    }
    const auto row = static_cast<std::uint32_t>(segments + 1);
    for (std::uint32_t ring = 0; ring < static_cast<std::uint32_t>(rings); ++ring) {
        for (std::uint32_t segment = 0; segment < static_cast<std::uint32_t>(segments); ++segment) {
            const std::uint32_t a = ring * row + segment, b = a + row;
            for (const std::uint32_t index : {a, b + 1, a + 1, a, b, b + 1}) mesh->indices.push_back(index);
        }
    }
    mesh->MarkChanged();
    return mesh;
}

std::shared_ptr<Mesh> Mesh::Grid(Vec2 size, Vec2i cells) {
    if (cells.x < 1 || cells.y < 1) throw std::invalid_argument("A grid needs at least one cell each way");
    auto mesh = std::make_shared<Mesh>();
    for (int z = 0; z <= cells.y; ++z) {
        for (int x = 0; x <= cells.x; ++x) {
            const Vec2 uv{static_cast<float>(x) / cells.x, static_cast<float>(z) / cells.y};
            mesh->positions.push_back({(uv.x - 0.5f) * size.x, 0, (uv.y - 0.5f) * size.y});
            mesh->normals.push_back(kUp);
            mesh->uvs.push_back(uv);
        }
    }
    // A row has one vertex more than it has cells: 2 by 1 cells take 6 vertices in rows of 3, and
    // b is the vertex one row further along z.
    const auto row = static_cast<std::uint32_t>(cells.x + 1);
    for (std::uint32_t z = 0; z < static_cast<std::uint32_t>(cells.y); ++z) {
        for (std::uint32_t x = 0; x < static_cast<std::uint32_t>(cells.x); ++x) {
            const std::uint32_t a = z * row + x, b = a + row;
            for (const std::uint32_t index : {a, b, b + 1, a, b + 1, a + 1}) mesh->indices.push_back(index);
        }
    }
    mesh->MarkChanged();
    return mesh;
}

std::shared_ptr<Mesh> Mesh::Quad(Vec2 size) {
    auto mesh = std::make_shared<Mesh>();
    const Vec2 half = size * 0.5f;
    mesh->positions = {{-half.x, -half.y, 0}, {-half.x, half.y, 0}, {half.x, half.y, 0}, {half.x, -half.y, 0}};
    mesh->normals.assign(4, -kForward);
    mesh->uvs = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    mesh->indices = {0, 1, 2, 0, 2, 3};
    mesh->MarkChanged();
    return mesh;
}

void Mesh::Bind() {
    // Also taken after the context was replaced, when the old names are useless. Clearing the
    // version forces an upload, as versions start at 1, and clearing the capacities makes it
    // allocate storage instead of writing into buffers that have none.
    if (!vertexArray || !gl::ContextLive(generation)) {
        glGenVertexArrays(1, &vertexArray);
        glGenBuffers(1, &vertexBuffer);
        glGenBuffers(1, &indexBuffer);
        generation = gl::ContextGeneration();
        uploadedVersion = 0;
        vertexCapacity = indexCapacity = 0;
    }
    // Upload relies on this binding: the vertex array records the index buffer and the attribute
    // layout set while it is bound.
    glBindVertexArray(vertexArray);
    if (uploadedVersion != version) Upload();
}

void Mesh::Upload() {
    const std::size_t count = positions.size();
    // The checks come before any OpenGL call in here, so a mesh that throws keeps its former
    // buffer contents and is tried again at the next Bind.
    const auto check = [count](std::size_t size, const char* what) {
        if (size != 0 && size != count) {
            throw std::logic_error(std::string("A mesh has ") + std::to_string(size) + " " + what + " for " +
                                   std::to_string(count) + " positions");
        }
        return size != 0;
    };
    const bool hasNormals = check(normals.size(), "normals"), hasUvs = check(uvs.size(), "uvs"),
               hasColors = check(colors.size(), "colours"), hasTangents = check(tangents.size(), "tangents"),
               hasBones = check(boneIndices.size(), "bone indices") && check(boneWeights.size(), "bone weights");
    for (const std::uint32_t index : indices) {
        if (index >= count) throw std::logic_error("A mesh index points past its vertices");
    }

    // Interleaved: only the attributes the mesh has.
    std::size_t stride = sizeof(Vec3);
    // Each offset is the stride reached so far. Positions, normals and uvs alone give offsets 0,
    // 12 and 24 and a stride of 32; an absent attribute adds nothing.
    const std::size_t normalAt = stride;
    stride += hasNormals ? sizeof(Vec3) : 0;
    const std::size_t uvAt = stride;
    stride += hasUvs ? sizeof(Vec2) : 0;
    const std::size_t colorAt = stride;
    stride += hasColors ? 4 : 0;
    const std::size_t tangentAt = stride;
    stride += hasTangents ? sizeof(Vec4) : 0;
    const std::size_t bonesAt = stride;
    stride += hasBones ? 4 + sizeof(Vec4) : 0;

    std::vector<std::uint8_t> data(stride * count);
    for (std::size_t i = 0; i < count; ++i) {
        std::uint8_t* vertex = data.data() + i * stride;
        std::memcpy(vertex, &positions[i], sizeof(Vec3));
        if (hasNormals) std::memcpy(vertex + normalAt, &normals[i], sizeof(Vec3));
        if (hasUvs) std::memcpy(vertex + uvAt, &uvs[i], sizeof(Vec2));
        if (hasColors) {
            const Color c = colors[i];
            // Colours shrink to a byte a channel, clamped first: 0.5 becomes 128 and reads back as
            // about 0.502.
            const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(std::lround(Clamp01(c.r) * 255)),
                                           static_cast<std::uint8_t>(std::lround(Clamp01(c.g) * 255)),
                                           static_cast<std::uint8_t>(std::lround(Clamp01(c.b) * 255)),
                                           static_cast<std::uint8_t>(std::lround(Clamp01(c.a) * 255))};
            std::memcpy(vertex + colorAt, bytes, 4);
        }
        if (hasTangents) std::memcpy(vertex + tangentAt, &tangents[i], sizeof(Vec4));
        if (hasBones) {
            std::memcpy(vertex + bonesAt, &boneIndices[i], 4);
            std::memcpy(vertex + bonesAt + 4, &boneWeights[i], sizeof(Vec4));
        }
    }

    const GLenum usage = dynamic ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    // A dynamic mesh keeps its storage while the data fits, so one that shrinks from 100 vertices
    // to 60 rewrites only the front. No index reaches the stale tail, as they were checked against
    // the new count.
    if (data.size() > vertexCapacity || !dynamic) {
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size()), data.data(), usage);
        vertexCapacity = data.size();
    } else {
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(data.size()), data.data());
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    const std::size_t indexBytes = indices.size() * sizeof(std::uint32_t);
    if (indexBytes > indexCapacity || !dynamic) {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexBytes), indices.data(), usage);
        indexCapacity = indexBytes;
    } else {
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(indexBytes), indices.data());
    }

    const auto attribute = [stride](int location, bool present, int size, GLenum type, bool normalized,
                                    std::size_t offset) {
        if (!present) {
            // An earlier upload may have left it enabled.
            glDisableVertexAttribArray(location);
            return;
        }
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, size, type, normalized ? GL_TRUE : GL_FALSE, static_cast<GLsizei>(stride),
                              reinterpret_cast<const void*>(offset));
    };
    attribute(vertex::kPosition, true, 3, GL_FLOAT, false, 0);
    attribute(vertex::kNormal, hasNormals, 3, GL_FLOAT, false, normalAt);
    attribute(vertex::kUv, hasUvs, 2, GL_FLOAT, false, uvAt);
    attribute(vertex::kColor, hasColors, 4, GL_UNSIGNED_BYTE, true, colorAt);
    attribute(vertex::kTangent, hasTangents, 4, GL_FLOAT, false, tangentAt);
    // Not normalized, so bone 7 reaches the shader as 7.0, whereas a colour byte of 255 arrives as
    // 1.
    attribute(vertex::kBoneIndices, hasBones, 4, GL_UNSIGNED_BYTE, false, bonesAt);
    attribute(vertex::kBoneWeights, hasBones, 4, GL_FLOAT, false, bonesAt + 4);
    uploadedVersion = version;
}

}  // namespace sw
