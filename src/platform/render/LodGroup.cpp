/*
 * Assigns drawables to levels of detail and picks a level by height on screen. SetLevels writes
 * the group and a bit mask of levels into each drawable, and Detach takes them back.
 * RecalculateBounds measures the reference point and size in the group's own space, which
 * ChooseLevel scales and projects for a view.
 */
#include "platform/render/LodGroup.h"

#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Object.h"

namespace sw {

void LodGroup::SetLevels(std::vector<LodLevel> newLevels) {
    Detach();
    levels = std::move(newLevels);
    // The mask has 32 bits; a drawable in levels 0 and 2 gets 5.
    for (std::size_t i = 0; i < levels.size() && i < 32; ++i) {
        for (const Ref<Drawable>& renderer : levels[i].renderers) {
            if (Drawable* drawable = renderer.Get()) {
                // Bits left by another group would mean levels of that group, so they are dropped.
                if (drawable->lodGroup != this) drawable->lodLevels = 0;
                drawable->lodGroup = this;
                drawable->lodLevels |= 1u << i;
            }
        }
    }
}

void LodGroup::Detach() {
    for (const LodLevel& level : levels) {
        for (const Ref<Drawable>& renderer : level.renderers) {
            // A drawable since claimed by another group keeps that group's marks.
            if (Drawable* drawable = renderer.Get(); drawable && drawable->lodGroup == this) {
                drawable->lodGroup = nullptr;
                drawable->lodLevels = 0;
            }
        }
    }
}

void LodGroup::RecalculateBounds() {
    Bounds all;
    bool any = false;
    const Mat4 toLocal = GetObject().WorldToLocal();
    for (const LodLevel& level : levels) {
        for (const Ref<Drawable>& renderer : level.renderers) {
            const Drawable* drawable = renderer.Get();
            if (!drawable) continue;
            const Bounds local = drawable->GetWorldBounds().Transformed(toLocal);
            if (any) {
                all.Encapsulate(local);
            } else {
                all = local;
                any = true;
            }
        }
    }
    // With no live drawable the earlier reference and size stay.
    if (!any) return;
    localReference = all.Center();
    const Vec3 extent = all.Size();
    size = std::max({extent.x, extent.y, extent.z});
}

int LodGroup::ChooseLevel(const DrawView& view) const {
    const Object& object = GetObject();
    const Vec3 scale = glm::abs(object.GetLossyScale());
    // The largest axis counts, so uneven scaling does not underrate the size.
    const float diameter = size * std::max({scale.x, scale.y, scale.z});
    const float height = view.ScreenHeightOf(object.TransformPoint(localReference), diameter) * view.lodBias;
    // The first match wins, so levels must run from the highest threshold down. With 0.5 and 0.1,
    // a height of 0.3 picks level 1, and 0.05 gives -1, no level.
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (height >= levels[i].minScreenHeight) return static_cast<int>(i);
    }
    return -1;
}

void LodGroup::OnEnable() {
    if (Renderer* renderer = Renderer::Find()) renderer->Add(*this);
}

void LodGroup::OnDisable() {
    if (Renderer* renderer = Renderer::Find()) renderer->Remove(*this);
}

// Otherwise drawables that outlive the group would keep a dangling pointer to it.
void LodGroup::OnDestroy() { Detach(); }

}  // namespace sw
