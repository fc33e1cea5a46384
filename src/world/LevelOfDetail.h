#pragma once

#include "platform/render/LodGroup.h"
#include "platform/render/MeshRenderers.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace sw {

// On a renderer of a level of detail: gives every renderer of its level the baked light of the group's most detailed
// level, so that the light does not jump when the level changes.
class LightmappedLOD : public Component {
public:
    Ref<Drawable> currentRenderer;

    void RendererInfoTransfer();

protected:
    void OnCreate() override;
};

// Sets its group's size and centre, for groups whose models' bounds choose the levels badly. Run by a scene event.
class LODGroupOverride : public Component {
public:
    float lodSize = 1;
    Vec3 localReference{0};

    // Bound to a scene event; the engine does not run it by itself.
    void Apply();
};

}  // namespace sw
