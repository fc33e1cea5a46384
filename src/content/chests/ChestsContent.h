#pragma once

#include <memory>

#include "common/AssetKey.h"

namespace sw {
class NavigationTabSO;
}

namespace sw::content {

inline const AssetReference kChestsPage{"menu/chests"};
inline const AssetReference kRewardRow{"chests/reward-row"};
inline const AssetReference kRewardRowPowerable{"chests/reward-row-powerable"};

// The chests tab, for what opens the chests page from elsewhere than the menu's button.
std::shared_ptr<NavigationTabSO> ChestsTab();

// The chests page, its popups and the reward rows.
void RegisterChestsContent();

}  // namespace sw::content
