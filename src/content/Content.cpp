#include "content/Content.h"

#include "content/fishing/FishingContent.h"
#include "content/showcase/EngineShowcase.h"

namespace sw::content {

void RegisterAll() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    RegisterEngineShowcase();
    RegisterFishingContent();
}

AssetReferenceScene FirstScene() { return kEngineShowcase; }

}  // namespace sw::content
