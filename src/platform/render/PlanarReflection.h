#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace sw {

class Camera;

// Draws the scene mirrored in the horizontal plane through its object, as the main camera would see it in a still
// water surface there, into a texture for the water's materials: "_ReflectionTex", sampled at the pixel's place on
// the screen, and "_HasReflection", 1 while there is one. The texture's size is the screen's times the quality's
// reflection scale; at a scale of 0 nothing is drawn and "_HasReflection" is 0.
class PlanarReflection : public Component {
public:
    std::vector<std::shared_ptr<Material>> materials;
    // The camera mirrored; the main camera when empty.
    Ref<Camera> source;
    // The layers drawn in the mirror, within the camera's own.
    std::uint32_t cullingMask = ~0u;
    // How far below the plane things are still drawn, so that the shore meets its reflection.
    float clipOffset = 0.05f;

    // The texture drawn last; null when reflections are off.
    const std::shared_ptr<RenderTexture>& GetTexture() const { return texture; }
    float GetHeight() const;

    // The renderer's side: the texture for this frame, made or resized, or null when reflections are off.
    RenderTexture* Prepare(Vec2i screen, float scale);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Publish();
    std::shared_ptr<RenderTexture> texture;
};

}  // namespace sw
