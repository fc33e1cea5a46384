/*
 * Registers three player routes that read rewards and achievements from the database and answer
 * with JSON. The lists are built inside a read, while a claim picks and marks its row inside one
 * write, so the reward it returns is the one it marked. Rewards are found by player id, but
 * achievements hang on the numeric user id, so that route makes sure of the user row first. The
 * handlers keep a reference to the context, which must therefore outlive the router.
 */
#include "backend/Context.h"
#include "backend/game/GameRoutes.h"
#include "backend/game/users/Users.h"
#include "backend/http/Router.h"
#include "protocol/GameServerModels.h"
#include "protocol/Wire.h"

// Rewards and achievements. A reward row is recorded when a quest target is reached or a
// competition or season ends. Claiming it on the game server and granting its purchase in the economy each use it up
// once, independently, since the game sends both at once and in no fixed order.
namespace sw::backend {

void AddRewardRoutes(Router& router, Context& context) {
    router.Get("/api/rewards/user-unclaimed", Access::Player, [&](Call& call) {
        const auto list = context.database.Read([&](Connection& connection) {
            std::vector<UnclaimedRewardViewModel> rewards;
            auto& rows = connection.Query(
                "SELECT reward_id, rank_finished FROM rewards WHERE player_id = ? AND claimed IS NULL ORDER BY id",
                call.playerId);
            while (rows.executeStep()) {
                UnclaimedRewardViewModel reward{rows.getColumn(0).getString(), std::nullopt};
                // Without the null check a missing rank would be read as 0 and look like a real
                // place; left alone, it stays nullopt.
                if (!rows.getColumn(1).isNull()) reward.RankFinished = rows.getColumn(1).getInt();
                rewards.push_back(std::move(reward));
            }
            return rewards;
        });
        call.Reply(ToJson(list));
    });

    router.Get(R"(/api/rewards/claim-reward/(.*))", Access::Player, [&](Call& call) {
        const std::string rewardId = call.Param(1);
        // The pattern's (.*) also matches nothing, so an empty id does arrive here. It is refused
        // before a write begins.
        if (rewardId.empty() || rewardId.size() > 64) throw BadRequest("A reward id has 1 to 64 characters");
        const UnclaimedRewardViewModel claimed = context.database.Write([&](Connection& connection) {
            // A player may hold several unclaimed rows of one reward id, and a call takes the
            // oldest. With rows 4 and 9 the first call marks 4, the second marks 9 and the third
            // gets 409.
            auto& row = connection.Query(
                "SELECT id, rank_finished FROM rewards WHERE player_id = ? AND reward_id = ? AND claimed IS NULL "
                "ORDER BY id LIMIT 1",
                call.playerId, rewardId);
            if (!row.executeStep()) throw Conflict("There is no unclaimed reward {}", rewardId);
            const std::int64_t id = row.getColumn(0).getInt64();
            UnclaimedRewardViewModel reward{rewardId, std::nullopt};
            if (!row.getColumn(1).isNull()) reward.RankFinished = row.getColumn(1).getInt();
            // The row id limits the mark to the chosen row; updating by reward id would use up the
            // player's other rows of that reward too.
            connection.Execute("UPDATE rewards SET claimed = ? WHERE id = ?", context.NowTicks(), id);
            return reward;
        });
        call.Reply(ToJson(claimed));
    });

    router.Get("/api/achievements/user", Access::Player, [&](Call& call) {
        // Stays outside the read below, because a player without a user row gets one here, and
        // that takes a write.
        const UserRow user = users::EnsureOutside(context, call.playerId);
        const AchievementsListModel list = context.database.Read([&](Connection& connection) {
            AchievementsListModel model;
            auto& rows = connection.Query(
                "SELECT kind, quality, place, season, competition, fish_id, score_type, score_value FROM achievements "
                "WHERE user_id = ? ORDER BY id",
                user.id);
            while (rows.executeStep()) {
                // Kind 1 is a placement and uses quality, place, season and competition; a row of
                // another kind is answered as a record and uses the fish and score columns.
                if (rows.getColumn(0).getInt() == 1) {
                    PositionalAchievementViewModel placement{user.id, rows.getColumn(1).getInt(),
                                                             rows.getColumn(2).getInt(), std::nullopt, std::nullopt};
                    if (!rows.getColumn(3).isNull()) placement.SeasonNumber = rows.getColumn(3).getInt();
                    if (!rows.getColumn(4).isNull()) placement.CompetitionId = rows.getColumn(4).getInt();
                    model.PlacementAchievements.push_back(placement);
                } else {
                    model.RecordAchievements.push_back({user.id, rows.getColumn(5).getInt(), rows.getColumn(6).getInt(),
                                                        static_cast<float>(rows.getColumn(7).getDouble()),
                                                        rows.getColumn(3).getInt()});
                }
            }
            return model;
        });
        call.Reply(ToJson(list));
    });
}

}  // namespace sw::backend
