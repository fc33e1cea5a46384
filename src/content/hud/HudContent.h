#pragma once

#include "common/AssetKey.h"

namespace sw::content {

// The stop-fishing popup.
inline const AssetReference kStopFishingPopup{"hud/stop-fishing-popup"};

// The HUD of every level: the top bar, the stop control and its popup, the first-cast blocker, the water depth, the
// VIP button, the equipment and lure drawers and the packs advert.
void RegisterHudContent();

}  // namespace sw::content
