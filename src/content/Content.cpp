#include "content/Content.h"

#include "content/models/Models.h"
#include "content/showcase/EngineShowcase.h"

namespace sw::content {

void RegisterAll() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    RegisterEngineShowcase();
    RegisterModels();
}

AssetReferenceScene FirstScene() { return kEngineShowcase; }

}  // namespace sw::content
