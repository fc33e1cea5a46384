/*
 * Builds the level-up, licence and message popups in code, and gives each level its levelling and
 * tutorial components. Each builder first makes the tree of named elements, then looks the
 * elements up by name and stores them in the fields of the screen's component, so a name in the
 * layout and its lookup must change together. RegisterFlowScreens hands the builders to the asset
 * catalogue under their keys and adds FurnishProgress to the level furnishers. FurnishProgress
 * passes some of the same keys to the controllers, which is how a popup registered here is reached
 * from a level.
 */
#include "content/screens/FlowScreens.h"

#include "content/hud/HudContent.h"
#include "content/level/LevelScene.h"
#include "content/screens/Descendants.h"
#include "core/data/FishingDataSO.h"
#include "core/data/PlayerSO.h"
#include "economy/levels/LevelingController.h"
#include "economy/levels/Tutorials.h"
#include "fight/TowingMechanic.h"
#include "fight/fasttap/FastTapMechanic.h"
#include "fight/underwater/UnderwaterCamera.h"
#include "platform/audio/AudioSystem.h"
#include "platform/data/DataLibrary.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Kit.h"
#include "screens/levelup/UI_NewLevelPopup.h"
#include "screens/licence/UI_License.h"
#include "ui/Theme.h"
#include "ui/framework/ShowHide.h"

