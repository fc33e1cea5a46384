/*
 * Builds the game's data and texts and brings the economy managers up, down and up again for the
 * tests. StartGame signs in first, connects the managers to the data, and then loads them.
 * RestartGame takes all of this apart and repeats it with a new data library, so references into
 * the old data must not be used after it.
 */
#include "EconomyFixture.h"

#include "boot/AnonymousAuthentication.h"
#include "common/Paths.h"
#include "core/data/FishSO.h"
#include "core/data/GameData.h"
#include "core/data/MapSO.h"
#include "economy/EconomySetup.h"
#include "economy/PlayerBalancesManager.h"
#include "economy/PlayerInventoryManager.h"
#include "economy/licences/LicensesManager.h"
#include "economy/quests/QuestsManager.h"
#include "economy/shop/VirtualShopManager.h"
#include "economy/vip/VIPManager.h"
#include "services/RestClient.h"

namespace sw {

EconomyFixture::EconomyFixture() {
    strings = std::make_unique<StringTables>(AssetsDirectory() / "strings");
    strings->Load();
    data = std::make_unique<DataLibrary>(AssetsDirectory() / "data");
    GameData::Load(*data);
}

EconomyFixture::~EconomyFixture() { EconomySetup::DisconnectEconomy(); }

// Inventory, shop and balances load side by side, and the VIP status and licence follow one after
// the other. The quests are started but not awaited, so a test that needs a quest set has to run
// frames until it is there.
void EconomyFixture::StartGame() {
    Await(AnonymousAuthentication::instance()->Initialize());
    // Registration and the first reads go on while the managers load, as at start-up.
    EconomySetup::ConnectEconomy(*data);
    Await(WhenAll(std::vector<Task<>>{PlayerInventoryManager::instance()->Initialize(),
                                      VirtualShopManager::instance()->Initialize(),
                                      PlayerBalancesManager::instance()->Initialize()}));
    Await(VIPManager::instance()->RefreshVipStatus());
    Await(LicensesManager::instance->Initialize());
    QuestsManager::Instance->Initialize();
}

// The managers are disconnected while the old data still exists, and the persistent objects are
// destroyed before it is replaced. The default headers are shared by all requests, so they are
// cleared before the new sign-in.
void EconomyFixture::RestartGame() {
    EconomySetup::DisconnectEconomy();
    const auto roots = engine.GetScenes().GetPersistent().GetRoots();
    for (const auto& object : roots) engine.Destroy(*object);
    Frames(1.0 / 60);
    RestClient::DefaultRequestHeaders().clear();
    RestartDevice();
    data = std::make_unique<DataLibrary>(AssetsDirectory() / "data");
    GameData::Load(*data);
    StartGame();
}

// Works for a new player only: the inventory must still be empty.
void EconomyFixture::TakeStarterGrant() {
    ASSERT_TRUE(PlayerInventoryManager::instance()->IsInventoryEmpty());
    Await(VirtualShopManager::instance()->MakeSpecialPurchaseAsync(
        VirtualShopManager::SPECIAL_PURCHASE_TYPES::INITIAL_PURCHASE));
}

int EconomyFixture::Balance(const char* currency) const {
    return PlayerBalancesManager::instance()->GetCurrencyBalance(currency);
}

// Fills and returns the one shared hub, so a second call overwrites the catch of the first. The
// species must be in the fish list, as the result is dereferenced at once.
FishingDataSO& EconomyFixture::Catch(int fishId, float weightKg, FishingMethod method) {
    FishingDataSO& hub = Hub();
    FishSO* fish = data->Get<FishListSO>("fish-list").GetFishForId(fishId);
    hub.fish = DataRef<FishSO>(*fish);
    // The first map with the species wins. A species found on no map leaves the hub's previous map
    // in place.
    for (const SingleMapData& entry : data->Get<WorldMapSO>("world-map").mapsData) {
        const auto& fishes = entry.map->mapFishes;
        if (std::ranges::any_of(fishes, [&](const DataRef<FishSO>& f) { return f->id == fishId; })) {
            hub.map = entry.map;
            break;
        }
    }
    hub.fishWeightData.fishWeightKg = weightKg;
    hub.fishingGeneralData.fishingMethod = method;
    return hub;
}

}  // namespace sw
