#pragma once

#include <memory>

#include "common/AssetKey.h"

namespace sw {
class Mesh;
}

// The marks that the float leaves on the water: rings that spread and fade, the splash of its landing and of its
// going under, and the drops of a nibble. They lie on the water's surface where they are placed, and go by
// themselves once played.
namespace sw::content {

inline const AssetReference kRingsEffect{"fishing/float-rings"};
inline const AssetReference kSplashEffect{"fishing/float-splash"};
inline const AssetReference kDropsEffect{"fishing/float-drops"};

void RegisterWaterEffects();

// A flat ring of radius 1 in the x-z plane: the ripples and the cast's aim.
std::shared_ptr<Mesh> ReticleMesh();

}  // namespace sw::content
