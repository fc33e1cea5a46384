#pragma once

#include "common/AssetKey.h"
#include "platform/math/Color.h"
#include "platform/math/Math.h"

namespace sw {
class Object;
}

namespace sw::content {

// The scenes under water of every map, "levels/NAME/shallow" and "levels/NAME/deep", built from the map's landform
// and palette: the lake bed that scrolls past the lure with its rocks and weeds, light from the surface, drifting
// specks and fish of the map, the lure of the angler's spin bait, the fish that was drawn for the cast, and the
// reel check, countdown and strike slider of the stage. The deep scene lies further down and darker.
void RegisterUnderwaterContent();

// Specks drifting in a box of water round the camera, catching the light; already drifting when the scene shows.
// Under the parent, or at the scene's root without one.
void BuildDriftingSpecks(Object* parent, Vec3 position, Vec3 box, float rate, Color light);

inline const AssetReference kSpinningTutorial{"underwater/spinning-tutorial"};

}  // namespace sw::content
