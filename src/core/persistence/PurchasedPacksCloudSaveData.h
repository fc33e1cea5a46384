#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include <boost/describe.hpp>

#include "common/DateTime.h"
#include "core/persistence/CloudSaveData.h"

namespace sw {

// A bought pack, until the end of the offer period in which it was bought (ticks).
struct PackPurchaseDetails {
    std::int32_t packId = 0;
    std::int64_t purchaseDate = 0;
    std::int64_t purchaseExpirationDate = 0;

    bool operator==(const PackPurchaseDetails&) const = default;
};
BOOST_DESCRIBE_STRUCT(PackPurchaseDetails, (), (packId, purchaseDate, purchaseExpirationDate))

struct PurchasedPacksSaveData {
    std::int64_t lastPurchase = 0;  // ticks
    std::vector<PackPurchaseDetails> packPurchaseDetails;
};
BOOST_DESCRIBE_STRUCT(PurchasedPacksSaveData, (), (lastPurchase, packPurchaseDetails))

// The cloud-save record of the packs bought in their current offer period; entries whose period has ended are dropped
// (and the record saved) at the next query.
class PurchasedPacksCloudSaveData : public CloudSaveData<PurchasedPacksSaveData> {
public:
    PurchasedPacksSaveData defaultSave;
    std::vector<std::int32_t> lastCheckedPackIds;

    PurchasedPacksCloudSaveData(std::string cloudKey, PurchasedPacksSaveData defaultSave = {})
        : CloudSaveData(std::move(cloudKey)), defaultSave(std::move(defaultSave)) {}

    // The bought entries of those packs, first entry of each id.
    Task<std::map<std::int32_t, PackPurchaseDetails>> GetDataForPackIds(std::vector<std::int32_t> packIds);
    // Records a pack bought now, shown as bought for the offer time it had left.
    Task<bool> SetPackBought(std::int32_t packId, TimeSpan timeToExpire);
    Task<> CheckForUpdate();

    const PurchasedPacksSaveData& GetRecord() const { return saveData; }

private:
    bool queried = false;
};

}  // namespace sw
