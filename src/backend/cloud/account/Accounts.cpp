/*
 * Reads and extends VIP status, kept as one end date in ticks on the player's row. Callers pass
 * the current time in.
 */
#include "backend/cloud/account/Accounts.h"

#include <algorithm>

namespace sw::backend::accounts {

bool Exists(Connection& connection, const std::string& playerId) {
    return connection.ScalarInteger("SELECT 1 FROM players WHERE player_id = ?", playerId).has_value();
}

DateTime VipUntil(Connection& connection, const std::string& playerId) {
    // No row gives 0 ticks, the earliest date, which compares as expired.
    return FromTicks(
        connection.ScalarInteger("SELECT vip_until FROM players WHERE player_id = ?", playerId).value_or(0));
}

bool IsVip(Connection& connection, const std::string& playerId, DateTime now) {
    // At the exact end moment the status is already over.
    return VipUntil(connection, playerId) > now;
}

DateTime ExtendVip(Connection& connection, const std::string& playerId, DateTime now, std::int64_t days) {
    // With 10 days left, 30 more end 40 days from now; an expired status ends in 30.
    const DateTime until = std::max(VipUntil(connection, playerId), now) + std::chrono::days{days};
    connection.Execute("UPDATE players SET vip_until = ? WHERE player_id = ?", ToTicks(until), playerId);
    return until;
}

}  // namespace sw::backend::accounts
