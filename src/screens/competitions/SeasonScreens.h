#pragma once

#include <optional>
#include <vector>

#include "protocol/GameServerModels.h"
#include "screens/competitions/CompetitionScreens.h"

// The pages of a season, the long ranking period: its number, time left, ranking and own row, and its rewards.
namespace sw {

// A row of the season ranking: place, portrait, name, level and ranking points, with the friend buttons.
class UI_SeasonPlayerEntry : public UI_PlayerEntryWithFriendInteractions {
public:
    Ref<Image> avatarImage;
    Ref<Text> placeText, nicknameText, levelText, scoreText;

    void InitializeBasicData(const UserViewModel& row);
};

// The season's number and time left, its ranking as the server sends it, numbered from 1, and the player's own row.
class UI_SeasonQualification : public FriendDataLoader {
public:
    TemplateBuilder rankingRowTemplate;  // a row with its UI_SeasonPlayerEntry
    Ref<LinearLayout> contentLayoutGroup;
    Ref<RectTransform> contentPanel;
    Ref<UI_SeasonPlayerEntry> myPlayerEntry;
    Ref<Text> seasonNumberText, seasonEndDateText;
    Ref<Object> emptyState;  // shown while the ranking has no row
    std::vector<Ref<UI_SeasonPlayerEntry>> playerEntryPanels;

    void UpdateSeasonInfo(const SeasonViewModel& season);
    void SpawnPlayers(std::vector<UserViewModel> rows);
    void UpdateFriendsStatuses();
    void SetPlayerData(const std::vector<UserViewModel>& rows);
    void AdjustContentSize();

protected:
    void OnStart() override;
};

// The season's rewards by place; the same for every player.
class UI_SeasonRewards : public UI_RewardRows {
public:
    std::optional<SeasonViewModel> seasonData;

    void FillSeasonInfoData(const SeasonViewModel& season);

protected:
    void OnCreate() override;
};

}  // namespace sw
