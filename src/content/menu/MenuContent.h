#pragma once

#include <memory>

#include "common/AssetKey.h"
#include "screens/menu/NavigationBar.h"

namespace sw {
class NavigationTabSO;
class Object;
}  // namespace sw

namespace sw::content {

inline const AssetReference kNavigationBar{"MenuNavigationBarTabs"};
inline const AssetReference kSettingsPage{"menu/settings-page"};
inline const AssetReference kMapFishPage{"menu/map-fish-page"};

// The tabs of the current map's fish pages, which the minimap opens too.
NavigationTabGroupSO MapFishTabGroup();
// The pages of a list of fish, one species at a time with previous and next buttons; the caller gives the list
// to its UI_FishListHandler.
Object& FishInfoPages(Object* parent);
// A tab of the tab bar with the menu's tab button: for the bars that other screens open.
std::shared_ptr<NavigationTabSO> MenuTab(AssetReference page, Sprite icon, LocalizedText label);

// The main menu's scene, its tab bar and the pages it opens.
void RegisterMenuContent();

}  // namespace sw::content
