/*
 * Keeps one row per player and key, which Take inserts without a status before the change runs and
 * Keep completes or deletes afterwards.
 */
#include "backend/http/ReplyStore.h"

#include "backend/Context.h"
#include "backend/store/Database.h"

namespace sw::backend {

// The lookup and the insert share one write, so of two equal requests at once only one gets Fresh.
ReplyStore::Claim ReplyStore::Take(const std::string& playerId, const std::string& key, httplib::Response& response) {
    const std::int64_t now = ToTicks(clock.Now());
    return database.Write([&](Connection& connection) {
        // Clears old rows of all players, including those that never got an answer.
        connection.Execute("DELETE FROM replies WHERE created < ?", now - SecondsToTicks(24 * 3600));
        SQLite::Statement& row =
            connection.Query("SELECT status, body FROM replies WHERE player_id = ? AND key = ?", playerId, key);
        if (row.executeStep()) {
            // No status yet means that Keep has not run for this key.
            if (row.getColumn(0).isNull()) return Claim::Running;
            response.status = row.getColumn(0).getInt();
            const std::string body = row.getColumn(1).getString();
            if (!body.empty()) response.set_content(body, "application/json");
            return Claim::Answered;
        }
        connection.Execute("INSERT INTO replies(player_id, key, created) VALUES (?, ?, ?)", playerId, key, now);
        return Claim::Fresh;
    });
}

void ReplyStore::Keep(const std::string& playerId, const std::string& key, const httplib::Response& response) {
    database.Write([&](Connection& connection) {
        // Refusals below 500 are kept and repeated like successes.
        if (response.status >= 500) {
            connection.Execute("DELETE FROM replies WHERE player_id = ? AND key = ?", playerId, key);
            return;
        }
        connection.Execute("UPDATE replies SET status = ?, body = ? WHERE player_id = ? AND key = ?", response.status,
                           response.body, playerId, key);
    });
}

}  // namespace sw::backend
