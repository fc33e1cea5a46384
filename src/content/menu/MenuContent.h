#pragma once

#include <functional>
#include <memory>

#include "common/AssetKey.h"
#include "screens/menu/NavigationBar.h"

namespace sw {
class NavigationTabSO;
}

namespace sw::content {

inline const AssetReference kNavigationBar{"MenuNavigationBarTabs"};
inline const AssetReference kSettingsPage{"menu/settings-page"};
inline const AssetReference kMapFishPage{"menu/map-fish-page"};

// The shop's tabs, which the menu, the HUD and the equipment screens open: packs, currency, then a tab per kind of
// part (baits 2, lures 3, rods 4, reels 5, lines 6, hooks 7, floats 8, boats 9).
NavigationTabGroupSO ShopTabGroup();
// The tabs of the current map's fish pages, which the minimap opens too.
NavigationTabGroupSO MapFishTabGroup();
// A tab of the tab bar with the menu's tab button: for the bars that other screens open.
std::shared_ptr<NavigationTabSO> MenuTab(AssetReference page, Sprite icon, LocalizedText label);
// The tab of a page that its tab hands content to (the page assets it lists, say): such tabs are made by their own
// kind in place of a plain tab. Registered with the page, before any bar is opened.
void RegisterTabKind(const AssetReference& page, std::function<std::shared_ptr<NavigationTabSO>()> make);

// The main menu's scene, its tab bar and the pages it opens.
void RegisterMenuContent();

}  // namespace sw::content
