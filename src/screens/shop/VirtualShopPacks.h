#pragma once

#include <string>
#include <utility>
#include <vector>

#include "screens/shop/VirtualShopBuyItemPopup.h"
#include "screens/shop/VirtualShopPage.h"

namespace sw {

class CurrencySO;
class GameFishingEquipmentSO;
class ResizeParentToChild;
class VirtualShopPackView;

// The packs page: one scroll view of pack tiles per packs page asset. A pack bought here also gives its VIP points and
// is recorded as bought, both even when the page has closed by the time the purchase completes.
class VirtualShopPacksPage : public VirtualShopPageAbstract {
public:
    std::vector<VirtualShopPagePacksSO*> virtualShopPages;
    Ref<RectTransform> buttonsParent;
    Ref<RectTransform> parent;
    GameFishingEquipmentSO* fishingEquipmentSO = nullptr;

    Task<> Initialize(std::vector<VirtualShopPagePacksSO*> shopPages);
    Task<bool> TryPurchase(VirtualPurchasePackData virtualPurchaseData);
};

// Two tiles for the current competition's packs, then one per day pack. A bought competition pack's tile takes the
// next competition pack while one is left.
class VirtualShopPacksScrollView : public VirtualShopScrollViewAbstract {
public:
    static constexpr int competitionPacks = 2;
    static constexpr int dailyPacks = 2;
    static constexpr const char* kTemplateKey = "VirtualShopPacksScrollView";

    std::vector<Ref<VirtualShopPackView>> virtualShopPackViews;  // in display order
    VirtualShopPagePacksSO* virtualShopPageSO = nullptr;
    GameFishingEquipmentSO* fishingEquipmentSO = nullptr;
    Ref<VirtualShopPacksPage> virtualShopPage;
    int competitionPacksLastId = 0;

    static Task<Ref<VirtualShopPacksScrollView>> CreateVirtualShopScrollView(Ref<RectTransform> parent,
                                                                             VirtualShopPagePacksSO* virtualShopPageSO,
                                                                             Ref<VirtualShopPacksPage> virtualShopPage);
    Task<> Initialize();
    // Fills a tile with an offer; rewards that name no known part are left out, with an error.
    void InitializePack(VirtualShopPackView& view, const VirtualPurchasePackData& vpPackData);
    void OnItemBought(const VirtualPurchasePackData& data) override;
    bool HoldsOffer(const VirtualPurchasePackData& data) const override;

private:
    // The tile at a place, when the template has that many; packs beyond the tiles are not shown.
    VirtualShopPackView* TileAt(std::size_t index) const;
};

// One pack's tile: its name, picture, price, VIP points, content, the time its offer runs, and a description block by
// pack type; once bought, the bought panel with the time until the offer renews.
class VirtualShopPackView : public Component {
public:
    Ref<Text> packageNameText, itemPriceText, timeLeftText, contentText;
    Ref<Image> costImage;
    Ref<Button> buyButton;
    Ref<Object> boughtPanel;
    Ref<Text> boughtNextOfferTimeText, vipPointsRewardText;
    AssetReference offerDescriptionStarter, offerDescriptionSpecial, offerDescriptionCompetitions;
    Ref<RectTransform> iconParent;  // where the pack's picture goes; the tile itself when empty
    Ref<VirtualShopPacksPage> virtualShopPacksPage;
    VirtualPurchasePackData virtualPurchase;
    std::vector<std::pair<FishingEquipmentPartSO*, int>> equipmentPartRewards;
    std::pair<CurrencySO*, std::int64_t> currencyReward{nullptr, 0};
    std::vector<std::pair<std::string, std::string>> nameAmountContentData;
    Ref<Object> icon;
    Ref<Object> description;

    std::int32_t packId() const { return virtualPurchase.purchaseId; }

    virtual Task<> InitializeItem(VirtualPurchasePackData offer, Ref<VirtualShopPacksPage> page,
                                  std::vector<std::pair<FishingEquipmentPartSO*, int>> parts,
                                  std::pair<CurrencySO*, std::int64_t> currency, bool isBought);
    std::vector<std::pair<std::string, std::string>> GetNameAmountContentData() const;
    void SetContentText();
    void SetBoughtPanel(bool bought);
    void SetTimeLeft(Text* text);
    Task<> SpawnOfferDescription(VirtualPurchasePackData offer);
    void OnItemBought(bool deactivate);
    // "<b>1</b>d <b>3</b>h <b>20</b>min", or without the days under one day.
    static std::string TimeLeftText(TimeSpan timeToExpire);

private:
    void OnBuyButton();
    Subscription buyClick;
};

// The competition's name in a competition pack's description block.
class VirtualShopPackCompetitionDetails : public Component {
public:
    Ref<Text> competitionText;
    void SetCompetitionText(const std::string& text) {
        if (competitionText) competitionText->SetText(text);
    }
};

// One line of a pack's content in its popup.
class VirtualShopPackSingleItemContent : public Component {
public:
    Ref<Text> itemName, itemAmount;
    Ref<ResizeParentToChild> resizeParentToChild;

    void SetItemData(const std::string& name, const std::string& amount);
    Routine SetSizes();
};

// The popup that lists a pack's content and buys it through its page.
class VirtualShopBuyPackPopup : public ShopBuyPopup {
public:
    static constexpr const char* kTemplateKey = "VirtualShop_BuyItemPopup_Pack";

    Ref<Text> packNameText, itemPriceText;
    Ref<RectTransform> contentParent;
    AssetReference contentTemplate;
    Ref<Image> costImage;
    Ref<RectTransform> shopItemIconParentRect;
    Ref<VirtualShopPacksPage> virtualShopPacksPage;
    VirtualPurchasePackData virtualPurchase;

    static Task<bool> ShowBuyItemPopup(VirtualPurchasePackData virtualPurchaseData,
                                       Ref<VirtualShopPacksPage> virtualShopPage,
                                       std::vector<std::pair<std::string, std::string>> contentItems);
    virtual Task<> InitializeItem(std::vector<std::pair<std::string, std::string>> contentItems,
                                  AssetReference packIcon);
    Task<> OnBuyButton();
};

}  // namespace sw
