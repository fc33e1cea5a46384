/*
 * Opens a tab group in the menu's navigation bar after checking that it has tabs and that each
 * tab's page is registered in the asset catalog.
 */
#include "screens/hud/HudNavigation.h"

#include <algorithm>

#include "platform/assets/AssetCatalog.h"
#include "screens/menu/NavigationBar.h"

namespace sw {

bool CanOpenTabGroup(const NavigationTabGroupSO* group) {
    // The empty test is needed because all_of is true for an empty range.
    return group && !group->navigationTabs.empty() &&
           std::ranges::all_of(group->navigationTabs, [](const std::shared_ptr<NavigationTabSO>& tab) {
               return tab && AssetCatalog::IsRegistered(tab->tabAsset);
           });
}

Task<> OpenTabGroup(const NavigationTabGroupSO* group, int tab) {
    if (!CanOpenTabGroup(group)) {
        if (group) Log::Info("A tab bar whose pages the game does not have yet stays closed");
        co_return;
    }
    co_await NavigationBar::ShowMenuNavigationBar(*group, tab);
}

}  // namespace sw
