/*
 * Hands out free coins and tracks free VIP points, each on its own cooldown. The time of the last
 * claim is the only thing stored, and the next one is computed from it and the catalogue's
 * cooldown. State scripts only read; claim scripts check and record within one database write, so
 * a second call sees the first one's claim. A claim that comes too early is not an error: it gets
 * the usual reply with claimed false.
 */
#include "backend/Context.h"
#include "backend/cloud/account/Accounts.h"
#include "backend/cloud/code/CloudCode.h"
#include "backend/cloud/economy/Wallet.h"
#include "backend/http/Router.h"
#include "protocol/CloudCodeRecords.h"
#include "protocol/Wire.h"

// The free timed claims. The backend keeps the last claim of each kind; a claim grants once per cooldown
// however many calls arrive together. Free coins are credited here; free VIP points are added by the game.
namespace sw::backend {

namespace {

// These names are stored in the claims table. Changing one would detach it from the stored claims
// and let players claim again at once.
constexpr const char* kCoins = "free_coins";
constexpr const char* kVipPoints = "free_vip_points";

// Gives the tick from which the next claim is allowed. With no earlier claim it gives 0, which
// lies before the current time, so a first claim passes. As the cooldown is added on reading, a
// new value in the catalogue also applies to claims already made.
std::int64_t NextClaim(Connection& connection, const std::string& playerId, const char* claim, std::int64_t cooldown) {
    const auto last =
        connection.ScalarInteger("SELECT last FROM claims WHERE player_id = ? AND claim = ?", playerId, claim);
    return last ? *last + SecondsToTicks(cooldown) : 0;
}

// Keeps one row per player and kind, overwritten by each claim.
void SetClaimed(Connection& connection, const std::string& playerId, const char* claim, std::int64_t now) {
    connection.Execute(
        "INSERT INTO claims(player_id, claim, last) VALUES (?, ?, ?) "
        "ON CONFLICT(player_id, claim) DO UPDATE SET last = excluded.last",
        playerId, claim, now);
}

// A 0 means claimable at once and is passed on as 0, not converted as a date.
std::int64_t Milliseconds(std::int64_t ticks) { return ticks == 0 ? 0 : ToUnixMilliseconds(FromTicks(ticks)); }

// Limits the level to positions in the points table, which PointsState relies on when it indexes
// with it.
std::int32_t VipLevel(Context& context, const Json& arguments) {
    return static_cast<std::int32_t>(args::Integer(
        arguments, "vip_level", 0, static_cast<std::int64_t>(context.catalogue.claims.pointsByVipLevel.size()) - 1));
}

FreeVipPointsStateData PointsState(Context& context, Connection& connection, const std::string& playerId,
                                   std::int32_t level) {
    const FreeClaims& claims = context.catalogue.claims;
    const std::int64_t next = NextClaim(connection, playerId, kVipPoints, claims.vipPointsCooldownSeconds);
    FreeVipPointsStateData state;
    state.nextClaim = Milliseconds(next);
    // The last entry of the table is the top level: with 5 entries, level 4 gives 4 + 1 >= 5. Such
    // a player can no longer claim, whatever the cooldown.
    state.maxLevelReached = static_cast<std::size_t>(level) + 1 >= claims.pointsByVipLevel.size();
    state.canClaim = !state.maxLevelReached && context.NowTicks() >= next;
    state.pointsToClaim = claims.pointsByVipLevel[static_cast<std::size_t>(level)];
    return state;
}

}  // namespace

void AddFreeClaimScripts(std::map<std::string, CloudCode::Script, std::less<>>& scripts) {
    scripts.emplace(cloudcode::kShopGetFreeCoinsState,
                    [](Context& context, const std::string& playerId, const Json& arguments) {
                        // The values are not used here. The calls are made for their checks, so
                        // bad arguments are refused as they are when claiming.
                        args::Bool(arguments, "is_vip");
                        VipLevel(context, arguments);
                        const FreeClaims& claims = context.catalogue.claims;
                        return context.database.Read([&](Connection& connection) {
                            return ToJson(FreeCoinsStateData{
                                Milliseconds(NextClaim(connection, playerId, kCoins, claims.coinsCooldownSeconds)),
                                claims.coinsStandard, claims.coinsVip});
                        });
                    });

    scripts.emplace(cloudcode::kShopClaimFreeCoins, [](Context& context, const std::string& playerId,
                                                       const Json& arguments) {
        const bool askedVip = args::Bool(arguments, "is_vip");
        VipLevel(context, arguments);
        const FreeClaims& claims = context.catalogue.claims;
        return context.database.Write([&](Connection& connection) {
            const std::int64_t now = context.NowTicks();
            // Prepared as the refusal, with the current next claim time; a successful claim
            // overwrites the two fields that differ.
            ClaimFreeCoinsData reply{Milliseconds(NextClaim(connection, playerId, kCoins, claims.coinsCooldownSeconds)),
                                     claims.coinsStandard, claims.coinsVip, false};
            if (now >= NextClaim(connection, playerId, kCoins, claims.coinsCooldownSeconds)) {
                // The VIP amount needs both the caller's flag and a VIP status that is valid on
                // the account. If either is missing, the standard amount is paid.
                const bool vip = askedVip && accounts::IsVip(connection, playerId, context.Now());
                const std::int64_t amount = vip ? claims.coinsVip : claims.coinsStandard;
                // Credits no more than fits under the currency's maximum: 500 coins with room for
                // 100 credit 100. The cooldown starts all the same, and the reply still names the
                // full amounts.
                const std::int64_t room = context.catalogue.FindCurrency("CURRENCY")->max -
                                          wallet::Balance(connection, context.catalogue, playerId, "CURRENCY");
                wallet::Credit(connection, context.catalogue, playerId, "CURRENCY", std::min(amount, room), now);
                SetClaimed(connection, playerId, kCoins, now);
                reply.claimed = true;
                // Computed from the same now that was stored, so it equals what NextClaim will
                // give on the next call.
                reply.nextClaim = Milliseconds(now + SecondsToTicks(claims.coinsCooldownSeconds));
            }
            return ToJson(reply);
        });
    });

    scripts.emplace(
        cloudcode::kVipGetFreePointsState, [](Context& context, const std::string& playerId, const Json& arguments) {
            const std::int32_t level = VipLevel(context, arguments);
            return context.database.Read(
                [&](Connection& connection) { return ToJson(PointsState(context, connection, playerId, level)); });
        });

    scripts.emplace(
        cloudcode::kVipClaimFreePoints, [](Context& context, const std::string& playerId, const Json& arguments) {
            const std::int32_t level = VipLevel(context, arguments);
            return context.database.Write([&](Connection& connection) {
                // Taken before claiming, because it decides whether the claim is allowed and which
                // points it is worth.
                const FreeVipPointsStateData before = PointsState(context, connection, playerId, level);
                ClaimFreePointsData reply{before.nextClaim, before.canClaim, before.maxLevelReached,
                                          before.pointsToClaim, false};
                if (before.canClaim) {
                    // Only the time is recorded; no points are credited in this write.
                    SetClaimed(connection, playerId, kVipPoints, context.NowTicks());
                    const FreeVipPointsStateData after = PointsState(context, connection, playerId, level);
                    // The next claim time and flags come from the state after the claim, so the
                    // game can show the new wait at once. The points are those just claimed.
                    reply = {after.nextClaim, after.canClaim, after.maxLevelReached, before.pointsToClaim, true};
                }
                return ToJson(reply);
            });
        });
}

}  // namespace sw::backend
