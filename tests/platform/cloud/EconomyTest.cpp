/*
 * Exercises balances, inventory and purchases as a new player, against the real backend. The tests
 * read the state first, act, then read it again from the server, so that they compare changes and
 * not fixed starting amounts. Refusals are checked on both sides: the error that the client
 * reports, and balances or inventory that stay as they were. Purchases to try are looked up in the
 * configuration by their costs and rewards, except for one fixed id and one that does not exist.
 */
#include <httplib.h>

#include "CloudFixture.h"

namespace sw {
namespace {

using EconomyClient = CloudFixture;

// A missing currency fails the test but does not stop it; the -1 lets the caller go on to its own
// comparison.
std::int64_t BalanceOf(const std::vector<CurrencyBalance>& balances, std::string_view currency) {
    for (const CurrencyBalance& balance : balances) {
        if (balance.currencyId == currency) return balance.balance;
    }
    ADD_FAILURE() << "no balance of " << currency;
    return -1;
}

TEST_F(EconomyClient, ADecrementTakesZeroAndRefusesAnOverdraft) {
    Economy& economy = SignedIn().cloud->economy;
    const std::int64_t start = BalanceOf(Await(economy.GetBalances()), "CURRENCY");
    EXPECT_EQ(Await(economy.IncrementBalance("CURRENCY", 250)).balance, start + 250);
    EXPECT_EQ(Await(economy.DecrementBalance("CURRENCY", 0)).balance, start + 250);
    EXPECT_EQ(Await(economy.DecrementBalance("CURRENCY", 50)).balance, start + 200);

    // Asks for one more than there is: 250 added and 50 taken leave start + 200.
    const auto refused = AwaitError<CloudRequestFailed>(economy.DecrementBalance("CURRENCY", start + 201));
    EXPECT_EQ(refused.code, kEconomyCostsNotMet);
    EXPECT_EQ(BalanceOf(Await(economy.GetBalances()), "CURRENCY"), start + 200) << "a refusal changes nothing";
    EXPECT_EQ(AwaitError<CloudRequestFailed>(economy.IncrementBalance("NO_SUCH_CURRENCY", 1)).status, 404);
}

TEST_F(EconomyClient, TheInventoryComesInPagesWithEachInstancesData) {
    Economy& economy = SignedIn().cloud->economy;
    const PurchaseResult starter = Await(economy.MakeVirtualPurchase("999999999"));
    std::vector<std::string> granted;
    // A purchased item can stand for several instances, so their ids are joined into one list in
    // the order of the reply.
    for (const PurchasedItem& item : starter.rewards.inventory) {
        granted.insert(granted.end(), item.playersInventoryItemIds.begin(), item.playersInventoryItemIds.end());
    }
    ASSERT_EQ(granted.size(), 8u);

    const auto readAll = [&](int perPage, int* pages) {
        std::vector<InventoryItem> items;
        InventoryPage page = Await(economy.GetInventory(perPage));
        // The first page is fetched before the loop, so the count begins at 1 and grows with each
        // further fetch. Eight items at three a page come as 3, 3 and 2, which makes three pages.
        for (*pages = 1;; ++*pages) {
            EXPECT_LE(page.items.size(), static_cast<std::size_t>(perPage));
            items.insert(items.end(), page.items.begin(), page.items.end());
            if (!page.HasNext()) break;
            page = Await(economy.GetInventory(perPage, page.next));
        }
        return items;
    };
    int pages = 0;
    std::vector<InventoryItem> items = readAll(3, &pages);
    EXPECT_EQ(pages, 3);
    std::vector<std::string> read;
    for (const InventoryItem& item : items) {
        read.push_back(item.playersInventoryItemId);
        EXPECT_TRUE(item.instanceData.Empty()) << "a new instance has no data";
    }
    EXPECT_EQ(read, granted) << "every instance once, in the order granted";
    // Eight items fill a page of eight exactly. The page must then say that nothing follows, or an
    // empty second one would be counted.
    readAll(8, &pages);
    EXPECT_EQ(pages, 1);

    const InventoryItem updated = Await(economy.UpdateInventoryItem(granted[2], R"({"CurrentDurability": 12.5})"));
    // The data comes back without the space after the colon, so the text is compared in its
    // compact form.
    EXPECT_EQ(updated.instanceData.text, R"({"CurrentDurability":12.5})");
    Await(economy.DeleteInventoryItem(granted[0]));
    items = readAll(20, &pages);
    ASSERT_EQ(items.size(), 7u);
    // With the first instance deleted, the third moves from index 2 to index 1; the others keep
    // their order and the updated one its data.
    EXPECT_EQ(items[1].playersInventoryItemId, granted[2]);
    EXPECT_EQ(items[1].instanceData.text, R"({"CurrentDurability":12.5})");
    EXPECT_EQ(AwaitError<CloudRequestFailed>(economy.DeleteInventoryItem(granted[0])).status, 404);
    // A bare number is no object and is refused. No frame runs here, so the exception has to come
    // without waiting for an answer.
    EXPECT_THROW(Forget(economy.UpdateInventoryItem(granted[1], "12.5")), std::invalid_argument);
}

TEST_F(EconomyClient, APurchasePaysAndGrantsAtOnceAndKeepsItsCustomDataInOrder) {
    Device& device = SignedIn();
    Economy& economy = device.cloud->economy;
    const EconomyConfiguration configuration = Await(economy.SyncConfiguration());
    const auto balances = Await(economy.GetBalances());

    // A pack the new player can pay, that gives a currency and an item, with custom data of several members.
    const VirtualPurchaseDefinition* pack = nullptr;
    for (const VirtualPurchaseDefinition& purchase : configuration.virtualPurchases) {
        // Holds for an empty list of costs too, which is why the condition below asks for costs
        // separately.
        const bool affordable = std::ranges::all_of(purchase.costs, [&](const EconomyAmount& cost) {
            return cost.amount > 0 && cost.amount <= BalanceOf(balances, cost.id);
        });
        // Empty custom data is read as an empty object, since an empty text is not JSON. Two
        // members or more are needed for their order to mean anything.
        if (affordable && !purchase.costs.empty() && purchase.rewards.size() >= 2 &&
            JsonDocument(purchase.customData.text.empty() ? "{}" : purchase.customData.text).GetRoot().Size() >= 2) {
            // Points into the configuration, which has to stay alive and unchanged while the pack
            // is used.
            pack = &purchase;
            break;
        }
    }
    ASSERT_NE(pack, nullptr) << "the catalogue has such a pack";

    const PurchaseResult result = Await(economy.MakeVirtualPurchase(pack->id));
    EXPECT_EQ(result.id, pack->id);
    ASSERT_EQ(result.costs.size(), pack->costs.size());
    const auto after = Await(economy.GetBalances());
    for (const CurrencyBalance& balance : after) {
        // Rebuilds the balance from the one before: 500 with a cost of 200 and a gain of 50 must
        // become 350. A currency that the purchase does not touch must stay the same.
        std::int64_t expected = BalanceOf(balances, balance.currencyId);
        for (const EconomyAmount& cost : result.costs) expected -= cost.id == balance.currencyId ? cost.amount : 0;
        for (const EconomyAmount& gain : result.rewards.currencies) {
            expected += gain.id == balance.currencyId ? gain.amount : 0;
        }
        EXPECT_EQ(balance.balance, expected) << balance.currencyId;
    }
    ASSERT_FALSE(result.rewards.inventory.empty());
    const InventoryPage inventory = Await(economy.GetInventory(20));
    ASSERT_EQ(inventory.items.size(), 1u);
    EXPECT_EQ(inventory.items[0].playersInventoryItemId, result.rewards.inventory[0].playersInventoryItemIds.at(0));

    // The custom data reads as the backend wrote it, member by member.
    httplib::Client raw("127.0.0.1", std::stoi(backend->Url().substr(backend->Url().rfind(':') + 1)));
    const auto written =
        raw.Get("/cloud/economy/configuration", {{"Authorization", "Bearer " + device.cloud->GetAccessToken()}});
    ASSERT_TRUE(written);
    const JsonDocument document(written->body);
    for (std::size_t i = 0; i < document.GetRoot().Find("virtualPurchases")->Size(); ++i) {
        const JsonNode purchase = document.GetRoot().Find("virtualPurchases")->operator[](i);
        const JsonNode data = *purchase.Find("customData");
        if (purchase.Find("id")->AsText() != pack->id) continue;
        // The backend may write the custom data as a text or as JSON. A text is compared as it is,
        // anything else as its dump, and a change in the order of members would show.
        EXPECT_EQ(data.GetKind() == JsonNode::Kind::Text ? data.AsText() : data.Dump(), result.customData.text);
    }
    EXPECT_EQ(result.customData.text, pack->customData.text);
}

TEST_F(EconomyClient, APurchaseThePlayerCannotPayChangesNothing) {
    Economy& economy = SignedIn().cloud->economy;
    const auto before = Await(economy.GetBalances());
    const EconomyConfiguration configuration = Await(economy.SyncConfiguration());
    // One cost that is higher than the balance leaves no doubt about why the purchase is refused.
    const auto tooDear = std::ranges::find_if(configuration.virtualPurchases, [&](const VirtualPurchaseDefinition& p) {
        return p.costs.size() == 1 && p.costs[0].amount > BalanceOf(before, p.costs[0].id);
    });
    ASSERT_NE(tooDear, configuration.virtualPurchases.end());
    EXPECT_EQ(AwaitError<CloudRequestFailed>(economy.MakeVirtualPurchase(tooDear->id)).code, kEconomyCostsNotMet);
    const auto after = Await(economy.GetBalances());
    for (const CurrencyBalance& balance : after) EXPECT_EQ(balance.balance, BalanceOf(before, balance.currencyId));
    // An empty inventory shows that the refused purchase did not grant its items either.
    EXPECT_TRUE(Await(economy.GetInventory(20)).items.empty());
    EXPECT_EQ(AwaitError<CloudRequestFailed>(economy.MakeVirtualPurchase("no-such-purchase")).status, 404);
}

}  // namespace
}  // namespace sw
