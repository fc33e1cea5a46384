#pragma once

#include "common/AssetKey.h"
#include "content/models/FishBuilder.h"

namespace sw::content {

// The key of a species' model for a pose: "fish/NAME/hanging", "in-hands", "fast-tap", "underwater".
AssetReference FishModelKey(const FishProfile& profile, FishPose pose);

// Registers the four models of every species.
void RegisterFishTemplates();

}  // namespace sw::content
