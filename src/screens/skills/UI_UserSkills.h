#pragma once

#include <array>
#include <vector>

#include "common/AssetKey.h"
#include "core/persistence/PlayerSaveData.h"
#include "platform/async/Event.h"
#include "platform/async/Task.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphic.h"
#include "ui/framework/ShowHide.h"
#include "ui/framework/Widgets.h"

namespace sw {

class PlayerSO;
class PlayerCloudSaveData;
class UI_UserSkillsTechnicalPanel;
class UI_UserSkillsPracticalPanel;

// The look of a skill's pictures: full, dimmed, and the grey behind a level that cannot change.
namespace skill_colors {
inline constexpr Color kFull = kWhite;
inline const Color kDimmed = Rgb(0xC8C8C8, 128.f / 255);
inline const Color kGreyBackground = Rgb(0x8C8C8C);
}  // namespace skill_colors

// The player record that the skills screens read and change.
PlayerCloudSaveData& SkillsRecord(const PlayerSO& player);

// Whether every skill of a kind is locked at level 0: there is nothing to reset.
bool NothingToReset(const TechnicalSkills& skills);
bool NothingToReset(const PracticalSkills& skills);

// One technical skill of one rarity: its level, and the button that unlocks it or raises it.
class UI_UserTechnicalSkill : public Component {
public:
    Ref<Text> skillLevelText;
    Ref<Button> levelUpGO;
    Ref<Button> unlockGO;
    Ref<Object> inactiveMask;  // over a locked skill
    Ref<UI_UserSkillsTechnicalPanel> uI_UserSkillsTechnicalPanel;
    TechnicalUpgradeType technicalUpgradeType = TechnicalUpgradeType::GOLD;
    FishType fishType = FishType::Common;

    // Shows the skill and binds the buttons to it, in place of any earlier binding.
    void Initialize(int level, bool isUnlocked, bool canUnlock, bool canLevelUp, UI_UserSkillsTechnicalPanel& panel,
                    FishType type, TechnicalUpgradeType upgradeType);

private:
    Subscription unlockClick, levelUpClick;
};

// The three technical skills of one rarity.
struct UserTechnicalSkillData {
    Ref<UI_UserTechnicalSkill> goldSkill;
    Ref<UI_UserTechnicalSkill> experienceSkill;
    Ref<UI_UserTechnicalSkill> rankingPointsSkill;

    void Initialize(const FishSkills& fishSkills, const SkillsCards& skillsCards, UI_UserSkillsTechnicalPanel& panel,
                    FishType fishType) const;
};

// Which skill of a practical pair is unlocked; only one of the two ever is.
enum class PairedPracticalSkillUnlockState : std::int32_t { None = 0, First = 1, Second = 2 };

// A pair of practical skills of which the player unlocks one: day or night, shallow or deep, coarse or spinning.
class UI_PairedUserPracticalSkill : public Component {
public:
    // One side of the pair.
    struct Side {
        Ref<Text> levelText;
        Ref<Button> levelUpButton;
        Ref<Button> unlockButton;
        Ref<Image> skillImage;
        Ref<Object> skillBackground;  // shown behind an unlocked skill
        Ref<Image> levelTextBackground;
        std::vector<Ref<Graphic>> unlockButtonGraphics;   // the pictures and texts inside the unlock button
        std::vector<Ref<Graphic>> levelUpButtonGraphics;  // and inside the level-up button
    };

    Side first, second;
    Ref<UI_UserSkillsPracticalPanel> uI_UserSkillsPracticalPanel;
    PracticalUpgradeType firstPracticalUpgradeType = PracticalUpgradeType::DAY;
    PracticalUpgradeType secondPracticalUpgradeType = PracticalUpgradeType::NIGHT;

    void Initialize(std::array<PracticalUpgradeType, 2> practicalUpgradeTypes, UI_UserSkillsPracticalPanel& panel,
                    int level, PairedPracticalSkillUnlockState unlockState, bool hasUnlockPoints,
                    bool hasLevelupPoints);

private:
    void ShowSide(Side& side, bool unlocked, int level, PairedPracticalSkillUnlockState unlockState,
                  bool hasUnlockPoints, bool hasLevelupPoints);
    Subscription clicks[4];
};

// A practical skill shown alone, without a partner.
class UI_SingleUserPracticalSkill : public Component {
public:
    Ref<Text> skillLevelText;
    Ref<Button> levelUpGO;
    Ref<Button> unlockGO;
    Ref<Image> skillBackground;
    Ref<UI_UserSkillsPracticalPanel> uI_UserSkillsPracticalPanel;
    PracticalUpgradeType practicalUpgradeType = PracticalUpgradeType::DAY;

