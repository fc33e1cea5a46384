#include "content/Content.h"

#include "content/level/LevelBuilder.h"
#include "content/showcase/EngineShowcase.h"

namespace sw::content {

void RegisterAll() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    RegisterEngineShowcase();
    LevelBuilder::RegisterAll();
}

AssetReferenceScene FirstScene() { return kEngineShowcase; }

}  // namespace sw::content
