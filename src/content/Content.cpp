#include "content/Content.h"

#include "content/boot/StartupScene.h"
#include "content/screens/FlowScreens.h"
#include "content/showcase/EngineShowcase.h"

namespace sw::content {

void RegisterAll() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    RegisterEngineShowcase();
    RegisterStartup();
    RegisterFlowScreens();
}

AssetReferenceScene FirstScene() { return kStartupScene; }

}  // namespace sw::content
