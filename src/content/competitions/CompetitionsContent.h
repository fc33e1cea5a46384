#pragma once

#include "common/AssetKey.h"
#include "screens/menu/NavigationBar.h"

namespace sw {
class Object;
}

namespace sw::content {

inline const AssetReference kCompetitionRulesPage{"menu/competitions/rules"};
inline const AssetReference kCompetitionRankingPage{"menu/competitions/ranking"};
inline const AssetReference kCompetitionRewardsPage{"menu/competitions/rewards"};
inline const AssetReference kCompetitionFishPage{"menu/competitions/fish"};
inline const AssetReference kSeasonRankingPage{"menu/seasons/ranking"};
inline const AssetReference kSeasonRewardsPage{"menu/seasons/rewards"};
inline const AssetReference kSeasonFishPage{"menu/seasons/fish"};
inline const AssetReference kPersonalRecordsPage{"menu/profile/records"};

// The tabs of the competition: its rules first, whose page makes it the active one, then ranking, rewards and fish.
NavigationTabGroupSO CompetitionsTabGroup();

// The menu's panel of the current competition, and the check for won rewards that the menu's start runs.
void AddCompetitionsToMenu(Object& menuScreen);

// The competition and season pages, the record pages, the reward popups, and the competition widget of every level.
void RegisterCompetitionsContent();

}  // namespace sw::content
