/*
 * Drives the chests page and its popups the way a player would, and checks them against the chest
 * records the backend holds. The fixture tests mostly put a record into the wanted state with
 * ChestCloudManager calls, open a screen, press its buttons, and run frames so that replies can
 * arrive. Many outcomes are read twice, from the widgets and from a record fetched again, so a
 * screen that only looks right does not pass. Ads exist only in a test that calls StartAds, and
 * two tests of pure text formatting need no game at all.
 */
#include <gtest/gtest.h>

#include "../economy/EconomyFixture.h"
#include "boot/GameInitializator.h"
#include "content/chests/ChestsContent.h"
#include "content/fight/FightContent.h"
#include "content/menu/MenuContent.h"
#include "content/screens/FlowScreens.h"
#include "economy/chests/ChestCloudManager.h"
#include "economy/chests/ChestOpenManager.h"
#include "platform/ads/AdMediation.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/tween/Tweens.h"
#include "screens/catch/CatchPanelParts.h"
#include "screens/chests/ChestPopups.h"
#include "screens/chests/UI_Chests.h"
#include "screens/menu/NavigationBar.h"
#include "support/ExpectedErrors.h"
#include "ui/framework/Widgets.h"

namespace sw {
namespace {

TEST(ChestTexts, TheCountdownShowsTotalHoursAndStopsAtZero) {
    using namespace std::chrono;
    // A part of a second is dropped, not rounded: 59 min 59.6 s stays "59:59" and does not become
    // an hour. Hours appear once there is at least one and run on past 24, so 25 h reads
    // "25:00:00". A time already past is held at zero.
    const std::pair<TimeSpan, const char*> cases[] = {
        {hours(1) + minutes(30), "01:30:00"},
        {minutes(59) + seconds(59) + milliseconds(600), "59:59"},
        {hours(25), "25:00:00"},
        {hours(100) + seconds(5), "100:00:05"},
        {seconds(0), "00:00"},
        {-seconds(3), "00:00"},
    };
    for (const auto& [remaining, text] : cases) EXPECT_EQ(UI_SingleChest::TimeLeftText(remaining), text) << text;
}

TEST(ChestTexts, TheSpeedUpReadsInItsLargestUnitWithAtMostOneDecimal) {
    // The inputs are milliseconds. 45'500 loses its half second, while 90'000 / 60'000 = 1.5 keeps
    // its decimal as minutes and 300'000 gives a bare 5. From an hour up the divisor is 3'600'000,
    // so 5'400'000 reads "1.5 h".
    const std::pair<std::int64_t, const char*> cases[] = {
        {45'500, "45 s"}, {90'000, "1.5 min"}, {300'000, "5 min"}, {5'400'000, "1.5 h"}, {7'200'000, "2 h"},
    };
    for (const auto& [milliseconds, text] : cases) EXPECT_EQ(UI_ChestSkipOpening::SpeedUpText(milliseconds), text);
}

// The chests page of a new player against the real backend.
struct ChestScreensTest : EconomyFixture {
    std::unique_ptr<AssetCatalog> catalog;
    // Null unless a test calls StartAds; the reset in TearDown then does nothing.
    std::unique_ptr<AdMediation> ads;
    // Takes the base fixture's engine, which C++ constructs before the members of this struct.
    Tweens tweens{engine};

    // The catalog and both sets of content are in place before the game starts. The starter grant
    // is taken last, so balances read in a test already include it.
    void SetUp() override {
        catalog = std::make_unique<AssetCatalog>(engine, folder.Path() / "cache");
        content::RegisterChestsContent();
        content::RegisterFlowScreens();
        StartGame();
        TakeStarterGrant();
    }
    void TearDown() override {
        // Gives work that a test left pending its last frames while the catalog and the ads still
        // exist.
        Frames(0.1);
        catalog.reset();
        ads.reset();
    }
    // The same unit ids go to the mediation, the settings and the loads. Frames run between
    // Initialize and the loads, and again after them, so that both ads can be ready when a test
    // shows one.
    void StartAds() {
        ads = std::make_unique<AdMediation>(engine, AdUnits{"inter-unit", "rewarded-unit"});
        AdsSettings::Configure("inter-unit", "rewarded-unit", "stand-in-key");
        ads->SetSdkKey("stand-in-key");
        ads->Initialize();
        Frames(0.05);
        ads->interstitial.Load("inter-unit");
        ads->rewarded.Load("rewarded-unit");
        Frames(0.05);
    }
    // The frames let the page's own status request be answered before a test reads its slots. Each
    // call builds another page, so a test calls this once and keeps the reference.
    UI_Chests& Page() {
        const Ref<Object> page = Await(Assets().Instantiate(content::kChestsPage));
        Frames(0.2);
        return *page->GetComponent<UI_Chests>();
    }
    // Makes a new request on each call, so it tells what the backend holds whatever a screen
    // shows.
    ChestStateData Status(int chest) { return Await(ChestCloudManager::CallGetStatusEndpoint(chest)); }
    // A chest of the backend opening on its timer.
    void StartOpening(int chest) {
        // The count is read once, but the requirement is fetched again on each turn. An empty
        // chest that needs 5 gets five fish, and a full one gets none, before the opening is asked
        // for.
        for (int i = Status(chest).chestFishes; i < Status(chest).chestRequiredFishes; ++i)
            Await(ChestCloudManager::CallAddFishEndpoint(chest));
        Await(ChestCloudManager::CallStartOpenEndpoint(chest));
    }
    // A null reference, or one whose object has been destroyed, counts as not shown.
    static bool Shown(const Ref<Object>& object) { return object && object->ActiveSelf(); }
    // For a component, the object that carries it is asked. A Ref<Object> still picks the overload
    // above, because C++ prefers a plain function to an equally good template.
    template <class T>
    static bool Shown(const Ref<T>& component) {
        return component && component->GetObject().ActiveSelf();
    }
    // The chest should already be opening. One number serves as the slot's index on the page and
    // as the backend's chest id. The popup is then looked up by type, which relies on there being
    // just one.
    UI_ChestSkipOpening& SkipPopup(UI_Chests& page, int chest) {
        const Task<> opened = page.OpenSkipOpeningPopup(page.chests[chest], page);
        Await(opened);
        Frames(0.5);
        return *engine.FindObjectOfType<UI_ChestSkipOpening>();
    }
};

TEST_F(ChestScreensTest, ASlotShowsWhatItsRecordSays) {
    UI_SingleChest& slot = *Page().chests[0];
    const Sprite closed = "chests/common/closed", glow = "chests/common/glow";
    // A record reads as state, fish, fish required and end of opening in Unix milliseconds. The
    // flags are what should be visible, except startInteractable and labelOn, which describe the
    // start button and its label.
    struct Case {
        ChestStateData record;
        bool start, startInteractable, labelOn, opening, open, collected;
        Sprite picture;
    };
    // The order of the rows matters, because one slot goes through them all and the last row
    // expects what the row before it left. The picture follows the count alone: 5 of 5 glows in
    // any state, while 3 of 5 and 1 of 5 are closed.
    const Case cases[] = {
        {{0, 3, 5, 0}, true, false, false, false, false, true, closed},
        {{0, 5, 5, 0}, true, true, true, false, false, true, glow},
        {{1, 5, 5, 4'000'000'000'000}, false, false, true, true, false, false, glow},
        {{2, 5, 5, 0}, false, false, true, false, true, false, glow},
        // A state this client does not know: the counts and picture change, the rest stays as the last one left it.
        {{7, 1, 5, 0}, false, false, true, false, true, false, closed},
    };
    for (const Case& c : cases) {
        slot.ProcessChestStateData(c.record);
        const std::string state = std::to_string(c.record.chestState);
        EXPECT_EQ(Shown(slot.startOpenChestButton), c.start) << state;
        // Checked only while the button shows; in the other rows the flag has no meaning.
        if (c.start) EXPECT_EQ(slot.startOpenChestButton->IsInteractable(), c.startInteractable) << state;
        EXPECT_EQ(slot.startOpenTextColor->graphic->color == slot.startOpenTextColor->onColor, c.labelOn) << state;
        EXPECT_EQ(Shown(slot.openingPanel), c.opening) << state;
        EXPECT_EQ(Shown(slot.openChestButton), c.open) << state;
        EXPECT_EQ(Shown(slot.fishesCollectedPanel), c.collected) << state;
        EXPECT_EQ(slot.chestImage->sprite, c.picture) << state;
        EXPECT_EQ(slot.fishesCaught->GetText(), std::to_string(c.record.chestFishes)) << state;
    }
}

TEST_F(ChestScreensTest, AReplyForOtherSlotsChangesNoneOfThem) {
    Await(ChestCloudManager::CallAddFishEndpoint(0));
    Await(ChestCloudManager::CallAddFishEndpoint(0));
    UI_Chests& page = Page();
    EXPECT_EQ(page.chests[0]->fishesCaught->GetText(), "2");
    // This third fish makes the check below mean something: had the reply been applied, the first
    // slot would read "3".
    Await(ChestCloudManager::CallAddFishEndpoint(0));
    // Leaves the page three slots for a reply of four, a mismatch at which the whole reply is
    // dropped.
    page.chests.pop_back();
    ExpectError("Chests count 3 doesn't match returned count 4");
    Await(page.GetAllChestStatus());
    EXPECT_EQ(page.chests[0]->fishesCaught->GetText(), "2");
}

TEST_F(ChestScreensTest, TheCountdownShowsDaysAsHoursAndRefreshesOnceWhenItEnds) {
    StartOpening(0);
    UI_Chests& page = Page();
    UI_SingleChest& slot = *page.chests[0];
    EXPECT_EQ(slot.timeLeft->GetText(), "15:00");
    ASSERT_TRUE(slot.CountdownRunning());
    // An end a day and an hour away, as a longer chest would have.
    const auto later = ToUnixMilliseconds(UtcNow() + std::chrono::hours(25));
    // Only the slot is told of this end. The backend still holds its own, 15 minutes after the
    // start.
    slot.ProcessChestStateData({1, 5, 5, later});
    Frames(1.2);
    EXPECT_EQ(slot.timeLeft->GetText(), "25:00:00");
    // Passes both ends, the slot's at 25 hours and the backend's at 15 minutes, so the refresh
    // finds the chest ready.
    Advance(std::chrono::hours(26));
    Frames(2.5);
    EXPECT_EQ(slot.timeLeft->GetText(), "00:00");
    EXPECT_FALSE(slot.CountdownRunning()) << "it ends after its one refresh";
    EXPECT_TRUE(Shown(slot.openChestButton)) << "the refresh shows the chest ready";
}

TEST_F(ChestScreensTest, AnAdClosedWithoutItsRewardLeavesNothingToSpeedUpTheChestLater) {
    StartAds();
    StartOpening(1);
    UI_Chests& page = Page();
    UI_ChestSkipOpening& popup = SkipPopup(page, 1);
    EXPECT_EQ(popup.speedUpValue->GetText(), "15 min");
    const std::int64_t end = Status(1).chestOpenTime;

    // Another ad is on screen: the rewarded one cannot show, and closes at once without its reward.
    ads->interstitial.Show("inter-unit");
    popup.speedUpAdRewardButton->Press();
    Frames(ads->showSeconds + 0.5);
    EXPECT_TRUE(popup.speedUpAdRewardButton->IsInteractable()) << "nothing was watched";
    // The next rewarded ad, shown for something else, speeds up nothing.
    ads->rewarded.Load("rewarded-unit");
    Frames(0.1);
    int rewarded = 0;
    // Proves that the ad below did pay a reward; otherwise an unchanged end time could just mean
    // that no ad ran.
    const Subscription counting = ads->rewarded.OnReceivedReward.Subscribe(
        [&rewarded](const std::string&, const AdReward&, const AdInfo&) { ++rewarded; });
    ads->rewarded.Show("rewarded-unit");
    Frames(ads->showSeconds + 1);
    ASSERT_EQ(rewarded, 1);
    EXPECT_EQ(Status(1).chestOpenTime, end);

    // An ad watched to its end takes its time off and closes the popup.
    ads->rewarded.Load("rewarded-unit");
    Frames(0.1);
    // The popup is about to be destroyed, after which the plain reference must not be used. The
    // Ref turns false instead.
    Ref<UI_ChestSkipOpening> watched = popup;
    popup.speedUpAdRewardButton->Press();
    Frames(ads->showSeconds + 1);
    // The "15 min" on the popup is 15 * 60 * 1000 = 900'000 ms off the stored end.
    EXPECT_EQ(Status(1).chestOpenTime, end - 15 * 60 * 1000);
    EXPECT_FALSE(watched);
}

TEST_F(ChestScreensTest, NoAdLoadedSaysSoAndLeavesThePopupAsItWas) {
    StartOpening(1);
    UI_Chests& page = Page();
    UI_ChestSkipOpening& popup = SkipPopup(page, 1);
    ExpectError("Failed chest speedup ad init");
    popup.speedUpAdRewardButton->Press();
    Frames(0.5);
    EXPECT_TRUE(popup.speedUpAdRewardButton->IsInteractable());
    // Comparing addresses shows that this is the same popup, not a new one in its place.
    EXPECT_EQ(engine.FindObjectOfType<UI_ChestSkipOpening>(), &popup);
    Ref<UI_ChestSkipOpening> watched = popup;
    popup.closeButton->Press();
    Frames(0.5);
    EXPECT_FALSE(watched) << "the close button closes it";
}

TEST_F(ChestScreensTest, ASkipThatCannotBePaidOpensNotEnoughMoneyAndChargesNothing) {
    StartOpening(3);
    const int pearls = Balance("PREMIUM_CURRENCY");
    // The test rests on this: with 30 pearls or more the skip would be paid and the refusal never
    // reached.
    ASSERT_LT(pearls, 30) << "a new player cannot pay the legendary chest's skip";
    UI_Chests& page = Page();
    UI_ChestSkipOpening& popup = SkipPopup(page, 3);
    EXPECT_EQ(popup.skipPriceCurrencyValue->GetText(), "<b>30</b>x");
    Ref<UI_ChestSkipOpening> watched = popup;
    popup.skipForCurrencyButton->Press();
    // Read before any frame runs, so the button must lock within the press itself, not when the
    // reply comes.
    EXPECT_FALSE(popup.skipForCurrencyButton->IsInteractable()) << "one press is all it takes";
    Frames(1.5);
    EXPECT_NE(engine.Find("NotEnoughMoneyPopup"), nullptr);
    EXPECT_FALSE(watched) << "the offer closes";
    EXPECT_EQ(Balance("PREMIUM_CURRENCY"), pearls);
    EXPECT_EQ(Status(3).chestState, static_cast<int>(ChestState::Opening));
}

TEST_F(ChestScreensTest, TheRewardPopupShowsKnownCurrenciesAndCatalogItemsOnly) {
    OpenChestRewards rewards;
    // Ids and quantities pair up by index. Of the currencies only 150 gets a row: the first has
    // quantity 0 and "SHELLS" has no picture. Of the items, the first and third show, with 0 and
    // 8.
    rewards.currencyId = {"CURRENCY", "PREMIUM_CURRENCY", "SHELLS"};
    rewards.currencyQuantity = {0, 150, 5};
    rewards.inventoryCloudItemId = {"10620000", "99999999", "10400001"};
    rewards.inventoryCloudItemQuantity = {0, 3, 8};
    ASSERT_TRUE(Await(UI_ChestRewardPopup::OpenChestRewardPopup(2, rewards)));
    Frames(0.5);
    auto& popup = *engine.FindObjectOfType<UI_ChestRewardPopup>();
    // Rows are told apart by the powerable component: items carry it, currencies do not.
    std::vector<std::string> plain, powered;
    for (const auto& child : popup.rewardsPanel->GetObject().GetChildren()) {
        const std::string amount = child->FindDescendant("Quantity")->GetComponent<Text>()->GetText();
        (child->GetComponent<UI_RewardPanelPowerable>() ? powered : plain).push_back(amount);
    }
    EXPECT_EQ(plain, std::vector<std::string>{"150"}) << "no row for nothing, nor for a currency without a picture";
    EXPECT_EQ(powered, (std::vector<std::string>{"0", "8"})) << "items show even at 0; an unknown one shows nothing";
    EXPECT_TRUE(popup.luresUpdated);
    EXPECT_TRUE(popup.baitsUpdated);
    EXPECT_EQ(popup.chestName->GetText(), "GOLDEN CHEST");
}

TEST_F(ChestScreensTest, AFullChestsPopupStartsItsOpeningAndShowsTheChestsPage) {
    content::RegisterFightContent();
    content::RegisterMenuContent();
    // Counts from 0 because a new player's chest is empty. It ends full but still idle, which is
    // the state this popup is for.
    for (int i = 0; i < Status(0).chestRequiredFishes; ++i) Await(ChestCloudManager::CallAddFishEndpoint(0));
    auto& chests = engine.CreateObject("Chests").AddComponent<ChestOpenManager>();
    // Not awaited here, since the task finishes only after a button press that comes further down.
    const Task<bool> shown = UI_ChestReceived::OpenChestReceivedPopup(0, chests);
    Frames(0.5);
    auto* popup = engine.FindObjectOfType<UI_ChestReceived>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->chestImage->sprite, Sprite("chests/common/glow"));

    // A start the backend does not answer leaves the popup up, to try again.
    proxy->FailNext("POST", "/cloud/code/Chest_StartOpen");
    ExpectError("CallStartOpenEndpoint");
    popup->startOpenButton->Press();
    Frames(0.5);
    ASSERT_EQ(engine.FindObjectOfType<UI_ChestReceived>(), popup);
    EXPECT_EQ(Status(0).chestState, static_cast<int>(ChestState::Idle));

    popup->startOpenButton->Press();
    EXPECT_TRUE(Await(shown));
    EXPECT_EQ(Status(0).chestState, static_cast<int>(ChestState::Opening));
    Frames(0.5);
    EXPECT_EQ(engine.FindObjectOfType<UI_ChestReceived>(), nullptr);
    EXPECT_NE(engine.FindObjectOfType<UI_Chests>(), nullptr) << "the chests page shows";
}

}  // namespace
}  // namespace sw
