/*
 * Plays the level-up, tutorial and licence screens inside a whole running game session. Tests pass
 * time with text commands such as "step 1", press buttons by name or path, and read the outcome
 * from the session's state, the local save and the live popups. Levels are raised through an event
 * instead of by earning experience, so a test can choose the moment. Nothing moves between
 * commands, so each action is followed by enough steps for its effects to show.
 */
#include "../play/GameSession.h"
#include "content/screens/FlowScreens.h"
#include "core/data/FishSO.h"
#include "core/data/FishingDataSO.h"
#include "core/data/MapSO.h"
#include "core/data/PlayerSO.h"
#include "core/persistence/PlayerCloudRecords.h"
#include "economy/levels/LevelingController.h"
#include "economy/levels/ProgressionEvents.h"
#include "economy/levels/Tutorials.h"
#include "economy/licences/LicensesManager.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/data/DataLibrary.h"
#include "platform/storage/LocalSave.h"
#include "screens/levelup/UI_NewLevelPopup.h"
#include "screens/licence/UI_License.h"

namespace sw {
namespace {

// A new player idle on the shore of the first map.
struct OnTheShore : GameSession {
    // Runs before each test body, so a test starts from a game that has come to rest.
    OnTheShore() { Run("settle"); }

    FishingDataSO& Hub() { return Data().Get<FishingDataSO>("fishing-data"); }
    PlayerSO& Player() { return Data().Get<PlayerSO>("player"); }
    // The player lands a small fish of the first map and leaves its catch panel.
    void LeaveCatchPanel() {
        // The fish and its weight must be in the hub before the state changes, because the catch
        // panel opens on that change and reads them. The long step lets the panel finish its work
        // before the button is tapped, and the short one lets whatever follows the close appear.
        FishingDataSO& hub = Hub();
        hub.fish = hub.map->mapFishes.front();
        hub.fishWeightData.fishWeightKg = hub.fish->weightRange.x;
        hub.fishingStateData.SetFishingState(FishingState::WinPanel);
        Run("step 5");
        Tap("ContinueButton");
        Run("step 0.5");
    }
    // Builds the popup directly, without a level event, so any level can be listed. The popup
    // stays up until the caller destroys it.
    UI_NewLevelPopup& ShowLevelUp(int level) {
        const Task<Ref<Object>> made = AssetCatalog::Current().Instantiate(content::kLevelUpPopup);
        Run("step 0.1");
        auto& popup = *made.Result()->GetComponent<UI_NewLevelPopup>();
        popup.Initialize(level);
        return popup;
    }
    // Counts direct children that carry a reward component; anything else in the container is left
    // out.
    static int Rows(RectTransform& container) {
        int rows = 0;
        for (const auto& child : container.GetObject().GetChildren())
            rows += child->GetComponent<UI_LevelupReward>() != nullptr;
        return rows;
    }
};

TEST_F(OnTheShore, LevelTwoGrantsItsGoldCardsAvatarAndMarks) {
    const int gold = State()["gold"];
    MockLevelGainedEventRaiser::SetLevel(2);
    Run("step 2");
    EXPECT_TRUE(HasLiveTemplate(content::kLevelUpPopup.key));
    // The gold list starts at level 2, the first level that can be gained, so its entry 0 belongs
    // here.
    EXPECT_EQ(State()["gold"].get<int>(), gold + Player().goldForLevel.at(0));
    EXPECT_TRUE(Saves().GetBool(LevelingController::SKILLS_UNVISITED_SAVE_KEY));
    EXPECT_TRUE(Saves().GetBool(LevelingController::MAP_BUTTON_HIGHLIGHT_SAVE_KEY));
    // Both requests are only started here. The step below lets them finish, and their results are
    // read after it.
    const Task<SkillsCards> technical =
        PlayerCloudRecords::Of(Player()).playerCloudSaveData.RequestSkillsCards(SkillsType::TECHNICAL);
    const Task<Avatars> avatars = Player().GetPlayerRecords()->RequestAvatarsData();
    Run("step 0.5");
    EXPECT_EQ(technical.Result().levelUpSkill, 1);
    EXPECT_EQ(technical.Result().unlockSkill, 1);
    EXPECT_TRUE(std::ranges::count(avatars.Result().unlockedIds, 1) == 1);
    EXPECT_EQ(State()["errors"], 0);
}

TEST_F(OnTheShore, LevelUpPopupListsEachLevelsRewardsApart) {
    struct Case {
        int level;
        int rewards;
        int skills;
    };
    // The two counts are separate: level 2 has 7 general rows and 2 skill rows beside them. Level
    // 8 has no skill rows, so its line break must be hidden.
    for (const Case& test : {Case{2, 7, 2}, Case{8, 3, 0}, Case{9, 4, 1}}) {
        UI_NewLevelPopup& popup = ShowLevelUp(test.level);
        EXPECT_EQ(Rows(*popup.rewardsContainer), test.rewards) << "level " << test.level;
        EXPECT_EQ(Rows(*popup.skillRewardsContainer), test.skills) << "level " << test.level;
        EXPECT_EQ(popup.lineBreak->ActiveSelf(), test.skills > 0);
        EXPECT_EQ(popup.currentLevelUiText->GetText(), fmt::to_string(test.level));
        EXPECT_TRUE(popup.nextLevelUiText->GetObject().ActiveSelf());
        // Removes this level's popup before the next is built, so they do not pile up.
        Engine::Current().Destroy(popup.GetObject());
    }
    UI_NewLevelPopup& top = ShowLevelUp(Player().MaxLevel());
    EXPECT_FALSE(top.nextLevelUiText->GetObject().ActiveSelf()) << "no level after the last";
}

// Catch 1 brings the first tutorial and catch 2 none. Catch 3 would bring the chests tutorial but
// yields to the level-up, so it comes with catch 4.
TEST_F(OnTheShore, CatchTutorialsShowOnceByCountAndGiveWayToALevelUp) {
    LeaveCatchPanel();
    EXPECT_TRUE(HasLiveTemplate(content::kFirstFishTutorial.key));
    Run("step 1");
    EXPECT_EQ(State()["timeScale"], 0.0) << "the tutorial stops the game a moment after it shows";
    Tap("FirstFishTutorial/Card/Actions/CloseButton");
    EXPECT_EQ(State()["timeScale"], 1.0);

    LeaveCatchPanel();  // the second catch: no tutorial is due
    EXPECT_FALSE(HasLiveTemplate(content::kChestsTutorial.key));
    // Raised before the third panel is left. The level-up popup is closed by then, yet it still
    // holds back the tutorial.
    MockLevelGainedEventRaiser::SetLevel(2);  // the third catch raised the level
    Run("step 1");
    Tap("LevelUpPopup/Card/Left/CloseButton");
    LeaveCatchPanel();
    EXPECT_FALSE(HasLiveTemplate(content::kChestsTutorial.key)) << "the level-up takes this turn";
    // The withheld turn is counted too, so the tutorial is put off, not lost.
    EXPECT_EQ(Saves().GetInt(OnboardingContoller::fishCaughtTutorial), 3);
    LeaveCatchPanel();
    EXPECT_TRUE(HasLiveTemplate(content::kChestsTutorial.key));
}

TEST(LicenseOffer, MinutesRoundUp) {
    // 61 s is one minute and a second, so it takes a second minute; 3600 s divides evenly and
    // stays 60.
    EXPECT_EQ(UI_LicenseView::Minutes(61), 2);
    EXPECT_EQ(UI_LicenseView::Minutes(3600), 60);
    EXPECT_EQ(UI_LicenseView::Minutes(0), 0);
}

TEST_F(OnTheShore, LicenceOffersShowTimeExtraAndFreePrices) {
    const Task<bool> shown = UI_License::ShowLicense({}, true, false, false);
    Run("step 0.5");
    // The task is done while the popup is still open, so its result says that the popup was shown,
    // not what the player chose.
    ASSERT_TRUE(shown.Result());
    auto& popup = *Engine::Current().FindObjectsOfType<UI_License>().front();
    UI_LicenseView& view = *popup.standardLicenseView;
    // The first terms are the standard licence's, the second the VIP's. The extra is their
    // difference: 5400 - 3600 = 1800 s, or 30 minutes. The same view is set up again and again
    // below, so each call must replace what the last one left.
    view.Initialize({.durationTimeSec = 3600}, {.durationTimeSec = 5400}, false);
    EXPECT_EQ(view.timeValueText->GetText(), "60");
    EXPECT_EQ(view.vipAdditionalValueText->GetText(), "30");
    EXPECT_TRUE(view.standardPriceFreeText->ActiveSelf()) << "no currency: free";
    // With the terms swapped the difference is -1800 s, which shows as 0 and not as a negative
    // time.
    view.Initialize({.durationTimeSec = 5400}, {.durationTimeSec = 3600}, false);
    EXPECT_EQ(view.vipAdditionalValueText->GetText(), "0");
    view.Initialize({.durationTimeSec = 60, .currencyPrice = "UNKNOWN", .currencyAmount = 5}, {}, false);
    EXPECT_TRUE(view.standardPriceFreeText->ActiveSelf()) << "a currency the game does not know";
    view.Initialize({.durationTimeSec = 60, .currencyPrice = "CURRENCY", .currencyAmount = 40}, {}, false);
    EXPECT_FALSE(view.standardPriceFreeText->ActiveSelf());
    EXPECT_EQ(view.standardPriceText->GetText(), "40");
    // With the last argument true the VIP terms give the time, 5400 / 60 = 90. The number sits
    // inside markup, so the text is searched, not compared.
    view.Initialize({.durationTimeSec = 3600}, {.durationTimeSec = 5400}, true);
    EXPECT_NE(view.timeValueText->GetText().find("90"), std::string::npos);
    EXPECT_NE(view.timeValueText->GetText().find("<gradient="), std::string::npos) << "VIP time in gold";
    EXPECT_TRUE(popup.closeButton->ActiveSelf()) << "opened with its close button";
    // Set before Initialize, which reads it. Empty terms alone would pass for a free licence; this
    // flag marks them as not known.
    view.standardKnown = false;
    view.Initialize({}, {.durationTimeSec = 60}, false);
    EXPECT_FALSE(view.standardPriceFreeText->ActiveSelf()) << "terms not fetched are not free";
    EXPECT_FALSE(view.standardPriceText->GetObject().ActiveSelf());
    EXPECT_EQ(view.timeValueText->GetText(), "-");
    EXPECT_EQ(State()["errors"], 0);
}

TEST_F(OnTheShore, InLevelLicencePopupNeverStacks) {
    // Counts licence popups only, so the money popup opened later does not change the number.
    const auto popups = [] { return Engine::Current().FindObjectsOfType<UI_License>().size(); };
    Run("clock 90000");  // the free licence of the first start runs out
    Run("step 3");
    ASSERT_EQ(popups(), 1u);
    EXPECT_FALSE(Element("LicensePopup/Frame/CloseButton").is_object()) << "no way out but a licence";
    // A failed purchase reports the licence inactive again while its popup stays.
    LicensesManager::OnLicenseStateChanged.Raise(LicensesManager::instance->license);
    Run("step 1");
    EXPECT_EQ(popups(), 1u);
    // The premium licence costs more pearls than a new player has: refused, and the event comes before the close.
    Tap("Premium/BuyPremium");
    Run("step 2");
    EXPECT_EQ(popups(), 1u);
    EXPECT_TRUE(HasLiveTemplate(content::kNotEnoughMoneyPopup.key));
    // Closed first, so that the licence popup beneath it can be used again.
    Tap("NotEnoughMoneyPopup/Card/Actions/CloseButton");
    Run("step 1");
    Tap("Standard/TakeStandard");
    Run("step 2");
    // Taking the standard licence is what finally closes the popup.
    EXPECT_EQ(popups(), 0u);
    EXPECT_EQ(State()["errors"], 0);
}

}  // namespace
}  // namespace sw
