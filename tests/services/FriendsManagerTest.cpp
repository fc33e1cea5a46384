#include <gtest/gtest.h>

#include "ServicesFixture.h"
#include "services/FriendsManager.h"

namespace sw {
namespace {

struct FriendsManagerTest : ServicesFixture {
    // Another player, signed in on a device of their own. The game's device stays the one the manager started with.
    CloudServices& OtherPlayer() {
        const auto folder = this->folder.Path() / fmt::format("other-{}", others.size());
        others.push_back(std::make_unique<CloudServices>(engine, CloudSettings{proxy->Url(), {}, folder, 10}));
        Await(others.back()->SignInAnonymously());
        return *others.back();
    }

    std::vector<std::unique_ptr<CloudServices>> others;
};

TEST_F(FriendsManagerTest, OnlyRequestsFromOthersAreInvitations) {
    SignIn();
    CloudServices& game = *device.cloud;
    FriendsManager& manager = engine.Instantiate(
        [&]() -> FriendsManager& { return engine.CreateObject("Friends").AddComponent<FriendsManager>(); });
    EXPECT_EQ(FriendsManager::Instance.Get(), &manager);
    // Started twice, it still hears each request once.
    Await(manager.Initialize());
    Await(manager.Initialize());
    int invitations = 0;
    const Subscription subscription = manager.OnFriendInvitationReceived.Subscribe([&] { ++invitations; });

    // A request that this player sends is no invitation.
    CloudServices& asked = OtherPlayer();
    Await(game.friends.AddFriend(asked.GetPlayerId()));
    Frames(3);
    EXPECT_EQ(invitations, 0);
    EXPECT_FALSE(Saves().Has(FriendsManager::FRIENDS_NOTIFICATION_KEY));

    // Requests from others are, each of them; the key stays set.
    Await(OtherPlayer().friends.AddFriend(game.GetPlayerId()));
    ASSERT_TRUE(RunUntil([&] { return invitations == 1; }));
    EXPECT_TRUE(Saves().GetBool(FriendsManager::FRIENDS_NOTIFICATION_KEY));
    Await(OtherPlayer().friends.AddFriend(game.GetPlayerId()));
    ASSERT_TRUE(RunUntil([&] { return invitations == 2; }));
    // Accepting a friendship is none either.
    Await(asked.friends.AddFriend(game.GetPlayerId()));
    Frames(3);
    EXPECT_EQ(invitations, 2);
    EXPECT_TRUE(Saves().GetBool(FriendsManager::FRIENDS_NOTIFICATION_KEY));
}

}  // namespace
}  // namespace sw
