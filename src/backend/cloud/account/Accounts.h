#pragma once

#include <string>

#include "backend/store/Database.h"
#include "common/DateTime.h"

namespace sw::backend {

// The accounts of the identity service, and the one attribute that the game reads of them: VIP status until a date.
namespace accounts {

bool Exists(Connection& connection, const std::string& playerId);
// The end of the account's VIP status; the earliest date when never VIP.
DateTime VipUntil(Connection& connection, const std::string& playerId);
bool IsVip(Connection& connection, const std::string& playerId, DateTime now);
// Makes the account VIP for days more, counted from its current end or from now, whichever is later.
DateTime ExtendVip(Connection& connection, const std::string& playerId, DateTime now, std::int64_t days);

}  // namespace accounts
}  // namespace sw::backend
