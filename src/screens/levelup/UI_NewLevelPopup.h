#pragma once

#include <map>
#include <string>
#include <vector>

#include "common/AssetKey.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/data/DataAsset.h"
#include "platform/scene/Component.h"
#include "platform/ui/Graphic.h"

namespace sw {

class PlayerSO;

// One row of the level-up popup: a picture and what it stands for.
class UI_LevelupReward : public Component {
public:
    Ref<Image> rewardIcon;
    Ref<Text> rewardName;

    void Initialize(const std::string& rewardText, const Sprite& rewardSprite);
};

// The popup shown when a level was gained: the new level between the one before and the one after, and what the
// level brings, with skill cards in a list of their own.
class UI_NewLevelPopup : public Component {
public:
    struct Row {
        std::string text;
        Sprite sprite;
        bool skill = false;  // a skill-card row, listed apart
    };

    DataRef<PlayerSO> playerSO;
    Ref<Text> currentLevelUiText, previousLevelUiText, nextLevelUiText;
    Ref<RectTransform> rewardsContainer, skillRewardsContainer;
    TemplateBuilder rewardTemplate, skillRewardTemplate;  // each makes one row with its UI_LevelupReward
    Ref<RectTransform> rightPanel;
    Ref<Object> lineBreak;
    float rightPanelNoSkillRewardsHeight = 420;
    float rightPanelWithSkillRewardsHeight = 640;
    LocalizedText technicalSkillLevelupCardTranslatedTitle = "LevelUp/TECHNICAL_LEVELUP_CARD";
    LocalizedText practicalSkillLevelupCardTranslatedTitle = "LevelUp/PRACTICAL_LEVELUP_CARD";
    LocalizedText technicalSkillUnlockCardTranslatedTitle = "LevelUp/TECHNICAL_UNLOCK_CARD";
    LocalizedText practicalSkillUnlockCardTranslatedTitle = "LevelUp/PRACTICAL_UNLOCK_CARD";
    LocalizedText mapTranslatedTitle = "LevelUp/NEW_MAP";
    LocalizedText avatarTranslatedTitle = "LevelUp/NEW_AVATAR";
    LocalizedText spinningTranslatedTitle = "LevelUp/SPINNING";
    LocalizedText basicBoatTranslatedTitle = "LevelUp/BASIC_BOAT";
    Sprite goldSprite = "icons/currencies/gold";
    Sprite technicalSkillLevelupCardSprite = "screens/card-technical";
    Sprite practicalSkillLevelupCardSprite = "screens/card-practical";
    Sprite technicalSkillUnlockCardSprite = "screens/card-technical-unlock";
    Sprite practicalSkillUnlockCardSprite = "screens/card-practical-unlock";
    Sprite mapSprite = "screens/map";
    Sprite avatarSprite = "screens/avatar";
    Sprite spinningSprite = "screens/spinning";
    Sprite basicBoatSprite = "screens/boat";
    std::map<std::int32_t, std::vector<Row>> uiGainedElementsForLevels;

    // Fills the popup for the new level; its rows are made at once.
    void Initialize(int level);
    void FillUiElementsForLevelupPopup();
    void CloseButtonEventHandler();
    // The rows of each level's rewards, as the levelling grants them.
    const std::vector<Row>& RowsFor(int level) const;

private:
};

}  // namespace sw
