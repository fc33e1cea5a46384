#pragma once

#include "common/AssetKey.h"

namespace sw::content {

// The layer of the catch panel's tappable fish.
inline constexpr int kTappableFishLayer = 12;

// The templates of the generated models (fish, floats, the angler's arms with rod and reel), the materials of rods
// and reels, the pictures rendered from them on first use, and the gallery that shows them all.
void RegisterModels();

// Lines up every species, and the tackle, for a look at them all.
inline const AssetReferenceScene kModelGallery{"models/gallery"};
// The angler's arms, rod and reel in the first-person view, with the floats on the water.
inline const AssetReferenceScene kAnglerView{"models/angler"};
// The pictures of the fish and the tackle.
inline const AssetReferenceScene kPictureGallery{"models/pictures"};
// A few species in each of their poses.
inline const AssetReferenceScene kPoseGallery{"models/poses"};

}  // namespace sw::content
