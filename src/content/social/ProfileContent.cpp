/*
 * Builds the profile, VIP and avatar pages and the button for picking an avatar, and registers
 * each as a template under its key. Every builder works in two steps: it makes a tree of named
 * elements with blank or placeholder values, then finds those elements by name and gives them to
 * the page's component along with the shared player data. The components hold the behaviour, while
 * the code here decides only the layout, the starting state and which element fills which role.
 * Names such as "Value" and "Number" occur several times in a tree, so such lookups go through a
 * parent first.
 */
#include "content/screens/Descendants.h"
#include "content/shop/ShopElements.h"
#include "content/social/SocialContent.h"
#include "core/data/PlayerAvatarSO.h"
#include "core/data/PlayerSO.h"
#include "platform/audio/AudioSystem.h"
#include "platform/data/DataLibrary.h"
#include "screens/hud/HudNavigation.h"
#include "screens/profile/UI_Avatars.h"
#include "screens/profile/UI_Profile.h"
#include "screens/shop/ShopWidgets.h"
#include "ui/Theme.h"

namespace sw::content {
namespace {

// Pages and buttons keep the address of this object and of the avatar data, so the data library
// has to hold both for as long as any of them lives.
PlayerSO& Player() { return Data().Get<PlayerSO>("player"); }
PlayerAvatarSO& Avatars() { return Data().Get<PlayerAvatarSO>("avatars"); }

// Takes the style by value, so a theme style can be passed in and stays as it was.
ui::LabelStyle Sized(ui::LabelStyle style, float size) {
    style.text.size = size;
    return style;
}

// A page of the profile: the tab bar's area below its strip.
ui::Element Page(std::string name) { return ui::Group(std::move(name)).Fill(48, 40, 48, 170); }

// The title at the head of a card.
ui::Element CardTitle(LocalizedText key) {
    return ui::Label("Title", std::move(key), GetTheme().title).Preferred(-1, 80).Align(HorizontalAlignment::Center);
}

// A caption over a value.
ui::Element Stat(std::string name, LocalizedText caption, float width) {
    const Theme& theme = GetTheme();
    // The value is called "Value" in every stat, so it is found through the stat's own name. The
    // heights 40 and 66 with the gap of 4 add up to 110.
    return ui::Group(std::move(name))
        .Preferred(width, 110)
        .Column(4, 0, Anchor::kTop)
        .Expand()
        .Add(ui::Label("Caption", std::move(caption), theme.caption)
                 .Preferred(-1, 40)
                 .Align(HorizontalAlignment::Center),
             ui::Literal("Value", "-", theme.title).Preferred(-1, 66).Align(HorizontalAlignment::Center));
}

// Three numbers, the middle one large: a level between the one before and the one after.
ui::Element LevelStrip(std::string name, bool vip) {
    const Theme& theme = GetTheme();
    // A neighbour is its number in a ring, so that hiding the number hides the whole of it.
    const auto side = [&theme](std::string part) {
        return ui::Literal(std::move(part), "", theme.heading)
            .Preferred(88, 88)
            .Align(HorizontalAlignment::Center)
            .Add(ui::Panel("Ring", {kClear, std::nullopt, 44, 4, theme.colors.panelBorder}).Fill().PassTouches());
    };
    // The parts take 88 + 36 + 140 + 36 + 88 = 388 of the 420. The middle number is inset by 20 at
    // the top, which sets it lower and leaves room for the badge above it. The VIP flag changes
    // only the badge's icon.
    return ui::Group(std::move(name))
        .Preferred(420, 150)
        .Row(36, 0, Anchor::kCenter)
        .Add(side("Previous"),
             ui::Panel("Current", {theme.colors.amber, theme.colors.amberDark, 70})
                 .Preferred(140, 140)
                 .Add(ui::Icon("Badge", vip ? "hud/vip" : "screens/level-star", {60, 60})
                          .Anchor(Anchor::kTop, Anchor::kCenter)
                          .At(0, -4),
                      ui::Literal("Number", "", Sized(theme.title, 64))
                          .Fill(0, 0, 0, 20)
                          .Align(HorizontalAlignment::Center)),
             side("Next"));
}

// --- Profile ---

ui::Element RenamePopup() {
    const Theme& theme = GetTheme();
    // A copy of the body style, so that only this label turns to the negative colour.
    ui::LabelStyle error = theme.body;
    error.color = theme.colors.negative;
    // The negative insets cancel the page's margins, so the scrim also covers the strip and the
    // edges of the screen. This works only with the popup as a direct child of a Page, and the
    // page's row must not lay it out, hence IgnoreLayout where it is added. It starts hidden. The
    // error line keeps its height of 110 while empty, so the buttons don't move when a message
    // appears.
    return ui::Panel("RenamePopup", theme.scrim)
        .Fill(-48, -40, -48, -170)
        .With<UI_RenamePopup>()
        .Active(false)
        .Add(ui::Panel("Card", theme.popup)
                 .Anchor(Anchor::kCenter)
                 .Size(1100, 620)
                 .Column(24, 48, Anchor::kTop)
                 .Expand()
                 .Add(CardTitle("Profile/RENAME_TITLE"),
                      TextField("NameField", "Profile/RENAME_HINT", theme.heading).Preferred(-1, 100),
                      ui::Literal("Error", "", error).Preferred(-1, 110).Align(HorizontalAlignment::Center),
                      ui::Group("Actions")
                          .Preferred(-1, 112)
                          .Row(40, 0, Anchor::kCenter)
                          .Add(ui::Button("Cancel", "Profile/CANCEL", theme.secondary),
                               ui::Button("Confirm", "Profile/CONFIRM", theme.primary))));
}

Object& ProfilePage(Object* parent) {
    const Theme& theme = GetTheme();
    // The identity card has a fixed width of 620 and the progress card takes the rest. In the bar,
    // the track runs from 0.13 to 0.87 of the width, and the two experience labels are anchored at
    // those same fractions so that they line up with its ends. The level badges sit outside the
    // track at the same height of 0.7. Moving the track means moving all of these.
    Object& page =
        Page("ProfilePage")
            .Row(32, 0, Anchor::kLeft)
            .Expand()
            .Add(
                ui::Panel("Identity", theme.popup)
                    .Preferred(620, -1)
                    .Column(20, 40, Anchor::kCenter)
                    .Expand()
                    .Add(ui::Group("PortraitRow")
                             .Preferred(-1, 230)
                             .Row(0, 0, Anchor::kCenter)
                             .Add(AvatarPortrait("Portrait", 220)),
                         ui::Literal("Name", "", theme.title).Preferred(-1, 76).Align(HorizontalAlignment::Center),
                         ui::Group("RenameRow")
                             .Preferred(-1, 104)
                             .Row(0, 0, Anchor::kCenter)
                             .Add(ui::Panel("Rename", theme.secondary.panel)
                                      .Preferred(300, 96)
                                      .With<Button>()
                                      .Row(12, 20, Anchor::kCenter)
                                      .Add(ui::Icon("Icon", "screens/rename", {48, 48}).Preferred(48, 48).PassTouches(),
                                           ui::Label("Label", "Profile/RENAME", theme.secondary.label)
                                               .Preferred(180, 80)
                                               .PassTouches())),
                         ui::Group("Stats")
                             .Preferred(-1, 120)
                             .Row(20, 0, Anchor::kCenter)
                             .Add(Stat("RankingPoints", "Profile/RANKING_POINTS", 250),
                                  Stat("SeasonPlace", "Profile/SEASON_PLACE", 250))),
                ui::Panel("Progress", theme.popup)
                    .Flexible(1, 1)
                    .Column(28, 48, Anchor::kCenter)
                    .Expand()
                    .Add(
                        CardTitle("Profile/LEVEL"),
                        ui::Group("StripRow")
                            .Preferred(-1, 150)
                            .Row(0, 0, Anchor::kCenter)
                            .Add(LevelStrip("Levels", false)),
                        ui::Group("Experience")
                            .Preferred(-1, 56)
                            .Row(16, 0, Anchor::kCenter)
                            .Add(ui::Label("Caption", "Profile/EXPERIENCE", theme.heading)
                                     .Preferred(280, 56)
                                     .Align(HorizontalAlignment::Right),
                                 ui::Literal("Value", "", theme.heading).Preferred(280, 56)),
                        ui::Group("Bar").Preferred(-1, 120).Add(
                            ui::Panel("Track", {theme.colors.ink, std::nullopt, 20})
                                .Stretch({0.13f, 0.7f}, {0.87f, 0.7f})
                                .Height(40)
                                .With<Slider>()
                                .Add(ui::Panel("Fill", {theme.colors.positive, std::nullopt, 20})
                                         .Stretch({0, 0}, {0, 1})
                                         .Pivot({0, 0.5f})),
                            ui::Panel("LevelAtStart", {theme.colors.amber, theme.colors.amberDark, 36})
                                .Anchor({0, 0.7f}, Anchor::kLeft)
                                .At(10, 0)
                                .Size(72, 72)
                                .Add(
                                    ui::Literal("Number", "", theme.heading).Fill().Align(HorizontalAlignment::Center)),
                            ui::Panel("LevelAtEnd",
                                      {theme.colors.panelLight, std::nullopt, 36, 3, theme.colors.panelBorder})
                                .Anchor({1, 0.7f}, Anchor::kRight)
                                .At(-10, 0)
                                .Size(72, 72)
                                .Add(
                                    ui::Literal("Number", "", theme.heading).Fill().Align(HorizontalAlignment::Center)),
                            ui::Literal("StartExperience", "", theme.caption)
                                .Anchor({0.13f, 0}, Anchor::kBottomLeft)
                                .Size(300, 40),
                            ui::Literal("EndExperience", "", theme.caption)
                                .Anchor({0.87f, 0}, Anchor::kBottomRight)
                                .Size(300, 40)
                                .Align(HorizontalAlignment::Right))),
                RenamePopup().IgnoreLayout())
            .With<UI_Profile>()
            .Build(parent);
    // The lookups need the finished tree, so they all come after Build. Those that are
    // dereferenced directly also rely on the names above staying as they are.
    auto& profile = *page.GetComponent<UI_Profile>();
    profile.player = &Player();
    // Starts at the identity card, which keeps the search within the part that holds the player's
    // name.
    profile.playerNameText = FindIn<Text>(*page.FindDescendant("Identity"), "Name");
    profile.rankingPointsText = FindIn<Text>(*page.FindDescendant("RankingPoints"), "Value");
    profile.currentRankText = FindIn<Text>(*page.FindDescendant("SeasonPlace"), "Value");
    Object& levels = *page.FindDescendant("Levels");
    // FindChild is used here because the neighbours are direct children of the strip and carry
    // their text themselves.
    profile.upperPreviousLevelText = levels.FindChild("Previous")->GetComponent<Text>();
    profile.upperCurrentLevelText = FindIn<Text>(*levels.FindChild("Current"), "Number");
    profile.upperNextLevelText = levels.FindChild("Next")->GetComponent<Text>();
    // The current level is shown twice, in the strip and at the start of the bar, and the next
    // level likewise, so the component is given a separate text for each.
    profile.currentPlayerLevelText = FindIn<Text>(*page.FindDescendant("LevelAtStart"), "Number");
    profile.nextPlayerLevelText = FindIn<Text>(*page.FindDescendant("LevelAtEnd"), "Number");
    profile.currentExperiencePointsText = FindIn<Text>(*page.FindDescendant("Experience"), "Value");
    profile.currentLevelExperiencePointsText = FindIn<Text>(page, "StartExperience");
    profile.nextLevelExperiencePointsText = FindIn<Text>(page, "EndExperience");
    profile.expProgressSlider = FindIn<Slider>(page, "Track");
    // The fill is pinned to the track's left edge with no width of its own, so the slider makes it
    // grow to the right.
    profile.expProgressSlider->fillRect = FindIn<RectTransform>(*page.FindDescendant("Track"), "Fill");
    // The bar only shows progress; the player can't drag it.
    profile.expProgressSlider->SetInteractable(false);

    Object& popup = *page.FindDescendant("RenamePopup");
    auto& input = *FindIn<TextInput>(popup, "NameField");
    // The component gets the field, the error text and the popup, which is what it needs to handle
    // a confirmed name by itself.
    profile.nameChangeNewUsernameText = input;
    profile.nameChangeErrorText = FindIn<Text>(popup, "Error");
    profile.renamePopupMainObject = popup;
    // The handlers outlive this function, so they capture copies of these refs and not the local
    // references.
    const Ref<Object> popupRef = popup;
    const Ref<TextInput> inputRef = input;
    // Each opening starts afresh: the old error is cleared, the popup is shown, the field is
    // emptied and then focused. The popup is made active before the focus is asked for, as the
    // field is part of it.
    profile.Listen(FindIn<Button>(page, "Rename")->onClick, [&profile, popupRef, inputRef] {
        PlayClick();
        if (profile.nameChangeErrorText) profile.nameChangeErrorText->SetText("");
        popupRef->SetActive(true);
        inputRef->SetValue("");
        inputRef->Focus();
    });
    // Cancel only hides the popup. What was typed stays in the field until the next opening
    // empties it.
    profile.Listen(FindIn<Button>(popup, "Cancel")->onClick, [popupRef] {
        PlayClick();
        popupRef->SetActive(false);
    });
    // Unlike the other two handlers, this one neither plays the click nor hides the popup; both
    // are left to the component's handler.
    profile.Listen(FindIn<Button>(popup, "Confirm")->onClick, [&profile] { profile.NameChangeButtonEventHandler(); });

    Object& portrait = *page.FindDescendant("Portrait");
    // This component goes on the picture itself and not on the page. It is given the player, the
    // avatar data and the frame's image, so the portrait is handled apart from the page's texts.
    auto& sprite = portrait.FindChild("Avatar")->AddComponent<UI_AvatarSprite>();
    sprite.player = &Player();
    sprite.playerAvatarSO = &Avatars();
    sprite.frameImage = FindIn<Image>(portrait, "Frame");
    return page;
}

// --- VIP ---

Object& VipPage(Object* parent) {
    const Theme& theme = GetTheme();
    // A larger amber copy of the title style, used for the number of points in the reward.
    ui::LabelStyle points = Sized(theme.title, 72);
    points.color = theme.colors.amber;
    // Both cards prefer no width and have the same flexible share, so they split the page evenly
    // whatever they contain. The mask is added after the claim button and centred on the same
    // spot, so it covers the button while it is shown. The timer and the note about the highest
    // level also share one spot, and the note starts hidden.
    Object& page =
        Page("VipPage")
            .Row(32, 0, Anchor::kLeft)
            .Expand()
            .Add(ui::Panel("Status", theme.popup)
                     .Preferred(0, -1)
                     .Flexible(1, 1)
                     .Column(24, 40, Anchor::kCenter)
                     .Expand()
                     .Add(ui::Literal("Activity", "", theme.title).Preferred(-1, 80).Align(HorizontalAlignment::Center),
                          ui::Label("LevelCaption", "Profile/VIP_LEVEL", theme.heading)
                              .Preferred(-1, 56)
                              .Align(HorizontalAlignment::Center),
                          ui::Group("StripRow")
                              .Preferred(-1, 150)
                              .Row(0, 0, Anchor::kCenter)
                              .Add(LevelStrip("VipLevels", true).With<CanvasGroup>()),
                          ui::Group("Numbers")
                              .Preferred(-1, 120)
                              .Row(40, 0, Anchor::kCenter)
                              .Add(Stat("Points", "Profile/VIP_POINTS", 300),
                                   Stat("NextLevel", "Profile/NEXT_LEVEL_POINTS", 300).With<CanvasGroup>())),
                 ui::Panel("FreePoints", theme.popup)
                     .Preferred(0, -1)
                     .Flexible(1, 1)
                     .Column(20, 40, Anchor::kCenter)
                     .Expand()
                     .Add(CardTitle("Profile/FREE_POINTS"),
                          ui::Label("Text", "Profile/FREE_POINTS_TEXT", theme.body)
                              .Preferred(-1, 110)
                              .Align(HorizontalAlignment::Center),
                          // What can be claimed dims while nothing can; the time until the next claim stays clear.
                          ui::Group("Claimable")
                              .Preferred(-1, 240)
                              .With<CanvasGroup>()
                              .Column(16, 0, Anchor::kTop)
                              .Expand()
                              .Add(ui::Group("Reward")
                                       .Preferred(-1, 110)
                                       .Row(16, 0, Anchor::kCenter)
                                       .Add(ui::Icon("Icon", "hud/vip", {96, 96}).Preferred(96, 96),
                                            ui::Literal("Value", "", points).Preferred(200, 100)),
                                   ui::Group("ClaimArea")
                                       .Preferred(-1, 112)
                                       .Add(ui::Button("Claim", "Profile/CLAIM", theme.primary).Anchor(Anchor::kCenter),
                                            ui::Panel("Mask", {theme.colors.ink.WithAlpha(0.55f), std::nullopt, 52})
                                                .Anchor(Anchor::kCenter)
                                                .Size(380, 112)
                                                .Add(ui::Icon("Lock", "hud/lock", {56, 56}).Anchor(Anchor::kCenter)))),
                          ui::Group("NextClaim")
                              .Preferred(-1, 70)
                              .Add(ClaimTimerLabel("Timer", {380, 60}).Anchor(Anchor::kCenter).Size(380, 60),
                                   ui::Label("MaxLevel", "Profile/MAX_VIP_LEVEL", theme.body)
                                       .Anchor(Anchor::kCenter)
                                       .Size(600, 70)
                                       .Align(HorizontalAlignment::Center)
                                       .Active(false))))
            .With<UI_UserVIP>()
            .Build(parent);
    auto& vip = *page.GetComponent<UI_UserVIP>();
    vip.player = &Player();
    vip.vipActivityText = FindIn<Text>(page, "Activity");
    // These are text keys and not finished sentences; the activity label starts empty and gets one
    // or the other.
    vip.vipActiveString = "Profile/VIP_ACTIVE";
    vip.vipInactiveString = "Profile/VIP_INACTIVE";
    Object& levels = *page.FindDescendant("VipLevels");
    // The strip has the same shape as on the profile page, so its texts are reached in the same
    // way.
    vip.prevVipLevelText = levels.FindChild("Previous")->GetComponent<Text>();
    vip.curVipLevelText = FindIn<Text>(*levels.FindChild("Current"), "Number");
    vip.nextVipLevelText = levels.FindChild("Next")->GetComponent<Text>();
    // "Points", "NextLevel" and "Reward" each contain a "Value", so a search from the page could
    // return the wrong one.
    vip.curVipPointsText = FindIn<Text>(*page.FindDescendant("Points"), "Value");
    vip.nextLevelVipPointsText = FindIn<Text>(*page.FindDescendant("NextLevel"), "Value");
    vip.claimPointsButton = FindIn<Button>(page, "Claim");
    // The button, the mask, the timer and the note are handed over separately, so that the
    // component can show and hide each by itself.
    vip.claimMaskPanel = FindIn<RectTransform>(page, "Mask");
    vip.claimTimerPanel = FindIn<UI_ClaimAgainTimer>(page, "Timer");
    vip.claimMaxLevelPanel = FindIn<RectTransform>(page, "MaxLevel");
    vip.claimPointsValueText = FindIn<Text>(*page.FindDescendant("Reward"), "Value");
    vip.nextLevelCanvasGroup = FindIn<CanvasGroup>(page, "NextLevel");
    // The group spans the reward and the claim button but not the timer, so fading it leaves the
    // countdown readable.
    vip.claimPointsCanvasGroup = FindIn<CanvasGroup>(page, "Claimable");
    return page;
}

// --- Avatars ---

Object& AvatarPickButton(Object* parent) {
    const Theme& theme = GetTheme();
    ui::LabelStyle level = Sized(theme.heading, 34);
    // The VIP lock and the level label take the same place at the bottom edge, so no more than one
    // of them should show at a time. Their contents just fit: the lock needs 8 + 40 + 6 + 70 + 8 =
    // 132 of 140, and the level label 8 + 36 + 6 + 90 + 8 = 148 of 150. The portrait and the marks
    // pass touches on, so a tap anywhere reaches the button.
    Object& made = ui::Panel("AvatarPick", theme.card)
                       .Preferred(176, 176)
                       .Size(176, 176)
                       .With<Button>()
                       .Add(AvatarPortrait("Portrait", 150).Anchor(Anchor::kCenter).PassTouches(),
                            ui::Icon("Picked", "hud/check", {56, 56})
                                .Anchor(Anchor::kTopRight, Anchor::kCenter)
                                .At(-22, -22)
                                .PassTouches(),
                            ui::Panel("VipLock", {theme.colors.ink.WithAlpha(0.7f), std::nullopt, 24})
                                .Anchor(Anchor::kBottom, Anchor::kBottom)
                                .At(0, 10)
                                .Size(140, 56)
                                .Row(6, 8, Anchor::kCenter)
                                .PassTouches()
                                .Add(ui::Icon("Crown", "hud/vip", {40, 40}).Preferred(40, 40),
                                     ui::Label("Text", "Profile/VIP_ONLY", Sized(theme.heading, 32)).Preferred(70, 44)),
                            ui::Panel("LevelLabel", {theme.colors.ink.WithAlpha(0.7f), std::nullopt, 24})
                                .Anchor(Anchor::kBottom, Anchor::kBottom)
                                .At(0, 10)
                                .Size(150, 56)
                                .Tag(UI_AvatarPickButton::kLevelUnlockLabelTag)
                                .Row(6, 8, Anchor::kCenter)
                                .PassTouches()
                                .Add(ui::Icon("Lock", "hud/lock", {36, 36}).Preferred(36, 36),
                                     ui::Literal("Level", "", level).Preferred(90, 44)))
                       .With<UI_AvatarPickButton>()
                       .Build(parent);
    auto& button = *made.GetComponent<UI_AvatarPickButton>();
    button.avatarSprite = FindIn<Image>(made, "Avatar");
    button.avatarFrameImage = FindIn<Image>(made, "Frame");
    button.pickButton = made.GetComponent<Button>();
    // The button sits on the card's own panel, so that panel's image is the one that shows its
    // state.
    button.pickButton->targetGraphic = *made.GetComponent<Image>();
    button.pickedImage = FindIn<Image>(made, "Picked");
    button.unlockLevelUiText = FindIn<Text>(made, "Level");
    button.vipLockIndicator = *made.FindDescendant("VipLock");
    // Both labels are hidden until the component knows which one applies. The lock is handed over
    // as a field, while the level label carries the component's own tag and is reached here by
    // name.
    button.vipLockIndicator->SetActive(false);
    made.FindChild("LevelLabel")->SetActive(false);
    button.player = &Player();
    button.playerAvatarSO = &Avatars();
    return made;
}

Object& AvatarsPage(Object* parent) {
    const Theme& theme = GetTheme();
    // The two rows are built empty. Each is 1000 wide, which holds five pick buttons: 5 x 176 plus
    // 4 gaps of 20 is 960, and a sixth would need 1156. A larger button or gap has to be checked
    // against this.
    Object& page =
        Page("AvatarsPage")
            .Row(32, 0, Anchor::kLeft)
            .Expand()
            .Add(ui::Panel("Preview", theme.popup)
                     .Preferred(520, -1)
                     .Column(28, 40, Anchor::kCenter)
                     .Expand()
                     .Add(CardTitle("Profile/AVATAR_TITLE"),
                          ui::Group("PortraitRow")
                              .Preferred(-1, 300)
                              .Row(0, 0, Anchor::kCenter)
                              .Add(AvatarPortrait("Portrait", 300)),
                          ui::Group("ConfirmRow")
                              .Preferred(-1, 112)
                              .Row(0, 0, Anchor::kCenter)
                              .Add(ui::Button("Confirm", "Profile/USE_AVATAR", theme.primary).Preferred(420, 112))),
                 ui::Panel("Choices", theme.popup)
                     .Flexible(1, 1)
                     .Column(28, 40, Anchor::kCenter)
                     .Add(ui::Group("Row1").Preferred(1000, 176).Row(20, 0, Anchor::kCenter),
                          ui::Group("Row2").Preferred(1000, 176).Row(20, 0, Anchor::kCenter)))
            .With<UI_Avatars>()
            .Build(parent);
    auto& avatars = *page.GetComponent<UI_Avatars>();
    Object& portrait = *page.FindDescendant("Portrait");
    // The preview uses the same portrait as the buttons at twice their size, 300 against 150, so
    // its picture and frame have the same names.
    avatars.activeAvatarImage = FindIn<Image>(portrait, "Avatar");
    avatars.avatarFrameImage = FindIn<Image>(portrait, "Frame");
    avatars.avatarsRow1 = FindIn<RectTransform>(page, "Row1");
    avatars.avatarsRow2 = FindIn<RectTransform>(page, "Row2");
    // A key and not a function, unlike the row builder on the friends page. The buttons can
    // therefore be made only once that key is registered, which happens together with this page's
    // below.
    avatars.avatarPickTemplate = kAvatarPickButton;
    avatars.player = &Player();
    avatars.playerAvatarSO = &Avatars();
    // A tap on a button in the rows is the pick button's affair; only this one asks the page to
    // put the chosen avatar to use.
    avatars.Listen(FindIn<Button>(page, "Confirm")->onClick, [&avatars] { avatars.OnActivateAvatarButton(); });
    return page;
}

}  // namespace

// Called from RegisterSocialContent, which declares it by hand, so a change to the name or
// signature has to be made there too. It only stores the builders under their keys and builds
// nothing itself.
void RegisterProfileContent() {
    AssetCatalog::RegisterTemplate(kProfilePage, ProfilePage);
    AssetCatalog::RegisterTemplate(kVipPage, VipPage);
    AssetCatalog::RegisterTemplate(kAvatarsPage, AvatarsPage);
    AssetCatalog::RegisterTemplate(kAvatarPickButton, AvatarPickButton);
}

}  // namespace sw::content
