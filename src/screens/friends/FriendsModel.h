#pragma once

#include <map>
#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "platform/cloud/Friends.h"
#include "platform/scene/Component.h"
#include "protocol/GameServerModels.h"

namespace sw {

// A button that a player row can show for another player, and the friends-service call behind it.
enum class FriendsAction : std::int32_t {
    INVITE_TO_FRIENDS = 0,  // sends a friend request
    DELETE_FRIEND = 1,      // ends a friendship
    ACCEPT_TO_FRIENDS = 2,  // accepts the other player's request
    REFUSE_INVITATION = 3,  // deletes the other player's request
    INVITATION_SENT = 4,    // a request of ours is pending; pressing it withdraws it
    ALREADY_FRIENDS = 5,    // calls nothing
};
BOOST_DESCRIBE_ENUM(FriendsAction, INVITE_TO_FRIENDS, DELETE_FRIEND, ACCEPT_TO_FRIENDS, REFUSE_INVITATION,
                    INVITATION_SENT, ALREADY_FRIENDS)

// How the signed-in player stands with another: the relationship's kind, and the buttons that a row offers for it.
class IFriendViewModel {
public:
    virtual ~IFriendViewModel() = default;
    virtual RelationshipType GetUserRelationshipType() const = 0;
    virtual void SetUserRelationshipType(RelationshipType type) = 0;
    virtual const std::vector<FriendsAction>& GetFriendsActions() const = 0;
    virtual void SetFriendsActions(std::vector<FriendsAction> actions) = 0;
};

class BasicFriendViewModel : public IFriendViewModel {
public:
    RelationshipType userRelationshipType = RelationshipType::NONE;
    std::vector<FriendsAction> friendsActions;

    RelationshipType GetUserRelationshipType() const override { return userRelationshipType; }
    void SetUserRelationshipType(RelationshipType type) override { userRelationshipType = type; }
    const std::vector<FriendsAction>& GetFriendsActions() const override { return friendsActions; }
    void SetFriendsActions(std::vector<FriendsAction> actions) override { friendsActions = std::move(actions); }
};

// A row of the friends pages: the relationship, and the profile that the season ranking tells of the player. The
// places stay 0 until the rankings answer.
class FriendsUiModel : public BasicFriendViewModel {
public:
    std::string ServicesId;
    std::string Nickname;
    std::int32_t AvatarId = 0;
    std::int32_t Level = 0;
    std::int32_t RankingPoints = 0;
    std::int32_t CompetitionRank = 0;
    std::int32_t SeasonRank = 0;
};

// A server's profile of a player with the relationship beside it.
class ExtendedUserViewModel : public UserViewModel, public BasicFriendViewModel {};

// The buttons of each of those players, from all the relationships that the friends service holds: invite a stranger,
// nothing to do for a friend, withdraw our pending request, accept theirs. Fails with "Other relationship cases not
// currently supported" for a block or a request without a side, and for a player listed twice.
std::map<std::string, BasicFriendViewModel> GetFriendsDataForUsers(const std::vector<Relationship>& relationships,
                                                                   const std::vector<std::string>& usersIds);

// The base of the pages whose rows offer friend actions: the rankings of competitions and seasons.
class FriendDataLoader : public Component {
public:
    // The signed-in player's friends service.
    virtual std::map<std::string, BasicFriendViewModel> GetFriendsDataForUsers(
        const std::vector<std::string>& usersIds);
};

}  // namespace sw
