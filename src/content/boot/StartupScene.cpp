/*
 * Builds the first scene of the game, the fade scene between scenes, and the popups for consent
 * and lost connection. The start-up scene first makes the managers that live on across scene
 * loads, then connects the economy, and last adds the GameInitializator with the menu as its next
 * scene. Scenes and popups are registered as builder functions under keys, and other components
 * refer to them by those keys. The interface trees are built first and their components wired
 * afterwards by object name, so a renamed element must be renamed in its lookup too.
 */
#include "content/boot/StartupScene.h"

#include "boot/AnonymousAuthentication.h"
#include "boot/GameInitializator.h"
#include "boot/InternetConnectionManager.h"
#include "boot/ScenesManager.h"
#include "content/screens/Descendants.h"
#include "core/data/FishingDataSO.h"
#include "core/data/MapSO.h"
#include "core/util/QualityManager.h"
#include "core/util/TextLinksController.h"
#include "economy/EconomySetup.h"
#include "platform/data/DataLibrary.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Kit.h"
#include "screens/consent/PlayerConsentPopup.h"
#include "screens/loading/LoadingScreenController.h"
#include "screens/noconnection/NoInternetPopupScript.h"
#include "services/AnalyticsController.h"
#include "services/FriendsManager.h"
#include "services/RemoteConfigManager.h"
#include "ui/Theme.h"
#include "ui/framework/ShowHide.h"
#include "ui/framework/Widgets.h"

