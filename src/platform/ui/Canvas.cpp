/*
 * Lists canvases with the interface while they are enabled, and combines the canvas groups above
 * an element into one effect.
 */
#include "platform/ui/Canvas.h"

#include "platform/ui/Interface.h"

namespace sw {

void Canvas::OnCreate() { rectTransform = &RequireComponent<RectTransform>(); }

void Canvas::OnEnable() {
    if (Interface::Exists()) Interface::Current().canvases.push_back(this);
}

void Canvas::OnDisable() {
    if (Interface::Exists()) std::erase(Interface::Current().canvases, this);
}

CanvasGroup::Effect CanvasGroup::Of(const Object& element) {
    Effect effect;
    for (const Object* each = &element; each; each = each->GetParent()) {
        const auto* group = each->GetComponent<CanvasGroup>();
        if (group && group->IsActiveAndEnabled()) {
            // Alphas multiply, so two groups at 0.5 leave 0.25, while a single false switches a
            // flag off for good. A group that ignores its parents still counts itself before the
            // walk stops.
            effect.alpha *= group->alpha;
            effect.interactable = effect.interactable && group->interactable;
            effect.blocksRaycasts = effect.blocksRaycasts && group->blocksRaycasts;
            if (group->ignoreParentGroups) break;
        }
        if (each->GetComponent<Canvas>() && each->GetParent() == nullptr) break;
    }
    return effect;
}

}  // namespace sw
