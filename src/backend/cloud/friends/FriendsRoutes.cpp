/*
 * Serves a player's relationships, their requests and deletions, and a feed of events that can be
 * long-polled. A friendship is stored as two rows, one from each side, while a request is one row
 * with a source and a target. Each change writes its event rows in the same write call as the
 * change, and only after that call returns are the waiting pollers woken. A poller reads the rows
 * after its own sequence number and sleeps between reads until the event generation changes. The
 * handlers hold a reference to the context, so it must outlive them.
 */
#include "backend/cloud/friends/FriendsRoutes.h"

#include "backend/Context.h"
#include "backend/cloud/account/Accounts.h"
#include "backend/http/Router.h"

// A relationship as the game reads it: {"type": FRIEND 1 or FRIEND_REQUEST 3, "member": {"id", "role": NONE 0,
// TARGET 1 (the other player received the request) or SOURCE 2 (the other player sent it)}, "created"}.
//
// Adding a friend sends a request, or accepts the other player's request when there is one; never to oneself, and
// never a second request between the same two players in either direction.
namespace sw::backend {

namespace {

// These numbers go into the JSON replies and stored events, so changing one changes what clients
// and old event rows mean.
constexpr int kFriend = 1;
constexpr int kFriendRequest = 3;
constexpr int kRoleNone = 0;
constexpr int kRoleTarget = 1;
constexpr int kRoleSource = 2;

// The role indexes kRoles directly, so it must be 0 to 2 and the names must stay in the order of
// the constants. It describes the other member, not the reader.
Json Relationship(int type, const std::string& memberId, int role, std::int64_t created) {
    static constexpr const char* kRoles[] = {"NONE", "TARGET", "SOURCE"};
    return {{"type", type},
            {"typeName", type == kFriend ? "FRIEND" : "FRIEND_REQUEST"},
            {"member", {{"id", memberId}, {"role", role}, {"roleName", kRoles[role]}}},
            {"created", ToIso8601(FromTicks(created))}};
}

// The member_id column receives the whole relationship as JSON text, which the events route parses
// back. The relationship must be written from the point of view of playerId, the one who reads the
// event.
void AddEvent(Connection& connection, const std::string& playerId, const char* kind, const Json& relationship,
              std::int64_t now) {
    connection.Execute("INSERT INTO friend_events(player_id, kind, member_id, created) VALUES (?, ?, ?, ?)", playerId,
                       kind, relationship.dump(), now);
}

// Friends come first, then incoming requests, then outgoing ones, each group oldest first. Because
// a friendship has a row for each side, filtering on player_id alone finds all of them.
Json AllRelationships(Connection& connection, const std::string& playerId) {
    Json list = Json::array();
    auto& friends =
        connection.Query("SELECT friend_id, created FROM friendships WHERE player_id = ? ORDER BY created", playerId);
    while (friends.executeStep()) {
        list.push_back(
            Relationship(kFriend, friends.getColumn(0).getString(), kRoleNone, friends.getColumn(1).getInt64()));
    }
    // Here the player is the target, so the other member is the source; the next query is the
    // mirror image.
    auto& incoming =
        connection.Query("SELECT source, created FROM friend_requests WHERE target = ? ORDER BY created", playerId);
    while (incoming.executeStep()) {
        list.push_back(Relationship(kFriendRequest, incoming.getColumn(0).getString(), kRoleSource,
                                    incoming.getColumn(1).getInt64()));
    }
    auto& outgoing =
        connection.Query("SELECT target, created FROM friend_requests WHERE source = ? ORDER BY created", playerId);
    while (outgoing.executeStep()) {
        list.push_back(Relationship(kFriendRequest, outgoing.getColumn(0).getString(), kRoleTarget,
                                    outgoing.getColumn(1).getInt64()));
    }
    return list;
}

// The route's pattern has already limited the characters and length of this captured id, so only
// the comparison with the caller is left.
std::string MemberArgument(const Call& call) {
    const std::string member = call.Param(1);
    if (member == call.playerId) throw BadRequest("A player cannot be their own friend");
    return member;
}

}  // namespace

void AddFriendsRoutes(Router& router, Context& context) {
    router.Get("/cloud/friends/relationships", Access::Player, [&](Call& call) {
        call.Reply({{"relationships", context.database.Read([&](Connection& connection) {
                         return AllRelationships(connection, call.playerId);
                     })}});
    });

    router.Post("/cloud/friends/requests", Access::Player, [&](Call& call) {
        const std::string member = args::Text(call.BodyObject(), "memberId", 64);
        if (member == call.playerId) throw BadRequest("A player cannot be their own friend");
        // The order of the tests matters: an existing friendship answers first, then a request
        // from the other player is accepted, then the caller's own pending request is repeated,
        // and only then is a new one stored. Repeating a call therefore returns the first date and
        // adds neither row nor event.
        const Json reply = context.database.Write([&](Connection& connection) {
            const std::int64_t now = context.NowTicks();
            if (!accounts::Exists(connection, member)) throw NotFound("There is no player \"{}\"", member);
            if (auto since = connection.ScalarInteger(
                    "SELECT created FROM friendships WHERE player_id = ? AND friend_id = ?", call.playerId, member)) {
                return Relationship(kFriend, member, kRoleNone, *since);
            }
            // The delete both tests for the other player's request and consumes it. If A asked B
            // and B now posts A, the row (A, B) goes and the friendship rows (B, A) and (A, B)
            // replace it.
            if (connection.Execute("DELETE FROM friend_requests WHERE source = ? AND target = ?", member,
                                   call.playerId) > 0) {
                connection.Execute("INSERT INTO friendships(player_id, friend_id, created) VALUES (?, ?, ?), (?, ?, ?)",
                                   call.playerId, member, now, member, call.playerId, now);
                // Both players get an event on acceptance, each naming the other as the friend.
                AddEvent(connection, member, "RELATIONSHIP_ADDED", Relationship(kFriend, call.playerId, kRoleNone, now),
                         now);
                AddEvent(connection, call.playerId, "RELATIONSHIP_ADDED", Relationship(kFriend, member, kRoleNone, now),
                         now);
                return Relationship(kFriend, member, kRoleNone, now);
            }
            if (auto since = connection.ScalarInteger(
                    "SELECT created FROM friend_requests WHERE source = ? AND target = ?", call.playerId, member)) {
                return Relationship(kFriendRequest, member, kRoleTarget, *since);
            }
            connection.Execute("INSERT INTO friend_requests(source, target, created) VALUES (?, ?, ?)", call.playerId,
                               member, now);
            // The same request has two views: the receiver's event calls the caller SOURCE, while
            // the caller's reply calls the receiver TARGET.
            AddEvent(connection, member, "RELATIONSHIP_ADDED",
                     Relationship(kFriendRequest, call.playerId, kRoleSource, now), now);
            return Relationship(kFriendRequest, member, kRoleTarget, now);
        });
        // Waking pollers has to follow the write, since one woken earlier could read before the
        // new event is visible and go back to sleep.
        context.NotifyFriendEvent();
        call.Reply({{"relationship", reply}});
    });

    // Builds the handler for the three delete routes. The statement takes the caller first and the
    // member second; the incoming route names target before source to fit that order. sql and
    // bothWays are captured by value because they end when this call returns.
    auto remove = [&](const char* sql, bool bothWays) {
        return [&context, sql, bothWays](Call& call) {
            const std::string member = MemberArgument(call);
            context.database.Write([&](Connection& connection) {
                const std::int64_t now = context.NowTicks();
                int changed = connection.Execute(sql, call.playerId, member);
                // The second run with swapped arguments removes the other side's friendship row. A
                // request has one row, so its routes pass false.
                if (bothWays) changed += connection.Execute(sql, member, call.playerId);
                if (changed == 0) throw NotFound("There is no such relationship with \"{}\"", member);
                AddEvent(connection, member, "RELATIONSHIP_DELETED",
                         Relationship(kFriend, call.playerId, kRoleNone, now), now);
            });
            context.NotifyFriendEvent();
            call.Reply(Json::object());
        };
    };
    router.Delete(R"(/cloud/friends/friends/([A-Za-z0-9_\-]{1,64}))", Access::Player,
                  remove("DELETE FROM friendships WHERE player_id = ? AND friend_id = ?", true));
    router.Delete(R"(/cloud/friends/requests/outgoing/([A-Za-z0-9_\-]{1,64}))", Access::Player,
                  remove("DELETE FROM friend_requests WHERE source = ? AND target = ?", false));
    router.Delete(R"(/cloud/friends/requests/incoming/([A-Za-z0-9_\-]{1,64}))", Access::Player,
                  remove("DELETE FROM friend_requests WHERE target = ? AND source = ?", false));

    // The events after a sequence number; with wait > 0 the call holds until one arrives or the seconds pass.
    router.Get("/cloud/friends/events", Access::Player, [&](Call& call) {
        if (!call.request.has_param("after")) {
            // Without "after": no events, only the position from which the game then follows its feed.
            const auto last = context.database.Read([&](Connection& connection) {
                // max(seq) is NULL for a player without events, which becomes 0, so a following
                // call with after=0 starts at the very first event.
                return connection.ScalarInteger("SELECT max(seq) FROM friend_events WHERE player_id = ?", call.playerId)
                    .value_or(0);
            });
            return call.Reply({{"events", Json::array()}, {"last", last}});
        }
        std::int64_t after = 0;
        std::int64_t wait = 0;
        // stoll throws on text without a leading number and on overflow; both become a bad request
        // here.
        try {
            after = std::stoll(call.Query("after", "0"));
            wait = std::stoll(call.Query("wait", "0"));
        } catch (const std::exception&) {
            throw BadRequest("after and wait must be integers");
        }
        if (wait < 0 || wait > 25) throw BadRequest("wait is from 0 to 25 seconds");
        // At most 100 events are returned, and last is the sequence number of the final one, so
        // the client continues from there. After 40, rows 41 and 45 give last 45; no rows leave it
        // at 40.
        auto read = [&] {
            return context.database.Read([&](Connection& connection) {
                Json events = Json::array();
                std::int64_t last = after;
                auto& rows = connection.Query(
                    "SELECT seq, kind, member_id FROM friend_events WHERE player_id = ? AND seq > ? ORDER BY seq LIMIT "
                    "100",
                    call.playerId, after);
                while (rows.executeStep()) {
                    last = rows.getColumn(0).getInt64();
                    events.push_back({{"seq", last},
                                      {"kind", rows.getColumn(1).getString()},
                                      {"relationship", Json::parse(rows.getColumn(2).getString())}});
                }
                return Json{{"events", events}, {"last", last}};
            });
        };
        // Counts this call among the long polls until the handler ends, also when an exception
        // leaves it. The count rises even when no slot was free, so the destructor lowers it
        // unconditionally.
        struct Slot {
            std::atomic<int>& count;
            const bool taken;
            explicit Slot(std::atomic<int>& count) : count(count), taken(++count <= Context::kMaxLongPolls) {}
            ~Slot() { --count; }
        } slot(context.longPolls);
        // A call beyond the limit gets a wait of 0: it reads once and answers at once instead of
        // being refused. The steady clock keeps the deadline independent of changes to the wall
        // clock.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds{slot.taken ? wait : 0};
        Json reply = read();
        while (reply["events"].empty() && std::chrono::steady_clock::now() < deadline) {
            std::unique_lock lock(context.eventMutex);
            const std::uint64_t generation = context.eventGeneration;
            // An event stored after the last read but before the generation was taken causes no
            // wake-up here. The one-second cap bounds that delay, because the loop then reads
            // again anyway.
            context.eventSignal.wait_until(
                lock, std::min(deadline, std::chrono::steady_clock::now() + std::chrono::seconds{1}),
                [&] { return context.eventGeneration != generation; });
            // The mutex is released before the database read, so a slow read does not hold up
            // other pollers or whoever signals.
            lock.unlock();
            reply = read();
        }
        call.Reply(reply);
    });
}

}  // namespace sw::backend
