/*
 * Ties the scenes of downloadable maps to their bundles and picks the landform file to read. A
 * sign-in starts a sync, which matches the backend's list with the known map names and makes each
 * listed bundle a dependency of that map's scenes. The landform lookup works on its own and
 * depends only on what is cached.
 */
#include "content/level/MapDownloads.h"

#include "common/Log.h"
#include "common/Paths.h"
#include "content/level/LevelBuilder.h"
#include "core/data/GameScenes.h"
#include "core/data/MapSO.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/cloud/CloudServices.h"
#include "platform/data/DataLibrary.h"

namespace sw::content::MapDownloads {

std::string BundleName(const std::string& mapName) { return mapName + ".bundle"; }

void Connect() {
    // One follower for the running game's client; the one of a game that ran before in this process goes with it.
    static Subscription signedIn;
    signedIn = Cloud().OnSignedIn.Subscribe([] { Forget(Sync()); });
}

Task<> Sync() {
    const std::vector<ContentBundle> listed = co_await Cloud().maps.Sync(Assets());
    for (const std::string& name : LevelBuilder::MapNames()) {
        const std::string bundle = BundleName(name);
        // A map that the backend does not list is passed over, so its scenes are given no
        // dependency here.
        if (std::ranges::none_of(listed, [&](const ContentBundle& entry) { return entry.name == bundle; })) continue;
        const LevelGameSceneSO& scenes = *Data().Get<MapSO>("maps/" + name).levelGameSceneSO;
        for (const std::string& key :
             {scenes.sceneReferenceAddressableKey, scenes.sceneReference.key, scenes.nightGameScene->sceneReference.key,
              scenes.shallowWaterGameSceneSO->sceneReference.key, scenes.deepWaterGameSceneSO->sceneReference.key}) {
            Assets().SetDependencies(key, {bundle});
        }
    }
}

std::filesystem::path LandformFile(const std::string& mapName) {
    const std::string bundle = BundleName(mapName);
    // Exists is asked first, so that Assets() is not touched when there is no catalog.
    if (AssetCatalog::Exists() && Assets().IsCached(bundle)) return Assets().GetBundleFolder(bundle) / kLandformFile;
    return AssetsDirectory() / "maps" / (mapName + ".yaml");
}

}  // namespace sw::content::MapDownloads
