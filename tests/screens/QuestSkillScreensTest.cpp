/*
 * Plays the quest bar, the quests page and the paid skills reset through their components, then
 * checks balances and the player's record. The bar and the page are separate views over the same
 * QuestsManager, so a claim made in one has to show in the other. Timing and failures are set up
 * at the proxy between client and server: a test arms a hold or a failure for the next matching
 * request, then lets the flow run into it. Answers arrive over several frames, which is why steps
 * are separated by RunUntil, Await or Frames.
 */
#include <gtest/gtest.h>

#include "../economy/EconomyPlay.h"
#include "core/persistence/PlayerCloudRecords.h"
#include "economy/PlayerBalancesManager.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphic.h"
#include "screens/quests/UI_Quests.h"
#include "screens/skills/UI_SkillsResetPopup.h"
#include "screens/skills/UI_UserSkills.h"
#include "services/GameServerApi.h"
#include "support/ExpectedErrors.h"

namespace sw {
namespace {

// The quest rows and the skills reset against the real backend, with rows made of their working parts only.
struct QuestSkillScreensTest : EconomyFlowTest {
    // A row of either kind: its texts, its claim button and its panels.
    template <class Row>
    static Object& MakeRow(Object* parent) {
        // Being static, the factory reaches the engine through Engine::Current() and can be
        // assigned as a row template, with the parent as its single argument.
        Object& made = Engine::Current().CreateObject("QuestRow", parent);
        auto& row = made.AddComponent<Row>();
        row.questProgressText = Engine::Current().CreateObject("Progress", &made).AddComponent<Text>();
        Object& claim = Engine::Current().CreateObject("Claim", &made);
        row.claimButton = claim.AddComponent<Button>();
        // Two canvas groups are kept apart: this one covers the claim button and is what Usable
        // reads, while the one on the row itself goes non-interactable once the quest is claimed.
        row.claimButtonCanvasGroup = claim.AddComponent<CanvasGroup>();
        row.entryCanvasGroup = made.AddComponent<CanvasGroup>();
        row.progressPanel = Engine::Current().CreateObject("ProgressPanel", &made);
        row.claimedPanel = Engine::Current().CreateObject("Claimed", &made);
        return made;
    }

    // Fields are filled before a frame runs, then Frames(0.1) lets the bar start. If the quest
    // sets are already there, its rows exist on return; otherwise it returns with the loading
    // panel up and no rows.
    UI_QuestsInGame& Bar() {
        Object& made = engine.CreateObject("QuestBar");
        auto& bar = made.AddComponent<UI_QuestsInGame>();
        bar.questEntryTemplate = MakeRow<UI_QuestEntryInGame>;
        bar.questEntryParent = engine.CreateObject("Rows", &made).AddComponent<RectTransform>();
        bar.loadingPanel = engine.CreateObject("Loading", &made);
        Frames(0.1);
        return bar;
    }

    // A page shows the rows of one type, so questType has to be set before the first frames. The
    // rows exist on return, but their reward info comes later, so tests wait for
    // RewardInfoInitialized before they press or judge a row.
    UI_Quests& Page(QuestType type) {
        Object& made = engine.CreateObject("QuestsPage");
        auto& page = made.AddComponent<UI_Quests>();
        page.questType = type;
        page.questEntryTemplate = MakeRow<UI_QuestEntry>;
        page.questEntryParent = engine.CreateObject("Rows", &made).AddComponent<RectTransform>();
        Frames(0.1);
        return page;
    }

    // Keeps the order of the rows, so a comparison with the result checks the order as well as the
    // content.
    static std::vector<int> Identifiers(const std::vector<Ref<UI_QuestEntryInGame>>& rows) {
        std::vector<int> identifiers;
        for (const auto& row : rows) identifiers.push_back(row->questData.identifier);
        return identifiers;
    }
    // Reads the canvas group's flag, not the state of the Button component.
    static bool Usable(const UI_QuestEntryBase& row) { return row.claimButtonCanvasGroup->interactable; }

