/*
 * Checks how friend relationships become the actions a row offers, and how the friends page
 * redraws its list. The first test calls the mapping alone, with no engine or cloud. The page
 * tests start two signed-in cloud clients that befriend each other, open a page over one of them
 * and press the real row buttons. The call then travels through a proxy that can be told to fail,
 * and the page rebuilds its rows from the friend lists. Both clients must be friends before the
 * page opens, as the tests count on exactly one row.
 */
#include <gtest/gtest.h>

#include "../../services/ServicesFixture.h"
#include "screens/friends/UI_Friends.h"
#include "support/ExpectedErrors.h"

namespace sw {
namespace {

// The role defaults to none, which suits a friendship or a block; a friend request needs an
// explicit side to be accepted by the mapping.
Relationship Of(RelationshipType type, std::string id, MemberRole role = MemberRole::NONE) {
    return {type, {std::move(id), role}};
}

TEST(FriendActions, FollowEachRelationship) {
    // The role is the other player's side of the request: "asked" is its target, so the invitation
    // is already sent, while "asking" is its source, so the request can be accepted.
    const std::vector<Relationship> relationships{Of(RelationshipType::FRIEND, "friend"),
                                                  Of(RelationshipType::FRIEND_REQUEST, "asked", MemberRole::TARGET),
                                                  Of(RelationshipType::FRIEND_REQUEST, "asking", MemberRole::SOURCE)};
    const auto models = GetFriendsDataForUsers(relationships, {"stranger", "friend", "asked", "asking"});
    const std::pair<const char*, FriendsAction> expected[] = {{"stranger", FriendsAction::INVITE_TO_FRIENDS},
                                                              {"friend", FriendsAction::ALREADY_FRIENDS},
                                                              {"asked", FriendsAction::INVITATION_SENT},
                                                              {"asking", FriendsAction::ACCEPT_TO_FRIENDS}};
    // Comparing whole vectors proves that each player gets exactly this one action, not merely
    // that the action is among several.
    for (const auto& [id, action] : expected)
        EXPECT_EQ(models.at(id).GetFriendsActions(), std::vector<FriendsAction>{action}) << id;
    EXPECT_EQ(models.at("stranger").GetUserRelationshipType(), RelationshipType::NONE);
    EXPECT_EQ(models.at("asked").GetUserRelationshipType(), RelationshipType::FRIEND_REQUEST);

    // A block, a request without a side and a player asked for twice are not rows the screens can show.
    for (const Relationship& odd : {Of(RelationshipType::BLOCK, "x"), Of(RelationshipType::FRIEND_REQUEST, "x")})
        EXPECT_THROW(GetFriendsDataForUsers({odd}, {"x"}), std::runtime_error);
    EXPECT_THROW(GetFriendsDataForUsers({}, {"x", "x"}), std::invalid_argument);
}

// The friends page of a signed-in player who has one friend, with rows of 100 units in a column spaced 10 apart.
// The friend plays on the fixture's device; the player, on the cloud client started last, which the game's Cloud()
// finds.
struct FriendsPage : ServicesFixture {
    FriendsPage() {
        SignIn();
        me = std::make_unique<CloudServices>(engine, CloudSettings{proxy->Url(), {}, folder.Path() / "me", 10});
        Await(me->SignInAnonymously());
        Await(me->friends.Initialize());
        // Each side adds the other, and the wait below holds the test until the player's own list
        // has the friend, so a page opened afterwards finds a row to build.
        Await(device.cloud->friends.AddFriend(me->GetPlayerId()));
        Await(me->friends.AddFriend(device.cloud->GetPlayerId()));
        EXPECT_EQ(&Cloud(), me.get());
        EXPECT_TRUE(RunUntil([&] { return me->friends.GetFriends().size() == 1; }));
    }

    // Builds a row with button templates for two actions. Which of them get spawned is left to the
    // row's relationship, so a test can tell a filtered action from one that has no template.
    static Object& Row(Object* parent) {
        Object& row = Engine::Current().CreateObject("Row", parent);
        row.AddComponent<RectTransform>().SetSizeDelta({0, 100});
        auto& entry = row.AddComponent<UI_FriendsPlayerEntry>();
        Object& actions = Engine::Current().CreateObject("Actions", &row);
        entry.activitiesParent = actions.AddComponent<RectTransform>();
        for (const FriendsAction action : {FriendsAction::DELETE_FRIEND, FriendsAction::INVITE_TO_FRIENDS}) {
            entry.actionButtonTemplates[action] = [](Object* at) -> Object& {
                Object& button = Engine::Current().CreateObject("Button", at);
                button.AddComponent<RectTransform>();
                button.AddComponent<Button>();
                return button;
            };
        }
        return row;
    }

