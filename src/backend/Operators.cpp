/*
 * Carries out the operator's commands directly on the data directory, without going through HTTP.
 * A command that takes a number checks its range first. Then it makes a clock, opens a context of
 * its own on the directory, and does its work inside database writes. A failed check throws
 * std::runtime_error. Granting VIP and ending a competition or season take one write each, while
 * seeding spreads its players over many.
 */
#include <random>

#include "backend/Backend.h"
#include "backend/Context.h"
#include "backend/cloud/account/Accounts.h"
#include "backend/cloud/economy/Wallet.h"
#include "backend/cloud/identity/Secrets.h"
#include "backend/game/GameCalendar.h"
#include "backend/game/users/Users.h"
#include "backend/http/ApiError.h"
#include "common/Log.h"
#include "common/Paths.h"

namespace sw::operators {

using namespace backend;

namespace {

// Builds a context for one command. The context keeps a reference to the clock, so the callers
// declare the clock first, which makes it be destroyed last.
std::unique_ptr<Context> Open(const Backend::Options& options, Clock& clock) {
    const auto folder = options.catalogueDirectory.empty() ? AssetsDirectory() / "backend" : options.catalogueDirectory;
    // The directory must exist before the context is made, because the context's constructor opens
    // backend.sqlite inside it.
    std::filesystem::create_directories(options.dataDirectory);
    return std::make_unique<Context>(Catalogue::Load(folder), options.dataDirectory, clock);
}

}  // namespace

// Accepts a player id or a nickname and repeats without harm: a second grant adds days, but no
// second boat. Lookup, extension and items share one write.
std::string GrantVip(const Backend::Options& options, const std::string& player, std::int64_t days) {
    if (days < 1 || days > 36500) throw std::runtime_error("DAYS must be from 1 to 36500");
    Clock clock;
    auto context = Open(options, clock);
    return context->database.Write([&](Connection& connection) {
        std::string playerId = player;
        // The id is tried first, so text that is both one player's id and another's nickname picks
        // the player with that id. NicknameKey brings the nickname to the form stored in
        // nickname_key.
        if (!accounts::Exists(connection, playerId)) {
            const auto byName =
                connection.ScalarInteger("SELECT id FROM users WHERE nickname_key = ?", users::NicknameKey(player));
            if (!byName) throw std::runtime_error("There is no player with the id or nickname \"" + player + "\"");
            auto& row = connection.Query("SELECT player_id FROM users WHERE id = ?", *byName);
            row.executeStep();
            playerId = row.getColumn(0).getString();
        }
        const DateTime until = accounts::ExtendVip(connection, playerId, context->Now(), days);
        const Purchase* boat = context->catalogue.FindPurchase("20920007");
        for (const Amount& item : boat->itemRewards) {
            // Each item is checked by itself, so a player who owns part of the purchase receives
            // just the rest.
            if (!wallet::OwnsItem(connection, playerId, item.id)) {
                wallet::AddItem(connection, playerId, item.id, context->NowTicks());
            }
        }
        // Records the purchase as made at least once without inflating the count: no row becomes
        // 1, 0 becomes 1, and 3 stays 3.
        connection.Execute(
            "INSERT INTO purchase_counts(player_id, purchase_id, count) VALUES (?, '20920007', 1) "
            "ON CONFLICT(player_id, purchase_id) DO UPDATE SET count = max(count, 1)",
            playerId);
        Log::Info("Player {} is VIP until {}", playerId, ToIso8601(until));
        return ToIso8601(until);
    });
}

void EndCompetition(const Backend::Options& options) {
    Clock clock;
    auto context = Open(options, clock);
    context->database.Write([&](Connection& connection) { calendar::EndCompetitionNow(*context, connection); });
}

void EndSeason(const Backend::Options& options) {
    Clock clock;
    auto context = Open(options, clock);
    context->database.Write([&](Connection& connection) { calendar::EndSeasonNow(*context, connection); });
}

// Inserts the players in chunks of one write each. If a chunk fails, the chunks before it stay in
// the database.
void Seed(const Backend::Options& options, std::int64_t count) {
    if (count < 1 || count > 10'000'000) throw std::runtime_error("N must be from 1 to 10000000");
    Clock clock;
    auto context = Open(options, clock);
    // Rolls first, so that the chunks below read a competition and a season that are current by
    // the clock.
    context->database.Write([&](Connection& connection) { calendar::Roll(*context, connection); });
    std::mt19937_64 random(std::random_device{}());
    // Part of each id and nickname of this run, so that seeding the same directory again does not
    // collide on the numbers, which restart at 0.
    const std::string batch = RandomHex(8);
    constexpr std::int64_t kChunk = 20'000;
    for (std::int64_t done = 0; done < count;) {
        // A count of 45,000 gives chunks of 20,000, 20,000 and 5,000.
        const std::int64_t chunk = std::min(kChunk, count - done);
        context->database.Write([&](Connection& connection) {
            const std::int64_t now = context->NowTicks();
            // Read anew in each chunk, since a server sharing the directory may start another
            // competition or season between two writes.
            const std::int64_t competition = calendar::CurrentCompetition(connection).id;
            const std::int32_t season = calendar::CurrentSeason(connection).number;
            for (std::int64_t i = 0; i < chunk; ++i) {
                const std::int64_t n = done + i;
                const std::string playerId = "seed-" + batch + "-" + std::to_string(n);
                const std::string nickname = "Angler-" + batch.substr(0, 4) + "-" + std::to_string(n);
                const std::int64_t level = 1 + static_cast<std::int64_t>(random() % 20);
                // About three players in ten get 0 points; the others draw from 0 to 49,999.
                // Points also set the fish count, as points / 40 in whole numbers: 49,999 gives
                // 1,249.
                const std::int64_t points = random() % 10 < 7 ? static_cast<std::int64_t>(random() % 50'000) : 0;
                connection.Execute("INSERT INTO players(player_id, created) VALUES (?, ?)", playerId, now);
                connection.Execute(
                    "INSERT INTO users(player_id, nickname, nickname_key, registered, avatar_id, level, "
                    "ranking_points, "
                    "fish_count, heaviest_fish, created) VALUES (?, ?, ?, 1, ?, ?, ?, ?, ?, ?)",
                    playerId, nickname, users::NicknameKey(nickname), static_cast<std::int64_t>(random() % 10), level,
                    points, points / 40, static_cast<double>(random() % 2000) / 100.0, now);
                // Must be read before the next insert, which would replace the last id with that
                // of its own row.
                const std::int64_t userId = connection.LastInsertId();
                // About half of the players enter the competition, with scores from 0 to 999.99.
                // The rank key is set to the score itself.
                if (random() % 2 == 0) {
                    const double score = static_cast<double>(random() % 100'000) / 100.0;
                    connection.Execute(
                        "INSERT INTO competition_entries(competition_id, user_id, level_on_join, score, rank_key, "
                        "catches) "
                        "VALUES (?, ?, ?, ?, ?, ?)",
                        competition, userId, level, score, score, 1 + static_cast<std::int64_t>(random() % 30));
                }
                // Only players with ranking points get a season fish. It is a single catch of 0.2
                // to 30.19, so its weight is both the sum and the heaviest.
                if (points > 0) {
                    const std::int64_t fish = 1 + static_cast<std::int64_t>(random() % 40);
                    const double weight = 0.2 + static_cast<double>(random() % 3000) / 100.0;
                    connection.Execute(
                        "INSERT OR IGNORE INTO season_fish(season, fish_id, user_id, count, weight_sum, heaviest) "
                        "VALUES (?, ?, ?, 1, ?, ?)",
                        season, fish, userId, weight, weight);
                }
            }
        });
        // Advanced only after the write has returned; the numbers in ids and nicknames are counted
        // from it.
        done += chunk;
    }
    context->database.Checkpoint();
    Log::Info("Seeded {} made-up players", count);
}

}  // namespace sw::operators
