#pragma once

#include "common/AssetKey.h"

namespace sw::content {

inline const AssetReference kDailyQuestsPage{"menu/quests/daily"};
inline const AssetReference kWeeklyQuestsPage{"menu/quests/weekly"};
inline const AssetReference kSkillsPage{"menu/profile/skills"};
inline const AssetReference kAchievementsPage{"menu/profile/achievements"};
inline const AssetReference kSkillsResetPopup{"skills/reset-popup"};
inline const AssetReference kQuestsCompletedMarker{"quests/all-claimed"};

// The player's progress: the quest pages of the menu and the quest bar of every level, the skills screen with its
// reset popup, and the achievements screen.
void RegisterProgressContent();

}  // namespace sw::content
