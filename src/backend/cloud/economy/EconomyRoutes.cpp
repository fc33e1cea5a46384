/*
 * Connects the HTTP routes of the economy to the wallet functions and the inventory table.
 * Handlers check their input first, then do their database work inside one Read or Write call and
 * reply after it has finished. Errors are thrown as API errors from wherever they are found,
 * including from inside those calls. A purchase is the longest path: PurchaseReply checks the
 * right to buy, charges the costs, grants the rewards and counts the purchase in a single Write.
 */
#include "backend/cloud/economy/EconomyRoutes.h"

#include <cmath>

#include "backend/Context.h"
#include "backend/cloud/account/Accounts.h"
#include "backend/cloud/economy/Wallet.h"
#include "backend/http/Router.h"

namespace sw::backend {

namespace {

// Limits one increment request only. Purchase rewards do not pass through this limit, and a
// decrement has a higher one.
constexpr std::int64_t kMaxIncrement = 1'000'000;
constexpr std::size_t kMaxInstanceDataBytes = 4096;

// Reads by position: instance id, item id, data, created, modified. A query handed to it must
// select these five first, in this order; the list route adds seq after them.
Json ItemJson(SQLite::Statement& row) {
    return {{"playersInventoryItemId", row.getColumn(0).getString()},
            {"inventoryItemId", row.getColumn(1).getString()},
            {"instanceData", Json::parse(row.getColumn(2).getString())},
            {"created", ToIso8601(FromTicks(row.getColumn(3).getInt64()))},
            {"modified", ToIso8601(FromTicks(row.getColumn(4).getInt64()))}};
}

void CheckInstanceData(const Json& data) {
    if (!data.is_object()) throw BadRequest("instanceData must be a JSON object");
    // The size is that of the compact text as it will be stored, so white space in the request
    // does not count.
    if (data.dump().size() > kMaxInstanceDataBytes)
        throw BadRequest("instanceData is over {} bytes", kMaxInstanceDataBytes);
    // The key is optional, and other keys are accepted without a check of their values.
    if (const auto durability = data.find("CurrentDurability"); durability != data.end()) {
        // The type test must come first, since reading a string as a double would throw a
        // different error. Both 0 and 1000000 are accepted.
        if (!durability->is_number() || !std::isfinite(durability->get<double>()) || durability->get<double>() < 0 ||
            durability->get<double>() > 1e6) {
            throw BadRequest("CurrentDurability must be a finite number from 0 to 1000000");
        }
    }
}

// Every step runs in the same Write call and reports failure by throwing. The purchase is all or
// nothing only as long as Write drops the earlier changes when its callback throws.
Json PurchaseReply(Context& context, const std::string& playerId, const Purchase& purchase) {
    const std::int64_t now = context.NowTicks();
    return context.database.Write([&](Connection& connection) {
        // The checks on VIP, repeat and won reward stand before the first debit, so a refused
        // buyer is told the reason before costs are looked at.
        if (purchase.vipOnly && !accounts::IsVip(connection, playerId, context.Now())) {
            throw Forbidden("The purchase {} is for VIP accounts only", purchase.id);
        }
        // A player who has never made this purchase has no row, which counts as 0.
        const std::int64_t made =
            connection
                .ScalarInteger("SELECT count FROM purchase_counts WHERE player_id = ? AND purchase_id = ?", playerId,
                               purchase.id)
                .value_or(0);
        if (purchase.once && made > 0) throw Conflict("The purchase {} can be made once only", purchase.id);
        if (purchase.reward) {
            // Uses up one won reward, the oldest still open. With open rows 4 and 9, row 4 gets
            // the time and 9 stays for a later purchase. The purchase id serves as the reward id
            // here.
            const int changed = connection.Execute(
                "UPDATE rewards SET purchased = ? WHERE id = (SELECT id FROM rewards WHERE player_id = ? AND "
                "reward_id = ? AND purchased IS NULL ORDER BY id LIMIT 1)",
                now, playerId, purchase.id);
            if (changed == 0) throw Conflict("There is no won reward {} left to grant", purchase.id);
        }
        Json costs = Json::array();
        // Costs come before rewards, so a player cannot pay with currency that this same purchase
        // grants. Debit throws if a balance is too low.
        for (const Amount& cost : purchase.costs) {
            wallet::Debit(connection, context.catalogue, playerId, cost.id, cost.amount, now);
            costs.push_back({{"id", cost.id}, {"amount", cost.amount}});
        }
        Json currencies = Json::array();
        for (const Amount& reward : purchase.currencyRewards) {
            // Credit throws if the reward would pass the currency's maximum, so a nearly full
            // balance makes the whole purchase fail.
            wallet::Credit(connection, context.catalogue, playerId, reward.id, reward.amount, now);
            currencies.push_back({{"id", reward.id}, {"amount", reward.amount}});
        }
        Json items = Json::array();
        for (const Amount& reward : purchase.itemRewards) {
            Json instances = Json::array();
            // Items do not stack: an amount of 3 creates three inventory rows, each with its own
            // instance id.
            for (std::int64_t i = 0; i < reward.amount; ++i) {
                instances.push_back(wallet::AddItem(connection, playerId, reward.id, now));
            }
            items.push_back({{"id", reward.id}, {"amount", reward.amount}, {"playersInventoryItemIds", instances}});
        }
        // Counted for every purchase, not just those limited to one, and read back by the check
        // above.
        connection.Execute(
            "INSERT INTO purchase_counts(player_id, purchase_id, count) VALUES (?, ?, 1) "
            "ON CONFLICT(player_id, purchase_id) DO UPDATE SET count = count + 1",
            playerId, purchase.id);
        return Json{{"id", purchase.id},
                    {"costs", costs},
                    {"rewards", {{"currencies", currencies}, {"inventory", items}}},
                    {"customData", purchase.customData}};
    });
}

}  // namespace

// The handlers keep a reference to the context, so it must outlive the router.
void AddEconomyRoutes(Router& router, Context& context) {
    router.Get("/cloud/economy/configuration", Access::Player,
               [&](Call& call) { call.Reply(context.catalogue.EconomyConfiguration()); });

    router.Get("/cloud/economy/balances", Access::Player, [&](Call& call) {
        const auto balances = context.database.Read(
            [&](Connection& connection) { return wallet::Balances(connection, context.catalogue, call.playerId); });
        Json reply = Json::object();
        // Currencies the player has never touched appear too, with their initial amount.
        for (const Amount& balance : balances) reply[balance.id] = balance.amount;
        call.Reply(reply);
    });

    // Builds the handler for both directions. The flag is captured by value because the handler
    // runs long after this call has ended.
    auto change = [&](bool increment) {
        return [&context, increment](Call& call) {
            const std::string currency = call.Param(1);
            const Json body = call.BodyObject();
            // An amount of 0 is allowed and leaves the balance as it is.
            const std::int64_t amount = args::Integer(body, "amount", 0, increment ? kMaxIncrement : 2'000'000'000);
            const std::int64_t balance = context.database.Write([&](Connection& connection) {
                return increment ? wallet::Credit(connection, context.catalogue, call.playerId, currency, amount,
                                                  context.NowTicks())
                                 : wallet::Debit(connection, context.catalogue, call.playerId, currency, amount,
                                                 context.NowTicks());
            });
            call.Reply({{"currencyId", currency}, {"balance", balance}});
        };
    };
    router.Post(R"(/cloud/economy/balances/([A-Za-z0-9_]+)/increment)", Access::Player, change(true));
    router.Post(R"(/cloud/economy/balances/([A-Za-z0-9_]+)/decrement)", Access::Player, change(false));

    // Pages by seq and not by offset, so items deleted between two requests do not shift the next
    // page.
    router.Get("/cloud/economy/inventory", Access::Player, [&](Call& call) {
        std::int64_t limit = 20;
        std::int64_t after = 0;
        try {
            limit = std::stoll(call.Query("limit", "20"));
            after = std::stoll(call.Query("after", "0"));
        } catch (const std::exception&) {
            throw BadRequest("limit and after must be integers");
        }
        if (limit < 1 || limit > 100) throw BadRequest("limit must be from 1 to 100");
        if (after < 0) throw BadRequest("after must not be negative");
        const Json reply = context.database.Read([&](Connection& connection) {
            // Asks for one row more than the limit, just to learn whether another page exists.
            // With a limit of 20 and 21 matching rows, 20 are returned and next holds the seq of
            // the 20th.
            auto& rows = connection.Query(
                "SELECT instance_id, item_id, instance_data, created, modified, seq FROM inventory "
                "WHERE player_id = ? AND seq > ? ORDER BY seq LIMIT ?",
                call.playerId, after, limit + 1);
            Json items = Json::array();
            std::int64_t last = after;
            bool more = false;
            while (rows.executeStep()) {
                if (static_cast<std::int64_t>(items.size()) == limit) {
                    more = true;
                    break;
                }
                items.push_back(ItemJson(rows));
                // Set only for rows that are returned, so the extra row is the first of the next
                // page.
                last = rows.getColumn(5).getInt64();
            }
            // The cursor is sent as text, to be passed back as after; null marks the last page.
            return Json{{"items", items}, {"next", more ? Json(std::to_string(last)) : Json(nullptr)}};
        });
        call.Reply(reply);
    });

    // Replaces the stored data as a whole; keys left out of the request are lost.
    router.Put(R"(/cloud/economy/inventory/([a-f0-9]{1,64}))", Access::Player, [&](Call& call) {
        const Json body = call.BodyObject();
        if (!body.contains("instanceData")) throw BadRequest("The argument \"instanceData\" is missing");
        CheckInstanceData(body["instanceData"]);
        const Json reply = context.database.Write([&](Connection& connection) {
            // The player id in the condition makes another player's item look the same as one that
            // does not exist.
            const int changed = connection.Execute(
                "UPDATE inventory SET instance_data = ?, modified = ? WHERE instance_id = ? AND player_id = ?",
                body["instanceData"].dump(), context.NowTicks(), call.Param(1), call.playerId);
            if (changed == 0) throw NotFound("The player has no inventory item {}", call.Param(1));
            // No player check is needed here, because the update has just matched this instance
            // for the caller.
            auto& row = connection.Query(
                "SELECT instance_id, item_id, instance_data, created, modified FROM inventory WHERE instance_id = ?",
                call.Param(1));
            row.executeStep();
            return ItemJson(row);
        });
        call.Reply(reply);
    });

    router.Delete(R"(/cloud/economy/inventory/([a-f0-9]{1,64}))", Access::Player, [&](Call& call) {
        context.database.Write([&](Connection& connection) {
            // The number of deleted rows is the test for ownership, so no query is needed
            // beforehand.
            if (connection.Execute("DELETE FROM inventory WHERE instance_id = ? AND player_id = ?", call.Param(1),
                                   call.playerId) == 0) {
                throw NotFound("The player has no inventory item {}", call.Param(1));
            }
        });
        call.Reply(Json::object());
    });

    router.Post("/cloud/economy/purchases", Access::Player, [&](Call& call) {
        const std::string id = args::Text(call.BodyObject(), "id", 64);
        // The lookup gives null for an unknown id, which must be caught before the pointer is
        // used.
        const Purchase* purchase = context.catalogue.FindPurchase(id);
        if (!purchase) throw NotFound("There is no virtual purchase \"{}\"", id);
        call.Reply(PurchaseReply(context, call.playerId, *purchase));
    });
}

}  // namespace sw::backend
