#pragma once

#include "screens/menu/NavigationBar.h"

namespace sw::content {

// The shop's tabs, from packs to boats, each handing its page the page assets it shows.
NavigationTabGroupSO ShopTabGroup();

// The shop's pages, tiles, scroll views and popups.
void RegisterShopContent();

}  // namespace sw::content
