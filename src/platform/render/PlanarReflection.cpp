/*
 * Keeps a reflection texture sized to the screen and hands it to the listed materials. Every call
 * to Prepare publishes again, so materials added or swapped in the list since the last call are
 * brought up to date.
 */
#include "platform/render/PlanarReflection.h"

#include "platform/render/Renderer.h"
#include "platform/scene/Object.h"

namespace sw {

float PlanarReflection::GetHeight() const { return GetObject().GetPosition().y; }

RenderTexture* PlanarReflection::Prepare(Vec2i screen, float scale) {
    // A 1920 by 1080 screen at 0.25 gives 480 by 270; a size that rounds to 0 on either side drops
    // the texture.
    const Vec2i size = Vec2i(glm::round(Vec2(screen) * scale));
    if (scale <= 0 || size.x < 1 || size.y < 1) {
        texture.reset();
    } else if (!texture) {
        texture = std::make_shared<RenderTexture>(size);
    } else {
        texture->SetSize(size);
    }
    Publish();
    return texture.get();
}

void PlanarReflection::Publish() {
    for (const auto& material : materials) {
        if (!material) continue;
        if (texture) {
            material->SetTexture("_ReflectionTex", texture->GetColorTexture());
            material->SetFloat("_HasReflection", 1);
        } else {
            material->ClearProperty("_ReflectionTex");
            material->SetFloat("_HasReflection", 0);
        }
    }
}

void PlanarReflection::OnEnable() {
    if (Renderer* renderer = Renderer::Find()) renderer->Add(*this);
}

void PlanarReflection::OnDisable() {
    if (Renderer* renderer = Renderer::Find()) renderer->Remove(*this);
    // Dropped before Publish, which goes by the pointer and so clears the materials.
    texture.reset();
    Publish();
}

}  // namespace sw
