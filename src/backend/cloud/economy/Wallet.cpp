/*
 * Keeps player balances, inventory items and the bait and lure count records. The functions work
 * on the connection they are given and open no transaction, so a caller can join several of them
 * in one Write. A balance has no row until the first credit or debit; until then the catalogue's
 * initial amount stands for it. Failures are thrown, and the caller decides whether they end the
 * request.
 */
#include "backend/cloud/economy/Wallet.h"

#include <limits>

#include "backend/cloud/identity/Secrets.h"
#include "backend/http/ApiError.h"
#include "common/Log.h"

namespace sw::backend::wallet {

using Json = nlohmann::ordered_json;

namespace {

// Turns an unknown currency id into a not-found error, so the code after it can rely on the limits
// and the initial amount.
const Currency& RequireCurrency(const Catalogue& catalogue, const std::string& id) {
    const Currency* currency = catalogue.FindCurrency(id);
    if (!currency) throw NotFound("There is no currency \"{}\"", id);
    return *currency;
}

// Stores the initial amount the first time a balance is changed. An existing row is ignored and
// keeps its amount, so calling this again is harmless.
void EnsureRow(Connection& connection, const Currency& currency, const std::string& playerId, std::int64_t nowTicks) {
    connection.Execute("INSERT OR IGNORE INTO balances(player_id, currency, amount, modified) VALUES (?, ?, ?, ?)",
                       playerId, currency.id, currency.initial, nowTicks);
}

}  // namespace

std::vector<Amount> Balances(Connection& connection, const Catalogue& catalogue, const std::string& playerId) {
    std::vector<Amount> balances;
    for (const Currency& currency : catalogue.currencies) {
        balances.push_back({currency.id, Balance(connection, catalogue, playerId, currency.id)});
    }
    return balances;
}

// Falls back to the initial amount without writing a row, which lets it run inside a Read.
std::int64_t Balance(Connection& connection, const Catalogue& catalogue, const std::string& playerId,
                     const std::string& currency) {
    const Currency& known = RequireCurrency(catalogue, currency);
    return connection
        .ScalarInteger("SELECT amount FROM balances WHERE player_id = ? AND currency = ?", playerId, currency)
        .value_or(known.initial);
}

std::int64_t Credit(Connection& connection, const Catalogue& catalogue, const std::string& playerId,
                    const std::string& currency, std::int64_t amount, std::int64_t nowTicks) {
    const Currency& known = RequireCurrency(catalogue, currency);
    if (amount < 0) throw BadRequest("The amount must not be negative");
    // The row must exist first, or the UPDATE below would match nothing and the credit would be
    // lost.
    EnsureRow(connection, known, playerId, nowTicks);
    const std::int64_t balance = Balance(connection, catalogue, playerId, currency);
    // Compares with the room left and does not add first, so a huge amount cannot overflow. With a
    // maximum of 1000 and a balance of 950, 50 passes and 51 is refused.
    if (amount > known.max - balance) {
        throw Conflict("The {} balance would go above its maximum of {}", currency, known.max);
    }
    connection.Execute("UPDATE balances SET amount = amount + ?, modified = ? WHERE player_id = ? AND currency = ?",
                       amount, nowTicks, playerId, currency);
    return balance + amount;
}

std::int64_t Debit(Connection& connection, const Catalogue& catalogue, const std::string& playerId,
                   const std::string& currency, std::int64_t amount, std::int64_t nowTicks) {
    const Currency& known = RequireCurrency(catalogue, currency);
    if (amount < 0) throw BadRequest("The amount must not be negative");
    EnsureRow(connection, known, playerId, nowTicks);
    // The condition on amount puts the check and the subtraction in one statement, so the balance
    // cannot go below zero. A debit of 50 from a balance of 30 changes no row.
    const int changed = connection.Execute(
        "UPDATE balances SET amount = amount - ?, modified = ? WHERE player_id = ? AND currency = ? AND amount >= ?",
        amount, nowTicks, playerId, currency, amount);
    // Since EnsureRow has made sure of the row, no change can only mean too little money.
    if (changed == 0) throw CostsNotMet("The {} balance is below {}", currency, amount);
    return Balance(connection, catalogue, playerId, currency);
}

std::string AddItem(Connection& connection, const std::string& playerId, const std::string& itemId,
                    std::int64_t nowTicks) {
    // The inventory routes match only lower-case hex ids of up to 64 characters, so new ids must
    // keep to that form.
    const std::string instanceId = RandomHex(24);
    connection.Execute(
        "INSERT INTO inventory(instance_id, player_id, item_id, instance_data, created, modified) "
        "VALUES (?, ?, ?, '{}', ?, ?)",
        instanceId, playerId, itemId, nowTicks, nowTicks);
    return instanceId;
}

// One matching row is enough; the number of copies does not matter.
bool OwnsItem(Connection& connection, const std::string& playerId, const std::string& itemId) {
    return connection
        .ScalarInteger("SELECT 1 FROM inventory WHERE player_id = ? AND item_id = ? LIMIT 1", playerId, itemId)
        .has_value();
}

// Adds to one entry of a saved record made of two parallel lists: keyData holds the ids, and
// valueData holds the id and amount at the same index.
void AddToCountRecord(Connection& connection, const Catalogue& catalogue, const std::string& playerId,
                      const std::string& key, const std::string& itemId, std::int64_t amount, std::int64_t nowTicks) {
    // Throws for an id that is not a number, before anything is read or written.
    const std::int64_t id = std::stoll(itemId);
    auto& read = connection.Query("SELECT value FROM cloud_save WHERE player_id = ? AND key = ?", playerId, key);
    Json record;
    if (read.executeStep()) {
        try {
            record = Json::parse(read.getColumn(0).getString());
            const Json& parts = record.at("parts");
            if (!parts.at("keyData").is_array() || !parts.at("valueData").is_array()) throw std::runtime_error("lists");
        } catch (const std::exception&) {
            Log::Warning("The count record {} of a player could not be read; it starts again from its default", key);
            record = nullptr;
        }
    }
    // Null stands both for a missing record and for one that could not be read; both start from
    // the catalogue's defaults.
    if (record.is_null()) {
        record = {{"parts", {{"keyData", Json::array()}, {"valueData", Json::array()}}}};
        // Any key other than the bait key gets the default lures.
        for (const Amount& entry : key == catalogue.baitCountsKey ? catalogue.defaultBaits : catalogue.defaultLures) {
            const std::int64_t entryId = std::stoll(entry.id);
            record["parts"]["keyData"].push_back(entryId);
            record["parts"]["valueData"].push_back({{"id", entryId}, {"amount", entry.amount}});
        }
    }
    Json& keys = record["parts"]["keyData"];
    Json& values = record["parts"]["valueData"];
    // The game takes the pairs index by index up to the shorter list, and the last of a repeated key wins.
    const std::size_t pairs = std::min(keys.size(), values.size());
    std::optional<std::size_t> found;
    for (std::size_t i = 0; i < pairs; ++i) {
        // The loop runs on after a match so that the last one counts: for the keys 5, 7, 5 and id
        // 5 it ends with index 2.
        if (keys[i].is_number_integer() && keys[i].get<std::int64_t>() == id) found = i;
    }
    if (found) {
        Json& value = values[*found];
        // An entry without a whole-number amount counts as 0 and is rewritten in proper form
        // below.
        const std::int64_t current =
            value.is_object() && value.contains("amount") && value["amount"].is_number_integer()
                ? value["amount"].get<std::int64_t>()
                : 0;
        // The sum is capped at the largest 32-bit value: 2147483600 plus 100 is stored as
        // 2147483647.
        const std::int64_t sum = std::min<std::int64_t>(current + amount, std::numeric_limits<std::int32_t>::max());
        value = {{"id", id}, {"amount", sum}};
    } else {
        // Both lists are cut to the shorter length before appending. With three keys and two
        // values, the new key would otherwise land at index 3 and its value at index 2.
        keys.erase(keys.begin() + static_cast<std::ptrdiff_t>(pairs), keys.end());
        values.erase(values.begin() + static_cast<std::ptrdiff_t>(pairs), values.end());
        keys.push_back(id);
        values.push_back(
            {{"id", id}, {"amount", std::min<std::int64_t>(amount, std::numeric_limits<std::int32_t>::max())}});
    }
    // Writes the whole record back, replacing the old text or creating the row.
    connection.Execute(
        "INSERT INTO cloud_save(player_id, key, value, modified) VALUES (?, ?, ?, ?) "
        "ON CONFLICT(player_id, key) DO UPDATE SET value = excluded.value, modified = excluded.modified",
        playerId, key, record.dump(), nowTicks);
}

}  // namespace sw::backend::wallet
