/*
 * Builds the screens for quests, skills and achievements and the quest bar shown during a level.
 * The builders follow one pattern: describe a tree of named elements, build it, add the screen's
 * component and then fill its fields by looking the parts up by name, so a renamed element must be
 * renamed in its lookup too. Lists are not filled here; the components receive row builders as
 * functions. RegisterProgressContent hands the pages, the popup and the marker to the asset
 * catalog and the quest bar to the level, and has to run before they are asked for.
 */
#include "content/progress/ProgressContent.h"

#include "content/level/LevelScene.h"
#include "content/menu/MenuContent.h"
#include "content/screens/Descendants.h"
#include "content/screens/FlowScreens.h"
#include "core/data/CompetitionsDataSO.h"
#include "core/data/FishSO.h"
#include "core/data/GameFishingEquipmentSO.h"
#include "core/data/PlayerSO.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/audio/AudioSystem.h"
#include "platform/data/DataLibrary.h"
#include "platform/ui/Kit.h"
#include "screens/achievements/UI_Achievements.h"
#include "screens/competitions/CompetitionScreens.h"
#include "screens/hud/HudNavigation.h"
#include "screens/quests/UI_Quests.h"
#include "screens/skills/UI_SkillsResetPopup.h"
#include "screens/skills/UI_UserSkills.h"
#include "ui/Theme.h"
#include "ui/framework/ShowHide.h"

