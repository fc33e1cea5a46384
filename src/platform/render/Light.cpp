/*
 * Registers a light with the renderer, if there is one, while enabled, and reads its direction
 * from its object.
 */
#include "platform/render/Light.h"

#include "platform/render/Renderer.h"
#include "platform/scene/Object.h"

namespace sw {

Vec3 Light::GetDirection() const { return GetObject().Forward(); }

void Light::OnEnable() {
    if (Renderer* renderer = Renderer::Find()) renderer->Add(*this);
}

void Light::OnDisable() {
    if (Renderer* renderer = Renderer::Find()) renderer->Remove(*this);
}

}  // namespace sw
