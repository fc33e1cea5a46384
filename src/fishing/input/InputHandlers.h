#pragma once

#include "core/data/FishingDataSO.h"
#include "core/data/FishingEquipmentSO.h"
#include "platform/data/DataAsset.h"
#include "platform/scene/Component.h"

// The small components that the on-screen controls call: each turns a press into an event of its input hub.
namespace sw {

// The cast button. A press is refused only when an active part of the method is used up; otherwise it opens the
// cast skill bar (a rod with a bonus, first press) or casts. Whether the player faces water is not asked here: the
// cast controls are hidden while the player cannot cast.
class CastInputHandler : public Component {
public:
    DataRef<FishingDataSO> fishingDataSO;
    DataRef<FishingEquipmentSO> fishingEquipmentSO;

    void OnButtonClick();
};

// The fast-tap button.
class FastTapInputHandler : public Component {
public:
    void OnDealDamageButton();
};

// The swipe buttons of the underwater stage; each passes its held state on.
class SwipesInputHandler : public Component {
public:
    void OnSwipeLeftButton(bool pressed);
    void OnTowRightButton(bool pressed);
    void OnSwipeReelButton(bool pressed);
};

// The towing buttons; each passes its held state on.
class TowingInputHandler : public Component {
public:
    void OnTowLeftButton(bool pressed);
    void OnTowRightButton(bool pressed);
    void OnTowReelButton(bool pressed);
};

}  // namespace sw
