/*
 * Moves each player's chests through their states, from collecting fish to granting rewards. A
 * script checks its arguments against the catalogue, loads the chest inside a database read or
 * write, changes it if its state allows, and replies with the result. The passing of the timer is
 * worked out on loading, so no background job is needed. Scripts that change a chest load and
 * store it within one write, so that two calls cannot both act on the same old state.
 */
#include "backend/Context.h"
#include "backend/cloud/code/CloudCode.h"
#include "backend/cloud/economy/Wallet.h"
#include "backend/http/Router.h"
#include "protocol/CloudCodeRecords.h"
#include "protocol/Wire.h"

// The chest scripts. A chest collects fish while Idle, opens on a timer once full, and is ReadyToOpen
// when the timer has passed, whether or not anything read it since. Every script answers sanely in every state: a
// call that does not fit the chest's state changes nothing and answers the state as it is.
namespace sw::backend {

namespace {

// One player's progress on one chest. The defaults describe an untouched or just emptied chest,
// and openEnd has a meaning only after opening has started.
struct Chest {
    ChestState state = ChestState::Idle;
    std::int32_t fishes = 0;
    std::int64_t openEnd = 0;  // ticks
};

// Turns the ChestId argument into the catalogue's terms. The id is a position in the chest list,
// so with 4 chests 0 to 3 are accepted; the range check is what makes the indexing below valid.
const ChestTerms& Terms(Context& context, const Json& arguments) {
    const auto id =
        args::Integer(arguments, "ChestId", 0, static_cast<std::int64_t>(context.catalogue.chests.size()) - 1);
    return context.catalogue.chests[static_cast<std::size_t>(id)];
}

// Gives the chest as it stands at the moment now. A player with no row yet gets the idle, empty
// default, so rows need not be created ahead.
Chest Load(Connection& connection, const std::string& playerId, std::int32_t chestId, std::int64_t now) {
    Chest chest;
    auto& row = connection.Query("SELECT state, fishes, open_end FROM chests WHERE player_id = ? AND chest_id = ?",
                                 playerId, chestId);
    if (row.executeStep()) {
        chest.state = static_cast<ChestState>(row.getColumn(0).getInt());
        chest.fishes = row.getColumn(1).getInt();
        chest.openEnd = row.getColumn(2).getInt64();
    }
    // Changes only the copy in memory, which lets read-only scripts use this too. With openEnd at
    // 500, a chest is still Opening at 499 and ReadyToOpen at 500, while its row may go on saying
    // Opening.
    if (chest.state == ChestState::Opening && now >= chest.openEnd) chest.state = ChestState::ReadyToOpen;
    return chest;
}

// Writes the whole row, replacing state, fishes and timer together. Pass a chest loaded in the
// same write, or newer values would be overwritten.
void Store(Connection& connection, const std::string& playerId, std::int32_t chestId, const Chest& chest) {
    connection.Execute(
        "INSERT INTO chests(player_id, chest_id, state, fishes, open_end) VALUES (?, ?, ?, ?, ?) "
        "ON CONFLICT(player_id, chest_id) DO UPDATE SET state = excluded.state, fishes = excluded.fishes, "
        "open_end = excluded.open_end",
        playerId, chestId, static_cast<std::int32_t>(chest.state), chest.fishes, chest.openEnd);
}

// Zero ticks stands for no time set and stays 0, instead of being converted as a real date.
std::int64_t Milliseconds(std::int64_t ticks) { return ticks == 0 ? 0 : ToUnixMilliseconds(FromTicks(ticks)); }

// A full chest still counts as Idle until its opening is started, so clients compare fishes with
// the required number. An Idle chest reports 0 as its end time.
ChestStateData StateOf(const Chest& chest, const ChestTerms& terms) {
    return {static_cast<std::int32_t>(chest.state), chest.fishes, terms.requiredFishes,
            chest.state == ChestState::Idle ? 0 : Milliseconds(chest.openEnd)};
}

ChestFastOpenStateData FastStateOf(const Chest& chest) {
    return {static_cast<std::int32_t>(chest.state), chest.state == ChestState::Idle ? 0 : Milliseconds(chest.openEnd)};
}

// Takes the lower of the two levels: a claim of 30 with a record of 12 gives 12, and a claim of 5
// gives 5. Without a record the claim stands.
std::int32_t ServerLevel(Connection& connection, const std::string& playerId, std::int32_t claimed) {
    // The game names the player's level; the game server's own record of it caps the claim.
    const auto level = connection.ScalarInteger("SELECT level FROM users WHERE player_id = ?", playerId);
    return level ? std::min<std::int32_t>(claimed, static_cast<std::int32_t>(*level)) : claimed;
}

}  // namespace

void AddChestScripts(std::map<std::string, CloudCode::Script, std::less<>>& scripts) {
    scripts.emplace(cloudcode::kChestAddFish, [](Context& context, const std::string& playerId, const Json& arguments) {
        const ChestTerms& terms = Terms(context, arguments);
        return context.database.Write([&](Connection& connection) {
            Chest chest = Load(connection, playerId, terms.id, context.NowTicks());
            // This reply stands for a chest that is opening or ready: its fish count unchanged and
            // the full flag false.
            FishUpdateData reply{chest.fishes, false};
            if (chest.state == ChestState::Idle) {
                // With 5 fish required, the call at 4 stores 5 and reports full. A further call
                // stores nothing and reports 5 and full again.
                if (chest.fishes < terms.requiredFishes) {
                    ++chest.fishes;
                    Store(connection, playerId, terms.id, chest);
                }
                reply = {chest.fishes, chest.fishes >= terms.requiredFishes};
            }
            return ToJson(reply);
        });
    });

    scripts.emplace(cloudcode::kChestGetStatus,
                    [](Context& context, const std::string& playerId, const Json& arguments) {
                        const ChestTerms& terms = Terms(context, arguments);
                        return context.database.Read([&](Connection& connection) {
                            return ToJson(StateOf(Load(connection, playerId, terms.id, context.NowTicks()), terms));
                        });
                    });

    scripts.emplace(
        cloudcode::kChestGetStatusForAll, [](Context& context, const std::string& playerId, const Json& arguments) {
            // The caller may ask for fewer chests than the catalogue has; 0 gives an empty array.
            // The reply keeps the catalogue's order.
            const auto count = args::Integer(arguments, "chest_total_count", 0,
                                             static_cast<std::int64_t>(context.catalogue.chests.size()));
            return context.database.Read([&](Connection& connection) {
                Json all = Json::array();
                for (std::int64_t id = 0; id < count; ++id) {
                    const ChestTerms& terms = context.catalogue.chests[static_cast<std::size_t>(id)];
                    all.push_back(ToJson(StateOf(Load(connection, playerId, terms.id, context.NowTicks()), terms)));
                }
                return all;
            });
        });

    scripts.emplace(cloudcode::kChestStartOpen,
                    [](Context& context, const std::string& playerId, const Json& arguments) {
                        const ChestTerms& terms = Terms(context, arguments);
                        return context.database.Write([&](Connection& connection) {
                            const std::int64_t now = context.NowTicks();
                            Chest chest = Load(connection, playerId, terms.id, now);
                            // Both conditions matter: a chest short of fish stays Idle, and one
                            // already opening keeps its timer instead of starting it again.
                            if (chest.state == ChestState::Idle && chest.fishes >= terms.requiredFishes) {
                                chest.state = ChestState::Opening;
                                // The end is stored as an absolute moment, so the timer runs on
                                // while the player is away or the server is down.
                                chest.openEnd = now + SecondsToTicks(terms.openSeconds);
                                Store(connection, playerId, terms.id, chest);
                            }
                            return ToJson(StateOf(chest, terms));
                        });
                    });

    scripts.emplace(cloudcode::kChestsSpeedUpOpen,
                    [](Context& context, const std::string& playerId, const Json& arguments) {
                        const ChestTerms& terms = Terms(context, arguments);
                        return context.database.Write([&](Connection& connection) {
                            const std::int64_t now = context.NowTicks();
                            Chest chest = Load(connection, playerId, terms.id, now);
                            // A chest whose timer has passed was already turned to ReadyToOpen by
                            // Load, so it is not shortened further.
                            if (chest.state == ChestState::Opening) {
                                chest.openEnd -= SecondsToTicks(terms.speedUpSeconds);
                                // With a speed-up of 60 seconds, 100 seconds left become 40. The
                                // next call would end 20 seconds in the past, so the end is set to
                                // now and the chest is ready.
                                if (chest.openEnd <= now) {
                                    chest.openEnd = now;
                                    chest.state = ChestState::ReadyToOpen;
                                }
                                Store(connection, playerId, terms.id, chest);
                            }
                            return ToJson(FastStateOf(chest));
                        });
                    });

    scripts.emplace(
        cloudcode::kChestScalesOpenCheck, [](Context& context, const std::string& playerId, const Json& arguments) {
            const ChestTerms& terms = Terms(context, arguments);
            return context.database.Write([&](Connection& connection) {
                const std::int64_t now = context.NowTicks();
                Chest chest = Load(connection, playerId, terms.id, now);
                // Payment is taken only while the timer runs, so a repeated call on a ready chest
                // costs nothing.
                if (chest.state == ChestState::Opening) {
                    try {
                        // Debit comes before any change to the chest: if it throws, the chest is
                        // still Opening in the reply and in the database.
                        wallet::Debit(connection, context.catalogue, playerId, terms.skip.id, terms.skip.amount, now);
                        chest.state = ChestState::ReadyToOpen;
                        chest.openEnd = now;
                        Store(connection, playerId, terms.id, chest);
                    } catch (const ApiError& error) {
                        // Too small a balance is an ordinary answer, told by the unchanged state.
                        // Other errors leave the write and fail the call.
                        if (error.code != errorcode::kCostsNotMet) throw;
                    }
                }
                return ToJson(FastStateOf(chest));
            });
        });

    scripts.emplace(cloudcode::kChestGetSkipData, [](Context& context, const std::string&, const Json& arguments) {
        const ChestTerms& terms = Terms(context, arguments);
        // Comes from the catalogue alone, whatever the chest's state. The speed-up is sent in
        // milliseconds: 60 seconds become 60000.
        return ToJson(ChestSkipOptionsData{terms.speedUpSeconds * 1000, terms.skip.id,
                                           static_cast<std::int32_t>(terms.skip.amount)});
    });

    // Grants once: the chest goes back to Idle in the same transaction that grants its rewards.
    scripts.emplace(cloudcode::kChestOpen, [](Context& context, const std::string& playerId, const Json& arguments) {
        const ChestTerms& terms = Terms(context, arguments);
        const auto claimedLevel =
            static_cast<std::int32_t>(args::Integer(arguments, "PlayerLevel", 1, context.catalogue.maxLevel));
        return context.database.Write([&](Connection& connection) {
            const std::int64_t now = context.NowTicks();
            const Catalogue& catalogue = context.catalogue;
            OpenChestRewards rewards;
            Chest chest = Load(connection, playerId, terms.id, now);
            // Empty rewards answer a chest that is not ready. A second call arriving with the
            // first ends here, since the first has left the chest Idle.
            if (chest.state != ChestState::ReadyToOpen) return ToJson(rewards);
            const std::int32_t level = ServerLevel(connection, playerId, claimedLevel);
            for (const ChestReward& reward : terms.rewards) {
                if (level < reward.minLevel) continue;
                // Level 1 gets the base amount. With 100 and 10 per level, level 5 gets 100 + 10 *
                // 4 = 140. The cap keeps the amount within the 32-bit quantity of the reply.
                std::int64_t amount =
                    std::min<std::int64_t>(reward.amount + reward.perLevel * (level - 1), 1'000'000'000);
                if (const Currency* currency = catalogue.FindCurrency(reward.id)) {
                    // Cuts the amount to the room left under the currency's maximum: 140 with a
                    // balance of 980 out of 1000 credits 20. The rest is not kept for later, and
                    // the reply names the amount credited.
                    amount =
                        std::min(amount, currency->max - wallet::Balance(connection, catalogue, playerId, reward.id));
                    wallet::Credit(connection, catalogue, playerId, reward.id, amount, now);
                    rewards.currencyId.push_back(reward.id);
                    rewards.currencyQuantity.push_back(static_cast<std::int32_t>(amount));
                    continue;
                }
                // Baits and lures are added as a number to one count record per kind. Other items
                // are added one by one, a call for each.
                if (catalogue.IsBait(reward.id) || catalogue.IsLure(reward.id)) {
                    wallet::AddToCountRecord(
                        connection, catalogue, playerId,
                        catalogue.IsBait(reward.id) ? catalogue.baitCountsKey : catalogue.lureCountsKey, reward.id,
                        amount, now);
                } else {
                    for (std::int64_t i = 0; i < amount; ++i) wallet::AddItem(connection, playerId, reward.id, now);
                }
                rewards.inventoryCloudItemId.push_back(reward.id);
                rewards.inventoryCloudItemQuantity.push_back(static_cast<std::int32_t>(amount));
            }
            // Stores the defaults, which clears fish and timer along with the state, so collecting
            // starts again from 0.
            Store(connection, playerId, terms.id, Chest{});
            return ToJson(rewards);
        });
    });
}

}  // namespace sw::backend
