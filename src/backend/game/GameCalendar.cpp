/*
 * Closes each competition and season whose end has passed, ranks its players, writes what their
 * places earn and inserts the successor. The database row with the highest id or number counts as
 * the current one. Roll works inside a write transaction the caller already holds, while RollIfDue
 * opens its own and remembers in context.rolledUntil when the next end falls due, so that calls
 * before then return without touching the database. The two operator functions clear that mark,
 * roll, cut the current period short and then run the same finish and start steps.
 */
#include "backend/game/GameCalendar.h"

#include <map>

#include "backend/Context.h"
#include "common/Log.h"

namespace sw::backend::calendar {

namespace {

constexpr std::int32_t kPlacementAchievement = 1;
constexpr std::int32_t kRecordAchievement = 2;

// Drops what exceeds whole days: 200000 seconds' worth of ticks becomes 172800. Just the very
// first competition and season start this way; later ones take their start from the end of the one
// before.
std::int64_t DayStart(std::int64_t ticks) { return ticks - ticks % SecondsToTicks(86400); }

// Both bounds are inclusive and places count from 1. The first matching range wins if ranges
// overlap, and a null result means that the place earns nothing.
const RankRange* RangeOf(const std::vector<RankRange>& ranges, std::int64_t place) {
    for (const RankRange& range : ranges) {
        if (place >= range.minRank && place <= range.maxRank) return &range;
    }
    return nullptr;
}

// Returns the newest row whether it has ended or not, and nothing just when the table is empty.
// Columns are read by position, so the select list and the indexes below must change together.
std::optional<CompetitionRow> LatestCompetition(Connection& connection) {
    auto& row =
        connection.Query("SELECT id, period, rule, start, end, ended FROM competitions ORDER BY id DESC LIMIT 1");
    if (!row.executeStep()) return std::nullopt;
    return CompetitionRow{row.getColumn(0).getInt64(), row.getColumn(1).getInt64(), row.getColumn(2).getInt(),
                          row.getColumn(3).getInt64(), row.getColumn(4).getInt64(), row.getColumn(5).getInt() != 0};
}

std::optional<SeasonRow> LatestSeason(Connection& connection) {
    auto& row = connection.Query("SELECT number, start, end, ended FROM seasons ORDER BY number DESC LIMIT 1");
    if (!row.executeStep()) return std::nullopt;
    return SeasonRow{row.getColumn(0).getInt(), row.getColumn(1).getInt64(), row.getColumn(2).getInt64(),
                     row.getColumn(3).getInt() != 0};
}

// The start of the period after one that ended at `end`, skipping whole periods that passed with the backend off.
std::int64_t NextStart(std::int64_t end, std::int64_t length, std::int64_t now) {
    // Integer division drops the part of a period already under way. With end 100 and length 10,
    // now 105 gives 100, and now 137 gives 100 + 3 * 10 = 130, so the new period of 130 to 140
    // contains now. Callers pass a now that is at or past end.
    return now < end + length ? end : end + (now - end) / length * length;
}

void FinishCompetition(Context& context, Connection& connection, const CompetitionRow& competition) {
    // The update doubles as the guard: if no row changes, the competition was already closed, and
    // returning here keeps its rewards from being written twice.
    if (connection.Execute("UPDATE competitions SET ended = 1 WHERE id = ? AND ended = 0", competition.id) == 0) return;
    const Catalogue& catalogue = context.catalogue;
    const CompetitionRule& rule = catalogue.rotation[static_cast<std::size_t>(competition.ruleIndex)];
    struct Placed {
        std::int32_t userId;
        std::string playerId;
        std::int32_t level;
    };
    std::vector<Placed> placed;
    // This order must stay the same as in the ranking list and in the computation of a single
    // player's place, or the prizes would not match the places shown to players.
    auto& rows = connection.Query(
        "SELECT e.user_id, u.player_id, e.level_on_join FROM competition_entries e JOIN users u ON u.id = e.user_id "
        "WHERE e.competition_id = ? AND e.catches > 0 ORDER BY e.rank_key DESC, e.user_id",
        competition.id);
    // The ranking is read to its end before the first insert, so the writes below do not run while
    // this select is still being stepped.
    while (rows.executeStep()) {
        placed.push_back({rows.getColumn(0).getInt(), rows.getColumn(1).getString(), rows.getColumn(2).getInt()});
    }
    const std::int64_t now = context.NowTicks();
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const auto place = static_cast<std::int64_t>(i + 1);
        // The place is counted over the whole competition, not within a tier. The tier of the
        // level on joining just selects the reward table in which that overall place is looked up.
        if (const RankRange* reward = RangeOf(catalogue.TierForLevel(placed[i].level).rewards, place)) {
            connection.Execute(
                "INSERT INTO rewards(player_id, reward_id, rank_finished, source, created) VALUES (?, ?, ?, ?, ?)",
                placed[i].playerId, reward->rewardId, place, "competition", now);
        }
        // Diplomas ignore the tier, so one place can earn a reward and a diploma, or either alone.
        if (const RankRange* diploma = RangeOf(catalogue.diplomas, place)) {
            connection.Execute(
                "INSERT INTO achievements(user_id, kind, quality, place, competition, created) VALUES (?, ?, ?, ?, ?, "
                "?)",
                placed[i].userId, kPlacementAchievement, diploma->quality, place, rule.clientId, now);
        }
    }
    Log::Info("Competition {} ({}) ended with {} ranked players", competition.id, rule.unityId, placed.size());
}

void FinishSeason(Context& context, Connection& connection, const SeasonRow& season) {
    // Same guard as for competitions. It matters doubly here, because a second run would also wipe
    // the points of the season that follows.
    if (connection.Execute("UPDATE seasons SET ended = 1 WHERE number = ? AND ended = 0", season.number) == 0) return;
    const Catalogue& catalogue = context.catalogue;
    const std::int64_t now = context.NowTicks();
    std::vector<std::pair<std::int32_t, std::string>> placed;
    // The points must be read before the reset near the end of this function sets them to zero.
    // Equal points go to the lower user id first, and each player still gets a place of their own.
    auto& rows =
        connection.Query("SELECT id, player_id FROM users WHERE ranking_points > 0 ORDER BY ranking_points DESC, id");
    while (rows.executeStep()) placed.emplace_back(rows.getColumn(0).getInt(), rows.getColumn(1).getString());
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const auto place = static_cast<std::int64_t>(i + 1);
        if (const RankRange* reward = RangeOf(catalogue.seasonRewards, place)) {
            connection.Execute(
                "INSERT INTO rewards(player_id, reward_id, rank_finished, source, created) VALUES (?, ?, ?, ?, ?)",
                placed[i].second, reward->rewardId, place, "season", now);
        }
        if (const RankRange* trophy = RangeOf(catalogue.trophies, place)) {
            connection.Execute(
                "INSERT INTO achievements(user_id, kind, quality, place, season, created) VALUES (?, ?, ?, ?, ?, ?)",
                placed[i].first, kPlacementAchievement, trophy->quality, place, season.number, now);
        }
    }
    // Medals: each species' holders of the heaviest fish (1), the most fish (2) and the best weight sum (3).
    struct Best {
        std::int32_t user = 0;
        // Starts below zero so that a value of 0 still takes the record from the empty slot.
        double value = -1;
    };
    std::map<std::int32_t, std::array<Best, 3>> records;
    auto& fish = connection.Query(
        "SELECT fish_id, user_id, heaviest, count, weight_sum FROM season_fish WHERE season = ? ORDER BY fish_id, "
        "user_id",
        season.number);
    while (fish.executeStep()) {
        auto& best = records[fish.getColumn(0).getInt()];
        for (int kind = 0; kind < 3; ++kind) {
            // Columns 2, 3 and 4 hold the three measures in the order of the medals, so kind 0
            // reads the heaviest fish and is stored below as score type 1.
            const double value = fish.getColumn(2 + kind).getDouble();
            // Rows arrive by ascending user id and a tie does not replace the holder, so among
            // equals the lowest user id keeps the medal.
            if (value > best[static_cast<std::size_t>(kind)].value)
                best[static_cast<std::size_t>(kind)] = {fish.getColumn(1).getInt(), value};
        }
    }
    for (const auto& [fishId, best] : records) {
        for (int kind = 0; kind < 3; ++kind) {
            connection.Execute(
                "INSERT INTO achievements(user_id, kind, fish_id, score_type, score_value, season, created) "
                "VALUES (?, ?, ?, ?, ?, ?, ?)",
                best[static_cast<std::size_t>(kind)].user, kRecordAchievement, fishId, kind + 1,
                best[static_cast<std::size_t>(kind)].value, season.number, now);
        }
    }
    // Clears the totals for the next season once the places have been taken from them. The
    // condition leaves rows that are already zero unwritten.
    connection.Execute(
        "UPDATE users SET ranking_points = 0, fish_count = 0, heaviest_fish = 0 "
        "WHERE ranking_points != 0 OR fish_count != 0 OR heaviest_fish != 0");
    // Empty buckets add nothing to a sum over counts, so removing them changes no place.
    connection.Execute("DELETE FROM rank_buckets WHERE board = 0 AND count = 0");
    Log::Info("Season {} ended with {} ranked players", season.number, placed.size());
}

