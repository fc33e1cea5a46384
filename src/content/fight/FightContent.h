#pragma once

#include "common/AssetKey.h"

namespace sw::content {

// The tow and the catch panel, by the keys that the fishing states controller instantiates.
inline const AssetReference kTowingMechanic{"fight/towing-mechanic"};
inline const AssetReference kTowingHud{"fight/towing-hud"};
inline const AssetReference kCatchPanel{"fishing/catch-panel"};

void RegisterFightContent();

}  // namespace sw::content
