/*
 * Gets the backend's list of map bundles and wires the asset catalog to it. Sync splits each entry
 * in two: name, size and hash go to the catalog as a ContentBundle, while the path goes into a
 * CloudContentSource. When a bundle is fetched later, Fetch finds its path by name and has the
 * content downloaded to the given file.
 */
#include "platform/cloud/MapContent.h"

#include "platform/cloud/CloudServices.h"

namespace sw {
namespace {

struct BundleEntry {
    std::string name;
    std::uint64_t size = 0;
    std::string sha256;
    std::string url;  // below the backend's address
};
BOOST_DESCRIBE_STRUCT(BundleEntry, (), (name, size, sha256, url))

struct BundlesReply {
    std::vector<BundleEntry> bundles;
};
BOOST_DESCRIBE_STRUCT(BundlesReply, (), (bundles))

}  // namespace

Task<std::vector<ContentBundle>> MapContent::Sync(AssetCatalog& catalog) {
    BundlesReply reply;
    const std::string text = co_await cloud.Send({.path = "cloud/content/maps"});
    try {
        reply = FromJson<BundlesReply>(text, JsonMode::Plain);
    } catch (const JsonError& error) {
        throw CloudError(fmt::format("The list of map content could not be read: {}", error.what()));
    }
    std::vector<ContentBundle> bundles;
    std::map<std::string, std::string> paths;
    // One bad entry ends the whole sync. A path such as maps/lake passes; an empty one, /maps/lake
    // or one that holds :// does not.
    for (BundleEntry& entry : reply.bundles) {
        // Only a path below the backend's own address: the player's token goes nowhere else.
        if (entry.url.empty() || entry.url.find("://") != std::string::npos || entry.url.starts_with('/')) {
            throw CloudError(fmt::format("The backend lists the map content {} at an address of its own", entry.name));
        }
        paths[entry.name] = entry.url;
        bundles.push_back({entry.name, entry.size, entry.sha256});
    }
    // Reached only when every entry has passed, so a refused list leaves the catalog as it was.
    catalog.SetBundles(bundles);
    catalog.SetContentSource(std::make_unique<CloudContentSource>(std::move(paths)));
    co_return bundles;
}

Task<> CloudContentSource::Fetch(ContentBundle bundle, std::filesystem::path file,
                                 std::function<void(std::uint64_t received)> onProgress) {
    const auto path = paths.find(bundle.name);
    if (path == paths.end()) throw CloudError("The backend listed no map content " + bundle.name);
    co_await Cloud().Send({.path = path->second, .downloadTo = std::move(file), .onProgress = std::move(onProgress)});
}

}  // namespace sw
