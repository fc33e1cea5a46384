#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/Bounds.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Component.h"

namespace sw {

class LodGroup;
struct DrawList;
struct DrawView;

// Baked light of a drawable: which of the scene's lightmaps it reads and where its patch lies in them; -1 reads
// none. Models of one place share one patch across their levels of detail.
struct LightmapSettings {
    enum class ProbeUsage { Off, BlendProbes, UseProxyVolume, CustomProvided };
    ProbeUsage lightProbeUsage = ProbeUsage::BlendProbes;
    int lightmapIndex = -1;
    Vec4 lightmapScaleOffset{1, 1, 0, 0};  // x, y scale the light's coordinates, z, w move them
    int realtimeLightmapIndex = -1;
    Vec4 realtimeLightmapScaleOffset{1, 1, 0, 0};
};

// The base of components that draw: mesh renderers, lines, particles. They join the renderer while enabled; it
// culls them by their bounds and the camera's layers, and asks the ones left for their draws. A subclass that
// overrides OnEnable or OnDisable calls these first.
class Drawable : public Component {
public:
    bool castShadows = true;
    bool receiveShadows = true;
    // Orders see-through draws of the same queue: higher draws later, over the others.
    int sortingOrder = 0;
    LightmapSettings lightmap;

    // Where it draws, in the world.
    virtual Bounds GetWorldBounds() const = 0;
    LodGroup* GetLodGroup() const { return lodGroup; }

    // The drawing layer's side: adds its draws for one camera.
    virtual void Collect(DrawList& list, const DrawView& view) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class LodGroup;
    friend class Renderer;
    LodGroup* lodGroup = nullptr;
    std::uint32_t lodLevels = 0;  // bit n for level n of its group
};

// Draws a mesh with its object's transform, one material a sub-mesh (the last material serves the sub-meshes past
// the list).
class MeshRenderer : public Drawable {
public:
    std::shared_ptr<Mesh> mesh;
    std::vector<std::shared_ptr<Material>> materials;

    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material)
        : mesh(std::move(mesh)), materials{std::move(material)} {}

    const std::shared_ptr<Material>& GetMaterial() const;
    void SetMaterial(std::shared_ptr<Material> material) { materials = {std::move(material)}; }

    Bounds GetWorldBounds() const override;
    void Collect(DrawList& list, const DrawView& view) override;
};

}  // namespace sw
