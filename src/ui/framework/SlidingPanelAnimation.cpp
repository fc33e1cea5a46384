/*
 * Tweens a panel's anchored x between the x recorded at start and its anchor's; a press slides
 * first and flips isWindowOpened after, since the slide reads the flag as the state being left.
 */
#include "ui/framework/SlidingPanelAnimation.h"

#include "platform/tween/Tween.h"

namespace sw {

void SlidingPanelAnimation::OnStart() { startPositionX = CurrentX(); }

float SlidingPanelAnimation::CurrentX() const {
    const auto* rect = GetComponent<RectTransform>();
    return rect ? rect->GetAnchoredPosition().x : GetObject().GetPosition().x;
}

void SlidingPanelAnimation::OnButtonClick() {
    WindowAnimation();
    isWindowOpened = !isWindowOpened;
}

void SlidingPanelAnimation::WindowAnimation() {
    if (anchor) xValue = anchor->GetAnchoredPosition().x;
    const float target = isWindowOpened ? startPositionX : xValue;
    auto* rect = GetComponent<RectTransform>();
    if (!rect) return;
    // The setter reads y afresh at each step, so a change of y made elsewhere survives the slide.
    Tween::To(
        *rect, [rect] { return rect->GetAnchoredPosition().x; },
        [rect](float x) { rect->SetAnchoredPosition({x, rect->GetAnchoredPosition().y}); }, target, animationSpeed)
        .SetProperty("slideX")
        .Replace();
}

}  // namespace sw
