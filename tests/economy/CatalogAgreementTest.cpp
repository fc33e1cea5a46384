#include <set>

#include <gtest/gtest.h>
#include <yaml-cpp/yaml.h>

#include "common/Paths.h"
#include "core/data/GameData.h"
#include "economy/competitions/Competitions.h"
#include "economy/shop/VirtualShopPages.h"
#include "platform/data/DataLibrary.h"
#include "platform/strings/StringTables.h"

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

// The game's copy of the remote competition list names the records that the backend publishes, in its order and with
// their rules: a copy that drifts would mislead whoever authors the competitions from it.
TEST(CatalogAgreement, TheRemoteCompetitionListIsTheBackendsRotation) {
    StringTables strings(AssetsDirectory() / "strings");
    strings.Load();
    DataLibrary data(AssetsDirectory() / "data");
    GameData::Load(data);
    const YAML::Node competitions = YAML::LoadFile((AssetsDirectory() / "backend/competitions.yaml").string());
    std::vector<std::pair<std::string, int>> game, backend;
    for (const CompetitionRemoteData& entry :
         data.Get<CompetitionsListRemoteConfigSO>("competitions-remote-list").remoteData) {
        game.emplace_back(entry.remoteName, static_cast<int>(entry.scoreType));
    }
    for (const auto& entry : competitions["rotation"]) {
        backend.emplace_back(entry["remoteName"].as<std::string>(), entry["tag"].as<int>());
    }
    EXPECT_EQ(game, backend);
}

// Every bait and lure that runs out is on sale in the shop, in three quantities: a player who uses one up can always
// buy more of it.
TEST(CatalogAgreement, EveryFiniteBaitAndLureIsSoldInThreeQuantities) {
    StringTables strings(AssetsDirectory() / "strings");
    strings.Load();
    DataLibrary data(AssetsDirectory() / "data");
    GameData::Load(data);
    std::map<const FishingEquipmentPartSO*, std::size_t> options;
    for (const VirtualShopPageSO* page : data.GetAll<VirtualShopPageSO>()) {
        for (const VirtualPurchaseData& offer : page->offersData)
            options[offer.partSO.Get()] = offer.purchaseIds.size();
    }
    for (const FishingEquipmentCountablePartSO* part : data.GetAll<FishingEquipmentCountablePartSO>()) {
        if (part->isInfinite) continue;
        EXPECT_EQ(options[part], 3u) << part->itemId;
    }
}

}  // namespace
}  // namespace sw
