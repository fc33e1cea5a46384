/*
 * Lights the leading segments of a bar to match a share between 0 and 1, or darkens them all for
 * an indestructible part.
 */
#include "screens/hud/UIDurabilitySlider.h"

namespace sw {

void UIDurabilitySlider::SetSlider(float durabilityPercentage, bool isIndestructible) {
    if (infinityIcon) infinityIcon->SetActive(isIndestructible);
    const std::size_t count = uIDurabilitySliderPercentageParts.size();
    if (count == 0) return;
    const float share = isIndestructible ? 1.f : durabilityPercentage;
    const float step = 1.f / static_cast<float>(count);
    float threshold = 0;
    for (std::size_t k = 0; k < count; ++k) {
        // With 4 segments and a share of 0.5, segments 0 and 1 light, since 0.25 is below 0.5 but
        // 0.5 is not.
        const bool lit = k == 0 ? share > 0 : threshold < share;
        uIDurabilitySliderPercentageParts[k].SetState(lit && !isIndestructible);
        threshold += step;
    }
}

}  // namespace sw
