#pragma once

#include "common/AssetKey.h"

namespace sw::content {

// The tow and the catch panel, by the keys that the fishing states controller instantiates.
inline const AssetReference kTowingMechanic{"fight/towing-mechanic"};
inline const AssetReference kTowingHud{"fight/towing-hud"};
inline const AssetReference kCatchPanel{"fishing/catch-panel"};
inline const AssetReference kTowingTutorial{"fight/towing-tutorial"};
inline const AssetReference kTimePenaltyPop{"fight/time-penalty-pop"};
inline const AssetReference kDistanceBonusPop{"fight/distance-bonus-pop"};

void RegisterFightContent();

}  // namespace sw::content
