#pragma once

#include <array>
#include <cstdint>

#include <boost/describe/enum.hpp>

#include "common/AssetKey.h"
#include "platform/async/Task.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/ui/Graphic.h"

namespace sw {

// The short result messages of a fishing attempt.
enum class FishingNotificationState : std::int32_t {
    COARSE_FLOAT_JAM_SUCCESS = 0,
    COARSE_FLOAT_JAM_FAIL = 1,
    SPINNING_UNDERWATER_JAM_SUCCESS = 2,
    SPINNING_UNDERWATER_JAM_FAIL = 3,
    SPINNING_UNDERWATER_TIME_FAIL = 4,
    TOWING_FAIL = 5,
};
BOOST_DESCRIBE_ENUM(FishingNotificationState, COARSE_FLOAT_JAM_SUCCESS, COARSE_FLOAT_JAM_FAIL,
                    SPINNING_UNDERWATER_JAM_SUCCESS, SPINNING_UNDERWATER_JAM_FAIL, SPINNING_UNDERWATER_TIME_FAIL,
                    TOWING_FAIL)

// A fishing result shown for a moment over the level: a banner with its text and its colour, which comes in, stays
// for its hide delay and goes. Each showing is a new banner from the template.
class FishingNotificationUI : public Component {
public:
    static constexpr const char* kTemplate = "fishing/notification";

    // How one result looks.
    struct StateLook {
        LocalizedText text;
        Color top;
        Color bottom;
        Sprite icon;
    };
    std::array<StateLook, 6> looks;
    float hideDelay = 1.6f;  // seconds shown
    Ref<Text> label;
    Ref<Image> banner;
    Ref<Image> icon;

    static void ShowFishingNotificationUI(FishingNotificationState showForState);
    void Show(FishingNotificationState state);

private:
    static Task<> Make(FishingNotificationState state);
};

}  // namespace sw
