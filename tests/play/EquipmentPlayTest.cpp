/*
 * Plays the tackle drawer at the lake and the equipment screen of the menu, and checks what is
 * mounted, repaired and bought there. Angler holds the steps both places share; Tackle starts each
 * test at the lake with the drawer open, and Locker starts it in the menu. Taps go through the
 * game's commands, while wear, purchases and the expected values are set and read directly in the
 * game's own objects. The screen follows such a direct change as the game steps, so a step stands
 * between the change and the look at it.
 */
#include <functional>
#include <tuple>
#include <vector>

#include "GameSession.h"
#include "core/data/EquipmentEconomy.h"
#include "core/data/FishingEquipmentSO.h"
#include "core/data/GameFishingEquipmentSO.h"
#include "economy/PlayerBalancesManager.h"
#include "economy/shop/VirtualShopManager.h"
#include "economy/shop/VirtualShopPages.h"
#include "platform/data/DataLibrary.h"
#include "platform/ui/Kit.h"
#include "screens/equipment/UI_PickEquipment.h"
#include "screens/menu/NavigationBar.h"

namespace sw {
namespace {

// Looked up anew at each call, so a test that restarts the game keeps no reference from before the
// restart.
FishingEquipmentSO& Equipment() { return Data().Get<FishingEquipmentSO>("equipment/player"); }

// Buys, through the shop's offers, the first part of a shop page that the player does not own yet.
template <class Session>
void BuyAnother(Session& session, const std::string& page) {
    // The page is initialized before its offers are read. Offers without a part, and parts for
    // VIPs only, are passed over, and ownership is asked by the item's id written as text. A
    // failed assertion here ends only this helper: the test that called it goes on, with the
    // failure recorded.
    auto& shopPage = Data().Get<VirtualShopPageSO>("shop/pages/" + page);
    shopPage.Initialize();
    for (const VirtualPurchaseData& offer : shopPage.offersData) {
        if (!offer.partSO || offer.partSO->vipOnly) continue;
        if (Equipment().IsOwned(fmt::to_string(offer.partSO->itemId))) continue;
        ASSERT_TRUE(session.Await(VirtualShopManager::instance()->OnPurchaseClicked(offer, 0))) << page;
        return;
    }
    FAIL() << "nothing left to buy on " << page;
}

// A veteran, with the steps that the tests of equipment share.
struct Angler : VeteranSession {
    template <class T>
    T Await(Task<T> task) {
        // The task moves on only while the game steps, so this steps frame by frame until it is
        // done. It gives up after 601 steps, about 9.6 seconds of the game's clock. It throws
        // because gtest's fatal assertions need a function that returns void.
        for (int frame = 0; !task.Done(); ++frame) {
            if (frame > 600) throw std::runtime_error("The task did not end");
            Run("step 0.016");
        }
        // A task that failed throws its exception here, which fails the test.
        return task.Result();
    }
    // The visible elements whose path ends so, in screen order.
    std::vector<nlohmann::ordered_json> All(const std::string& pathEnd) {
        std::vector<nlohmann::ordered_json> found;
        const auto answer = Run("ui");
        for (const auto& element : answer["elements"])
            if (element["path"].get<std::string>().ends_with(pathEnd)) found.push_back(element);
        return found;
    }
    // A tap on an element, at its middle or that far from its left edge.
    void TapAt(const nlohmann::ordered_json& element, float fromLeft = -1) {
        // The rect is left, top, width, height. One of [20, 100, 300, 60] is tapped at 170, 130 by
        // default and at 220, 130 with fromLeft 200; a negative fromLeft stands for the middle.
        const auto& rect = element["rect"];
        const float x = fromLeft < 0 ? rect[2].get<float>() / 2 : fromLeft;
        Run(fmt::format("tap {} {}", rect[0].get<float>() + x, rect[1].get<float>() + rect[3].get<float>() / 2));
    }
};

// A veteran standing idle at the forest lake, by day, with the drawer of tackle open.
struct Tackle : Angler {
    Tackle() { EnterLevel(); }