namespace sw::content {
namespace {

// A bar of progress: a dark track and a green fill.
ui::Element ProgressBar(std::string name) {
    const Theme& theme = GetTheme();
    // The fill starts with no width, both of its side anchors at 0, and pivots on its left edge.
    // WireProgressBar must hand it to the slider once the bar is built.
    return ui::Panel(std::move(name), {theme.colors.ink, std::nullopt, 10})
        .With<Slider>()
        .Add(ui::Panel("Fill", {theme.colors.positive, std::nullopt, 10}).Stretch({0, 0}, {0, 1}).Pivot({0, 0.5f}));
}

// Works on a built bar, since it looks for the Slider and the fill among real objects, and expects
// a bar made by ProgressBar: the Slider is used without a null check. The slider is made
// unresponsive because it shows a value and must not be dragged.
void WireProgressBar(Object& bar) {
    auto& slider = *bar.GetComponent<Slider>();
    slider.fillRect = FindIn<RectTransform>(bar, "Fill");
    slider.SetInteractable(false);
}

// A message in place of an empty list: a picture and a line of text.
ui::Element EmptyState(std::string name, Sprite icon, LocalizedText text) {
    const Theme& theme = GetTheme();
    return ui::Panel(std::move(name), theme.card)
        .Anchor(Anchor::kCenter)
        .Size(900, 300)
        .Column(20, 36, Anchor::kCenter)
        .Add(ui::Icon("Icon", std::move(icon), {120, 120}).Preferred(120, 120).Alpha(0.8f),
             ui::Label("Text", std::move(text), theme.heading).Preferred(820, 64).Align(HorizontalAlignment::Center));
}

// --- Quests ---

constexpr float kInGameRowWidth = 860;  // the first row of the quest bar; each next one is a little wider

// The size is the cell's height and sets the icon and the text with it. The amount gets what is
// left after the icon, two paddings of 8 and a gap of 6, hence the 22. A cell of 104 by 146 has an
// icon of 62.4, an amount 61.6 wide and text of 36; one of 64 by 124 has 38.4, 63.6 and 28.
Object& RewardCell(Object* parent, float size, float width) {
    const Theme& theme = GetTheme();
    ui::LabelStyle amount = theme.heading;
    amount.text.size = size > 100 ? 36 : 28;
    Object& cell = ui::Panel("Reward", {theme.colors.ink.WithAlpha(0.35f), std::nullopt, 18})
                       .Preferred(width, size)
                       .Row(6, 8, Anchor::kCenter)
                       .With<UI_CompetitionSingleRewardEntry>()
                       .Add(ui::Icon("Icon", "", {size * 0.6f, size * 0.6f}).Preferred(size * 0.6f, size * 0.6f),
                            ui::Literal("Amount", "", amount).Preferred(width - size * 0.6f - 22, size * 0.6f))
                       .Build(parent);
    auto& entry = *cell.GetComponent<UI_CompetitionSingleRewardEntry>();
    entry.amountText = FindIn<Text>(cell, "Amount");
    entry.rewardIcon = FindIn<Image>(cell, "Icon");
    return cell;
}

Object& RewardSeparator(Object* parent) {
    return ui::Icon("Separator", "quests/plus", {36, 36}).Preferred(36, 36).Build(parent);
}

// Fills the fields that the page's row and the level's row have in common. Both layouts must
// therefore use the same names for their parts. "Bar", "Progress" and "Claimed" are used without a
// null check, so a row lacking one of them would crash here. It runs after Build, and before the
// caller adds the reward builders.
void WireRow(UI_QuestEntryBase& row, Object& made) {
    row.questNameText = FindIn<Text>(made, "Name");
    row.questProgressText = FindIn<Text>(made, "ProgressText");
    row.questNameBg = FindIn<Image>(made, "NameBg");
    row.questNameNormalSprite = "quests/name-open";
    row.questNameCompletedSprite = "quests/name-done";
    row.questProgressSlider = FindIn<Slider>(made, "Bar");
    WireProgressBar(*made.FindDescendant("Bar"));
    row.progressPanel = *made.FindDescendant("Progress");
    row.claimedPanel = *made.FindDescendant("Claimed");
    row.claimButton = FindIn<Button>(made, "Claim");
    // The claim button carries a CanvasGroup of its own besides the row's, so that the button and
    // the whole row can be faded separately.
    row.claimButtonCanvasGroup = FindIn<CanvasGroup>(made, "Claim");
    row.entryCanvasGroup = made.GetComponent<CanvasGroup>();
    row.singleRewardsParent = FindIn<RectTransform>(made, "Rewards");
    row.customCloudItemsIconSO = Data().Find<CustomCloudItemsIconSO>("reward-icons");
}

// Fills its parent and starts inactive, so a caller can lay it over the progress in the same place
// and the entry can swap the two. WireRow finds it by name although it is inactive.
ui::Element ClaimedMark(float height) {
    const Theme& theme = GetTheme();
    ui::LabelStyle done = theme.heading;
    done.color = theme.colors.positive;
    return ui::Group("Claimed")
        .Fill()
        .Row(12, 0, Anchor::kLeft)
        .Active(false)
        .Add(ui::Icon("Check", "quests/check", {height, height}).Preferred(height, height),
             ui::Label("Text", "Quests/CLAIMED", done).Preferred(300, height));
}

// The row is split in three: the left 42 percent holds name and status, the rewards take the
// middle, and the claim button stands at the right. The button needs 280 plus a margin of 28, that
// is 308, and the rewards stop 330 before the edge, which leaves a gap of 22.
Object& QuestRow(Object* parent) {
    const Theme& theme = GetTheme();
    ui::ButtonStyle claim = theme.primary;
    claim.size = {280, 104};
    Object& row =
        ui::Panel("QuestRow", theme.card)
            .Preferred(-1, 176)
            .With<CanvasGroup>()
            .With<UI_QuestEntry>()
            .Add(
                ui::Group("Info")
                    .Stretch({0, 0}, {0.42f, 1})
                    .Then([](Object& info) { info.GetComponent<RectTransform>()->SetOffsets({28, 18}, {0, -18}); })
                    .Column(12, 0, Anchor::kTop)
                    .Expand()
                    .Add(ui::Group("NameBg")
                             .Preferred(-1, 68)
                             .Picture("quests/name-open", kWhite, false)
                             .Add(ui::Literal("Name", "", theme.heading).Fill(20, 4, 20, 4)),
                         ui::Group("Status").Preferred(-1, 56).Add(
                             ui::Group("Progress")
                                 .Fill()
                                 .Add(ProgressBar("Bar").Stretch({0, 0.5f}, {1, 0.5f}).Height(22).Then([](Object& bar) {
                                     // Ends 170 before the right edge, which leaves 150 for the
                                     // progress text and a gap of 20. The vertical offsets give
                                     // the 22 of height around the middle line.
                                     bar.GetComponent<RectTransform>()->SetOffsets({0, -11}, {-170, 11});
                                 }),
                                      ui::Literal("ProgressText", "", theme.heading)
                                          .Anchor(Anchor::kRight, Anchor::kRight)
                                          .Size(150, 56)
                                          .Align(HorizontalAlignment::Right)),
                             ClaimedMark(52))),
                ui::Group("Rewards")
                    .Stretch({0.42f, 0}, {1, 1})
                    .Then(
                        [](Object& rewards) { rewards.GetComponent<RectTransform>()->SetOffsets({20, 0}, {-330, 0}); })
                    .Row(10, 0, Anchor::kCenter),
                ui::Button("Claim", "Quests/CLAIM", claim)
                    .Anchor(Anchor::kRight, Anchor::kRight)
                    .At(-28, 0)
                    .With<CanvasGroup>())
            .Build(parent);
    auto& entry = *row.GetComponent<UI_QuestEntry>();
    WireRow(entry, row);
    // The entry asks for a reward by parent alone, so the size is fixed here: 104 high suits this
    // row of 176, while the level's row passes a smaller one.
    entry.questSingleReward = [](Object* at) -> Object& { return RewardCell(at, 104, 146); };
    entry.rewardSeparator = RewardSeparator;
    return row;
}

// One layout serves both quest pages; Page is the component that runs it and must have the fields
// set below. The list and the empty message are built into the same body, the message hidden at
// first, and the component gets the means to switch: the row builder, the parent for rows and the
// empty panel.
template <class Page>
Object& QuestsPage(Object* parent, QuestType type) {
    Object& page = MenuPage(type == QuestType::Daily ? "DailyQuestsPage" : "WeeklyQuestsPage").Build(parent);
    Object& body = *page.FindChild("Body");
    ui::ScrollList("Quests", 18, 4).Fill().Build(&body);
    EmptyState("Empty", "menu/quests", "Quests/EMPTY").Active(false).Build(&body);
    auto& quests = page.AddComponent<Page>();
    quests.questType = type;
    quests.questEntryTemplate = QuestRow;
    // "Content" is the child that ScrollList makes to hold its items. Rows have to go there rather
    // than into the list object itself, or they would not scroll.
    quests.questEntryParent = page.FindDescendant("Content")->GetComponent<RectTransform>();
    quests.emptyStatePanel = *body.FindChild("Empty");
    return page;
}

// A compact form of QuestRow, laid out by fixed distances in 860 by 132. The name takes a strip at
// the top; below it the rewards run from 16 to 536 and the progress bar from 552 to 684. The claim
// button, 150 wide and 12 from the edge, begins at 698. ClaimedMark fills its parent, so a holder
// of its own keeps it to the right of the rewards.
Object& QuestRowInGame(Object* parent) {
    const Theme& theme = GetTheme();
    ui::LabelStyle name = theme.caption;
    name.color = theme.colors.text;
    ui::LabelStyle progress = theme.caption;
    progress.text.bold = true;
    ui::ButtonStyle claim = theme.primary;
    claim.size = {150, 88};
    claim.label.text.size = 30;
    // Makes a step for Then that sets the distances from the anchors. Right and top are negative
    // when they go inwards: span(12, -52, -12, -8) on a top edge gives a strip 44 high, 8 below
    // the edge. The values are captured by copy, because the returned function outlives this call.
    const auto span = [](float left, float bottom, float right, float top) {
        return [=](Object& object) { object.GetComponent<RectTransform>()->SetOffsets({left, bottom}, {right, top}); };
    };
    Object& row =
        ui::Panel("QuestRow", theme.card)
            .Size(kInGameRowWidth, 132)
            .Preferred(kInGameRowWidth, 132)
            .With<CanvasGroup>()
            .With<UI_QuestEntryInGame>()
            .Add(ui::Group("NameBg")
                     .Stretch({0, 1}, {1, 1})
                     .Then(span(12, -52, -12, -8))
                     .Picture("quests/name-open", kWhite, false)
                     .Add(ui::Literal("Name", "", name).Fill(14, 2, 14, 2)),
                 ui::Group("Rewards").Stretch({0, 0}, {0, 0}).Then(span(16, 4, 536, 80)).Row(8, 0, Anchor::kLeft),
                 ui::Group("Progress")
                     .Fill()
                     .Add(ProgressBar("Bar").Stretch({0, 0}, {1, 0}).Then(span(552, 32, -176, 52)),
                          ui::Literal("ProgressText", "", progress)
                              .Anchor(Anchor::kTopRight, Anchor::kTopRight)
                              .At(-14, -6)
                              .Size(92, 50)
                              .Align(HorizontalAlignment::Right)),
                 ui::Group("ClaimedHolder").Stretch({0, 0}, {1, 0}).Then(span(552, 4, -12, 80)).Add(ClaimedMark(44)),
                 ui::Button("Claim", "Quests/CLAIM", claim)
                     .Anchor(Anchor::kBottomRight, Anchor::kBottomRight)
                     .At(-12, 2)
                     .With<CanvasGroup>())
            .Build(parent);
    auto& entry = *row.GetComponent<UI_QuestEntryInGame>();
    WireRow(entry, row);
    entry.questSingleReward = [](Object* at) -> Object& { return RewardCell(at, 64, 124); };
    return row;
}

// Has the same size as the first quest row, so that it can stand in the list of the bar in place
// of a row without moving the layout.
Object& QuestsCompletedMarker(Object* parent) {
    const Theme& theme = GetTheme();
    return ui::Panel("AllClaimed", theme.card)
        .Size(kInGameRowWidth, 132)
        .Preferred(kInGameRowWidth, 132)
        .Row(16, 20, Anchor::kCenter)
        .Add(ui::Icon("Check", "quests/check", {72, 72}).Preferred(72, 72),
             ui::Label("Text", "Quests/ALL_CLAIMED", theme.heading).Preferred(380, 60))
        .Build(parent);
}

// The tabs of the full quest screen, daily first. The quest bar receives them along with its
// details button.
NavigationTabGroupSO QuestTabs() {
    return {{MenuTab(kDailyQuestsPage, "menu/quests", "Menu/TAB_DAILY"),
             MenuTab(kWeeklyQuestsPage, "menu/quests", "Menu/TAB_WEEKLY")},
            UI_PlayerPanel::PlayerPanelState::FULL};
}

// The quest bar folds down from the top bar, beside the VIP button.
void FurnishQuestsPanel(LevelScene& level) {
    const Theme& theme = GetTheme();
    constexpr float kMargin = 32, kRound = 112;
    const float right = -(kMargin + kRound + 20);
    // Both positions are measured from the top right corner to the panel's own top right corner.
    // Shown, it hangs 160 below the top and 164 in from the side, clear of a round button of 112
    // with its margin of 32. Hidden, it is raised by 780; as it is 730 high, its lower edge then
    // lies 50 above the screen.
    const Vec2 shown{right, -(kMargin + kRound + 16)}, hidden{right, 780};
    ui::LabelStyle type = theme.heading;
    // Over the level's controls, under its notices and popups.
    Object& canvas = ui::Screen("QuestsCanvas", 12).Fill().Build(&level.hud);
    Object& toggle =
        ui::IconButton("QuestsToggle", "menu/quests", theme.round)
            .Anchor(Anchor::kTopRight, Anchor::kTopRight)
            .At(right, -kMargin)
            .Size(kRound, kRound)
            .Add(ui::Icon("Badge", "hud/badge", {40, 40}).Anchor(Anchor::kTopRight).PassTouches().Active(false))
            .Build(&canvas);
    // The width is 860 + 60 + 45 = 965, where the 45 leaves room for three rows that are each 15
    // wider than the one before. A change to the height of 730 must keep it below the 780 of the
    // hidden position, or the panel's foot would show while it is folded away.
    Object& panel = ui::Panel("QuestsPanel", theme.popup)
                        .Anchor(Anchor::kTopRight, Anchor::kTopRight)
                        .Size(kInGameRowWidth + 60 + 3 * 15, 730)
                        .With<UI_MoveShowHide>([shown, hidden](UI_MoveShowHide& slide) {
                            slide.targetPosition = shown;
                            slide.hidePosition = hidden;
                        })
                        .Add(ui::Group("Quests").Fill().Add(
                            ui::Group("Header")
                                .Stretch({0, 1}, {1, 1})
                                .Pivot({0.5f, 1})
                                .Then([](Object& header) {
                                    // The header takes the band from 16 to 116 below the panel's
                                    // top. The rows start at 136, so a taller header needs a
                                    // larger top inset there as well.
                                    header.GetComponent<RectTransform>()->SetOffsets({20, -116}, {-20, -16});
                                })
                                .Row(10, 0, Anchor::kLeft)
                                .Add(ui::Literal("Type", "", type).Preferred(190, 96),
                                     ui::Literal("Number", "1/2", theme.body).Preferred(70, 96),
                                     ui::Group("Dots")
                                         .Preferred(60, 96)
                                         .Row(8, 0, Anchor::kCenter)
                                         .Add(ui::Icon("DailyDot", "quests/dot-on", {24, 24}).Preferred(24, 24),
                                              ui::Icon("WeeklyDot", "quests/dot-off", {24, 24}).Preferred(24, 24)),
                                     ui::Group("Switch").Preferred(96, 96).Add(
                                         ui::IconButton("ToDaily", "menu/prev", theme.round).Fill(),
                                         ui::IconButton("ToWeekly", "menu/next", theme.round).Fill()),
                                     ui::IconButton("Details", "menu/quests", theme.round).Preferred(96, 96)),
                            ui::Group("Rows").Fill(20, 20, 20, 136).Column(14, 0, Anchor::kTopRight),
                            ui::Label("Loading", "Quests/EMPTY", theme.body)
                                .Stretch({0, 1}, {1, 1})
                                .Pivot({0.5f, 1})
                                .Then([](Object& label) {
                                    label.GetComponent<RectTransform>()->SetOffsets({20, -230}, {-20, -150});
                                })
                                .Align(HorizontalAlignment::Center)))
                        .Build(&canvas);
    // Starts the panel folded away, so that it does not stand open over the level before the first
    // slide.
    panel.GetComponent<RectTransform>()->SetAnchoredPosition(hidden);

    // The quest components go on the inner object and the sliding stays on the panel around it, so
    // the panel moves as a whole while its content changes.
    Object& quests = *panel.FindChild("Quests");
    auto& control = quests.AddComponent<UI_QuestsControlPanel>();
    control.enabledSprite = "quests/dot-on";
    control.disabledSprite = "quests/dot-off";
    control.dailyButton = FindIn<Button>(quests, "ToDaily");
    control.weeklyButton = FindIn<Button>(quests, "ToWeekly");
    control.dailyImage = FindIn<Image>(quests, "DailyDot");
    control.weeklyImage = FindIn<Image>(quests, "WeeklyDot");
    auto& bar = quests.AddComponent<UI_QuestsInGame>();
    bar.questEntryTemplate = QuestRowInGame;
    bar.questEntryParent = FindIn<RectTransform>(quests, "Rows");
    bar.questTabNumbersText = FindIn<Text>(quests, "Number");
    bar.questTypeText = FindIn<Text>(quests, "Type");
    bar.dailyString = "Quests/DAILY";
    bar.weeklyString = "Quests/WEEKLY";
    bar.detailsButton = FindIn<Button>(quests, "Details");
    // The control panel is added before the bar because the bar keeps a reference to it. It has
    // the two switch buttons and the dots; the bar itself holds the rows, the title and the
    // details button.
    bar.questsControlPanel = control;
    bar.loadingPanel = *quests.FindDescendant("Loading");
    bar.loadingPanel->SetActive(false);
    bar.questsCompletedAsset = kQuestsCompletedMarker;
    bar.questTabSO = QuestTabs();

    // Lives on the toggle, not on the panel, so that it stays on screen while the panel is folded
    // away. It joins the two: the toggle gives it the click, the badge and the icon, the panel
    // gives it the slide.
    auto& owner = toggle.AddComponent<UI_InGameQuestsCompetition>();
    owner.inGamePanel = panel.GetComponent<UI_MoveShowHide>();
    owner.questPanel = quests;
    owner.staticNotificationObject = *toggle.FindChild("Badge");
    owner.primaryHighlightableImage = FindIn<Image>(toggle, "Icon");
    // The captured owner is the component itself, which AddComponent returned by reference, and
    // not a local of this function, so the handler may run long after the function has ended.
    owner.Listen(toggle.GetComponent<Button>()->onClick, [&owner] {
        PlayClick();
        owner.ChangeMainPanelVisibility();
    });
}

// --- Skills ---

constexpr float kSkillCell = 250;

// One skill's cell: its picture with the level, and the button that unlocks or raises it.
ui::Element SkillCell(std::string name, Sprite icon) {
    const Theme& theme = GetTheme();
    ui::ButtonStyle button = theme.round;
    button.size = {96, 96};
    // Copied from the level-up style so that both buttons keep the same size and shape, and then
    // coloured amber. The two stand in the same place at the right of the cell; the skill
    // components receive both and decide between them. Picture 140, button 96 and margin 4 make
    // 240 of the cell's 250.
    ui::ButtonStyle unlock = button;
    unlock.panel.color = theme.colors.amber;
    unlock.panel.bottomColor = theme.colors.amberDark;
    unlock.label.color = theme.colors.textOnAmber;
    return ui::Group(std::move(name))
        .Preferred(kSkillCell, 116)
        .Add(ui::Panel("LevelBg", {kWhite, std::nullopt, 0, 0, kClear, "skills/level-bg"})
                 .Anchor(Anchor::kLeft, Anchor::kLeft)
                 .Size(140, 104)
                 .Add(ui::Panel("Tint", {kClear, std::nullopt, 22, 4, theme.colors.amber}).Fill().PassTouches(),
                      ui::Icon("Icon", std::move(icon), {60, 60}).Anchor(Anchor::kLeft, Anchor::kLeft).At(10, 0),
                      ui::Literal("Level", "-", theme.heading)
                          .Anchor(Anchor::kRight, Anchor::kRight)
                          .At(-8, 0)
                          .Size(66, 60)
                          .Align(HorizontalAlignment::Center),
                      ui::Panel("Mask", {theme.colors.ink.WithAlpha(0.55f), std::nullopt, 22}).Fill().PassTouches()),
             ui::IconButton("Unlock", "skills/unlock", unlock).Anchor(Anchor::kRight, Anchor::kRight).At(-4, 0),
             ui::IconButton("LevelUp", "skills/level-up", button).Anchor(Anchor::kRight, Anchor::kRight).At(-4, 0));
}

// Turns a cell built by SkillCell into a technical skill. The component is told which fish and
// which bonus it stands for and gets a way back to its panel; the slot, a field of that panel's
// data, is filled in return. Both directions are needed: the panel goes through its cells, and a
// cell reports to its panel.
void WireTechnicalCell(Object& cell, Ref<UI_UserTechnicalSkill>& slot, UI_UserSkillsTechnicalPanel& panel,
                       FishType fishType, TechnicalUpgradeType upgradeType) {
    auto& skill = cell.AddComponent<UI_UserTechnicalSkill>();
    skill.skillLevelText = FindIn<Text>(cell, "Level");
    skill.levelUpGO = FindIn<Button>(cell, "LevelUp");
    skill.unlockGO = FindIn<Button>(cell, "Unlock");
    skill.inactiveMask = *cell.FindDescendant("Mask");
    cell.FindDescendant("Tint")->SetActive(false);  // the mask marks a locked skill here
    skill.uI_UserSkillsTechnicalPanel = panel;
    skill.fishType = fishType;
    skill.technicalUpgradeType = upgradeType;
    slot = skill;
}

// The frame shared by the two skill panels. Both fill the same area and lie over each other, so
// each needs a CanvasGroup and a fade of its own to be shown or hidden without touching the other.
ui::Element SkillsPanelFrame(std::string name) {
    return ui::Group(std::move(name))
        .Fill()
        .With<CanvasGroup>()
        .With<UI_CanvasGroupShowHide>([](UI_CanvasGroupShowHide& fade) { fade.KeepObjectWhileHidden(); });
}

// A table with a row for each rarity and a column for each bonus. The tree is built whole first
// and wired in a second loop, because the components can be added only to objects that exist. The
// same list of names is used to build the rows and to find them again, so the two loops cannot
// drift apart.
Object& TechnicalPanel(Object& parent, PlayerSO& player) {
    const Theme& theme = GetTheme();
    const char* rarities[] = {"Common", "Rare", "Epic", "Legendary"};
    ui::Element grid = ui::Group("Grid").Fill().Column(12, 0, Anchor::kTop);
    // The head row repeats the widths of the rows below, 200 + 3 * 250 + 3 * 16 = 998, with an
    // empty corner over the rarity names, so that the captions stand over their columns.
    grid.Add(ui::Group("Heads")
                 .Preferred(200 + 3 * kSkillCell + 3 * 16, 56)
                 .Row(16, 0, Anchor::kLeft)
                 .Add(ui::Group("Corner").Preferred(200, 56),
                      ui::Label("Gold", "Skills/GOLD", theme.caption).Preferred(kSkillCell, 56),
                      ui::Label("Experience", "Skills/EXPERIENCE", theme.caption).Preferred(kSkillCell, 56),
                      ui::Label("Points", "Skills/RANKING_POINTS", theme.caption).Preferred(kSkillCell, 56)));
    for (int i = 0; i < 4; ++i) {
        ui::LabelStyle rarity = theme.heading;
        rarity.color = theme.colors.rarity[i];
        grid.Add(ui::Group(rarities[i])
                     .Preferred(200 + 3 * kSkillCell + 3 * 16, 116)
                     .Row(16, 0, Anchor::kLeft)
                     .Add(ui::Label("Rarity", std::string("Skills/") + rarities[i], rarity).Preferred(200, 80),
                          SkillCell("GoldSkill", "icons/currencies/gold"),
                          SkillCell("ExperienceSkill", "skills/experience"),
                          SkillCell("PointsSkill", "skills/ranking-points")));
    }
    Object& made = SkillsPanelFrame("Technical").Add(std::move(grid)).Build(&parent);
    auto& panel = made.AddComponent<UI_UserSkillsTechnicalPanel>();
    panel.playerSO = &player;
    panel.uI_DefaultAnimations = made.GetComponent<UI_CanvasGroupShowHide>();
    UserTechnicalSkillData* rows[] = {&panel.commonFishSkills, &panel.rareFishSkills, &panel.epicFishSkills,
                                      &panel.legendaryFishSkills};
    for (int i = 0; i < 4; ++i) {
        Object& row = *made.FindDescendant(rarities[i]);
        // The row's number doubles as the fish type, so the first four values of FishType must run
        // in the order of the names above. The rows array and the theme's rarity colours follow
        // that order too; reordering one of them means reordering all.
        const auto type = static_cast<FishType>(i);
        WireTechnicalCell(*row.FindChild("GoldSkill"), rows[i]->goldSkill, panel, type, TechnicalUpgradeType::GOLD);
        WireTechnicalCell(*row.FindChild("ExperienceSkill"), rows[i]->experienceSkill, panel, type,
                          TechnicalUpgradeType::EXPERIENCE);
        WireTechnicalCell(*row.FindChild("PointsSkill"), rows[i]->rankingPointsSkill, panel, type,
                          TechnicalUpgradeType::RANKING_POINTS);
    }
    return made;
}

// One half of a pair: the label takes 170 at the left and the cell 250 at the right, which fills
// the width of 420 exactly. A wider cell needs a wider side.
ui::Element PracticalSide(std::string name, Sprite icon, LocalizedText label) {
    const Theme& theme = GetTheme();
    return ui::Group(std::move(name))
        .Preferred(420, 116)
        .Add(ui::Label("Name", std::move(label), theme.body)
                 .Anchor(Anchor::kLeft, Anchor::kLeft)
                 .Size(170, 60)
                 .Align(HorizontalAlignment::Right),
             SkillCell("Cell", std::move(icon)).Anchor(Anchor::kRight, Anchor::kRight).Size(kSkillCell, 116));
}

// Collects the parts of one half into a plain struct, which the pair's component keeps. Unlike in
// a technical cell, the tint is kept as the skill's background and the dark mask is switched off
// for good.
UI_PairedUserPracticalSkill::Side WireSide(Object& side) {
    UI_PairedUserPracticalSkill::Side wired;
    wired.levelText = FindIn<Text>(side, "Level");
    wired.levelUpButton = FindIn<Button>(side, "LevelUp");
    wired.unlockButton = FindIn<Button>(side, "Unlock");
    wired.skillImage = FindIn<Image>(side, "Icon");
    wired.skillBackground = *side.FindDescendant("Tint");
    wired.levelTextBackground = FindIn<Image>(side, "LevelBg");
    side.FindDescendant("Mask")->SetActive(false);
    // The cell's picture and the images inside its buttons are all called "Icon". Each button's
    // image is therefore looked up within that button, where the name is unambiguous.
    wired.unlockButtonGraphics = {FindIn<Graphic>(*side.FindDescendant("Unlock"), "Icon")};
    wired.levelUpButtonGraphics = {FindIn<Graphic>(*side.FindDescendant("LevelUp"), "Icon")};
    return wired;
}

Object& PracticalPanel(Object& parent, PlayerSO& player) {
    const Theme& theme = GetTheme();
    // Builds a card with two skills to choose between. Its sides of 420, the word of 80 and two
    // gaps of 20 make 960, which fits the 1000 of the card with its padding of 12.
    const auto pair = [&](std::string name, Sprite firstIcon, LocalizedText first, Sprite secondIcon,
                          LocalizedText second) {
        return ui::Panel(std::move(name), theme.card)
            .Preferred(1000, 140)
            .Row(20, 12, Anchor::kCenter)
            .Add(PracticalSide("First", std::move(firstIcon), std::move(first)),
                 ui::Label("Or", "Skills/OR", theme.caption).Preferred(80, 60).Align(HorizontalAlignment::Center),
                 PracticalSide("Second", std::move(secondIcon), std::move(second)));
    };
    Object& made =
        SkillsPanelFrame("Practical")
            .Add(ui::Group("Pairs")
                     .Fill()
                     .Column(22, 0, Anchor::kTop)
                     .Add(pair("DayNight", "menu/day", "Skills/DAY", "menu/night", "Skills/NIGHT"),
                          pair("ShallowDeep", "menu/shallow", "Skills/SHALLOW", "menu/deep", "Skills/DEEP"),
                          pair("CoarseSpinning", "menu/coarse", "Skills/COARSE", "menu/spinning", "Skills/SPINNING")))
            .Build(&parent);
    auto& panel = made.AddComponent<UI_UserSkillsPracticalPanel>();
    panel.playerSO = &player;
    panel.uI_DefaultAnimations = made.GetComponent<UI_CanvasGroupShowHide>();
    // Finds a pair's card by the name it was built under, wires both halves and stores the
    // component in the panel's data. A name that matches no card would be dereferenced as null.
    const auto wire = [&](const char* name, Ref<UI_PairedUserPracticalSkill>& slot) {
        Object& row = *made.FindDescendant(name);
        auto& paired = row.AddComponent<UI_PairedUserPracticalSkill>();
        paired.first = WireSide(*row.FindChild("First"));
        paired.second = WireSide(*row.FindChild("Second"));
        paired.uI_UserSkillsPracticalPanel = panel;
        slot = paired;
    };
    wire("DayNight", panel.userPracticalSkillData.dayNightPair);
    wire("ShallowDeep", panel.userPracticalSkillData.shallowDeepPair);
    wire("CoarseSpinning", panel.userPracticalSkillData.coarseSpinningPair);
    return made;
}

// A tab with the picture for "off"; the pages add the component that swaps it for "on" later,
// together with the click. The label lets touches through, or it would catch them over the button.
// The achievements page uses it as well.
ui::Element SkillsTabButton(std::string name, LocalizedText label) {
    const Theme& theme = GetTheme();
    return ui::Group(std::move(name))
        .Preferred(-1, 104)
        .Panel({kWhite, std::nullopt, 0, 0, kClear, "skills/tab-off"})
        .With<Button>()
        .Add(ui::Label("Label", std::move(label), theme.heading)
                 .Fill(12, 4, 12, 4)
                 .Align(HorizontalAlignment::Center)
                 .PassTouches());
}

ui::Element CardCount(std::string name, LocalizedText label) {
    const Theme& theme = GetTheme();
    return ui::Group(std::move(name))
        .Preferred(-1, 52)
        .Add(ui::Label("Label", std::move(label), theme.body).Stretch({0, 0}, {1, 1}).Then([](Object& o) {
            // The label stops 80 before the right edge, which is just the width of the number
            // beside it.
            o.GetComponent<RectTransform>()->SetOffsets({0, 0}, {-80, 0});
        }),
             ui::Literal("Count", "0", theme.heading)
                 .Anchor(Anchor::kRight, Anchor::kRight)
                 .Size(80, 52)
                 .Align(HorizontalAlignment::Right));
}

// The left column holds the tabs, the card counts, the information text and the reset button; the
// right side holds both skill panels, one over the other. The panels are built before the screen's
// component is filled, since each entry of its list refers to a finished panel, its tab and the
// texts to show with it.
Object& SkillsPage(Object* parent) {
    const Theme& theme = GetTheme();
    PlayerSO& player = Data().Get<PlayerSO>("player");
    Object& page = MenuPage("SkillsPage").Build(parent);
    Object& body = *page.FindChild("Body");
    ui::Panel("Side", theme.popup)
        .Stretch({0, 0}, {0, 1})
        .Pivot({0, 0.5f})
        .Width(400)
        .Column(14, 24, Anchor::kTop)
        .Expand()
        .Add(SkillsTabButton("TechnicalTab", "Skills/TECHNICAL"), SkillsTabButton("PracticalTab", "Skills/PRACTICAL"),
             ui::Group("Card").Preferred(-1, 120).Add(
                 ui::Icon("CardImage", "screens/card-technical", {110, 110}).Anchor(Anchor::kCenter)),
             CardCount("UnlockCards", "Skills/UNLOCK_CARDS"), CardCount("LevelUpCards", "Skills/LEVELUP_CARDS"),
             ui::Literal("InfoTitle", "", theme.body).Preferred(-1, 48),
             ui::Literal("InfoText", "", theme.caption).Preferred(-1, 150),
             ui::Button("Reset", "Skills/RESET", theme.secondary).Preferred(-1, 104))
        .Build(&body);
    // The inset of 424 is the side column's width of 400 and a gap of 24.
    Object& panels = ui::Panel("Panels", theme.popup).Fill(424, 0, 0, 0).Build(&body);
    Object& area = ui::Group("Area").Fill(24, 24, 24, 24).Build(&panels);
    Object& technical = TechnicalPanel(area, player);
    Object& practical = PracticalPanel(area, player);

    auto& screen = page.AddComponent<UI_UserSkills>();
    screen.playerSO = &player;
    screen.pointsToAddImage = FindIn<Image>(page, "CardImage");
    screen.resetSkillsButton = FindIn<Button>(page, "Reset");
    screen.resetSkillsPopup = kSkillsResetPopup;
    screen.infoPopupTitleUiText = FindIn<Text>(page, "InfoTitle");
    screen.infoPopupContentUiText = FindIn<Text>(page, "InfoText");
    const auto entry = [&](Object& panelObject, const char* tab, Sprite card, LocalizedText title,
                           LocalizedText content) {
        UserSkillsPanelData data;
        auto* typePanel = panelObject.GetComponent<UI_UserSkillsTypePanel>();
        // Both panels write into the same two counters, as there is a single side column. The
        // number in each counter is called "Count", so the search has to start from its own row
        // and not from the page.
        typePanel->unlockSkillCardText = FindIn<Text>(*page.FindDescendant("UnlockCards"), "Count");
        typePanel->levelUpSkillCardText = FindIn<Text>(*page.FindDescendant("LevelUpCards"), "Count");
        data.uI_UserSkillsTypePanel = *typePanel;
        Object& tabObject = *page.FindDescendant(tab);
        auto& look = tabObject.AddComponent<OnOffChangeImageSpriteBehaviour>();
        // The image to swap is the one on the tab object itself, where SkillsTabButton put the
        // background, and not a child's.
        look.image = tabObject.GetComponent<Image>();
        look.onSprite = "skills/tab-on";
        look.offSprite = "skills/tab-off";
        data.buttonSpriteChange = look;
        data.skillCardSprite = std::move(card);
        data.infoPopupTitle = std::move(title);
        data.infoPopupContent = std::move(content);
        // The handler keeps a Ref to the panel and tests it before use, so a click that comes
        // after the panel is gone does nothing.
        screen.Listen(tabObject.GetComponent<Button>()->onClick, [&screen, typePanel = Ref(*typePanel)] {
            if (typePanel) screen.ActivatePanel(*typePanel);
        });
        return data;
    };
    // The technical panel comes first and the practical one second, the order of the tabs in the
    // side column.
    screen.userSkillsPanelsData = {
        entry(technical, "TechnicalTab", "screens/card-technical", "Skills/TECHNICAL_TITLE", "Skills/TECHNICAL_INFO"),
        entry(practical, "PracticalTab", "screens/card-practical", "Skills/PRACTICAL_TITLE", "Skills/PRACTICAL_INFO")};
    return page;
}

Object& SkillsResetPopup(Object* parent) {
    const Theme& theme = GetTheme();
    ui::LabelStyle price = theme.title;
    Object& popup =
        Popup("SkillsResetPopup", 700, true)
            .Add(ui::Panel("Card", theme.popup)
                     .Anchor(Anchor::kCenter)
                     .Size(1000, 600)
                     .Column(20, 40, Anchor::kTop)
                     .Add(ui::Label("Title", "Skills/RESET_TITLE", theme.title)
                              .Preferred(900, 80)
                              .Align(HorizontalAlignment::Center),
                          ui::Label("Text", "Skills/RESET_TEXT", theme.body)
                              .Preferred(900, 110)
                              .Align(HorizontalAlignment::Center),
                          ui::Group("Price")
                              .Preferred(900, 100)
                              .Row(16, 0, Anchor::kCenter)
                              .Add(ui::Literal("Cost", "", price).Preferred(200, 90).Align(HorizontalAlignment::Right),
                                   ui::Icon("Currency", "icons/currencies/pearls", {80, 80}).Preferred(80, 80)),
                          ui::Group("Actions")
                              .Preferred(900, 120)
                              .Row(40, 0, Anchor::kCenter)
                              .Add(ui::Button("CloseButton", "Skills/RESET_CANCEL", theme.secondary),
                                   ui::Button("ResetButton", "Skills/RESET_CONFIRM", theme.primary))))
            .Build(parent);
    auto& reset = popup.AddComponent<UI_SkillsResetPopup>();
    // The price in pearls, the currency whose icon stands beside the "Cost" text in the layout
    // above. The component gets the number and the text to show it in, so the price is set in this
    // one place.
    reset.cost = 50;
    reset.costUiText = FindIn<Text>(popup, "Cost");
    reset.resetSkillsButton = FindIn<Button>(popup, "ResetButton");
    reset.playerSO = &Data().Get<PlayerSO>("player");
    // The button has to be wired before this line, as the listener is attached through the field.
    // The handler's result is passed to Forget because a click cannot wait for it; closing needs
    // no such step.
    reset.Listen(reset.resetSkillsButton->onClick, [&reset] { Forget(reset.ResetButtonEventHandler()); });
    reset.Listen(FindIn<Button>(popup, "CloseButton")->onClick, [&reset] { reset.CloseButtonEventHandler(); });
    return popup;
}

// --- Achievements ---

Object& AchievementEntry(Object* parent, int kind) {
    // The kind picks the layout and the component: 0 is a trophy, 1 a diploma and 2 a medal, the
    // same numbers as in the loop of AchievementsPage. Medals begin with a picture of the fish,
    // the other two with the place won.
    const Theme& theme = GetTheme();
    ui::LabelStyle place = theme.title;
    place.color = theme.colors.amber;
    ui::Element row = ui::Panel("Entry", theme.card).Preferred(-1, 120).Row(24, 24, Anchor::kLeft);
    if (kind == 2) {
        row.Add(ui::Icon("Fish", "", {150, 96}).Preferred(150, 96),
                ui::Literal("Name", "", theme.heading).Preferred(560, 70));
    } else {
        row.Add(ui::Literal("Place", "", place).Preferred(150, 90).Align(HorizontalAlignment::Center),
                ui::Literal("Name", "", theme.heading).Preferred(560, 70));
    }
    // The season's parts are made for diplomas too, but with no width, and are hidden further
    // down; a diploma shows the competition's name instead. This keeps one row layout for the
    // three kinds.
    row.Add(ui::Label("SeasonLabel", kind == 1 ? "Achievements/COMPETITION" : "Achievements/SEASON", theme.caption)
                .Preferred(kind == 1 ? 0 : 140, 60)
                .Align(HorizontalAlignment::Right),
            ui::Literal("Season", "", theme.heading).Preferred(kind == 1 ? 0 : 140, 70));
    Object& made = row.Build(parent);
    if (kind == 0) {
        auto& view = made.AddComponent<UI_AchievementTrophyEntryView>();
        view.placeText = FindIn<Text>(made, "Place");
        view.seasonText = FindIn<Text>(made, "Season");
        // A trophy has no name of its own, so its text is fixed here once. For the other kinds the
        // name field is handed to the component, which fills it for each entry.
        made.FindChild("Name")->GetComponent<Text>()->SetText(ui::Translate("Achievements/TROPHY"));
    } else if (kind == 1) {
        auto& view = made.AddComponent<UI_AchievementDiplomaEntryView>();
        view.placeText = FindIn<Text>(made, "Place");
        view.competitionText = FindIn<Text>(made, "Name");
        made.FindChild("SeasonLabel")->SetActive(false);
        made.FindChild("Season")->SetActive(false);
    } else {
        auto& view = made.AddComponent<UI_AchievementMedalEntryView>();
        view.fishImage = FindIn<Image>(made, "Fish");
        view.fishNameText = FindIn<Text>(made, "Name");
        view.seasonText = FindIn<Text>(made, "Season");
    }
    return made;
}

Object& NoAchievement(Object* parent) {
    const Theme& theme = GetTheme();
    return ui::Panel("NoAchievement", theme.card)
        .Preferred(-1, 200)
        .Column(10, 24, Anchor::kCenter)
        .Add(ui::Icon("Icon", "achievements/empty", {96, 96}).Preferred(96, 96),
             ui::Label("Text", "Achievements/EMPTY", theme.body).Preferred(900, 56).Align(HorizontalAlignment::Center))
        .Build(parent);
}

// Like SkillsTabButton but smaller and of a fixed width: three of 250 with two gaps of 16 take 782
// of the filter row.
ui::Element FilterButton(std::string name, LocalizedText label) {
    const Theme& theme = GetTheme();
    return ui::Group(std::move(name))
        .Preferred(250, 96)
        .Panel({kWhite, std::nullopt, 0, 0, kClear, "skills/tab-off"})
        .With<Button>()
        .Add(ui::Label("Label", std::move(label), theme.body)
                 .Fill(10, 4, 10, 4)
                 .Align(HorizontalAlignment::Center)
                 .PassTouches());
}

// Three tabs, each with its own filter row and list, are built into the same place, and a
// controller on the page switches between them. The side column exists once: its emblem and its
// count are given to all three tabs, so they show the state of whichever tab wrote last.
Object& AchievementsPage(Object* parent) {
    const Theme& theme = GetTheme();
    DataLibrary& data = Data();
    Object& page = MenuPage("AchievementsPage").Build(parent);
    Object& body = *page.FindChild("Body");
    const char* kinds[] = {"Trophies", "Diplomas", "Medals"};
    // The first index is the kind and the second the filter button, left to right. The emblems
    // below are arranged the same way, so both tables must be changed together.
    const char* filters[3][3] = {{"Achievements/GOLD", "Achievements/SILVER", "Achievements/BRONZE"},
                                 {"Achievements/GOLD", "Achievements/SILVER", "Achievements/BRONZE"},
                                 {"Achievements/HEAVIEST", "Achievements/MOST", "Achievements/WEIGHT_SUM"}};
    const char* emblems[3][3] = {
        {"achievements/trophy-gold", "achievements/trophy-silver", "achievements/trophy-bronze"},
        {"achievements/diploma-gold", "achievements/diploma-silver", "achievements/diploma-bronze"},
        {"achievements/medal-heaviest", "achievements/medal-most", "achievements/medal-sum"}};
    ui::Panel("Side", theme.popup)
        .Stretch({0, 0}, {0, 1})
        .Pivot({0, 0.5f})
        .Width(400)
        .Column(14, 24, Anchor::kTop)
        .Expand()
        .Add(SkillsTabButton("TrophiesTab", "Achievements/TROPHIES"),
             SkillsTabButton("DiplomasTab", "Achievements/DIPLOMAS"),
             SkillsTabButton("MedalsTab", "Achievements/MEDALS"),
             ui::Group("Emblem").Preferred(-1, 260).Add(
                 ui::Icon("EmblemBg", "", {220, 220}).Anchor(Anchor::kCenter).Alpha(0.25f).Scale(1.15f),
                 ui::Icon("EmblemImage", "", {180, 180}).Anchor(Anchor::kCenter)),
             ui::Group("Count")
                 .Preferred(-1, 60)
                 .Row(12, 0, Anchor::kCenter)
                 .Add(ui::Label("Label", "Achievements/COUNT", theme.body).Preferred(220, 56),
                      ui::Literal("Quantity", "0", theme.heading).Preferred(80, 56)))
        .Build(&body);
    Object& main = ui::Panel("Main", theme.popup).Fill(424, 0, 0, 0).Build(&body);
    auto& controller = page.AddComponent<UI_AchievementsController>();
    controller.NoAchievementObject = NoAchievement;
    for (int kind = 0; kind < 3; ++kind) {
        Object& tab = ui::Group(kinds[kind]).Fill(24, 24, 24, 24).Build(&main);
        ui::Group("Filter")
            .Stretch({0, 1}, {1, 1})
            .Pivot({0.5f, 1})
            .Height(96)
            .Row(16, 0, Anchor::kLeft)
            .Add(FilterButton("First", filters[kind][0]), FilterButton("Second", filters[kind][1]),
                 FilterButton("Third", filters[kind][2]))
            .Build(&tab);
        // The top inset of 116 leaves room for the filter row of 96 and a gap of 20.
        ui::ScrollList("List", 14, 4).Fill(0, 0, 0, 116).Build(&tab);
        // Each kind has a controller class of its own, some with extra data to look things up in.
        // What they share is wired below through the base class. The pointer is used without a
        // check, so a fourth kind in the loop would need a branch here, besides new columns of
        // names and sprites above.
        UI_AchievementTypeController* type = nullptr;
        if (kind == 0) type = &tab.AddComponent<UI_AchievementTrophyTypeController>();
        if (kind == 1) {
            auto& diplomas = tab.AddComponent<UI_AchievementDiplomaTypeController>();
            diplomas.competitionsData = &data.Get<CompetitionsDataSO>("competitions-data");
            type = &diplomas;
        }
        if (kind == 2) {
            auto& medals = tab.AddComponent<UI_AchievementMedalTypeController>();
            medals.fishListSO = data.Find<FishListSO>("fish-list");
            type = &medals;
        }
        type->achievementsController = controller;
        // The tab's name is made from the kind's, so "Trophies" leads to "TrophiesTab"; the names
        // in the side column have to keep to that form.
        Object& tabButton = *page.FindDescendant(std::string(kinds[kind]) + "Tab");
        auto& look = tabButton.AddComponent<OnOffChangeImageSpriteBehaviour>();
        look.image = tabButton.GetComponent<Image>();
        look.onSprite = "skills/tab-on";
        look.offSprite = "skills/tab-off";
        type->onOffButton = look;
        type->scrollViewRect = *tab.FindChild("List");
        type->filterPanelRect = *tab.FindChild("Filter");
        type->contentLayoutGroup = FindIn<LinearLayout>(tab, "Content");
        type->scrollView = FindIn<ScrollRect>(tab, "List");
        type->achievementsQuantityText = FindIn<Text>(page, "Quantity");
        type->achievementImage = FindIn<Image>(page, "EmblemImage");
        type->achievementBgImage = FindIn<Image>(page, "EmblemBg");
        type->achievementImageActiveColor = kWhite;
        type->achievementImageInactiveColor = Rgb(0x6E8E92, 0.6f);
        type->achievementBgImageActiveColor = theme.colors.amber;
        type->achievementBgImageInactiveColor = theme.colors.panelLight;
        type->firstAchievementSprite = emblems[kind][0];
        type->secondAchievementSprite = emblems[kind][1];
        type->thirdAchievementSprite = emblems[kind][2];
        // Copies the kind, since the function is called when the list is filled, long after the
        // loop's variable is gone. AchievementEntry needs it to pick the layout, which the
        // controller does not pass on.
        type->achievementEntryView = [kind](Object* at) -> Object& { return AchievementEntry(at, kind); };
        Object& filterObject = *tab.FindChild("Filter");
        auto& filter = filterObject.AddComponent<UI_AchievementsFilter>();
        // The buttons join the filter in the order first, second, third, which is also the order
        // of the captions and of the three emblem sprites set above.
        for (const char* name : {"First", "Second", "Third"}) {
            Object& button = *filterObject.FindChild(name);
            auto& buttonLook = button.AddComponent<OnOffChangeImageSpriteBehaviour>();
            buttonLook.image = button.GetComponent<Image>();
            buttonLook.onSprite = "skills/tab-on";
            buttonLook.offSprite = "skills/tab-off";
            auto& handler = button.AddComponent<IOnOffMultipleHandler>();
            // The handler takes the picture swap twice: as a plain pointer to call and as a Ref to
            // the component behind it. The two lists run in parallel, so a panel added to one
            // needs its owner added to the other.
            handler.panels = {&buttonLook};
            handler.owners = {Ref<Component>(buttonLook)};
            auto& filterButton = button.AddComponent<UI_AchievementsFilterButton>();
            filterButton.onOffMultipleHandler = handler;
            filter.achievementsFilterButtons.emplace_back(filterButton);
        }
        type->achievementsFilter = filter;
        // The controllers are added in the order of their kinds, so a controller's place in the
        // list equals the number that its tab passes to ChangeActiveTab below.
        controller.achievementTypeController.emplace_back(Ref<UI_AchievementTypeController>(*type));
        controller.Listen(tabButton.GetComponent<Button>()->onClick,
                          [&controller, kind] { controller.ChangeActiveTab(kind); });
    }
    return page;
}

}  // namespace

// Registers builders and builds nothing itself. The two quest pages need a small wrapper, because
// the catalog calls a template with the parent alone and QuestsPage also wants the component's
// class and the quest type. The quest bar is no template: it is passed to the level as a furnisher
// and receives the LevelScene whose HUD it is built into.
void RegisterProgressContent() {
    AssetCatalog::RegisterTemplate(kDailyQuestsPage, [](Object* parent) -> Object& {
        return QuestsPage<UI_QuestsDaily>(parent, QuestType::Daily);
    });
    AssetCatalog::RegisterTemplate(kWeeklyQuestsPage, [](Object* parent) -> Object& {
        return QuestsPage<UI_QuestsWeekly>(parent, QuestType::Weekly);
    });
    AssetCatalog::RegisterTemplate(kQuestsCompletedMarker, QuestsCompletedMarker);
    AssetCatalog::RegisterTemplate(kSkillsPage, SkillsPage);
    AssetCatalog::RegisterTemplate(kSkillsResetPopup, SkillsResetPopup);
    AssetCatalog::RegisterTemplate(kAchievementsPage, AchievementsPage);
    AddLevelFurnisher(FurnishQuestsPanel);
}

}  // namespace sw::content
