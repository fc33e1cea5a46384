/*
 * Buys through the cloud economy, keeps a table of each purchase's costs and rewards, and passes
 * bought goods to the player's records. The three click handlers share one order: purchase, stop
 * if it failed, read the balances again, store any goods, then raise OnPurchaseCompleted. Once the
 * purchase is accepted, a failed refresh or a failed count save is logged and does not turn the
 * result into false. The table comes from Initialize, which has to finish before GetTransaction
 * can answer.
 */
#include "economy/shop/VirtualShopManager.h"

#include <charconv>

#include <fmt/format.h>

#include "common/Log.h"
#include "economy/PlayerBalancesManager.h"
#include "economy/PlayerInventoryManager.h"
#include "economy/shop/CloudSaveItemsParser.h"
#include "platform/cloud/CloudServices.h"

namespace sw {
namespace {

// The whole text must be one number that fits. "104x" is refused because parsing stops before the
// end, and so are an empty text, a leading space or plus sign, and a value beyond 64 bits.
std::optional<std::int64_t> Number(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Both ends belong to the range. An id that is not a number, such as "DAILY_QUEST_REWARD", lies in
// none.
bool InRange(std::string_view id, std::int64_t first, std::int64_t last) {
    const std::optional<std::int64_t> number = Number(id);
    return number && *number >= first && *number <= last;
}

// Bait and lure purchases describe their goods only in custom data, as a single part: {"id":
// 10400001, "amount": 5} gives one entry "10400001" with 5. Other purchases list the economy's own
// rewards, and packs add the custom ones after them.
std::vector<ItemAndAmountSpec> RewardsOf(const VirtualPurchaseDefinition& purchase) {
    if (VirtualShopManager::IsBaitPurchase(purchase.id) || VirtualShopManager::IsLurePurchase(purchase.id)) {
        if (purchase.customData.Empty()) return {};
        return CloudSaveItemsParser::ParseCloudSaveItems(
            FromJson<EquipmentPartSaveData>(purchase.customData.text, JsonMode::Plain));
    }
    std::vector<ItemAndAmountSpec> rewards = CloudSaveItemsParser::ParseEconomyItems(purchase.rewards);
    if (VirtualShopManager::IsPackPurchase(purchase.id)) {
        for (const auto& [item, type] : CloudSaveItemsParser::ParseCustomCloudSave(purchase.customData.text)) {
            rewards.push_back(item);
        }
    }
    return rewards;
}

// Throws for text that is not a number; OnPurchaseClicked calls it inside a try, so the purchase
// still counts as made.
int ParseInt(const std::string& text) {
    const std::optional<std::int64_t> number = Number(text);
    if (!number) throw std::invalid_argument("The item id " + text + " is not a number");
    return static_cast<int>(*number);
}

}  // namespace

// These three ranges hold purchase ids, not the ids of the items received: purchase 20400001 is a
// bait purchase, while a bait inside a pack is recognized by an item id from 10400000 to 10499999.
bool VirtualShopManager::IsBaitPurchase(std::string_view purchaseId) { return InRange(purchaseId, 20400000, 20499999); }
bool VirtualShopManager::IsLurePurchase(std::string_view purchaseId) { return InRange(purchaseId, 20600000, 20799999); }
bool VirtualShopManager::IsPackPurchase(std::string_view purchaseId) { return InRange(purchaseId, 20900000, 20999999); }

// An entry that matches but carries no instance ids is passed over and the search goes on; the
// result is empty when none has one.
std::string FirstInstanceId(const PurchaseResult& result, std::string_view itemId) {
    for (const PurchasedItem& item : result.rewards.inventory) {
        if (item.id == itemId && !item.playersInventoryItemIds.empty()) return item.playersInventoryItemIds.front();
    }
    return {};
}

// The stored list changes only after the sync succeeds. An exception from the sync reaches the
// caller, and the table stays as it was.
Task<> VirtualShopManager::Initialize() {
    const EconomyConfiguration configuration = co_await Cloud().economy.SyncConfiguration();
    virtualPurchases = configuration.virtualPurchases;
    InitializeVirtualPurchaseLookup();
}

void VirtualShopManager::InitializeVirtualPurchaseLookup() {
    if (!virtualPurchases) return;
    // Starts a fresh table, so purchases gone from the configuration vanish with it. References
    // handed out earlier by GetTransaction do not outlive this. If an id occurs twice, the later
    // definition wins.
    virtualPurchaseTransactions.emplace();
    for (const VirtualPurchaseDefinition& purchase : *virtualPurchases) {
        (*virtualPurchaseTransactions)[purchase.id] =
            Transaction{CloudSaveItemsParser::ParseEconomyItems(purchase.costs), RewardsOf(purchase)};
    }
}

// The table is keyed by the id's decimal text, hence the conversion. It throws out_of_range both
// before the table exists and for an unknown id, with different messages.
const VirtualShopManager::Transaction& VirtualShopManager::GetTransaction(std::int32_t purchaseId) const {
    if (!virtualPurchaseTransactions) throw std::out_of_range("The shop's purchases are not known yet");
    const auto found = virtualPurchaseTransactions->find(std::to_string(purchaseId));
    if (found == virtualPurchaseTransactions->end()) {
        throw std::out_of_range(fmt::format("The purchase {} is not in the economy's configuration", purchaseId));
    }
    return found->second;
}

// Turns every standard exception into an empty result, so callers need a single test: no result
// means nothing was confirmed and nothing may be handed out.
Task<std::optional<PurchaseResult>> VirtualShopManager::MakeVirtualPurchaseAsync(std::string virtualPurchaseId) {
    try {
        co_return co_await Cloud().economy.MakeVirtualPurchase(virtualPurchaseId);
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    co_return std::nullopt;
}

// The player has already paid when this runs, so a failure is only logged and the delivery of the
// goods goes on.
Task<> VirtualShopManager::RefreshBalancesAfterPurchase() {
    try {
        co_await PlayerBalancesManager::instance()->RefreshBalances();
    } catch (const std::exception& error) {
        Log::Warning("The balances were not read again after a purchase: {}", error.what());
    }
}

// Contains the failure of one count, so that the loop over a pack's rewards reaches the remaining
// ones.
Task<> VirtualShopManager::Route(Task<bool> step, std::string what) {
    try {
        co_await step;
    } catch (const std::exception& error) {
        Log::Error("The purchase went through, but {} was not saved: {}", what, error.what());
    }
}

Task<bool> VirtualShopManager::OnPurchaseClicked(VirtualPurchaseData data, int purchaseId) {
    // Despite its name, purchaseId is an index into the offer's buy options. With purchaseIds
    // {20400001, 20400002}, a value of 1 buys "20400002". An index outside the list ends here,
    // before anything is bought.
    if (purchaseId < 0 || purchaseId >= static_cast<int>(data.purchaseIds.size())) co_return false;
    const std::optional<PurchaseResult> result =
        co_await MakeVirtualPurchaseAsync(std::to_string(data.purchaseIds[purchaseId]));
    if (!result) co_return false;
    co_await RefreshBalancesAfterPurchase();
    PlayerInventoryManager* inventory = PlayerInventoryManager::instance();
    if (data.cloudSaveItem) {
        const PartType partType = data.GetPartType();
        // The rewards are kept in a separate list from the purchase ids and may be shorter, so the
        // index is checked against it again and the option's own list must not be empty.
        if ((partType == PartType::Bait || partType == PartType::Lure) && purchaseId < int(data.rewards.size()) &&
            !data.rewards[purchaseId].empty()) {
            const ItemAndAmountSpec reward = data.rewards[purchaseId].front();
            const auto& record =
                partType == PartType::Bait ? inventory->baitsCloudSaveData : inventory->luresCloudSaveData;
            try {
                co_await record->ChangePartAmount(ParseInt(reward.id), static_cast<int>(reward.amount));
            } catch (const std::exception& error) {
                Log::Error("The purchase went through, but the count of {} was not saved: {}", reward.id, error.what());
            }
            // GetPartType answers Rod when no part is set, so reaching this point as Bait or Lure
            // means there is a part to read the methods from.
            FishingEquipmentPartSO* part = data.partSO.Get();
            inventory->playerEquipment->OnEquipmentStateChanged.Raise(part, partType, part->availableFishingMethods);
        }
    } else if (!result->rewards.inventory.empty()) {
        // An offer sells one part, so only the first inventory entry is added.
        const PurchasedItem& item = result->rewards.inventory.front();
        inventory->AddItem(item.id, item.playersInventoryItemIds.empty() ? "" : item.playersInventoryItemIds.front());
    }
    OnPurchaseCompleted.Raise();
    co_return true;
}

Task<bool> VirtualShopManager::OnPackPurchaseClicked(VirtualPurchasePackData data) {
    const std::optional<PurchaseResult> result = co_await MakeVirtualPurchaseAsync(std::to_string(data.purchaseId));
    if (!result) co_return false;
    co_await RefreshBalancesAfterPurchase();
    PlayerInventoryManager* inventory = PlayerInventoryManager::instance();
    for (const ItemAndAmountSpec& reward : data.rewards) {
        const std::optional<std::int64_t> id = Number(reward.id);
        // Numeric ids mark the goods to store. A currency id or "SKILLS_CARDS_TECHNICAL" gives no
        // number and is skipped.
        if (!id) continue;  // currencies came with the purchase; ranking points and skill cards are only shown
        const int amount = static_cast<int>(reward.amount);
        // Item 10400001 with amount 20 raises a bait count by 20, and 10600001 goes to the lures.
        // Any other number is treated as equipment and enters the inventory with the instance id
        // from the purchase result.
        if (*id >= 10400000 && *id <= 10499999) {
            co_await Route(inventory->baitsCloudSaveData->ChangePartAmount(static_cast<int>(*id), amount),
                           "the count of " + reward.id);
        } else if (*id >= 10600000 && *id <= 10799999) {
            co_await Route(inventory->luresCloudSaveData->ChangePartAmount(static_cast<int>(*id), amount),
                           "the count of " + reward.id);
        } else {
            inventory->AddItem(reward.id, FirstInstanceId(*result, reward.id));
        }
    }
    OnPurchaseCompleted.Raise();
    co_return true;
}

// The economy makes the exchange itself, so reading the balances again is all that is left; the
// inventory is not involved.
Task<bool> VirtualShopManager::OnCurrencyPurchaseClicked(VirtualPurchaseCurrencyData data) {
    const std::optional<PurchaseResult> result = co_await MakeVirtualPurchaseAsync(std::to_string(data.purchaseId));
    if (!result) co_return false;
    co_await RefreshBalancesAfterPurchase();
    OnPurchaseCompleted.Raise();
    co_return true;
}

std::string VirtualShopManager::GetSpecialPurchaseId(SPECIAL_PURCHASE_TYPES specialPurchaseType) {
    switch (specialPurchaseType) {
        case SPECIAL_PURCHASE_TYPES::INITIAL_PURCHASE: return INITIAL_PURCHASE_ID;
        case SPECIAL_PURCHASE_TYPES::STARTER_BOAT: return STARTER_BOAT_PURCHASE_ID;
        case SPECIAL_PURCHASE_TYPES::VIP_BOAT: return VIP_BOAT_PURCHASE_ID;
    }
    // Reached only by a value outside the named types; MakeSpecialPurchaseAsync takes the empty id
    // as a reason to stop before buying.
    return {};
}

Task<> VirtualShopManager::MakeSpecialPurchaseAsync(SPECIAL_PURCHASE_TYPES specialPurchaseType) {
    const std::string id = GetSpecialPurchaseId(specialPurchaseType);
    if (id.empty()) co_return;
    const std::optional<PurchaseResult> result = co_await MakeVirtualPurchaseAsync(id);
    if (!result) co_return;
    PlayerInventoryManager* inventory = PlayerInventoryManager::instance();
    // Adds every inventory item of the result, unlike an equipment offer. The balances are not
    // read again and OnPurchaseCompleted is not raised on this path.
    for (const PurchasedItem& item : result->rewards.inventory) {
        inventory->AddItem(item.id, item.playersInventoryItemIds.empty() ? "" : item.playersInventoryItemIds.front());
    }
}

// Reads the type and methods from digit positions, counted from 0. In "10400001", positions 1 and
// 2 give 04, so type number 4, and position 3 is 0, so Coarse; "10410001" would give Spin.
VirtualShopManager::IdResolver::IdResolver(std::string_view id) {
    // Tests the length before the character, so an id that is too short or has letters there
    // leaves partType at its initial value.
    const auto digit = [&](std::size_t at) { return at < id.size() && id[at] >= '0' && id[at] <= '9'; };
    if (digit(1) && digit(2)) partType = ItemId{(id[1] - '0') * 10 + (id[2] - '0'), 0}.GetPartType();
    if (id.size() > 3) {
        switch (id[3]) {
            case '0': fishingMethods = {FishingMethod::Coarse}; break;
            case '1': fishingMethods = {FishingMethod::Spin}; break;
            case '2': fishingMethods = {FishingMethod::Coarse, FishingMethod::Spin}; break;
            default: break;
        }
    }
}

}  // namespace sw
