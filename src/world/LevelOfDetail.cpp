/*
 * Shares the first level's lightmaps with the renderer's own level when the object is created, and
 * sets a group's size and centre on request.
 */
#include "world/LevelOfDetail.h"

#include "common/Log.h"
#include "platform/scene/Object.h"

namespace sw {

void LightmappedLOD::OnCreate() {
    currentRenderer = GetObject().GetComponent<MeshRenderer>();
    RendererInfoTransfer();
}

void LightmappedLOD::RendererInfoTransfer() {
    auto* group = GetObject().GetComponentInParent<LodGroup>();
    if (!group || !currentRenderer) return;
    const auto& levels = group->GetLevels();
    // Stays -1 if no level lists this renderer; if several do, the last one counts.
    int level = -1;
    for (int index = 0; index < static_cast<int>(levels.size()); ++index) {
        for (const Ref<Drawable>& renderer : levels[static_cast<std::size_t>(index)].renderers) {
            if (renderer.Get() == currentRenderer.Get()) level = index;
        }
    }
    if (level < 0) {
        Log::Info("Lightmapped LOD : lod index not found on {}", GetObject().GetName());
        return;
    }
    // Renderers are paired by their place in the lists: the third of this level takes the lightmap
    // of the third in level 0. Both lists must therefore keep the same order.
    const auto& own = levels[static_cast<std::size_t>(level)].renderers;
    const auto& first = levels.front().renderers;
    for (std::size_t j = 0; j < own.size(); ++j) {
        if (!own[j]) continue;
        // A renderer without a partner keeps its lightmap, and the rest are still handled.
        if (j >= first.size() || !first[j]) {
#ifndef NDEBUG
            Log::Info("Lightmapped LOD : Error setting lightmap settings on {}", GetObject().GetName());
#endif
            continue;
        }
        own[j]->lightmap = first[j]->lightmap;
    }
}

void LODGroupOverride::Apply() {
    if (auto* group = GetObject().GetComponent<LodGroup>()) {
        group->size = lodSize;
        group->localReference = localReference;
    }
}

}  // namespace sw