namespace sw::content {
namespace {

constexpr HorizontalAlignment kCentre = HorizontalAlignment::Center;

// Gives an empty reference when the name isn't found, so a missing element leaves the field unset
// and doesn't stop the build.
Ref<Object> FindObject(Object& root, std::string_view name) {
    Object* found = root.FindDescendant(name);
    return found ? Ref<Object>(*found) : Ref<Object>();
}

// The backdrop of the start-up and the loading screen: the lake at dusk, drawn in layers.
ui::Element Backdrop(const Theme& theme) {
    return ui::Group("Backdrop")
        .Fill()
        .Add(
            ui::Panel("Sky", {Rgb(0x2A6F80), theme.colors.panel}).Fill(),
            ui::Panel("FarShore", {Rgb(0x0B3A44), Rgb(0x0A3640), 400}).Stretch({-0.2f, 0}, {1.2f, 0.46f}),
            ui::Panel("Water", {Rgb(0x12505E), theme.colors.ink}).Stretch({0, 0}, {1, 0.34f}),
            ui::Icon("Logo", "screens/logo", {220, 220}).Anchor({0.5f, 0.66f}),
            ui::Label("Title", "Boot/GAME_TITLE", theme.title).Anchor({0.5f, 0.46f}).Size(900, 90).Align(kCentre),
            ui::Label("Tagline", "Boot/GAME_TAGLINE", theme.caption).Anchor({0.5f, 0.4f}).Size(900, 50).Align(kCentre));
}

// Makes the screen a child of the ScenesManager's object, so it belongs to the manager and not to
// the scene being loaded. The three labels share one spot and would overlap if shown together.
void BuildLoadingScreen(ScenesManager& scenes) {
    const Theme& theme = GetTheme();
    Object& screen =
        ui::Screen("LoadingScreen", 900)
            .Add(Backdrop(theme),
                 ui::Group("Progress")
                     .Anchor({0.5f, 0.2f})
                     .Size(900, 200)
                     .Add(ui::Panel("Bar", {theme.colors.ink, std::nullopt, 18, 3, theme.colors.panelBorder})
                              .Anchor(Anchor::kTop)
                              .Size(900, 36)
                              .With<Slider>()
                              .Add(ui::Panel("Fill", {theme.colors.amber, theme.colors.amberDark, 18})
                                       .Stretch({0, 0}, {0, 1})
                                       .Pivot({0, 0.5f})),
                          ui::Label("Initializing", "Boot/PREPARING", theme.body)
                              .Anchor({0.5f, 0.35f})
                              .Size(900, 50)
                              .Align(kCentre),
                          ui::Label("Default", "Boot/LOADING", theme.body)
                              .Anchor({0.5f, 0.35f})
                              .Size(900, 50)
                              .Align(kCentre),
                          ui::Label("Download", "Boot/DOWNLOADING", theme.body)
                              .Anchor({0.5f, 0.35f})
                              .Size(900, 50)
                              .Align(kCentre)))
            .Build(&scenes.GetObject());
    // Sits on the manager's object, not on the screen, so it stays active while the screen itself
    // is switched off.
    auto& loading = scenes.GetObject().AddComponent<LoadingScreenController>();
    loading.loadingScreen = screen;
    loading.progressSlider = FindIn<Slider>(screen, "Bar");
    // The fill begins with no width, both its side anchors at 0, and grows from its left edge as
    // the slider moves it.
    if (loading.progressSlider) loading.progressSlider->fillRect = FindIn<RectTransform>(screen, "Fill");
    loading.initializingGameRect = FindObject(screen, "Initializing");
    loading.defaultLoadingText = FindObject(screen, "Default");
    loading.downloadLoadingText = FindObject(screen, "Download");
    screen.SetActive(false);
    scenes.loadingScreenController = loading;
}

// The managers that outlive scene loads, made once; a restart destroys them and the start-up makes them again.
void EnsureManagers(DataLibrary& data) {
    Engine& engine = Engine::Current();
    // The object's name is the mark that the managers exist. When it is found, everything below is
    // skipped, the shared ScenesData included, so a setting that must be renewed on each start-up
    // doesn't belong here.
    if (engine.Find("GameManagers")) return;
    Object& managers = engine.CreateObject("GameManagers");
    // Marked before the components are added, so the object is kept from the start when the
    // start-up scene gives way to the menu.
    engine.MakePersistent(managers);
    ScenesManager& scenes = *ScenesManager::instance();
    scenes.menuScene = kMenuScene;
    scenes.fishingDataSO = data.Get<FishingDataSO>("fishing-data");
    BuildLoadingScreen(scenes);
    auto& network = managers.AddComponent<InternetConnectionManager>();
    // Only the keys are stored; the popups behind them come from the templates that
    // RegisterStartup adds, so those must be registered before the network watch shows one.
    network.networkErrorPopup = kNoConnectionPopup;
    network.networkRestoredPopup = kConnectionRestoredPopup;
    managers.AddComponent<ReloadGameManager>().startupScene = kStartupScene;
    managers.AddComponent<AssetPreloadManager>();
    auto& config = managers.AddComponent<RemoteConfigManager>();
    config.competitionsData = data.Get<CompetitionsDataSO>("competitions-data");
    managers.AddComponent<FriendsManager>();
    managers.AddComponent<AnalyticsSdkController>();  // analytics starts once the player has consented
    QualityManager::instance();                       // applies the kept graphics and frame-rate settings

    // Shared data that the scene changes read. The transition named here is the same one that
    // BuildTransition gives its controller, so a new one must be set in both places.
    ScenesData& flow = ScenesData::Instance();
    flow.transitionScene = data.Get<GameSceneSO>("scenes/transition");
    flow.transitionDataSO = data.Get<TransitionDataSO>("transitions/underwater");
    flow.fishingDataSO = data.Get<FishingDataSO>("fishing-data");
}

// Used in two ways: as a hidden part of the start-up screen, and as a popup of its own through the
// template in RegisterStartup. What differs between the two is added there, not here.
ui::Element ConsentPopup(const Theme& theme) {
    ui::Element text = ui::Label("Text", "Boot/CONSENT_TEXT", theme.body).Preferred(-1, 250);
    text.With<ClickableText>();
    return ui::Group("ConsentPopup")
        .Fill()
        .Active(false)
        .With<CanvasGroup>()
        .With<UI_CanvasGroupShowHide>([](UI_CanvasGroupShowHide& fade) {
            // The popup is built inactive, so showing it must also activate it; hiding it switches
            // it off again, so that its scrim no longer covers the screen.
            fade.activateOnShow = true;
            fade.deactivateOnHide = true;
        })
        .With<PlayerConsentPopup>()
        .Add(ui::Panel("Scrim", theme.scrim).Fill(),
             ui::Panel("Card", theme.popup)
                 .Anchor(Anchor::kCenter)
                 .Size(1200, 680)
                 .Column(theme.spacing, 56, Anchor::kTop)
                 .Expand()
                 .Add(ui::Group("Heading")
                          .Preferred(-1, 110)
                          .Row(28, 0, Anchor::kCenter)
                          .Add(ui::Icon("Icon", "screens/consent", {100, 100}).Preferred(100, 100),
                               ui::Label("Title", "Boot/CONSENT_TITLE", theme.title).Preferred(480, 100)),
                      std::move(text),
                      ui::Group("Actions")
                          .Preferred(-1, theme.primary.size.y)
                          .Row(40, 0, Anchor::kCenter)
                          .Add(ui::Button("ExitButton", "Boot/CONSENT_EXIT", theme.secondary),
                               ui::Button("ContinueButton", "Boot/CONSENT_CONTINUE", theme.primary))))
        .Finally([](Object& popup) {
            // The buttons are part of the tree above, so they can be handed to the consent
            // component only once the popup has been built.
            auto& consent = *popup.GetComponent<PlayerConsentPopup>();
            consent.continueButton = FindIn<Button>(popup, "ContinueButton");
            consent.exitButton = FindIn<Button>(popup, "ExitButton");
        });
}

// The order matters: the managers come first, and the GameInitializator last, because it needs the
// consent popup out of the finished screen.
void BuildStartup(Scene&) {
    DataLibrary& data = Data();
    EnsureManagers(data);
    // Stands outside the once-only guard of EnsureManagers, so it runs each time this scene is
    // built, also after a restart.
    EconomySetup::ConnectEconomy(data);
    Engine& engine = Engine::Current();
    // Nothing in this scene needs drawing behind the interface, so the camera just clears to the
    // panel colour.
    Object& eye = engine.CreateObject("Camera");
    auto& camera = eye.AddComponent<Camera>();
    camera.clearMode = ClearMode::Color;
    camera.clearColor = GetTheme().colors.panel;

    Object& services = engine.CreateObject("Services");
    services.AddComponent<ServicesInitialization>();
    services.AddComponent<AuthenticationEvents>();

    const Theme& theme = GetTheme();
    // A sort order of 10 keeps this screen below the loading screen at 900 and the connection
    // popups at 950.
    Object& screen =
        ui::Screen("StartupScreen", 10)
            .Add(Backdrop(theme),
                 ui::Label("Starting", "Boot/STARTING", theme.body).Anchor({0.5f, 0.2f}).Size(900, 60).Align(kCentre),
                 ConsentPopup(theme))
            .Build();
    auto& start = engine.CreateObject("GameInitializator").AddComponent<GameInitializator>();
    start.sceneToLoad = kMenuScene;
    start.fishingDataSO = data.Get<FishingDataSO>("fishing-data");
    start.worldMapSO = data.Get<WorldMapSO>("world-map");
    // Finds the popup although it is still inactive; the GameInitializator holds it from here on.
    start.playerConsentPopup = FindIn<PlayerConsentPopup>(screen, "ConsentPopup");
}

// The curtain starts fully clear, so the scene shows nothing until the controller colours it. Its
// order of 1000 puts it above the loading screen at 900 and the connection popups at 950, so a
// fade covers them too.
void BuildTransition(Scene&) {
    Object& screen = ui::Screen("Fade", 1000).Add(ui::Panel("Curtain", {kClear}).Fill()).Build();
    auto& fade = screen.AddComponent<TransitionController>();
    fade.transitionDataSO = Data().Get<TransitionDataSO>("transitions/underwater");
    fade.fadeImage = FindIn<Image>(screen, "Curtain");
}

// The popups of the network watch: a message, and its buttons.
Object& ConnectionPopup(Object* parent, bool restored) {
    // One builder for both messages. With restored set there is a single OK button; without it, a
    // retry button stands before the OK button.
    const Theme& theme = GetTheme();
    ui::Element actions = ui::Group("Actions").Preferred(-1, theme.primary.size.y).Row(40, 0, Anchor::kCenter);
    if (restored) {
        actions.Add(ui::Button("OkButton", "Boot/CONNECTION_RESTORED_OK", theme.primary));
    } else {
        actions.Add(ui::Button("RetryButton", "Boot/NO_CONNECTION_RETRY", theme.secondary),
                    ui::Button("OkButton", "Boot/NO_CONNECTION_OK", theme.primary));
    }
    Object& popup =
        ui::Screen(restored ? "ConnectionRestoredPopup" : "NoConnectionPopup", 950)
            .With<NoInternetPopupScript>()
            .Add(ui::Panel("Scrim", theme.scrim).Fill(),
                 ui::Panel("Card", theme.popup)
                     .Anchor(Anchor::kCenter)
                     .Size(1000, 560)
                     .Column(theme.spacing, 52, Anchor::kTop)
                     .Expand()
                     .Add(ui::Icon("Icon", restored ? "screens/cloud-ok" : "screens/cloud-off", {120, 120})
                              .Preferred(120, 120),
                          ui::Label("Title", restored ? "Boot/CONNECTION_RESTORED_TITLE" : "Boot/NO_CONNECTION_TITLE",
                                    theme.title)
                              .Preferred(-1, 80)
                              .Align(kCentre),
                          ui::Label("Text", restored ? "Boot/CONNECTION_RESTORED_TEXT" : "Boot/NO_CONNECTION_TEXT",
                                    theme.body)
                              .Preferred(-1, 110)
                              .Align(kCentre),
                          std::move(actions)))
            .Build(parent);
    auto& script = *popup.GetComponent<NoInternetPopupScript>();
    // The handlers hold a plain reference to the script on the popup, so they must not outlive it.
    if (auto ok = FindIn<Button>(popup, "OkButton"))
        script.Listen(ok->onClick, [&script] { script.OkButtonEventHandler(); });
    // The restored message has no retry button; the lookup then finds nothing and the step is
    // skipped.
    if (auto retry = FindIn<Button>(popup, "RetryButton")) {
        script.Listen(retry->onClick, [&script] { script.RetryButtonEventHandler(); });
    }
    return popup;
}

}  // namespace

// Nothing is built here. The builders run when a scene or popup is asked for, and read the theme
// at that time.
void RegisterStartup() {
    SceneManager::Register(kStartupScene, BuildStartup);
    SceneManager::Register(kTransitionScene, BuildTransition);
    // On its own the popup has no screen around it, so it gets its own canvas, at the loading
    // screen's order of 900. It is also destroyed when hidden, whereas the one inside the start-up
    // screen is only switched off.
    AssetCatalog::RegisterTemplate(kConsentPopup, [](Object* parent) -> Object& {
        return ConsentPopup(GetTheme())
            .Then([](Object& popup) { popup.AddComponent<Canvas>().sortOrder = 900; })
            .Finally([](Object& popup) { popup.GetComponent<UI_CanvasGroupShowHide>()->destroyOnHide = true; })
            .Build(parent);
    });
    // The two templates differ only in the flag they pass, so a change to the shared card shows in
    // both messages.
    AssetCatalog::RegisterTemplate(kNoConnectionPopup,
                                   [](Object* parent) -> Object& { return ConnectionPopup(parent, false); });
    AssetCatalog::RegisterTemplate(kConnectionRestoredPopup,
                                   [](Object* parent) -> Object& { return ConnectionPopup(parent, true); });
}

}  // namespace sw::content
