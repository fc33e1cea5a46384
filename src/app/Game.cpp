/*
 * Checks the screen size option and turns a bare runtime into the running game. StartGame
 * registers content and scenes before it reads data and loads a scene, and names the server before
 * services connect to it. The ad units and menu links come from settings.yaml on the way.
 */
#include "app/Game.h"

#include <yaml-cpp/yaml.h>

#include "app/Notices.h"
#include "boot/GameInitializator.h"
#include "common/Paths.h"
#include "content/Content.h"
#include "core/data/GameData.h"
#include "platform/ads/AdMediation.h"
#include "platform/runtime/Runtime.h"
#include "platform/window/Window.h"
#include "screens/menu/UI_MainMenu.h"
#include "services/ServerSettings.h"
#include "workshop/WorkshopScenes.h"

namespace sw {
namespace {

AdUnits ReadAdUnits(const std::filesystem::path& assets) {
    const YAML::Node settings = YAML::LoadFile((assets / "settings.yaml").string());
    AdUnits units{settings["ads"]["interstitialUnit"].as<std::string>(),
                  settings["ads"]["rewardedUnit"].as<std::string>()};
    AdsSettings::Configure(units.interstitial, units.rewarded, settings["ads"]["sdkKey"].as<std::string>());
    const YAML::Node links = settings["links"];
    // A missing link becomes an empty string, while a missing ad unit or key throws.
    MenuWebLinks::Configured() = {links["firstSocialPage"].as<std::string>(""),
                                  links["secondSocialPage"].as<std::string>(""),
                                  links["storePage"].as<std::string>("")};
    return units;
}

}  // namespace

Vec2i ReadScreenSize(const std::string& text) {
    const Vec2i size = ParseWindowSize(text);
    // 320x240 passes; 319x240 and 320x239 throw.
    if (size.x < 320 || size.y < 240) throw std::invalid_argument("The size must be at least 320x240");
    return size;
}

void StartGame(Runtime& runtime, const std::string& serverUrl, const std::string& serverName,
               const std::string& scene) {
    content::RegisterAll();
    RegisterWorkshopScenes();
    runtime.LoadContent(GameData::Load);
    ApiServerSettingsContainer::UseLocalServer(serverUrl);
    // The argument is evaluated before the call, so the ad settings and menu links are in place
    // when the services connect.
    runtime.ConnectServices(serverUrl, serverName, ReadAdUnits(runtime.GetOptions().assetsDirectory));
    content::ConnectServices();
    // LoadMode::Single is used for a scene asked for by key as well as for the first one.
    runtime.GetEngine().GetScenes().Load(scene.empty() ? content::FirstScene() : AssetReferenceScene{scene},
                                         LoadMode::Single);
    ShowSaveSetAsideNotice();
}

}  // namespace sw
