#pragma once

#include <memory>
#include <string>

#include "common/AssetKey.h"
#include "platform/ui/Kit.h"
#include "screens/menu/NavigationBar.h"

namespace sw {
class NavigationTabSO;
class Object;
}  // namespace sw

namespace sw::content {

inline const AssetReference kNavigationBar{"MenuNavigationBarTabs"};
inline const AssetReference kSettingsPage{"menu/settings-page"};
inline const AssetReference kMapFishPage{"menu/map-fish-page"};
inline const AssetReference kLocationPage{"menu/location-page"};
inline const AssetReference kDownloadPopup{"menu/map-download-popup"};
inline const AssetReference kFishConditionsPopup{"menu/fish-conditions-popup"};

// The tabs of the current map's fish pages, which the minimap opens too.
NavigationTabGroupSO MapFishTabGroup();
// The pages of a list of fish, one species at a time with previous and next buttons; the caller gives the list
// to its UI_FishListHandler.
Object& FishInfoPages(Object* parent);
// A tab of the tab bar with the menu's tab button: for the bars that other screens open.
std::shared_ptr<NavigationTabSO> MenuTab(AssetReference page, Sprite icon, LocalizedText label);
// The tab of a menu area's page "menu/AREA/PAGE", labelled "Menu/TAB_PAGE"; of a kind of tab that hands its page the
// assets it shows, or a plain one.
std::shared_ptr<NavigationTabSO> AreaTab(const std::string& area, const std::string& page, Sprite icon);
template <class Tab>
std::shared_ptr<Tab> AreaTab(const std::string& area, const std::string& page, Sprite icon) {
    auto tab = std::make_shared<Tab>();
    static_cast<NavigationTabSO&>(*tab) = *AreaTab(area, page, std::move(icon));
    return tab;
}

// A page of the tab bar: the area below the tab strip, with its content under "Body".
ui::Element MenuPage(std::string name);

// The main menu's scene, its tab bar and the pages it opens.
void RegisterMenuContent();

}  // namespace sw::content
