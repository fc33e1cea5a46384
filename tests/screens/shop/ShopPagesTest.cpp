/*
 * Checks the shop in two settings. The first tests build single parts, such as stat labels, a
 * scroll view, a page or a popup, on a bare engine and screen, fill their fields by hand and call
 * a method on them. The later ones run the whole game from the main menu into the shop, start
 * purchases or ads there, let time pass with script steps, and then read tiles, popups or the
 * player's gold. There the step after an action gives its result time to arrive, so a check moved
 * ahead of it could read the old state.
 */
#include <gtest/gtest.h>

#include "../../play/GameSession.h"
#include "boot/GameInitializator.h"
#include "platform/ads/AdMediation.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/ui/Interface.h"
#include "platform/ui/Kit.h"
#include "platform/ui/Layout.h"
#include "screens/menu/NavigationBar.h"
#include "screens/shop/VirtualShopBuyItemPopup.h"
#include "screens/shop/VirtualShopItemView.h"
#include "screens/shop/VirtualShopPacks.h"
#include "screens/shop/VirtualShopPage.h"
#include "support/ExpectedErrors.h"

namespace sw {
namespace {

// The engine refers to the interface as one of its modules, so the destructor takes the module out
// while both still exist. Members are destroyed in reverse order, the interface before the engine,
// and the engine would otherwise be left with a module that is gone.
struct ShopPieces : testing::Test {
    Engine engine;
    Interface interface;
    // The comma expression adds the module first and then builds the screen, to which the
    // reference binds. It has to stay declared after the engine and the interface, since members
    // are initialised in the order of their declaration.
    Object& screen = (engine.AddModule(interface), ui::Screen("Screen").Build());
    ~ShopPieces() override { engine.RemoveModule(interface); }

