#pragma once

#include "platform/render/Bitmap.h"

namespace sw::content {

struct Landform;

// The pictures of the maps for the world map and the minimap, drawn from above from each map's own landform and
// daylight colours, so that they always show the map as it is built: the water by its depth, the shore, the land
// shaded by its slopes, and the jetties.
void RegisterMapPictures();

// A landform seen from straight above, north at the top, over a square that spans twice the half-span (metres).
Bitmap DrawMapPicture(const Landform& land, float halfSpan);

}  // namespace sw::content
