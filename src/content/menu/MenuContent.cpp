/*
 * Builds the menu scene and the pages, popups and navigation bar that go with it, as trees of
 * objects put together in code. Registration hands over the building functions under their keys,
 * and tabs and popups are then referred to by key. A builder first lays out its tree, then finds
 * the parts it needs by the names given there, hands them to the controller components and
 * connects the clicks. The names in a layout therefore serve as lookup keys further down, and
 * renaming a part means changing its lookups too.
 */
#include "content/menu/MenuContent.h"

#include <algorithm>
#include <cctype>

#include "boot/ScenesManager.h"
#include "content/boot/StartupScene.h"
#include "content/competitions/CompetitionsContent.h"
#include "content/equipment/EquipmentContent.h"
#include "content/screens/Descendants.h"
#include "content/screens/FlowScreens.h"
#include "content/shop/ShopContent.h"
#include "content/social/SocialContent.h"
#include "content/worldmap/WorldMapContent.h"
#include "core/data/CompetitionsDataSO.h"
#include "core/data/FishingDataSO.h"
#include "core/data/MapSO.h"
#include "core/data/PlayerAvatarSO.h"
#include "core/data/PlayerSO.h"
#include "core/util/TextLinksController.h"
#include "economy/PlayerBalancesManager.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/audio/AudioSystem.h"
#include "platform/data/DataLibrary.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Kit.h"
#include "screens/fishinfo/FishInfo.h"
#include "screens/hud/HudNavigation.h"
#include "screens/licence/UI_License.h"
#include "screens/menu/MenuPopups.h"
#include "screens/menu/UI_MainMenu.h"
#include "screens/profile/UI_Avatars.h"
#include "screens/settings/Settings.h"
#include "ui/Theme.h"
#include "ui/framework/PropertyTweens.h"

