/*
 * Keeps a local copy of the player's relationships and follows the backend's event feed to keep it
 * current. Initialize loads the list, notes where the feed stands and schedules Poll, which asks
 * for later events, reloads the list when there are some and then raises them. The getters answer
 * from the local copy without a request. Stop and Initialize both advance generation, and a
 * coroutine that finds it changed after an await drops its result, so answers from an earlier run
 * don't touch the current one.
 */
#include "platform/cloud/Friends.h"

#include "common/Log.h"
#include "platform/cloud/CloudServices.h"

namespace sw {
namespace {

struct RelationshipsReply {
    std::vector<Relationship> relationships;
};
BOOST_DESCRIBE_STRUCT(RelationshipsReply, (), (relationships))

struct FriendEvent {
    std::int64_t seq = 0;
    std::string kind;  // RELATIONSHIP_ADDED or RELATIONSHIP_DELETED
    Relationship relationship;
};
BOOST_DESCRIBE_STRUCT(FriendEvent, (), (seq, kind, relationship))

struct EventsReply {
    // The events after the asked position, and the feed position to ask from next time.
    std::vector<FriendEvent> events;
    std::int64_t last = 0;
};
BOOST_DESCRIBE_STRUCT(EventsReply, (), (events, last))

struct RequestReply {
    Relationship relationship;
};
BOOST_DESCRIBE_STRUCT(RequestReply, (), (relationship))

struct MemberRequest {
    std::string memberId;
};
BOOST_DESCRIBE_STRUCT(MemberRequest, (), (memberId))

template <class T>
T Read(const std::string& text, std::string_view what) {
    // Poll catches CloudError only, so an unreadable answer has to become one for the next turn to
    // try again.
    try {
        return FromJson<T>(text, JsonMode::Plain);
    } catch (const JsonError& error) {
        throw CloudError(fmt::format("The friends service's answer to {} could not be read: {}", what, error.what()));
    }
}

}  // namespace

// Starts over on each call: Stop cancels a running poll first. If Stop or another Initialize comes
// in during the awaits, this run ends without marking itself initialized or scheduling a second
// poll.
Task<> Friends::Initialize() {
    Stop();
    const std::uint64_t started = ++generation;
    co_await Refresh();
    const auto feed = Read<EventsReply>(co_await cloud.Send({.path = "cloud/friends/events"}), "the feed");
    if (started != generation) co_return;
    // Following starts at the feed's present end, so events from before that are not raised.
    lastEvent = feed.last;
    initialized = true;
    pollCall = cloud.engine.GetScheduler().Call(cloud.lifetime.GetGuard(), TimeKind::Real, pollSeconds, pollSeconds,
                                                [this, started] {
                                                    // A turn is skipped while the previous poll is still
                                                    // waiting, so a slow answer cannot lead to the same
                                                    // events being raised twice.
                                                    if (!polling && started == generation) Forget(Poll());
                                                });
}

void Friends::Stop() {
    // Makes polls and refreshes in flight stale; cancelling the scheduled call alone would not
    // stop those already awaiting an answer. A pollCall of 0 means none is scheduled, so calling
    // Stop twice is harmless.
    ++generation;
    initialized = false;
    if (pollCall != 0) cloud.engine.GetScheduler().Cancel(pollCall);
    pollCall = 0;
}

Task<> Friends::Refresh() {
    const std::uint64_t started = generation;
    auto reply =
        Read<RelationshipsReply>(co_await cloud.Send({.path = "cloud/friends/relationships"}), "the relationships");
    // The list is replaced whole, and only if no Stop or Initialize came in while the request was
    // under way.
    if (started == generation) relationships = std::move(reply.relationships);
}

Task<> Friends::Poll() {
    const std::uint64_t started = generation;
    polling = true;
    EventsReply feed;
    try {
        feed = Read<EventsReply>(co_await cloud.Send({.path = fmt::format("cloud/friends/events?after={}", lastEvent)}),
                                 "the feed");
        // The list is reloaded before the events are raised, so that handlers calling the getters
        // find the change already there.
        if (!feed.events.empty() && started == generation) co_await Refresh();
        pollFailing = false;
    } catch (const CloudError& error) {
        // The next turn tries again; a player who signed out has no feed to follow. A failure is told once a spell.
        if (cloud.IsSignedIn() && !pollFailing)
            Log::Warning("The friends' changes could not be read: {}", error.what());
        pollFailing = true;
        // The feed may have been read before Refresh failed. Dropping its events and keeping the
        // old position means they are fetched again next turn rather than raised against an old
        // list.
        feed = {};
        feed.last = lastEvent;
    }
    // Cleared before the generation check, since a poll that returned with it still set would
    // block those of the next run.
    polling = false;
    if (started != generation) co_return;
    // The position never moves back: from 12, an answer of 15 makes the next request ask after 15,
    // while an answer of 9 leaves it at 12.
    lastEvent = std::max(lastEvent, feed.last);
    for (const FriendEvent& event : feed.events) {
        if (event.kind == "RELATIONSHIP_ADDED") OnRelationshipAdded.Raise(event.relationship);
        if (event.kind == "RELATIONSHIP_DELETED") OnRelationshipDeleted.Raise(event.relationship);
    }
}

// The role is that of the other member, not the player: SOURCE is someone who sent the player a
// request, TARGET someone the player sent one to. The results are copies, so a later refresh does
// not change them.
std::vector<Relationship> Friends::Where(RelationshipType type, MemberRole role) const {
    std::vector<Relationship> found;
    for (const Relationship& relationship : relationships) {
        if (relationship.type == type && relationship.member.role == role) found.push_back(relationship);
    }
    return found;
}

// Filters by type alone, as either side may have sent the request that led to the friendship.
std::vector<Relationship> Friends::GetFriends() const {
    std::vector<Relationship> found;
    for (const Relationship& relationship : relationships) {
        if (relationship.type == RelationshipType::FRIEND) found.push_back(relationship);
    }
    return found;
}

std::vector<Relationship> Friends::GetIncomingFriendRequests() const {
    return Where(RelationshipType::FRIEND_REQUEST, MemberRole::SOURCE);
}

std::vector<Relationship> Friends::GetOutgoingFriendRequests() const {
    return Where(RelationshipType::FRIEND_REQUEST, MemberRole::TARGET);
}

Task<Relationship> Friends::AddFriend(std::string memberId) {
    const auto reply =
        Read<RequestReply>(co_await cloud.Send({.method = "POST",
                                                .path = "cloud/friends/requests",
                                                .body = ToJson(MemberRequest{std::move(memberId)}, JsonMode::Plain)}),
                           "a friend request");
    // Reloads the list before the task completes, so that the getters show the change without
    // waiting for the next poll; the deletions below do the same.
    co_await Refresh();
    co_return reply.relationship;
}

Task<> Friends::DeleteFriend(std::string memberId) {
    co_await cloud.Send({.method = "DELETE", .path = "cloud/friends/friends/" + EscapeUrlPart(memberId)});
    co_await Refresh();
}

Task<> Friends::DeleteIncomingFriendRequest(std::string memberId) {
    co_await cloud.Send({.method = "DELETE", .path = "cloud/friends/requests/incoming/" + EscapeUrlPart(memberId)});
    co_await Refresh();
}

Task<> Friends::DeleteOutgoingFriendRequest(std::string memberId) {
    co_await cloud.Send({.method = "DELETE", .path = "cloud/friends/requests/outgoing/" + EscapeUrlPart(memberId)});
    co_await Refresh();
}

}  // namespace sw
