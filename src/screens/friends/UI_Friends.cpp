/*
 * Builds the friends pages: friends, invitations and search, plus a view that holds the same data
 * without rows. Each load first fills viewData, then makes the rows, then asks the season and
 * competition rankings, whose answers arrive later and are matched to entries by player id. On the
 * row pages playerEntryPanels maps each id to its row, so an answer can update the entry and then
 * its row. A friend action ends in a rebuild on the friends and invitations pages, while the
 * search page only renews the buttons. UI_FriendsSections switches between the pages.
 */
#include "screens/friends/UI_Friends.h"

#include <fmt/format.h>

#include "core/data/PlayerAvatarSO.h"
#include "platform/audio/AudioSystem.h"
#include "platform/cloud/CloudServices.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Kit.h"
#include "screens/hud/HudNavigation.h"
#include "services/GameServerApi.h"
#include "ui/framework/ListContent.h"

namespace sw {
namespace {

// Copies the season ranking's profiles into the entries of the same players; calls back for each one filled.
template <class Filled>
void ApplySeasonRanking(std::vector<FriendsUiModel>& entries, const std::vector<UserViewModel>& users, bool copyId,
                        Filled filled) {
    // Users without an entry are passed over, so an answer that arrives after viewData was rebuilt
    // touches only players still listed.
    for (const UserViewModel& user : users) {
        for (FriendsUiModel& entry : entries) {
            if (entry.ServicesId != user.UnityId) continue;
            if (copyId) entry.ServicesId = user.UnityId;
            entry.Nickname = user.Nickname;
            entry.AvatarId = user.AvatarId;
            entry.Level = user.Level;
            entry.RankingPoints = user.RankingPoints;
            entry.SeasonRank = user.Rank;
            filled(entry);
        }
    }
}

// Writes only the competition place, while the season ranking writes the profile and season place,
// so the two answers can arrive in either order without overwriting each other.
template <class Filled>
void ApplyCompetitionRanking(std::vector<FriendsUiModel>& entries, const std::vector<UserCompetitionRankingModel>& rows,
                             Filled filled) {
    for (const UserCompetitionRankingModel& row : rows) {
        for (FriendsUiModel& entry : entries) {
            if (entry.ServicesId != row.UnityId) continue;
            entry.CompetitionRank = row.Place;
            filled(entry);
        }
    }
}

// Nickname, level and places stay at their defaults until the rankings answer.
FriendsUiModel Entry(const std::string& id, RelationshipType type, std::vector<FriendsAction> actions) {
    FriendsUiModel entry;
    entry.ServicesId = id;
    entry.userRelationshipType = type;
    entry.friendsActions = std::move(actions);
    return entry;
}

// Counts UTF-8 characters by leaving out continuation bytes, whose top two bits are 10. "é" is C3
// A9: C3 masked with C0 gives C0 and counts, A9 gives 80 and does not, so two bytes make one
// character.
std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

}  // namespace

// --- Rows ---

void UI_FriendsPlayerEntry::FillUiWithExtraData(const FriendsUiModel& model) {
    // Names are typed by players, so they go in as plain text, where markup in a name has no
    // effect.
    if (nicknameText) nicknameText->SetPlainText(model.Nickname);
    if (levelText) levelText->SetText(fmt::to_string(model.Level));
    if (avatarImage && playerAvatarSO) avatarImage->SetSprite(playerAvatarSO->GetAvatarSpriteForId(model.AvatarId));
    // Every call writes all the fields, so a place whose ranking has not answered yet reads 0.
    if (seasonPlaceText) seasonPlaceText->SetText(fmt::to_string(model.SeasonRank));
    if (competitionPlaceText) competitionPlaceText->SetText(fmt::to_string(model.CompetitionRank));
    SetAvatarFrame(model.Level);
}

// --- Pages ---

UI_FriendsPlayerEntry& UI_Friends::MakeRow(const std::string& id) {
    // Needs contentPanel and playerEntryTemplate to be set, and the template must put a
    // UI_FriendsPlayerEntry on the object it returns, because the component is dereferenced
    // unchecked.
    Object& made =
        Engine::Current().Instantiate([&]() -> Object& { return playerEntryTemplate(&contentPanel->GetObject()); });
    auto& row = *made.GetComponent<UI_FriendsPlayerEntry>();
    row.SetPlayerId(id);
    // Registered by id, which is how UpdateEntryData finds the row when a ranking answers.
    playerEntryPanels[id] = row;
    return row;
}

std::vector<std::string> UI_Friends::ViewDataIds() const {
    std::vector<std::string> ids;
    for (const FriendsUiModel& entry : viewData) ids.push_back(entry.ServicesId);
    return ids;
}

void UI_Friends::SpawnPlayers(const std::vector<std::string>& ids) {
    // The handlers hold this reference and test it before use, because the page can be gone when
    // an action ends.
    const Ref<UI_Friends> page = *this;
    for (const std::string& id : ids) {
        UI_FriendsPlayerEntry& row = MakeRow(id);
        // The rows are only hidden here and stay in the map, so the refresh after the action can
        // still find and destroy them.
        row.Listen(row.OnBeforeActionButtonClicked, [page] {
            if (page) page->HideSpawnedPlayers();
        });
        row.Listen(row.OnAfterActionButtonClicked, [page] {
            if (page) page->Refresh();
        });
        // The buttons come from viewData, so it has to be filled before this call; an id without
        // an entry gets a row whose buttons are not set up.
        for (const FriendsUiModel& entry : viewData) {
            if (entry.ServicesId != id) continue;
            row.InitializeFriendsData(entry);
            break;
        }
    }
    AdjustContentSize();
}

void UI_Friends::FillUsersData() {
    const std::vector<std::string> ids = ViewDataIds();
    // An empty list would ask for the player's own row, which no entry matches.
    if (ids.empty()) return;
    // Both requests go out together and neither waits for the other. No error handler is passed,
    // so after a failure the rows keep the values they have.
    SeasonsApiService::GetUsersSeasonRanking(
        ids,
        [this](const std::vector<UserViewModel>& users) {
            // The entry is completed first and its row redrawn from it, so viewData stays the
            // source of what a row shows.
            ApplySeasonRanking(viewData, users, false, [this](const FriendsUiModel& entry) { UpdateEntryData(entry); });
        },
        nullptr, GetGuard());
    CompetitionsApiService::GetUsersCompetitionRanking(
        ids,
        [this](const std::vector<UserCompetitionRankingModel>& rows) {
            ApplyCompetitionRanking(viewData, rows, [this](const FriendsUiModel& entry) { UpdateEntryData(entry); });
        },
        nullptr, GetGuard());
}

void UI_Friends::UpdateEntryData(const FriendsUiModel& entry) {
    const auto row = playerEntryPanels.find(entry.ServicesId);
    // The row may be missing or already destroyed by the time an answer comes; the entry is still
    // updated.
    if (row != playerEntryPanels.end() && row->second) row->second->FillUiWithExtraData(entry);
}

void UI_Friends::HideSpawnedPlayers() {
    for (auto& [id, row] : playerEntryPanels) {
        if (row) row->GetObject().SetActive(false);
    }
}

void UI_Friends::DeleteSpawnedPlayers() {
    for (auto& [id, row] : playerEntryPanels) {
        if (row) Engine::Current().Destroy(row->GetObject());
    }
    // Cleared before the size is adjusted, so the empty state appears and the panel shrinks to
    // nothing until new rows are made.
    playerEntryPanels.clear();
    AdjustContentSize();
}

void UI_Friends::AdjustContentSize() {
    // Comes before the panel check, so the empty state is right even on a page without a content
    // panel.
    if (emptyState) emptyState->SetActive(playerEntryPanels.empty());
    if (!contentPanel) return;
    if (playerEntryPanels.empty()) {
        contentPanel->SetSizeDelta({0, 0});
        return;
    }
    std::vector<RectTransform*> rows;
    for (const auto& [id, row] : playerEntryPanels) {
        // Rows destroyed elsewhere leave an empty reference in the map and take no part in the
        // height.
        if (row) rows.push_back(row->GetComponent<RectTransform>());
    }
    AdjustVerticalListSize(*contentPanel, rows);
}

void UI_FriendsMy::GetFriends() {
    viewData.clear();
    for (const Relationship& relationship : Cloud().friends.GetFriends())
        viewData.push_back(Entry(relationship.member.id, RelationshipType::FRIEND, {FriendsAction::DELETE_FRIEND}));
    if (friendsCount) friendsCount->SetText(fmt::to_string(viewData.size()));
    // Old rows go only after viewData is rebuilt, and new ones read their buttons from it. The
    // rankings come last, since their answers look up the new rows.
    DeleteSpawnedPlayers();
    SpawnPlayers(ViewDataIds());
    FillUsersData();
}

void UI_FriendsInvitations::GetInvitations() {
    viewData.clear();
    const Friends& friends = Cloud().friends;
    // Incoming requests are added first, and rows are made in viewData order, so those waiting for
    // an answer stand above the player's own.
    for (const Relationship& relationship : friends.GetIncomingFriendRequests()) {
        viewData.push_back(Entry(relationship.member.id, RelationshipType::FRIEND_REQUEST,
                                 {FriendsAction::ACCEPT_TO_FRIENDS, FriendsAction::REFUSE_INVITATION}));
    }
    for (const Relationship& relationship : friends.GetOutgoingFriendRequests()) {
        viewData.push_back(
            Entry(relationship.member.id, RelationshipType::FRIEND_REQUEST, {FriendsAction::INVITATION_SENT}));
    }
    DeleteSpawnedPlayers();
    SpawnPlayers(ViewDataIds());
    FillUsersData();
}

void UI_FriendsSearch::OnSearchButton() {
    PlayClick();
    if (!searchInputField) return;
    const std::string text = searchInputField->GetValue();
    // Measured in characters, not bytes: with the default minimum of 2, a single "é" is too short
    // although it takes two bytes.
    if (CharacterCount(text) >= minNickLengthToSearch) GetSearchResults(text);
}

void UI_FriendsSearch::GetSearchResults(std::string text) {
    UsersApiService::GetUsersMatchingSearchPrompt(
        std::move(text),
        [this](const std::vector<UserViewModel>& users) {
            // The old results stay until the answer is here, then entries and ids are rebuilt
            // together in the order received.
            viewData.clear();
            std::vector<std::string> ids;
            for (const UserViewModel& user : users) {
                FriendsUiModel entry;
                entry.ServicesId = user.UnityId;
                viewData.push_back(std::move(entry));
                ids.push_back(user.UnityId);
            }
            // Set after each answer, but seen only when no rows are made, as the empty state is
            // hidden otherwise.
            if (emptyStateText && noResultsText) emptyStateText->SetText(ui::Translate(noResultsText));
            RecreatePlayers(ids);
        },
        nullptr, GetGuard());
}

void UI_FriendsSearch::Refresh() {
    if (searchInputField) GetSearchResults(searchInputField->GetValue());
}

void UI_FriendsSearch::RecreatePlayers(const std::vector<std::string>& ids) {
    // Expects viewData to hold the same players already, because the button update and the ranking
    // requests below take their ids from it.
    DeleteSpawnedPlayers();
    const Ref<UI_FriendsSearch> page = *this;
    for (const std::string& id : ids) {
        UI_FriendsPlayerEntry& row = MakeRow(id);
        // Unlike the other pages, an action does not search again: the rows stay and only their
        // buttons are renewed.
        row.Listen(row.OnAfterActionButtonClicked, [page] {
            if (page) page->UpdateFriendsStatuses();
        });
    }
    UpdateFriendsStatuses();
    AdjustContentSize();
    FillUsersData();
}

void UI_FriendsSearch::UpdateFriendsStatuses() {
    const auto models = GetFriendsDataForUsers(ViewDataIds());
    const std::string& self = Cloud().GetPlayerId();
    for (auto& [id, row] : playerEntryPanels) {
        // The search can find the signed-in player too; that row is given no friend buttons.
        if (!row || id == self) continue;
        const auto model = models.find(id);
        if (model != models.end()) row->InitializeFriendsData(model->second);
    }
}

std::map<std::string, BasicFriendViewModel> UI_FriendsSearch::GetFriendsDataForUsers(
    const std::vector<std::string>& ids) const {
    return sw::GetFriendsDataForUsers(Cloud().friends.GetRelationships(), ids);
}

// --- Sections ---

void UI_FriendsSections::OnCreate() {
    for (std::size_t i = 0; i < sections.size(); ++i) {
        // The index is captured by value, so each button keeps its own section after the loop
        // ends.
        if (sections[i].button)
            Listen(sections[i].button->onClick, [this, i] {
                PlayClick();
                Show(i);
            });
    }
    // Sets a defined start: the first page open, the others closed, and the button colours to
    // match.
    Show(0);
}

void UI_FriendsSections::Show(std::size_t index) {
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const Section& section = sections[i];
        // Every section is visited, so opening one page closes the rest. An index past the end
        // would close them all.
        if (section.page) section.page->SetActive(i == index);
        if (!section.button) continue;
        if (section.button->targetGraphic)
            section.button->targetGraphic->color = i == index ? activeColor : inactiveColor;
        if (Text* label = section.button->GetObject().GetComponentInChildren<Text>())
            label->color = i == index ? activeTextColor : inactiveTextColor;
    }
}

