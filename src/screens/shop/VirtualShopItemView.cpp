/*
 * Fills one shop tile for an equipment offer and keeps its locked and bought marks, beside small
 * helpers for cost icons, amounts, clicks and instance release. CreateItem picks a template by
 * part type, hands the offer, page and player level to the new tile, then awaits the virtual
 * InitializeItem, so those fields must be set first. A press on the buy button opens the popup
 * with the tile's offer and page. After a purchase, OnItemBought works out the bought mark again
 * and refreshes the panels; countable tiles then update their quantity too.
 */
#include "screens/shop/VirtualShopItemView.h"

#include <fmt/format.h>

#include "common/Log.h"
#include "economy/PlayerBalancesManager.h"
#include "economy/PlayerInventoryManager.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/audio/AudioSystem.h"
#include "platform/ui/Kit.h"
#include "screens/shop/ShopWidgets.h"
#include "screens/shop/VirtualShopBuyItemPopup.h"
#include "screens/shop/VirtualShopPage.h"

namespace sw {

// Does nothing without an image or a balances manager. An entry may exist and still refer to no
// asset, so both are checked before the icon is read.
void SetCostImage(Image* costImage, const std::string& currencyId) {
    const PlayerBalancesManager* balances = PlayerBalancesManager::instance();
    if (!costImage || !balances) return;
    const DataRef<CurrencySO>* currency = balances->balancesCurrencyDictionary.Find(currencyId);
    if (currency && *currency) costImage->SetSprite((*currency)->icon);
}

// An empty list gives an empty text, not "0"; amounts 250 and 3 give "250".
std::string FirstAmountText(const std::vector<ItemAndAmountSpec>& list) {
    return list.empty() ? std::string() : fmt::to_string(list.front().amount);
}

void PlayShopClick() {
    if (AudioSystem::Running()) Audio().PlayClick();
}

// The handle is empty once the instance has gone, and the catalog may no longer exist when a tile
// is destroyed; either case ends here quietly.
void ReleaseShopInstance(const Ref<Object>& handle) {
    if (Object* instance = handle.Get(); instance && AssetCatalog::Exists())
        AssetCatalog::Current().ReleaseInstance(*instance);
}

// A part type without a case of its own falls back to the plain tile, which shows no stat of its
// type.
AssetReference VirtualShopItemView::GetTemplateKey(PartType partType) {
    switch (partType) {
        case PartType::Rod: return AssetReference{"VirtualShopItemView_Rod"};
        case PartType::Line: return AssetReference{"VirtualShopItemView_Line"};
        case PartType::Reel: return AssetReference{"VirtualShopItemView_Reel"};
        case PartType::Hook: return AssetReference{"VirtualShopItemView_Hook"};
        case PartType::Bait: return AssetReference{"VirtualShopItemView_Bait"};
        case PartType::Float: return AssetReference{"VirtualShopItemView_Float"};
        case PartType::Lure: return AssetReference{"VirtualShopItemView_Lure"};
        case PartType::Boat: return AssetReference{"VirtualShopItemView_Boat"};
        default: return AssetReference{"VirtualShopItemView"};
    }
}

Task<Ref<VirtualShopItemView>> VirtualShopItemView::CreateItem(Ref<RectTransform> parent,
                                                               VirtualPurchaseData virtualPurchaseData,
                                                               Ref<VirtualShopPage> virtualShopPage,
                                                               AssetReference groupTemplate, int playerLevel) {
    // GetPart dereferences partSO unchecked, so an offer without a part is turned away before a
    // tile exists.
    if (!virtualPurchaseData.partSO) co_return Ref<VirtualShopItemView>();
    const Ref<VirtualShopItemView> tile =
        co_await MakeShopPiece<VirtualShopItemView>(GetTemplateKey(virtualPurchaseData.GetPartType()), parent);
    if (!tile) co_return tile;
    tile->virtualPurchase = std::move(virtualPurchaseData);
    tile->virtualShopPage = virtualShopPage;
    // The parameter has just been moved from, so the checks below read the tile's own copy.
    const VirtualPurchaseData& offer = tile->virtualPurchase;
    if (!offer.rewards.empty() && !offer.rewards.front().empty()) {
        const PlayerInventoryManager* inventory = PlayerInventoryManager::instance();
        // Only the first reward of the first group decides ownership. Parts that can be bought
        // repeatedly start unmarked even when the player holds some.
        tile->isBought = !offer.partSO->CanBuyMoreThanOne() && inventory &&
                         inventory->IsInPlayerInventory(offer.rewards.front().front().id);
    }
    tile->playerLevel = playerLevel;
    co_await tile->InitializeItem(std::move(groupTemplate));
    co_return tile;
}

Task<> VirtualShopItemView::InitializeItem(AssetReference groupTemplate) {
    // Holds the tile for the whole coroutine, which can suspend while the group frame loads.
    const auto keep = KeepAlive();
    const FishingEquipmentPartSO& part = GetPart();
    itemNameText->SetText(ui::Translate(part.partName));
    // Gives the reference below a list to bind to when the offer has no costs, so the price text
    // becomes empty instead of reading a missing first group.
    const std::vector<ItemAndAmountSpec> noCosts;
    const auto& costs = virtualPurchase.costs.empty() ? noCosts : virtualPurchase.costs.front();
    itemPriceText->SetText(FirstAmountText(costs));
    if (itemImage) itemImage->SetSprite(part.shopPartIcon);
    buyButton->SetInteractable(!isBought);
    Listen(buyButton->onClick, [this] { OnBuyButton(); });
    SetInactivePanelState();
    if (!costs.empty()) SetCostImage(costImage.Get(), costs.front().id);
    // Comes last because it suspends: texts, button and panels are already right while the frame
    // loads. Sibling index 0 then puts the frame behind them.
    if (!groupTemplate.key.empty() && AssetCatalog::IsRegistered(groupTemplate)) {
        const Ref<Object> frame = co_await AssetCatalog::Current().Instantiate(groupTemplate, &GetObject());
        if (frame) frame->SetSiblingIndex(0);
    }
}

void VirtualShopItemView::OnBuyButton() {
    Forget(VirtualShopBuyItemPopup::ShowBuyItemPopup(virtualPurchase, virtualShopPage));
    PlayShopClick();
}

void VirtualShopItemView::SetInactivePanelState() {
    // The required level itself unlocks: with a requirement of 5, level 4 is locked and level 5 is
    // not.
    const bool locked = playerLevel < GetPart().requiredLevel;
    const bool inactive = locked || isBought;
    if (inactivePanel) inactivePanel->SetActive(inactive);
    // The inner panels are set only while the outer one is shown; an active tile leaves them as
    // they were.
    if (!inactive) return;
    if (lockedPanel) lockedPanel->SetActive(locked);
    if (locked && requiredLevelText) requiredLevelText->SetRequiredLevel(GetPart().requiredLevel);
    if (boughtPanel) boughtPanel->SetActive(isBought);
}

void VirtualShopItemView::OnItemBought() {
    isBought = !GetPart().CanBuyMoreThanOne();
    SetInactivePanelState();
}

void VirtualShopItemView::OnDestroy() { ReleaseShopInstance(handle); }

Task<> VirtualShopCountableItemView::InitializeItem(AssetReference groupTemplate) {
    const auto keep = KeepAlive();
    co_await VirtualShopItemView::InitializeItem(std::move(groupTemplate));
    SetEquipmentQuantityView();
}

void VirtualShopCountableItemView::OnItemBought() {
    VirtualShopItemView::OnItemBought();
    SetEquipmentQuantityView();
}

void VirtualShopCountableItemView::SetEquipmentQuantityView() {
    // The cast gives null for a part that is not countable, and the quantity view is then left
    // alone.
    const auto* part = dynamic_cast<const FishingEquipmentCountablePartSO*>(&GetPart());
    if (part && equipmentQuantityView) equipmentQuantityView->SetQuantityView(part->quantity, part->isInfinite);
}

}  // namespace sw