namespace sw::content {
namespace {

// --- Tabs ---

Object& TabButton(Object* parent) {
    // One function makes the buttons of all tabs that Tab puts together, so icon and label are
    // laid out empty here. The component receives references to both, with text size 40 for the
    // active tab and 32 for an inactive one.
    const Theme& theme = GetTheme();
    Object& made = ui::Panel("Tab", theme.card)
                       .Size(300, 104)
                       .With<Button>()
                       .Add(ui::Icon("Icon", "", {64, 64}).Anchor(Anchor::kLeft, Anchor::kLeft).At(24, 0),
                            ui::Literal("Label", "", theme.heading).Fill(100, 0, 16, 0))
                       .With<NavigationTabButton>()
                       .Build(parent);
    // Dereferenced without a test, because the layout above has just added this component; taking
    // it out there would break this line.
    auto& button = *made.GetComponent<NavigationTabButton>();
    button.tabIcon = FindIn<Image>(made, "Icon");
    button.tabText = FindIn<Text>(made, "Label");
    button.setIconManualSize = true;
    button.activeTextSize = 40;
    button.inActiveTextSize = 32;
    button.barImage = made.GetComponent<Image>();
    return made;
}

// Gathers the data of one tab. The button is passed as a function, not as a built object, so that
// a bar can make it under a parent of its own, and the shared pointer lets one tab sit in several
// groups.
std::shared_ptr<NavigationTabSO> Tab(AssetReference page, Sprite icon, LocalizedText label) {
    auto tab = std::make_shared<NavigationTabSO>();
    tab->tabAsset = std::move(page);
    tab->tabIcon = std::move(icon);
    tab->tabText = std::move(label);
    tab->barButton = TabButton;
    tab->baseWidth = 140;
    tab->widthPerTextChar = 20;
    tab->textFromIconOffset = 36;
    return tab;
}

NavigationTabGroupSO Group(std::vector<std::shared_ptr<NavigationTabSO>> tabs, UI_PlayerPanel::PlayerPanelState state) {
    return {std::move(tabs), state};
}

// A menu area whose pages are made elsewhere: one tab per page, under the page key "menu/AREA/PAGE" and the label
// "Menu/TAB_PAGE" (a single page is "menu/AREA" under the area's own label). A tab whose page is not registered stays
// out of the bar, and an area with none opens nothing.
NavigationTabGroupSO Area(const std::string& area, const char* icon, std::vector<std::string> pages,
                          UI_PlayerPanel::PlayerPanelState state = UI_PlayerPanel::PlayerPanelState::CURRENCY) {
    std::vector<std::shared_ptr<NavigationTabSO>> tabs;
    for (const std::string& page : pages) {
        // An empty name stands for the area itself: "chests" with the single page "" gives one tab
        // with the page key "menu/chests" and the label "Menu/CHESTS".
        if (page.empty()) {
            std::string label = area;
            // Label keys are written with underscores where page keys have hyphens, so an area
            // "world-map" would get the label "Menu/WORLD_MAP". The page key keeps the hyphen.
            std::ranges::transform(label, label.begin(), [](char c) { return c == '-' ? '_' : std::toupper(c); });
            tabs.push_back(Tab(AssetReference{"menu/" + area}, icon, "Menu/" + label));
            continue;
        }
        tabs.push_back(AreaTab(area, page, icon));
    }
    return Group(std::move(tabs), state);
}

}  // namespace

// Stands outside the unnamed namespaces before and after it, so that other files can open the fish
// of the map with the same group that the location page uses.
NavigationTabGroupSO MapFishTabGroup() {
    return Group({Tab(kMapFishPage, "menu/fish", "Menu/FISH")}, UI_PlayerPanel::PlayerPanelState::OFF);
}

namespace {

Object& NavigationBarTemplate(Object* parent) {
    // The bar's screen has the order 100: above the menu's 0, below the 110 of the player's panel
    // and the 900 of the popups. A new screen has to find its place among these numbers.
    const Theme& theme = GetTheme();
    Object& bar = ui::Screen("NavigationBar", 100)
                      .With<CanvasGroup>()
                      .With<UI_CanvasGroupShowHide>([](UI_CanvasGroupShowHide& fade) {
                          fade.showOnStart = true;
                          fade.destroyOnHide = true;
                      })
                      .Add(ui::Panel("Backdrop", {theme.colors.ink, theme.colors.panel}).Fill(),
                           ui::Panel("StripBack", {theme.colors.panel, theme.colors.ink})
                               .Stretch({0, 1}, {1, 1})
                               .Pivot({0.5f, 1})
                               .Height(136),
                           // The tabs scroll by finger and stop short of the close button.
                           ui::Group("Strip")
                               .Stretch({0, 1}, {1, 1})
                               .Pivot({0, 1})
                               .Height(136)
                               .Then([](Object& strip) { strip.AddComponent<Image>().color = kClear; })
                               .Clip()
                               .With<ScrollRect>([](ScrollRect& scroll) {
                                   scroll.horizontal = true;
                                   scroll.vertical = false;
                               })
                               .Add(ui::Group("Content")
                                        .Stretch({0, 0}, {0, 1})
                                        .Pivot({0, 0.5f})
                                        .Row(12, 16, Anchor::kLeft)
                                        .Add(ui::Group("Overlay").Preferred(0, 10)))
                               .Finally([](Object& strip) {
                                   // The strip is anchored along the top edge, so these offsets
                                   // put its bottom 136 below the edge and its right side 144
                                   // short of the screen's. The close button, which sits 16 in
                                   // from that side, has the gap to itself.
                                   strip.GetComponent<RectTransform>()->SetOffsets({0, -136}, {-144, 0});
                                   // The scrolled content is a child of the strip and must exist
                                   // before it can be found, which is why this is done in Finally
                                   // and not in the With that sets the directions.
                                   strip.GetComponent<ScrollRect>()->content =
                                       strip.FindChild("Content")->GetComponent<RectTransform>();
                               }),
                           // The player's panel floats over the strip's right end: the tabs that scroll there
                           // go under this, not into the gaps between the panel's parts.
                           ui::Panel("StripCover", {theme.colors.panel, theme.colors.ink})
                               .Anchor(Anchor::kTopRight, Anchor::kTopRight)
                               .Size(0, 136),
                           ui::IconButton("Close", "screens/close", theme.round)
                               .Anchor(Anchor::kTopRight, Anchor::kTopRight)
                               .At(-16, -12))
                      .With<NavigationBarTabManager>()
                      .With<NavigationBar>()
                      .Build(parent);
    auto& navigation = *bar.GetComponent<NavigationBar>();
    // Overlay, an item in the tabs' own row, and StripCover, a panel that lies over the strip, are
    // both laid out with no width. The bar gets them together with the table of widths below.
    navigation.content = FindIn<RectTransform>(bar, "Content");
    navigation.contentLayoutGroup = FindIn<LinearLayout>(bar, "Content");
    navigation.overlayRect = FindIn<RectTransform>(bar, "Overlay");
    navigation.overlayCover = FindIn<RectTransform>(bar, "StripCover");
    navigation.scrollRect = FindIn<ScrollRect>(bar, "Strip");
    // How much of the strip's right end the player's panel covers in each of its states.
    navigation.playerPanelStateOverlayWidthDictionary = {{UI_PlayerPanel::PlayerPanelState::FULL, 1140},
                                                         {UI_PlayerPanel::PlayerPanelState::SHOP, 580},
                                                         {UI_PlayerPanel::PlayerPanelState::CURRENCY, 580}};
    // The handler holds a plain reference to the component, so it may run only while that
    // component lives. Here and in the other builders the listener is the very component that the
    // handler calls; keep it that way when adding a click.
    navigation.Listen(FindIn<Button>(bar, "Close")->onClick, [&navigation] { navigation.OnBackAction(); });
    return bar;
}

// A page: the bar's area below the tab strip.
ui::Element Page(std::string name) {
    // The insets run left, bottom, right, top. The 170 at the top clears the tab strip, 136 high,
    // and leaves 34 below it. The pages look for "Body" by name and put their content there, not
    // in the outer group.
    return ui::Group(std::move(name)).Fill().Add(ui::Group("Body").Fill(48, 40, 48, 170));
}

// A part of the player's panel: hidden over a tab bar, it lets the bar's tabs be tapped through it.
void KeptWhileHidden(UI_CanvasGroupShowHide& fade) { fade.KeepObjectWhileHidden(); }

// --- Settings ---

ui::Element Choice(std::string name, LocalizedText label) {
    const Theme& theme = GetTheme();
    // The style set here is only the starting look: WireYesNo hands each of these buttons a pair
    // of active and inactive colours for its image and its text.
    return ui::Button(std::move(name), std::move(label), theme.secondary).Preferred(220, 88).With<CanvasGroup>();
}

// One of several values: the chosen one lit, the others dimmed.
ui::Element GroupChoice(std::string name, LocalizedText label) {
    const Theme& theme = GetTheme();
    // The CanvasGroup is needed by WireGroup, which passes it on together with the alpha for the
    // unchosen state. The dimming thus takes in the whole button, label included, and needs no
    // second set of colours.
    return ui::Button(std::move(name), std::move(label), theme.primary).Preferred(220, 88).With<CanvasGroup>();
}

ui::Element SettingRow(std::string name, LocalizedText label, std::vector<ui::Element> choices) {
    const Theme& theme = GetTheme();
    // The label comes first and the choices after it, in the order given. The wiring below goes by
    // that order, so the list of choices also decides which button gets which value.
    return ui::Panel(std::move(name), theme.card)
        .Preferred(-1, 108)
        .Row(16, 10, Anchor::kLeft)
        .Add(ui::Label("Label", std::move(label), theme.heading).Preferred(480, 88))
        .AddAll(std::move(choices));
}

// Pairs the row's buttons with the values by position: for the frame rate, the first button gets
// 30 and the second 60. There must be at least as many values as buttons, because the list is read
// without a bounds check.
void WireGroup(Object& row, SettingsGroupController& controller, const std::vector<int>& values) {
    int i = 0;
    for (const auto& child : row.GetChildren()) {
        // The row's label is a child as well but has no Button. It is skipped before the counter
        // moves on, so it uses up no value.
        if (!child->GetComponent<Button>()) continue;
        auto& button = child->AddComponent<SettingsGroupButton>();
        button.button = child->GetComponent<Button>();
        button.canvasGroup = child->GetComponent<CanvasGroup>();
        button.argumentValue = values[static_cast<std::size_t>(i++)];
        button.inactiveAlpha = 0.45f;
        controller.groupButtons.emplace_back(button);
    }
}

void WireYesNo(Object& row, SettingsYesNoController& controller) {
    const Theme& theme = GetTheme();
    // Counts buttons, not children. The first one becomes the yes button and any later one the no
    // button, so a row needs exactly two, with yes in front. For the weight unit, yes means
    // kilograms and no means pounds.
    int i = 0;
    for (const auto& child : row.GetChildren()) {
        if (!child->GetComponent<Button>()) continue;
        auto& button = child->AddComponent<SettingsYesNoButton>();
        button.button = child->GetComponent<Button>();
        button.buttonImage = child->GetComponent<Image>();
        // The text sits on a child of the button, while the Button and the Image are on the
        // button's own object.
        button.buttonText = child->GetComponentInChildren<Text>();
        button.activeColor = theme.colors.amber;
        button.inActiveColor = theme.colors.panelLight;
        button.activeTextColor = theme.colors.textOnAmber;
        button.inActiveTextColor = theme.colors.text;
        (i++ == 0 ? controller.yesButton : controller.noButton) = button;
    }
}

Object& SettingsPage(Object* parent) {
    const Theme& theme = GetTheme();
    // Makes a row with the buttons "Yes" and "No", whatever their labels say. The row's own name
    // is what the controller lookup further down goes by.
    auto yesNo = [](std::string name, LocalizedText label, const char* yes, const char* no) {
        return SettingRow(std::move(name), std::move(label), {Choice("Yes", yes), Choice("No", no)});
    };
    Object& page = Page("SettingsPage").Build(parent);
    Object& body = *page.FindChild("Body");
    ui::Group("Rows")
        .Fill()
        .Column(12, 0, Anchor::kTop)
        .Expand()
        .Add(yesNo("Sound", "Menu/SOUND", "Menu/ON", "Menu/OFF"), yesNo("Music", "Menu/MUSIC", "Menu/ON", "Menu/OFF"),
             yesNo("Vibrations", "Menu/VIBRATIONS", "Menu/ON", "Menu/OFF"),
             yesNo("WeightUnit", "Menu/WEIGHT_UNIT", "Menu/KG", "Menu/LBS"),
             SettingRow("Quality", "Menu/QUALITY",
                        {GroupChoice("Q0", "Menu/QUALITY_0"), GroupChoice("Q1", "Menu/QUALITY_1"),
                         GroupChoice("Q2", "Menu/QUALITY_2"), GroupChoice("Q3", "Menu/QUALITY_3")}),
             SettingRow("FrameRate", "Menu/FRAME_RATE",
                        {GroupChoice("F30", "Menu/FPS_30"), GroupChoice("F60", "Menu/FPS_60")}),
             ui::Group("Links")
                 .Preferred(-1, 104)
                 .Row(24, 0, Anchor::kCenter)
                 .Add(ui::Button("Rules", "Menu/TERMS", theme.secondary).Preferred(420, 92),
                      ui::Button("Privacy", "Menu/PRIVACY", theme.secondary).Preferred(420, 92)))
        .Build(&body);
    // The controllers come after the layout is built, because the wiring walks over the finished
    // children of each row.
    auto& settings = page.AddComponent<SettingsMainController>();
    auto yesNoController = [&page](const char* name) {
        // The result is used unchecked, so each name passed in must be that of a row in the layout
        // above. The search starts at the page and goes through all levels, as the rows lie inside
        // "Body" and "Rows".
        Object& row = *page.FindDescendant(name);
        auto& controller = row.AddComponent<SettingsYesNoController>();
        WireYesNo(row, controller);
        return Ref<SettingsYesNoController>(controller);
    };
    settings.soundUIController = yesNoController("Sound");
    settings.musicUIController = yesNoController("Music");
    settings.vibrationsUIController = yesNoController("Vibrations");
    settings.weightUnitController = yesNoController("WeightUnit");
    Object& quality = *page.FindDescendant("Quality");
    // The values follow the order of the buttons Q0 to Q3. A further quality level needs both a
    // button in the layout and a number here.
    auto& qualityRow = quality.AddComponent<SettingsGroupController>();
    WireGroup(quality, qualityRow, {0, 1, 2, 3});
    settings.graphicsQualityController = qualityRow;
    Object& frameRate = *page.FindDescendant("FrameRate");
    auto& frameRateRow = frameRate.AddComponent<SettingsGroupController>();
    WireGroup(frameRate, frameRateRow, {30, 60});
    settings.fpsLimitController = frameRateRow;
    settings.playerConsentTemplate = kConsentPopup;
    // Find is used where the links may be missing: without them the page still opens and the
    // address simply keeps its initial value.
    if (const auto* links = Data().Find<WebLinksSO>(TextLinksController::kWebLinksKey))
        settings.termsOfServiceUrl = links->termsOfServiceUrl;
    settings.Listen(FindIn<Button>(page, "Rules")->onClick, [&settings] { settings.RulesButtonEventHandler(); });
    // This handler returns a task, and a click has nobody to await it, so the task goes to Forget.
    // The handler of the rules button is called plainly.
    settings.Listen(FindIn<Button>(page, "Privacy")->onClick,
                    [&settings] { Forget(settings.PrivacyPolicyButtonEventHandler()); });
    return page;
}

// --- Fish of the map ---

ui::Element ConditionTile(std::string name) {
    // A tile holds two layers over the same area, the condition itself and a question mark.
    // Neither is switched off here; both are handed to the tile's component by FishInfoPages.
    // Three tiles with two gaps of 20 take 580 in a row.
    const Theme& theme = GetTheme();
    return ui::Panel(std::move(name), theme.card)
        .Preferred(180, 200)  // three abreast fit the narrowest screen's page
        .With<UI_FishCatchCondition>()
        .Add(ui::Group("Uncovered")
                 .Fill()
                 .Column(8, 16, Anchor::kTop)
                 .Add(ui::Icon("Icon", "", {96, 96}).Preferred(96, 96),
                      ui::Literal("Name", "", theme.body).Preferred(168, 50).Align(HorizontalAlignment::Center)),
             ui::Group("Covered").Fill().Add(
                 ui::Literal("Unknown", "?", theme.title).Fill().Align(HorizontalAlignment::Center)));
}

// What the three condition tiles of a fish's page tell.
Object& FishConditionsPopup(Object* parent) {
    const Theme& theme = GetTheme();
    // The order 900 puts the popup above the menu, the navigation bar and the player's panel.
    Object& made = Popup("FishConditionsPopup", 900)
                       .Add(ui::Panel("Card", theme.popup)
                                .Anchor(Anchor::kCenter)
                                .Size(1000, 640)
                                .Column(theme.spacing, 52, Anchor::kTop)
                                .Expand()
                                .Add(ui::Icon("Icon", "screens/hint", {110, 110}).Preferred(110, 110),
                                     ui::Label("Title", "Menu/CONDITIONS_TITLE", theme.title)
                                         .Preferred(-1, 80)
                                         .Align(HorizontalAlignment::Center),
                                     ui::Label("Text", "Menu/CONDITIONS_TEXT", theme.body)
                                         .Preferred(-1, 130)
                                         .Align(HorizontalAlignment::Center),
                                     ui::Group("Actions")
                                         .Preferred(-1, theme.primary.size.y)
                                         .Row(0, 0, Anchor::kCenter)
                                         .Add(ui::Button("CloseButton", "Menu/GOT_IT", theme.primary))))
                       .Build(parent);
    // This component is not added here: Popup has to bring it along, and the lines below use it
    // without a test.
    auto* fade = made.GetComponent<UI_CanvasGroupShowHide>();
    fade->backeable = true;
    // The pointer is captured by value, since the local variable is gone by the time of the click.
    // The popup is closed through its fade and not destroyed directly.
    fade->Listen(FindIn<Button>(made, "CloseButton")->onClick, [fade] {
        PlayClick();
        fade->TurnOff(false);
    });
    return made;
}

// The current map's page: its picture beside its names, figures and description, and the way to its fish.
Object& LocationPage(Object* parent) {
    const Theme& theme = GetTheme();
    Object& page = Page("LocationPage").Build(parent);
    // The info column starts 720 from the left: the picture takes 40 of margin and 640 of width,
    // which leaves a gap of 40. Change these numbers together.
    ui::Panel("Card", theme.popup)
        .Fill()
        .Add(ui::Panel("PictureFrame", theme.card)
                 .Anchor({0, 0.5f}, {0, 0.5f})
                 .At(40, 0)
                 .Size(640, 560)
                 .Clip()
                 .Add(ui::Group("Picture").Inset(6).Picture("", kWhite, false),
                      ui::Panel("NamePlate", {theme.colors.ink.WithAlpha(0.75f), std::nullopt, 16})
                          .Stretch({0, 0}, {1, 0})
                          .Pivot({0.5f, 0})
                          .Height(80)
                          .Add(ui::Literal("MapName", "", theme.heading).Fill(20, 0, 20, 0))),
             ui::Group("Info")
                 .Fill(720, 40, 40, 40)
                 .Column(16, 0, Anchor::kTop)
                 .Expand()
                 .Add(ui::Literal("Title", "", theme.title).Preferred(-1, 80),
                      ui::Literal("Country", "", theme.heading).Preferred(-1, 56),
                      ui::Group("Figures")
                          .Preferred(-1, 56)
                          .Row(40, 0, Anchor::kLeft)
                          .Add(ui::Literal("Height", "", theme.body).Preferred(340, 56),
                               ui::Literal("Area", "", theme.body).Preferred(200, 56)),
                      ui::Literal("Description", "", theme.body).Preferred(-1, 260),
                      ui::Group("Actions")
                          .Preferred(-1, theme.primary.size.y)
                          .Row(0, 0, Anchor::kLeft)
                          .Add(ui::Button("FishSpecies", "Menu/FISH_SPECIES", theme.primary))))
        .Build(page.FindChild("Body"));
    auto& info = page.AddComponent<UI_LocationInfo>();
    info.fishingDataSO = &Data().Get<FishingDataSO>("fishing-data");
    info.mapNameText = FindIn<Text>(page, "MapName");
    info.mapTitleNameText = FindIn<Text>(page, "Title");
    info.countryNameText = FindIn<Text>(page, "Country");
    info.mapHeightAboveSeaLevelText = FindIn<Text>(page, "Height");
    info.mapOccupiedAreaText = FindIn<Text>(page, "Area");
    info.mapDescriptionText = FindIn<Text>(page, "Description");
    info.locationImage = FindIn<Image>(page, "Picture");
    // The frame is 640 by 560 and a map's picture may have another shape, so it is cropped to fill
    // the frame instead of being stretched. The frame's Clip keeps the rest from showing.
    info.locationImage->cropToFill = true;
    info.heightAboveSeaLevelLocalizedString = "Menu/ABOVE_SEA_LEVEL";
    // The button to the fish opens this group, which names its page by key; the fish page itself
    // is not built here.
    info.fishInfoTabGroupData = MapFishTabGroup();
    info.Listen(FindIn<Button>(page, "FishSpecies")->onClick, [&info] { Forget(info.OnFishSpeciesButton()); });
    // The picture slides in from the left as it fades up, the first time the page shows.
    auto& slide = page.FindDescendant("PictureFrame")->AddComponent<UI_Rect_Move>();
    // The frame starts 200 to the left of its place and ends at x = 40. That must stay equal to
    // the position in the layout above, or the picture would come to rest somewhere else.
    slide.PositionOnAwake = Vec2{-160, 0};
    slide.AddStep(Vec2{40, 0}, 0.45f).easeType = Ease::OutCubic;
    auto& fade = page.FindDescendant("Picture")->AddComponent<UI_Image_Fade>();
    // Set to 0 before the only step, which brings it to 1 in 0.6, a little longer than the 0.45 of
    // the slide. The picture is thus still fading up when the frame has arrived.
    fade.fadeValueOnAwake = 0.f;
    fade.AddStep(1.f, 0.6f);
    auto& entrance = page.AddComponent<UI_ComponentAnimation_GroupCall>();
    // Both animations have a single step, number 0, so one call can start the two together. A step
    // added to only one of them would not be reached by this call.
    entrance.animationComponents = {Ref<UIComponentAnimationBase>(slide), Ref<UIComponentAnimationBase>(fade)};
    entrance.Listen(slide.OnStartEvent, [&entrance] { entrance.CallAnimationForAll(0); });
    return page;
}

// The popup that fetches the current map when its level is not on the device yet.
Object& DownloadPopup(Object* parent) {
    const Theme& theme = GetTheme();
    // The popup is complete as soon as it is built, but nothing is fetched yet: the download
    // starts from the button's handler.
    Object& made =
        Popup("MapDownloadPopup", 900)
            .Add(DialogCard({1000, 600}, "worldmap/download", "WorldMap/DOWNLOAD_TITLE", "WorldMap/DOWNLOAD_TEXT",
                            ui::Button("CancelButton", "WorldMap/CANCEL", theme.secondary),
                            ui::Button("DownloadButton", "WorldMap/DOWNLOAD", theme.primary)),
                 ui::Panel("Progress", {theme.colors.ink, std::nullopt, 12})
                     .Anchor(Anchor::kCenter)
                     .At(0, -150)
                     .Size(800, 36)
                     .With<Slider>()
                     .Add(ui::Panel("Fill", {theme.colors.positive, std::nullopt, 12})
                              .Stretch({0, 0}, {0, 1})
                              .Pivot({0, 0.5f})))
            .Build(parent);
    auto& popup = made.AddComponent<UI_DownloadPopup>();
    popup.progressBar = FindIn<Slider>(made, "Progress");
    // The bar runs from 0 to 100, so progress has to be given in per cent. A fraction such as 0.5
    // would leave it practically empty.
    popup.progressBar->minimum = 0;
    popup.progressBar->maximum = 100;
    // Fill is anchored to the left edge with no width of its own; the slider needs it as the part
    // that grows.
    popup.progressBar->fillRect = FindIn<RectTransform>(made, "Fill");
    popup.downloadButton = *made.FindDescendant("DownloadButton");
    popup.Listen(FindIn<Button>(made, "DownloadButton")->onClick, [&popup] { popup.DownloadButtonEventHandler(); });
    popup.Listen(FindIn<Button>(made, "CancelButton")->onClick, [&popup] { popup.CancelButtonEventHandler(); });
    return made;
}

}  // namespace

// Builds the page of a fish without deciding which fish are shown. One component fills in a single
// fish, another pages through a list, and whoever calls this adds the source of that list, as
// MapFishPage does. It lies outside the unnamed namespaces so that other files can do the same.
Object& FishInfoPages(Object* parent) {
    const Theme& theme = GetTheme();
    Object& page = Page("MapFishPage").Build(parent);
    Object& body = *page.FindChild("Body");
    // The info column ends 120 above the card's bottom, which clears the pager, 110 high. On the
    // left it starts at 720, past the picture's 40 + 640. The pager spans the whole card, so its
    // arrows sit under both halves.
    ui::Panel("Card", theme.popup)
        .Fill()
        .Add(
            ui::Panel("IconBg", theme.card)
                .Anchor({0, 0.5f}, {0, 0.5f})
                .At(40, 20)
                .Size(640, 520)
                .Add(ui::Icon("Fish", "", {600, 400}).Anchor(Anchor::kCenter),
                     ui::Label("Uncaught", "Menu/NOT_CAUGHT", theme.caption)
                         .Anchor({0.5f, 0}, {0.5f, 0})
                         .At(0, 20)
                         .Size(560, 50)
                         .Align(HorizontalAlignment::Center)),
            ui::Group("Info")
                .Stretch({0, 0}, {1, 1})
                .Fill(720, 120, 40, 30)
                .Column(12, 0, Anchor::kTop)
                .Expand()
                .Add(ui::Literal("Name", "", theme.title).Preferred(-1, 80),
                     ui::Literal("Kind", "", theme.heading).Preferred(-1, 56),
                     ui::Literal("Description", "", theme.body).Preferred(-1, 170),
                     ui::Group("Weight").Preferred(-1, 56).Add(
                         ui::Literal("Range", "", theme.heading).Fill().Active(true)),
                     ui::Group("Conditions")
                         .Preferred(-1, 210)
                         .Row(20, 0, Anchor::kLeft)
                         .Add(ConditionTile("Time"), ConditionTile("Depth"), ConditionTile("Method"))),
            ui::IconButton("ConditionsInfo", "screens/hint", theme.round)
                .Anchor(Anchor::kTopRight, Anchor::kTopRight)
                .At(-24, -24),
            ui::Group("Pager")
                .Stretch({0, 0}, {1, 0})
                .Pivot({0.5f, 0})
                .Height(110)
                .Add(
                    ui::IconButton("Prev", "menu/prev", theme.round).Anchor(Anchor::kLeft, Anchor::kLeft).At(40, 0),
                    ui::Group("Dots").Anchor(Anchor::kCenter).Size(900, 40).Row(14, 0, Anchor::kCenter),
                    ui::IconButton("Next", "menu/next", theme.round).Anchor(Anchor::kRight, Anchor::kRight).At(-40, 0)))
        .Build(&body);
    auto& info = page.AddComponent<UI_FishInfoPage>();
    // The texts in the three condition tiles are called "Name" as well. The page's title stands
    // before them in the tree and higher up; keep it there, because this lookup goes by the name
    // alone.
    info.fishNameText = FindIn<Text>(page, "Name");
    info.fishDescriptionText = FindIn<Text>(page, "Description");
    info.fishWeightRangeText = FindIn<Text>(page, "Range");
    // The same object as the text above, this time as a whole, so that the figures can be switched
    // off and not just emptied. "Uncaught" is handed over in the same way.
    info.fishWeightUncovered = *page.FindDescendant("Range");
    info.fishUncaught = *page.FindDescendant("Uncaught");
    info.fishIcon = FindIn<Image>(page, "Fish");
    // The popup is given by its key, so it has to be registered before the hint button is used;
    // RegisterMenuContent does that.
    info.fishConditionsInfoAsset = kFishConditionsPopup;
    info.Listen(FindIn<Button>(page, "ConditionsInfo")->onClick, [&info] {
        PlayClick();
        info.ShowConditionsInfo();
    });
    // Connects the parts of one tile. The lookups start from the tile and not from the page,
    // because all three tiles use the same names for their parts and a search from the page could
    // not tell them apart.
    const auto tile = [&page](const char* name) {
        Object& made = *page.FindDescendant(name);
        auto& condition = *made.GetComponent<UI_FishCatchCondition>();
        condition.unCoveredPanel = *made.FindChild("Uncovered");
        condition.coveredPanel = *made.FindChild("Covered");
        condition.conditionText = FindIn<Text>(made, "Name");
        condition.conditionIcon = FindIn<Image>(made, "Icon");
        return Ref<UI_FishCatchCondition>(condition);
    };
    info.timeOfDayCondition = tile("Time");
    info.waterDepthCondition = tile("Depth");
    info.fishingMethodCondition = tile("Method");
    // Gives each value of a condition its icon and its label. A value added to the enum of a
    // condition needs an entry of its own here, as no default is set.
    info.timeOfDayConditionData.singlesData = {{TimeOfDay::Day, {"menu/day", "Menu/DAY"}},
                                               {TimeOfDay::Night, {"menu/night", "Menu/NIGHT"}}};
    info.waterDepthConditionData.singlesData = {{WaterDepth::Shallow, {"menu/shallow", "Menu/SHALLOW"}},
                                                {WaterDepth::Deep, {"menu/deep", "Menu/DEEP"}}};
    info.fishingMethodConditionData.singlesData = {{FishingMethod::Coarse, {"menu/coarse", "Menu/COARSE"}},
                                                   {FishingMethod::Spin, {"menu/spinning", "Menu/SPINNING"}}};
    // The fish's rarity is shown by a component on the text itself, which holds one label for each
    // type. It is set up first and then handed to the page.
    auto& kind = page.FindDescendant("Kind")->AddComponent<FishKindLocalizedStringText>();
    kind.fishKindLocalizedStringData.fishKindLocalizedStringData = {{FishType::Common, "Menu/COMMON"},
                                                                    {FishType::Rare, "Menu/RARE"},
                                                                    {FishType::Epic, "Menu/EPIC"},
                                                                    {FishType::Legendary, "Menu/LEGENDARY"}};
    kind.capitalizeLetters = true;
    info.fishKindLocalizedStringText = kind;
    auto& list = page.AddComponent<UI_FishListHandler>();
    list.prevButton = FindIn<Button>(page, "Prev");
    list.nextButton = FindIn<Button>(page, "Next");
    list.pointersParent = FindIn<RectTransform>(page, "Dots");
    list.fishInfoPageController = info;
    // Returns a function that makes a dot, so that the list can make as many as it has fish. The
    // flag is captured by value because this builder has returned by then, and the theme is asked
    // for anew instead of keeping a reference to the local one.
    const auto dot = [](bool active) {
        return [active](Object* at) -> Object& {
            const Theme& look = GetTheme();
            return ui::Panel("Dot", {active ? look.colors.amber : look.colors.panelBorder, std::nullopt, 14})
                .Preferred(28, 28)
                .Build(at);
        };
    };
    // The two kinds of dot differ only in colour and have the same size, so the row does not shift
    // when the active one changes.
    list.activePointer = dot(true);
    list.inactivePointer = dot(false);
    return page;
}

namespace {

// Adds the current map's fish to the general fish page. The page must be made first, since the
// component takes the list handler from it.
Object& MapFishPage(Object* parent) {
    Object& page = FishInfoPages(parent);
    auto& mapFish = page.AddComponent<UI_MapFishInfo>();
    mapFish.fishingDataSO = &Data().Get<FishingDataSO>("fishing-data");
    mapFish.fishListHandler = page.GetComponent<UI_FishListHandler>();
    return page;
}

// --- The menu scene ---

// The day and night switch: a pill with the sun and the moon, and a knob that slides under the one in force (shown is
// day).
ui::Element DayNightSwitch() {
    const Theme& theme = GetTheme();
    // The pill itself is the only button. Knob, sun and moon let touches through, so a tap
    // anywhere on it switches. The knob is added before the two icons and therefore lies beneath
    // them.
    return ui::Panel("DayNight", {theme.colors.ink, std::nullopt, 56, 3, theme.colors.panelBorder})
        .Size(224, 112)
        .Preferred(224, 112)
        .With<Button>()
        .Add(ui::Panel("Knob", {theme.colors.amber, theme.colors.amberDark, 46})
                 .Anchor(Anchor::kCenter)
                 .Size(92, 92)
                 .PassTouches()
                 .With<UI_MoveShowHide>([](UI_MoveShowHide& slide) {
                     // These two places match those of the icons below: -56 is the sun's, so shown
                     // means day, and 56 is the moon's. Moving an icon means moving the knob's
                     // place with it.
                     slide.targetPosition = {-56, 0};
                     slide.hidePosition = {56, 0};
                     slide.showTime = slide.hideTime = 0.25f;
                 }),
             ui::Icon("Sun", "menu/day", {64, 64}).Anchor(Anchor::kCenter).At(-56, 0).PassTouches(),
             ui::Icon("Moon", "menu/night", {60, 60}).Anchor(Anchor::kCenter).At(56, 0).PassTouches());
}

// A button to one of the maker's pages, with the coins that its first visit pays.
ui::Element SocialButton(std::string name, Sprite icon) {
    const Theme& theme = GetTheme();
    // A copy of the theme's style. Colour and weight are changed on the copy, so other captions
    // keep their look.
    ui::LabelStyle amount = theme.caption;
    amount.color = theme.colors.textOnAmber;
    amount.text.bold = true;
    // The reward's plate hangs over the button's lower right corner, 18 out to the side and 14
    // below it. It passes touches on, so that a tap on the plate still counts as a tap on the
    // button.
    return ui::IconButton(std::move(name), std::move(icon), theme.round)
        .Preferred(112, 112)
        .Add(ui::Panel("Reward", {theme.colors.amber, theme.colors.amberDark, 20})
                 .IgnoreLayout()
                 .Anchor(Anchor::kBottomRight, Anchor::kBottomRight)
                 .At(18, -14)
                 .Size(72, 40)
                 .PassTouches()
                 .Add(ui::Label("Amount", "Menu/SOCIAL_REWARD", amount)
                          .Fill()
                          .Align(HorizontalAlignment::Center)
                          .PassTouches()));
}

ui::Element MenuButton(std::string name, Sprite icon, LocalizedText label) {
    const Theme& theme = GetTheme();
    // The badge stays out of the column, which would otherwise line it up under the label, and
    // starts switched off. BuildMenu hands the badges of some buttons to the components that
    // announce news. Seven of these buttons with six gaps take 7 * 182 + 6 * 14 = 1358, which just
    // fits the row's 1360.
    return ui::Panel(std::move(name), theme.card)
        .Preferred(182, 170)
        .With<Button>()
        .Column(6, 14, Anchor::kTop)
        .Add(ui::Icon("Icon", std::move(icon), {84, 84}).Preferred(84, 84),
             ui::Label("Label", std::move(label), theme.caption).Preferred(172, 40).Align(HorizontalAlignment::Center),
             ui::Panel("Badge", {theme.colors.negative, std::nullopt, 18})
                 .IgnoreLayout()
                 .Anchor(Anchor::kTopRight, Anchor::kTopRight)
                 .At(-8, -8)
                 .Size(36, 36)
                 .Active(false));
}

// Builds the scene in three stages: the menu's own screen, the canvas with the player's panel, and
// then the wiring of both. The wiring comes last because it looks up parts by name and copies some
// data from one component to the other.
void BuildMenu(Scene&) {
    const Theme& theme = GetTheme();
    DataLibrary& data = Data();
    auto& fishing = data.Get<FishingDataSO>("fishing-data");
    const auto settingsTab = Tab(kSettingsPage, "menu/settings", "Menu/SETTINGS");
    // Several places in this layout depend on each other. The map's panel ends at 160 + 290 = 450
    // from the top and the social group starts at 474. The rating button stands at 284, which is
    // 20 past the social buttons' 264. The play button leaves 96 free at its bottom for the
    // licence strip, 76 high. The background comes first, so that everything else is drawn over
    // it.
    Object& screen =
        ui::Screen("MainMenu", 0)
            .Add(ui::Group("Background").Fill().Picture("", kWhite, false),
                 ui::Panel("MapTab", theme.popup)
                     .Anchor(Anchor::kTopLeft, Anchor::kTopLeft)
                     .At(40, -160)
                     .Size(560, 290)
                     .Column(8, 22, Anchor::kTop)
                     .Expand()
                     .Add(ui::Literal("MapName", "", theme.title).Preferred(-1, 70),
                          ui::Literal("Country", "", theme.caption).Preferred(-1, 40),
                          ui::Group("Controls")
                              .Preferred(-1, 112)
                              .Row(20, 0, Anchor::kLeft)
                              .Add(DayNightSwitch(), ui::IconButton("MapInfo", "menu/fish", theme.round))),
                 ui::Group("Social")
                     .Anchor(Anchor::kTopLeft, Anchor::kTopLeft)
                     .At(40, -474)
                     .Size(560, 170)
                     .Add(ui::Group("SocialMedia")
                              .Anchor(Anchor::kTopLeft, Anchor::kTopLeft)
                              .Size(264, 112)
                              .Row(20, 0, Anchor::kLeft)
                              .Add(SocialButton("FirstSocial", "menu/community"),
                                   SocialButton("SecondSocial", "menu/news")),
                          ui::IconButton("RateUs", "menu/rate", theme.round)
                              .Anchor(Anchor::kTopLeft, Anchor::kTopLeft)
                              .At(284, 0),
                          ui::Literal("Thanks", "", theme.caption)
                              .Anchor(Anchor::kBottomLeft, Anchor::kBottomLeft)
                              .Size(560, 44)
                              .Active(false)),
                 ui::Group("Legendary").Anchor({0.5f, 0.55f}).Size(440, 260).Picture("", kWhite.WithAlpha(0.9f)),
                 ui::Group("Buttons")
                     .Anchor({0.5f, 0}, {0.5f, 0})
                     .At(0, 36)
                     .Size(1360, 170)
                     .Row(14, 0, Anchor::kCenter)
                     .Add(MenuButton("Shop", "menu/shop", "Menu/SHOP"),
                          MenuButton("Equipment", "menu/equipment", "Menu/EQUIPMENT"),
                          MenuButton("Chests", "menu/chests", "Menu/CHESTS"),
                          MenuButton("Quests", "menu/quests", "Menu/QUESTS"),
                          MenuButton("Seasons", "menu/seasons", "Menu/SEASONS"),
                          MenuButton("Friends", "menu/friends", "Menu/FRIENDS"),
                          MenuButton("WorldMap", "menu/world-map", "Menu/WORLD_MAP")),
                 ui::IconButton("Options", "menu/settings", theme.round)
                     .Anchor(Anchor::kTopRight, Anchor::kTopRight)
                     .At(-36, -24),
                 // Below the competition's card, which hangs from the top, even on the widest screens.
                 ui::Group("LoadMap")
                     .Anchor(Anchor::kRight, Anchor::kRight)
                     .At(-60, -110)
                     .Size(420, 230)
                     .Add(ui::Button("Play", "Menu/PLAY", theme.primary).Fill(0, 96, 0, 0),
                          ui::Panel("LicenceActive", {theme.colors.ink.WithAlpha(0.75f), std::nullopt, 36})
                              .Stretch({0, 0}, {1, 0})
                              .Pivot({0.5f, 0})
                              .Height(76)
                              .Row(10, 14, Anchor::kCenter)
                              .Add(ui::Icon("Licence", "screens/licence", {52, 52}).Preferred(52, 52),
                                   ui::Literal("Kind", "", theme.body).Preferred(128, 56).With<UI_LicensePanel>(),
                                   ui::Icon("Clock", "screens/clock", {44, 44}).Preferred(44, 44),
                                   ui::Literal("Minutes", "", theme.heading)
                                       .Preferred(76, 56)
                                       .Align(HorizontalAlignment::Right),
                                   ui::Label("Unit", "Licence/MINUTES", theme.caption).Preferred(56, 56))))
            .With<UI_MainMenu>()
            .With<UI_QuestsNotificationActivator>()
            .With<UI_ChestsNotificationActivator>()
            .With<UI_FriendsNotificationActivator>()
            .Build();
    // Again a copy of the theme's caption, so that the changes stay with the level's number.
    ui::LabelStyle levelBadge = theme.caption;
    levelBadge.color = theme.colors.textOnAmber;
    levelBadge.text.bold = true;
    levelBadge.text.font = "Quicksand";
    // The panel has a canvas of its own with the order 110, so that it can stay visible over the
    // navigation bar at 100. Its two parts hang at opposite ends of a width of 1000: 520 + 440
    // leaves 40 between them.
    Object* panelRoot =
        &ui::Screen("PlayerPanelCanvas", 110)
             .Add(ui::Group("PlayerPanel")
                      .Anchor(Anchor::kTopRight, Anchor::kTopRight)
                      .At(-125, -24)
                      .Size(1000, 110)
                      .Add(ui::Panel("Player", theme.popup)
                               .Anchor(Anchor::kLeft, Anchor::kLeft)
                               .Size(520, 104)
                               .With<Button>()
                               .With<CanvasGroup>()
                               .With<UI_CanvasGroupShowHide>(KeptWhileHidden)
                               .Add(AvatarPortrait("Portrait", 96).Anchor(Anchor::kLeft, Anchor::kLeft).At(6, 0),
                                    ui::Panel("Level", {theme.colors.amber, theme.colors.amberDark, 22})
                                        .Anchor(Anchor::kLeft, Anchor::kLeft)
                                        .At(76, -30)
                                        .Size(52, 44)
                                        .Add(ui::Literal("Number", "1", levelBadge)
                                                 .Fill()
                                                 .Align(HorizontalAlignment::Center)),
                                    ui::Literal("Name", "", theme.body).Fill(136, 40, 20, 8),
                                    ui::Panel("Progress", {theme.colors.ink, std::nullopt, 10})
                                        .Stretch({0, 0}, {1, 0})
                                        .Fill(136, 16, 24, 72)
                                        .With<Slider>()
                                        .Add(ui::Panel("Fill", {theme.colors.positive, std::nullopt, 10})
                                                 .Stretch({0, 0}, {0, 1})
                                                 .Pivot({0, 0.5f}))),
                           ui::Panel("Currency", theme.popup)
                               .Anchor(Anchor::kRight, Anchor::kRight)
                               .Size(440, 104)
                               .With<Button>()
                               .With<CanvasGroup>()
                               .With<UI_CanvasGroupShowHide>(KeptWhileHidden)
                               .Row(12, 16, Anchor::kLeft)
                               .Add(ui::Icon("GoldIcon", "icons/currencies/gold", {56, 56}).Preferred(56, 56),
                                    ui::Literal("Gold", "0", theme.heading).Preferred(150, 60),
                                    ui::Icon("PearlIcon", "icons/currencies/pearls", {56, 56}).Preferred(56, 56),
                                    ui::Literal("Pearls", "0", theme.heading).Preferred(110, 60))))
             .Build();
    Object& panelObject = *panelRoot->FindDescendant("PlayerPanel");
    // The object that shows a balance also carries the view that keeps it up to date, so the same
    // name finds the text and the place for the component.
    for (const char* name : {"Gold", "Pearls"}) {
        auto& view = panelObject.FindDescendant(name)->AddComponent<CurrencyItemView>();
        // The name is turned into a std::string because comparing two character pointers would
        // compare addresses and not the text.
        view.currencyId =
            std::string(name) == "Gold" ? PlayerBalancesManager::kCurrency : PlayerBalancesManager::kPremiumCurrency;
        view.balanceText = panelObject.FindDescendant(name)->GetComponent<Text>();
    }
    auto& panel = panelObject.AddComponent<UI_PlayerPanel>();
    // The panel starts in the state for the bare menu; the tab groups made below each bring the
    // state that goes with their pages.
    panel.panelState = UI_PlayerPanel::PlayerPanelState::MAIN_MENU;
    panel.player = &data.Get<PlayerSO>("player");
    panel.playerNameText = FindIn<Text>(panelObject, "Name");
    panel.playerLevelText = FindIn<Text>(panelObject, "Number");
    panel.nextLevelProgressSlider = FindIn<Slider>(panelObject, "Progress");
    // The bar's fill can only be set if the slider was found. Unlike most lookups here, this one
    // is tested before use.
    if (panel.nextLevelProgressSlider)
        panel.nextLevelProgressSlider->fillRect = FindIn<RectTransform>(panelObject, "Fill");
    panel.playerDataPanelAnimations = FindIn<UI_DefaultAnimations>(panelObject, "Player");
    panel.currencyPanelAnimations = FindIn<UI_DefaultAnimations>(panelObject, "Currency");
    panel.Listen(FindIn<Button>(panelObject, "Player")->onClick, [&panel] { Forget(panel.OnPlayerButton()); });
    Object& portrait = *panelObject.FindDescendant("Portrait");
    // "Avatar" and "Frame" are parts that AvatarPortrait has to provide. The first must be a
    // direct child of the portrait, and it is used without a test.
    auto& avatar = portrait.FindChild("Avatar")->AddComponent<UI_AvatarSprite>();
    // Taken from the panel, so that name, level and avatar belong to the same player. The panel's
    // player must therefore be set before this line.
    avatar.player = panel.player;
    avatar.playerAvatarSO = &data.Get<PlayerAvatarSO>("avatars");
    avatar.frameImage = FindIn<Image>(portrait, "Frame");

    auto& menu = *screen.GetComponent<UI_MainMenu>();
    // The menu and the map's panel further down get the same fishing data, so a change made
    // through one is seen by the other.
    menu.fishingDataSO = &fishing;
    menu.playerSO = &data.Get<PlayerSO>("player");
    menu.worldMapSO = &data.Get<WorldMapSO>("world-map");
    menu.competitionsData = &data.Get<CompetitionsDataSO>("competitions-data");
    menu.bgImage = FindIn<Image>(screen, "Background");
    menu.bgImage->cropToFill = true;  // the map's picture keeps its shape on screens wider or narrower than 16:9
    menu.legendaryFishImage = FindIn<Image>(screen, "Legendary");
    // The settings, like the location and the fish of the map, open with the player's panel off.
    // The groups made with Area leave it in the state for the currencies unless told otherwise.
    menu.settingsTabGroupData = Group({settingsTab}, UI_PlayerPanel::PlayerPanelState::OFF);
    menu.shopTabGroupData = ShopTabGroup();
    menu.equipmentTabGroupData = EquipmentTabGroup();
    menu.chestsTabGroupData = Area("chests", "menu/chests", {""});
    // Gives two tabs, with the page keys "menu/quests/daily" and "menu/quests/weekly", in this
    // order in the bar. Both use the area's icon.
    menu.questsTabGroupData = Area("quests", "menu/quests", {"daily", "weekly"});
    menu.seasonTabGroupData = Area("seasons", "menu/seasons", {"ranking", "rewards", "fish"});
    menu.friendsTabGroupData = Area("friends", "menu/friends", {""});
    menu.worldMapTabGroupData =
        Group({Tab(kWorldMapPage, "menu/world-map", "Menu/WORLD_MAP")}, UI_PlayerPanel::PlayerPanelState::CURRENCY);
    // Copies the menu's group, so the menu's must be filled in before; otherwise the panel would
    // open an empty shop. The tabs are shared pointers, so both groups refer to the same tabs.
    panel.shopTabGroupData = std::make_shared<NavigationTabGroupSO>(menu.shopTabGroupData);
    panel.profileTabGroupData = std::make_shared<NavigationTabGroupSO>(
        Area("profile", "screens/avatar", {"profile", "vip", "skills", "avatars", "records", "achievements"}));
    // Kept in a local because the map's panel, which opens it, is only set up near the end.
    const NavigationTabGroupSO mapInfo =
        Group({Tab(kLocationPage, "screens/map", "Menu/LOCATION")}, UI_PlayerPanel::PlayerPanelState::OFF);
    menu.downloadPopup = kDownloadPopup;
    Object& loadMap = *screen.FindDescendant("LoadMap");
    // From here the lookups start from the LoadMap group and not from the screen, since a name
    // such as "Kind" or "Minutes" only has to be unique within it.
    auto& button = loadMap.AddComponent<UI_MenuLoadMapButton>();
    button.loadMapButton = FindIn<Button>(loadMap, "Play");
    button.licenseTimeLeft = FindIn<Text>(loadMap, "Minutes");
    button.licenseActivePanel = *loadMap.FindDescendant("LicenceActive");
    // "Kind" is a text and carries the licence component too, so two lookups with the same name
    // return different components of one object.
    button.licensePanel = FindIn<UI_LicensePanel>(loadMap, "Kind");
    if (button.licensePanel) button.licensePanel->licenseTypeText = FindIn<Text>(loadMap, "Kind");
    menu.menuLoadMapButton = button;
    // Goes to the menu button first and then to its own badge, as all the menu buttons have a
    // child of that name. It may be used only with names made by MenuButton, because a missing
    // badge would be dereferenced.
    const auto badge = [&screen](const char* name) {
        return Ref<Object>(*screen.FindDescendant(name)->FindChild("Badge"));
    };
    menu.staticNotificationObject = badge("WorldMap");
    menu.primaryHighlightableImage = FindIn<Image>(screen, "WorldMap");
    screen.GetComponent<UI_QuestsNotificationActivator>()->staticNotificationObject = badge("Quests");
    screen.GetComponent<UI_ChestsNotificationActivator>()->staticNotificationObject = badge("Chests");
    screen.GetComponent<UI_FriendsNotificationActivator>()->staticNotificationObject = badge("Friends");
    // Connects a button to a handler of the menu that returns a task. The member pointer is
    // captured by value, since this helper's argument is gone by the time of the click. The
    // button's name must be unique on the screen.
    const auto bind = [&screen, &menu](const char* name, Task<> (UI_MainMenu::*handler)()) {
        menu.Listen(FindIn<Button>(screen, name)->onClick, [&menu, handler] { Forget((menu.*handler)()); });
    };
    bind("Shop", &UI_MainMenu::OnShopButton);
    bind("Equipment", &UI_MainMenu::OnEquipmentButton);
    bind("Chests", &UI_MainMenu::OnChestsButton);
    bind("Quests", &UI_MainMenu::OnQuestsButton);
    bind("Seasons", &UI_MainMenu::OnLeaderboardsButton);
    bind("Friends", &UI_MainMenu::OnFriendsButton);
    bind("WorldMap", &UI_MainMenu::OnWorldMapButton);
    bind("Options", &UI_MainMenu::OnOptionsButton);
    bind("Play", &UI_MainMenu::OnMapLoadButton);
    bind("FirstSocial", &UI_MainMenu::FacebookButtonEventHandler);
    bind("SecondSocial", &UI_MainMenu::TwitterButtonEventHandler);
    // Bound separately because this handler is called plainly, while the helper above takes only
    // those that return a task.
    menu.Listen(FindIn<Button>(screen, "RateUs")->onClick, [&menu] { menu.RateUsButtonEventHandler(); });
    menu.facebookButton = *screen.FindDescendant("FirstSocial");
    menu.twitterButton = *screen.FindDescendant("SecondSocial");
    menu.socialMediaPanel = *screen.FindDescendant("SocialMedia");
    // The component gets the whole object of the thanks and not its text, because the object
    // starts switched off and has to be switched on to show.
    menu.socialMediaRewardPanel = *screen.FindDescendant("Thanks");
    // The thanks are typed out when they first show.
    auto& typing = menu.socialMediaRewardPanel->AddComponent<UI_Text_Text>();
    // Starts empty, so the finished sentence does not flash up before the typing begins. The text
    // is translated while the menu is being built, not when the thanks appear.
    typing.textValueOnAwake = "";
    typing.AddStep(ui::Translate("Menu/SOCIAL_THANKS"), 0.8f, 0.2f);
    // The layout leaves this object switched off, so the event comes when it is switched on. The
    // one step, number 0, starts from there.
    typing.Listen(typing.OnEnableEvent, [&typing] { typing.CallAnimation(0); });
    menu.rateUsPanel = *screen.FindDescendant("RateUs");

    Object& mapTabObject = *screen.FindDescendant("MapTab");
    auto& days = mapTabObject.AddComponent<IOnOffMultipleHandler>();
    auto& knob = *FindIn<UI_MoveShowHide>(mapTabObject, "Knob");
    // The knob goes into both lists, as a plain pointer in one and as a Ref in the other. A
    // further part that moves with day and night needs an entry in each.
    days.panels = {&knob};
    days.owners = {Ref<Component>(knob)};
    auto& mapTab = mapTabObject.AddComponent<UI_MapControlTab>();
    mapTab.fishingDataSO = &fishing;
    mapTab.mapNameText = FindIn<Text>(mapTabObject, "MapName");
    mapTab.mapCountryText = FindIn<Text>(mapTabObject, "Country");
    mapTab.onOffMultipleHandler = days;
    mapTab.mapInfoTabGroupData = mapInfo;
    mapTab.Listen(FindIn<Button>(mapTabObject, "DayNight")->onClick, [&mapTab] { mapTab.OnDayNightChangeButton(); });
    mapTab.Listen(FindIn<Button>(mapTabObject, "MapInfo")->onClick, [&mapTab] { Forget(mapTab.OnMapInfoButton()); });
    // A lookup returns a component, so the button's object is reached by way of its RectTransform.
    // The component goes on the button alone, which keeps the licence strip below it still.
    auto& pulse = FindIn<RectTransform>(screen, "Play")->GetObject().AddComponent<UI_Rect_PunchScale>();
    pulse.AddStep(Vec3{0.06f}, 0.5f, 0.4f).vibrato = 4;
    pulse.Listen(pulse.OnStartEvent, [&pulse] { pulse.CallAnimation(0); });
    // Comes after the menu's screen is laid out and wired, as it is given that finished screen to
    // add to.
    AddCompetitionsToMenu(screen);
    // The volume manager outlives the menu: on an object of its own, so that the menu's screen is not kept with it.
    Engine::Current().CreateObject("SoundVolumeManager").AddComponent<SoundVolumeManager>();
    PlaySceneMusic("music/menu");
}

}  // namespace

// Page has internal linkage; this gives other files the same frame, whose "Body" keeps clear of
// the tab strip.
ui::Element MenuPage(std::string name) { return Page(std::move(name)); }

// Does the same for Tab, so that tabs made in other files get the same button and the same
// measures as those made here.
std::shared_ptr<NavigationTabSO> MenuTab(AssetReference page, Sprite icon, LocalizedText label) {
    return Tab(std::move(page), std::move(icon), std::move(label));
}

// For "quests" and "daily" the page key is "menu/quests/daily" and the label "Menu/TAB_DAILY". The
// area is not part of the label, so pages of the same name in two areas share one.
std::shared_ptr<NavigationTabSO> AreaTab(const std::string& area, const std::string& page, Sprite icon) {
    std::string label = page;
    // Only changes the case: unlike in Area, a hyphen in the page's name stays in the label. The
    // cast is there because toupper returns an int.
    std::ranges::transform(label, label.begin(), [](char c) { return static_cast<char>(std::toupper(c)); });
    return Tab(AssetReference{"menu/" + area + "/" + page}, std::move(icon), "Menu/TAB_" + label);
}

// Only hands over functions, so nothing is built at this point. It must run before one of these
// keys is asked for. A new page needs a line here as well, since a tab whose page is not
// registered stays out of the bar.
void RegisterMenuContent() {
    AssetCatalog::RegisterTemplate(kNavigationBar, NavigationBarTemplate);
    AssetCatalog::RegisterTemplate(kSettingsPage, SettingsPage);
    AssetCatalog::RegisterTemplate(kMapFishPage, MapFishPage);
    AssetCatalog::RegisterTemplate(kLocationPage, LocationPage);
    AssetCatalog::RegisterTemplate(kFishConditionsPopup, FishConditionsPopup);
    AssetCatalog::RegisterTemplate(kDownloadPopup, DownloadPopup);
    SceneManager::Register(kMenuScene, BuildMenu);
}

}  // namespace sw::content