    // Runs before each test's body, and again by hand after a restart, which leaves the game
    // outside the level. The button of the drawer is tapped only once the travel has settled.
    void EnterLevel() {
        Run("settle");
        Run("travel 1 day");
        Run("settle");
        Tap("EquipmentButton");
        Run("step 1");
    }
    int Gold() { return State()["gold"].get<int>(); }
    // The badge beside the drawer's button, as the rig's wear sets it.
    bool Warns() {
        // No badge in the scene counts as no warning.
        const auto* badge = Engine::Current().FindObjectOfType<EquipmentFixWarning>();
        return badge && (badge->IsAlmostUsed || badge->IsUsed);
    }
    // Needs a coarse rod to be mounted, since the result is dereferenced unchecked.
    FishingRodSO& Rod() { return *Equipment().GetFishingRod(FishingMethod::Coarse); }
    // Wears the coarse rig as its casts do, until the rod is down to that share of its durability.
    void WearRod(float share) {
        // The share runs from 0 to 1, in spite of the method's name. Wear comes in whole casts, so
        // the rod ends at the share or a little below it, seldom exactly on it.
        while (Rod().GetCurrentDurabilityPercentage() > share)
            Equipment().ConsumePlayerEquipment(10, FishingMethod::Coarse);
        // Lets the badge and any open row take up the new wear before the test looks.
        Run("step 0.5");
    }
    // The rows of the open pick list, by the names they show.
    std::vector<nlohmann::ordered_json> Rows() {
        std::vector<nlohmann::ordered_json> rows;
        // The path must end in the row itself, which leaves out the row's children; the search for
        // the list's name leaves out rows of other lists.
        for (auto& row : All("/Content/Row"))
            if (row["path"].get<std::string>().find("PickEquipment") != std::string::npos) rows.push_back(row);
        return rows;
    }
    // Opens the list of the rig's part of that kind and taps the repair button of its first row.
    void OpenRepairOfRod() {
        Tap("EquipmentDrawer/Coarse/Rod");
        Run("step 1");
        Tap("Content/Row/Repair");
        Run("step 1");
    }
};

TEST_F(Tackle, AWornRodWarnsIsRepairedOnceForItsPriceAndStaysRepairedAfterARestart) {
    WearRod(0.2f);
    // Taken while the rod is still worn, as the figure for both the popup's price and the payment.
    const int price = Rod().GetFixPrice();
    ASSERT_GT(price, 0);
    EXPECT_TRUE(Warns()) << "an almost worn part raises the badge";

    OpenRepairOfRod();
    ASSERT_FALSE(Element("FixEquipmentPopup/Card/Item/Name").is_null());
    EXPECT_EQ(Element("FixEquipmentPopup/Card/Item/Name")["text"], ui::Translate(Rod().partName));
    EXPECT_EQ(Element("FixButton/Price")["text"], fmt::to_string(price));
    const int before = Gold();

    // A double tap pays once.
    const auto fix = Element("Answer/FixButton");
    // Both taps go to the place found before the first one, so the second lands there even if the
    // button has gone by then. With 1000 gold and a price of 150, 850 must be left, not 700.
    TapAt(fix);
    TapAt(fix);
    Run("step 2");
    EXPECT_EQ(Gold(), before - price);
    EXPECT_FLOAT_EQ(Rod().GetCurrentDurabilityPercentage(), 1);
    EXPECT_FALSE(Element("Answer/Repaired/Text").is_null()) << "the popup shows its repaired look";
    EXPECT_TRUE(Element("Answer/FixButton").is_null());
    Tap("FixEquipmentPopup/CloseButton");
    Run("step 1");
    EXPECT_FALSE(HasLiveTemplate("FixEquipmentPopupUI"));

    // What follows is read from the restarted game, so it shows that both the repair and its
    // payment were kept.
    Restart();
    EnterLevel();
    EXPECT_FLOAT_EQ(Rod().GetCurrentDurabilityPercentage(), 1);
    EXPECT_EQ(Gold(), before - price);
    EXPECT_EQ(State()["errors"], 0);
}

TEST_F(Tackle, ARepairThePlayerCannotPayForShowsNotEnoughMoneyAndLeavesTheRodWorn) {
    WearRod(0.4f);
    // Takes the whole balance, so that a price of even 1 is out of reach, and then refreshes the
    // balances before the popup is asked to charge.
    Await(EquipmentEconomy::Current()->DecrementBalance("CURRENCY", Gold()));
    Await(PlayerBalancesManager::instance()->RefreshBalances());
    // The raw durability is compared exactly afterwards: a refused payment must not change it at
    // all.
    const float worn = Rod().currentDurability;

    OpenRepairOfRod();
    Tap("Answer/FixButton");
    Run("step 2");
    EXPECT_TRUE(HasLiveTemplate("screens/not-enough-money"));
    EXPECT_FALSE(HasLiveTemplate("FixEquipmentPopupUI")) << "the repair popup closes";
    EXPECT_EQ(Rod().currentDurability, worn);
    EXPECT_EQ(State()["errors"], 0);
}

TEST_F(Tackle, TheRepairButtonAnswersOnlyBelowThreeQuartersOfDurability) {
    // Relies on one cast wearing off less than the gap between 0.8 and 0.75; a larger step could
    // carry the rod past the limit that the test wants to stay above.
    WearRod(0.8f);
    Tap("EquipmentDrawer/Coarse/Rod");
    Run("step 1");
    EXPECT_FALSE(Element("Content/Row/Repair")["tappable"].get<bool>()) << "a rod at 80 % has nothing to repair";
    WearRod(0.7f);
    // The list has stayed open since the first look, so this checks that a row already shown is
    // updated, not only one newly built.
    EXPECT_TRUE(Element("Content/Row/Repair")["tappable"].get<bool>()) << "the row follows its rod's wear";
}

TEST_F(Tackle, EveryPartOfTheRigIsMountedFromItsListInCatalogOrder) {
    // A second part of every kind of the coarse rig, bought through the shop's offers.
    for (const char* page : {"rods-coarse", "lines", "reels", "hooks-coarse", "floats", "baits-coarse"}) {
        auto& shopPage = Data().Get<VirtualShopPageSO>(std::string("shop/pages/") + page);
        shopPage.Initialize();
        for (const VirtualPurchaseData& offer : shopPage.offersData) {
            // Stops after one purchase per page. Together with the part of each kind that the
            // veteran already has, that makes the two that are asserted below.
            if (!offer.partSO || Equipment().IsOwned(fmt::to_string(offer.partSO->itemId))) continue;
            ASSERT_TRUE(Await(VirtualShopManager::instance()->OnPurchaseClicked(offer, 0))) << page;
            break;
        }
    }
    Run("step 1");
    const auto& catalog = Data().Get<GameFishingEquipmentSO>("equipment/catalog");
    const std::pair<const char*, PartType> kinds[] = {{"Rod", PartType::Rod},     {"Line", PartType::Line},
                                                      {"Reel", PartType::Reel},   {"Hook", PartType::Hook},
                                                      {"Float", PartType::Float}, {"Bait", PartType::Bait}};
    for (const auto& [button, type] : kinds) {
        Tap(std::string("EquipmentDrawer/Coarse/") + button);
        Run("step 1");
        // The expected order comes from the catalog's sorted keys, narrowed to the parts owned.
        const std::vector<FishingEquipmentPartSO*> owned =
            Equipment().GetOwnedParts(type, FishingMethod::Coarse, catalog.GetAllItemsSortedKeysListByType(type));
        const auto rows = Rows();
        // The sizes are asserted first, so that the indexing of rows and owned below stays in
        // range.
        ASSERT_EQ(rows.size(), owned.size()) << button;
        ASSERT_EQ(owned.size(), 2u) << button;
        for (std::size_t i = 0; i < owned.size(); ++i)
            EXPECT_EQ(rows[i]["text"], ui::Translate(owned[i]->partName)) << button << " in catalog order";
        // The list's content holds its rows and the shop row, with the spacing between and the margins around.
        const auto& pick = *Engine::Current().FindObjectOfType<UI_PickEquipment>();
        const LinearLayout& column = *pick.contentLayoutGroup;
        const float row = pick.equipmentItemPanels.front()->GetObject().GetComponent<RectTransform>()->GetSizeDelta().y;
        // Three rows are the two parts and the shop row, with two gaps between them. Rows of 100,
        // a spacing of 10 and margins of 20 above and below would give 300 + 20 + 40 = 360.
        EXPECT_FLOAT_EQ(pick.contentPanel->GetSizeDelta().y,
                        3 * row + 2 * column.spacing + column.padding.top + column.padding.bottom)
            << button;

        // The row that is not mounted mounts its part, tapped on its name, and the list stays open.
        FishingEquipmentPartSO* before = Equipment().GetActiveItem(type, FishingMethod::Coarse);
        // Works whichever of the two is mounted, so the test need not know whether a purchase
        // mounts its part.
        const std::size_t other = owned[0] == before ? 1 : 0;
        TapAt(rows[other], 200);
        Run("step 0.5");
        EXPECT_EQ(Equipment().GetActiveItem(type, FishingMethod::Coarse), owned[other]) << button;
        EXPECT_EQ(Rows().size(), 2u) << "the list stays open";
        Tap("PickEquipment/CloseButton");
        Run("step 1");
    }
    EXPECT_EQ(State()["errors"], 0);
}

TEST_F(Tackle, AFiniteBaitsRowBuysMoreThroughTheShopsPopupAndShowsTheNewCount) {
    BuyAnother(*this, "baits-coarse");
    Run("step 1");
    Tap("EquipmentDrawer/Coarse/Bait");
    Run("step 1");
    const auto buyMore = All("Content/Row/BuyMore/BuyMoreButton");
    // The other bait owned is infinite and has no such button, so the single match belongs to the
    // bait just bought.
    ASSERT_EQ(buyMore.size(), 1u) << "only the finite bait has more to buy";
    BaitSO* bought = nullptr;
    // The list holds parts of the base type; the cast reaches the bait's own fields. The pointer
    // is kept, so its quantity can be read again after the purchase.
    for (FishingEquipmentPartSO* part : Equipment().GetAvailableItems(PartType::Bait, FishingMethod::Coarse))
        if (auto* bait = dynamic_cast<BaitSO*>(part); bait && !bait->isInfinite) bought = bait;
    ASSERT_NE(bought, nullptr);
    const int before = bought->quantity;
    TapAt(buyMore.front());
    Run("step 1");
    ASSERT_TRUE(HasLiveTemplate("VirtualShop_BuyItemPopup_Bait"));
    Tap("BeforeBuy/Buy");
    Run("step 2");
    // Asks only for more than before, so the test does not depend on how many baits the offer
    // holds.
    EXPECT_GT(bought->quantity, before);
    bool shown = false;
    for (const auto& count : All("Content/Row/Details/Quantity/Count"))
        shown |= count["text"] == fmt::to_string(bought->quantity);
    EXPECT_TRUE(shown) << "the row shows the new count";
    EXPECT_EQ(State()["errors"], 0);
}

// A veteran in the menu.
struct Locker : Angler {
    Locker() { Run("settle"); }

