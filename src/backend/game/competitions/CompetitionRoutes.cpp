/*
 * Answers the competition calls and folds each reported value into one entry per player and
 * competition. Every handler brings the calendar up to date before it looks up the current
 * competition, through RollIfDue or through Roll inside its own write. An entry keeps the score
 * that players see apart from the key that orders them, which lets one descending sort serve every
 * rule. The ranking list sorts by that key in SQL, while a single player's row gets its place by
 * counting who stands ahead.
 */
#include <charconv>
#include <cmath>

#include "backend/Context.h"
#include "backend/game/GameCalendar.h"
#include "backend/game/GameRoutes.h"
#include "backend/game/users/Users.h"
#include "backend/http/Router.h"
#include "protocol/GameServerModels.h"
#include "protocol/Wire.h"

// Competitions. A player joins the current competition at the first call that concerns it, and
// the level at that moment stays their tier's level. Reported values fold by the rule: summed, the biggest kept, or
// the one nearest to the tier's target kept. Places rank by the folded score (for the nearest rule, by the distance to
// the target), then by the server's user id, the same in the lists and in a player's own row.
namespace sw::backend {

namespace {

// The score is what players are shown; rankKey is what sorts them, and larger is better. While
// catches is 0 the other two numbers mean nothing yet, and the code has to test catches before
// using them.
struct Entry {
    std::int32_t levelOnJoin = 0;
    double score = 0;
    double rankKey = 0;
    std::int64_t catches = 0;
};

// No result means that the player has not joined this competition, which differs from having
// joined without a catch.
std::optional<Entry> FindEntry(Connection& connection, std::int64_t competitionId, std::int32_t userId) {
    auto& row = connection.Query(
        "SELECT level_on_join, score, rank_key, catches FROM competition_entries WHERE competition_id = ? AND user_id "
        "= ?",
        competitionId, userId);
    if (!row.executeStep()) return std::nullopt;
    return Entry{row.getColumn(0).getInt(), row.getColumn(1).getDouble(), row.getColumn(2).getDouble(),
                 row.getColumn(3).getInt64()};
}

// Needs a write transaction. An existing entry is returned untouched, which is what keeps the
// level on joining fixed when the player levels up later.
Entry Join(Connection& connection, const CompetitionRow& competition, const UserRow& user) {
    if (auto entry = FindEntry(connection, competition.id, user.id)) return *entry;
    connection.Execute("INSERT INTO competition_entries(competition_id, user_id, level_on_join) VALUES (?, ?, ?)",
                       competition.id, user.id, user.level);
    return Entry{user.level, 0, 0, 0};
}

// Whole buckets above (bucket: the floor of the ranking key, kept by the schema's triggers), then the entries of the
// player's bucket ranked higher, then the ties with a lower user id. An entry without catches comes after them all.
std::int32_t Place(Connection& connection, std::int64_t competitionId, std::int32_t userId, const Entry& entry) {
    // Counts everyone in the buckets and adds one, so players without a catch share a place: with
    // 12 ranked players each of them is shown 13.
    if (entry.catches == 0) {
        return static_cast<std::int32_t>(
            connection.ScalarInteger("SELECT coalesce(sum(count), 0) FROM rank_buckets WHERE board = ?", competitionId)
                .value_or(0) +
            1);
    }
    // Floor, not truncation, because the nearest rule has negative keys: -2.3 belongs to the
    // bucket from -3 up to -2, whereas a cast alone would give -2. The buckets above are then
    // summed without reading their entries.
    const double bucket = std::floor(entry.rankKey);
    const std::int64_t aboveBuckets = connection
                                          .ScalarInteger(
                                              "SELECT coalesce(sum(count), 0) FROM rank_buckets WHERE board = ? AND "
                                              "bucket > ?",
                                              competitionId, static_cast<std::int64_t>(bucket))
                                          .value_or(0);
    // Looks at the rest of the player's own bucket: for a key of 7.4, the entries above 7.4 and
    // below 8. Those from 8 upwards are already in the bucket sum.
    const std::int64_t aboveInBucket = connection
                                           .ScalarInteger(
                                               "SELECT count(*) FROM competition_entries WHERE competition_id = ? AND "
                                               "catches > 0 AND rank_key > ? AND rank_key < ?",
                                               competitionId, entry.rankKey, bucket + 1)
                                           .value_or(0);
    // Comparing doubles for equality works because the key was read from this same column.
    // Changing the tie order here means changing it in the ranking list and in FinishCompetition
    // too.
    const std::int64_t tied = connection
                                  .ScalarInteger(
                                      "SELECT count(*) FROM competition_entries WHERE competition_id = ? AND "
                                      "catches > 0 AND rank_key = ? AND user_id < ?",
                                      competitionId, entry.rankKey, userId)
                                  .value_or(0);
    // With 40 in higher buckets, 2 ahead in the same bucket and 1 tie with a lower id, the place
    // is 44.
    return static_cast<std::int32_t>(aboveBuckets + aboveInBucket + tied + 1);
}

// The level shown is the player's present one, not the level on joining that decides the tier.
// Values are matched to the model's fields by position.
UserCompetitionRankingModel Row(const UserRow& user, std::int32_t place, double score) {
    return {user.id, place, user.playerId, user.nickname, static_cast<float>(score), user.avatarId, user.level};
}

// Does not join the player. Someone without an entry gets the default one, whose zero catches lead
// to the shared last place and a score of 0.
UserCompetitionRankingModel OwnRow(Connection& connection, const CompetitionRow& competition, const UserRow& user) {
    const Entry entry = FindEntry(connection, competition.id, user.id).value_or(Entry{});
    return Row(user, Place(connection, competition.id, user.id, entry), entry.catches > 0 ? entry.score : 0);
}

CompetitionViewModel View(Context& context, const CompetitionRow& competition, std::int32_t levelOnJoin) {
    // The stored index must lie within the loaded rotation, so the catalogue must not shrink below
    // the index of a stored competition.
    const CompetitionRule& rule = context.catalogue.rotation[static_cast<std::size_t>(competition.ruleIndex)];
    CompetitionViewModel view;
    view.Id = static_cast<std::int32_t>(competition.id);
    view.UnityId = rule.unityId;
    view.ScoreType = rule.tag;
    view.ScoreUpdateStrategy = static_cast<std::int32_t>(rule.fold);
    view.StartDateUtc = FromTicks(competition.start);
    view.EndDateUtc = FromTicks(competition.end);
    // Every player receives the full list of tiers; the level on joining, set below, is the part
    // that differs between players.
    for (const Tier& tier : context.catalogue.tiers) {
        CompetitionTierViewModel tierView{tier.minLevel, tier.maxLevel, {}};
        for (const RankRange& range : tier.rewards)
            tierView.Rewards.push_back({range.rewardId, range.minRank, range.maxRank});
        view.Tiers.push_back(std::move(tierView));
    }
    view.CurrentUserLevelOnJoin = levelOnJoin;
    return view;
}

double ParsePoints(const std::string& text, double max) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Comparing the end pointer refuses trailing text such as "12kg". The finite check is needed
    // because from_chars accepts "inf" and "nan", and a NaN would slip through the range test
    // below, where every comparison with it is false.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        throw BadRequest("The score \"{}\" is not a number", text);
    }
    if (value < 0 || value > max) throw BadRequest("A score is from 0 to {}", max);
    return value;
}

