#pragma once

#include "common/AssetKey.h"
#include "platform/async/Task.h"
#include "platform/data/DataAsset.h"
#include "platform/scene/Component.h"

namespace sw {

class PlayerSO;

// Answers a level gained with the level-up popup and the level's rewards: its gold, skill cards, avatars, and the
// "new" marks of the skills and map buttons. It keeps no record of what it granted, so a level announced twice is
// rewarded twice. One lives in every level.
class LevelingController : public Component {
public:
    // Local keys of the "new" marks.
    static constexpr const char* SKILLS_UNVISITED_SAVE_KEY = "SKILLS_UNVISITED_SAVE_KEY";
    static constexpr const char* MAP_BUTTON_HIGHLIGHT_SAVE_KEY = "MAP_BUTTON_HIGHLIGHT_SAVE_KEY";
    static constexpr const char* goldRemoteId = "CURRENCY";

    DataRef<PlayerSO> playerSO;
    AssetReference newLevelPopup;

    Task<> LevelGainedEventHandler(int newLevel);
    void MockShowPopup();

protected:
    void OnStart() override;

private:
    Task<> ShowPopup(int level);
};

}  // namespace sw
