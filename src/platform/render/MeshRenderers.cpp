/*
 * Turns bent and repeated meshes into draw items. In both renderers Collect notes the length of
 * the list, lets AddMesh append, and then gives the items from that point on their bone matrices
 * or their instance buffer.
 */
#include "platform/render/MeshRenderers.h"

#include "common/Log.h"
#include "platform/render/DrawList.h"
#include "platform/scene/Object.h"

namespace sw {

// --- SkinnedMeshRenderer ---

Bounds SkinnedMeshRenderer::GetWorldBounds() const {
    if (!mesh) return {};
    const Object* root = rootBone.Get();
    const Bounds local = mesh->GetBounds();
    // At the default padding a mesh 2 units wide grows by 0.5 on each side.
    const Vec3 grow = local.Size() * boundsPadding;
    const Bounds padded{local.min - grow, local.max + grow};
    // A root bone carries the mesh along.
    Mat4 transform = GetObject().LocalToWorld();
    // A bind pose takes the mesh into its bone's space, so root times pose places the bounds where
    // that bone carries the mesh. A root that is not among the bones leaves this object's
    // transform.
    if (root && !mesh->bindPoses.empty()) {
        for (std::size_t i = 0; i < bones.size(); ++i) {
            if (bones[i].Get() == root && i < mesh->bindPoses.size()) {
                transform = root->LocalToWorld() * mesh->bindPoses[i];
                break;
            }
        }
    }
    return padded.Transformed(transform);
}

const std::vector<Mat4>& SkinnedMeshRenderer::ComputeSkinning() {
    const std::size_t count = std::min({bones.size(), kMaxBones, mesh ? mesh->bindPoses.size() : 0});
    if (bones.size() > kMaxBones)
        Log::Warning("{} has {} bones; only {} move", GetObject().GetName(), bones.size(), kMaxBones);
    skinning.resize(count);
    const Mat4 bindSpace = GetObject().LocalToWorld();
    for (std::size_t i = 0; i < count; ++i) {
        const Object* bone = bones[i].Get();
        // These matrices lead from mesh space straight to the world. With the bones still as
        // BindToBones found them, bone and pose cancel out and leave this object's transform,
        // which is also what a missing bone gets.
        skinning[i] = bone ? bone->LocalToWorld() * mesh->bindPoses[i] : bindSpace;
    }
    return skinning;
}

void SkinnedMeshRenderer::BindToBones() {
    if (!mesh) return;
    // The poses live in the mesh, so this changes them for each renderer that shares it. A missing
    // bone still takes a place, keeping pose i with bone i.
    mesh->bindPoses.clear();
    const Mat4 meshToWorld = GetObject().LocalToWorld();
    for (const Ref<Object>& bone : bones) {
        mesh->bindPoses.push_back(bone ? bone->WorldToLocal() * meshToWorld : Mat4{1});
    }
}

void SkinnedMeshRenderer::Collect(DrawList& list, const DrawView& view) {
    if (!mesh || materials.empty()) return;
    const std::size_t first = list.items.size();
    list.AddMesh(*mesh, materials, GetObject().LocalToWorld(), *this, view);
    if (mesh->boneIndices.empty()) return;
    const std::vector<Mat4>& matrices = ComputeSkinning();
    if (matrices.empty()) return;
    for (std::size_t i = first; i < list.items.size(); ++i) list.items[i].bones = matrices;
}

// --- InstancedMeshRenderer ---

void InstancedMeshRenderer::SetInstances(std::vector<InstanceBuffer::Instance> copies) {
    instances = std::move(copies);
    localBounds = {};
    // The bounds are measured with the mesh held now, so the mesh must be set before the copies.
    if (!mesh) return;
    for (std::size_t i = 0; i < instances.size(); ++i) {
        const Bounds each = mesh->GetBounds().Transformed(instances[i].matrix);
        if (i == 0) {
            localBounds = each;
        } else {
            localBounds.Encapsulate(each);
        }
    }
}

void InstancedMeshRenderer::AddInstance(Vec3 position, Quat rotation, Vec3 scale, Color color) {
    Mat4 matrix = glm::mat4_cast(rotation);
    // Scaling the rotation's columns makes the scale apply first, then the rotation, then the
    // move.
    matrix[0] *= scale.x;
    matrix[1] *= scale.y;
    matrix[2] *= scale.z;
    matrix[3] = Vec4(position, 1);
    auto copies = std::move(instances);
    copies.push_back({matrix, color});
    SetInstances(std::move(copies));
}

void InstancedMeshRenderer::ClearInstances() {
    instances.clear();
    localBounds = {};
}

Bounds InstancedMeshRenderer::GetWorldBounds() const { return localBounds.Transformed(GetObject().LocalToWorld()); }

void InstancedMeshRenderer::Collect(DrawList& list, const DrawView& view) {
    if (!mesh || !material || instances.empty()) return;
    // The items point at this buffer after Collect returns, so shadow passes and cameras have one
    // each and do not overwrite the other's copies.
    InstanceBuffer& buffer = view.shadowPass ? shadowDrawn : drawn;
    buffer.instances.clear();
    const Mat4& toWorld = GetObject().LocalToWorld();
    const Bounds& meshBounds = mesh->GetBounds();
    // 50 metres at a bias of 2 reach 100, measured to the centre of a copy's bounds.
    const float reach = drawDistance > 0 ? drawDistance * view.lodBias : 0;
    for (const InstanceBuffer::Instance& instance : instances) {
        const Mat4 world = toWorld * instance.matrix;
        const Bounds bounds = meshBounds.Transformed(world);
        if (reach > 0 && glm::distance(bounds.Center(), view.position) > reach) continue;
        if (!view.frustum.Intersects(bounds)) continue;
        buffer.instances.push_back({world, instance.color});
    }
    buffer.MarkChanged();
    if (buffer.instances.empty()) return;
    const std::size_t first = list.items.size();
    const std::shared_ptr<Material> materials[] = {material};
    list.AddMesh(*mesh, materials, toWorld, *this, view);
    for (std::size_t i = first; i < list.items.size(); ++i) list.items[i].instances = &buffer;
}

}  // namespace sw
