/*
 * Keeps dated entries for bought packs in a held record that is saved whole. A purchase writes the
 * pack's entry with its end time, and a query copies out the entries of the packs asked for. Ended
 * entries leave only through the update check, which a query runs before it searches.
 */
#include "core/persistence/PurchasedPacksCloudSaveData.h"

#include <algorithm>

#include "platform/scene/Engine.h"

namespace sw {

Task<> PurchasedPacksCloudSaveData::CheckForUpdate() {
    co_await RefreshFromCloud(defaultSave);
    const std::int64_t now = ToTicks(UtcNow());
    // The end itself counts as ended: an entry bought at tick 1000 with 500 left is kept at 1499
    // and dropped at 1500.
    const std::size_t dropped = std::erase_if(saveData.packPurchaseDetails, [now](const PackPurchaseDetails& entry) {
        return entry.purchaseExpirationDate <= now;
    });
    // A check that drops nothing writes nothing to the cloud.
    if (dropped > 0) co_await SaveData(saveData);
}

Task<std::map<std::int32_t, PackPurchaseDetails>> PurchasedPacksCloudSaveData::GetDataForPackIds(
    std::vector<std::int32_t> packIds) {
    // After the first query the record is checked every time, so that ended periods drop out.
    if (!IsUpdated() || queried || !IsLoaded()) co_await CheckForUpdate();
    std::map<std::int32_t, PackPurchaseDetails> found;
    for (const std::int32_t id : packIds) {
        if (found.contains(id)) continue;
        const auto entry = std::ranges::find(saveData.packPurchaseDetails, id, &PackPurchaseDetails::packId);
        if (entry != saveData.packPurchaseDetails.end()) found[id] = *entry;
    }
    lastCheckedPackIds = packIds;
    queried = true;
    co_return found;
}

Task<bool> PurchasedPacksCloudSaveData::SetPackBought(std::int32_t packId, TimeSpan timeToExpire) {
    co_await ReadBeforeChange(defaultSave);
    const std::int64_t now = ToTicks(UtcNow());
    saveData.lastPurchase = now;
    const PackPurchaseDetails details{packId, now, now + timeToExpire.count()};
    // Buying a pack again overwrites its entry, since a second one would stay hidden behind the
    // first, where the query's search stops.
    const auto entry = std::ranges::find(saveData.packPurchaseDetails, packId, &PackPurchaseDetails::packId);
    if (entry != saveData.packPurchaseDetails.end()) {
        *entry = details;
    } else {
        saveData.packPurchaseDetails.push_back(details);
    }
    co_await SaveData(saveData);
    co_return true;
}

}  // namespace sw
