#pragma once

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

// The banner of a fishing notification.
Object& BuildFishingNotification(Object* parent);

}  // namespace sw::content
