/*
 * Works out, for a list of players, how the signed-in player stands with each and which friend
 * buttons fit. The free function does this on plain data, and FriendDataLoader feeds it the
 * relationships held by the friends service.
 */
#include "screens/friends/FriendsModel.h"

#include <stdexcept>

#include "platform/cloud/CloudServices.h"

namespace sw {

std::map<std::string, BasicFriendViewModel> GetFriendsDataForUsers(const std::vector<Relationship>& relationships,
                                                                   const std::vector<std::string>& usersIds) {
    std::map<std::string, const Relationship*> byMember;
    // emplace keeps the first relationship of a member and ignores later ones. The pointers refer
    // to the caller's vector, which outlives this call.
    for (const Relationship& relationship : relationships) byMember.emplace(relationship.member.id, &relationship);
    std::map<std::string, BasicFriendViewModel> result;
    for (const std::string& id : usersIds) {
        BasicFriendViewModel model;
        const auto found = byMember.find(id);
        if (found == byMember.end()) {
            // The type keeps its default, NONE.
            model.friendsActions = {FriendsAction::INVITE_TO_FRIENDS};
        } else if (const Relationship& relationship = *found->second; relationship.type == RelationshipType::FRIEND) {
            model.userRelationshipType = RelationshipType::FRIEND;
            // The role is that of the other player: TARGET means the request went to them, SOURCE
            // that it came from them.
            model.friendsActions = {FriendsAction::ALREADY_FRIENDS};
        } else if (relationship.type == RelationshipType::FRIEND_REQUEST &&
                   relationship.member.role == MemberRole::TARGET) {
            model.userRelationshipType = RelationshipType::FRIEND_REQUEST;
            model.friendsActions = {FriendsAction::INVITATION_SENT};
        } else if (relationship.type == RelationshipType::FRIEND_REQUEST &&
                   relationship.member.role == MemberRole::SOURCE) {
            model.userRelationshipType = RelationshipType::FRIEND_REQUEST;
            model.friendsActions = {FriendsAction::ACCEPT_TO_FRIENDS};
        } else {
            throw std::runtime_error("Other relationship cases not currently supported");
        }
        // For ids a, b, a the third emplace finds a taken and throws, so the caller gets no
        // partial result.
        if (!result.emplace(id, std::move(model)).second)
            throw std::invalid_argument("The player " + id + " is listed twice");
    }
    return result;
}

std::map<std::string, BasicFriendViewModel> FriendDataLoader::GetFriendsDataForUsers(
    const std::vector<std::string>& usersIds) {
    return sw::GetFriendsDataForUsers(Cloud().friends.GetRelationships(), usersIds);
}

}  // namespace sw
