/*
 * Wires the economy's managers to the loaded game data and to one another. ConnectEconomy looks up
 * the data assets, hands them to the singleton managers, puts the player's records on the profile
 * and gathers the remaining managers on one persistent object. What must stay alive between
 * connecting and disconnecting sits in a single static Connections, which DisconnectEconomy
 * empties. RegisterKinds names the data kinds that ConnectEconomy later asks for, so it has to run
 * before the data is loaded.
 */
#include "economy/EconomySetup.h"

#include "core/data/FishSO.h"
#include "core/data/FishingDataSO.h"
#include "core/data/GameFishingEquipmentSO.h"
#include "core/data/MapSO.h"
#include "core/data/PlayerSO.h"
#include "core/persistence/PlayerCloudRecords.h"
#include "core/util/QualityManager.h"
#include "economy/GameEquipmentEconomy.h"
#include "economy/PlayerBalancesManager.h"
#include "economy/PlayerInventoryManager.h"
#include "economy/competitions/Competitions.h"
#include "economy/licences/LicensesManager.h"
#include "economy/quests/QuestsManager.h"
#include "economy/quests/RewardManager.h"
#include "economy/shop/VirtualShopManager.h"
#include "economy/shop/VirtualShopPages.h"
#include "economy/vip/VIPManager.h"
#include "platform/data/DataLibrary.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Engine.h"
#include "services/GameServerApi.h"

namespace sw::EconomySetup {
namespace {

// Owns what ConnectEconomy makes. The subscription is declared after the records whose event it
// listens to, so it is also destroyed before them.
struct Connections {
    std::unique_ptr<GameEquipmentEconomy> equipmentEconomy;
    std::shared_ptr<PlayerCloudRecords> playerRecords;
    Subscription vipPoints;
};
Connections& Current() {
    static Connections connections;
    return connections;
}

// Gives the component already on the object, or adds one, so that connecting again on the same
// engine makes no second manager.
template <class T>
T& Component(Object& managers) {
    if (T* found = managers.GetComponent<T>()) return *found;
    return managers.AddComponent<T>();
}

}  // namespace

void RegisterKinds(DataLibrary& library) {
    RegisterCompetitionKinds(library);
    RegisterShopKinds(library);
    library.RegisterKind<QuestsLocalDataSO>("quests");
    library.RegisterKind<InventoryRecordsSO>("inventory-records");
}

void ConnectEconomy(DataLibrary& data) {
    Connections& connections = Current();
    auto& equipment = data.Get<FishingEquipmentSO>("equipment/player");
    auto& catalog = data.Get<GameFishingEquipmentSO>("equipment/catalog");
    auto& player = data.Get<PlayerSO>("player");
    auto& records = data.Get<InventoryRecordsSO>("inventory-records");

    PlayerInventoryManager::instance()->Connect(
        equipment, catalog, std::make_shared<EquipmentPartCloudSaveData>(records.baitsCloudKey, records.defaultBaits),
        std::make_shared<EquipmentPartCloudSaveData>(records.luresCloudKey, records.defaultLures));
    // Emptied first, so that an entry from earlier game data cannot linger when the new data has
    // no asset for that currency.
    PlayerBalancesManager::instance()->balancesCurrencyDictionary = {};
    for (CurrencySO* currency : data.GetAll<CurrencySO>()) {
        // An asset whose type is not CURRENCY counts as the premium currency. If two assets share
        // a type, the later one in the list takes the entry.
        const char* id = currency->currencyType == CurrencyType::CURRENCY ? PlayerBalancesManager::kCurrency
                                                                          : PlayerBalancesManager::kPremiumCurrency;
        PlayerBalancesManager::instance()->balancesCurrencyDictionary[id] = DataRef<CurrencySO>(*currency);
    }
    // The result is dropped on purpose: the call is made for its effect, which is that the shop
    // manager exists from here on.
    VirtualShopManager::instance();

    VIPManager* vip = VIPManager::instance();
    vip->player = &player;
    connections.playerRecords = std::make_shared<PlayerCloudRecords>();
    player.SetPlayerRecords(connections.playerRecords);
    // The handler asks for the manager when the event comes instead of holding the pointer from
    // above, so it does not depend on that object's lifetime.
    connections.vipPoints = connections.playerRecords->playerVipCloudSaveData.OnPointsUpdated.Subscribe(
        [] { VIPManager::instance()->OnVipPointsUpdated(); });
    PlayerStatus::ConnectVipStatus([] {
        VIPManager* manager = VIPManager::instance();
        // instance() gives null once the game is quitting, and the player then counts as not VIP.
        return manager && manager->IsVip();
    });
    connections.equipmentEconomy = std::make_unique<GameEquipmentEconomy>();
    data.Get<FishingDataSO>("fishing-data").requestCurrentCompetition =
        CompetitionsApiService::CachedCurrentCompetitionRequest();

    Engine& engine = Engine::Current();
    // The object is looked up by name, so a later call finds the one made here. It is made
    // persistent because its managers must outlive scene loads.
    Object* managers = engine.Find("EconomyManagers");
    if (!managers) {
        managers = &engine.CreateObject("EconomyManagers");
        engine.MakePersistent(*managers);
    }
    Component<LicensesManager>(*managers);
    auto& rewards = Component<RewardManager>(*managers);
    rewards.playerSO = &player;
    auto& quests = Component<QuestsManager>(*managers);
    quests.questsClientsideData = &data.Get<QuestsLocalDataSO>("quests");
    quests.worldMapData = &data.Get<WorldMapSO>("world-map");
    quests.fishingEquipmentData = &equipment;
    quests.player = &player;
    quests.fishList = &data.Get<FishListSO>("fish-list");
    ConnectQuality();
}

// The subscription goes first, while the records that hold its event are still held here. The
// empty function at the end replaces the VIP question that ConnectEconomy installed.
void DisconnectEconomy() {
    Connections& connections = Current();
    connections.vipPoints.Reset();
    connections.equipmentEconomy.reset();
    connections.playerRecords.reset();
    PlayerStatus::ConnectVipStatus({});
}

std::shared_ptr<PlayerCloudRecords> GetPlayerRecords() { return Current().playerRecords; }

void ConnectQuality() {
    // Without a renderer (the driver, the tests) the level is only kept.
    static int kept = 0;
    // Both functions use the static level, so they need no capture and stay valid after this
    // method returns. Setting 2 without a renderer stores 2, and the getter then gives 2; with a
    // renderer, the getter reports the renderer's own level.
    QualityManager::ConnectQualityLevel(
        [] {
            const Renderer* renderer = Renderer::Find();
            return renderer ? renderer->GetQuality() : kept;
        },
        [](int level) {
            kept = level;
            if (Renderer* renderer = Renderer::Find()) renderer->SetQuality(level);
        });
}

}  // namespace sw::EconomySetup