    void OpenTab(const std::string& label) {
        // Hides the session's version, which returns a bool, and turns a missing tab into a
        // failure. It ends this helper, not the test.
        if (!GameSession::OpenTab(label)) FAIL() << label << " has no tab";
    }
    // The name on the tile that holds an element: the nearest name above it in its column.
    std::string TileName(const nlohmann::ordered_json& inside) {
        const float x = inside["rect"][0].get<float>(), y = inside["rect"][1].get<float>();
        std::string found;
        float nearest = -1;
        for (const auto& name : All("/Tile/Name")) {
            const float left = name["rect"][0].get<float>() - 20, top = name["rect"][1].get<float>();
            // A column reaches from 20 left of a name to 330 further right: a name at 120 covers
            // 100 up to, but not including, 430. Names below the element, or higher than the best
            // so far, are skipped. For a button at 150, 400 and names at 120 with tops 50 and 350,
            // the second wins. As nearest starts at -1, names further above the screen's top are
            // left out, and the result is empty when none fits.
            if (x < left || x >= left + 330 || top > y || top < nearest) continue;
            nearest = top;
            found = name["text"];
        }
        return found;
    }
};

TEST_F(Locker, EveryKindOfPartIsMountedFromItsTileOnTheEquipmentScreen) {
    for (const char* page : {"baits-coarse", "rods-coarse", "reels", "lines", "hooks-coarse", "floats", "boats"})
        BuyAnother(*this, page);
    // Lures come from rewards: ten of the low gold charm, as a chest would give them.
    Data().Get<GameFishingEquipmentSO>("equipment/catalog").AddLure(10620000, Equipment(), 10, false);
    Tap("Buttons/Equipment");
    Run("step 1.5");
    // The first view of each tab: coarse fishing, or the gold lures.
    const std::tuple<const char*, PartType, std::function<FishingEquipmentPartSO*()>> tabs[] = {
        {"Baits", PartType::Bait, [] { return Equipment().GetFishingBait(FishingMethod::Coarse); }},
        {"Lures", PartType::Lure, [] { return Equipment().GetFishingLureSlot1(); }},
        {"Rods", PartType::Rod, [] { return Equipment().GetFishingRod(FishingMethod::Coarse); }},
        {"Reels", PartType::Reel, [] { return Equipment().GetFishingReel(); }},
        {"Lines", PartType::Line, [] { return Equipment().GetFishingLine(); }},
        {"Hooks", PartType::Hook, [] { return Equipment().GetFishingHook(FishingMethod::Coarse); }},
        {"Floats", PartType::Float, [] { return Equipment().GetFishingFloat(FishingMethod::Coarse); }},
        {"Boats", PartType::Boat, [] { return Equipment().GetFishingBoat(); }}};
    // Each entry holds a function rather than a part, because the mounted part has to be read
    // after the tap.
    for (const auto& [label, type, mounted] : tabs) {
        OpenTab(label);
        const auto uses = All("/Tile/Actions/UseButton");
        ASSERT_FALSE(uses.empty()) << label << " shows a part to mount";
        // Taken before the tap, which changes the buttons that the tiles show.
        const std::string name = TileName(uses.front());
        TapAt(uses.front());
        Run("step 0.5");
        ASSERT_NE(mounted(), nullptr) << label;
        EXPECT_EQ(ui::Translate(mounted()->partName), name) << label;
        // The tapped tile loses its button, and the one mounted before gains one: 3 buttons stay 3
        // - 1 + 1 = 3. For lures no earlier tile comes back, so 3 would become 2.
        EXPECT_EQ(All("/Tile/Actions/UseButton").size(), uses.size() - 1 + (type == PartType::Lure ? 0 : 1))
            << label << ": the tile mounted before offers itself again";
    }
    EXPECT_EQ(State()["errors"], 0);
}

TEST_F(Locker, AWornRodIsRepairedFromItsTileAndAUsedUpBaitLeadsToTheShop) {
    // The reference is held through the whole test, which never restarts the game. The loop below
    // stops at the first share under 0.75, where the repair is offered.
    FishingRodSO& rod = *Equipment().GetFishingRod(FishingMethod::Coarse);
    while (rod.GetCurrentDurabilityPercentage() >= 0.75f) Equipment().ConsumePlayerEquipment(10, FishingMethod::Coarse);
    Run("step 0.5");
    const int price = rod.GetFixPrice();
    const int before = State()["gold"].get<int>();
    Tap("Buttons/Equipment");
    Run("step 1.5");
    OpenTab("Rods");
    const auto fix = All("/Tile/Actions/FixButton");
    ASSERT_EQ(fix.size(), 1u) << "only the worn rod offers a repair";
    TapAt(fix.front());
    Run("step 1");
    Tap("Answer/FixButton");
    Run("step 2");
    EXPECT_EQ(State()["gold"].get<int>(), before - price);
    EXPECT_FLOAT_EQ(rod.GetCurrentDurabilityPercentage(), 1);
    Tap("FixEquipmentPopup/CloseButton");
    Run("step 1");
    // The same screen is still open, so its tile must have followed the repair.
    EXPECT_TRUE(All("/Tile/Actions/FixButton").empty()) << "the repaired tile hides its repair";

    // A finite bait that is used up: its tile leads to the shop's baits.
    BuyAnother(*this, "baits-coarse");
    Run("menu");
    Run("settle");
    // Sets the count directly while the menu is shown, before the equipment screen is opened, so
    // that its tiles start out with a bait already at zero.
    for (FishingEquipmentPartSO* part : Equipment().GetAvailableItems(PartType::Bait, FishingMethod::Coarse))
        if (auto* bait = dynamic_cast<BaitSO*>(part); bait && !bait->isInfinite) bait->quantity = 0;
    Tap("Buttons/Equipment");
    Run("step 1.5");
    const auto buyMore = All("/Tile/Actions/BuyMoreButton");
    ASSERT_EQ(buyMore.size(), 1u);
    TapAt(buyMore.front());
    Run("step 1");
    // Read only after the tap, since the shop brings a bar of its own; one fetched earlier would
    // be the equipment's. The bar, its tab manager and the active tab are each checked before they
    // are followed.
    const NavigationBar* bar = NavigationBar::currentBar.Get();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->navigationBarTabManager && bar->navigationBarTabManager->activeTab);
    EXPECT_EQ(bar->navigationBarTabManager->activeTab->tabAsset.key, "menu/shop/baits")
        << "the shop's bar replaced the equipment's, on its baits";
    EXPECT_EQ(State()["errors"], 0);
}

}  // namespace
}  // namespace sw
