/*
 * Plays both ends of a friendship with two signed-in players and checks that what one does shows
 * in the lists of the other. The player who acts is checked straight after the awaited call,
 * because its own lists are up to date by then. The other player learns of the change through
 * events, so those checks first run frames until the news has come. Both friends services are
 * initialized before the first request is sent.
 */
#include "CloudFixture.h"

namespace sw {
namespace {

using FriendsClient = CloudFixture;

// Keeps order and duplicates, so comparing the result with a vector of one id also proves that
// there is exactly one relationship in the list.
std::vector<std::string> Members(const std::vector<Relationship>& relationships) {
    std::vector<std::string> ids;
    for (const Relationship& relationship : relationships) ids.push_back(relationship.member.id);
    return ids;
}

TEST_F(FriendsClient, ARequestReachesTheOtherPlayerWithinSecondsAndAddingBackAcceptsIt) {
    CloudServices& ada = *SignedIn().cloud;
    CloudServices& bo = *SignedIn().cloud;
    Await(ada.friends.Initialize());
    Await(bo.friends.Initialize());
    std::vector<Relationship> heard;
    // Until bo answers, what bo hears is still so when it is told; later news may be overtaken by bo's own changes.
    bool stillCurrent = true;
    const Subscription listening = bo.friends.OnRelationshipAdded.Subscribe([&](const Relationship& added) {
        heard.push_back(added);
        if (!stillCurrent) return;
        EXPECT_TRUE(std::ranges::any_of(bo.friends.GetRelationships(), [&](const Relationship& known) {
            return known.type == added.type && known.member.id == added.member.id;
        })) << "the lists take a change in before it is told";
    });

    const Relationship sent = Await(ada.friends.AddFriend(bo.GetPlayerId()));
    EXPECT_EQ(sent.type, RelationshipType::FRIEND_REQUEST);
    // The member of a relationship is the other player, with the role that player has in the
    // request: ada sees bo as TARGET, and bo's copy of the same request shows ada as SOURCE.
    EXPECT_EQ(sent.member.role, MemberRole::TARGET);
    EXPECT_EQ(Members(ada.friends.GetOutgoingFriendRequests()), std::vector{bo.GetPlayerId()});

    RunUntil([&] { return !heard.empty(); }, 5);
    // Stops the test if nothing came, since heard[0] is read below.
    ASSERT_EQ(heard.size(), 1u) << "within seconds";
    EXPECT_EQ(Members(bo.friends.GetIncomingFriendRequests()), std::vector{ada.GetPlayerId()});
    EXPECT_EQ(heard[0].type, RelationshipType::FRIEND_REQUEST);
    EXPECT_EQ(heard[0].member.role, MemberRole::SOURCE);
    EXPECT_EQ(heard[0].member.id, ada.GetPlayerId());

    // A second request the same way, or one back, makes no second request: one back accepts.
    EXPECT_EQ(Await(ada.friends.AddFriend(bo.GetPlayerId())).type, RelationshipType::FRIEND_REQUEST);
    // Cleared before the call and not after it, because events can come in while the call is
    // awaited.
    stillCurrent = false;
    // The answer is FRIEND and not FRIEND_REQUEST because ada's request is still open: it leaves
    // bo's incoming list and ada's outgoing one, and each finds the other among the friends.
    EXPECT_EQ(Await(bo.friends.AddFriend(ada.GetPlayerId())).type, RelationshipType::FRIEND);
    EXPECT_EQ(Members(bo.friends.GetFriends()), std::vector{ada.GetPlayerId()});
    EXPECT_TRUE(bo.friends.GetIncomingFriendRequests().empty());
    RunUntil([&] { return !ada.friends.GetFriends().empty(); }, 5);
    EXPECT_EQ(Members(ada.friends.GetFriends()), std::vector{bo.GetPlayerId()});
    EXPECT_TRUE(ada.friends.GetOutgoingFriendRequests().empty());

    EXPECT_EQ(AwaitError<CloudRequestFailed>(ada.friends.AddFriend(ada.GetPlayerId())).status, 400);

    int deleted = 0;
    const Subscription gone = ada.friends.OnRelationshipDeleted.Subscribe([&](const Relationship&) { ++deleted; });
    // Deleting from one side ends the friendship for both: bo's list is empty at once, while ada
    // hears of it through one deletion event and is left with no relationship of either kind.
    Await(bo.friends.DeleteFriend(ada.GetPlayerId()));
    EXPECT_TRUE(bo.friends.GetFriends().empty());
    RunUntil([&] { return deleted > 0; }, 5);
    EXPECT_EQ(deleted, 1);
    EXPECT_TRUE(ada.friends.GetRelationships().empty());
}

TEST_F(FriendsClient, RequestsAreRefusedAndWithdrawnWithoutTrace) {
    CloudServices& ada = *SignedIn().cloud;
    CloudServices& bo = *SignedIn().cloud;
    Await(ada.friends.Initialize());
    Await(bo.friends.Initialize());
    Await(ada.friends.AddFriend(bo.GetPlayerId()));
    // Without this wait the refusal could run before bo's lists hold the request, and the check
    // for empty lists after it would prove little.
    RunUntil([&] { return !bo.friends.GetIncomingFriendRequests().empty(); }, 5);
    Await(bo.friends.DeleteIncomingFriendRequest(ada.GetPlayerId()));
    EXPECT_TRUE(bo.friends.GetRelationships().empty());
    // A refusal does not bar ada from asking again, and this second request is the one that is
    // withdrawn from the sending side.
    Await(ada.friends.AddFriend(bo.GetPlayerId()));
    Await(ada.friends.DeleteOutgoingFriendRequest(bo.GetPlayerId()));
    EXPECT_TRUE(ada.friends.GetRelationships().empty());
    // The request is already gone, so withdrawing it again fails with 404 instead of passing
    // silently.
    EXPECT_EQ(AwaitError<CloudRequestFailed>(ada.friends.DeleteOutgoingFriendRequest(bo.GetPlayerId())).status, 404);

    // A player who signed out follows the feed no more.
    bool heard = false;
    const Subscription listening = bo.friends.OnRelationshipAdded.Subscribe([&](const Relationship&) { heard = true; });
    // Copied while bo is still signed in, because the request below needs the id after the session
    // has ended.
    const std::string boId = bo.GetPlayerId();
    bo.SignOut();
    Await(ada.friends.AddFriend(boId));
    // That nothing arrives cannot be awaited, so a few frames give a stray event the chance to
    // show itself.
    Frames(4);
    EXPECT_FALSE(heard);
    EXPECT_FALSE(bo.friends.IsInitialized());
}

}  // namespace
}  // namespace sw
