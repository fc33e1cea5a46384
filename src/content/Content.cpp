#include "content/Content.h"

#include "content/fight/FightContent.h"
#include "content/showcase/EngineShowcase.h"

namespace sw::content {

void RegisterAll() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    RegisterEngineShowcase();
    RegisterFightContent();
}

AssetReferenceScene FirstScene() { return kEngineShowcase; }

}  // namespace sw::content
