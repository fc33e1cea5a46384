#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/ui/Graphic.h"

namespace sw {

// One segment of a wear bar: an image lit in one colour or dimmed in another.
class UIDurabilitySliderPercentagePart {
public:
    Color onColor = kWhite;
    Color offColor = kWhite;
    Ref<Image> image;

    void SetState(bool state) {
        if (image) image->color = state ? onColor : offColor;
    }
};

// The segmented wear bar of an equipment part: as many lit segments as the share of durability left reaches, or an
// infinity sign over a dark bar for a part that never wears.
class UIDurabilitySlider : public Component {
public:
    std::vector<UIDurabilitySliderPercentagePart> uIDurabilitySliderPercentageParts;  // in bar order
    Ref<Object> infinityIcon;

    // Segment 0 lights above 0; segment k of N when k / N, summed as k steps of 1 / N, is below the share.
    void SetSlider(float durabilityPercentage, bool isIndestructible);
};

}  // namespace sw
