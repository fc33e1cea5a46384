#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace sw {

class Rigidbody;
namespace detail {
struct ColliderRecord;
}

// The shape of an object for physics. A collider under a Rigidbody (on its object or an ancestor's) moves with that
// body and is part of its shape; any other collider is static and follows its object when code moves it. A trigger
// stops nothing and reports what overlaps it. Sizes are in the object's space and grow with its scale.
class Collider : public Component {
public:
    ~Collider() override;

    bool IsTrigger() const { return trigger; }
    void SetTrigger(bool isTrigger);
    // The shape's middle, in the object's space.
    Vec3 GetCenter() const { return center; }
    void SetCenter(Vec3 newCenter);

    // The body that moves this collider, or null for a static one. Found when the collider is enabled.
    Rigidbody* GetAttachedRigidbody() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Subclasses call it when their shape changes.
    void ShapeChanged();

private:
    friend class PhysicsWorld;

    detail::ColliderRecord* record = nullptr;
    bool trigger = false;
    Vec3 center{0};
};

// A box of a given size.
class BoxCollider : public Collider {
public:
    Vec3 GetSize() const { return size; }
    void SetSize(Vec3 newSize);

private:
    Vec3 size{1};
};

// A ball.
class SphereCollider : public Collider {
public:
    float GetRadius() const { return radius; }
    void SetRadius(float newRadius);

private:
    float radius = 0.5f;
};

// A cylinder with rounded ends along one axis of its object. The height counts both ends.
class CapsuleCollider : public Collider {
public:
    enum class Axis { X, Y, Z };

    float GetRadius() const { return radius; }
    void SetRadius(float newRadius);
    float GetHeight() const { return height; }
    void SetHeight(float newHeight);
    Axis GetAxis() const { return axis; }
    void SetAxis(Axis newAxis);

private:
    float radius = 0.5f;
    float height = 2;
    Axis axis = Axis::Y;
};

// Triangles, for static scenery: they collide from both sides. On a moving body it counts for nothing.
class MeshCollider : public Collider {
public:
    // Three indices per triangle into the vertices.
    void SetMesh(std::vector<Vec3> vertices, std::vector<std::uint32_t> indices);
    const std::vector<Vec3>& GetVertices() const { return vertices; }
    const std::vector<std::uint32_t>& GetIndices() const { return indices; }

private:
    std::vector<Vec3> vertices;
    std::vector<std::uint32_t> indices;
};

// Ground as a grid of heights, for terrain. The grid starts at the object's origin: column i lies at x = i × cell
// width and row j at z = j × cell depth; heights[j × columns + i] is the height there.
class HeightfieldCollider : public Collider {
public:
    // Needs at least two columns and two rows; anything else leaves the collider empty.
    void SetHeights(int columns, int rows, std::vector<float> heights, Vec2 cellSize = {1, 1});
    int GetColumns() const { return columns; }
    int GetRows() const { return rows; }
    const std::vector<float>& GetHeights() const { return heights; }
    Vec2 GetCellSize() const { return cellSize; }
    // The height of the ground at a point of the object's xz plane, between the grid's points; 0 outside the grid.
    float HeightAt(Vec2 local) const;

private:
    friend class PhysicsWorld;
    int columns = 0;
    int rows = 0;
    std::vector<float> heights;
    Vec2 cellSize{1};
};

}  // namespace sw
