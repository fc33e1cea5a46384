/*
 * Serves the daily and weekly quest sets and counts each player's progress in them. Current turns
 * the clock into a period number, looks the set up and, at its first use, draws and stores it. The
 * handlers all get their set there, and those that touch progress use the period it carries, so a
 * call that runs across midnight stays with one set. A progress report adds a single step and, on
 * the step that reaches the target, writes the reward in the same transaction.
 */
#include <random>

#include "backend/Context.h"
#include "backend/game/GameRoutes.h"
#include "backend/game/users/Users.h"
#include "backend/http/Router.h"
#include "protocol/GameServerModels.h"
#include "protocol/Wire.h"

// Quests. Every player gets the same set in a period: the daily set changes at 00:00 UTC, the weekly one
// on Monday at 00:00 UTC. A set draws its kinds without repetition and each target from the kind's range; it is kept
// once drawn. Reaching a target records one unclaimed reward of the set's reward purchase; progress stops there.
namespace sw::backend {

namespace {

// The end is exclusive: it is the first moment of the next period.
struct QuestSet {
    std::int64_t period = 0;
    DateTime end{};
    std::vector<QuestViewModel> quests;
};

constexpr std::int64_t kDay = 86400;

std::int64_t DaysSinceEpoch(DateTime now) {
    return std::chrono::floor<std::chrono::days>(now.time_since_epoch()).count();
}

// Daily periods are days since 1970-01-01; weekly ones are weeks from Monday 1969-12-29.
std::int64_t PeriodOf(QuestType type, DateTime now) {
    const std::int64_t days = DaysSinceEpoch(now);
    // Day 0 was a Thursday, three days after a Monday, hence the shift. Sunday 1970-01-04 is day 3
    // and gives 6 / 7 = 0, and Monday the 5th is day 4 and gives 7 / 7 = 1.
    return type == QuestType::Daily ? days : (days + 3) / 7;
}

DateTime PeriodEnd(QuestType type, std::int64_t period) {
    // Must stay the inverse of PeriodOf. Weekly period 0 ends at day 1 * 7 - 3 = 4, the Monday on
    // which PeriodOf starts to return 1.
    const std::int64_t endDay = type == QuestType::Daily ? period + 1 : (period + 1) * 7 - 3;
    return DateTime{std::chrono::seconds{endDay * kDay}};
}

const QuestTable& TableOf(const Catalogue& catalogue, QuestType type) {
    return type == QuestType::Daily ? catalogue.dailyQuests : catalogue.weeklyQuests;
}

// The same salt, period and type give the same seed. Mixing in the type keeps a daily and a weekly
// set with equal period numbers from sharing one.
QuestSet Draw(const Catalogue& catalogue, QuestType type, std::int64_t period, std::uint64_t salt) {
    const QuestTable& table = TableOf(catalogue, type);
    std::mt19937_64 random(salt ^ (static_cast<std::uint64_t>(period) * 0x9E3779B97F4A7C15ull) ^
                           static_cast<std::uint64_t>(type));
    // A copy, since the shuffle reorders it and the catalogue is shared.
    std::vector<QuestKind> kinds = table.kinds;
    std::shuffle(kinds.begin(), kinds.end(), random);
    // Keeping the head of the shuffled list is what rules out repeats. The count must not exceed
    // the number of kinds, or resize would append default ones.
    kinds.resize(static_cast<std::size_t>(table.count));
    // Sorting comes before the targets are drawn, so it settles both the order players see and
    // which random number each kind receives.
    std::ranges::sort(kinds, {}, &QuestKind::identifier);
    QuestSet set{period, PeriodEnd(type, period), {}};
    for (const QuestKind& kind : kinds) {
        std::uniform_int_distribution<std::int32_t> target(kind.minTarget, kind.maxTarget);
        // Period 20000 and kind 7 give id 2000007. Kinds must stay below 100 for ids of
        // neighbouring periods not to collide.
        set.quests.push_back({static_cast<std::int32_t>(period * 100 + static_cast<std::int64_t>(kind.identifier)),
                              type, kind.identifier, target(random)});
    }
    return set;
}

std::optional<QuestSet> Stored(Connection& connection, QuestType type, std::int64_t period) {
    auto& row = connection.Query("SELECT end, quests FROM quest_sets WHERE type = ? AND period = ?",
                                 static_cast<std::int32_t>(type), period);
    if (!row.executeStep()) return std::nullopt;
    return QuestSet{period, FromTicks(row.getColumn(0).getInt64()),
                    ReadPlainJson<std::vector<QuestViewModel>>(row.getColumn(1).getString())};
}

// 0 stands for a salt that has not been made yet. A stored value that does not start with a number
// makes stoull throw.
std::uint64_t Salt(Connection& connection) {
    auto& row = connection.Query("SELECT value FROM meta WHERE key = 'quest_salt'");
    if (row.executeStep()) return std::stoull(row.getColumn(0).getString());
    return 0;
}

// The current set of a type, drawn and stored at its first use.
QuestSet Current(Context& context, QuestType type) {
    // Worked out once, so that the read and the write below cannot disagree about the period.
    const std::int64_t period = PeriodOf(type, context.Now());
    if (auto set = context.database.Read([&](Connection& connection) { return Stored(connection, type, period); })) {
        return *set;
    }
    return context.database.Write([&](Connection& connection) {
        // Another call may have stored the set between the read and this write. Looking again
        // makes both callers return the same set instead of inserting a second one.
        if (auto set = Stored(connection, type, period)) return *set;
        std::uint64_t salt = Salt(connection);
        if (salt == 0) {
            // Joins two 32-bit draws into 64 bits. Setting the lowest bit keeps the salt from
            // being 0, which would read as absent. It is stored as text because the upper half of
            // the unsigned range does not fit a signed 64-bit integer.
            salt = std::random_device{}() | (static_cast<std::uint64_t>(std::random_device{}()) << 32) | 1;
            connection.Execute("INSERT OR REPLACE INTO meta(key, value) VALUES ('quest_salt', ?)",
                               std::to_string(salt));
        }
        const QuestSet set = Draw(context.catalogue, type, period, salt);
        // The start is taken as the end of the period before, so stored sets meet without a gap.
        connection.Execute("INSERT INTO quest_sets(type, period, start, end, quests) VALUES (?, ?, ?, ?, ?)",
                           static_cast<std::int32_t>(type), period, ToTicks(PeriodEnd(type, period - 1)),
                           ToTicks(set.end), WriteJson(set.quests));
        return set;
    });
}

QuestType ParseType(const std::string& text) {
    if (text == "1") return QuestType::Daily;
    if (text == "2") return QuestType::Weekly;
    throw BadRequest("The quest type \"{}\" must be 1 (daily) or 2 (weekly)", text);
}

}  // namespace

void AddQuestRoutes(Router& router, Context& context) {
    router.Get(R"(/api/quests/current-quests/(.*))", Access::Player, [&](Call& call) {
        const QuestSet set = Current(context, ParseType(call.Param(1)));
        call.Reply(ToJson(QuestsFullInfoModel{set.quests, set.end}));
    });

    router.Get(R"(/api/quests/current-progress/(.*))", Access::Player, [&](Call& call) {
        const QuestType type = ParseType(call.Param(1));
        const QuestSet set = Current(context, type);
        const UserRow user = users::EnsureOutside(context, call.playerId);
        const auto list = context.database.Read([&](Connection& connection) {
            std::vector<UserQuestProgressViewModel> progress;
            for (const QuestViewModel& quest : set.quests) {
                // A quest without a row has not been advanced yet and is reported as 0, so the
                // reply lists every quest of the set in the set's order.
                const auto value = connection.ScalarInteger(
                    "SELECT progress FROM quest_progress WHERE user_id = ? AND type = ? AND period = ? AND identifier "
                    "= ?",
                    user.id, static_cast<std::int32_t>(type), set.period, static_cast<std::int32_t>(quest.Identifier));
                progress.push_back({quest.Identifier, static_cast<std::int32_t>(value.value_or(0))});
            }
            return progress;
        });
        call.Reply(ToJson(list));
    });

    router.Post(R"(/api/quests/update-progress/(.*))", Access::Player, [&](Call& call) {
        std::int32_t number = 0;
        try {
            std::size_t used = 0;
            number = std::stoi(call.Param(1), &used);
            // stoi reads "5x" as 5, so the count of characters used is compared with the whole
            // text. Text without digits or a number too large throws and leaves 0, and all these
            // cases end in the range check below.
            if (used != call.Param(1).size()) number = 0;
        } catch (const std::exception&) {
        }
        if (number < 1 || number > 13)
            throw BadRequest("The quest identifier \"{}\" must be from 1 to 13", call.Param(1));
        const auto identifier = static_cast<QuestIdentifier>(number);
        const QuestType type = TypeOfQuest(identifier);
        const QuestSet set = Current(context, type);
        const auto quest = std::ranges::find(set.quests, identifier, &QuestViewModel::Identifier);
        // Refused before the write begins, so a kind outside the current set leaves no trace in
        // the database.
        if (quest == set.quests.end()) throw Conflict("The current quests hold no quest of kind {}", number);
        const UserQuestProgressViewModel reply = context.database.Write([&](Connection& connection) {
            const UserRow user = users::Ensure(context, connection, call.playerId);
            const std::int32_t before = static_cast<std::int32_t>(
                connection
                    .ScalarInteger("SELECT progress FROM quest_progress WHERE user_id = ? AND type = ? AND period = ? "
                                   "AND identifier = ?",
                                   user.id, static_cast<std::int32_t>(type), set.period, number)
                    .value_or(0));
            // Once the target is reached nothing more is written, and the reply repeats the stored
            // progress.
            if (before >= quest->CompletionValue) return UserQuestProgressViewModel{identifier, before};
            const std::int32_t after = before + 1;
            connection.Execute(
                "INSERT INTO quest_progress(user_id, type, period, identifier, progress) VALUES (?, ?, ?, ?, ?) "
                "ON CONFLICT(user_id, type, period, identifier) DO UPDATE SET progress = excluded.progress",
                user.id, static_cast<std::int32_t>(type), set.period, number, after);
            // Progress rises by one, and it is read and written in one transaction, so equality is
            // met once per player and period. With target 3 the third report writes the reward,
            // and a fourth returns 3 from the check above.
            if (after == quest->CompletionValue) {
                // The rank is NULL because a quest has no place; the source column tells this
                // reward from those of competitions and seasons.
                connection.Execute(
                    "INSERT INTO rewards(player_id, reward_id, rank_finished, source, created) VALUES (?, ?, NULL, ?, "
                    "?)",
                    call.playerId, TableOf(context.catalogue, type).rewardId, "quest", context.NowTicks());
            }
            return UserQuestProgressViewModel{identifier, after};
        });
        call.Reply(ToJson(reply));
    });
}

}  // namespace sw::backend