// --- The data-only view ---

void UI_FriendsView::GetFriends() {
    viewData.clear();
    for (const Relationship& relationship : Cloud().friends.GetFriends())
        viewData.push_back(Entry(relationship.member.id, relationship.type, {}));
    FillUsersData();
}

void UI_FriendsView::GetInvitations() {
    viewData.clear();
    const Friends& friends = Cloud().friends;
    for (const Relationship& relationship : friends.GetIncomingFriendRequests())
        viewData.push_back(Entry(relationship.member.id, relationship.type, {}));
    for (const Relationship& relationship : friends.GetOutgoingFriendRequests())
        viewData.push_back(Entry(relationship.member.id, relationship.type, {}));
    FillUsersData();
}

void UI_FriendsView::GetSearchResults(std::string text) {
    UsersApiService::GetUsersMatchingSearchPrompt(
        std::move(text),
        [this](const std::vector<UserViewModel>& users) {
            std::vector<std::string> ids;
            for (const UserViewModel& user : users) ids.push_back(user.UnityId);
            // Taken before viewData is rebuilt. Each id asked for gets a status, so the at call
            // below cannot fail.
            const auto statuses = GetUsersFriendshipStatuses(ids);
            viewData.clear();
            for (const std::string& id : ids) viewData.push_back(Entry(id, statuses.at(id), {}));
            FillUsersData();
        },
        nullptr, GetGuard());
}

