#include <gtest/gtest.h>

#include "../economy/EconomyFixture.h"
#include "boot/GameInitializator.h"
#include "content/fight/FightContent.h"
#include "core/data/FishSO.h"
#include "core/persistence/PlayerCloudRecords.h"
#include "economy/chests/ChestOpenManager.h"
#include "economy/licences/LicensesManager.h"
#include "fishing/MockFishCaughtEventRaiser.h"
#include "platform/ads/AdMediation.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/math/BezierPath.h"
#include "platform/tween/Tweens.h"
#include "screens/catch/UI_WinPanel.h"
#include "screens/catch/WinFishMovement.h"
#include "support/ExpectedErrors.h"

namespace sw {
namespace {

constexpr int kPerch = 1;

// The catch panel of a new player's first fish, against the real backend.
struct CatchPanelTest : EconomyFixture {
    std::unique_ptr<AssetCatalog> catalog;
    Tweens tweens{engine};
    int caught = 0;
    Subscription caughtListener;

    void SetUp() override {
        catalog = std::make_unique<AssetCatalog>(engine, folder.Path() / "cache");
        content::RegisterFightContent();
        StartGame();
        TakeStarterGrant();
        caughtListener = MockFishCaughtEventRaiser::OnFishCaught.Subscribe([this](FishingDataSO&, int) { ++caught; });
    }
    // The ads, started, with an interstitial loaded.
    std::unique_ptr<AdMediation> ads;
    void StartAds() {
        ads = std::make_unique<AdMediation>(engine, AdUnits{"inter-unit", "rewarded-unit"});
        AdsSettings::Configure("inter-unit", "rewarded-unit", "stand-in-key");
        ads->SetSdkKey("stand-in-key");
        ads->Initialize();
        Frames(0.05);
        LoadInterstitial();
    }
    void LoadInterstitial() {
        ads->interstitial.Load("inter-unit");
        Frames(0.05);
        ASSERT_TRUE(ads->interstitial.IsReady("inter-unit"));
    }
    int ChestFishes() { return Await(chests().GetChestStatus(static_cast<int>(Hub().fish->type))).chestFishes; }
    ChestOpenManager& chests() { return *engine.FindObjectOfType<ChestOpenManager>(); }
    // A catch, its panel set up, and the chest area read.
    UI_WinPanel& ReadyPanel(float weightKg = 1.5f) {
        UI_WinPanel& panel = OpenPanel(kPerch, weightKg);
        EXPECT_TRUE(RunUntil([&] { return panel.RewardsGranted(); }));
        Frames(0.5);
        return panel;
    }
    void CloseWith(Ref<Button>& button) {
        Ref<UI_WinPanel> panel = *button->GetObject().GetComponentInParent<UI_WinPanel>();
        button->Press();
        EXPECT_TRUE(RunUntil([&] { return !panel; }, 8)) << "the panel goes";
    }
    void TearDown() override {
        Frames(0.1);
        catalog.reset();
        ads.reset();
    }
    int Experience() { return Await(PlayerCloudRecords::Of(Player()).playerCloudSaveData.RequestExperience()); }
    UI_WinPanel& OpenPanel(int fishId, float weightKg, int thresholdId = 3) {
        FishingDataSO& hub = Catch(fishId, weightKg);
        hub.fishWeightData.pickedFishThresholdId = thresholdId;
        hub.fishingStateData.SetFishingState(FishingState::WinPanel);
        const Task<Ref<Object>> made = Assets().Instantiate(content::kCatchPanel);
        const Ref<Object> panel = Await(made);
        EXPECT_TRUE(panel);
        return *panel->GetComponent<UI_WinPanel>();
    }
};

TEST_F(CatchPanelTest, AFishIsRewardedAndAnnouncedOnceAndThePanelClosesItself) {
    const int gold = Balance("CURRENCY");
    const int experience = Experience();
    UI_WinPanel& panel = OpenPanel(kPerch, 2.5f);
    Ref<UI_WinPanel> watched = panel;
    ASSERT_TRUE(RunUntil([&] { return panel.RewardsGranted(); }));
    EXPECT_EQ(caught, 1);
    EXPECT_GT(panel.GetGold(), 0);
    EXPECT_GT(panel.GetNewKindExperience(), 0) << "a first catch of the species";
    EXPECT_EQ(Balance("CURRENCY"), gold + panel.GetGold());
    EXPECT_EQ(Experience(), experience + panel.GetExperience() + panel.GetNewKindExperience());
    // The panel shows the catch's own experience, without the new species' part.
    EXPECT_EQ(panel.fishExp->GetText(), std::to_string(panel.GetExperience()));
    EXPECT_EQ(panel.fishGold->GetText(), std::to_string(panel.GetGold()));
    EXPECT_TRUE(panel.newKindInfoLayout->ActiveSelf());
    EXPECT_TRUE(panel.newRecordInfoLayout->ActiveSelf());

    // Asked again, it neither pays nor announces the fish a second time.
    Await(panel.InitializeData());
    Frames(0.5);
    EXPECT_EQ(caught, 1);
    EXPECT_EQ(Balance("CURRENCY"), gold + panel.GetGold());

    // The first button closes it, the second does nothing, and the panel goes by itself.
    panel.continueButton->Press();
    EXPECT_EQ(Hub().fishingStateData.GetFishingState(), FishingState::Idle);
    Hub().fishingStateData.SetFishingState(FishingState::Walking);
    panel.chestButton->Press();
    EXPECT_EQ(Hub().fishingStateData.GetFishingState(), FishingState::Walking);
    Frames(2.5);
    EXPECT_FALSE(watched);
    EXPECT_EQ(caught, 1);
}

// A panel opened with no landed fish says so and goes, granting nothing, and the angler fishes on.
TEST_F(CatchPanelTest, APanelWithNoLandedFishClosesAtOnceAndGrantsNothing) {
    const int gold = Balance("CURRENCY");
    FishingDataSO& hub = Catch(kPerch, 1.5f);
    hub.fish = {};
    hub.fishingStateData.SetFishingState(FishingState::WinPanel);
    ExpectError("no landed fish");
    const Ref<Object> panel = Await(Assets().Instantiate(content::kCatchPanel));
    Frames(0.5);
    EXPECT_FALSE(panel) << "the panel is gone";
    EXPECT_EQ(hub.fishingStateData.GetFishingState(), FishingState::Idle);
    EXPECT_EQ(caught, 0);
    EXPECT_EQ(Balance("CURRENCY"), gold);
}

TEST_F(CatchPanelTest, TheChestButtonSavesTheFishToTheChestOfItsRarity) {
    UI_WinPanel& panel = OpenPanel(kPerch, 1.5f);
    const int chest = static_cast<int>(Hub().fish->type);
    ASSERT_TRUE(RunUntil([&] { return panel.RewardsGranted(); }));
    ChestOpenManager& chests = *panel.GetObject().GetComponent<ChestOpenManager>();
    const int before = Await(chests.GetChestStatus(chest)).chestFishes;
    panel.chestButton->Press();
    ASSERT_TRUE(RunUntil([&] { return Hub().fishingStateData.GetFishingState() == FishingState::Idle; }));
    EXPECT_EQ(Await(chests.GetChestStatus(chest)).chestFishes, before + 1);
    EXPECT_EQ(device.save->GetInt(UI_WinPanel::SAVED_TO_CHEST_COUNTER_KEY), 1);
}

// A weight threshold without a multiplier gives a catch no gold, which the economy would refuse; the experience that is
// granted beside it must not fail with it.
TEST_F(CatchPanelTest, ACatchThatEarnsNoGoldStillGrantsItsExperience) {
    const int gold = Balance("CURRENCY");
    const int experience = Experience();
    UI_WinPanel& panel = OpenPanel(kPerch, 1.f, 99);
    ASSERT_TRUE(RunUntil([&] { return panel.RewardsGranted(); }));
    EXPECT_EQ(panel.GetGold(), 0);
    EXPECT_EQ(Balance("CURRENCY"), gold);
    EXPECT_EQ(Experience(), experience + panel.GetExperience() + panel.GetNewKindExperience());
    EXPECT_EQ(caught, 1);
}

// Every second save with the chest button brings an interstitial, and the fish goes in when it closes; the button's
// mark says so beforehand. The closes are counted toward a gameplay ad all the same.
TEST_F(CatchPanelTest, EverySecondSaveToTheChestComesAfterAnAdThatTheButtonAnnounces) {
    StartAds();
    for (int save = 1; save <= 3; ++save) {
        SCOPED_TRACE(save);
        UI_WinPanel& panel = ReadyPanel();
        const bool adTurn = save % 2 == 0;
        EXPECT_EQ(panel.chestAdRewardGO->ActiveSelf(), adTurn);
        const int before = ChestFishes();
        panel.chestButton->Press();
        Frames(0.5);
        EXPECT_EQ(ads->IsShowing(), adTurn);
        EXPECT_EQ(ChestFishes(), before + (adTurn ? 0 : 1)) << "with an ad, the fish waits for it to close";
        EXPECT_TRUE(RunUntil([&] { return !ads->IsShowing() && ChestFishes() == before + 1; }, ads->showSeconds + 8));
        EXPECT_EQ(device.save->GetInt(UI_WinPanel::SAVED_TO_CHEST_COUNTER_KEY), save);
        EXPECT_EQ(device.save->GetInt(UI_WinPanel::FISH_CAUGHT_ADS_KEY), save);
        Frames(5.5);
        if (adTurn) LoadInterstitial();
    }
}

TEST_F(CatchPanelTest, AnAdTurnWithNoAdReadySavesTheFishAtOnce) {
    device.save->SetInt(UI_WinPanel::SAVED_TO_CHEST_COUNTER_KEY, 1);
    UI_WinPanel& panel = ReadyPanel();
    EXPECT_TRUE(panel.chestAdRewardGO->ActiveSelf());
    const int before = ChestFishes();
    panel.chestButton->Press();
    EXPECT_TRUE(RunUntil([&] { return ChestFishes() == before + 1; }));
}

// Ten closes count; the eleventh shows a gameplay ad, unless the catch gained a level or the player's licence is a
// paid one, which keeps the count where it is.
TEST_F(CatchPanelTest, TheEleventhCloseShowsAGameplayAdWhenNothingWithholdsIt) {
    StartAds();
    // Well into a long level, where a few small fish gain none.
    ASSERT_TRUE(Await(PlayerCloudRecords::Of(Player()).playerCloudSaveData.TryGainExperience(19000 - Experience())));
    struct Case {
        int counter;
        bool paid;
        bool shows;
        int after;
    };
    for (const Case each : {Case{3, false, false, 4}, Case{10, true, false, 10}, Case{10, false, true, 0}}) {
        SCOPED_TRACE(each.counter);
        device.save->SetInt(UI_WinPanel::FISH_CAUGHT_ADS_KEY, each.counter);
        LicensesManager::instance->license.licenseType =
            static_cast<int>(each.paid ? LicenseType::PREMIUM : LicenseType::STANDARD);
        UI_WinPanel& panel = ReadyPanel(0.2f);
        ASSERT_FALSE(panel.GetNewLevel());
        panel.continueButton->Press();
        EXPECT_EQ(ads->IsShowing(), each.shows);
        EXPECT_EQ(device.save->GetInt(UI_WinPanel::FISH_CAUGHT_ADS_KEY), each.after);
        Frames(ads->showSeconds + 2.5);
    }
}

// The chest badge counts the fish toward the chest; the catch that fills it offers to open it.
TEST_F(CatchPanelTest, TheChestBadgeCountsTheFishAndTheCatchThatFillsTheChestOpensItsPopup) {
    // The level's own chest manager, which outlives each panel, as in a level.
    engine.CreateObject("Chests").AddComponent<ChestOpenManager>();
    UI_WinPanel& first = ReadyPanel();
    const int chest = static_cast<int>(Hub().fish->type);
    const ChestStateData status = Await(chests().GetChestStatus(chest));
    ASSERT_GT(status.chestRequiredFishes, 1);
    const Text& badge = *first.uI_WinPanelChest->GetObject().FindDescendant("Fishes")->GetComponent<Text>();
    EXPECT_EQ(badge.GetText(), fmt::format("{}/{}", status.chestFishes, status.chestRequiredFishes));
    CloseWith(first.continueButton);
    for (int fish = status.chestFishes; fish < status.chestRequiredFishes - 1; ++fish)
        Await(chests().AddFishToChest(chest));

    UI_WinPanel& last = ReadyPanel();
    last.chestButton->Press();
    ASSERT_TRUE(RunUntil([&] { return engine.Find("UI_ChestReceived") != nullptr; }));
    EXPECT_EQ(ChestFishes(), status.chestRequiredFishes);
    EXPECT_NE(Hub().fishingStateData.GetFishingState(), FishingState::Idle) << "the panel waits for the popup";
    engine.Find("UI_ChestReceived")->FindDescendant("Later")->GetComponent<Button>()->Press();
    EXPECT_TRUE(RunUntil([&] { return Hub().fishingStateData.GetFishingState() == FishingState::Idle; }));
    EXPECT_EQ(engine.Find("UI_ChestReceived"), nullptr);
    EXPECT_EQ(ChestFishes(), status.chestRequiredFishes) << "the fish went in once";
}

// A fish carried along a path goes at its normal speed, facing the way, and is announced once, at the path's end.
TEST(WinPanelFishMovementTest, CarriesTheFishToThePathsEndAndTellsItOnce) {
    Engine engine;
    auto& path = engine.CreateObject("Path").AddComponent<PathComponent>();
    path.SetPath(BezierPath({{0, 0, 0}, {0, 0, 5}, {0, 0, 10}}));
    Object& fish = engine.CreateObject("Fish");
    auto& movement = fish.AddComponent<WinPanelFishMovement>();
    movement.bezierPath = path;
    int shown = 0;
    const Subscription heard = WinPanelFishMovement::OnFishShow.Subscribe([&] { ++shown; });
    const auto frames = [&](double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) engine.Frame(1.0 / 60);
    };
    movement.speed = 20;
    movement.SetNormalSpeed();
    frames(1);
    EXPECT_NEAR(fish.GetPosition().z, 5, 0.2f) << "five units a second";
    EXPECT_NEAR(fish.Forward().z, 1, 1e-3f);
    EXPECT_EQ(shown, 0);
    frames(2);
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(movement.running);
    EXPECT_NEAR(fish.GetPosition().z, 10, 1e-3f);
    frames(1);
    EXPECT_EQ(shown, 1) << "once";
    EXPECT_NEAR(fish.GetPosition().z, 10, 1e-3f);
}

}  // namespace
}  // namespace sw
