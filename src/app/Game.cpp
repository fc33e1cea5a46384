#include "app/Game.h"

#include <yaml-cpp/yaml.h>

#include "app/Notices.h"
#include "common/Paths.h"
#include "content/Content.h"
#include "core/data/GameData.h"
#include "platform/ads/AdMediation.h"
#include "platform/runtime/Runtime.h"

namespace sw {
namespace {

AdUnits ReadAdUnits(const std::filesystem::path& assets) {
    const YAML::Node settings = YAML::LoadFile((assets / "settings.yaml").string());
    return {settings["ads"]["interstitialUnit"].as<std::string>(), settings["ads"]["rewardedUnit"].as<std::string>()};
}

}  // namespace

void StartGame(Runtime& runtime, const std::string& serverUrl, const std::string& serverName,
               const std::string& scene) {
    content::RegisterAll();
    runtime.LoadContent(GameData::Load);
    runtime.ConnectServices(serverUrl, serverName, ReadAdUnits(runtime.GetOptions().assetsDirectory));
    runtime.GetEngine().GetScenes().Load(scene.empty() ? content::FirstScene() : AssetReferenceScene{scene},
                                         LoadMode::Single);
    ShowSaveSetAsideNotice();
}

}  // namespace sw