std::map<std::string, RelationshipType> UI_FriendsView::GetUsersFriendshipStatuses(
    const std::vector<std::string>& ids) const {
    std::map<std::string, RelationshipType> statuses;
    // Seeds strangers with NONE; the loop below overwrites only the players asked for. For ids a
    // and b with b a friend, the result is a NONE, b FRIEND.
    for (const std::string& id : ids) statuses[id] = RelationshipType::NONE;
    for (const Relationship& relationship : Cloud().friends.GetRelationships()) {
        const auto status = statuses.find(relationship.member.id);
        if (status != statuses.end()) status->second = relationship.type;
    }
    return statuses;
}

void UI_FriendsView::FillUsersData() {
    std::vector<std::string> ids;
    for (const FriendsUiModel& entry : viewData) ids.push_back(entry.ServicesId);
    if (ids.empty()) return;
    SeasonsApiService::GetUsersSeasonRanking(
        ids,
        [this](const std::vector<UserViewModel>& users) { ApplySeasonRanking(viewData, users, true, [](auto&) {}); },
        nullptr, GetGuard());
    CompetitionsApiService::GetUsersCompetitionRanking(
        ids,
        [this](const std::vector<UserCompetitionRankingModel>& rows) {
            ApplyCompetitionRanking(viewData, rows, [](auto&) {});
        },
        nullptr, GetGuard());
}

}  // namespace sw
