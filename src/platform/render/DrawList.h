#pragma once

#include <span>
#include <vector>

#include "platform/render/Bounds.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace sw {

class Camera;
class Drawable;
class InstanceBuffer;

// What a drawable is asked for: the camera that looks, and the settings that change detail.
struct DrawView {
    const Camera* camera = nullptr;
    Vec3 position{0};
    Vec3 forward{0, 0, 1};
    Mat4 view{1}, projection{1}, viewProjection{1};
    Frustum frustum;
    float fieldOfView = 60;
    bool orthographic = false;
    float orthographicSize = 5;
    int pixelHeight = 720;
    float lodBias = 1;
    float particleFactor = 1;
    bool shadowPass = false;  // the sun's view, drawing depth alone

    // The share of the picture's height that a sphere of this diameter at this place would fill.
    float ScreenHeightOf(Vec3 center, float diameter) const;
};

// One draw: a range of a mesh with a material, placed by a matrix, or by bones, or once per instance.
struct DrawItem {
    Mesh* mesh = nullptr;
    SubMesh range;
    Material* material = nullptr;
    Mat4 model{1};
    std::span<const Mat4> bones;  // skinning matrices to the world; the model matrix is then unused
    InstanceBuffer* instances = nullptr;
    float distance = 0;
    int sortingOrder = 0;
    int order = 0;  // the place it was added at, to keep ties in order
    bool castShadows = true;
    bool receiveShadows = true;
};

// The draws of one camera, filled by the drawables that it sees.
struct DrawList {
    std::vector<DrawItem> items;

    // Every sub-mesh of a mesh with its material (the last material serves the sub-meshes past the list).
    void AddMesh(Mesh& mesh, std::span<const std::shared_ptr<Material>> materials, const Mat4& model,
                 const Drawable& owner, const DrawView& view);
    void Add(DrawItem item) { items.push_back(item); }
};

}  // namespace sw
