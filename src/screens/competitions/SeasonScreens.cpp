/*
 * Fills the season pages from the server's answers. The ranking page sends three separate requests
 * when it starts, and each answer fills its own part, so none of them relies on another having
 * come first. The ranking rows and the player's own row go through the same InitializeBasicData,
 * but only the ranking rows are numbered here. The rewards page asks for the season info itself
 * and passes the rewards on to its base class.
 */
#include "screens/competitions/SeasonScreens.h"

#include <fmt/format.h>

#include "core/data/PlayerAvatarSO.h"
#include "screens/competitions/RankingList.h"
#include "services/GameServerApi.h"

namespace sw {

void UI_SeasonPlayerEntry::InitializeBasicData(const UserViewModel& row) {
    // Without points a row has no place yet: at 0 points both place and score show "-", even if
    // Rank holds a number.
    const bool ranked = row.RankingPoints > 0;
    placeText->SetText(ranked ? fmt::to_string(row.Rank) : RankingList::kMissing);
    // Another player's name is shown as it is, never as markup.
    nicknameText->SetPlainText(row.Nickname);
    scoreText->SetText(ranked ? fmt::to_string(row.RankingPoints) : RankingList::kMissing);
    levelText->SetText(fmt::to_string(row.Level));
    if (playerAvatarSO && avatarImage) avatarImage->SetSprite(playerAvatarSO->GetAvatarSpriteForId(row.AvatarId));
    SetAvatarFrame(row.Level);
    SetPlayerId(row.UnityId);
}

void UI_SeasonQualification::OnStart() {
    SeasonsApiService::GetSeasonInfo(
        [this](const std::optional<SeasonViewModel>& season) {
            // No season in the answer leaves the number and the time left as they are.
            if (season) UpdateSeasonInfo(*season);
        },
        {}, GetGuard());
    SeasonsApiService::GetSeasonGlobalRanking([this](const std::vector<UserViewModel>& rows) { SpawnPlayers(rows); },
                                              {}, GetGuard());
    SeasonsApiService::GetUsersSeasonRanking(
        {}, [this](const std::vector<UserViewModel>& rows) { SetPlayerData(rows); }, {}, GetGuard());
}

void UI_SeasonQualification::UpdateSeasonInfo(const SeasonViewModel& season) {
    seasonNumberText->SetText(fmt::to_string(season.SeasonNumber));
    seasonEndDateText->SetText(RankingList::FormatTimeLeft(UtcNow(), season.EndDateUtc, "m"));
}

// Adds to the rows already there and clears none; OnStart asks for the ranking once. The rows are
// taken by value because their ranks are rewritten below.
void UI_SeasonQualification::SpawnPlayers(std::vector<UserViewModel> rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Object& made =
            Engine::Current().Instantiate([&]() -> Object& { return rankingRowTemplate(&contentPanel->GetObject()); });
        auto* row = made.GetComponent<UI_SeasonPlayerEntry>();
        if (!row) continue;
        Listen(row->OnAfterActionButtonClicked, [this] { UpdateFriendsStatuses(); });
        // The place is the position in the server's order, not the rank it sent: index 0 becomes
        // 1. It must be set before InitializeBasicData, which reads it.
        rows[i].Rank = static_cast<std::int32_t>(i) + 1;
        row->InitializeBasicData(rows[i]);
        playerEntryPanels.emplace_back(*row);
    }
    // The friend buttons and the content size depend on the full list, so both wait until the loop
    // has ended.
    UpdateFriendsStatuses();
    AdjustContentSize();
}

void UI_SeasonQualification::UpdateFriendsStatuses() {
    CompetitionScreens::ApplyFriendActions(*this, playerEntryPanels);
}

void UI_SeasonQualification::SetPlayerData(const std::vector<UserViewModel>& rows) {
    // An empty answer leaves the own row as it is.
    if (rows.empty() || !myPlayerEntry) return;
    // The own row keeps the server's Rank, since its position in this answer says nothing about
    // its place.
    myPlayerEntry->InitializeBasicData(rows.front());
}

void UI_SeasonQualification::AdjustContentSize() {
    RankingList::AdjustContentSize(contentPanel, playerEntryPanels, false, emptyState);
}

void UI_SeasonRewards::OnCreate() {
    SeasonsApiService::GetSeasonInfo(
        [this](const std::optional<SeasonViewModel>& season) {
            if (season) FillSeasonInfoData(*season);
        },
        {}, GetGuard());
}

void UI_SeasonRewards::FillSeasonInfoData(const SeasonViewModel& season) {
    seasonData = season;
    ShowRewards(season.Rewards);
}

}  // namespace sw