    // The literal starts without text, so whatever a test reads from it later was written by the
    // stat under test.
    Ref<Text> Label(const char* name = "Label") {
        return ui::Literal(name, "", {}).Build(&screen).GetComponent<Text>();
    }
};

TEST_F(ShopPieces, EachPartTypeWritesItsStatInItsOwnForm) {
    FishingReelSO reel;
    reel.fastTapBonusDmg = 3;
    FishingLineSO line;
    line.movingTimeAdd = 2;
    FishingHookSO hook;
    hook.shopViewBonusPercentage = 15;
    FishingFloatSO slow, fast;
    slow.waitTimeReductionSec = 1.5f;
    fast.waitTimeReductionSec = 2;

    ReelStat reelStat{Label()};
    reelStat.Show(reel);
    LineStat lineStat{Label()};
    lineStat.Show(line);
    HookStat hookStat{Label()};
    hookStat.Show(hook);
    FloatStat slowStat{Label()}, fastStat{Label()};
    slowStat.Show(slow);
    fastStat.Show(fast);

    // Sign and unit come from the view, not from the part: the parts hold plain positive numbers,
    // and 3 becomes -3, 2 becomes +2 and 15 becomes 15%. Seconds show a decimal only when they
    // have one, so 1.5 reads -1.5s and 2 reads -2s.
    EXPECT_EQ(reelStat.reelFastTapBonus->GetText(), "-3");
    EXPECT_EQ(lineStat.lineBonusValue->GetText(), "+2");
    EXPECT_EQ(hookStat.hookBonusValue->GetText(), "15%");
    EXPECT_EQ(slowStat.waitTimeReductionText->GetText(), "-1.5s");
    EXPECT_EQ(fastStat.waitTimeReductionText->GetText(), "-2s");
}

TEST_F(ShopPieces, GroupFramesSitOnTheTopTilesOfTheFirstAndThirdColumnOfEachSix) {
    VirtualShopPageSO grouped;
    grouped.withGrouping = true;
    auto& view = screen.AddComponent<VirtualShopScrollView>();
    view.virtualShopPageSO = &grouped;
    view.groupImageFull_Up_Template = AssetReference{"up"};
    view.groupImageFull_Down_Template = AssetReference{"down"};
    view.groupImageFull_Up_Disabled_Template = AssetReference{"up-off"};
    view.groupImageFull_Down_Disabled_Template = AssetReference{"down-off"};
    // Six offers make three columns of two: 0 and 1, 2 and 3, 4 and 5. The place within the six
    // decides the frame, so offer 6 counts as 0 and gets the up frame, and offer 10 counts as 4
    // and gets the down frame. Offer 11 counts as 5, a bottom tile, and gets none.
    const std::pair<int, const char*> framed[] = {{0, "up"}, {4, "down"}, {6, "up"}, {10, "down"},
                                                  {2, ""},   {3, ""},     {5, ""},   {11, ""}};
    for (const auto& [offer, frame] : framed) EXPECT_EQ(view.GetGroupTemplate(offer, true).key, frame) << offer;
    // The second argument only swaps the normal pair for the disabled one; the place within the
    // six still chooses between up and down.
    EXPECT_EQ(view.GetGroupTemplate(6, false).key, "up-off");
    EXPECT_EQ(view.GetGroupTemplate(4, false).key, "down-off");
    // Grouping switched off outweighs the position: offer 0 had its frame in the loop above and
    // has none now.
    grouped.withGrouping = false;
    EXPECT_EQ(view.GetGroupTemplate(0, true).key, "");
}

TEST_F(ShopPieces, TheContentFitsTheTopRowWithItsPaddingAndSpacing) {
    Object& content = ui::Group("Content").Size(100, 600).Build(&screen);
    Object& row = ui::Group("Row1").Size(100, 300).Row(15, 0).Build(&content);
    auto& layout = *row.GetComponent<LinearLayout>();
    layout.padding.left = 20;
    layout.padding.right = 10;
    // Four tiles of 300 make 1200, the three gaps of 15 between them 45, and the padding 20 + 10 =
    // 30, which gives the 1275 expected below. The row's own width of 100 plays no part in it.
    for (int i = 0; i < 4; ++i) ui::Group("Tile").Preferred(300, 300).Size(300, 300).Build(&row);
    auto& view = screen.AddComponent<VirtualShopScrollView>();
    view.row1 = row.GetComponent<RectTransform>();
    view.content = content.GetComponent<RectTransform>();
    view.AdjustContentWidth();
    EXPECT_FLOAT_EQ(view.content->GetSize().x, 1275);
    EXPECT_FLOAT_EQ(view.content->GetSize().y, 600) << "the height stays";
}

// Views that could not be made leave no hole: the views kept and their buttons stay paired, so that button k shows view
// k, and a button whose view failed goes.
TEST_F(ShopPieces, AFailedViewTakesItsButtonWithItAndLeavesNoHole) {
    // A using-declaration in a derived type can make an inherited protected method public, which
    // lets the test call it directly.
    struct Page : VirtualShopPageAbstract {
        using VirtualShopPageAbstract::AddViewsAndButtons;
    };
    auto& page = screen.AddComponent<Page>();
    const auto button = [&](const char* name) {
        Object& made = ui::Group(name).With<Button>().Build(&screen);
        made.AddComponent<VirtualShopSubpageButton>();
        return Ref<Object>(made);
    };
    Object& second = ui::Group("Second").Build(&screen);
    auto& secondView = second.AddComponent<VirtualShopScrollViewAbstract>();
    const Ref<Object> failedButton = button("ForTheFailed"), keptButton = button("ForTheSecond");
    // The two lists are matched by position: the empty reference stands for the view that failed
    // and belongs to failedButton, while secondView belongs to keptButton.
    page.AddViewsAndButtons({Ref<VirtualShopScrollViewAbstract>(), Ref<VirtualShopScrollViewAbstract>(secondView)},
                            {failedButton, keptButton});
    engine.Frame(1.0 / 60);
    ASSERT_EQ(page.scrollViews.size(), 1u);
    EXPECT_EQ(page.scrollViews[0].Get(), &secondView);
    EXPECT_TRUE(secondView.IsActive) << "the first view kept is the one shown";
    ASSERT_EQ(page.subpageButtons.size(), 1u);
    // The kept button came second but takes id 0, the index of its view among the views kept. With
    // id 1 it would point past the end of a list of one.
    EXPECT_EQ(page.subpageButtons[0]->id, 0);
    EXPECT_EQ(&page.subpageButtons[0]->GetObject(), keptButton.Get());
}

TEST_F(ShopPieces, QuantityButtonsBeyondTheOffersOptionsHide) {
    auto& popup = screen.AddComponent<VirtualShopBuyItemPopup_MultipleQuantities>();
    for (int i = 0; i < 3; ++i) {
        Object& made = ui::Group("Quantity").Add(ui::Literal("Amount", "", {})).Build(&screen);
        auto& quantity = made.AddComponent<UI_VirtualShopItemQuantityButton>();
        quantity.quantityText = made.FindChild("Amount")->GetComponent<Text>();
        popup.uI_VirtualShopItemQuantityButtons.emplace_back(quantity);
    }
    // Costs and rewards run side by side, one entry for each quantity option: 10 for 40, 25 for
    // 90. Two options meet three buttons, so the button at index 2 has no entry to show and is
    // switched off.
    popup.virtualPurchase.costs = {{{"CURRENCY", 40}}, {{"CURRENCY", 90}}};
    popup.virtualPurchase.rewards = {{{"10400001", 10}}, {{"10400001", 25}}};
    popup.InitializeQuantityButtons(0);
    EXPECT_EQ(popup.uI_VirtualShopItemQuantityButtons[0]->quantityText->GetText(), "10x");
    EXPECT_EQ(popup.uI_VirtualShopItemQuantityButtons[1]->quantityText->GetText(), "25x");
    EXPECT_FALSE(popup.uI_VirtualShopItemQuantityButtons[2]->GetObject().ActiveSelf());
}

TEST(ShopPackTime, ReadsInDaysHoursAndMinutesOrHoursAndMinutes) {
    using namespace std::chrono;
    // From a full day on the day form is used, so 27 hours split into 1 day and 3 hours, and
    // exactly 24 hours still show their zeros. Below a day the hours stay even at 0, and leftover
    // seconds are cut: 45 minutes and 30 seconds read 45.
    EXPECT_EQ(VirtualShopPackView::TimeLeftText(hours(27) + minutes(20)), "<b>1</b>d <b>3</b>h <b>20</b>min");
    EXPECT_EQ(VirtualShopPackView::TimeLeftText(minutes(45) + seconds(30)), "<b>0</b>h <b>45</b>min");
    EXPECT_EQ(VirtualShopPackView::TimeLeftText(hours(24)), "<b>1</b>d <b>0</b>h <b>0</b>min");
}

// --- In the game ---

struct ShopInGame : VeteranSession {
    // Lets the menu settle before the tap and the shop appear after it, so that the tests can look
    // up its pages and tiles straight away.
    void SetUp() override {
        Run("settle");
        Tap("MainMenu/Buttons/Shop");
        Run("step 2");
    }
    // Goes through the bar that is current at that moment, so the shop has to be open: the static
    // reference is empty once the page has gone, as the pack test below checks.
    void OpenTab(int tab) {
        NavigationBar::currentBar->OnNavigationTabButton(tab, false);
        Run("step 2");
    }
    // Passes over pages that are hidden themselves or sit under a hidden parent. The result is
    // null when no page of the type is shown, so callers assert on it first.
    template <class Page>
    Page* ShownPage() {
        for (Page* page : Engine::Current().FindObjectsOfType<Page>()) {
            if (page->GetObject().ActiveInHierarchy()) return page;
        }
        return nullptr;
    }
    // Does not ask whether a tile is shown, so it also finds one on a hidden subpage. Offers
    // without a part are skipped before the id is read, because the id comes from the part.
    VirtualShopItemView* TileOf(const std::string& partId) {
        for (VirtualShopItemView* tile : Engine::Current().FindObjectsOfType<VirtualShopItemView>()) {
            if (tile->virtualPurchase.partSO && std::to_string(tile->GetPart().itemId) == partId) return tile;
        }
        return nullptr;
    }
};

TEST_F(ShopInGame, ARodShowsTheFishItHoldsInThePlayersUnitAndNoBonusIconWithoutABonus) {
    FishingRodSO rod;
    rod.maxFishWeight = 10;
    Object& holder = *Engine::Current().FindObjectOfType<VirtualShopPacksPage>()->GetObject().GetParent();
    Object& icon = ui::Icon("Bonus", "hud/rod", {40, 40}).Build(&holder);
    RodStat stat{ui::Literal("Weight", "", {}).Build(&holder).GetComponent<Text>(), icon.GetComponent<Image>()};
    // The icon was built visible and the rod was given nothing but a weight, so Show itself has to
    // switch the icon off.
    stat.Show(rod);
    EXPECT_EQ(stat.kgValue->GetText(), "10kg");
    EXPECT_FALSE(icon.ActiveSelf()) << "no stale bonus icon";
}

// A rod's purchase marks the tile that holds it, even when the player has switched to the other method's subpage
// while the purchase was on its way: the subpage shown then has no such tile, and the rod could be paid for twice.
TEST_F(ShopInGame, APurchaseMarksTheTileThatHoldsTheOfferWhicheverSubpageIsShown) {
    OpenTab(4);
    auto* page = ShownPage<VirtualShopPage>();
    ASSERT_NE(page, nullptr);
    VirtualShopItemView* tile = TileOf("10000002");
    ASSERT_NE(tile, nullptr);
    ASSERT_FALSE(tile->isBought);
    // The task is kept and not waited for, so that the subpage can change before the step below
    // gives the purchase time to finish.
    const Task<bool> bought = page->TryPurchase(tile->virtualPurchase, 0);
    page->SetActive(1, false);
    Run("step 2");
    // Done is tested first, and the short circuit keeps Result from being read on a task that is
    // still running.
    ASSERT_TRUE(bought.Done() && bought.Result());
    EXPECT_TRUE(tile->isBought);
    EXPECT_TRUE(tile->boughtPanel->ActiveSelf());
}

// A pack bought as its page closes is still recorded as bought, so that the reopened page shows it so.
TEST_F(ShopInGame, APackBoughtAsItsPageClosesIsRecordedAsBought) {
    auto* page = ShownPage<VirtualShopPacksPage>();
    ASSERT_NE(page, nullptr);
    VirtualShopPackView* tile = Engine::Current().FindObjectsOfType<VirtualShopPackView>()[1];
    ASSERT_FALSE(tile->virtualPurchase.bought);
    // The id is copied because the page and its tiles go away before the check; the reopened page
    // is searched by id, not through the old pointer.
    const std::int32_t packId = tile->packId();
    Forget(page->TryPurchase(tile->virtualPurchase));
    NavigationBar::currentBar->OnBackAction();
    Run("step 2");
    EXPECT_FALSE(NavigationBar::currentBar) << "the page has gone";
    Tap("MainMenu/Buttons/Shop");
    Run("step 2");
    bool shownBought = false;
    for (VirtualShopPackView* each : Engine::Current().FindObjectsOfType<VirtualShopPackView>())
        shownBought |= each->packId() == packId && each->boughtPanel->ActiveSelf();
    EXPECT_TRUE(shownBought);
}

// An offer without a part, as a bait that no page sells hands in, shows no popup; nor does a part type without one.
TEST_F(ShopInGame, AnEmptyOfferOrAnUnknownPartTypeShowsNoPopup) {
    // The expected error is announced before the call that logs it, here and again below.
    ExpectError("No shop offer to buy");
    const Task<bool> empty = VirtualShopBuyItemPopup::ShowBuyItemPopup({}, {});
    Run("step 0.5");
    EXPECT_TRUE(empty.Done() && !empty.Result());
    ExpectError("Equipment type not found");
    // The cast makes a part type that has no popup; the lookup reports it and returns a reference
    // without a key instead of throwing.
    EXPECT_EQ(VirtualShopBuyItemPopup::GetTemplateKey(static_cast<PartType>(7)).key, "");
    EXPECT_EQ(Engine::Current().FindObjectsOfType<VirtualShopBuyItemPopup>().size(), 0u);
}

// A claim whose ad closes without its reward lets go of the reward: the next rewarded ad, shown for anything else,
// pays no free coins.
TEST_F(ShopInGame, AFreeCoinsAdClosedWithoutItsRewardLeavesTheNextRewardedAdAlone) {
    OpenTab(1);
    const std::int64_t gold = State()["gold"];
    const std::string unit = AdsSettings::GetRewardedAdId();
    ASSERT_TRUE(Ads().rewarded.IsReady(unit));
    // Another ad on screen: the free coins' ad fails to show and closes at once, rewardless.
    Ads().interstitial.Show(Ads().GetAdUnits().interstitial);
    Tap("FreeCoins/Claim/ClaimButton");
    Run("step 6");
    EXPECT_EQ(State()["gold"], gold);
    // The unit is loaded again and asserted ready so that the second Show has an ad to play.
    // Without one, unchanged gold would prove nothing about the reward that was let go.
    Ads().rewarded.Load(unit);
    Run("step 1");
    ASSERT_TRUE(Ads().rewarded.IsReady(unit));
    Ads().rewarded.Show(unit);
    Run("step 6");
    EXPECT_EQ(State()["gold"], gold) << "the other ad's reward is not the free coins'";
}

}  // namespace
}  // namespace sw
