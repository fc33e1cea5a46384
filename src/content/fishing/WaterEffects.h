#pragma once

#include <memory>

#include "common/AssetKey.h"

namespace sw {
class Mesh;
}

// The marks that the float leaves on the water: a ring that spreads and fades, the splash of its landing and of its
// going under, and the few drops of a nibble. Each is drawn by the level's water where the mark is placed, and the
// mark's object goes once it has told the water.
namespace sw::content {

inline const AssetReference kRingsEffect{"fishing/float-rings"};
inline const AssetReference kSplashEffect{"fishing/float-splash"};
inline const AssetReference kDropsEffect{"fishing/float-drops"};

void RegisterWaterEffects();

// A flat ring of radius 1 in the x-z plane: the cast's aim.
std::shared_ptr<Mesh> ReticleMesh();

}  // namespace sw::content
