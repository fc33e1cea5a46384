#pragma once

#include <optional>
#include <vector>

#include "platform/async/Routine.h"
#include "protocol/CloudCodeRecords.h"
#include "screens/shop/ShopWidgets.h"
#include "screens/shop/VirtualShopBuyItemPopup.h"
#include "screens/shop/VirtualShopPage.h"

namespace sw {

class VirtualShopCurrencyView;

// The currency page: one scroll view per currency page asset, and the free coins tile.
class VirtualShopCurrencyPage : public VirtualShopPageAbstract {
public:
    std::vector<VirtualShopPageCurrencySO*> virtualShopPages;
    Ref<RectTransform> buttonsParent;
    Ref<RectTransform> parent;

    Task<> Initialize(std::vector<VirtualShopPageCurrencySO*> shopPages);
    Task<bool> TryPurchase(VirtualPurchaseCurrencyData virtualPurchaseData);
};

// The base of the currency scroll views.
class VirtualShopCurrencyScrollView : public VirtualShopScrollViewAbstract {
public:
    VirtualShopPageCurrencySO* virtualShopPageSO = nullptr;
    Ref<VirtualShopCurrencyPage> virtualShopPage;

    static Task<Ref<VirtualShopCurrencyScrollView>> CreateVirtualShopScrollView(
        Ref<RectTransform> parent, VirtualShopPageCurrencySO* virtualShopPageSO,
        Ref<VirtualShopCurrencyPage> virtualShopPage);
    // The scroll view template of a currency; empty for one that has none.
    static AssetReference GetTemplateName(CurrencyType currencyType);
    virtual void Initialize() {}
};

// The exchanges of gold: tiles laid out by hand in the template and matched to the page asset's offers by purchase id.
class VirtualShopCoinsScrollView : public VirtualShopCurrencyScrollView {
public:
    std::vector<std::pair<std::int32_t, Ref<VirtualShopCurrencyView>>> purchaseIdVirtualShopCurrencyViewDictionary;

    void Initialize() override;
    void OnItemBought(const VirtualPurchaseCurrencyData& data) override;
    bool HoldsOffer(const VirtualPurchaseCurrencyData& data) const override;

private:
    VirtualShopCurrencyView* Find(std::int32_t purchaseId) const;
};

// One exchange: what it gives and what it costs; it opens the buy-currency popup.
class VirtualShopCurrencyView : public Component {
public:
    Ref<Text> itemValueText, itemPriceText;
    Ref<Image> costImage;
    Sprite coinGroupSprite;
    Ref<Button> buyButton;
    Ref<VirtualShopCurrencyPage> virtualShopCurrencyPage;
    VirtualPurchaseCurrencyData virtualPurchase;

    virtual void InitializeItem(const VirtualPurchaseCurrencyData& offer, Ref<VirtualShopCurrencyPage> page);
    void OnItemBought() {}

private:
    bool bound = false;
};

// A tile that shows the standard and the VIP amount of one exchange, from its two offers.
class VirtualShopCurrencyMultipleView : public VirtualShopCurrencyView {
public:
    Ref<Text> vipItemValueText;
    std::vector<VirtualPurchaseCurrencyData> virtualPurchases;

    void InitializeItem(const VirtualPurchaseCurrencyData& offer, Ref<VirtualShopCurrencyPage> page) override;
    virtual void InitializeOnAllPurchases();
};

// The free coins: after a rewarded ad the player claims gold, then waits for the countdown to the next claim.
class VirtualShopCurrencyFreeView : public Component {
public:
    Ref<UI_ClaimAgainTimer> claimAgainTimer;
    std::optional<FreeCoinsStateData> freeCoinsStateData;
    RoutineHandle updateWaitTimeRoutine;
    Ref<Button> claimButton;
    Ref<Text> itemValueText, vipItemValueText;
    std::vector<VirtualPurchaseCurrencyData> virtualPurchases;

    Task<> GetClaimData();
    void ClaimButtonEventHandler();
    Task<> OnRewardedAdWatched();
    void StartWaitTimeRoutine();
    void StopWaitTimeRoutine();
    Routine UpdateWaitTime();

protected:
    void OnEnable() override;
    void OnStart() override;

private:
    bool CanClaimNow() const;
    void DetachAd();
    // The ad's reward and closing, attached from the claim's press until the ad closes or the tile goes.
    Subscription adRewarded, adHidden;
};

// The popup that confirms an exchange; it always buys through its page.
class VirtualShopBuyCurrencyPopup : public ShopBuyPopup {
public:
    Ref<Text> itemNameText, itemAmountText, itemPriceText;
    Ref<Image> costImage, currencyGroupImage;
    Ref<VirtualShopCurrencyPage> virtualShopCurrencyPage;
    VirtualPurchaseCurrencyData virtualPurchase;

    static constexpr const char* kTemplateKey = "VirtualShop_BuyItemPopup_Coins";
    static Task<bool> ShowBuyItemPopup(VirtualPurchaseCurrencyData virtualPurchaseData,
                                       Ref<VirtualShopCurrencyPage> virtualShopCurrencyPage,
                                       Sprite currencyGroupSprite);
    virtual void InitializeItem();
    Task<> OnBuyButton();
};

}  // namespace sw
