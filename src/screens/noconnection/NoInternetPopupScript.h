#pragma once

#include "platform/scene/Component.h"

namespace sw {

// The no-connection popup's buttons: OK closes it; Retry runs the start-up again when its scene is still loaded.
class NoInternetPopupScript : public Component {
public:
    void OkButtonEventHandler();
    void RetryButtonEventHandler();
};

}  // namespace sw
