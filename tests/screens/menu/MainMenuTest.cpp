/*
 * Plays the main menu inside the whole running game: tab bars, player panel, map loading, social
 * rewards, quality settings, fish list and badges. Tests act through text commands, taps on
 * element paths or direct calls on the components, then step the game so that waiting tasks and
 * animations can move on. Results are read from the components, from the visible elements or from
 * the game's state. Much of the behaviour spans several frames, so the step between an action and
 * its check is part of each test.
 */
#include <gtest/gtest.h>

#include "../../play/GameSession.h"
#include "content/menu/MenuContent.h"
#include "core/util/BackManager.h"
#include "platform/render/Renderer.h"
#include "platform/storage/LocalSave.h"
#include "screens/fishinfo/FishInfo.h"
#include "screens/menu/UI_MainMenu.h"
#include "screens/settings/Settings.h"

namespace sw {
namespace {

// The whole game, settled in the menu of a returning player.
struct MainMenu : VeteranSession {
    UI_MainMenu* menu = nullptr;
    void SetUp() override {
        // The menu can be found only once the game has settled. A failed assertion here keeps the
        // test body from running with a null menu.
        Run("settle");
        menu = Engine::Current().FindObjectOfType<UI_MainMenu>();
        ASSERT_NE(menu, nullptr);
    }
    static std::shared_ptr<NavigationTabSO> PageTab(const AssetReference& page) {
        auto tab = std::make_shared<NavigationTabSO>();
        tab->tabAsset = page;
        return tab;
    }
    static int ActivePages(const NavigationBarTabManager& manager) {
        int active = 0;
        // A tab may have an entry without a page; such an entry counts as not active.
        for (const auto& [tab, page] : manager.instantiatedAssets) active += page && page->ActiveSelf() ? 1 : 0;
        return active;
    }
    // An element that cannot be found comes back as null, which is taken as not shown.
    bool Shown(const std::string& pathEnd) { return !Element(pathEnd).is_null(); }
};

TEST(LicenceMinutes, ReadWholeMinutesAndLessThanOneUnderAMinute) {
    // Minutes are cut down, not rounded: 7199 seconds are 119 minutes and 59 seconds and read
    // "119". Zero and negative times fall under the same text as 59 seconds.
    const std::pair<int, const char*> cases[] = {{0, "<1"}, {59, "<1"}, {-30, "<1"}, {60, "1"}, {7199, "119"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(UI_MenuLoadMapButton::ExpireText(seconds), text) << seconds;
}

TEST_F(MainMenu, OfOverlappingTabChoicesTheLastWinsWithOnePagePerTabAndNoneOnceTheBarCloses) {
    const auto settings = PageTab(content::kSettingsPage);
    const auto fish = PageTab(content::kMapFishPage);
    // The bar opens on index 0, the settings. The task is kept so the test can check that opening
    // finished with true before it uses the bar.
    const Task<bool> opened =
        NavigationBar::ShowMenuNavigationBar({settings, fish}, UI_PlayerPanel::PlayerPanelState::OFF, 0);
    Run("step 1");
    ASSERT_TRUE(opened.Done() && opened.Result());
    NavigationBar& bar = *NavigationBar::currentBar;
    NavigationBarTabManager& manager = *bar.navigationBarTabManager;
    EXPECT_EQ(manager.activeTab, settings);

    // No frame passes between these choices, so they overlap. The last one, index 1, must win, and
    // returning to a tab must reuse its page instead of making another.
    for (int choice : {1, 0, 1, 0, 1}) bar.OnNavigationTabButton(choice, false);
    Run("step 1");
    EXPECT_EQ(manager.activeTab, fish);
    EXPECT_EQ(manager.instantiatedAssets.size(), 2u) << "one page per tab";
    EXPECT_EQ(ActivePages(manager), 1);

    bar.OnBackAction();
    // The choice arrives after closing has begun. The short step of 0.05 keeps the bar alive long
    // enough to show that the fish tab stayed; the full second after it lets the bar go.
    bar.OnNavigationTabButton(0, false);
    Run("step 0.05");
    EXPECT_EQ(manager.activeTab, fish) << "a closing bar takes no more choices";
    EXPECT_EQ(ActivePages(manager), 1);
    Run("step 1");
    EXPECT_FALSE(NavigationBar::currentBar) << "the bar is gone";
}

TEST_F(MainMenu, TheBackKeyClosesTheOpenBarOnceAndTheClosedBarGivesThePanelBack) {
    BackManager& back = *BackManager::instance();
    // Counting from the present value keeps the test independent of what the menu itself has
    // already registered.
    const std::size_t before = back.GetCount();
    Tap("MainMenu/Options");
    Run("step 1");
    ASSERT_TRUE(Shown("NavigationBar/Close"));
    EXPECT_EQ(back.GetCount(), before + 1);
    EXPECT_FALSE(Shown("PlayerPanel/Player")) << "the settings hide the player's panel";

    Run("back");
    EXPECT_EQ(back.GetCount(), before) << "the closing bar no longer answers the key";
    // A second close reaches the bar while it is still closing. The outcome must be that of a
    // single close, with the panel's parts restored.
    NavigationBar::currentBar->OnBackAction();
    Run("step 1");
    EXPECT_FALSE(Shown("NavigationBar/Close"));
    EXPECT_TRUE(Shown("PlayerPanel/Player"));
    EXPECT_TRUE(Shown("PlayerPanel/Currency"));
    EXPECT_EQ(State()["scene"], "menu/main");
}

TEST_F(MainMenu, ThePlayerPanelShowsTheStatesParts) {
    UI_PlayerPanel& panel = *UI_PlayerPanel::Instance;
    using Parts = UI_PlayerPanel::PlayerPanelState;
    const std::tuple<Parts, bool, bool> cases[] = {{Parts::FULL, true, true},
                                                   {Parts::CURRENCY, false, true},
                                                   {Parts::OFF, false, false},
                                                   {Parts::SHOP, false, true},
                                                   {Parts::MAIN_MENU, true, true}};
    for (const auto& [state, player, currency] : cases) {
        panel.SetPanelState(state);
        Run("step 0.1");
        EXPECT_EQ(Shown("PlayerPanel/Player/Name"), player) << static_cast<int>(state);
        EXPECT_EQ(Shown("PlayerPanel/Currency/Gold"), currency) << static_cast<int>(state);
    }
    // These reads rely on the last case of the loop, the main menu state, which leaves both the
    // player and the currency parts showing.
    EXPECT_EQ(Element("PlayerPanel/Player/Level/Number")["text"], "20");
    EXPECT_EQ(Element("PlayerPanel/Currency/Gold")["text"], std::to_string(State()["gold"].get<int>()));
}

TEST_F(MainMenu, APanelDestroyedWhileItReadsTheExperienceNeverHearsOfARename) {
    UI_PlayerPanel& kept = *UI_PlayerPanel::Instance;
    // A second panel is made while the first still holds the static instance. It shares the
    // player, so it starts up like the real one, yet it must not take over the instance.
    Object& copy = Engine::Current().Instantiate([&]() -> Object& {
        Object& made = Engine::Current().CreateObject("Panel");
        made.AddComponent<RectTransform>();
        auto& panel = made.AddComponent<UI_PlayerPanel>();
        panel.player = kept.player;
        return made;
    });
    // The copy gives way to the panel that lives; the one that lives is renamed as before.
    Run("step 0.5");
    EXPECT_EQ(UI_PlayerPanel::Instance.Get(), &kept);
    (void)copy;
    MockNameChangedEventRaiser::RaiseNameChangedEvent("Renamed");
    EXPECT_EQ(Element("PlayerPanel/Player/Name")["text"], "Renamed");
    // With the living panel destroyed too, the next rename has no panel to reach. A listener left
    // behind would be called on a dead object here.
    Engine::Current().Destroy(kept.GetObject());
    Run("step 0.1");
    MockNameChangedEventRaiser::RaiseNameChangedEvent("Again");  // nobody listens, nothing breaks
    EXPECT_FALSE(UI_PlayerPanel::Instance);
}

TEST_F(MainMenu, ASecondPressOfLoadMapWhileTheFirstWaitsIsIgnored) {
    // Both tasks are held until the game settles. The first is still waiting when the second call
    // is made, so the second must finish without starting a load of its own.
    const Task<> first = menu->OnMapLoadButton();
    const Task<> second = menu->OnMapLoadButton();
    EXPECT_TRUE(second.Done()) << "the second press returns at once";
    EXPECT_EQ(Run("settle")["scene"], "levels/forest-lake/day");
    EXPECT_EQ(State()["errors"], 0) << "one load";
}

TEST_F(MainMenu, ASocialButtonPaysItsCoinsOnceThenHides) {
    const int gold = State()["gold"];
    // The two calls follow each other without a step between them, so the second comes before the
    // first has run its course. The gold below must rise by one reward, not two.
    Forget(menu->FacebookButtonEventHandler());
    Forget(menu->FacebookButtonEventHandler());
    Run("step 2");
    EXPECT_EQ(State()["gold"], gold + UI_MainMenu::kSocialReward);
    EXPECT_FALSE(Shown("SocialMedia/FirstSocial"));
    EXPECT_TRUE(Shown("SocialMedia/SecondSocial"));
    EXPECT_TRUE(Shown("Social/Thanks"));
    Forget(menu->FacebookButtonEventHandler());
    Run("step 2");
    EXPECT_EQ(State()["gold"], gold + UI_MainMenu::kSocialReward) << "a paid page pays no more";

    Tap("SocialMedia/SecondSocial");
    Run("step 2");
    EXPECT_EQ(State()["gold"], gold + 2 * UI_MainMenu::kSocialReward);
    EXPECT_FALSE(Shown("Social/SocialMedia")) << "both paid: the row goes";
    // Leaving and coming back to the menu shows that the paid buttons stay hidden beyond the visit
    // in which they were paid.
    Run("travel 1 day");
    Run("menu");
    EXPECT_FALSE(Shown("SocialMedia/FirstSocial")) << "and stays gone";
}

TEST_F(MainMenu, EachQualityLevelAndFrameRateChangesTheRenderer) {
    Renderer& renderer = *Renderer::Find();
    std::vector<QualitySettings> seen;
    for (int level : {0, 1, 2, 3}) {
        SettingsMainController::SetQualityLevel(level);
        EXPECT_EQ(renderer.GetQuality(), level);
        seen.push_back(renderer.GetQualitySettings());
    }
    for (std::size_t i = 1; i < seen.size(); ++i) {
        const QualitySettings& lower = seen[i - 1];
        const QualitySettings& higher = seen[i];
        // A level passes when at least one of the four settings rises above the level below.
        // Levels 0 to 3 give three such pairs.
        EXPECT_TRUE(lower.renderScale < higher.renderScale || lower.shadowMapSize < higher.shadowMapSize ||
                    lower.reflectionScale < higher.reflectionScale || lower.msaaSamples < higher.msaaSamples)
            << "level " << i << " draws more than the one below";
    }
    for (int rate : {30, 60}) {
        SettingsMainController::SetFrameRate(rate);
        EXPECT_EQ(Engine::Current().GetTargetFrameRate(), rate);
    }
}

TEST_F(MainMenu, AnEmptyFishListShowsAnEmptyPage) {
    ASSERT_TRUE(Run("open menu/map-fish-page")["ok"]);
    auto* list = Engine::Current().FindObjectOfType<UI_FishListHandler>();
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->fish.empty()) << "the map's own fish";
    list->Initialize({}, 3);
    Run("step 0.2");
    EXPECT_TRUE(list->fish.empty());
    EXPECT_FALSE(Shown("Pager/Prev"));
    EXPECT_FALSE(Shown("Pager/Next"));
    // With no fish there is nothing to page to, in either direction; both calls must cope with an
    // empty list, even though the buttons are hidden.
    list->OnNextFish();
    list->OnPrevFish();
    Run("step 0.2");
}

TEST_F(MainMenu, TheBadgesShowWhatIsNewAndGoWhenVisited) {
    // The marks are saved before the trip, so the menu finds them when it is next entered.
    Saves().SetBool(UI_QuestsNotificationActivator::UNVISITED_QUEST_KEY, true);
    Saves().SetBool(UI_ChestsNotificationActivator::chestKeyNotification, true);
    Saves().SetBool(UI_MainMenu::MAP_BUTTON_HIGHLIGHT_SAVE_KEY, true);
    Run("travel 1 day");
    Run("menu");
    // The pointer from the set-up belongs to the menu before the trip, so the menu is looked up
    // again. The badge helper reads this member at each call and follows the new one.
    menu = Engine::Current().FindObjectOfType<UI_MainMenu>();
    const auto badge = [this](const char* button) {
        return menu->GetObject().FindDescendant(button)->FindChild("Badge")->ActiveSelf();
    };
    EXPECT_TRUE(badge("Quests"));
    EXPECT_TRUE(badge("WorldMap"));
    for (const char* button : {"Buttons/Quests", "Buttons/Chests", "Buttons/WorldMap"}) {
        Tap(button);
        Run("step 1");
        // An area with pages opens its bar over the menu: closed again before the next button.
        if (NavigationBar::currentBar) {
            Run("back");
            Run("step 1");
        }
    }
    EXPECT_FALSE(badge("Quests"));
    EXPECT_FALSE(badge("Chests"));
    EXPECT_FALSE(badge("WorldMap"));
    // Visiting removes the keys altogether, rather than storing false under them.
    EXPECT_FALSE(Saves().Has(UI_QuestsNotificationActivator::UNVISITED_QUEST_KEY));
    EXPECT_FALSE(Saves().Has(UI_MainMenu::MAP_BUTTON_HIGHLIGHT_SAVE_KEY));
}

}  // namespace
}  // namespace sw
