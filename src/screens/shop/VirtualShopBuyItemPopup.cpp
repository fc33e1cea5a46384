/*
 * Runs the shop's buy popups from opening to result. The static opener checks the offer, makes the
 * template for its part type, hands over the offer and the page, and only then calls the virtual
 * InitializeItem to fill the widgets. A tap on buy wraps the purchase in a function and gives it
 * to the shared Buy, which runs it once and switches to the bought view or closes with the
 * not-enough-money popup. Popups with several quantities change the chosen option, which the
 * purchase reads through PurchaseId.
 */
#include "screens/shop/VirtualShopBuyItemPopup.h"

#include <fmt/format.h>

#include "economy/shop/VirtualShopManager.h"
#include "platform/ui/Kit.h"
#include "screens/shop/VirtualShopItemView.h"
#include "screens/shop/VirtualShopPage.h"

namespace sw {

// --- The buy flow ---

void ShopBuyPopup::OnCreate() { Forget(LoadNotEnoughMoney()); }

Task<> ShopBuyPopup::LoadNotEnoughMoney() {
    const auto keep = KeepAlive();
    if (!AssetCatalog::Exists() || !AssetCatalog::IsRegistered(notEnoughMoneyAsset)) co_return;
    AssetHandle loaded = co_await AssetCatalog::Current().Load(notEnoughMoneyAsset);
    // OnDestroy may have run during the load, when the member handle was still invalid, so nobody
    // else would release this asset.
    if (IsDestroyed()) {
        AssetCatalog::Current().Release(loaded);
        co_return;
    }
    notEnoughMoneyHandle = loaded;
}

void ShopBuyPopup::OnDestroy() {
    // Once the catalog is gone there is nothing to release to, so both releases are skipped.
    if (!AssetCatalog::Exists()) return;
    if (notEnoughMoneyHandle.IsValid()) AssetCatalog::Current().Release(notEnoughMoneyHandle);
    ReleaseShopInstance(handle);
}

void ShopBuyPopup::BindCloseButtons() {
    if (closeButton) Listen(closeButton->onClick, [this] { OnBackAction(); });
    if (okButton) Listen(okButton->onClick, [this] { OnBackAction(); });
}

void ShopBuyPopup::OnBackAction() {
    PlayShopClick();
    if (defaultAnimations) defaultAnimations->TurnOff(false);
}

void ShopBuyPopup::ShowNotEnoughMoneyPopup() {
    // Made on a load of its own: an instance of this popup's load would go with this popup, which closes now.
    if (notEnoughMoneyHandle.IsValid()) Forget(AssetCatalog::Current().Instantiate(notEnoughMoneyAsset));
}

Task<> ShopBuyPopup::Buy(std::function<Task<bool>()> purchase) {
    if (bought) co_return;
    // Set before the first await, so a second call returns at once even if there is no button to
    // disable. It is not reset after a failure, because the popup then closes; another attempt
    // needs a new popup.
    bought = true;
    const auto keep = KeepAlive();
    if (buyButton) buyButton->SetInteractable(false);
    PlayShopClick();
    const bool ok = co_await purchase();
    // The popup can be closed while the purchase is running; its canvases must not be touched
    // after that, though the purchase itself has run to its end.
    if (IsDestroyed()) co_return;
    if (ok) {
        if (beforeBuyCanvas) beforeBuyCanvas->TurnOff(false);
        if (wantToBuyQuestionCanvas) wantToBuyQuestionCanvas->TurnOff(false);
        if (afterBuyCanvas) afterBuyCanvas->TurnOn(false);
        co_return;
    }
    ShowNotEnoughMoneyPopup();
    // This goes straight to the animations and not through this class's OnBackAction, which would
    // play the shop click a second time.
    if (defaultAnimations) defaultAnimations->OnBackAction();
}

// --- Equipment offers ---

AssetReference VirtualShopBuyItemPopup::GetTemplateKey(PartType partType) {
    switch (partType) {
        case PartType::Rod: return AssetReference{"VirtualShop_BuyItemPopup_Rod"};
        case PartType::Line: return AssetReference{"VirtualShop_BuyItemPopup_Line"};
        case PartType::Reel: return AssetReference{"VirtualShop_BuyItemPopup_Reel"};
        case PartType::Hook: return AssetReference{"VirtualShop_BuyItemPopup_Hook"};
        case PartType::Bait: return AssetReference{"VirtualShop_BuyItemPopup_Bait"};
        case PartType::Float: return AssetReference{"VirtualShop_BuyItemPopup_Float"};
        case PartType::Lure: return AssetReference{"VirtualShop_BuyItemPopup_Lure"};
        case PartType::Boat: return AssetReference{"VirtualShop_BuyItemPopup_Boat"};
        default: Log::Error("Equipment type not found"); return {};
    }
}

Task<bool> VirtualShopBuyItemPopup::ShowBuyItemPopup(VirtualPurchaseData virtualPurchaseData,
                                                     Ref<VirtualShopPage> virtualShopPage) {
    // An empty offer, as a bait row without a shop offer hands in, shows nothing.
    if (!virtualPurchaseData.partSO || virtualPurchaseData.costs.empty()) {
        Log::Error("No shop offer to buy for item {}",
                   virtualPurchaseData.partSO ? virtualPurchaseData.partSO->itemId : 0);
        co_return false;
    }
    // The part type is read here, before the offer is moved into the popup below.
    const Ref<VirtualShopBuyItemPopup> popup =
        co_await MakeShopPiece<VirtualShopBuyItemPopup>(GetTemplateKey(virtualPurchaseData.GetPartType()));
    if (!popup) co_return false;
    popup->BindCloseButtons();
    popup->virtualPurchase = std::move(virtualPurchaseData);
    popup->virtualShopPage = virtualShopPage;
    // Must come after the offer is stored, since GetPart dereferences its part. The call is
    // virtual: a bait popup runs the common steps, then the quantity buttons, then the bait's
    // stat.
    popup->InitializeItem();
    co_return true;
}

void VirtualShopBuyItemPopup::InitializeItem() {
    const FishingEquipmentPartSO& part = GetPart();
    itemNameText->SetText(ui::Translate(part.partName));
    if (itemImage) itemImage->SetSprite(part.shopPartIcon);
    // Taking the front relies on the opener having refused an offer without costs. The first
    // option's own cost list may still be empty, hence the check before the cost image is set.
    const std::vector<ItemAndAmountSpec>& costs = virtualPurchase.costs.front();
    itemPriceText->SetText(FirstAmountText(costs));
    if (itemDescriptionText) itemDescriptionText->SetText(ui::Translate(part.partDescription));
    Listen(buyButton->onClick, [this] { Forget(OnBuyButton()); });
    if (!costs.empty()) SetCostImage(costImage.Get(), costs.front().id);
}

// Offer, page and option are copied at the tap, so the purchase does not read the popup's members
// while it runs, and choosing another quantity meanwhile cannot change what is bought. The lambda
// is a coroutine that uses its captures after suspending; Buy holds it by value in its own frame,
// which keeps them alive until the purchase ends.
Task<> VirtualShopBuyItemPopup::OnBuyButton() {
    const Ref<VirtualShopPage> page = virtualShopPage;
    const VirtualPurchaseData offer = virtualPurchase;
    const int option = PurchaseId();
    co_await Buy([page, offer, option]() -> Task<bool> {
        if (page) return page->TryPurchase(offer, option);
        return VirtualShopManager::instance()->OnPurchaseClicked(offer, option);
    });
}

// --- Quantities ---

void UI_VirtualShopItemQuantityButton::Initialize(int quantity, bool active) {
    if (quantityText) quantityText->SetText(fmt::format("{}x", quantity));
    SetState(active, true);
}

void UI_VirtualShopItemQuantityButton::SetState(bool active, bool instant) {
    if (!canvasGroupShowHide) return;
    active ? canvasGroupShowHide->TurnOn(instant) : canvasGroupShowHide->TurnOff(instant);
}

// The common steps show the price of option 0, which matches the highlighted button because
// selectedId starts at 0.
void VirtualShopBuyItemPopup_MultipleQuantities::InitializeItem() {
    VirtualShopBuyItemPopup::InitializeItem();
    InitializeQuantityButtons(selectedId);
}

void VirtualShopBuyItemPopup_MultipleQuantities::InitializeQuantityButtons(int selected) {
    // An option needs both a reward and a cost: with three rewards and two costs, only the first
    // two buttons are offered.
    const std::size_t options = std::min(virtualPurchase.rewards.size(), virtualPurchase.costs.size());
    for (std::size_t i = 0; i < uI_VirtualShopItemQuantityButtons.size(); ++i) {
        const Ref<UI_VirtualShopItemQuantityButton>& button = uI_VirtualShopItemQuantityButtons[i];
        if (!button) continue;
        const bool offered = i < options && !virtualPurchase.rewards[i].empty();
        button->GetObject().SetActive(offered);
        if (offered)
            button->Initialize(static_cast<int>(virtualPurchase.rewards[i].front().amount),
                               static_cast<int>(i) == selected);
    }
}

// Unlike the first setup, the highlight changes with an animation here.
void VirtualShopBuyItemPopup_MultipleQuantities::SetQuantityButtons(int selected) {
    for (std::size_t i = 0; i < uI_VirtualShopItemQuantityButtons.size(); ++i) {
        if (uI_VirtualShopItemQuantityButtons[i])
            uI_VirtualShopItemQuantityButtons[i]->SetState(static_cast<int>(i) == selected, false);
    }
}

void VirtualShopBuyItemPopup_MultipleQuantities::UpdateOnQuantitySelected(int id) {
    PlayShopClick();
    // An id outside the cost options keeps the previous choice and price, although the click has
    // already sounded.
    if (id < 0 || static_cast<std::size_t>(id) >= virtualPurchase.costs.size()) return;
    // PurchaseId returns this value, so the next tap on buy purchases the option whose price is
    // shown below.
    selectedId = id;
    SetQuantityButtons(id);
    const std::vector<ItemAndAmountSpec>& costs = virtualPurchase.costs[static_cast<std::size_t>(id)];
    itemPriceText->SetText(FirstAmountText(costs));
    if (!costs.empty()) SetCostImage(costImage.Get(), costs.front().id);
    if (!swapSelectedButtonGraphics) return;
    for (std::size_t i = 0; i < uI_VirtualShopItemQuantityButtons.size(); ++i) {
        const auto& button = uI_VirtualShopItemQuantityButtons[i];
        // A missing button, or one without an Image on its own object, is passed over.
        if (auto* image = button ? button->GetComponent<Image>() : nullptr)
            image->SetSprite(static_cast<int>(i) == id ? selectedQuantityButtonImage : deselectedQuantityButtonImage);
    }
}

}  // namespace sw
