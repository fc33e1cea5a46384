#include "app/Game.h"

#include "content/Content.h"
#include "platform/runtime/Runtime.h"

namespace sw {

void StartGame(Runtime& runtime, const std::string&, const std::string& scene) {
    content::RegisterAll();
    runtime.LoadContent();
    runtime.GetEngine().GetScenes().Load(scene.empty() ? content::FirstScene() : AssetReferenceScene{scene},
                                         LoadMode::Single);
}

}  // namespace sw
