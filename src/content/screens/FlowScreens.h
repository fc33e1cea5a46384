#pragma once

#include <string>
#include <vector>

#include "common/AssetKey.h"
#include "platform/ui/Kit.h"

namespace sw::content {

inline const AssetReference kLevelUpPopup{"screens/level-up"};
inline const AssetReference kLicensePopup{"UI_LicenseCanvas"};
inline const AssetReference kNotEnoughMoneyPopup{"screens/not-enough-money"};
inline const AssetReference kFirstFishTutorial{"tutorials/first-fish"};
inline const AssetReference kChestsTutorial{"tutorials/chests"};
inline const AssetReference kTowingFailTutorial{"tutorials/towing"};

// A popup that fades in over a scrim, in real time, and goes when it is hidden.
ui::Element Popup(std::string name, int sortOrder);

// The local keys of every tutorial: a player who has seen them all has them all set.
std::vector<std::string> TutorialKeys();

// The level-up, licence and tutorial popups, and what every level holds of them.
void RegisterFlowScreens();

}  // namespace sw::content
