#pragma once

#include <string>
#include <vector>

#include "common/AssetKey.h"
#include "core/data/GameFishingEquipmentSO.h"

namespace sw {

// How a pack is offered: the starter pack, a day pack, or a pack of the current competition.
enum class PackType : std::int32_t { StarterPack = 0, ShopItemOffer = 1, CompetitionOffer = 2 };
BOOST_DESCRIBE_ENUM(PackType, StarterPack, ShopItemOffer, CompetitionOffer)

// An equipment offer: one part with a purchase id per buy option; baits and lures are sold as counts.
struct VirtualPurchaseData {
    DataRef<FishingEquipmentPartSO> partSO;
    std::vector<std::int32_t> purchaseIds;
    bool cloudSaveItem = false;
    std::vector<std::vector<ItemAndAmountSpec>> costs;    // live, one list per option
    std::vector<std::vector<ItemAndAmountSpec>> rewards;  // live, one list per option

    PartType GetPartType() const { return partSO ? partSO->partType : PartType::Rod; }
};
BOOST_DESCRIBE_STRUCT(VirtualPurchaseData, (), (partSO, purchaseIds, cloudSaveItem))

// An exchange of one currency for another.
struct VirtualPurchaseCurrencyData {
    std::int32_t purchaseId = 0;
    std::vector<ItemAndAmountSpec> costs;    // live
    std::vector<ItemAndAmountSpec> rewards;  // live
};
BOOST_DESCRIBE_STRUCT(VirtualPurchaseCurrencyData, (), (purchaseId))

// A pack as offered now.
struct VirtualPurchasePackData {
    std::int32_t purchaseId = 0;
    bool bought = false;
    PackType packType = PackType::ShopItemOffer;
    std::string packDescriptionDetails;
    TimeSpan timeToExpire{0};
    AssetReference packIconTemplate;
    LocalizedText packName;
    std::int32_t vipPointsReward = 0;
    std::vector<ItemAndAmountSpec> costs;
    std::vector<ItemAndAmountSpec> rewards;
};

}  // namespace sw
