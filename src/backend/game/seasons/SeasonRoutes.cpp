/*
 * Registers the season routes: one records a catch, the others answer the season, the ranking and
 * the best catches per fish. A catch updates two tables in one write, the caller's row per season
 * and fish in season_fish and the running totals in users. FishData later reduces season_fish to
 * the best holders, and users::View turns the totals into a ranked row. Each route rolls the
 * calendar before it reads the season or the ranking, so that it works on the state the roll
 * leaves.
 */
#include <cmath>
#include <map>

#include "backend/Context.h"
#include "backend/game/GameCalendar.h"
#include "backend/game/GameRoutes.h"
#include "backend/game/users/Users.h"
#include "backend/http/Router.h"
#include "protocol/GameServerModels.h"
#include "protocol/Wire.h"

// Seasons. The game reports every catch with its running totals over all seasons, since it
// never resets its tally; the server counts and sums each season itself from FishWeight.
namespace sw::backend {

namespace {

// The reward ranges come from the catalogue and not from the season's row, so a season of another
// number would show the same ranges.
SeasonViewModel View(Context& context, const SeasonRow& season) {
    SeasonViewModel view{season.number, FromTicks(season.start), FromTicks(season.end), {}};
    for (const RankRange& range : context.catalogue.seasonRewards)
        view.Rewards.push_back({range.rewardId, range.minRank, range.maxRank});
    return view;
}

// Finds, for each fish of a season, the users who lead in heaviest catch, total weight and number
// of catches. A fish that nobody caught in the season has no entry. When only is empty, the first
// condition of the query holds for each row and the fish filter is off.
std::vector<SeasonFishDataViewModel> FishData(Connection& connection, std::int32_t season,
                                              std::optional<std::int32_t> only) {
    struct Best {
        // Starts below zero so that the first row read takes the place, even with a value of 0.
        double value = -1;
        std::string holder;
    };
    // The array index is the kind of record: 0 heaviest, 1 weight sum, 2 count. The map keeps the
    // fish in ascending id order for the list.
    std::map<std::int32_t, std::array<Best, 3>> records;
    auto& rows = connection.Query(
        "SELECT f.fish_id, u.player_id, f.heaviest, f.weight_sum, f.count FROM season_fish f JOIN users u ON u.id = "
        "f.user_id "
        "WHERE f.season = ? AND (? IS NULL OR f.fish_id = ?) ORDER BY f.fish_id, f.user_id",
        season, only, only);
    while (rows.executeStep()) {
        auto& best = records[rows.getColumn(0).getInt()];
        for (std::size_t kind = 0; kind < 3; ++kind) {
            const double value = rows.getColumn(static_cast<int>(2 + kind)).getDouble();
            // The comparison is strict and the rows come in user id order, so a tie stays with the
            // lower user id. If users 3 and 8 both have 12.5 as heaviest, 3 remains the holder.
            if (value > best[kind].value) best[kind] = {value, rows.getColumn(1).getString()};
        }
    }
    std::vector<SeasonFishDataViewModel> list;
    for (const auto& [fishId, best] : records) {
        list.push_back({fishId, fishId, static_cast<float>(best[0].value), best[0].holder,
                        static_cast<float>(best[1].value), best[1].holder, static_cast<float>(best[2].value),
                        best[2].holder});
    }
    return list;
}

}  // namespace

void AddSeasonRoutes(Router& router, Context& context) {
    router.Get("/api/seasons/season-info", Access::Player, [&](Call& call) {
        calendar::RollIfDue(context);
        call.Reply(ToJson(context.database.Read(
            [&](Connection& connection) { return View(context, calendar::CurrentSeason(connection)); })));
    });

    router.Get("/api/seasons/global-ranking", Access::Player, [&](Call& call) {
        calendar::RollIfDue(context);
        const auto list = context.database.Read([&](Connection& connection) {
            std::vector<std::string> ids;
            // The order must match users::SeasonRank, points first and then the lower id, or the
            // places shown would not follow the list. Players at 0 points are left out.
            auto& rows = connection.Query(
                "SELECT player_id FROM users WHERE ranking_points > 0 ORDER BY ranking_points DESC, id LIMIT ?",
                context.catalogue.rankingListSize);
            while (rows.executeStep()) ids.push_back(rows.getColumn(0).getString());
            std::vector<UserViewModel> views;
            // FindMany keeps the order of the ids, so the ranking order of the query carries over
            // to the views.
            for (const UserRow& user : users::FindMany(connection, ids)) views.push_back(users::View(connection, user));
            return views;
        });
        call.Reply(ToJson(list));
    });

    // [] answers exactly the caller's own row, also at 0 points.
    router.Post("/api/seasons/users-ranking", Access::Player, [&](Call& call) {
        auto ids = call.BodyRecord<std::vector<std::string>>();
        if (ids.size() > 500) throw BadRequest("At most 500 player ids at once");
        calendar::RollIfDue(context);
        if (ids.empty()) {
            // FindMany skips unknown players, so the caller's row must exist before the read for
            // the answer to hold it.
            users::EnsureOutside(context, call.playerId);
            ids.push_back(call.playerId);
        }
        const auto list = context.database.Read([&](Connection& connection) {
            std::vector<UserViewModel> views;
            for (const UserRow& user : users::FindMany(connection, ids)) views.push_back(users::View(connection, user));
            return views;
        });
        call.Reply(ToJson(list));
    });

    router.Get("/api/seasons/season-fish-data", Access::Player, [&](Call& call) {
        calendar::RollIfDue(context);
        call.Reply(ToJson(context.database.Read([&](Connection& connection) {
            return FishData(connection, calendar::CurrentSeason(connection).number, std::nullopt);
        })));
    });

    router.Get(R"(/api/seasons/season-fish-data/(.*))", Access::Player, [&](Call& call) {
        std::int32_t fishId = 0;
        try {
            std::size_t used = 0;
            fishId = std::stoi(call.Param(1), &used);
            // std::stoi stops at the first character that is no digit: \"12abc\" gives 12 with
            // used at 2, while the text has 5 characters. The throw joins the empty and
            // out-of-range cases, which stoi throws itself, in the one 400 below.
            if (used != call.Param(1).size()) throw std::invalid_argument("trailing");
        } catch (const std::exception&) {
            throw BadRequest("The fish id \"{}\" is not an integer", call.Param(1));
        }
        calendar::RollIfDue(context);
        const auto list = context.database.Read([&](Connection& connection) {
            return FishData(connection, calendar::CurrentSeason(connection).number, fishId);
        });
        // A fish without catches this season is answered with a record that carries its id and
        // otherwise default values, not with an error.
        SeasonFishDataViewModel none;
        none.Id = fishId;
        none.FishId = fishId;
        call.Reply(ToJson(list.empty() ? none : list.front()));
    });

    router.Patch("/api/seasons/fish-caught", Access::Player, [&](Call& call) {
        const auto fish = call.BodyRecord<UserUpdateOnFishModel>();
        const Catalogue& catalogue = context.catalogue;
        if (fish.FishId <= 0 || fish.FishId > 100000) throw BadRequest("FishId must be from 1 to 100000");
        // The finite check is needed beside the bounds, since NaN compares false with both and
        // would get through them, then spoil the stored sums.
        if (!std::isfinite(fish.FishWeight) || fish.FishWeight <= 0 || fish.FishWeight > catalogue.maxFishWeightKg) {
            throw BadRequest("FishWeight must be above 0 and at most {} kg", catalogue.maxFishWeightKg);
        }
        if (fish.FishType < 0 || fish.FishType > 3) throw BadRequest("FishType must be from 0 to 3");
        if (fish.FishRankingPoints < 0 || fish.FishRankingPoints > catalogue.maxRankingPointsPerFish) {
            throw BadRequest("FishRankingPoints must be from 0 to {}", catalogue.maxRankingPointsPerFish);
        }
        context.database.Write([&](Connection& connection) {
            // The roll, the season number and both updates share one write, so the season cannot
            // change between choosing it and counting the catch.
            calendar::Roll(context, connection);
            const std::int32_t season = calendar::CurrentSeason(connection).number;
            const UserRow user = users::Ensure(context, connection, call.playerId);
            // The first catch of a fish in a season inserts the row, later ones add to it. A row
            // with count 2, sum 7.5 and heaviest 5 becomes 3, 11.5 and 5 after a catch of 4 kg.
            connection.Execute(
                "INSERT INTO season_fish(season, fish_id, user_id, count, weight_sum, heaviest) VALUES (?, ?, ?, 1, ?, "
                "?) "
                "ON CONFLICT(season, fish_id, user_id) DO UPDATE SET count = count + 1, "
                "weight_sum = weight_sum + excluded.weight_sum, heaviest = max(heaviest, excluded.heaviest)",
                season, fish.FishId, user.id, static_cast<double>(fish.FishWeight),
                static_cast<double>(fish.FishWeight));
            // These totals run on beside the season row. The points stop at the largest 32-bit
            // integer, because UserRow holds them as std::int32_t: 2147483640 plus 100 is stored
            // as 2147483647.
            connection.Execute(
                "UPDATE users SET ranking_points = min(ranking_points + ?, 2147483647), fish_count = fish_count + 1, "
                "heaviest_fish = max(heaviest_fish, ?) WHERE id = ?",
                fish.FishRankingPoints, static_cast<double>(fish.FishWeight), user.id);
        });
        call.Reply(ToJson(context.database.Read(
            [&](Connection& connection) { return users::View(connection, *users::Find(connection, call.playerId)); })));
    });
}

}  // namespace sw::backend
