#pragma once

#include "common/AssetKey.h"

namespace sw {
class FishingDataSO;
class Object;
}  // namespace sw

namespace sw::content {

// Fades a control out while an attempt runs and back in after it, as every control that would leave or change an
// attempt does: their handlers do not test the state. It lets touches through while hidden.
void HideDuringAttempts(Object& control, FishingDataSO* hub);

// The stop-fishing popup.
inline const AssetReference kStopFishingPopup{"hud/stop-fishing-popup"};

// The lure and line steps of the first-play tutorial, and the keys that remember them.
inline const AssetReference kLuresTutorial{"tutorials/lures"};
inline const AssetReference kLineTutorial{"tutorials/line"};
inline constexpr const char* kLuresTutorialKey = "TUTORIAL_LURES_SHOWN";
inline constexpr const char* kLineTutorialKey = "TUTORIAL_LINE_SHOWN";

// The HUD of every level: the top bar, the stop control and its popup, the first-cast blocker, the water depth, the
// VIP button, the equipment and lure drawers and the packs advert.
void RegisterHudContent();

}  // namespace sw::content
