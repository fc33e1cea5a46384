#pragma once

#include <cstdint>
#include <string>

#include <boost/describe/enum.hpp>

#include "common/AssetKey.h"
#include "core/util/SerializedDictionary.h"
#include "platform/async/Routine.h"
#include "platform/async/Task.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/ui/Graphic.h"
#include "ui/framework/ShowHide.h"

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

// How the notification says one result: its words, the colours of the words from top to bottom ("#TOP,#BOTTOM", none
// when empty) and the style they are drawn in, with the banner's colours and icon.
struct FishingNotificationStateData {
    LocalizedText notificationString;
    std::string fontColorGradient;
    TextStyle fontMaterialPreset;
    Color bannerTop;
    Color bannerBottom;
    Sprite icon;
};
class FishingNotificationDictionary
    : public InspectorSerializedDictionary<FishingNotificationState, FishingNotificationStateData> {};

// A fishing result shown for a moment over the level: a banner with its text and its colour, which comes in, stays
// for its hide delay and goes. Each showing is a new banner from the template; a result that the dictionary lacks
// keeps the template's own text.
class FishingNotificationUI : public Component {
public:
    static constexpr const char* kTemplate = "fishing/notification";

    FishingNotificationDictionary fishingNotificationStateData;
    Ref<Text> notificationText;
    Ref<UI_DefaultAnimations> defaultAnimations;  // of its own object, taken when initialised
    float hideDelay = 1.6f;                       // seconds of game time shown
    Ref<Image> banner;
    Ref<Image> icon;

    static void ShowFishingNotificationUI(FishingNotificationState showForState);
    void Initialize(FishingNotificationState notificationState);

protected:
    void OnStart() override;

private:
    static Task<> Make(FishingNotificationState state);
    Routine TurnOffAnimation();
};

}  // namespace sw