// The end is exclusive: Roll closes the competition as soon as now equals it. The ended column is
// left to its default, and FinishCompetition acts just on rows where it is 0.
void StartCompetition(Context& context, Connection& connection, std::int64_t period, std::int32_t ruleIndex,
                      std::int64_t start) {
    const std::int64_t length = SecondsToTicks(context.catalogue.competitionLengthSeconds);
    connection.Execute("INSERT INTO competitions(period, rule, start, end) VALUES (?, ?, ?, ?)", period, ruleIndex,
                       start, start + length);
}

void StartSeason(Context& context, Connection& connection, std::int32_t number, std::int64_t start) {
    const std::int64_t length = SecondsToTicks(context.catalogue.seasonLengthSeconds);
    connection.Execute("INSERT INTO seasons(number, start, end) VALUES (?, ?, ?)", number, start, start + length);
}

// Signed, to match the rule index it divides. The rotation must hold at least one rule, because
// the callers take a remainder by this size.
std::int32_t RotationSize(Context& context) { return static_cast<std::int32_t>(context.catalogue.rotation.size()); }

}  // namespace

void Roll(Context& context, Connection& connection) {
    const std::int64_t now = context.NowTicks();
    // Roll reads this mark but does not advance it; RollIfDue does that once its transaction is
    // through.
    if (now < context.rolledUntil) return;
    const std::int64_t competitionLength = SecondsToTicks(context.catalogue.competitionLengthSeconds);
    auto competition = LatestCompetition(connection);
    if (!competition) {
        StartCompetition(context, connection, 0, 0, DayStart(now));
        competition = LatestCompetition(connection);
    }
    // One pass is enough even after a long pause, since NextStart picks a start whose end lies
    // after now. Periods skipped meanwhile get no row, and the period number and rule move on by
    // one: in a rotation of 4, rule 3 is followed by rule 0.
    while (competition->end <= now) {
        FinishCompetition(context, connection, *competition);
        StartCompetition(context, connection, competition->period + 1,
                         (competition->ruleIndex + 1) % RotationSize(context),
                         NextStart(competition->end, competitionLength, now));
        competition = LatestCompetition(connection);
    }
    const std::int64_t seasonLength = SecondsToTicks(context.catalogue.seasonLengthSeconds);
    auto season = LatestSeason(connection);
    if (!season) {
        StartSeason(context, connection, 1, DayStart(now));
        season = LatestSeason(connection);
    }
    while (season->end <= now) {
        FinishSeason(context, connection, *season);
        StartSeason(context, connection, season->number + 1, NextStart(season->end, seasonLength, now));
        season = LatestSeason(connection);
    }
}

