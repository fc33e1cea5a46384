/*
 * Drives the shop through its interface by touch and compares what the screen shows with the
 * balances that the game state reports. Each test opens the shop from the menu, picks a tab, finds
 * an element in a fresh listing of the interface, taps it and steps time on before reading the
 * result. Balances are noted before a purchase, and prices are mostly read off the screen, so the
 * expected balance follows from what the player was shown. Where something is gained or paid, the
 * game is then restarted and the balances are read again, to tell a kept purchase from one that
 * merely showed.
 */
#include <fmt/format.h>

#include "GameSession.h"
#include "support/ExpectedErrors.h"

namespace sw {
namespace {

using Json = nlohmann::ordered_json;

// The shop, played by touch from the menu.
struct ShopSession : GameSession {
    // The default account lets the test framework build the fixture without arguments; a derived
    // fixture passes another one.
    explicit ShopSession(std::string account = "veteran") : GameSession(std::move(account)) {}

    // A snapshot by value: positions and texts taken from it stay as they were when the screen
    // changes, so list again after each step that moves or closes something.
    Json Elements() { return Run("ui")["elements"]; }
    // The visible elements whose path ends so and that show this text.
    std::vector<Json> WithText(const std::string& pathEnd, const std::string& text) {
        std::vector<Json> found;
        for (const auto& element : Elements()) {
            const std::string path = element["path"];
            // Not every element has a text, so its presence is tested before it is read.
            if (path.ends_with(pathEnd) && element.contains("text") && element["text"] == text)
                found.push_back(element);
        }
        return found;
    }
    // A rect is x, y, width, height, and the tap goes to its middle: 100, 40, 60, 20 is tapped at
    // 130, 50. It goes by position alone, so whatever lies in front there gets the touch.
    void TapAt(const Json& element) {
        const auto& rect = element["rect"];
        Run(fmt::format("tap {} {}", rect[0].get<float>() + rect[2].get<float>() / 2,
                        rect[1].get<float>() + rect[3].get<float>() / 2));
    }
    // Works from a level as well as from the menu, and after a restart: the menu command is sent
    // only when another scene is active.
    void OpenShop() {
        Run("settle");
        if (State()["scene"] != "menu/main") Run("menu");
        Run("settle");
        Tap("MainMenu/Buttons/Shop");
        Run("step 2");
    }
    // Turns the base class's false into a test failure. FAIL leaves just this helper, so the
    // calling test goes on to its next line.
    void OpenTab(const std::string& label) {
        if (!GameSession::OpenTab(label)) FAIL() << "no tab " << label;
    }
    // The text of the element at this path end inside the tile that names this part.
    std::string TileText(const std::string& partName, const std::string& pathEnd) {
        // An empty string stands for three cases: no tile with this name, no such element in it,
        // or an element without text.
        const auto names = WithText("Parts/Name", partName);
        if (names.empty()) return "";
        const std::string name = names.front()["path"];
        // Cuts the known ending off to get the tile's own prefix: "List/Tile/Parts/Name" leaves
        // "List/Tile/".
        const std::string tile = name.substr(0, name.size() - std::string("Parts/Name").size());
        const auto& at = names.front()["rect"];
        for (const auto& element : Elements()) {
            const std::string path = element["path"];
            // The prefix alone may fit several tiles, so the element must also lie near the name.
            // For a name at x 300, y 400 and 200 wide, its left edge must be from 280 to below 500
            // and its top between 280 and 520.
            if (path.starts_with(tile) && path.ends_with(pathEnd) && element["rect"][0] >= at[0].get<float>() - 20 &&
                element["rect"][0] < at[0].get<float>() + at[2].get<float>() &&
                std::abs(element["rect"][1].get<float>() - at[1].get<float>()) < 120)
                return element.value("text", "");
        }
        return "";
    }
    // Opens the buy popup of a part's tile and buys, by the popup's buy button; gives the price shown.
    std::int64_t BuyFromTile(const std::string& partName) {
        // A missing tile or popup fails the test and gives 0, so the caller's sum stays unchanged.
        // On success the popup that confirms the purchase is left open, and the caller has to
        // dismiss it with CloseAfterBuy.
        const Json buy = BuyButtonOf(partName);
        EXPECT_FALSE(buy.is_null()) << "no tile of " << partName;
        if (buy.is_null()) return 0;
        EXPECT_TRUE(buy["tappable"]) << partName;
        TapAt(buy);
        Run("step 1");
        const Json price = Element("BeforeBuy/Buy");
        EXPECT_FALSE(price.is_null()) << "no buy popup for " << partName;
        if (price.is_null()) return 0;
        // Read before the tap on the buy button, while the popup with the price is still up.
        const std::int64_t paid = std::stoll(std::string(price["text"]));
        Tap("BeforeBuy/Buy");
        Run("step 2");
        return paid;
    }
    void CloseAfterBuy() {
        EXPECT_FALSE(Element("AfterBuy/Ok").is_null()) << "the popup says the purchase went through";
        Tap("AfterBuy/Ok");
        Run("step 1");
    }
    // Asked anew from the state at each call, so a balance to compare with must be stored before
    // the purchase.
    std::int64_t Gold() { return State()["gold"]; }
    std::int64_t Premium() { return State()["premium"]; }
};

struct NewPlayerShop : ShopSession {
    NewPlayerShop() : ShopSession("new") {}
};

// One durable part of each type, a quantity of baits and a few lures: each paid once at its price, each shown on its
// tile, and the backend's balances and counts the same after a restart.
TEST_F(ShopSession, BuysOnePartOfEachTypeAndAQuantityAndTheBackendKeepsThemOverARestart) {
    OpenShop();
    struct Durable {
        const char* tab;
        const char* name;
    };
    const Durable durables[] = {{"Rods", "Meadow feeder rod"}, {"Reels", "Baitrunner reel"},
                                {"Lines", "Green braid"},      {"Hooks", "Wide gape hook"},
                                {"Floats", "Stick float"},     {"Boats", "Aluminium skiff"}};
    // The running balance expected: each price shown is taken off it, so a wrong charge shows at
    // the purchase that made it. The premium balance is expected to stay the same throughout.
    std::int64_t gold = Gold();
    const std::int64_t premium = Premium();
    for (const auto& [tab, name] : durables) {
        OpenTab(tab);
        ASSERT_EQ(TileText(name, "Bought/Mark/Text"), "") << name << " is owned already";
        const std::int64_t price = BuyFromTile(name);
        CloseAfterBuy();
        gold -= price;
        EXPECT_EQ(Gold(), gold) << name;
        EXPECT_EQ(TileText(name, "Bought/Mark/Text"), "Owned") << name << "'s tile shows it owned";
        EXPECT_FALSE(BuyButtonOf(name)["tappable"]) << "the owned mark takes the taps of " << name;
    }

    OpenTab("Baits");
    // Kept from before the popup opens: its text is the price for the default quantity, which the
    // price for 25 is compared with below.
    const Json buy = BuyButtonOf("Sweetcorn");
    TapAt(buy);
    Run("step 1");
    Tap("Quantities/Quantity1");
    Run("step 0.5");
    EXPECT_EQ(Element("Quantities/Quantity1/Amount")["text"], "25x");
    const std::int64_t price = std::stoll(std::string(Element("BeforeBuy/Buy")["text"]));
    EXPECT_GT(price, std::stoll(std::string(buy["text"]))) << "25 cost more than 10";
    Tap("BeforeBuy/Buy");
    Run("step 2");
    CloseAfterBuy();
    gold -= price;
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(TileText("Sweetcorn", "Quantity/Count"), "25");
    EXPECT_TRUE(BuyButtonOf("Sweetcorn")["tappable"]) << "baits stay buyable";

    OpenTab("Lures");
    // No quantity is chosen here, so the default one is bought, and the tile must count 10.
    gold -= BuyFromTile("Golden charm (low)");
    CloseAfterBuy();
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(TileText("Golden charm (low)", "Quantity/Count"), "10");
    EXPECT_EQ(Premium(), premium);
    EXPECT_EQ(State()["errors"], 0);

    Restart();
    Run("settle");
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(Premium(), premium);
    OpenShop();
    for (const auto& [tab, name] : durables) {
        OpenTab(tab);
        EXPECT_EQ(TileText(name, "Bought/Mark/Text"), "Owned") << name << " is still owned";
    }
    OpenTab("Baits");
    EXPECT_EQ(TileText("Sweetcorn", "Quantity/Count"), "25");
    OpenTab("Lures");
    EXPECT_EQ(TileText("Golden charm (low)", "Quantity/Count"), "10");
    EXPECT_EQ(State()["errors"], 0);
}

TEST_F(ShopSession, ADoubleTapOnBuyPaysOnce) {
    OpenShop();
    OpenTab("Rods");
    const std::int64_t gold = Gold();
    TapAt(BuyButtonOf("Oak carp rod"));
    Run("step 1");
    const std::int64_t price = std::stoll(std::string(Element("BeforeBuy/Buy")["text"]));
    // Taken once, so that both taps hit the same spot with no step between them, whatever the
    // first one does to the popup. With 500 gold and a price of 120, one payment leaves 380 and a
    // second would leave 260.
    const Json button = Element("BeforeBuy/Buy");
    TapAt(button);
    TapAt(button);
    Run("step 2");
    CloseAfterBuy();
    EXPECT_EQ(Gold(), gold - price);
    Restart();
    Run("settle");
    EXPECT_EQ(Gold(), gold - price);
}

// An exchange of premium currency for gold, and a pack: each paid once, with what it gives credited and kept.
TEST_F(ShopSession, AnExchangeAndAPackPayOnceAndGiveWhatTheyHold) {
    OpenShop();
    OpenTab("Coins");
    const std::int64_t gold = Gold(), premium = Premium();
    // Found by its price as well as its path, since the checks below rely on it costing 10.
    const Json exchange = WithText("Exchange20800001/Buy", "10").front();
    TapAt(exchange);
    Run("step 1");
    EXPECT_EQ(Element("Info/Amount")["text"], "x1000");
    Tap("BeforeBuy/Buy");
    Run("step 2");
    CloseAfterBuy();
    EXPECT_EQ(Gold(), gold + 1000);
    EXPECT_EQ(Premium(), premium - 10);

    OpenTab("Packs");
    const Json pack = Element("Pack1/Buy");
    ASSERT_FALSE(pack.is_null());
    const std::int64_t packPrice = std::stoll(std::string(pack["text"]));
    TapAt(pack);
    Run("step 1");
    EXPECT_FALSE(Element("Contents/ContentRow/Name").is_null()) << "the popup lists what the pack holds";
    Tap("BeforeBuy/Buy");
    Run("step 2");
    CloseAfterBuy();
    EXPECT_EQ(Premium(), premium - 10 - packPrice);
    // The pack's gold is not known here, so more than the exchange gave is enough; the exact sum
    // is noted afterwards for the check past the restart.
    EXPECT_GT(Gold(), gold + 1000) << "the pack's gold is credited";
    EXPECT_FALSE(Element("Pack1/Bought/Text").is_null()) << "the tile shows the pack bought";
    const std::int64_t goldAfter = Gold();

    Restart();
    Run("settle");
    EXPECT_EQ(Gold(), goldAfter);
    EXPECT_EQ(Premium(), premium - 10 - packPrice);
    OpenShop();
    EXPECT_FALSE(Element("Pack1/Bought/Text").is_null()) << "the pack stays bought for its offer's time";
    EXPECT_EQ(State()["errors"], 0);
}

// The free coins: the ad stand-in plays, the coins are credited, and the countdown to the next claim shows.
TEST_F(ShopSession, FreeCoinsArePaidAfterTheAdAndThenCountDown) {
    OpenShop();
    OpenTab("Coins");
    const std::int64_t gold = Gold();
    // The reward is read off the tile before claiming, so the test holds for whatever amount is
    // offered.
    const std::int64_t standard = std::stoll(std::string(Element("FreeCoins/Standard/Amount")["text"]));
    EXPECT_TRUE(Element("Claim/Timer/Time").is_null()) << "claimable: no countdown";
    Tap("FreeCoins/Claim/ClaimButton");
    Run("step 6");
    EXPECT_EQ(Gold(), gold + standard);
    const Json timer = Element("Claim/Timer/Time");
    ASSERT_FALSE(timer.is_null()) << "the countdown shows";
    // Looks for just the hours mark after a bold number, as the digits themselves change with
    // time.
    EXPECT_NE(std::string(timer["text"]).find("</b>h"), std::string::npos) << timer["text"];

    Tap("FreeCoins/Claim/ClaimButton");
    Run("step 6");
    EXPECT_EQ(Gold(), gold + standard) << "a claim during the countdown pays nothing";
    Restart();
    Run("settle");
    EXPECT_EQ(Gold(), gold + standard);
}

// A new player has too little premium currency for the largest exchange, and a level too low for the best rods: the
// first is refused with the not-enough-money popup, the second cannot be opened at all.
TEST_F(NewPlayerShop, IsRefusedWhenPoorAndCannotBuyWhatItsLevelLocks) {
    OpenShop();
    OpenTab("Coins");
    const std::int64_t gold = Gold(), premium = Premium();
    const Json biggest = WithText("Exchange20800004/Buy", "100").front();
    TapAt(biggest);
    Run("step 1");
    // Announced before the tap that causes it. The refusal still counts in the state's errors,
    // which is why the test ends by expecting 1 and not 0.
    ExpectError("PREMIUM_CURRENCY balance is below 100");
    Tap("BeforeBuy/Buy");
    Run("step 2");
    EXPECT_TRUE(HasLiveTemplate("screens/not-enough-money"));
    EXPECT_FALSE(HasLiveTemplate("VirtualShop_BuyItemPopup_Coins")) << "the buy popup closes";
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(Premium(), premium);
    // Closes the refusal popup first, so that the taps on the tab and the tile reach the shop.
    Tap("CloseButton");
    Run("step 1");

    OpenTab("Rods");
    EXPECT_EQ(TileText("Titan catfish rod", "RequiredLevel/Level"), "15");
    // The tap lands where the buy button is; with the level lock over it no popup may open, and no
    // further error may be logged.
    TapAt(BuyButtonOf("Titan catfish rod"));
    Run("step 1");
    EXPECT_FALSE(HasLiveTemplate("VirtualShop_BuyItemPopup_Rod")) << "the lock takes the tap";
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(State()["errors"], 1) << "the refusal alone";
}

}  // namespace
}  // namespace sw
