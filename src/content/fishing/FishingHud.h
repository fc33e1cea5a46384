#pragma once

#include <string>

#include "common/AssetKey.h"
#include "platform/ui/Kit.h"

namespace sw {
class FishingDataSO;
class FishingEquipmentSO;
class Object;
class OneDirectionalSliderSwipeDetector;
template <class T>
class Ref;
}  // namespace sw

namespace sw::content {

// The cast controls (the cast button with its skill bar, its bonus and its miss) and the hook swipe, on the HUD.
// Gives the hook swipe's detector, which the float stage shows during the hook window.
Ref<OneDirectionalSliderSwipeDetector> BuildFishingHud(Object& hud, FishingDataSO& hub, FishingEquipmentSO& equipment);

// A strike slide, to be placed: the handle pushed quickly up its track sets the hook; the hint says so. Its object
// carries the slider.
ui::Element StrikeSlide(std::string name, LocalizedText hint);

// The banner of a fishing notification.
Object& BuildFishingNotification(Object* parent);

}  // namespace sw::content
