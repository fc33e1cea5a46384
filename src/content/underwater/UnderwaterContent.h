#pragma once

#include "common/AssetKey.h"

namespace sw::content {

// The scenes under water of every map, "levels/NAME/shallow" and "levels/NAME/deep", built from the map's landform
// and palette: the lake bed that scrolls past the lure with its rocks and weeds, light from the surface, drifting
// specks and fish of the map, the lure of the angler's spin bait, the fish that was drawn for the cast, and the
// reel check, countdown and strike slider of the stage. The deep scene lies further down and darker.
void RegisterUnderwaterContent();

inline const AssetReference kSpinningTutorial{"underwater/spinning-tutorial"};

}  // namespace sw::content
