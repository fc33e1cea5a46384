/*
 * Registers the cloud code scripts that read and extend a player's licences, kept as one row per
 * player and map. The adding scripts go through Add, which picks the terms from the catalogue,
 * takes any payment from the wallet and stores the new row inside one database Write call. The
 * reading scripts go through Get, which changes nothing. Both build their answer with Reply, and
 * the universal scripts pass map 0 and reshape that answer with Universal.
 */
#include "backend/Context.h"
#include "backend/cloud/account/Accounts.h"
#include "backend/cloud/code/CloudCode.h"
#include "backend/cloud/economy/Wallet.h"
#include "backend/http/Router.h"
#include "protocol/CloudCodeRecords.h"
#include "protocol/Wire.h"

// The licence scripts: the licence valid on all maps (map 0 in storage) and the per-map ones.
//
// A standard licence is free and the game asks for one unasked, so it never stacks, shortens or downgrades a running
// licence: while one runs the request answers it unchanged. A premium licence is charged its price; a premium one
// running is lengthened, a standard one running is replaced. A purchase the player cannot pay answers a record with no
// time left. "is_vip" selects the VIP terms only for an account that is VIP.
namespace sw::backend {

namespace {

// One stored licence. Times stay in ticks here and in the table; Reply turns them into Unix
// milliseconds.
struct Licence {
    LicenseType type = LicenseType::STANDARD;
    std::int64_t expire = 0;  // ticks
    bool autoChest = false;
};

// Gives nothing when no row exists. A row whose time has run out is still returned, so callers
// must compare expire with the present time.
std::optional<Licence> Load(Connection& connection, const std::string& playerId, std::int32_t mapId) {
    auto& row = connection.Query("SELECT type, expire, auto_chest FROM licences WHERE player_id = ? AND map_id = ?",
                                 playerId, mapId);
    if (!row.executeStep()) return std::nullopt;
    // Columns are read by position, so this order must follow the SELECT list.
    return Licence{static_cast<LicenseType>(row.getColumn(0).getInt()), row.getColumn(1).getInt64(),
                   row.getColumn(2).getInt() != 0};
}

// Without a licence only the map id is set and the other fields keep their defaults.
LicenseStateData Reply(const std::optional<Licence>& licence, std::int32_t mapId, std::int64_t now) {
    LicenseStateData reply;
    reply.mapId = mapId;
    if (licence) {
        reply.autoChest = licence->autoChest;
        reply.expireTime = ToUnixMilliseconds(FromTicks(licence->expire));
        // The comparison is strict: a licence that expires exactly now is no longer active. Add
        // uses the same test.
        reply.isActive = licence->expire > now;
        reply.licenseType = static_cast<std::int32_t>(licence->type);
    }
    return reply;
}

Json Universal(const LicenseStateData& state) {
    return ToJson(
        LicenseUniversalStateData{state.autoChest, state.expireTime, state.isActive, state.licenseType, false});
}

// The type and the VIP flag choose one of four keys, so the catalogue must hold all of them.
const LicenseData& TermsFor(const Catalogue& catalogue, LicenseType type, bool vip) {
    const char* key = type == LicenseType::STANDARD ? (vip ? "LICENSE_STANDARD_VIP" : "LICENSE_STANDARD")
                                                    : (vip ? "LICENSE_PREMIUM_VIP" : "LICENSE_PREMIUM");
    return catalogue.licences.at(key);
}

std::int32_t MapArgument(Context& context, const Json& arguments) {
    // The range starts at 1, which keeps the per-map scripts away from the map 0 row.
    return static_cast<std::int32_t>(args::Integer(arguments, "map_id", 1, context.catalogue.mapCount));
}

LicenseStateData Add(Context& context, const std::string& playerId, const Json& arguments, std::int32_t mapId) {
    const bool askedVip = args::Bool(arguments, "is_vip");
    const auto type = static_cast<LicenseType>(args::Integer(arguments, "license_type", 0, 1));
    return context.database.Write([&](Connection& connection) {
        const std::int64_t now = context.NowTicks();
        // The account is looked up only if VIP terms were asked for. Otherwise the ordinary terms
        // apply, even to a VIP account.
        const bool vip = askedVip && accounts::IsVip(connection, playerId, context.Now());
        const LicenseData& terms = TermsFor(context.catalogue, type, vip);
        const std::optional<Licence> current = Load(connection, playerId, mapId);
        const bool running = current && current->expire > now;
        const std::int64_t duration = SecondsToTicks(terms.durationTimeSec);
        Licence next{type, now + duration, terms.autoChest};
        if (type == LicenseType::STANDARD) {
            // Returning here leaves the row untouched. If a premium licence is running, the answer
            // shows that premium one and not the standard type requested.
            if (running) return Reply(current, mapId, now);
        } else {
            // A price of zero bypasses the wallet altogether.
            if (terms.currencyAmount > 0) {
                try {
                    wallet::Debit(connection, context.catalogue, playerId, terms.currencyPrice, terms.currencyAmount,
                                  now);
                } catch (const ApiError& error) {
                    // Only a balance that is too low becomes an ordinary answer. Other errors,
                    // such as an unknown currency, go on to the caller.
                    if (error.code != errorcode::kCostsNotMet) throw;
                    LicenseStateData refused;
                    refused.licenseType = static_cast<std::int32_t>(type);
                    refused.mapId = mapId;
                    return refused;
                }
            }
            if (running && current->type == LicenseType::PREMIUM) {
                // Paid time is added to the old end: with 3 days left and a duration of 7, the
                // licence now ends in 10 days.
                next.expire = current->expire + duration;
            } else if (running) {
                // The replaced standard licence may end later than the new term. With 10 days left
                // and a 7 day premium, the result is premium for 10 days.
                next.expire = std::max(next.expire, current->expire);
            }
        }
        // The upsert keeps one row per player and map, and needs a unique key over those two
        // columns.
        connection.Execute(
            "INSERT INTO licences(player_id, map_id, type, expire, auto_chest) VALUES (?, ?, ?, ?, ?) "
            "ON CONFLICT(player_id, map_id) DO UPDATE SET type = excluded.type, expire = excluded.expire, "
            "auto_chest = excluded.auto_chest",
            playerId, mapId, static_cast<std::int32_t>(next.type), next.expire, next.autoChest ? 1 : 0);
        return Reply(next, mapId, now);
    });
}

LicenseStateData Get(Context& context, const std::string& playerId, std::int32_t mapId) {
    return context.database.Read(
        [&](Connection& connection) { return Reply(Load(connection, playerId, mapId), mapId, context.NowTicks()); });
}

}  // namespace

void AddLicenceScripts(std::map<std::string, CloudCode::Script, std::less<>>& scripts) {
    scripts.emplace(cloudcode::kLicenseAddUniversal,
                    [](Context& context, const std::string& playerId, const Json& arguments) {
                        return Universal(Add(context, playerId, arguments, 0));
                    });
    scripts.emplace(cloudcode::kLicenseGetUniversal,
                    [](Context& context, const std::string& playerId, const Json& arguments) {
                        // The flag does not alter the answer, because the stored row already
                        // carries the terms it was granted with.
                        args::Bool(arguments, "is_vip");
                        return Universal(Get(context, playerId, 0));
                    });
    scripts.emplace(cloudcode::kLicenseAdd, [](Context& context, const std::string& playerId, const Json& arguments) {
        return ToJson(Add(context, playerId, arguments, MapArgument(context, arguments)));
    });
    scripts.emplace(cloudcode::kLicenseGet, [](Context& context, const std::string& playerId, const Json& arguments) {
        args::Bool(arguments, "is_vip");
        return ToJson(Get(context, playerId, MapArgument(context, arguments)));
    });
    scripts.emplace(
        cloudcode::kLicenseGetAll, [](Context& context, const std::string& playerId, const Json& arguments) {
            args::Bool(arguments, "is_vip");
            // A count of 0 is allowed and gives an empty array.
            const auto count =
                static_cast<std::int32_t>(args::Integer(arguments, "map_count", 0, context.catalogue.mapCount));
            Json all = Json::array();
            // Map 0 is left out; the universal script answers for it.
            for (std::int32_t map = 1; map <= count; ++map) all.push_back(ToJson(Get(context, playerId, map)));
            return all;
        });
}

}  // namespace sw::backend
