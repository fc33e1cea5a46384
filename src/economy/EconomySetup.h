#pragma once

#include <memory>
#include <string>

#include "core/persistence/EquipmentPartsSaveData.h"
#include "platform/data/DataAsset.h"

namespace sw {

class DataLibrary;
class PlayerCloudRecords;

// The count records' keys in the cloud save and their contents for a new player; the backend's chest openings write
// into the same keys, from the same defaults.
class InventoryRecordsSO : public DataAsset {
public:
    std::string baitsCloudKey = "EQUIPMENT_BAITS";
    std::string luresCloudKey = "EQUIPMENT_LURES";
    EquipmentPartsSaveData defaultBaits;
    EquipmentPartsSaveData defaultLures;
};
BOOST_DESCRIBE_STRUCT(InventoryRecordsSO, (DataAsset), (baitsCloudKey, luresCloudKey, defaultBaits, defaultLures))

// The economy's part of the game's start: what the editor would have wired. The start-up calls ConnectEconomy once
// the game data is loaded and before the managers' Initialize; it
// - gives the managers their data assets (equipment, catalog, profile, maps, quests) and the count records;
// - creates the bootstrap scene's managers that live on an object (licences, quests, rewards);
// - connects what the game data asks of the economy: the equipment's economy, the player's records on the profile,
//   the VIP status, the start-up's current-competition question, and the VIP points event;
// - connects the quality levels to the renderer, when one runs.
namespace EconomySetup {

// Registers the data kinds of the economy: competitions, shop pages and packs, quest names, the count records.
void RegisterKinds(DataLibrary& library);
void ConnectEconomy(DataLibrary& data);
// Undoes ConnectEconomy's connections, for a restart on a new engine.
void DisconnectEconomy();
// The player's records, as connected to the profile.
std::shared_ptr<PlayerCloudRecords> GetPlayerRecords();
// The quality levels of the settings, applied by the renderer.
void ConnectQuality();

}  // namespace EconomySetup
}  // namespace sw
