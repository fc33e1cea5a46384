#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/data/CompetitionsDataSO.h"
#include "core/persistence/PurchasedPacksCloudSaveData.h"
#include "economy/shop/ShopOffers.h"
#include "protocol/GameServerModels.h"

namespace sw {

class DataLibrary;
class PlayerSO;

// One pack: its purchase, its picture and name, and the VIP points that buying it gives.
class VirtualShopPackSO : public DataAsset {
public:
    std::int32_t economyId = 0;
    AssetReference packIconTemplate;
    LocalizedText packName;
    std::int32_t vipPointsForPurchase = 0;
};
BOOST_DESCRIBE_STRUCT(VirtualShopPackSO, (DataAsset), (economyId, packIconTemplate, packName, vipPointsForPurchase))

struct PackList {
    std::vector<DataRef<VirtualShopPackSO>> packs;
};
BOOST_DESCRIBE_STRUCT(PackList, (), (packs))

// The packs of one day of a competition, in the older table; looked up by competition asset and day.
struct CompetitionPack {
    DataRef<CompetitionBaseSO> competitionBaseSO;
    std::int32_t day = 0;
    PackList packs;
};
BOOST_DESCRIBE_STRUCT(CompetitionPack, (), (competitionBaseSO, day, packs))

// The packs of one competition; looked up by competition asset.
struct CompetitionPackNew {
    DataRef<CompetitionBaseSO> competitionBaseSO;
    PackList packs;
};
BOOST_DESCRIBE_STRUCT(CompetitionPackNew, (), (competitionBaseSO, packs))

class DayPackDictionary : public SerializableDictionary<std::int32_t, PackList> {};

// What an offered pack is now.
struct PackStateData {
    bool isBought = false;
    TimeSpan timeToExpire{0};
    PackType packType = PackType::ShopItemOffer;
    std::string typeDetails;  // the competition's name for its packs
};

// The pack offers: those of the current competition, then the day's (the starter pack instead of the first during
// the player's first day), each with whether it was bought in its offer period and how long that period runs.
// When the current competition cannot be had, the day's packs are offered alone.
class VirtualShopPackListSO : public DataAsset {
public:
    std::vector<CompetitionPack> competitionPacksDictionary;
    std::vector<CompetitionPackNew> competitionNewPacksDictionary;
    DayPackDictionary dayPack;  // by rotation key 0 to n - 1
    DataRef<VirtualShopPackSO> starterPack;
    DataRef<CompetitionsDataSO> competitionsDataSO;
    DataRef<PlayerSO> player;
    std::string purchasedPacksCloudKey = "PURCHASED_PACKS";

    DateTime firstLoginDate = kEarliestDate;  // live: the last one read

    using OfferedPack = std::pair<VirtualShopPackSO*, PackStateData>;
    Task<std::vector<OfferedPack>> GetShopPackListSOWithState();
    std::vector<OfferedPack> GetShopPackListSO(const CompetitionBaseSO* currentCompetition, DateTime firstLogin) const;
    std::vector<VirtualShopPackSO*> GetPacksForCompetitionNew(const CompetitionBaseSO* competition) const;
    std::vector<VirtualShopPackSO*> GetPacksForCompetition(const CompetitionBaseSO* competition,
                                                           int daysFromCompetitionStart) const;
    std::vector<VirtualShopPackSO*> GetPacksForDay() const;
    // The current competition, the stored copy allowed; none when the request failed or none runs.
    static Task<std::optional<CompetitionViewModel>> WaitForCompetitionDataAsync();
    Task<std::vector<OfferedPack>> GetPacksState(std::vector<OfferedPack> offeredPacks,
                                                 std::optional<DateTime> competitionEndDate);
    PurchasedPacksCloudSaveData& GetPurchasedPacksCloudSaveData();

private:
    std::unique_ptr<PurchasedPacksCloudSaveData> purchasedPacksCloudSaveData;
};
BOOST_DESCRIBE_STRUCT(VirtualShopPackListSO, (DataAsset),
                      (competitionPacksDictionary, competitionNewPacksDictionary, dayPack, starterPack,
                       competitionsDataSO, player, purchasedPacksCloudKey))

// A page of equipment offers; its costs and rewards come from the shop's lookup.
class VirtualShopPageSO : public DataAsset {
public:
    AssetReference pageButton;
    bool withGrouping = false;
    std::vector<VirtualPurchaseData> offersData;

    // Throws std::out_of_range for a purchase id the lookup lacks.
    void Initialize();
    // The offer of that item, or an empty one.
    VirtualPurchaseData GetPurchaseDataForItemId(int itemId) const;
    std::string ToString() const;
};
BOOST_DESCRIBE_STRUCT(VirtualShopPageSO, (DataAsset), (pageButton, withGrouping, offersData))

class CurrencySO;

// A page of currency exchanges.
class VirtualShopPageCurrencySO : public DataAsset {
public:
    DataRef<CurrencySO> currency;
    AssetReference pageButton;
    std::vector<VirtualPurchaseCurrencyData> offersData;

    void Initialize();
};
BOOST_DESCRIBE_STRUCT(VirtualShopPageCurrencySO, (DataAsset), (currency, pageButton, offersData))

// The packs page: the competition's packs and the day's, rebuilt by each Initialize.
class VirtualShopPagePacksSO : public DataAsset {
public:
    DataRef<CurrencySO> currency;
    DataRef<VirtualShopPackListSO> packListSO;
    AssetReference pageButton;

    std::vector<VirtualPurchasePackData> competitionOffersData;  // live
    std::vector<VirtualPurchasePackData> dailyOffersData;        // live

    Task<> Initialize();
};
BOOST_DESCRIBE_STRUCT(VirtualShopPagePacksSO, (DataAsset), (currency, packListSO, pageButton))

void RegisterShopKinds(DataLibrary& library);

}  // namespace sw
