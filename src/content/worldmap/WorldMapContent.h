#pragma once

#include "common/AssetKey.h"

namespace sw::content {

// The world map page of the menu's world-map tab group, and the templates it makes.
inline const AssetReference kWorldMapPage{"worldmap/page"};
inline const AssetReference kWorldMapMarker{"worldmap/marker"};
inline const AssetReference kWorldMapCompetitionPanel{"worldmap/competition-panel"};
// The minimap popup of a level, and its fast-travel point.
inline const AssetReference kMinimapPopup{"minimap/popup"};
inline const AssetReference kMinimapPoint{"minimap/point"};

// The world map, the minimap and the minimap button of every level.
void RegisterWorldMapContent();

}  // namespace sw::content
