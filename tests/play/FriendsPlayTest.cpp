#include <gtest/gtest.h>

#include "DriveProcess.h"

namespace sw {
namespace {

// A player row as shown: the name, and the friend buttons beside it.
struct ShownRow {
    std::string nickname;
    std::vector<std::string> buttons;
};

// Two anglers on one backend, each in the friends area of the main menu.
struct TwoAnglers : testing::Test {
    SharedServer server;
    std::unique_ptr<DriveProcess> alice = server.StartGame("alice");
    std::unique_ptr<DriveProcess> bob = server.StartGame("bob");

    static void OpenFriends(DriveProcess& game, const std::string& section) {
        game.Tap("Buttons/Friends");
        game.Run("step 1");
        game.Tap("Sections/" + section);
        game.Run("step 0.5");
    }
    // The rows of a friends section in their order.
    static std::vector<ShownRow> Rows(DriveProcess& game, const std::string& section) {
        std::vector<ShownRow> rows;
        const auto answer = game.Run("ui");
        for (const auto& element : answer["elements"]) {
            const std::string path = element["path"];
            if (path.find(section + "/Body/List/Content/FriendRow/") == std::string::npos) continue;
            if (path.ends_with("FriendRow/Nickname")) rows.push_back({element["text"], {}});
            const auto button = path.find("/Actions/");
            if (button != std::string::npos && !rows.empty() && path.find('/', button + 9) == std::string::npos)
                rows.back().buttons.push_back(path.substr(button + 9));
        }
        return rows;
    }
    // The friends and invitations pages read the service's lists each time they show: shows the page again until
    // the backend's feed has brought the rows.
    static std::vector<ShownRow> ReopenForRows(DriveProcess& game, const std::string& section, std::size_t count) {
        const std::string other = section == "MyFriends" ? "Invitations" : "MyFriends";
        for (int tries = 0; tries < 20 && Rows(game, section + "Page").size() != count; ++tries) {
            game.Tap("Sections/" + other);
            game.Run("step 1");
            game.Tap("Sections/" + section);
            game.Run("step 0.5");
        }
        return WaitForRows(game, section + "Page", count);
    }
    static std::vector<ShownRow> WaitForRows(DriveProcess& game, const std::string& section, std::size_t count) {
        for (int i = 0; i < 40; ++i) {
            if (auto rows = Rows(game, section); rows.size() == count) return rows;
            game.Run("step 0.5");
        }
        return Rows(game, section);
    }
};

TEST_F(TwoAnglers, FindEachOtherByNameAndBecomeFriends) {
    const std::string aliceName = "Alice Reedbank";
    const std::string bobName = "Bob Brookside";
    for (auto [game, name] : {std::pair{alice.get(), aliceName}, {bob.get(), bobName}}) {
        game->Run("settle");
        game->Tap("PlayerPanel/Player");
        game->Run("step 1");
        game->Tap("RenameRow/Rename");
        game->Run("step 0.3");
        game->Run("type " + name);
        game->Tap("Actions/Confirm");
        ASSERT_TRUE(game->StepUntilShown("Identity/Name", name));
        game->Run("back");
        game->Run("step 1");
    }

    // Searching one's own name finds one's own row, which offers nothing.
    OpenFriends(*bob, "Search");
    bob->Type("SearchPage/Heading/Field", "Brookside");
    bob->Tap("SearchButton");
    auto own = WaitForRows(*bob, "SearchPage", 1);
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0].nickname, bobName);
    EXPECT_TRUE(own[0].buttons.empty());

    // One letter sends nothing; part of a name finds the other angler.
    OpenFriends(*alice, "Search");
    alice->Type("SearchPage/Heading/Field", "B");
    alice->Tap("SearchButton");
    alice->Run("step 1");
    EXPECT_TRUE(Rows(*alice, "SearchPage").empty());
    EXPECT_FALSE(alice->Element("SearchPage/Body/EmptyState/Text").is_null());
    alice->Type("SearchPage/Heading/Field", "ob brook");
    alice->Tap("SearchButton");
    auto found = WaitForRows(*alice, "SearchPage", 1);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].nickname, bobName);
    ASSERT_EQ(found[0].buttons, std::vector<std::string>{"InviteButton"});

    // Inviting turns the row's button into the pending one, and nothing of the old relationship stays.
    alice->Tap("FriendRow/Actions/InviteButton");
    ASSERT_TRUE(alice->StepUntilShown("FriendRow/Actions/WithdrawButton"));
    found = Rows(*alice, "SearchPage");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].buttons, std::vector<std::string>{"WithdrawButton"});

    // The request reaches the other game, whose invitations offer accepting and refusing it.
    bob->Tap("Sections/Invitations");
    auto invitations = ReopenForRows(*bob, "Invitations", 1);
    ASSERT_EQ(invitations.size(), 1u);
    EXPECT_EQ(invitations[0].nickname, aliceName);
    EXPECT_EQ(invitations[0].buttons, (std::vector<std::string>{"AcceptButton", "RefuseButton"}));
    bob->Tap("FriendRow/Actions/AcceptButton");
    ASSERT_TRUE(bob->StepUntilShown("InvitationsPage/Body/EmptyState/Text"));
    EXPECT_TRUE(Rows(*bob, "InvitationsPage").empty());
    bob->Tap("Sections/MyFriends");
    auto friends = WaitForRows(*bob, "MyFriendsPage", 1);
    ASSERT_EQ(friends.size(), 1u);
    EXPECT_EQ(friends[0].nickname, aliceName);
    EXPECT_EQ(friends[0].buttons, std::vector<std::string>{"RemoveButton"});
    EXPECT_EQ(bob->Element("CountBadge/Count")["text"], "1");

    // The first angler's list follows once the backend's feed tells of the friendship; the page reads it anew each
    // time it shows.
    friends = ReopenForRows(*alice, "MyFriends", 1);
    ASSERT_EQ(friends.size(), 1u);
    EXPECT_EQ(friends[0].nickname, bobName);
    EXPECT_EQ(alice->Element("CountBadge/Count")["text"], "1");
    EXPECT_EQ(alice->Run("state")["errors"], 0);
    EXPECT_EQ(bob->Run("state")["errors"], 0);
}

}  // namespace
}  // namespace sw
