#pragma once

#include <memory>
#include <vector>

#include "platform/render/Drawable.h"
#include "platform/render/InstanceBuffer.h"
#include "platform/scene/Ref.h"

namespace sw {

class Object;

// Draws a mesh bent by bones: each bone is an object (usually a child of this one) whose transform moves the
// vertices bound to it. Up to 32 bones.
class SkinnedMeshRenderer : public Drawable {
public:
    static constexpr std::size_t kMaxBones = 32;

    std::shared_ptr<Mesh> mesh;
    std::vector<std::shared_ptr<Material>> materials;
    // Bone i moves the vertices whose bone index is i, from the mesh's bind pose i.
    std::vector<Ref<Object>> bones;
    // The bounds follow this bone (this object when empty), grown by the padding for the bending.
    Ref<Object> rootBone;
    float boundsPadding = 0.25f;  // a share of the mesh's size

    Bounds GetWorldBounds() const override;
    void Collect(DrawList& list, const DrawView& view) override;
    // Takes the bones' transforms now as the pose the mesh is modelled in: sets the mesh's bind poses.
    void BindToBones();
    // The matrices the shader gets, from the bones' transforms now.
    const std::vector<Mat4>& ComputeSkinning();

private:
    std::vector<Mat4> skinning;
};

// Draws many copies of one mesh in one call: rocks, reeds, grass. Each copy has a matrix in this object's space and a
// colour; copies out of view, or further than the draw distance, are left out.
class InstancedMeshRenderer : public Drawable {
public:
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
    float drawDistance = 0;  // metres, scaled by the quality's LOD bias; 0 draws at any distance

    void SetInstances(std::vector<InstanceBuffer::Instance> copies);
    void AddInstance(Vec3 position, Quat rotation = kNoRotation, Vec3 scale = Vec3{1}, Color color = kWhite);
    void ClearInstances();
    std::size_t GetInstanceCount() const { return instances.size(); }
    // How many copies the last camera drew.
    int GetDrawnCount() const { return drawn.GetCount(); }

    Bounds GetWorldBounds() const override;
    void Collect(DrawList& list, const DrawView& view) override;

private:
    std::vector<InstanceBuffer::Instance> instances;
    Bounds localBounds;
    InstanceBuffer drawn, shadowDrawn;
};

}  // namespace sw
