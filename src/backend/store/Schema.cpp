/*
 * Builds the database's tables, indexes and triggers from one SQL script, which the constructor of
 * Database runs on a leased connection once the file is in WAL mode. Every CREATE says IF NOT
 * EXISTS, so a later start leaves finished objects alone and completes a set that was cut short.
 * The triggers on users and competition_entries go on working afterwards: they adjust rank_buckets
 * within the statement that changes a row, so a rollback takes the counts back too. Code that
 * writes those two tables must leave rank_buckets alone, or a row is counted twice.
 */
#include "backend/store/Schema.h"

#include "backend/store/Database.h"

namespace sw::backend {

// IF NOT EXISTS looks at the name alone: an object already in the file keeps its old definition,
// so an edited column, index or trigger reaches new files only, and existing ones need a step of
// their own, such as ALTER TABLE or DROP TRIGGER. Each table must stand before its indexes and
// triggers. The triggers count only changes made while they exist, so a new bucket formula also
// needs rank_buckets rebuilt from the rows. No transaction is opened here, so each statement
// commits by itself; one that fails throws, and the constructor of Database fails with it.
void CreateSchema(Connection& connection) {
    // A player going from 120 to 130 points leaves bucket 1 (120 / 64) for bucket 2; from 130 to
    // 135, bucket 2 loses one and gains one. For competitions CAST cuts toward zero, so one is
    // taken off when the key lies below the result: 2.7 gives 2, but -2.5 gives -2 and then -3.
    // Insert, update and delete must share one formula, or a row leaves a bucket it never entered.
    // AUTOINCREMENT ids start at 1, which keeps board 0 free. REPLACE on either table would skip
    // the delete trigger while recursive_triggers is off, leaving the old row counted.
    connection.ExecuteScript(R"sql(
CREATE TABLE IF NOT EXISTS meta(key TEXT PRIMARY KEY, value TEXT NOT NULL);

CREATE TABLE IF NOT EXISTS players(
    player_id TEXT PRIMARY KEY, created INTEGER NOT NULL, vip_until INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS sessions(
    token_hash TEXT PRIMARY KEY, player_id TEXT NOT NULL, created INTEGER NOT NULL);

CREATE TABLE IF NOT EXISTS cloud_save(
    player_id TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL, modified INTEGER NOT NULL,
    PRIMARY KEY(player_id, key)) WITHOUT ROWID;

CREATE TABLE IF NOT EXISTS balances(
    player_id TEXT NOT NULL, currency TEXT NOT NULL, amount INTEGER NOT NULL, modified INTEGER NOT NULL,
    PRIMARY KEY(player_id, currency)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS inventory(
    seq INTEGER PRIMARY KEY AUTOINCREMENT, instance_id TEXT NOT NULL UNIQUE, player_id TEXT NOT NULL,
    item_id TEXT NOT NULL, instance_data TEXT NOT NULL, created INTEGER NOT NULL, modified INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS inventory_player ON inventory(player_id, seq);
CREATE TABLE IF NOT EXISTS purchase_counts(
    player_id TEXT NOT NULL, purchase_id TEXT NOT NULL, count INTEGER NOT NULL,
    PRIMARY KEY(player_id, purchase_id)) WITHOUT ROWID;

CREATE TABLE IF NOT EXISTS replies(
    player_id TEXT NOT NULL, key TEXT NOT NULL, created INTEGER NOT NULL, status INTEGER, body TEXT,
    PRIMARY KEY(player_id, key)) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS replies_created ON replies(created);

CREATE TABLE IF NOT EXISTS chests(
    player_id TEXT NOT NULL, chest_id INTEGER NOT NULL, state INTEGER NOT NULL, fishes INTEGER NOT NULL,
    open_end INTEGER NOT NULL, PRIMARY KEY(player_id, chest_id)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS licences(
    player_id TEXT NOT NULL, map_id INTEGER NOT NULL, type INTEGER NOT NULL, expire INTEGER NOT NULL,
    auto_chest INTEGER NOT NULL, PRIMARY KEY(player_id, map_id)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS claims(
    player_id TEXT NOT NULL, claim TEXT NOT NULL, last INTEGER NOT NULL, PRIMARY KEY(player_id, claim)) WITHOUT ROWID;

CREATE TABLE IF NOT EXISTS friend_requests(
    source TEXT NOT NULL, target TEXT NOT NULL, created INTEGER NOT NULL, PRIMARY KEY(source, target)) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS friend_requests_target ON friend_requests(target);
CREATE TABLE IF NOT EXISTS friendships(
    player_id TEXT NOT NULL, friend_id TEXT NOT NULL, created INTEGER NOT NULL,
    PRIMARY KEY(player_id, friend_id)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS friend_events(
    seq INTEGER PRIMARY KEY AUTOINCREMENT, player_id TEXT NOT NULL, kind TEXT NOT NULL, member_id TEXT NOT NULL,
    created INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS friend_events_player ON friend_events(player_id, seq);

CREATE TABLE IF NOT EXISTS push_tokens(
    player_id TEXT NOT NULL, token TEXT NOT NULL, platform TEXT NOT NULL, modified INTEGER NOT NULL,
    PRIMARY KEY(player_id, token)) WITHOUT ROWID;

CREATE TABLE IF NOT EXISTS users(
    id INTEGER PRIMARY KEY AUTOINCREMENT, player_id TEXT NOT NULL UNIQUE, nickname TEXT NOT NULL,
    nickname_key TEXT NOT NULL UNIQUE, registered INTEGER NOT NULL DEFAULT 0, avatar_id INTEGER NOT NULL DEFAULT 0,
    level INTEGER NOT NULL DEFAULT 1, ranking_points INTEGER NOT NULL DEFAULT 0,
    fish_count INTEGER NOT NULL DEFAULT 0, heaviest_fish REAL NOT NULL DEFAULT 0, created INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS users_ranking ON users(ranking_points DESC, id);

CREATE TABLE IF NOT EXISTS seasons(
    number INTEGER PRIMARY KEY, start INTEGER NOT NULL, end INTEGER NOT NULL, ended INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS season_fish(
    season INTEGER NOT NULL, fish_id INTEGER NOT NULL, user_id INTEGER NOT NULL, count INTEGER NOT NULL,
    weight_sum REAL NOT NULL, heaviest REAL NOT NULL, PRIMARY KEY(season, fish_id, user_id)) WITHOUT ROWID;

CREATE TABLE IF NOT EXISTS competitions(
    id INTEGER PRIMARY KEY AUTOINCREMENT, period INTEGER NOT NULL UNIQUE, rule INTEGER NOT NULL,
    start INTEGER NOT NULL, end INTEGER NOT NULL, ended INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS competition_entries(
    competition_id INTEGER NOT NULL, user_id INTEGER NOT NULL, level_on_join INTEGER NOT NULL,
    score REAL NOT NULL DEFAULT 0, rank_key REAL NOT NULL DEFAULT 0, catches INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY(competition_id, user_id)) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS competition_ranking
    ON competition_entries(competition_id, rank_key DESC, user_id) WHERE catches > 0;

CREATE TABLE IF NOT EXISTS quest_sets(
    type INTEGER NOT NULL, period INTEGER NOT NULL, start INTEGER NOT NULL, end INTEGER NOT NULL,
    quests TEXT NOT NULL, PRIMARY KEY(type, period)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS quest_progress(
    user_id INTEGER NOT NULL, type INTEGER NOT NULL, period INTEGER NOT NULL, identifier INTEGER NOT NULL,
    progress INTEGER NOT NULL, PRIMARY KEY(user_id, type, period, identifier)) WITHOUT ROWID;

CREATE TABLE IF NOT EXISTS rewards(
    id INTEGER PRIMARY KEY AUTOINCREMENT, player_id TEXT NOT NULL, reward_id TEXT NOT NULL, rank_finished INTEGER,
    source TEXT NOT NULL, created INTEGER NOT NULL, claimed INTEGER, purchased INTEGER);
CREATE INDEX IF NOT EXISTS rewards_player ON rewards(player_id, reward_id);

CREATE TABLE IF NOT EXISTS achievements(
    id INTEGER PRIMARY KEY AUTOINCREMENT, user_id INTEGER NOT NULL, kind INTEGER NOT NULL, quality INTEGER,
    place INTEGER, season INTEGER, competition INTEGER, fish_id INTEGER, score_type INTEGER, score_value REAL,
    created INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS achievements_user ON achievements(user_id);

-- Counts of ranked rows by bucket of their ranking key, kept by triggers, so that a place is a sum over the buckets
-- above and a count inside one bucket instead of a count over every row above. Board 0 is the season, whose key is
-- the ranking points (bucket: points / 64; players without points are not counted); board N is competition N, whose
-- key is rank_key (bucket: its floor) for entries with catches.
CREATE TABLE IF NOT EXISTS rank_buckets(
    board INTEGER NOT NULL, bucket INTEGER NOT NULL, count INTEGER NOT NULL, PRIMARY KEY(board, bucket)) WITHOUT ROWID;

CREATE TRIGGER IF NOT EXISTS users_rank_insert AFTER INSERT ON users WHEN new.ranking_points > 0 BEGIN
    INSERT INTO rank_buckets(board, bucket, count) VALUES (0, new.ranking_points / 64, 1)
        ON CONFLICT(board, bucket) DO UPDATE SET count = count + 1;
END;
CREATE TRIGGER IF NOT EXISTS users_rank_update AFTER UPDATE OF ranking_points ON users
    WHEN old.ranking_points != new.ranking_points BEGIN
    UPDATE rank_buckets SET count = count - 1 WHERE old.ranking_points > 0 AND board = 0 AND bucket = old.ranking_points / 64;
    INSERT INTO rank_buckets(board, bucket, count) SELECT 0, new.ranking_points / 64, 1 WHERE new.ranking_points > 0
        ON CONFLICT(board, bucket) DO UPDATE SET count = count + 1;
END;
CREATE TRIGGER IF NOT EXISTS users_rank_delete AFTER DELETE ON users WHEN old.ranking_points > 0 BEGIN
    UPDATE rank_buckets SET count = count - 1 WHERE board = 0 AND bucket = old.ranking_points / 64;
END;

CREATE TRIGGER IF NOT EXISTS entries_rank_insert AFTER INSERT ON competition_entries WHEN new.catches > 0 BEGIN
    INSERT INTO rank_buckets(board, bucket, count) VALUES (new.competition_id,
        CAST(new.rank_key AS INTEGER) - (new.rank_key < CAST(new.rank_key AS INTEGER)), 1)
        ON CONFLICT(board, bucket) DO UPDATE SET count = count + 1;
END;
CREATE TRIGGER IF NOT EXISTS entries_rank_update AFTER UPDATE OF rank_key, catches ON competition_entries BEGIN
    UPDATE rank_buckets SET count = count - 1 WHERE old.catches > 0 AND board = old.competition_id
        AND bucket = CAST(old.rank_key AS INTEGER) - (old.rank_key < CAST(old.rank_key AS INTEGER));
    INSERT INTO rank_buckets(board, bucket, count) SELECT new.competition_id,
        CAST(new.rank_key AS INTEGER) - (new.rank_key < CAST(new.rank_key AS INTEGER)), 1 WHERE new.catches > 0
        ON CONFLICT(board, bucket) DO UPDATE SET count = count + 1;
END;
CREATE TRIGGER IF NOT EXISTS entries_rank_delete AFTER DELETE ON competition_entries WHEN old.catches > 0 BEGIN
    UPDATE rank_buckets SET count = count - 1 WHERE board = old.competition_id
        AND bucket = CAST(old.rank_key AS INTEGER) - (old.rank_key < CAST(old.rank_key AS INTEGER));
END;
)sql");
}

}  // namespace sw::backend
