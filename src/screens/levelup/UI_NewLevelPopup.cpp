/*
 * Builds a table of reward rows for levels 2 to 20 and turns the rows of one level into objects
 * under two containers. Initialize refills the table before it asks RowsFor for the level, then
 * makes the rows and sizes the right panel by whether a skill row was among them. Closing destroys
 * the popup's own object.
 */
#include "screens/levelup/UI_NewLevelPopup.h"

#include "core/data/PlayerSO.h"
#include "platform/audio/AudioSystem.h"
#include "platform/ui/Kit.h"
#include "ui/framework/Widgets.h"

namespace sw {

void UI_LevelupReward::Initialize(const std::string& rewardText, const Sprite& rewardSprite) {
    rewardIcon->SetSprite(rewardSprite);
    rewardName->SetText(rewardText);
}

void UI_NewLevelPopup::FillUiElementsForLevelupPopup() {
    // Rows are appended below, so without the clear a second call would list every reward twice.
    uiGainedElementsForLevels.clear();
    const auto text = [](const LocalizedText& key) { return ui::Translate(key); };
    // Only the unlock cards carry the skill flag; the level-up cards below leave it false and so
    // land in the general list.
    const Row technicalUnlock{text(technicalSkillUnlockCardTranslatedTitle), technicalSkillUnlockCardSprite, true};
    const Row practicalUnlock{text(practicalSkillUnlockCardTranslatedTitle), practicalSkillUnlockCardSprite, true};
    const Row map{text(mapTranslatedTitle), mapSprite};
    const Row avatar{text(avatarTranslatedTitle), avatarSprite};
    for (int level = 2; level <= 20; ++level) {
        std::vector<Row>& rows = uiGainedElementsForLevels[level];
        const auto& gold = playerSO->goldForLevel;
        const std::size_t index = static_cast<std::size_t>(level - 2);
        // The gold list starts at level 2: level 2 reads entry 0 and level 20 entry 18. A list
        // that is too short gives "x0" instead of a read past its end.
        rows.push_back({fmt::format("x{}", index < gold.size() ? gold[index] : 0), goldSprite});
        rows.push_back({text(technicalSkillLevelupCardTranslatedTitle), technicalSkillLevelupCardSprite});
        rows.push_back({text(practicalSkillLevelupCardTranslatedTitle), practicalSkillLevelupCardSprite});
        switch (level) {
            case 2:
                rows.insert(rows.end(), {{text(spinningTranslatedTitle), spinningSprite},
                                         {text(basicBoatTranslatedTitle), basicBoatSprite},
                                         map,
                                         avatar,
                                         technicalUnlock,
                                         practicalUnlock});
                break;
            case 3:
            case 5: rows.insert(rows.end(), {technicalUnlock, practicalUnlock}); break;
            case 4: rows.push_back(map); break;
            case 6: rows.insert(rows.end(), {map, avatar}); break;
            case 7: rows.push_back(technicalUnlock); break;
            case 9: rows.insert(rows.end(), {map, technicalUnlock}); break;
            case 10:
            case 15:
            case 20: rows.push_back(avatar); break;
            default: break;
        }
    }
}

const std::vector<UI_NewLevelPopup::Row>& UI_NewLevelPopup::RowsFor(int level) const {
    // The result is a reference, so the empty list has to outlive the call. Levels outside the
    // table, such as 1 or 21, get it, and find adds no entry for them.
    static const std::vector<Row> none;
    const auto found = uiGainedElementsForLevels.find(level);
    return found == uiGainedElementsForLevels.end() ? none : found->second;
}

void UI_NewLevelPopup::Initialize(int level) {
    FillUiElementsForLevelupPopup();
    currentLevelUiText->SetText(fmt::to_string(level));
    previousLevelUiText->SetText(fmt::to_string(level - 1));
    nextLevelUiText->SetText(fmt::to_string(level + 1));
    // The last level has no successor, so its number is hidden after being set.
    if (level == playerSO->MaxLevel()) nextLevelUiText->GetObject().SetActive(false);

    bool anySkill = false;
    for (const Row& row : RowsFor(level)) {
        // Remembers whether any row went to the skill list. Level 7 has a technical unlock and
        // gets the tall panel; level 8 has only gold and the two level-up cards and gets the low
        // one.
        anySkill = anySkill || row.skill;
        RectTransform& parent = row.skill ? *skillRewardsContainer : *rewardsContainer;
        Object& made = Engine::Current().Instantiate(
            [&]() -> Object& { return (row.skill ? skillRewardTemplate : rewardTemplate)(&parent.GetObject()); });
        if (auto* reward = made.GetComponent<UI_LevelupReward>()) reward->Initialize(row.text, row.sprite);
    }
    LayoutRebuilderInvoker::InvokeLayoutRebuild(*rewardsContainer);
    lineBreak->SetActive(anySkill);
    const float height = anySkill ? rightPanelWithSkillRewardsHeight : rightPanelNoSkillRewardsHeight;
    rightPanel->SetSizeDelta({rightPanel->GetSizeDelta().x, height});
    if (anySkill) LayoutRebuilderInvoker::InvokeLayoutRebuild(*skillRewardsContainer);
}

void UI_NewLevelPopup::CloseButtonEventHandler() {
    PlayClick();
    Engine::Current().Destroy(GetObject());
}

}  // namespace sw
