#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/assets/AssetCatalog.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Layout.h"
#include "screens/friends/UI_PlayerEntryWithFriendInteractions.h"

namespace sw {

// A row of the friends pages: the player's avatar in its level frame, name, level and places in the season and the
// current competition, and the friend buttons.
class UI_FriendsPlayerEntry : public UI_PlayerEntryWithFriendInteractions {
public:
    Ref<Image> avatarImage;
    Ref<Text> nicknameText;
    Ref<Text> levelText;
    Ref<Text> seasonPlaceText;
    Ref<Text> competitionPlaceText;

    // Shows the profile that the rankings told; the name as the player typed it, never as markup.
    void FillUiWithExtraData(const FriendsUiModel& model);
    void InitializeId(std::string id) { SetPlayerId(std::move(id)); }
};

// A friends page: a list of player rows built from the friends service, completed by the rankings' profiles. Its
// empty state shows while it has no rows.
class UI_Friends : public Component {
public:
    TemplateBuilder playerEntryTemplate;  // makes one UI_FriendsPlayerEntry
    Ref<LinearLayout> contentLayoutGroup;
    Ref<RectTransform> contentPanel;
    Ref<Object> emptyState;
    std::map<std::string, Ref<UI_FriendsPlayerEntry>> playerEntryPanels;
    std::vector<FriendsUiModel> viewData;

    virtual void Refresh() = 0;

    // Rows for those players, in order, each with the buttons of its first entry in viewData. The page hides its
    // rows while an action runs, and rebuilds itself after it.
    void SpawnPlayers(const std::vector<std::string>& ids);
    // Asks both rankings for the rows' profiles and places, which fill the rows as they come.
    void FillUsersData();
    void UpdateEntryData(const FriendsUiModel& entry);
    void HideSpawnedPlayers();
    void DeleteSpawnedPlayers();
    void AdjustContentSize();

protected:
    UI_FriendsPlayerEntry& MakeRow(const std::string& id);
    std::vector<std::string> ViewDataIds() const;
};

// The player's friends and their count.
class UI_FriendsMy : public UI_Friends {
public:
    Ref<Text> friendsCount;

    void Refresh() override { GetFriends(); }
    void GetFriends();

protected:
    void OnEnable() override { GetFriends(); }
};

// Requests to the player, to accept or refuse, then the player's own pending requests, to withdraw.
class UI_FriendsInvitations : public UI_Friends {
public:
    void Refresh() override { GetInvitations(); }
    void GetInvitations();

protected:
    void OnEnable() override { GetInvitations(); }
};

// Players found by a part of their name, each with the button of how the player stands with them. The last results
// stay until the next search.
class UI_FriendsSearch : public UI_Friends {
public:
    Ref<TextInput> searchInputField;
    std::size_t minNickLengthToSearch = 2;  // characters
    // Shown in the empty state before the first search and after one that found nobody.
    Ref<Text> emptyStateText;
    LocalizedText noResultsText;

    void OnSearchButton();
    void GetSearchResults(std::string text);
    void Refresh() override;
    void RecreatePlayers(const std::vector<std::string>& ids);
    void UpdateFriendsStatuses();
    std::map<std::string, BasicFriendViewModel> GetFriendsDataForUsers(const std::vector<std::string>& ids) const;
};

// The friends area's three pages, one shown at a time by its section button, which is lit while its page shows.
class UI_FriendsSections : public Component {
public:
    struct Section {
        Ref<Button> button;
        Ref<Object> page;
    };
    std::vector<Section> sections;
    Color activeColor = kWhite;
    Color inactiveColor = kWhite;
    Color activeTextColor = kWhite;
    Color inactiveTextColor = kWhite;

    void Show(std::size_t index);

protected:
    void OnCreate() override;
};

// The friends lists as data alone, with each player's relationship and both rankings' profiles; it makes no rows.
class UI_FriendsView : public Component {
public:
    std::vector<FriendsUiModel> viewData;

    void GetFriends();
    void GetInvitations();
    void GetSearchResults(std::string text);
    std::map<std::string, RelationshipType> GetUsersFriendshipStatuses(const std::vector<std::string>& ids) const;

private:
    void FillUsersData();
};

}  // namespace sw