    UI_FriendsMy& Open() {
        // The page is filled in inside Instantiate so that its references, template and layout are
        // set before its creation hook runs.
        return engine.Instantiate([&]() -> UI_FriendsMy& {
            Object& page = engine.CreateObject("Page");
            page.AddComponent<RectTransform>();
            Object& content = engine.CreateObject("Content", &page);
            auto& my = page.AddComponent<UI_FriendsMy>();
            my.contentPanel = content.AddComponent<RectTransform>();
            auto& column = content.AddComponent<LinearLayout>();
            column.spacing = 10;
            column.padding.top = column.padding.bottom = 5;
            my.contentLayoutGroup = column;
            my.emptyState = engine.CreateObject("Empty", &page);
            my.playerEntryTemplate = Row;
            return my;
        });
    }
    // Rows are keyed in a map, so the first entry is the only one when the size is 1.
    static UI_FriendsPlayerEntry& OnlyRow(UI_FriendsMy& page) {
        EXPECT_EQ(page.playerEntryPanels.size(), 1u);
        return *page.playerEntryPanels.begin()->second;
    }
    static Button& RemoveButton(UI_FriendsPlayerEntry& row) {
        // The lookup throws when the row did not spawn a remove button, so a missing button fails
        // the test at this point.
        return *row.spawnedActions.at(FriendsAction::DELETE_FRIEND)->GetComponent<Button>();
    }

    std::unique_ptr<CloudServices> me;
};

TEST_F(FriendsPage, AFailedRemovalShowsTheRowsAgainAndASuccessfulOneEmptiesTheList) {
    UI_FriendsMy& page = Open();
    UI_FriendsPlayerEntry& row = OnlyRow(page);
    EXPECT_EQ(row.PlayerId(), device.cloud->GetPlayerId());
    EXPECT_EQ(row.spawnedActions.size(), 1u) << "a friend's row offers removing, and nothing else";
    // One row of 100 plus the padding of 5 above and 5 below makes 110; the spacing of 10 counts
    // only between rows, so a single row adds none.
    EXPECT_FLOAT_EQ(page.contentPanel->GetSizeDelta().y, 110);
    EXPECT_FALSE(page.emptyState->ActiveSelf());

    // The rows hide while the call runs; when it fails they come back, as the lists still stand.
    proxy->FailNext("DELETE", "/cloud/friends/friends/");
    ExpectError("The friend action for player");
    RemoveButton(row).Press();
    EXPECT_FALSE(row.GetObject().ActiveSelf());
    // The reference turns empty when the row is destroyed, which is how the test sees that the
    // page has replaced its rows. The plain reference must not be used after that.
    const Ref<UI_FriendsPlayerEntry> hidden = row;
    ASSERT_TRUE(RunUntil([&] { return !hidden; }));
    UI_FriendsPlayerEntry& again = OnlyRow(page);
    EXPECT_TRUE(again.GetObject().ActiveSelf());
    EXPECT_EQ(me->friends.GetFriends().size(), 1u);

    // The press goes to the rebuilt row, since the first one no longer exists. No failure is
    // queued now, so the call goes through.
    RemoveButton(again).Press();
    ASSERT_TRUE(RunUntil([&] { return page.playerEntryPanels.empty(); }));
    EXPECT_TRUE(me->friends.GetFriends().empty());
    // An empty list collapses to zero, without the 10 units of padding.
    EXPECT_EQ(page.contentPanel->GetSizeDelta(), Vec2(0, 0));
    EXPECT_TRUE(page.emptyState->ActiveSelf());
}

TEST_F(FriendsPage, ARowKeepsOnlyTheButtonsOfItsRelationshipAndOfItsKind) {
    UI_FriendsMy& page = Open();
    UI_FriendsPlayerEntry& row = OnlyRow(page);
    BasicFriendViewModel stranger;
    stranger.friendsActions = {FriendsAction::INVITE_TO_FRIENDS};
    // A kind of row that invites nobody drops the friend's button and shows no invitation.
    row.allowPlayerInvitation = false;
    // The row already holds the remove button from its friend. Filling it again must clear that
    // button first, and with invitations off nothing takes its place.
    row.InitializeFriendsData(stranger);
    EXPECT_TRUE(row.spawnedActions.empty());
    row.allowPlayerInvitation = true;
    row.InitializeFriendsData(stranger);
    EXPECT_EQ(row.spawnedActions.size(), 1u);
    EXPECT_TRUE(row.spawnedActions.contains(FriendsAction::INVITE_TO_FRIENDS));
}

}  // namespace
}  // namespace sw
