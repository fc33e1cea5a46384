#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "common/DateTime.h"
#include "platform/async/Event.h"
#include "platform/async/Task.h"

namespace sw {

class CloudServices;

enum class RelationshipType : std::int32_t { NONE = 0, FRIEND = 1, BLOCK = 2, FRIEND_REQUEST = 3 };
BOOST_DESCRIBE_ENUM(RelationshipType, NONE, FRIEND, BLOCK, FRIEND_REQUEST)

// The other player's side of a friend request: TARGET received it, SOURCE sent it.
enum class MemberRole : std::int32_t { NONE = 0, TARGET = 1, SOURCE = 2 };
BOOST_DESCRIBE_ENUM(MemberRole, NONE, TARGET, SOURCE)

struct RelationshipMember {
    std::string id;  // the other player's id
    MemberRole role = MemberRole::NONE;
};
BOOST_DESCRIBE_STRUCT(RelationshipMember, (), (id, role))

// How the signed-in player stands with one other player.
struct Relationship {
    RelationshipType type = RelationshipType::NONE;
    RelationshipMember member;
    DateTime created = kEarliestDate;
};
BOOST_DESCRIBE_STRUCT(Relationship, (), (type, member, created))

// The player's friends and friend requests. Initialize reads them and then follows the backend's feed of changes,
// every few seconds, for as long as the player is signed in: a request that another player sends reaches a running
// game within seconds, as OnRelationshipAdded. The lists are this client's copy, read without a request; each
// action and each change of the feed reads them again before it is told.
class Friends {
public:
    explicit Friends(CloudServices& cloud) : cloud(cloud) {}

    Task<> Initialize();
    bool IsInitialized() const { return initialized; }

    // The lists as last read.
    const std::vector<Relationship>& GetRelationships() const { return relationships; }
    std::vector<Relationship> GetFriends() const;
    std::vector<Relationship> GetIncomingFriendRequests() const;
    std::vector<Relationship> GetOutgoingFriendRequests() const;

    // Actions, by the other player's id. Adding sends a friend request, or accepts the other player's request when
    // there is one; it gives the relationship that results. Nobody can add themselves, and two players never have
    // requests to each other at once.
    Task<Relationship> AddFriend(std::string memberId);
    Task<> DeleteFriend(std::string memberId);
    Task<> DeleteIncomingFriendRequest(std::string memberId);
    Task<> DeleteOutgoingFriendRequest(std::string memberId);

    // Changes made by this player or another, as the feed tells them, after the lists took them in.
    Event<const Relationship&> OnRelationshipAdded;
    Event<const Relationship&> OnRelationshipDeleted;

    // Seconds of real time between two readings of the feed.
    double pollSeconds = 2;

private:
    friend class CloudServices;

    Task<> Refresh();
    Task<> Poll();
    void Stop();
    std::vector<Relationship> Where(RelationshipType type, MemberRole role) const;

    CloudServices& cloud;
    std::vector<Relationship> relationships;
    bool initialized = false;
    bool polling = false;
    bool pollFailing = false;
    std::int64_t lastEvent = 0;
    std::uint64_t pollCall = 0;
    std::uint64_t generation = 0;  // a sign-out ends the feed that an earlier sign-in followed
};

}  // namespace sw