void RollIfDue(Context& context) {
    if (context.NowTicks() < context.rolledUntil) return;
    const std::int64_t until = context.database.Write([&](Connection& connection) {
        Roll(context, connection);
        // The earlier end decides when work is next due: with a competition ending at 500 and a
        // season at 900, the result is 500.
        return std::min(LatestCompetition(connection)->end, LatestSeason(connection)->end);
    });
    // Set after the transaction has returned, so if it throws, the old mark stays and the next
    // call tries again.
    context.rolledUntil = until;
}

// Throws std::bad_optional_access on an empty table, so a roll must have come first.
CompetitionRow CurrentCompetition(Connection& connection) { return LatestCompetition(connection).value(); }
SeasonRow CurrentSeason(Connection& connection) { return LatestSeason(connection).value(); }

void EndCompetitionNow(Context& context, Connection& connection) {
    // Clearing the mark lets Roll get past its early return, and makes the next RollIfDue work out
    // the due time from the new end.
    context.rolledUntil = 0;
    // A competition that had already run out is closed here at its own end, so what is cut short
    // below is the one running now.
    Roll(context, connection);
    CompetitionRow competition = CurrentCompetition(connection);
    const std::int64_t now = context.NowTicks();
    // The stored end moves to now, and the successor starts at that same tick. Later competitions
    // follow from this moment, not from midnight.
    connection.Execute("UPDATE competitions SET end = ? WHERE id = ?", now, competition.id);
    competition.end = now;
    FinishCompetition(context, connection, competition);
    StartCompetition(context, connection, competition.period + 1, (competition.ruleIndex + 1) % RotationSize(context),
                     now);
}

// Works like EndCompetitionNow, but FinishSeason also clears the players' season totals, so the
// new season starts from zero.
void EndSeasonNow(Context& context, Connection& connection) {
    context.rolledUntil = 0;
    Roll(context, connection);
    SeasonRow season = CurrentSeason(connection);
    const std::int64_t now = context.NowTicks();
    connection.Execute("UPDATE seasons SET end = ? WHERE number = ?", now, season.number);
    season.end = now;
    FinishSeason(context, connection, season);
    StartSeason(context, connection, season.number + 1, now);
}

}  // namespace sw::backend::calendar
