#include <gtest/gtest.h>

#include "../economy/EconomyFixture.h"
#include "content/fight/FightContent.h"
#include "core/data/FishSO.h"
#include "core/persistence/PlayerCloudRecords.h"
#include "economy/chests/ChestOpenManager.h"
#include "fishing/MockFishCaughtEventRaiser.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/tween/Tweens.h"
#include "screens/catch/UI_WinPanel.h"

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
    void TearDown() override {
        Frames(0.1);
        catalog.reset();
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
    EXPECT_TRUE(panel.newKindInfo->ActiveSelf());
    EXPECT_TRUE(panel.newRecordInfo->ActiveSelf());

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

}  // namespace
}  // namespace sw
