#pragma once

#include "common/AssetKey.h"

namespace sw::content {

// A scene that shows what the engine does, one of each: lit terrain, water with its reflection, a fish that bends as it
// swims, spray, a crate that floats on the waves, and a themed panel whose list scrolls by finger. The driver and the
// game open it by its key.
inline const AssetReferenceScene kEngineShowcase{"EngineShowcase"};

void RegisterEngineShowcase();

}  // namespace sw::content
