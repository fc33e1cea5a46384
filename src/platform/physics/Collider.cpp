/*
 * Keeps the settings of colliders and tells the physics world when they change. Enabling a
 * collider adds it to the running world and disabling takes it out. While it has a record there, a
 * setter that changes its shape ends in ShapeChanged, which has the world rebuild it; at other
 * times the new value is just stored, to be read when the collider is next added.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/BulletRecords.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Object.h"

namespace sw {

Collider::~Collider() = default;

void Collider::SetTrigger(bool isTrigger) {
    // A rebuild ends the collider's contacts, so setting the same value again must not cause one.
    if (trigger == isTrigger) return;
    trigger = isTrigger;
    ShapeChanged();
}

void Collider::SetCenter(Vec3 newCenter) {
    center = newCenter;
    ShapeChanged();
}

Rigidbody* Collider::GetAttachedRigidbody() const { return record && record->body ? record->body->rigidbody : nullptr; }

void Collider::OnEnable() {
    if (PhysicsWorld::Running()) PhysicsWorld::Current().Add(*this);
}

void Collider::OnDisable() {
    if (record && PhysicsWorld::Running()) PhysicsWorld::Current().Remove(*this);
}

void Collider::ShapeChanged() {
    if (record && PhysicsWorld::Running()) PhysicsWorld::Current().Rebuild(*this);
}

void BoxCollider::SetSize(Vec3 newSize) {
    size = newSize;
    ShapeChanged();
}

void SphereCollider::SetRadius(float newRadius) {
    radius = std::max(newRadius, 0.f);
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float newRadius) {
    radius = std::max(newRadius, 0.f);
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float newHeight) {
    height = std::max(newHeight, 0.f);
    ShapeChanged();
}

void CapsuleCollider::SetAxis(Axis newAxis) {
    axis = newAxis;
    ShapeChanged();
}

void MeshCollider::SetMesh(std::vector<Vec3> newVertices, std::vector<std::uint32_t> newIndices) {
    vertices = std::move(newVertices);
    indices = std::move(newIndices);
    ShapeChanged();
}

void HeightfieldCollider::SetHeights(int newColumns, int newRows, std::vector<float> newHeights, Vec2 newCellSize) {
    // The counts are tested first, so the casts never see a negative number. A bad grid becomes 0
    // by 0, which HeightAt and the physics world take as empty.
    const bool valid = newColumns >= 2 && newRows >= 2 &&
                       newHeights.size() == static_cast<std::size_t>(newColumns) * static_cast<std::size_t>(newRows) &&
                       newCellSize.x > 0 && newCellSize.y > 0;
    columns = valid ? newColumns : 0;
    rows = valid ? newRows : 0;
    heights = valid ? std::move(newHeights) : std::vector<float>{};
    cellSize = valid ? newCellSize : Vec2{1};
    ShapeChanged();
}

float HeightfieldCollider::HeightAt(Vec2 local) const {
    if (columns < 2 || rows < 2) return 0;
    const float x = local.x / cellSize.x;
    const float z = local.y / cellSize.y;
    if (x < 0 || z < 0 || x > static_cast<float>(columns - 1) || z > static_cast<float>(rows - 1)) return 0;
    // The far edge belongs to the last cell: with 5 columns, x = 4 gives i = 3 and u = 1, so i + 1
    // stays inside the grid.
    const int i = std::min(static_cast<int>(x), columns - 2);
    const int j = std::min(static_cast<int>(z), rows - 2);
    const float u = x - static_cast<float>(i);
    const float v = z - static_cast<float>(j);
    const auto at = [&](int column, int row) { return heights[static_cast<std::size_t>(row * columns + column)]; };
    // The same two triangles per cell as the collision shape: split along the diagonal from (i, j) to (i+1, j+1).
    if (u >= v) return at(i, j) + (at(i + 1, j) - at(i, j)) * u + (at(i + 1, j + 1) - at(i + 1, j)) * v;
    // With heights 0 at (i, j), 2 at (i, j+1) and 5 at (i+1, j+1), u = 0.25 and v = 0.5 give 0 + 3
    // × 0.25 + 2 × 0.5 = 1.75.
    return at(i, j) + (at(i + 1, j + 1) - at(i, j + 1)) * u + (at(i, j + 1) - at(i, j)) * v;
}

}  // namespace sw
