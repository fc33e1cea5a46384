/*
 * Shows the player's technical and practical skills in two panels and lets cards be spent on them.
 * A panel's InitializeSkills reads card counts and skills from the cloud record and pushes them
 * down into the rows. A row's button calls back to the panel's UnlockSkill or LevelUpSkill, which
 * changes the record and then runs InitializeSkills again, so the display follows the record.
 * UI_UserSkills sits above the panels: it picks the active one and ties the reset button to that
 * panel's kind of skill.
 */
#include "screens/skills/UI_UserSkills.h"

#include <fmt/format.h>

#include "common/Log.h"
#include "core/data/PlayerSO.h"
#include "core/persistence/PlayerCloudRecords.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/audio/AudioSystem.h"
#include "platform/storage/LocalSave.h"
#include "platform/ui/Kit.h"
#include "screens/hud/HudNavigation.h"
#include "screens/skills/UI_SkillsResetPopup.h"

namespace sw {
namespace {

void Show(const Ref<Button>& button, bool shown) {
    if (button) button->GetObject().SetActive(shown);
}

void SetInteractable(const Ref<Button>& button, bool interactable) {
    if (button) button->SetInteractable(interactable);
}

void Tint(const std::vector<Ref<Graphic>>& graphics, Color color) {
    for (const Ref<Graphic>& graphic : graphics) {
        if (graphic) graphic->color = color;
    }
}

// Binds a button to one action, in place of the action it had.
template <class Action>
void Bind(Subscription& slot, const Ref<Button>& button, Component& owner, Action action) {
    // Rows are initialized again after each successful unlock or level-up. Assigning to the slot
    // drops the former subscription, without which one tap would run the action once per past
    // Initialize.
    if (!button) return;
    slot = button->onClick.Subscribe(owner.GetGuard(), std::move(action));
}

// A locked skill shows a dash, so an unlocked skill still at level 0 reads as 0 and can be told
// apart.
std::string LevelText(bool unlocked, int level) { return unlocked ? fmt::to_string(level) : "-"; }

}  // namespace

PlayerCloudSaveData& SkillsRecord(const PlayerSO& player) { return PlayerCloudRecords::Of(player).playerCloudSaveData; }

// Both the flags and the levels must be clear: a skill unlocked but still at level 0 counts as
// something to reset. One such skill of one fish type is enough to give false.
bool NothingToReset(const TechnicalSkills& skills) {
    for (const FishSkills* fish :
         {&skills.commonFishSkills, &skills.rareFishSkills, &skills.epicFishSkills, &skills.legendaryFishSkills}) {
        if (fish->goldSkillUnlocked || fish->experienceSkillUnlocked || fish->rankingPointsSkillUnlocked ||
            fish->gold != 0 || fish->experience != 0 || fish->rankingPoints != 0)
            return false;
    }
    return true;
}

bool NothingToReset(const PracticalSkills& skills) {
    return !skills.dayUnlocked && !skills.nightUnlocked && !skills.shallowUnlocked && !skills.deepUnlocked &&
           !skills.coarseUnlocked && !skills.spinningUnlocked && skills.day == 0 && skills.night == 0 &&
           skills.shallow == 0 && skills.deep == 0 && skills.coarse == 0 && skills.spinning == 0;
}

// --- Rows ---

void UI_UserTechnicalSkill::Initialize(int level, bool isUnlocked, bool canUnlock, bool canLevelUp,
                                       UI_UserSkillsTechnicalPanel& panel, FishType type,
                                       TechnicalUpgradeType upgradeType) {
    // The panel and both types are kept in members because the click handlers read them at the
    // time of the tap, after these parameters are gone.
    uI_UserSkillsTechnicalPanel = panel;
    fishType = type;
    technicalUpgradeType = upgradeType;
    Show(levelUpGO, isUnlocked);
    SetInteractable(levelUpGO, canLevelUp);
    Show(unlockGO, !isUnlocked);
    SetInteractable(unlockGO, canUnlock);
    if (inactiveMask) inactiveMask->SetActive(!isUnlocked);
    if (skillLevelText) skillLevelText->SetText(LevelText(isUnlocked, level));
    Bind(unlockClick, unlockGO, *this, [this] {
        PlayClick();
        if (uI_UserSkillsTechnicalPanel)
            Forget(uI_UserSkillsTechnicalPanel->UnlockSkill(fishType, technicalUpgradeType));
    });
    Bind(levelUpClick, levelUpGO, *this, [this] {
        PlayClick();
        if (uI_UserSkillsTechnicalPanel)
            Forget(uI_UserSkillsTechnicalPanel->LevelUpSkill(fishType, technicalUpgradeType));
    });
}

// Card counts belong to the whole panel, so its rows all get the same canUnlock and canLevelUp.
// With 0 unlock cards and 2 level-up cards, locked rows show a disabled unlock button and unlocked
// rows an enabled level-up button.
void UserTechnicalSkillData::Initialize(const FishSkills& fishSkills, const SkillsCards& skillsCards,
                                        UI_UserSkillsTechnicalPanel& panel, FishType fishType) const {
    const bool canUnlock = skillsCards.unlockSkill > 0;
    const bool canLevelUp = skillsCards.levelUpSkill > 0;
    if (goldSkill)
        goldSkill->Initialize(fishSkills.gold, fishSkills.goldSkillUnlocked, canUnlock, canLevelUp, panel, fishType,
                              TechnicalUpgradeType::GOLD);
    if (experienceSkill)
        experienceSkill->Initialize(fishSkills.experience, fishSkills.experienceSkillUnlocked, canUnlock, canLevelUp,
                                    panel, fishType, TechnicalUpgradeType::EXPERIENCE);
    if (rankingPointsSkill)
        rankingPointsSkill->Initialize(fishSkills.rankingPoints, fishSkills.rankingPointsSkillUnlocked, canUnlock,
                                       canLevelUp, panel, fishType, TechnicalUpgradeType::RANKING_POINTS);
}

// Draws one half of a pair in which unlocking one skill closes the other. If the first is unlocked
// at level 3 and level-up cards are left, the first half shows 3 and an enabled level-up button;
// the second shows a dash, a disabled unlock button and a grey level background, even when unlock
// cards are left.
void UI_PairedUserPracticalSkill::ShowSide(Side& side, bool unlocked, int level,
                                           PairedPracticalSkillUnlockState unlockState, bool hasUnlockPoints,
                                           bool hasLevelupPoints) {
    const bool none = unlockState == PairedPracticalSkillUnlockState::None;
    const bool canUnlock = none && hasUnlockPoints;
    Show(side.levelUpButton, unlocked);
    SetInteractable(side.levelUpButton, hasLevelupPoints);
    // Once the partner is unlocked the unlock button stays, disabled.
    Show(side.unlockButton, !unlocked);
    SetInteractable(side.unlockButton, canUnlock);
    if (side.skillBackground) side.skillBackground->SetActive(unlocked);
    if (side.levelText) side.levelText->SetText(LevelText(unlocked, level));
    // The image is dimmed only while the pair is undecided and no unlock card is left; after a
    // choice both halves keep the full colour.
    if (side.skillImage)
        side.skillImage->color = !none || hasUnlockPoints ? skill_colors::kFull : skill_colors::kDimmed;
    const bool usable = unlocked ? hasLevelupPoints : canUnlock;
    if (side.levelTextBackground)
        side.levelTextBackground->color = usable ? skill_colors::kFull : skill_colors::kGreyBackground;
    Tint(side.unlockButtonGraphics, canUnlock ? skill_colors::kFull : skill_colors::kDimmed);
    Tint(side.levelUpButtonGraphics, hasLevelupPoints ? skill_colors::kFull : skill_colors::kDimmed);
}

void UI_PairedUserPracticalSkill::Initialize(std::array<PracticalUpgradeType, 2> practicalUpgradeTypes,
                                             UI_UserSkillsPracticalPanel& panel, int level,
                                             PairedPracticalSkillUnlockState unlockState, bool hasUnlockPoints,
                                             bool hasLevelupPoints) {
    firstPracticalUpgradeType = practicalUpgradeTypes[0];
    secondPracticalUpgradeType = practicalUpgradeTypes[1];
    uI_UserSkillsPracticalPanel = panel;
    // Both halves get the same level, that of the unlocked skill; the other half does not show it,
    // because LevelText gives a dash for a locked side.
    ShowSide(first, unlockState == PairedPracticalSkillUnlockState::First, level, unlockState, hasUnlockPoints,
             hasLevelupPoints);
    ShowSide(second, unlockState == PairedPracticalSkillUnlockState::Second, level, unlockState, hasUnlockPoints,
             hasLevelupPoints);
    // These two build the click handlers. The returned lambda holds type by value since it runs
    // after Initialize has returned, and it reads the panel from the member at each tap.
    const auto unlock = [this](PracticalUpgradeType type) {
        return [this, type] {
            PlayClick();
            if (uI_UserSkillsPracticalPanel) Forget(uI_UserSkillsPracticalPanel->UnlockSkill(type));
        };
    };
    const auto levelUp = [this](PracticalUpgradeType type) {
        return [this, type] {
            PlayClick();
            if (uI_UserSkillsPracticalPanel) Forget(uI_UserSkillsPracticalPanel->LevelUpSkill(type));
        };
    };
    Bind(clicks[0], first.unlockButton, *this, unlock(firstPracticalUpgradeType));
    Bind(clicks[1], first.levelUpButton, *this, levelUp(firstPracticalUpgradeType));
    Bind(clicks[2], second.unlockButton, *this, unlock(secondPracticalUpgradeType));
    Bind(clicks[3], second.levelUpButton, *this, levelUp(secondPracticalUpgradeType));
}

// Follows the same rule as the technical row: the lock state decides which of the two buttons is
// shown, and the card counts only whether it can be pressed. Here a locked skill changes the
// colour of the background instead of showing a mask.
void UI_SingleUserPracticalSkill::Initialize(int level, bool isUnlocked, bool canUnlock, bool canLevelUp,
                                             UI_UserSkillsPracticalPanel& panel, PracticalUpgradeType upgradeType) {
    uI_UserSkillsPracticalPanel = panel;
    practicalUpgradeType = upgradeType;
    Show(levelUpGO, isUnlocked);
    SetInteractable(levelUpGO, canLevelUp);
    Show(unlockGO, !isUnlocked);
    SetInteractable(unlockGO, canUnlock);
    if (skillBackground) skillBackground->color = isUnlocked ? kWhite : Rgb(0xA0A0A0, 170.f / 255);
    if (skillLevelText) skillLevelText->SetText(LevelText(isUnlocked, level));
    Bind(unlockClick, unlockGO, *this, [this] {
        if (uI_UserSkillsPracticalPanel) Forget(uI_UserSkillsPracticalPanel->UnlockSkill(practicalUpgradeType));
    });
    Bind(levelUpClick, levelUpGO, *this, [this] {
        if (uI_UserSkillsPracticalPanel) Forget(uI_UserSkillsPracticalPanel->LevelUpSkill(practicalUpgradeType));
    });
}

void UserPracticalSkillData::Initialize(const PracticalSkills& skills, const SkillsCards& skillsCards,
                                        UI_UserSkillsPracticalPanel& panel) const {
    const bool hasUnlockCards = skillsCards.unlockSkill > 0;
    const bool hasLevelUpCards = skillsCards.levelUpSkill > 0;
    // Turns two flags and two levels into one state and one level. Day unlocked at 2 gives First
    // with level 2, night unlocked at 4 gives Second with level 4, and neither gives None with 0.
    // If both flags were set, the first would win.
    const auto pair = [&](const Ref<UI_PairedUserPracticalSkill>& row, PracticalUpgradeType firstType,
                          PracticalUpgradeType secondType, bool firstUnlocked, int firstLevel, bool secondUnlocked,
                          int secondLevel) {
        if (!row) return;
        PairedPracticalSkillUnlockState state = PairedPracticalSkillUnlockState::None;
        int level = 0;
        if (firstUnlocked) {
            state = PairedPracticalSkillUnlockState::First;
            level = firstLevel;
        } else if (secondUnlocked) {
            state = PairedPracticalSkillUnlockState::Second;
            level = secondLevel;
        }
        row->Initialize({firstType, secondType}, panel, level, state, hasUnlockCards, hasLevelUpCards);
    };
    pair(dayNightPair, PracticalUpgradeType::DAY, PracticalUpgradeType::NIGHT, skills.dayUnlocked, skills.day,
         skills.nightUnlocked, skills.night);
    pair(shallowDeepPair, PracticalUpgradeType::SHALLOW, PracticalUpgradeType::DEEP, skills.shallowUnlocked,
         skills.shallow, skills.deepUnlocked, skills.deep);
    pair(coarseSpinningPair, PracticalUpgradeType::COARSE, PracticalUpgradeType::SPINNING, skills.coarseUnlocked,
         skills.coarse, skills.spinningUnlocked, skills.spinning);
}

// --- Panels ---

void UI_UserSkillsTypePanel::OnCreate() { Forget(InitializeSkills()); }

void UI_UserSkillsTypePanel::SetActive(bool active) {
    if (!uI_DefaultAnimations) return;
    if (active)
        uI_DefaultAnimations->TurnOn(false);
    else
        uI_DefaultAnimations->TurnOff(false);
}

void UI_UserSkillsTypePanel::InitializeCardsData() {
    if (unlockSkillCardText) unlockSkillCardText->SetText(fmt::to_string(skillsCards.unlockSkill));
    if (levelUpSkillCardText) levelUpSkillCardText->SetText(fmt::to_string(skillsCards.levelUpSkill));
}

Task<> UI_UserSkillsTechnicalPanel::InitializeSkills() {
    PlayerCloudSaveData& record = SkillsRecord(*playerSO);
    // Both requests are made before either is awaited, and skillsCards changes only once both
    // answers are in. If a read throws, the card texts and the rows stay as they were.
    Task<SkillsCards> cardsRead = record.RequestSkillsCards(SkillsType::TECHNICAL);
    Task<TechnicalSkills> skillsRead = record.RequestTechnicalSkills();
    const SkillsCards cards = co_await cardsRead;
    const TechnicalSkills skills = co_await skillsRead;
    skillsCards = cards;
    InitializeCardsData();
    commonFishSkills.Initialize(skills.commonFishSkills, skillsCards, *this, FishType::Common);
    rareFishSkills.Initialize(skills.rareFishSkills, skillsCards, *this, FishType::Rare);
    epicFishSkills.Initialize(skills.epicFishSkills, skillsCards, *this, FishType::Epic);
    legendaryFishSkills.Initialize(skills.legendaryFishSkills, skillsCards, *this, FishType::Legendary);
}

Task<> UI_UserSkillsTechnicalPanel::UnlockSkill(FishType fishType, TechnicalUpgradeType upgradeType) {
    if (!co_await SkillsRecord(*playerSO).TryTechnicalSkillUnlock(fishType, upgradeType)) co_return;
    co_await InitializeSkills();
    // Raised after the reread, so that listeners meet rows that already show the new skill. A
    // refused unlock returns above with neither a reread nor an event.
    SkillUnlocked.Raise();
}

// Raises no SkillUnlocked: a level-up button shows only on an unlocked skill, so there was already
// something to reset.
Task<> UI_UserSkillsTechnicalPanel::LevelUpSkill(FishType fishType, TechnicalUpgradeType upgradeType) {
    if (co_await SkillsRecord(*playerSO).TryTechnicalSkillUpgrade(fishType, upgradeType)) co_await InitializeSkills();
}

Task<> UI_UserSkillsPracticalPanel::InitializeSkills() {
    PlayerCloudSaveData& record = SkillsRecord(*playerSO);
    Task<SkillsCards> cardsRead = record.RequestSkillsCards(SkillsType::PRACTICAL);
    Task<PracticalSkills> skillsRead = record.RequestPracticalSkills();
    const SkillsCards cards = co_await cardsRead;
    const PracticalSkills skills = co_await skillsRead;
    // Must be set before the next two calls, since the card texts and the state of the row buttons
    // both come from it.
    skillsCards = cards;
    InitializeCardsData();
    userPracticalSkillData.Initialize(skills, skillsCards, *this);
}

Task<> UI_UserSkillsPracticalPanel::UnlockSkill(PracticalUpgradeType upgradeType) {
    if (!co_await SkillsRecord(*playerSO).TryPracticalSkillUnlock(upgradeType)) co_return;
    co_await InitializeSkills();
    SkillUnlocked.Raise();
}

Task<> UI_UserSkillsPracticalPanel::LevelUpSkill(PracticalUpgradeType upgradeType) {
    if (co_await SkillsRecord(*playerSO).TryPracticalSkillUpgrade(upgradeType)) co_await InitializeSkills();
}

// --- The screen ---

void UI_UserSkills::OnStart() {
    for (UserSkillsPanelData& entry : userSkillsPanelsData) {
        if (entry.uI_UserSkillsTypePanel)
            Listen(entry.uI_UserSkillsTypePanel->SkillUnlocked, [this] { SkillUnlockedEventHandler(); });
    }
    // Entry 0 must be the technical panel and entry 1 the practical one: ActivatePanel takes any
    // panel other than entry 0 as practical, and the info texts and the reset popup pick their
    // entry by that.
    if (userSkillsPanelsData[0].uI_UserSkillsTypePanel) ActivatePanel(*userSkillsPanelsData[0].uI_UserSkillsTypePanel);
    Saves().Delete(SKILLS_UNVISITED_SAVE_KEY);
}

// An unlock that succeeded is itself something to reset, so the button can be enabled without
// asking the record again.
void UI_UserSkills::SkillUnlockedEventHandler() {
    if (resetSkillsButton) resetSkillsButton->SetInteractable(true);
}

void UI_UserSkills::ActivatePanel(UI_UserSkillsTypePanel& panelToActivate) {
    if (activePanel && activePanel.Get() == &panelToActivate) return;
    PlayClick();
    for (UserSkillsPanelData& entry : userSkillsPanelsData) {
        const bool chosen = entry.uI_UserSkillsTypePanel && entry.uI_UserSkillsTypePanel.Get() == &panelToActivate;
        if (entry.uI_UserSkillsTypePanel) entry.uI_UserSkillsTypePanel->SetActive(chosen);
        if (entry.buttonSpriteChange) {
            if (chosen)
                entry.buttonSpriteChange->TurnOn(true);
            else
                entry.buttonSpriteChange->TurnOff(true);
        }
        if (chosen && pointsToAddImage) pointsToAddImage->SetSprite(entry.skillCardSprite);
    }
    activePanel = panelToActivate;
    panelToActivate.InitializeCardsData();
    const bool practical = userSkillsPanelsData[0].uI_UserSkillsTypePanel.Get() != &panelToActivate;
    // Assigning resetClick replaces the handler of the former panel. Were it kept, one tap after a
    // switch would open a popup for each kind.
    if (resetSkillsButton)
        resetClick =
            resetSkillsButton->onClick.Subscribe(GetGuard(), [this, practical] { Forget(OpenResetPopup(practical)); });
    Forget(ReadResetState(practical));
    const UserSkillsPanelData& info = userSkillsPanelsData[practical ? 1 : 0];
    if (infoPopupTitleUiText) infoPopupTitleUiText->SetText(ui::Translate(info.infoPopupTitle));
    if (infoPopupContentUiText) infoPopupContentUiText->SetText(ui::Translate(info.infoPopupContent));
}

// Sets the button either way, because one button serves both panels and may have been left
// disabled for the other kind.
Task<> UI_UserSkills::ReadResetState(bool practical) {
    PlayerCloudSaveData& record = SkillsRecord(*playerSO);
    const bool nothing = practical ? NothingToReset(co_await record.RequestPracticalSkills())
                                   : NothingToReset(co_await record.RequestTechnicalSkills());
    if (resetSkillsButton) resetSkillsButton->SetInteractable(!nothing);
}

Task<> UI_UserSkills::OpenResetPopup(bool practical) {
    const Ref<Object> made = co_await AssetCatalog::Current().Instantiate(resetSkillsPopup);
    if (!made) co_return;
    auto* popup = made->GetComponentInChildren<UI_SkillsResetPopup>(true);
    if (!popup) co_return;
    // Set as soon as the popup is found, because its OnStart reads the flag to choose which skills
    // to check.
    popup->IsForPracticalSkills = practical;
    const Ref<UI_UserSkillsTypePanel> panel = userSkillsPanelsData[practical ? 1 : 0].uI_UserSkillsTypePanel;
    // The panel is captured now rather than read from activePanel later, so a reset refreshes the
    // kind it was opened for even if another panel has been chosen meanwhile. Its InitializeSkills
    // rereads the card counts along with the skills.
    Listen(popup->OnSkillsReseted, [this, panel] {
        if (panel) Forget(panel->InitializeSkills());
        if (resetSkillsButton) resetSkillsButton->SetInteractable(false);
    });
}

}  // namespace sw
