/*
 * Works out which packs the shop offers now and fills the shop's pages with costs and rewards from
 * VirtualShopManager's lookup, which therefore has to be built before a page is initialized. For
 * packs, the page asks the pack list, which waits for the current competition and the player's
 * first login, builds the ordered offers, then marks them as bought or not and sets their time
 * left. The page splits the result into competition and daily offers and prices them last. The
 * first login date travels between those steps in a member of the list.
 */
#include "economy/shop/VirtualShopPages.h"

#include <fmt/format.h>

#include "core/data/PlayerSO.h"
#include "core/persistence/PlayerCloudRecords.h"
#include "economy/shop/CloudSaveItemsParser.h"
#include "economy/shop/VirtualShopManager.h"
#include "platform/data/DataLibrary.h"
#include "platform/scene/Engine.h"
#include "platform/strings/StringTables.h"
#include "services/GameServerApi.h"

namespace sw {
namespace {

// Unset references are dropped here, so callers can use the returned pointers without a null
// check; the order of the list is kept.
std::vector<VirtualShopPackSO*> Copy(const PackList& list) {
    std::vector<VirtualShopPackSO*> packs;
    for (const DataRef<VirtualShopPackSO>& pack : list.packs) {
        if (pack) packs.push_back(pack.Get());
    }
    return packs;
}

// A span of 24 hours counted from the first login, not a calendar day.
constexpr TimeSpan kDay = std::chrono::duration_cast<TimeSpan>(std::chrono::days{1});

}  // namespace

// The record is made at first use, not with the asset, because its cloud key is a data field that
// can be filled after construction. The list owns the record, so the reference is good only as
// long as the list lives.
PurchasedPacksCloudSaveData& VirtualShopPackListSO::GetPurchasedPacksCloudSaveData() {
    if (!purchasedPacksCloudSaveData) {
        purchasedPacksCloudSaveData = std::make_unique<PurchasedPacksCloudSaveData>(purchasedPacksCloudKey);
    }
    return *purchasedPacksCloudSaveData;
}

std::vector<VirtualShopPackSO*> VirtualShopPackListSO::GetPacksForCompetitionNew(
    const CompetitionBaseSO* competition) const {
    for (const CompetitionPackNew& entry : competitionNewPacksDictionary) {
        // Without the test for null, a null competition would match an entry whose own reference
        // is unset. The first match returns, so a second entry for the same competition is not
        // reached.
        if (competition && entry.competitionBaseSO.Get() == competition) return Copy(entry.packs);
    }
    return {};
}

std::vector<VirtualShopPackSO*> VirtualShopPackListSO::GetPacksForCompetition(const CompetitionBaseSO* competition,
                                                                              int daysFromCompetitionStart) const {
    for (const CompetitionPack& entry : competitionPacksDictionary) {
        if (competition && entry.competitionBaseSO.Get() == competition && entry.day == daysFromCompetitionStart) {
            return Copy(entry.packs);
        }
    }
    return {};
}

std::vector<VirtualShopPackSO*> VirtualShopPackListSO::GetPacksForDay() const {
    // An empty table has to leave here, since its size is the divisor below.
    if (dayPack.empty()) return {};
    const auto today = std::chrono::floor<std::chrono::days>(UtcNow());
    const std::chrono::year_month_day date{today};
    // The difference is 0 on 1 January, hence the added 1. With 7 entries, 1 February is day 32
    // and picks key 32 % 7 = 4, and 7 January picks key 0. The keys must run from 0 to n - 1
    // without gaps: a day whose key is absent gets no packs.
    const int dayOfYear =
        static_cast<int>((today - std::chrono::sys_days{date.year() / 1 / 1}).count()) + 1;  // 1 to 366
    const PackList* list = dayPack.Find(dayOfYear % static_cast<int>(dayPack.size()));
    return list ? Copy(*list) : std::vector<VirtualShopPackSO*>{};
}

// Competition packs come first, then the day's. The states carry only the type and the
// competition's name; the bought flag and the time left are placeholders until GetPacksState sets
// them.
std::vector<VirtualShopPackListSO::OfferedPack> VirtualShopPackListSO::GetShopPackListSO(
    const CompetitionBaseSO* currentCompetition, DateTime firstLogin) const {
    std::vector<OfferedPack> offered;
    const TimeSpan elapsed = UtcNow() - firstLogin;
    // A null competition yields no packs, so the body, which reads the competition's name, does
    // not run for it.
    for (VirtualShopPackSO* pack : GetPacksForCompetitionNew(currentCompetition)) {
        offered.push_back({pack,
                           {false, TimeSpan{0}, PackType::CompetitionOffer,
                            StringTables::Current().Get(currentCompetition->competitionData.competitionName)}});
    }
    const std::vector<VirtualShopPackSO*> day = GetPacksForDay();
    for (std::size_t i = 0; i < day.size(); ++i) {
        // The starter pack takes the place of the day's first pack, so a day without packs shows
        // no starter pack either. For a first login at 18:00, it is offered until 18:00 the next
        // day, after which the day's first pack returns.
        if (i == 0 && elapsed < kDay && starterPack) {
            offered.push_back({starterPack.Get(), {false, TimeSpan{0}, PackType::StarterPack, {}}});
        } else {
            offered.push_back({day[i], {false, TimeSpan{0}, PackType::ShopItemOffer, {}}});
        }
    }
    return offered;
}

// Turns the callback request into a task. An error becomes an empty result instead of a failed
// task, which lets the day's packs be offered without a competition. Both callbacks share
// ownership of the source, since they may run after this function has returned.
Task<std::optional<CompetitionViewModel>> VirtualShopPackListSO::WaitForCompetitionDataAsync() {
    auto source = std::make_shared<TaskSource<std::optional<CompetitionViewModel>>>();
    CompetitionsApiService::GetCurrentCompetitionData(
        [source](const std::optional<CompetitionViewModel>& model) { source->SetResult(model); },
        [source](const RequestError&) { source->SetResult(std::nullopt); }, true);
    return source->GetTask();
}

Task<std::vector<VirtualShopPackListSO::OfferedPack>> VirtualShopPackListSO::GetShopPackListSOWithState() {
    Task<std::optional<CompetitionViewModel>> competitionTask = WaitForCompetitionDataAsync();
    Task<DateTime> firstLoginTask = PlayerCloudRecords::Of(*player).playerCloudSaveData.RequestFirstLoginDate();
    const std::optional<CompetitionViewModel> competition = co_await competitionTask;
    // Must be stored before GetPacksState runs, which reads the member to time the starter pack. A
    // failed read is not caught here and fails the whole task, unlike a failed competition
    // request.
    firstLoginDate = co_await firstLoginTask;
    const CompetitionBaseSO* current = competition && competitionsDataSO
                                           ? competitionsDataSO->GetCompetitionByServicesId(competition->UnityId)
                                           : nullptr;
    std::optional<DateTime> end;
    if (competition) end = competition->EndDateUtc;
    co_return co_await GetPacksState(GetShopPackListSO(current, firstLoginDate), end);
}

// The bought flags come from a single request for all ids, and one reading of the clock after it
// serves all offers, so their times agree with each other.
Task<std::vector<VirtualShopPackListSO::OfferedPack>> VirtualShopPackListSO::GetPacksState(
    std::vector<OfferedPack> offeredPacks, std::optional<DateTime> competitionEndDate) {
    std::vector<std::int32_t> ids;
    for (const auto& [pack, state] : offeredPacks) ids.push_back(pack->economyId);
    const auto bought = co_await GetPurchasedPacksCloudSaveData().GetDataForPackIds(ids);
    const DateTime now = UtcNow();
    // At 21:30 UTC this is 2 h 30 min; at exactly midnight it is a full 24 hours, not zero.
    const TimeSpan untilMidnight = (std::chrono::floor<std::chrono::days>(now) + std::chrono::days{1}) - now;
    const TimeSpan untilCompetitionEnd = competitionEndDate ? *competitionEndDate - now : TimeSpan{0};
    for (auto& [pack, state] : offeredPacks) {
        state.isBought = bought.contains(pack->economyId);
        switch (state.packType) {
            case PackType::ShopItemOffer: state.timeToExpire = untilMidnight; break;
            case PackType::CompetitionOffer: state.timeToExpire = untilCompetitionEnd; break;
            // With a first login 10 hours ago this is -10 h + 24 h = 14 h.
            case PackType::StarterPack: state.timeToExpire = (firstLoginDate - now) + kDay; break;
        }
    }
    co_return offeredPacks;
}

void VirtualShopPageSO::Initialize() {
    const VirtualShopManager& shop = *VirtualShopManager::instance();
    for (VirtualPurchaseData& offer : offersData) {
        // Cleared first so that a repeated call does not append a second set. Entry i of costs and
        // of rewards belongs to entry i of purchaseIds. If an id throws, this offer stays partly
        // filled and the later ones keep what they had.
        offer.costs.clear();
        offer.rewards.clear();
        for (const std::int32_t id : offer.purchaseIds) {
            const VirtualShopManager::Transaction& transaction = shop.GetTransaction(id);
            offer.costs.push_back(transaction.costs);
            offer.rewards.push_back(transaction.rewards);
        }
    }
}

VirtualPurchaseData VirtualShopPageSO::GetPurchaseDataForItemId(int itemId) const {
    for (const VirtualPurchaseData& offer : offersData) {
        if (offer.partSO && offer.partSO->itemId == itemId) return offer;
    }
    return {};
}

std::string VirtualShopPageSO::ToString() const {
    std::string text;
    for (std::size_t i = 0; i < offersData.size(); ++i) {
        const VirtualPurchaseData& offer = offersData[i];
        // Shows only the first purchase's items, although the line counts all purchase ids; before
        // Initialize has filled the lists it gives an empty text.
        const auto list = [](const std::vector<std::vector<ItemAndAmountSpec>>& lists) {
            std::string items;
            if (lists.empty()) return items;
            // The sw:: qualifier is needed: inside this class a plain ToString would find the
            // member, which takes no arguments.
            for (const ItemAndAmountSpec& item : lists.front())
                items += (items.empty() ? "" : ", ") + sw::ToString(item);
            return items;
        };
        text += fmt::format("[{}] Part name {} | Purchases Id count {} | Cost {} | Reward {}\n", i,
                            offer.partSO ? offer.partSO->GetKey() : "", offer.purchaseIds.size(), list(offer.costs),
                            list(offer.rewards));
    }
    return text;
}

void VirtualShopPageCurrencySO::Initialize() {
    const VirtualShopManager& shop = *VirtualShopManager::instance();
    for (VirtualPurchaseCurrencyData& offer : offersData) {
        const VirtualShopManager::Transaction& transaction = shop.GetTransaction(offer.purchaseId);
        offer.costs = transaction.costs;
        offer.rewards = transaction.rewards;
    }
}

Task<> VirtualShopPagePacksSO::Initialize() {
    // Awaited before the lists are cleared, so the previous offers stay in place during the wait
    // and also if it fails.
    const auto offered = co_await packListSO->GetShopPackListSOWithState();
    competitionOffersData.clear();
    dailyOffersData.clear();
    for (const auto& [pack, state] : offered) {
        VirtualPurchasePackData data{
            pack->economyId,    state.isBought,         state.packType, state.typeDetails,
            state.timeToExpire, pack->packIconTemplate, pack->packName, pack->vipPointsForPurchase};
        (state.packType == PackType::CompetitionOffer ? competitionOffersData : dailyOffersData).push_back(data);
    }
    const VirtualShopManager& shop = *VirtualShopManager::instance();
    for (auto* list : {&competitionOffersData, &dailyOffersData}) {
        for (VirtualPurchasePackData& offer : *list) {
            const VirtualShopManager::Transaction& transaction = shop.GetTransaction(offer.purchaseId);
            offer.costs = transaction.costs;
            offer.rewards = transaction.rewards;
        }
    }
}

void RegisterShopKinds(DataLibrary& library) {
    library.RegisterKind<VirtualShopPackSO>("shop/packs");
    library.RegisterKind<VirtualShopPackListSO>("shop/pack-list");
    library.RegisterKind<VirtualShopPageSO>("shop/pages");
    library.RegisterKind<VirtualShopPageCurrencySO>("shop/pages/currency");
    library.RegisterKind<VirtualShopPagePacksSO>("shop/pages/packs");
}

}  // namespace sw