namespace sw::content {

// The scrim is the first child, so whatever a caller adds comes after it, and its fill covers the
// whole screen under the card. The CanvasGroup is added before the fade component that belongs
// with it.
ui::Element Popup(std::string name, int sortOrder, bool backeable) {
    return ui::Screen(std::move(name), sortOrder)
        .With<CanvasGroup>()
        .With<UI_CanvasGroupShowHide>([backeable](UI_CanvasGroupShowHide& fade) {
            fade.showOnStart = true;
            // The object goes once it is hidden, so a reference to the popup or its parts must not
            // be relied on after that. Showing it again means building a new one from its
            // template.
            fade.destroyOnHide = true;
            fade.backeable = backeable;
        })
        .Add(ui::Panel("Scrim", GetTheme().scrim).Fill());
}

namespace {

// FurnishProgress gives these keys to the onboarding steps and TutorialKeys lists them. Sharing
// the constants keeps the key a lesson is shown under equal to the key that marks it as seen.
constexpr const char* kFirstFishKey = "TUTORIAL_FIRST_FISH_SHOWN";
constexpr const char* kChestsKey = "TUTORIAL_CHESTS_SHOWN";
// The towing mechanic shows its own lesson after a tow lost with a penalty, under this key; sharing it makes a lost tow
// teach one lesson, this one only when the fish simply ran out the clock.
constexpr const char* kTowingKey = TowingMechanic::TOWING_TUTORIAL_AFTER_FAIL_KEY;

// Makes one reward line with an empty icon name and text for UI_LevelupReward to fill. The heights
// match the grid cells of LevelUpPopup, 96 for skill rewards and 88 for the others, so change the
// two together.
Object& RewardRow(Object* parent, bool skill) {
    const Theme& theme = GetTheme();
    Object& row = ui::Panel("Reward", theme.card)
                      .Preferred(-1, skill ? 96 : 88)
                      .Row(20, 12, Anchor::kLeft)
                      .With<UI_LevelupReward>()
                      .Add(ui::Icon("Icon", "screens/card-technical", {64, 64}).Preferred(64, 64),
                           ui::Literal("Name", "", theme.body).Preferred(296, 64))
                      .Build(parent);
    auto& reward = *row.GetComponent<UI_LevelupReward>();
    // The fields can be set only now, because the icon and the text exist as objects only after
    // Build.
    reward.rewardIcon = FindIn<Image>(row, "Icon");
    reward.rewardName = FindIn<Text>(row, "Name");
    return row;
}

// A corner radius of half the size turns the square panel into a circle: 55 for the 110 badges and
// 85 for the 170 one. Every badge calls its text "Number", so a search for it has to start at the
// badge and not at the popup.
ui::Element LevelNumber(std::string name, const ui::LabelStyle& style, float size, bool current) {
    const Theme& theme = GetTheme();
    ui::Element badge =
        current ? ui::Panel(name, {theme.colors.amber, theme.colors.amberDark, size / 2, 4, kWhite})
                : ui::Panel(name, {theme.colors.panelLight, theme.colors.panel, size / 2, 3, theme.colors.panelBorder});
    return badge.Preferred(size, size).Add(ui::Literal("Number", "", style).Fill().Align(HorizontalAlignment::Center));
}

// Lays out the level badges on the left and the rewards on the right, then wires UI_NewLevelPopup.
// The two reward containers start empty, and the component gets the row builders to fill them
// with.
Object& LevelUpPopup(Object* parent) {
    const Theme& theme = GetTheme();
    ui::LabelStyle big = theme.title;
    big.text.size = 84;
    big.color = theme.colors.textOnAmber;
    ui::LabelStyle small = theme.heading;
    ui::Element close = ui::Button("CloseButton", "LevelUp/CONTINUE", theme.primary);
    // The reward grids have two columns: 400 + 16 + 400 = 816, which fits the 880 panel less its
    // 28 padding on both sides, 824. Four rows of normal rewards take 4 * 88 + 3 * 12 = 388 of the
    // 400 given to them, so a ninth reward would run past the group.
    Object& popup =
        Popup("LevelUpPopup", 800)
            .With<UI_NewLevelPopup>()
            .Add(
                ui::Panel("Card", theme.popup)
                    .Anchor(Anchor::kCenter)
                    .Size(1560, 900)
                    .Add(ui::Group("Left")
                             .Anchor(Anchor::kLeft, Anchor::kLeft)
                             .At(40, 0)
                             .Size(540, 800)
                             .Column(28, 40, Anchor::kTop)
                             .Add(ui::Icon("Star", "screens/level-star", {200, 200}).Preferred(200, 200),
                                  ui::Label("Title", "LevelUp/TITLE", theme.title)
                                      .Preferred(520, 80)
                                      .Align(HorizontalAlignment::Center),
                                  ui::Group("Levels")
                                      .Preferred(520, 180)
                                      .Row(24, 0, Anchor::kCenter)
                                      .Add(LevelNumber("Previous", small, 110, false),
                                           LevelNumber("Current", big, 170, true),
                                           LevelNumber("Next", small, 110, false)),
                                  std::move(close).Preferred(380, 112)),
                         ui::Panel("Right", theme.card)
                             .Anchor(Anchor::kRight, Anchor::kRight)
                             .At(-48, 0)
                             .Size(880, 780)
                             .Column(14, 28, Anchor::kTop)
                             .Expand()
                             .Add(ui::Label("RewardsTitle", "LevelUp/REWARDS", theme.heading).Preferred(-1, 56),
                                  ui::Group("Rewards").Preferred(-1, 400).Grid({400, 88}, {16, 12}, 2),
                                  ui::Group("LineBreak")
                                      .Preferred(-1, 200)
                                      .Column(14, 0, Anchor::kTop)
                                      .Expand()
                                      .Add(ui::Panel("Line", {theme.colors.panelBorder}).Preferred(-1, 3),
                                           ui::Label("SkillTitle", "LevelUp/SKILL_REWARDS", theme.heading)
                                               .Preferred(-1, 56),
                                           ui::Group("SkillRewards").Preferred(-1, 100).Grid({400, 96}, {16, 12}, 2)))))
            .Build(parent);
    auto& levelUp = *popup.GetComponent<UI_NewLevelPopup>();
    levelUp.playerSO = Data().Get<PlayerSO>("player");
    // The lookup goes through the badge first, since "Number" occurs three times in this popup and
    // a search from the root could not tell them apart. The badge is dereferenced without a check,
    // so its name must match the one given to LevelNumber.
    levelUp.currentLevelUiText = FindIn<Text>(*popup.FindDescendant("Current"), "Number");
    levelUp.previousLevelUiText = FindIn<Text>(*popup.FindDescendant("Previous"), "Number");
    levelUp.nextLevelUiText = FindIn<Text>(*popup.FindDescendant("Next"), "Number");
    levelUp.rewardsContainer = FindIn<RectTransform>(popup, "Rewards");
    levelUp.skillRewardsContainer = FindIn<RectTransform>(popup, "SkillRewards");
    // These are functions and not finished rows: each call builds a fresh row under the parent it
    // is given. The flag picks the row height that suits the container the row is meant for.
    levelUp.rewardTemplate = [](Object* at) -> Object& { return RewardRow(at, false); };
    levelUp.skillRewardTemplate = [](Object* at) -> Object& { return RewardRow(at, true); };
    levelUp.rightPanel = FindIn<RectTransform>(popup, "Right");
    // The separator carries the skill list and its title.
    levelUp.lineBreak = *popup.FindDescendant("LineBreak");
    // Heights of the right panel without and with the skill block. The title and the rewards need
    // 28 + 56 + 14 + 400 + 28 = 526, which fits 540; the skill block adds 14 + 200, giving 740,
    // which fits 780. Recompute both when a height in the column changes.
    levelUp.rightPanelNoSkillRewardsHeight = 540;
    levelUp.rightPanelWithSkillRewardsHeight = 780;
    // The capture binds to the component itself and not to the local name, so it stays valid after
    // this function returns, for as long as the component lives.
    levelUp.Listen(FindIn<Button>(popup, "CloseButton")->onClick, [&levelUp] { levelUp.CloseButtonEventHandler(); });
    return popup;
}

// One offer of the licence popup.
ui::Element LicenseOffer(std::string name, const LocalizedText& title, bool premium) {
    // Both offers use the same element names inside, so WireOffer can treat them alike as long as
    // it searches from the offer and not from the popup. Only the type, the chest line and the
    // name of the buy button differ.
    const Theme& theme = GetTheme();
    ui::LabelStyle time = theme.title;
    time.text.size = 72;
    ui::LabelStyle price = theme.heading;
    price.color = theme.colors.textOnAmber;
    // The standard offer gets an empty group of the same 80 height in place of the chest line,
    // which keeps the buy buttons of the two cards level. The column needs 60 + 100 + 50 + 80 +
    // 112, four gaps of 16 and two paddings of 32, 530 of the 560 available. The children of the
    // buy panel pass touches on, so a tap on the label or the price still reaches its Button.
    return ui::Panel(std::move(name), theme.card)
        .Preferred(560, 560)
        .Column(16, 32, Anchor::kTop)
        .Expand()
        .With<UI_LicenseView>([premium](UI_LicenseView& view) {
            // Set while the offer is being made, because WireOffer reads it afterwards to work out
            // which button name to look for.
            view.licenseType = premium ? LicenseType::PREMIUM : LicenseType::STANDARD;
        })
        .Add(ui::Label("Kind", title, theme.heading).Preferred(-1, 60).Align(HorizontalAlignment::Center),
             ui::Group("Time")
                 .Preferred(-1, 100)
                 .Row(16, 0, Anchor::kCenter)
                 .Add(ui::Icon("Clock", "screens/clock", {72, 72}).Preferred(72, 72),
                      ui::Literal("TimeValue", "0", time).Preferred(130, 96).Align(HorizontalAlignment::Center),
                      ui::Label("Minutes", "Licence/MINUTES", theme.body).Preferred(90, 60)),
             ui::Group("VipExtra")
                 .Preferred(-1, 50)
                 .Row(12, 0, Anchor::kCenter)
                 .Add(ui::Label("VipLabel", "Licence/VIP_EXTRA", theme.caption)
                          .Preferred(160, 44)
                          .Align(HorizontalAlignment::Right),
                      ui::Literal("VipValue", "0", theme.caption).Preferred(80, 44).Align(HorizontalAlignment::Center),
                      ui::Label("VipMinutes", "Licence/MINUTES", theme.caption).Preferred(70, 44)),
             premium ? ui::Label("AutoChest", "Licence/AUTO_CHEST", theme.caption).Preferred(-1, 80)
                     : ui::Group("AutoChest").Preferred(-1, 80),
             ui::Panel(premium ? "BuyPremium" : "TakeStandard", theme.primary.panel)
                 .Preferred(-1, 112)
                 .Row(16, 0, Anchor::kCenter)
                 .With<Button>()
                 .Add(ui::Label("Take", "Licence/TAKE", theme.primary.label)
                          .Preferred(130, 80)
                          .Align(HorizontalAlignment::Right)
                          .PassTouches(),
                      ui::Icon("PriceIcon", "icons/currencies/gold", {56, 56}).Preferred(56, 56).PassTouches(),
                      ui::Literal("Price", "", price).Preferred(120, 80).PassTouches(),
                      ui::Label("Free", "Licence/FREE", price).Preferred(120, 80).PassTouches()));
}

// Connects one offer in both directions: the slot, a field of the licence screen, gets the view,
// and the view gets its own texts and icons. Searching from the offer keeps the equal names of the
// two offers apart.
void WireOffer(UI_License& license, Object& offer, Ref<UI_LicenseView>& slot) {
    auto& view = *offer.GetComponent<UI_LicenseView>();
    slot = view;
    view.timeValueText = FindIn<Text>(offer, "TimeValue");
    view.vipAdditionalValueText = FindIn<Text>(offer, "VipValue");
    view.standardPriceText = FindIn<Text>(offer, "Price");
    view.standardPriceCurrencyIcon = FindIn<Image>(offer, "PriceIcon");
    // The price with its icon and the free label sit side by side in the same row, and the view
    // holds all three so that it can switch between them.
    view.standardPriceFreeText = *offer.FindDescendant("Free");
    view.vipOffObjects = {*offer.FindDescendant("VipExtra")};
    // Must follow the same rule as LicenseOffer, which names the panel by its premium flag: a
    // PREMIUM view has "BuyPremium" and any other has "TakeStandard". The result is dereferenced
    // unchecked.
    Object& buy = *offer.FindDescendant(view.licenseType == LicenseType::PREMIUM ? "BuyPremium" : "TakeStandard");
    // The handler keeps a Ref to the view in place of the offer object. Forget drops what
    // BuyLicense returns, so the outcome of the purchase is not handled here.
    license.Listen(buy.GetComponent<Button>()->onClick,
                   [&license, offer = Ref<UI_LicenseView>(view)] { Forget(license.BuyLicense(offer)); });
}

// The close button is a child of the frame and not of the card, so the card's column does not lay
// it out and it can sit in the corner. The two offers take 560 + 48 + 560 = 1168 of the 1200 row.
Object& LicensePopup(Object* parent) {
    const Theme& theme = GetTheme();
    Object& popup =
        Popup("LicensePopup", 700)
            .With<UI_License>()
            .Add(ui::Group("Frame")
                     .Anchor(Anchor::kCenter)
                     .Size(1400, 900)
                     .Add(ui::Panel("Card", theme.popup)
                              .Fill()
                              .Column(theme.spacing, 48, Anchor::kTop)
                              .Add(ui::Group("Heading")
                                       .Preferred(1200, 110)
                                       .Row(24, 0, Anchor::kCenter)
                                       .Add(ui::Icon("Icon", "screens/licence", {110, 110}).Preferred(110, 110),
                                            ui::Label("Title", "Licence/TITLE", theme.title).Preferred(440, 100)),
                                   ui::Literal("Info", "", theme.body)
                                       .Preferred(1200, 90)
                                       .Align(HorizontalAlignment::Center),
                                   ui::Group("Offers")
                                       .Preferred(1200, 560)
                                       .Row(48, 0, Anchor::kCenter)
                                       .Add(LicenseOffer("Standard", "Licence/STANDARD", false),
                                            LicenseOffer("Premium", "Licence/PREMIUM", true))),
                          ui::IconButton("CloseButton", "screens/close", theme.round)
                              .Anchor(Anchor::kTopRight, Anchor::kTopRight)
                              .At(-24, -24)))
            .Build(parent);
    auto& license = *popup.GetComponent<UI_License>();
    license.licenseInfoText = FindIn<Text>(popup, "Info");
    license.closeButton = *popup.FindDescendant("CloseButton");
    // The slots are passed by reference, so each call fills the field of the licence screen that
    // belongs to that offer. Swapping them would put the wrong offer behind a field.
    WireOffer(license, *popup.FindDescendant("Standard"), license.standardLicenseView);
    WireOffer(license, *popup.FindDescendant("Premium"), license.premiumLicenseView);
    license.Listen(license.closeButton->GetComponent<Button>()->onClick, [&license] {
        PlayClick();
        // Closing goes through the back action of the default animations. When none are set, the
        // tap plays the click and does nothing more.
        if (license.defaultAnimations) license.defaultAnimations->OnBackAction();
    });
    return popup;
}

// A small message with one button that closes it.
Object& MessagePopup(Object* parent, std::string name, Sprite icon, LocalizedText title, LocalizedText text,
                     LocalizedText button, int sortOrder, bool tutorial) {
    // Serves the tutorials and the money message. The sort orders used here rise from 700 for the
    // licence and 800 for the level-up to 850 for tutorials and 900 for the money message, which
    // ranks that message above the licence popup.
    const Theme& theme = GetTheme();
    ui::Element popup = Popup(std::move(name), sortOrder);
    // Changes the element in place before it is built. The presence of this component is what the
    // close handler below tests to tell a tutorial from a plain message.
    if (tutorial) popup.With<TutorialUniversalScript>();
    Object& made = popup
                       .Add(ui::Panel("Card", theme.popup)
                                .Anchor(Anchor::kCenter)
                                .Size(1000, 600)
                                .Column(theme.spacing, 52, Anchor::kTop)
                                .Expand()
                                .Add(ui::Icon("Icon", std::move(icon), {130, 130}).Preferred(130, 130),
                                     ui::Label("Title", std::move(title), theme.title)
                                         .Preferred(-1, 80)
                                         .Align(HorizontalAlignment::Center),
                                     ui::Label("Text", std::move(text), theme.body)
                                         .Preferred(-1, 130)
                                         .Align(HorizontalAlignment::Center),
                                     ui::Group("Actions")
                                         .Preferred(-1, theme.primary.size.y)
                                         .Row(0, 0, Anchor::kCenter)
                                         .Add(ui::Button("CloseButton", std::move(button), theme.primary))))
                       .Build(parent);
    // Popup adds the fade to every popup, so it is used without a check. The script is null for a
    // plain message.
    auto* fade = made.GetComponent<UI_CanvasGroupShowHide>();
    auto* script = made.GetComponent<TutorialUniversalScript>();
    fade->Listen(FindIn<Button>(made, "CloseButton")->onClick, [fade, script] {
        // A tutorial leaves closing entirely to its script, and the early return keeps the click
        // and the back action below from running as well.
        if (script) {
            script->CloseButtonEventHandler();
            return;
        }
        PlayClick();
        fade->OnBackAction();
    });
    return made;
}

// The lambda keeps the bare pointers and makes new strings from them on each build, so pass string
// literals or other text that lives as long as the catalogue entry.
void RegisterTutorial(const AssetReference& key, const char* name, const char* title, const char* text) {
    AssetCatalog::RegisterTemplate(key, [name, title, text](Object* parent) -> Object& {
        return MessagePopup(parent, name, "screens/hint", title, text, "Tutorials/GOT_IT", 850, true);
    });
}

// What every level holds of the levelling and the tutorials.
void FurnishProgress(LevelScene& level) {
    // Runs for a level as a furnisher and hangs one "Progress" object under its HUD, holding both
    // controllers. They receive the catalogue keys of the popups and not built popups.
    DataLibrary& data = Data();
    Engine& engine = Engine::Current();
    Object& progress = engine.CreateObject("Progress", &level.hud);
    auto& leveling = progress.AddComponent<LevelingController>();
    leveling.playerSO = data.Get<PlayerSO>("player");
    leveling.newLevelPopup = kLevelUpPopup;
    auto& onboarding = progress.AddComponent<OnboardingContoller>();
    onboarding.fishingDataSO = data.Get<FishingDataSO>("fishing-data");
    // Fills one step: the popup to show, the key that records it, and the number of fish it waits
    // for.
    const auto afterFish = [](const AssetReference& tutorial, const char* key, int fishCount) {
        FishCaughtTutorialData step;
        step.tutorialTemplate = tutorial;
        step.showKey = key;
        step.showAfterFishCount = fishCount;
        return step;
    };
    // The thresholds rise, so the lessons come one at a time: first fish at 1, chests at 3, lures
    // at 5 and line at 8. Equal counts would make two lessons due on the same catch.
    onboarding.fishCaughtTutorialData = {
        afterFish(kFirstFishTutorial, kFirstFishKey, 1), afterFish(kChestsTutorial, kChestsKey, 3),
        afterFish(kLuresTutorial, kLuresTutorialKey, 5), afterFish(kLineTutorial, kLineTutorialKey, 8)};
    TowingFailTutorialData towing;
    towing.tutorialTemplate = kTowingFailTutorial;
    towing.showKey = kTowingKey;
    onboarding.towingFailTutorialData = {towing};
}

}  // namespace

// Gathers the onboarding keys and those owned by the underwater camera and the fast-tap mechanic.
// A new tutorial needs its key added here too, or a player marked as having seen everything would
// still lack it.
std::vector<std::string> TutorialKeys() {
    return {kFirstFishKey,
            kChestsKey,
            kLuresTutorialKey,
            kLineTutorialKey,
            kTowingKey,
            UnderwaterCamera::SPINNING_TUTORIAL_KEY,
            FastTapMechanic::FAST_TAP_TUTORIAL_KEY};
}

// Registers the builders by key, so the keys must be the ones that callers such as
// LevelingController are given.
void RegisterFlowScreens() {
    AssetCatalog::RegisterTemplate(kLevelUpPopup, LevelUpPopup);
    AssetCatalog::RegisterTemplate(kLicensePopup, LicensePopup);
    // The catalogue calls a builder with the parent alone, so the lambda supplies the other
    // arguments. The final false leaves the tutorial script out, and the button then fades the
    // popup itself.
    AssetCatalog::RegisterTemplate(kNotEnoughMoneyPopup, [](Object* parent) -> Object& {
        return MessagePopup(parent, "NotEnoughMoneyPopup", "screens/not-enough", "Licence/NOT_ENOUGH_TITLE",
                            "Licence/NOT_ENOUGH_TEXT", "Licence/OK", 900, false);
    });
    RegisterTutorial(kFirstFishTutorial, "FirstFishTutorial", "Tutorials/FIRST_FISH_TITLE",
                     "Tutorials/FIRST_FISH_TEXT");
    RegisterTutorial(kChestsTutorial, "ChestsTutorial", "Tutorials/CHESTS_TITLE", "Tutorials/CHESTS_TEXT");
    RegisterTutorial(kTowingFailTutorial, "TowingTutorial", "Tutorials/TOWING_TITLE", "Tutorials/TOWING_TEXT");
    AddLevelFurnisher(FurnishProgress);
}

}  // namespace sw::content
