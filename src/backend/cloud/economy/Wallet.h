#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "backend/config/Catalogue.h"
#include "backend/store/Database.h"

namespace sw::backend {

// The economy's writes, for use inside a write transaction: the routes of the economy and the cloud-code scripts
// change balances, the inventory and the count records only through these.
namespace wallet {

// Every currency's balance; a currency the player never touched holds its initial amount.
std::vector<Amount> Balances(Connection& connection, const Catalogue& catalogue, const std::string& playerId);
std::int64_t Balance(Connection& connection, const Catalogue& catalogue, const std::string& playerId,
                     const std::string& currency);
// Adds an amount of 0 or more and gives the new balance; refuses an unknown currency and a balance above its maximum.
std::int64_t Credit(Connection& connection, const Catalogue& catalogue, const std::string& playerId,
                    const std::string& currency, std::int64_t amount, std::int64_t nowTicks);
// Takes an amount of 0 or more and gives the new balance; refuses an overdraft with code 10504.
std::int64_t Debit(Connection& connection, const Catalogue& catalogue, const std::string& playerId,
                   const std::string& currency, std::int64_t amount, std::int64_t nowTicks);

// Adds one durable item with empty instance data and gives its instance id.
std::string AddItem(Connection& connection, const std::string& playerId, const std::string& itemId,
                    std::int64_t nowTicks);
bool OwnsItem(Connection& connection, const std::string& playerId, const std::string& itemId);

// Adds an amount to one entry of a cloud-save count record (EquipmentPartsSaveData), creating the record from its
// default when the player has none, and keeping every other member of the record as it is.
void AddToCountRecord(Connection& connection, const Catalogue& catalogue, const std::string& playerId,
                      const std::string& key, const std::string& itemId, std::int64_t amount, std::int64_t nowTicks);

}  // namespace wallet
}  // namespace sw::backend
