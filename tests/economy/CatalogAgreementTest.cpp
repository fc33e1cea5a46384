#include <set>

#include <gtest/gtest.h>
#include <yaml-cpp/yaml.h>

#include "common/Paths.h"

namespace sw {
namespace {

// The game's equipment catalog and the backend's economy name the same items: an id on one side alone is an offer the
// shop cannot show, or a part the player can never get.
TEST(CatalogAgreement, TheGameAndTheBackendKnowTheSameItems) {
    const YAML::Node catalog = YAML::LoadFile((AssetsDirectory() / "data/equipment/catalog.yaml").string());
    const YAML::Node economy = YAML::LoadFile((AssetsDirectory() / "backend/economy.yaml").string());
    std::set<std::string> game, backend;
    for (const auto& family : catalog) {
        for (const auto& part : family.second) game.insert(part.first.as<std::string>());
    }
    for (const auto& family : economy["inventoryItems"]) {
        for (const auto& id : family) backend.insert(id.as<std::string>());
    }
    for (const char* countable : {"baits", "lures"}) {
        for (const auto& id : economy[countable]) backend.insert(id.as<std::string>());
    }
    std::vector<std::string> onlyGame, onlyBackend;
    std::ranges::set_difference(game, backend, std::back_inserter(onlyGame));
    std::ranges::set_difference(backend, game, std::back_inserter(onlyBackend));
    // Bonuses and pages are not items.
    std::erase_if(onlyGame, [](const std::string& id) { return id.size() != 8; });
    EXPECT_TRUE(onlyGame.empty()) << "only in the game's catalog: " << ::testing::PrintToString(onlyGame);
    EXPECT_TRUE(onlyBackend.empty()) << "only in the backend's economy: " << ::testing::PrintToString(onlyBackend);
}

}  // namespace
}  // namespace sw
