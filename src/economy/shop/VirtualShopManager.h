#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/util/Singleton.h"
#include "economy/shop/ShopOffers.h"
#include "platform/async/Event.h"
#include "platform/cloud/Economy.h"

namespace sw {

// Everything bought with the two currencies is a virtual purchase of the economy, done atomically on the backend.
// This manager syncs the economy's configuration at start-up, keeps a lookup from purchase id to costs and rewards
// for the shop pages, runs the shop's purchases (an equipment offer, a pack, a currency exchange) and the special
// grants, and routes what a purchase gave into the client: balances read again, durable parts added to the player's
// equipment, bait and lure counts raised in their records.
//
// Once a purchase went through, it reports success: a later step that fails (the balances' refresh, a count's save)
// is logged and the remaining rewards are still routed.
class VirtualShopManager : public Singleton<VirtualShopManager> {
public:
    enum class SPECIAL_PURCHASE_TYPES : std::int32_t { INITIAL_PURCHASE = 0, STARTER_BOAT = 1, VIP_BOAT = 2 };
    static constexpr const char* INITIAL_PURCHASE_ID = "999999999";
    static constexpr const char* STARTER_BOAT_PURCHASE_ID = "20920000";
    static constexpr const char* VIP_BOAT_PURCHASE_ID = "20920007";
    static constexpr std::int32_t k_EconomyPurchaseCostsNotMetStatusCode = 10504;

    struct Transaction {
        std::vector<ItemAndAmountSpec> costs;
        std::vector<ItemAndAmountSpec> rewards;
    };

    // An item id read for its part type (its second and third digits) and its methods (its fourth: 0 coarse, 1 spin,
    // 2 both). No flow of the shop needs it.
    struct IdResolver {
        explicit IdResolver(std::string_view id);
        std::optional<PartType> partType;  // none for an id too short or a code that names no part type
        std::vector<FishingMethod> fishingMethods;
    };
    // An economy item definition with its id read.
    struct InventoryItemCustomDefinition {
        explicit InventoryItemCustomDefinition(InventoryItemDefinition inventoryItemDefinition)
            : definition(std::move(inventoryItemDefinition)), idResolver(definition.id) {}
        InventoryItemDefinition definition;
        IdResolver idResolver;
    };

    Event<> OnPurchaseCompleted;  // after each successful shop purchase, not after special grants
    // Purchase id to costs and rewards; absent until Initialize ran.
    std::optional<std::map<std::string, Transaction>> virtualPurchaseTransactions;
    std::optional<std::vector<VirtualPurchaseDefinition>> virtualPurchases;

    // Syncs the configuration and builds the lookup. A failed sync fails the task.
    Task<> Initialize();
    void InitializeVirtualPurchaseLookup();
    // The costs and rewards of a purchase id; throws std::out_of_range for an id the lookup lacks.
    const Transaction& GetTransaction(std::int32_t purchaseId) const;

    // The shop's purchases; true when the purchase went through.
    Task<bool> OnPurchaseClicked(VirtualPurchaseData virtualPurchaseData, int purchaseId);
    Task<bool> OnPackPurchaseClicked(VirtualPurchasePackData virtualPurchaseData);
    Task<bool> OnCurrencyPurchaseClicked(VirtualPurchaseCurrencyData virtualPurchaseData);
    // Grants a special purchase and adds the durable parts it gave.
    Task<> MakeSpecialPurchaseAsync(SPECIAL_PURCHASE_TYPES specialPurchaseType);
    static std::string GetSpecialPurchaseId(SPECIAL_PURCHASE_TYPES specialPurchaseType);
    // The purchase itself. Every failure, the costs-not-met refusal included, is logged and gives no result.
    Task<std::optional<PurchaseResult>> MakeVirtualPurchaseAsync(std::string virtualPurchaseId);

    // How a purchase id's rewards are read: a bait or lure offer, a pack, or the economy's rewards.
    static bool IsBaitPurchase(std::string_view purchaseId);
    static bool IsLurePurchase(std::string_view purchaseId);
    static bool IsPackPurchase(std::string_view purchaseId);

private:
    // The balances' refresh after a purchase; a failure is logged.
    static Task<> RefreshBalancesAfterPurchase();
    // A step of routing that must not stop the others; a failure is logged.
    static Task<> Route(Task<bool> step, std::string what);
};

// The economy's first instance id of an item that a purchase gave; empty when it gave none.
std::string FirstInstanceId(const PurchaseResult& result, std::string_view itemId);

}  // namespace sw
