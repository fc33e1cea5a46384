#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/RectTransform.h"

namespace sw {

// A panel that slides sideways between where it starts (closed) and the x of an anchor element (open), one way or
// the other at each call. The flag tells, once a call has been made, whether the panel is now open.
class SlidingPanelAnimation : public Component {
public:
    bool isWindowOpened = false;
    float animationSpeed = 0.3f;  // seconds of a slide
    Ref<RectTransform> anchor;

    void OnButtonClick();

protected:
    void OnStart() override;

private:
    float closedX = 0;
};

}  // namespace sw