    void Initialize(int level, bool isUnlocked, bool canUnlock, bool canLevelUp, UI_UserSkillsPracticalPanel& panel,
                    PracticalUpgradeType upgradeType);

private:
    Subscription unlockClick, levelUpClick;
};

// The three pairs of the practical panel.
struct UserPracticalSkillData {
    Ref<UI_PairedUserPracticalSkill> dayNightPair;
    Ref<UI_PairedUserPracticalSkill> shallowDeepPair;
    Ref<UI_PairedUserPracticalSkill> coarseSpinningPair;

    void Initialize(const PracticalSkills& practicalSkills, const SkillsCards& skillsCards,
                    UI_UserSkillsPracticalPanel& panel) const;
};

// One panel of the skills screen: the card counts of its kind and its skills. It loads them when created and again
// after every change.
class UI_UserSkillsTypePanel : public Component {
public:
    Event<> SkillUnlocked;
    PlayerSO* playerSO = nullptr;
    Ref<UI_DefaultAnimations> uI_DefaultAnimations;
    Ref<Text> unlockSkillCardText;
    Ref<Text> levelUpSkillCardText;
    SkillsCards skillsCards;  // as last loaded

    virtual Task<> InitializeSkills() = 0;
    virtual void SetActive(bool active);
    void InitializeCardsData();
    void OnSkillUnlocked() { SkillUnlocked.Raise(); }

protected:
    void OnCreate() override;
};

// The technical skills: gold, experience and ranking points for each rarity.
class UI_UserSkillsTechnicalPanel : public UI_UserSkillsTypePanel {
public:
    UserTechnicalSkillData commonFishSkills;
    UserTechnicalSkillData rareFishSkills;
    UserTechnicalSkillData epicFishSkills;
    UserTechnicalSkillData legendaryFishSkills;

    Task<> InitializeSkills() override;
    Task<> UnlockSkill(FishType fishType, TechnicalUpgradeType upgradeType);
    Task<> LevelUpSkill(FishType fishType, TechnicalUpgradeType upgradeType);
};

// The practical skills, in three pairs.
class UI_UserSkillsPracticalPanel : public UI_UserSkillsTypePanel {
public:
    UserPracticalSkillData userPracticalSkillData;

    Task<> InitializeSkills() override;
    Task<> UnlockSkill(PracticalUpgradeType upgradeType);
    Task<> LevelUpSkill(PracticalUpgradeType upgradeType);
};

// One panel of the screen with its tab button, its card picture and its help text.
struct UserSkillsPanelData {
    Ref<UI_UserSkillsTypePanel> uI_UserSkillsTypePanel;
    Ref<OnOffChangeImageSpriteBehaviour> buttonSpriteChange;
    Sprite skillCardSprite;
    LocalizedText infoPopupTitle;
    LocalizedText infoPopupContent;
};

// The skills screen: the technical or the practical panel, the cards that the player can spend on it, and the
// paid reset of its kind. Opening it clears the skills badge.
class UI_UserSkills : public Component {
public:
    static constexpr const char* SKILLS_UNVISITED_SAVE_KEY = "SKILLS_UNVISITED_SAVE_KEY";

    std::array<UserSkillsPanelData, 2> userSkillsPanelsData;  // technical, practical
    Ref<Image> pointsToAddImage;
    Ref<Button> resetSkillsButton;
    AssetReference resetSkillsPopup;
    PlayerSO* playerSO = nullptr;
    Ref<Text> infoPopupTitleUiText;
    Ref<Text> infoPopupContentUiText;
    Ref<UI_UserSkillsTypePanel> activePanel;

    // The tab buttons' action.
    void ActivatePanel(UI_UserSkillsTypePanel& panelToActivate);
    void SkillUnlockedEventHandler();

protected:
    void OnStart() override;

private:
    Task<> OpenResetPopup(bool practical);
    Task<> ReadResetState(bool practical);
    Subscription resetClick;
};

}  // namespace sw
