#pragma once

#include <functional>
#include <vector>

#include "common/AssetKey.h"
#include "common/Log.h"
#include "economy/shop/ShopOffers.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/async/Task.h"
#include "platform/scene/Component.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphic.h"
#include "screens/shop/PartStats.h"
#include "ui/framework/ShowHide.h"

namespace sw {

class VirtualShopPage;

// What every buy popup of the shop does: it asks, buys once, then shows that the purchase went through, or shows
// the not-enough-money popup and closes. The not-enough-money popup's template loads as the popup is made.
class ShopBuyPopup : public Component {
public:
    Ref<UI_DefaultAnimations> defaultAnimations;
    Ref<Button> buyButton, closeButton, okButton;
    Ref<UI_CanvasGroupShowHide> beforeBuyCanvas, wantToBuyQuestionCanvas, afterBuyCanvas;
    Ref<Object> handle;  // the popup's own instance
    AssetReference notEnoughMoneyAsset{"screens/not-enough-money"};
    AssetHandle notEnoughMoneyHandle;

    // The close and ok buttons: the click, then an animated hide.
    virtual void OnBackAction();
    void ShowNotEnoughMoneyPopup();

protected:
    void OnCreate() override;
    void OnDestroy() override;
    // Binds the close and ok buttons; made popups call it once.
    void BindCloseButtons();
    // Runs one purchase: the buy button is disabled first, so that a second tap buys nothing.
    Task<> Buy(std::function<Task<bool>()> purchase);

private:
    Task<> LoadNotEnoughMoney();
    bool bought = false;  // a purchase was started
};

// The popup that confirms the purchase of an equipment offer. From the shop it buys through the page, which marks the
// tile; from elsewhere (the pick-equipment panel, the in-game lures) it buys through the shop alone.
class VirtualShopBuyItemPopup : public ShopBuyPopup {
public:
    Ref<Text> itemNameText, itemDescriptionText;
    Ref<Image> itemImage;  // optional
    Ref<Text> itemPriceText;
    Ref<Image> costImage;
    Ref<VirtualShopPage> virtualShopPage;  // empty when opened outside the shop
    VirtualPurchaseData virtualPurchase;

    // True when the popup was made and filled; an offer without a part or of a type without a popup shows none.
    static Task<bool> ShowBuyItemPopup(VirtualPurchaseData virtualPurchaseData, Ref<VirtualShopPage> virtualShopPage);
    // The popup template of a part type; empty, with an error, for a type that has none.
    static AssetReference GetTemplateKey(PartType partType);

    // The buy option to purchase.
    virtual int PurchaseId() const { return 0; }
    virtual void InitializeItem();
    Task<> OnBuyButton();

    const FishingEquipmentPartSO& GetPart() const { return *virtualPurchase.partSO; }
};

// A highlightable button of one buy option: 10x, 25x, 50x.
class UI_VirtualShopItemQuantityButton : public Component {
public:
    Ref<UI_CanvasGroupShowHide> canvasGroupShowHide;
    Ref<Text> quantityText;

    void Initialize(int quantity, bool active);
    void SetState(bool active, bool instant);
};

// The popup of a bait or lure, sold in several quantities: one button per option, the first chosen.
class VirtualShopBuyItemPopup_MultipleQuantities : public VirtualShopBuyItemPopup {
public:
    std::vector<Ref<UI_VirtualShopItemQuantityButton>> uI_VirtualShopItemQuantityButtons;  // in option order
    int selectedId = 0;
    bool swapSelectedButtonGraphics = false;
    Sprite deselectedQuantityButtonImage, selectedQuantityButtonImage;

    int PurchaseId() const override { return selectedId; }
    void InitializeItem() override;
    // Buttons beyond the offer's options are hidden.
    void InitializeQuantityButtons(int selectedId);
    void SetQuantityButtons(int selectedId);
    void UpdateOnQuantitySelected(int id);
};

// A buy popup with its part type's stat, shown after the common steps.
template <class Stat, class Base = VirtualShopBuyItemPopup>
class VirtualShopBuyItemPopupOf : public Base, public Stat {
public:
    void InitializeItem() override {
        Base::InitializeItem();
        Stat::Show(this->GetPart());
    }
};

class VirtualShopBuyItemPopup_Rod : public VirtualShopBuyItemPopupOf<RodStat> {};
class VirtualShopBuyItemPopup_Line : public VirtualShopBuyItemPopupOf<LineStat> {};
class VirtualShopBuyItemPopup_Reel : public VirtualShopBuyItemPopupOf<ReelStat> {};
class VirtualShopBuyItemPopup_Hook : public VirtualShopBuyItemPopupOf<HookStat> {};
class VirtualShopBuyItemPopup_Float : public VirtualShopBuyItemPopupOf<FloatStat> {};
class VirtualShopBuyItemPopup_Boat : public VirtualShopBuyItemPopupOf<BoatStat> {};
class VirtualShopBuyItemPopup_Bait
    : public VirtualShopBuyItemPopupOf<BaitStat, VirtualShopBuyItemPopup_MultipleQuantities> {};
class VirtualShopBuyItemPopup_Lure
    : public VirtualShopBuyItemPopupOf<LureStat, VirtualShopBuyItemPopup_MultipleQuantities> {};

}  // namespace sw
