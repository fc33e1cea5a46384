/*
 * Finds, creates and ranks users, and checks their nicknames. The functions that take a Connection
 * run inside the caller's read or write; EnsureOutside opens its own and is for callers that hold
 * none. View adds the season rank and the competition level to a UserRow, both computed at that
 * moment from the same connection. Nicknames are compared through NicknameKey, so the stored key
 * and the searched key must come from the same folding.
 */
#include "backend/game/users/Users.h"

#include <set>

#include "backend/Context.h"
#include "backend/cloud/identity/Secrets.h"
#include "backend/http/ApiError.h"

namespace sw::backend::users {

namespace {

// With another width than the triggers use, SeasonRank would count some players twice or miss
// them.
constexpr std::int64_t kSeasonBucket = 64;  // as in the schema's triggers
// Read takes the columns by position, so the order here and the order there must change together.
// The trailing space lets a WHERE clause be appended directly.
constexpr const char* kColumns =
    "SELECT id, player_id, nickname, registered, avatar_id, level, ranking_points, fish_count, heaviest_fish FROM "
    "users ";

UserRow Read(SQLite::Statement& row) {
    return {
        row.getColumn(0).getInt(),      row.getColumn(1).getString(), row.getColumn(2).getString(),
        row.getColumn(3).getInt() != 0, row.getColumn(4).getInt(),    row.getColumn(5).getInt(),
        row.getColumn(6).getInt(),      row.getColumn(7).getInt(),    static_cast<float>(row.getColumn(8).getDouble())};
}

}  // namespace

std::optional<UserRow> Find(Connection& connection, const std::string& playerId) {
    auto& row = connection.Query(std::string(kColumns) + "WHERE player_id = ?", playerId);
    if (!row.executeStep()) return std::nullopt;
    return Read(row);
}

// Needs a write, as it may insert.
UserRow Ensure(Context& context, Connection& connection, const std::string& playerId) {
    if (auto user = Find(connection, playerId)) return *user;
    for (int attempt = 0;; ++attempt) {
        const std::string nickname = "Player-" + RandomHex(attempt < 5 ? 7 : 12);
        // A clash with a unique column makes OR IGNORE insert nothing, the result is not 1, and
        // the loop tries another name. After five clashes it asks for a longer random part, which
        // makes another clash far less likely.
        if (connection.Execute(
                "INSERT OR IGNORE INTO users(player_id, nickname, nickname_key, created) VALUES (?, ?, ?, ?)", playerId,
                nickname, NicknameKey(nickname), context.NowTicks()) == 1) {
            break;
        }
    }
    // Read back so that the columns not named in the insert carry the values the database gave
    // them.
    return *Find(connection, playerId);
}

UserRow EnsureOutside(Context& context, const std::string& playerId) {
    if (auto user = context.database.Read([&](Connection& connection) { return Find(connection, playerId); })) {
        return *user;
    }
    // Another request may create the user between the read and this write; Ensure looks again
    // before it inserts.
    return context.database.Write([&](Connection& connection) { return Ensure(context, connection, playerId); });
}

// Example: 200 points fall in bucket 3, which spans 192 to 255. With 5 players in higher buckets,
// 2 between 201 and 255, and 1 at 200 with a lower id, the rank is 5 + 2 + 1 + 1 = 9. Only one
// bucket's users are counted row by row.
std::int32_t SeasonRank(Connection& connection, const UserRow& user) {
    // The rows above: whole buckets above the player's, then the rows of the player's bucket with more points, then
    // the ties registered earlier. A player without points comes after every player with points.
    const std::int64_t points = user.rankingPoints;
    if (points <= 0) {
        // All players without points share one rank: with 40 players in the buckets, each of them
        // is 41st.
        return static_cast<std::int32_t>(
            connection.ScalarInteger("SELECT coalesce(sum(count), 0) FROM rank_buckets WHERE board = 0").value_or(0) +
            1);
    }
    const std::int64_t bucket = points / kSeasonBucket;
    const std::int64_t aboveBuckets =
        connection
            .ScalarInteger("SELECT coalesce(sum(count), 0) FROM rank_buckets WHERE board = 0 AND bucket > ?", bucket)
            .value_or(0);
    const std::int64_t aboveInBucket =
        connection
            .ScalarInteger("SELECT count(*) FROM users WHERE ranking_points > ? AND ranking_points < ?", points,
                           (bucket + 1) * kSeasonBucket)
            .value_or(0);
    const std::int64_t tied =
        connection.ScalarInteger("SELECT count(*) FROM users WHERE ranking_points = ? AND id < ?", points, user.id)
            .value_or(0);
    return static_cast<std::int32_t>(aboveBuckets + aboveInBucket + tied + 1);
}

UserViewModel View(Connection& connection, const UserRow& user) {
    UserViewModel view;
    view.Id = user.id;
    view.UnityId = user.playerId;
    view.Nickname = user.nickname;
    view.RankingPoints = user.rankingPoints;
    view.FishCount = user.fishCount;
    view.HeaviestFish = user.heaviestFish;
    view.Rank = SeasonRank(connection, user);
    view.AvatarId = user.avatarId;
    view.Level = user.level;
    // Looks at the competition with the highest id only. If the player has not joined it, or there
    // is none, the current level stands in.
    auto& entry = connection.Query(
        "SELECT e.level_on_join FROM competition_entries e WHERE e.user_id = ? AND e.competition_id = "
        "(SELECT id FROM competitions ORDER BY id DESC LIMIT 1)",
        user.id);
    view.CompetitionStartPlayerLevel = entry.executeStep() ? entry.getColumn(0).getInt() : user.level;
    return view;
}

std::vector<UserRow> FindMany(Connection& connection, const std::vector<std::string>& playerIds) {
    std::vector<UserRow> found;
    std::set<std::string> seen;
    for (const std::string& id : playerIds) {
        if (!seen.insert(id).second) continue;
        if (auto user = Find(connection, id)) found.push_back(*user);
    }
    return found;
}

// Folds byte by byte. The cast matters because std::tolower is undefined for negative values other
// than EOF. Changing the folding would leave the stored nickname_key values out of step.
std::string NicknameKey(const std::string& nickname) {
    std::string key = nickname;
    for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

std::string CheckNickname(Context& context, Connection& connection, const std::string& nickname, std::int32_t selfId) {
    const Catalogue& catalogue = context.catalogue;
    if (nickname.size() < static_cast<std::size_t>(catalogue.nicknameMinLength) ||
        nickname.size() > static_cast<std::size_t>(catalogue.nicknameMaxLength)) {
        throw BadRequest("A nickname has {} to {} characters", catalogue.nicknameMinLength,
                         catalogue.nicknameMaxLength);
    }
    for (char c : nickname) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != ' ' && c != '-' && c != '_') {
            throw BadRequest("A nickname may hold letters, digits, spaces, '-' and '_' only");
        }
    }
    // front and back need a text that is not empty, so this relies on the length check above and a
    // minimum length of at least 1.
    if (nickname.front() == ' ' || nickname.back() == ' ')
        throw BadRequest("A nickname neither starts nor ends with a space");
    const auto owner = connection.ScalarInteger("SELECT id FROM users WHERE nickname_key = ?", NicknameKey(nickname));
    // The player's own row does not count as taken: the owner of \"Anna\" may switch to \"anna\",
    // though both have the same key.
    if (owner && *owner != selfId) throw Conflict("The nickname \"{}\" is taken", nickname);
    return nickname;
}

}  // namespace sw::backend::users