    PlayerCloudSaveData& Record() { return PlayerCloudRecords::Of(Player()).playerCloudSaveData; }
    // A change to the record, which reads it first as the skills screen does.
    bool Change(const std::function<Task<bool>(PlayerCloudSaveData&)>& change) {
        // The read has to finish before the change is applied. The result is the change's own
        // answer, so a refused change, such as an unlock without a card, can be asserted by the
        // caller.
        Await(Record().CheckForUpdate());
        return Await(change(Record()));
    }
};

TEST_F(QuestSkillScreensTest, TheBarFillsInWhenTheSetArrivesAndKeepsNoRowOfAQuestClaimedOnThePage) {
    // Armed before StartGame because the request goes out during the start; armed later, it could
    // already have gone through.
    proxy->HoldNext("GET", "/api/quests/current-quests/1", HoldingProxy::Hold::BeforePassing);
    StartGame();
    QuestsManager& quests = *QuestsManager::Instance;
    // Once the request is known to be waiting at the proxy, the bar is sure to be created while
    // the set is missing.
    ASSERT_TRUE(RunUntil([&] { return proxy->Held() == 1; }));
    UI_QuestsInGame& bar = Bar();
    EXPECT_TRUE(bar.dailyQuestsSpawned.empty()) << "nothing to show while the set is on its way";
    EXPECT_TRUE(bar.loadingPanel->ActiveSelf());
    proxy->Release();
    ASSERT_TRUE(RunUntil([&] { return quests.GetQuests(QuestType::Daily) && quests.GetQuests(QuestType::Weekly); }));
    Frames(0.2);
    // A copy, so that the expected size and the chosen quest stay fixed while progress and claims
    // change the manager's set.
    const std::vector<QuestSaveModel> daily = *quests.GetQuests(QuestType::Daily);
    ASSERT_EQ(bar.dailyQuestsSpawned.size(), daily.size()) << "the bar is built again when the set arrives";
    EXPECT_FALSE(bar.loadingPanel->ActiveSelf());

    const QuestSaveModel finished = daily.front();
    FinishQuest(finished);
    // Held as a Ref, because it turns false when the row is destroyed; the check after the claim
    // depends on that.
    const Ref<UI_QuestEntryInGame> barRow = bar.dailyQuestsSpawned.front();
    EXPECT_TRUE(Usable(*barRow)) << "the row followed the progress to the end";
    EXPECT_EQ(barRow->questProgressText->GetText(),
              fmt::format("{}/{}", finished.completionValue, finished.completionValue));

    UI_Quests& page = Page(QuestType::Daily);
    ASSERT_EQ(page.questsRows.size(), daily.size());
    // The rows are spawned before their reward info is in, so the press waits for it.
    ASSERT_TRUE(RunUntil([&] { return page.questsRows.front()->RewardInfoInitialized; }));
    const int gold = Balance("CURRENCY");
    page.questsRows.front()->claimButton->Press();
    // The claim is a round trip to the server, so the balance is polled. The daily reward is worth
    // 300 of this currency, and the frames after it let both views react.
    ASSERT_TRUE(RunUntil([&] { return Balance("CURRENCY") == gold + 300; }));
    Frames(0.5);
    EXPECT_TRUE(page.questsRows.front()->claimedPanel->ActiveSelf());
    EXPECT_FALSE(page.questsRows.front()->entryCanvasGroup->interactable);
    EXPECT_FALSE(barRow) << "the row claimed on the page leaves the bar";
    EXPECT_EQ(bar.dailyQuestsSpawned.size(), daily.size() - 1);

    // Nothing is left to claim it again by.
    EXPECT_FALSE(Await(quests.ClaimQuest(quests.GetQuestsData(QuestType::Daily).front(), QuestType::Daily)));
    // Gives a second payment time to arrive; compared at once, the balance would match even if one
    // were on its way.
    Frames(0.5);
    EXPECT_EQ(Balance("CURRENCY"), gold + 300);
}

// Three quests are finished but two of the three rewards are already gone, which leaves 3 - 2 = 1
// to claim. The first row keeps the claim and the later ones are shown as claimed, although this
// client claimed none of them.
TEST_F(QuestSkillScreensTest, OnlyAsManyFinishedQuestsAreClaimableAsTheServerHoldsRewardsFor) {
    StartGame();
    QuestsManager& quests = *QuestsManager::Instance;
    // Catches count once both sets are there.
    ASSERT_TRUE(
        RunUntil([&] { return quests.GetQuests(QuestType::Daily) && quests.GetQuests(QuestType::Weekly); }, 12));
    const std::vector<QuestSaveModel> daily = *quests.GetQuests(QuestType::Daily);
    // The arithmetic and the fixed row indexes below rely on exactly three daily quests.
    ASSERT_EQ(daily.size(), 3u);
    // Catches for one quest may count for another too.
    for (const QuestSaveModel& quest : daily) {
        // The copy still has the progress from before the loop, so the current state is looked up
        // by identifier.
        const auto held =
            std::ranges::find(*quests.GetQuests(QuestType::Daily), quest.identifier, &QuestSaveModel::identifier);
        // Just the remainder is caught: a quest that stands at 2 of 5 after the catches for
        // another gets 3 more, and one already complete gets none.
        if (held->progressValue < held->completionValue)
            FinishQuest(*held, held->completionValue - held->progressValue);
    }
    // Two of the three rewards were claimed on the server, by an earlier installation say.
    int answered = 0;
    // These calls go past QuestsManager, so the server's stock of rewards shrinks while the quests
    // stay unclaimed in the client's set.
    for (int i = 0; i < 2; ++i)
        RewardsApiService::ClaimReward(QuestsManager::DAILY_REWARD_ID, [&](const HttpResponse&) { ++answered; }, {});
    // Both answers have to be in before the page opens, or its reward info could still count a
    // reward that is about to go.
    ASSERT_TRUE(RunUntil([&] { return answered == 2; }));

    UI_Quests& page = Page(QuestType::Daily);
    ASSERT_TRUE(RunUntil([&] { return page.questsRows.back()->RewardInfoInitialized; }));
    const std::vector<bool> claimed = {page.questsRows[0]->claimedPanel->ActiveSelf(),
                                       page.questsRows[1]->claimedPanel->ActiveSelf(),
                                       page.questsRows[2]->claimedPanel->ActiveSelf()};
    EXPECT_EQ(claimed, (std::vector<bool>{false, true, true}));
    EXPECT_TRUE(Usable(*page.questsRows[0]));

    UI_QuestsInGame& bar = Bar();
    ASSERT_TRUE(RunUntil([&] { return !bar.dailyQuestsSpawned.empty(); }));
    Frames(0.2);
    // The page keeps claimed quests as rows with a claimed panel; the bar leaves them out, so one
    // identifier remains.
    EXPECT_EQ(Identifiers(bar.dailyQuestsSpawned), std::vector<int>{daily[0].identifier});
    EXPECT_TRUE(Usable(*bar.dailyQuestsSpawned.front()));
}

TEST_F(QuestSkillScreensTest, AClaimOnTheBarPaysOnceAndSwitchingShowsTheOtherTypesRows) {
    StartGame();
    QuestsManager& quests = *QuestsManager::Instance;
    ASSERT_TRUE(RunUntil([&] { return quests.GetQuests(QuestType::Weekly).has_value(); }, 12));
    const QuestSaveModel quest = quests.GetQuests(QuestType::Daily)->front();
    UI_QuestsInGame& bar = Bar();
    Ref<UI_QuestEntryInGame> row = bar.dailyQuestsSpawned.front();
    EXPECT_FALSE(Usable(*row));
    FinishQuest(quest);
    ASSERT_TRUE(Usable(*row));

    // Switching toggles the rows of both types and does not rebuild them: the same row object is
    // hidden here and comes back below, still usable.
    bar.OnQuestTypeChanged(QuestType::Weekly);
    EXPECT_FALSE(row->GetObject().ActiveSelf());
    EXPECT_TRUE(bar.weeklyQuestsSpawned.front()->GetObject().ActiveSelf());
    bar.OnQuestTypeChanged(QuestType::Daily);
    ASSERT_TRUE(row->GetObject().ActiveSelf());

    const int gold = Balance("CURRENCY");
    // Two presses with no frame between them: the second arrives before any answer to the first,
    // and must not lead to another payment.
    row->claimButton->Press();
    row->claimButton->Press();
    ASSERT_TRUE(RunUntil([&] { return !row; }));
    // A full second for a second payment to show up, as 600 instead of 300 or as more than 5 of
    // the bait that comes with the reward.
    Frames(1);
    EXPECT_EQ(Balance("CURRENCY"), gold + 300);
    EXPECT_EQ(Count(PartType::Bait, 10400002), 5);
    EXPECT_EQ(quests.GetQuestsData(QuestType::Daily).front().isRewardClaimed, true);
}

TEST_F(QuestSkillScreensTest, AResetPaidForGoesThroughEvenWhenTheBalancesCannotBeReadAfterwards) {
    StartGame();
    Await(PlayerBalancesManager::instance()->AddCurrency(PlayerBalancesManager::kPremiumCurrency, 120));
    const int premium = Balance(PlayerBalancesManager::kPremiumCurrency);
    // The order matters: the cards are gained first, the unlock needs its card, and the upgrades
    // need the unlocked skill and the level-up cards.
    ASSERT_TRUE(Change([](PlayerCloudSaveData& record) { return record.TryGainUnlockTechnicalSkillCards(1); }));
    ASSERT_TRUE(Change([](PlayerCloudSaveData& record) { return record.TryGainLevelupSkillCards(3); }));
    ASSERT_TRUE(Change([](PlayerCloudSaveData& record) {
        return record.TryTechnicalSkillUnlock(FishType::Common, TechnicalUpgradeType::GOLD);
    }));
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(Change([](PlayerCloudSaveData& record) {
            return record.TryTechnicalSkillUpgrade(FishType::Common, TechnicalUpgradeType::GOLD);
        }));

    // IsForPracticalSkills is left alone here, so the reset concerns the technical skills set up
    // above.
    auto& popup = engine.CreateObject("SkillsResetPopup").AddComponent<UI_SkillsResetPopup>();
    popup.playerSO = &Player();
    popup.resetSkillsButton = popup.GetObject().AddComponent<Button>();
    int resets = 0;
    popup.Listen(popup.OnSkillsReseted, [&resets] { ++resets; });
    Frames(0.1);
    // Armed right before the reset, so that no earlier read of the balances uses up the failure.
    proxy->FailNext("GET", "/cloud/economy/balances");
    Await(popup.ResetButtonEventHandler());
    EXPECT_EQ(resets, 1);

    const FishSkills common = Await(Record().RequestFishSkillsForType(FishType::Common));
    EXPECT_FALSE(common.goldSkillUnlocked);
    EXPECT_EQ(common.gold, 0);
    // Everything spent comes back: the one unlock card and the three level-up cards.
    EXPECT_EQ(Await(Record().RequestSkillsCards(SkillsType::TECHNICAL)), (SkillsCards{1, 3}));
    // The read after the payment failed, so the balance is fetched again before the price of 50 is
    // checked.
    Await(PlayerBalancesManager::instance()->RefreshBalances());
    EXPECT_EQ(Balance(PlayerBalancesManager::kPremiumCurrency), premium - 50);
}

TEST_F(QuestSkillScreensTest, AResetThatFailedAfterThePaymentIsRetriedWithoutAsecondCharge) {
    StartGame();
    // 120 covers the price of 50 twice. A wrong second charge would therefore succeed and show in
    // the balance, and not be hidden by a refusal.
    Await(PlayerBalancesManager::instance()->AddCurrency(PlayerBalancesManager::kPremiumCurrency, 120));
    const int premium = Balance(PlayerBalancesManager::kPremiumCurrency);
    ASSERT_TRUE(Change([](PlayerCloudSaveData& record) { return record.TryGainUnlockSkillCards(1); }));
    ASSERT_TRUE(Change(
        [](PlayerCloudSaveData& record) { return record.TryPracticalSkillUnlock(PracticalUpgradeType::NIGHT); }));

    auto& popup = engine.CreateObject("SkillsResetPopup").AddComponent<UI_SkillsResetPopup>();
    popup.playerSO = &Player();
    popup.IsForPracticalSkills = true;
    popup.resetSkillsButton = popup.GetObject().AddComponent<Button>();
    int resets = 0;
    popup.Listen(popup.OnSkillsReseted, [&resets] { ++resets; });
    Frames(0.1);
    // Announced beforehand, since the error is reported while the reset runs.
    ExpectError("The paid skills reset failed");
    // The failure hits the save of the record, not the payment, which has gone through by then:
    // the balance is down by 50 while no reset is reported.
    proxy->FailNext("POST", "/cloud/save/save");
    Await(popup.ResetButtonEventHandler());
    EXPECT_EQ(resets, 0);
    EXPECT_TRUE(popup.resetSkillsButton->IsInteractable()) << "it can be tried again";
    EXPECT_EQ(Balance(PlayerBalancesManager::kPremiumCurrency), premium - 50);

    // The retry uses the same popup. The proxy's failure is used up, so the save now passes, and
    // the earlier payment has to count for it.
    Await(popup.ResetButtonEventHandler());
    EXPECT_EQ(resets, 1);
    Await(PlayerBalancesManager::instance()->RefreshBalances());
    EXPECT_EQ(Balance(PlayerBalancesManager::kPremiumCurrency), premium - 50) << "paid once";
    // The record is reset before it is read, so the checks do not rest on what the popup left in
    // memory.
    Record().Reset();
    const PracticalSkills skills = Await(Record().RequestPracticalSkills());
    EXPECT_FALSE(skills.nightUnlocked);
    // One unlock card is returned and no level-up cards, as none were ever gained.
    EXPECT_EQ(Await(Record().RequestSkillsCards(SkillsType::PRACTICAL)), (SkillsCards{1, 0}));
}

TEST_F(QuestSkillScreensTest, ARefusedPaymentResetsNothing) {
    StartGame();
    const int premium = Balance(PlayerBalancesManager::kPremiumCurrency);
    // The test means something only if the player cannot afford the price of 50, so this is
    // asserted first.
    ASSERT_LT(premium, 50);
    ASSERT_TRUE(Change([](PlayerCloudSaveData& record) { return record.TryGainUnlockSkillCards(1); }));
    ASSERT_TRUE(
        Change([](PlayerCloudSaveData& record) { return record.TryPracticalSkillUnlock(PracticalUpgradeType::DAY); }));
    auto& popup = engine.CreateObject("SkillsResetPopup").AddComponent<UI_SkillsResetPopup>();
    popup.playerSO = &Player();
    popup.IsForPracticalSkills = true;
    popup.resetSkillsButton = popup.GetObject().AddComponent<Button>();
    Frames(0.1);
    Await(popup.ResetButtonEventHandler());
    // A refusal leaves the popup ready for another try, with the unlocked skill and the balance as
    // they were.
    EXPECT_TRUE(popup.resetSkillsButton->IsInteractable());
    EXPECT_TRUE(Await(Record().RequestPracticalSkills()).dayUnlocked);
    EXPECT_EQ(Balance(PlayerBalancesManager::kPremiumCurrency), premium);
}

}  // namespace
}  // namespace sw
