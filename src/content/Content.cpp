#include "content/Content.h"

#include "content/fishing/FishingContent.h"
#include "content/level/LevelBuilder.h"
#include "content/showcase/EngineShowcase.h"

namespace sw::content {

void RegisterAll() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    RegisterEngineShowcase();
    LevelBuilder::RegisterAll();
    // The parts of every level, in the order they furnish it.
    RegisterFishingContent();
}

AssetReferenceScene FirstScene() { return kEngineShowcase; }

}  // namespace sw::content
