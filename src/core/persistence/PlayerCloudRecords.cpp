/*
 * Finds the cloud records connected to a player's profile; a profile without records fails the
 * cast just as one with another kind does.
 */
#include "core/persistence/PlayerCloudRecords.h"

#include <stdexcept>

#include "core/data/PlayerSO.h"

namespace sw {

PlayerCloudRecords& PlayerCloudRecords::Of(const PlayerSO& player) {
    auto* records = dynamic_cast<PlayerCloudRecords*>(player.GetPlayerRecords());
    if (!records) throw std::logic_error("The player's cloud records are not connected to " + player.GetKey());
    return *records;
}

}  // namespace sw
