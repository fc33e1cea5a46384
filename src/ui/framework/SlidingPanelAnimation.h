#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/RectTransform.h"

namespace sw {

// A side panel that slides between where it starts and its anchor, each press of its button the other way. A press
// during a slide sends it at once towards the new end.
class SlidingPanelAnimation : public Component {
public:
    bool isWindowOpened = false;  // at the anchor
    float xValue = 0;             // the anchor's x, taken at each press
    float animationSpeed = 0.3f;  // seconds a slide takes
    float startPositionX = 0;
    Ref<RectTransform> anchor;

    virtual void OnButtonClick();
    void WindowAnimation();

protected:
    void OnStart() override;

private:
    // Panels are interface elements: x is their anchored x, which their anchor shares.
    float CurrentX() const;
};

}  // namespace sw