std::vector<std::string> PlayerIds(Call& call) {
    const auto ids = call.BodyRecord<std::vector<std::string>>();
    // Exactly 500 still passes. The limit bounds the work, as each player found costs an entry
    // lookup and up to three counting queries.
    if (ids.size() > 500) throw BadRequest("At most 500 player ids at once");
    return ids;
}

}  // namespace

void AddCompetitionRoutes(Router& router, Context& context) {
    router.Get("/api/competitions/current-info", Access::Player, [&](Call& call) {
        calendar::RollIfDue(context);
        const UserRow user = users::EnsureOutside(context, call.playerId);
        auto read = [&](Connection& connection) -> std::optional<CompetitionViewModel> {
            const CompetitionRow competition = calendar::CurrentCompetition(connection);
            const auto entry = FindEntry(connection, competition.id, user.id);
            if (!entry) return std::nullopt;
            return View(context, competition, entry->levelOnJoin);
        };
        // Players who have joined are answered from this read alone; the write lock is taken just
        // for the first call in a competition.
        auto view = context.database.Read(read);
        if (!view) {
            // The competition may have changed, or another call may have joined the player, since
            // the read. So the calendar is rolled again, the user is loaded again for the level to
            // store, and Join looks for an entry once more.
            view = context.database.Write([&](Connection& connection) {
                calendar::Roll(context, connection);
                const CompetitionRow competition = calendar::CurrentCompetition(connection);
                const UserRow current = users::Ensure(context, connection, call.playerId);
                return View(context, competition, Join(connection, competition, current).levelOnJoin);
            });
        }
        call.Reply(ToJson(*view));
    });

    router.Get("/api/competitions/current-ranking", Access::Player, [&](Call& call) {
        calendar::RollIfDue(context);
        const auto rows = context.database.Read([&](Connection& connection) {
            const CompetitionRow competition = calendar::CurrentCompetition(connection);
            auto& query = connection.Query(
                "SELECT u.id, u.player_id, u.nickname, u.avatar_id, u.level, e.score FROM competition_entries e "
                "JOIN users u ON u.id = e.user_id WHERE e.competition_id = ? AND e.catches > 0 "
                "ORDER BY e.rank_key DESC, e.user_id LIMIT ?",
                competition.id, context.catalogue.rankingListSize);
            std::vector<UserCompetitionRankingModel> list;
            while (query.executeStep()) {
                // The list's size before the push gives the place, 0 + 1 for the first row. This
                // holds because the query sorts in the same order that Place counts in.
                list.push_back({query.getColumn(0).getInt(), static_cast<std::int32_t>(list.size() + 1),
                                query.getColumn(1).getString(), query.getColumn(2).getString(),
                                static_cast<float>(query.getColumn(5).getDouble()), query.getColumn(3).getInt(),
                                query.getColumn(4).getInt()});
            }
            return list;
        });
        call.Reply(ToJson(rows));
    });

    // [] answers exactly the caller's own row, also before any catch.
    router.Post("/api/competitions/users-ranking", Access::Player, [&](Call& call) {
        const std::vector<std::string> ids = PlayerIds(call);
        calendar::RollIfDue(context);
        // Just the caller's own row has to exist for the empty request; ids named in the body are
        // looked up as they are.
        if (ids.empty()) users::EnsureOutside(context, call.playerId);
        const auto rows = context.database.Read([&](Connection& connection) {
            const CompetitionRow competition = calendar::CurrentCompetition(connection);
            std::vector<UserCompetitionRankingModel> list;
            for (const UserRow& user : users::FindMany(connection, ids.empty() ? std::vector{call.playerId} : ids)) {
                list.push_back(OwnRow(connection, competition, user));
            }
            return list;
        });
        call.Reply(ToJson(rows));
    });

    router.Patch(R"(/api/competitions/score-progress/(.*))", Access::Player, [&](Call& call) {
        // Parsed before the transaction, so a malformed score is refused without taking the write
        // lock.
        const double value = ParsePoints(call.Param(1), context.catalogue.maxCompetitionScore);
        context.database.Write([&](Connection& connection) {
            // Rolling in the same transaction as the update makes the value count for the
            // competition that is running when it is written.
            calendar::Roll(context, connection);
            const CompetitionRow competition = calendar::CurrentCompetition(connection);
            const CompetitionRule& rule = context.catalogue.rotation[static_cast<std::size_t>(competition.ruleIndex)];
            const UserRow user = users::Ensure(context, connection, call.playerId);
            // Joins here as well, since a player may report a score without having asked for the
            // competition first.
            Entry entry = Join(connection, competition, user);
            switch (rule.fold) {
                case Fold::Sum: entry.score += value; break;
                // The first catch is taken as it is, because the 0 in a fresh entry is not a
                // result.
                case Fold::Biggest: entry.score = entry.catches == 0 ? value : std::max(entry.score, value); break;
                case Fold::Nearest: {
                    // The target follows the level on joining, so it stays the same for the whole
                    // competition, and the stored key remains comparable with later values.
                    const float target = rule.targetWeights[context.catalogue.TierIndexForLevel(entry.levelOnJoin)];
                    // With target 5, a kept 4.2 is 0.8 away, so 5.5 at 0.5 replaces it; an equal
                    // distance keeps the older value. Without the test for the first catch, a
                    // first value of 12 would lose to the initial 0, which is 5 away against 7.
                    if (entry.catches == 0 || std::fabs(value - target) < std::fabs(entry.score - target))
                        entry.score = value;
                    // Negated so that the smallest distance is the largest key: 5.5 against 5
                    // gives -0.5.
                    entry.rankKey = -std::fabs(entry.score - target);
                    break;
                }
            }
            if (rule.fold != Fold::Nearest) entry.rankKey = entry.score;
            // Must follow the switch, whose tests for the first catch need the count from before
            // this report.
            ++entry.catches;
            connection.Execute(
                "UPDATE competition_entries SET score = ?, rank_key = ?, catches = ? WHERE competition_id = ? AND "
                "user_id = ?",
                entry.score, entry.rankKey, entry.catches, competition.id, user.id);
        });
        // The place is read after the write, which then holds the write lock no longer than it must.
        const auto row = context.database.Read([&](Connection& connection) {
            // Dereferencing the result of Find relies on the write above having ensured the user.
            return OwnRow(connection, calendar::CurrentCompetition(connection),
                          *users::Find(connection, call.playerId));
        });
        call.Reply(ToJson(row));
    });
}

}  // namespace sw::backend
