#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/AssetCatalog.h"
#include "platform/async/Task.h"

namespace sw {

class CloudServices;

// The maps' content on the backend. Sync gives the asset catalog the backend's list of bundles and a source that
// fetches them from the backend as the signed-in player; the catalog then sizes, downloads with progress, checks,
// caches and clears them.
class MapContent {
public:
    explicit MapContent(CloudServices& cloud) : cloud(cloud) {}

    // Reads the list of bundles and hands it, with the source, to the catalog. Gives the list.
    Task<std::vector<ContentBundle>> Sync(AssetCatalog& catalog);

private:
    CloudServices& cloud;
};

// Fetches bundles from the running cloud client's backend as the signed-in player, from the paths it listed.
class CloudContentSource : public ContentSource {
public:
    explicit CloudContentSource(std::map<std::string, std::string> paths) : paths(std::move(paths)) {}

    Task<> Fetch(ContentBundle bundle, std::filesystem::path file,
                 std::function<void(std::uint64_t received)> onProgress) override;

private:
    std::map<std::string, std::string> paths;  // bundle name to its path on the backend
};

}  // namespace sw
