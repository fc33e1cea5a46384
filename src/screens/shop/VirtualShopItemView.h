#pragma once

#include <optional>
#include <string>

#include "common/AssetKey.h"
#include "common/Log.h"
#include "economy/shop/ShopOffers.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/async/Task.h"
#include "platform/scene/Component.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphic.h"
#include "screens/shop/PartStats.h"

namespace sw {

class EquipmentQuantityView;
class UI_RequiredLevelText;
class VirtualShopPage;

// One equipment offer of the shop: the part's name, picture, price and cost currency, its type's stat, and whether
// the player's level locks it or the player owns it already. Its buy button opens the offer's buy popup. The level
// lock is that of the page's build; the bought mark changes only through a purchase from the page.
class VirtualShopItemView : public Component {
public:
    Ref<Text> itemNameText;
    Ref<Image> itemImage;  // optional
    Ref<Text> itemPriceText;
    Ref<Image> costImage;
    Ref<Button> buyButton;
    Ref<Object> inactivePanel;
    Ref<UI_RequiredLevelText> requiredLevelText;
    Ref<Object> lockedPanel;
    Ref<Object> boughtPanel;
    Ref<VirtualShopPage> virtualShopPage;
    VirtualPurchaseData virtualPurchase;
    bool isBought = false;  // the player owns the part and cannot buy more of it
    int playerLevel = 1;
    Ref<Object> handle;  // the tile's own instance

    // Makes the tile of an offer under a parent; none when its template could not be made.
    static Task<Ref<VirtualShopItemView>> CreateItem(Ref<RectTransform> parent, VirtualPurchaseData virtualPurchaseData,
                                                     Ref<VirtualShopPage> virtualShopPage, AssetReference groupTemplate,
                                                     int playerLevel);
    // The tile template of a part type.
    static AssetReference GetTemplateKey(PartType partType);

    // Fills the tile; a group frame, when given, is drawn behind it.
    virtual Task<> InitializeItem(AssetReference groupTemplate);
    // After a purchase of this offer: durable parts show the bought mark.
    virtual void OnItemBought();
    void SetInactivePanelState();

    const FishingEquipmentPartSO& GetPart() const { return *virtualPurchase.partSO; }

protected:
    void OnDestroy() override;

private:
    void OnBuyButton();
};

// A bait's or lure's tile: it also shows how many the player holds, and stays buyable.
class VirtualShopCountableItemView : public VirtualShopItemView {
public:
    Ref<EquipmentQuantityView> equipmentQuantityView;

    Task<> InitializeItem(AssetReference groupTemplate) override;
    void OnItemBought() override;
    void SetEquipmentQuantityView();
};

// A tile with its part type's stat, shown after the common steps.
template <class Stat, class Base = VirtualShopItemView>
class VirtualShopItemViewOf : public Base, public Stat {
public:
    Task<> InitializeItem(AssetReference groupTemplate) override {
        co_await Base::InitializeItem(std::move(groupTemplate));
        Stat::Show(this->GetPart());
    }
};

class VirtualShopItemView_Rod : public VirtualShopItemViewOf<RodStat> {};
class VirtualShopItemView_Line : public VirtualShopItemViewOf<LineStat> {};
class VirtualShopItemView_Reel : public VirtualShopItemViewOf<ReelStat> {};
class VirtualShopItemView_Hook : public VirtualShopItemViewOf<HookStat> {};
class VirtualShopItemView_Float : public VirtualShopItemViewOf<FloatStat> {};
class VirtualShopItemView_Boat : public VirtualShopItemViewOf<BoatStat> {};
class VirtualShopItemView_Bait : public VirtualShopItemViewOf<BaitStat, VirtualShopCountableItemView> {};
class VirtualShopItemView_Lure : public VirtualShopItemViewOf<LureStat, VirtualShopCountableItemView> {};

// The icon of a cost's currency, when the balances know it; the image is left as it is otherwise.
void SetCostImage(Image* costImage, const std::string& currencyId);
// The first amount of a list, as a number: prices and quantities.
std::string FirstAmountText(const std::vector<ItemAndAmountSpec>& list);
// The interface's click.
void PlayShopClick();
// Releases the instance that a shop piece was made as, once it goes.
void ReleaseShopInstance(const Ref<Object>& handle);

// Makes a piece of the shop by its key and hands back its component of type T, which keeps the instance as its
// handle; a piece for a parent is put under it, keeping its local placement. None when it could not be made, or when
// the parent it was meant for has gone.
template <class T>
Task<Ref<T>> MakeShopPiece(AssetReference key, std::optional<Ref<RectTransform>> parent = std::nullopt) {
    Ref<Object> made;
    if (!key.key.empty()) made = co_await AssetCatalog::Current().TryInstantiate(key);
    T* piece = made ? made->GetComponent<T>() : nullptr;
    if (!piece || (parent && !*parent)) {
        ReleaseShopInstance(made);
        co_return Ref<T>();
    }
    if (parent) made->SetParent(&(*parent)->GetObject());
    piece->handle = made;
    co_return Ref<T>(*piece);
}

}  // namespace sw
