/*
 * Turns drawables into draw items for one camera. A drawable joins the renderer when enabled; when
 * asked, a MeshRenderer hands its mesh to AddMesh, which adds an item for each sub-mesh that has
 * indices and a material. The items hold plain pointers, so the mesh and materials must live until
 * the list has been drawn.
 */
#include "platform/render/Drawable.h"

#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Object.h"

namespace sw {

float DrawView::ScreenHeightOf(Vec3 center, float diameter) const {
    if (orthographic) return diameter / (2 * orthographicSize);
    // The floor of 1e-3 avoids dividing by zero at the camera itself. A diameter of 2 at distance
    // 10 and 60° gives 2 / 11.55, about 0.17.
    const float distance = std::max(glm::distance(center, position), 1e-3f);
    return diameter / (2 * distance * std::tan(glm::radians(fieldOfView) / 2));
}

void DrawList::AddMesh(Mesh& mesh, std::span<const std::shared_ptr<Material>> materials, const Mat4& model,
                       const Drawable& owner, const DrawView& view) {
    if (materials.empty() || mesh.indices.empty()) return;
    // One distance serves the whole mesh, so its see-through sub-meshes tie on it and fall back to
    // the order they were added in.
    const float distance = glm::distance(Vec3(model * Vec4(mesh.GetBounds().Center(), 1)), view.position);
    const SubMesh whole{0, static_cast<std::uint32_t>(mesh.indices.size())};
    const std::span<const SubMesh> ranges =
        mesh.subMeshes.empty() ? std::span<const SubMesh>(&whole, 1) : std::span<const SubMesh>(mesh.subMeshes);
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        Material* material = materials[std::min(i, materials.size() - 1)].get();
        if (!material || ranges[i].count == 0) continue;
        items.push_back({.mesh = &mesh,
                         .range = ranges[i],
                         .material = material,
                         .model = model,
                         .distance = distance,
                         .sortingOrder = owner.sortingOrder,
                         .castShadows = owner.castShadows,
                         .receiveShadows = owner.receiveShadows});
    }
}

void Drawable::OnEnable() {
    if (Renderer* renderer = Renderer::Find()) renderer->Add(*this);
}

void Drawable::OnDisable() {
    if (Renderer* renderer = Renderer::Find()) renderer->Remove(*this);
}

const std::shared_ptr<Material>& MeshRenderer::GetMaterial() const {
    // Lets the method return a reference even when there is no material.
    static const std::shared_ptr<Material> none;
    return materials.empty() ? none : materials.front();
}

Bounds MeshRenderer::GetWorldBounds() const {
    if (!mesh) return {};
    return mesh->GetBounds().Transformed(GetObject().LocalToWorld());
}

void MeshRenderer::Collect(DrawList& list, const DrawView& view) {
    if (mesh) list.AddMesh(*mesh, materials, GetObject().LocalToWorld(), *this, view);
}

}  // namespace sw
