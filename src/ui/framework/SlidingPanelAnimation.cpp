#include "ui/framework/SlidingPanelAnimation.h"

#include "platform/tween/Tween.h"
#include "platform/ui/InterfaceTweens.h"

namespace sw {

void SlidingPanelAnimation::OnStart() { closedX = RequireComponent<RectTransform>().GetAnchoredPosition().x; }

void SlidingPanelAnimation::OnButtonClick() {
    auto& rect = RequireComponent<RectTransform>();
    const float x = isWindowOpened || !anchor ? closedX : anchor->GetAnchoredPosition().x;
    InterfaceTweens::AnchoredPosition(rect, {x, rect.GetAnchoredPosition().y}, animationSpeed).SetEase(Ease::OutCubic);
    isWindowOpened = !isWindowOpened;
}

}  // namespace sw
