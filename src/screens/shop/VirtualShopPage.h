#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "common/Log.h"
#include "economy/shop/VirtualShopPages.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Layout.h"
#include "screens/menu/NavigationBar.h"
#include "ui/framework/ShowHide.h"
#include "ui/framework/Widgets.h"

namespace sw {

class PlayerSO;
class VirtualShopItemView;
class VirtualShopPage;
class VirtualShopPacksPage;
class VirtualShopCurrencyPage;
class VirtualShopSubpageButton;

// The tabs of the shop: each hands its page the page assets it shows, once, when the page is made.
class NavigationTabShopPageSO : public NavigationTabSO {
public:
    std::vector<VirtualShopPageSO*> shopPages;
    void OnTabCreation(Object& page) override;
};
class NavigationTabCurrencyShopPageSO : public NavigationTabSO {
public:
    std::vector<VirtualShopPageCurrencySO*> shopPages;
    void OnTabCreation(Object& page) override;
};
class NavigationTabPacksShopPageSO : public NavigationTabSO {
public:
    std::vector<VirtualShopPagePacksSO*> shopPages;
    void OnTabCreation(Object& page) override;
};

// The base of every scroll view of the shop: one per page asset, shown while it is its page's chosen one. It is told
// of purchases of the offers that it holds.
class VirtualShopScrollViewAbstract : public Component {
public:
    Ref<UI_DefaultAnimations> defaultAnimations;
    bool IsActive = false;
    Ref<Object> handle;  // the view's own instance

    void Activate(bool active);
    virtual void OnItemBought(const VirtualPurchaseData& data);
    virtual void OnItemBought(const VirtualPurchaseCurrencyData& data);
    virtual void OnItemBought(const VirtualPurchasePackData& data);
    // Whether an offer is one of this view's, so that its purchase is told to this view and no other.
    virtual bool HoldsOffer(const VirtualPurchaseData&) const { return false; }
    virtual bool HoldsOffer(const VirtualPurchaseCurrencyData&) const { return false; }
    virtual bool HoldsOffer(const VirtualPurchasePackData&) const { return false; }

protected:
    void OnDestroy() override;
};

// The base of the three shop pages: one scroll view per page asset, and the subpage buttons that switch them.
class VirtualShopPageAbstract : public Component {
public:
    std::vector<Ref<VirtualShopSubpageButton>> subpageButtons;
    std::vector<Ref<VirtualShopScrollViewAbstract>> scrollViews;
    int activeId = -1;
    std::vector<Ref<Object>> buttonHandles;

    void SetActive(int activeId, bool force);

protected:
    void OnDestroy() override;
    // Keeps the views that were made, in page-asset order, each with its button when it has one; a button whose view
    // could not be made goes, so that button k always shows view k.
    void AddViewsAndButtons(std::vector<Ref<VirtualShopScrollViewAbstract>> views, std::vector<Ref<Object>> buttons);
    // The view that holds an offer: the one to tell of its purchase.
    template <class Offer>
    Ref<VirtualShopScrollViewAbstract> FindHolder(const Offer& offer) const {
        for (const auto& view : scrollViews) {
            if (view && view->HoldsOffer(offer)) return view;
        }
        return {};
    }
    // Starts the button of a page asset when it names one; none otherwise.
    Task<Ref<Object>> CreateButton(AssetReference pageButton, Ref<RectTransform> buttonsParent);
    // Waits for the views and buttons started, one of each per page asset, keeps them and shows the first view.
    template <class View>
    Task<> AddWhenMade(std::vector<Task<Ref<View>>> viewTasks, std::vector<Task<Ref<Object>>> buttonTasks) {
        const auto keep = KeepAlive();
        const std::vector<Ref<View>> made = co_await WhenAll(std::move(viewTasks));
        std::vector<Ref<Object>> buttons = co_await WhenAll(std::move(buttonTasks));
        for (const Ref<Object>& button : buttons) {
            if (button) buttonHandles.push_back(button);
        }
        std::vector<Ref<VirtualShopScrollViewAbstract>> views;
        for (const Ref<View>& view : made)
            views.push_back(view ? Ref<VirtualShopScrollViewAbstract>(*view.Get())
                                 : Ref<VirtualShopScrollViewAbstract>());
        AddViewsAndButtons(std::move(views), std::move(buttons));
        SetActive(0, true);
    }
};

// Hands a tab's page the page assets it shows; a page without the page component the tab expects is told of.
template <class Page, class Asset>
void HandShopPages(Object& page, const std::vector<Asset*>& shopPages) {
    if (auto* shop = page.GetComponent<Page>()) {
        Forget(shop->Initialize(shopPages));
    } else {
        Log::Warning("Tab doesn't contain VirtualShopPage component");
    }
}

// The equipment offers page: a scroll view of two rows of tiles per page asset, with group frames and level locks.
class VirtualShopPage : public VirtualShopPageAbstract {
public:
    PlayerSO* player = nullptr;
    Vec2 offsetMinSinglePage{0}, offsetMaxSinglePage{0};
    Vec2 offsetMinMultiplePage{0}, offsetMaxMultiplePage{0};
    std::vector<VirtualShopPageSO*> virtualShopPages;
    Ref<RectTransform> buttonsParent;
    Ref<RectTransform> parent;

    Task<> Initialize(std::vector<VirtualShopPageSO*> shopPages);
    void AdjustOnSubpagesCount(int subpagesCount);
    Task<bool> TryPurchase(VirtualPurchaseData virtualPurchaseData, int purchaseId);
};

// The scroll view of equipment offers: even offers on the top row, odd ones below, so that offers 2c and 2c + 1 form
// column c; with grouping, a frame spans each three columns.
class VirtualShopScrollView : public VirtualShopScrollViewAbstract {
public:
    static constexpr const char* kSingleKey = "VirtualShopScrollView";
    static constexpr const char* kCategoriesKey = "VirtualShopScrollView_Categories";

    AssetReference groupImageFull_Up_Template, groupImageFull_Down_Template;
    AssetReference groupImageFull_Up_Disabled_Template, groupImageFull_Down_Disabled_Template;
    Ref<RectTransform> row1, row2;
    Ref<RectTransform> content;
    VirtualShopPageSO* virtualShopPageSO = nullptr;
    Ref<VirtualShopPage> virtualShopPage;
    int playerLevel = 1;
    // The tile of each offer; offers whose tile could not be made are left out.
    std::vector<std::pair<VirtualPurchaseData, Ref<VirtualShopItemView>>> purchaseIdItemsDictionary;

    static Task<Ref<VirtualShopScrollView>> CreateVirtualShopScrollView(Ref<RectTransform> parent,
                                                                        VirtualShopPageSO* virtualShopPageSO,
                                                                        Ref<VirtualShopPage> virtualShopPage,
                                                                        bool multipleCategories, int playerLevel);
    Task<> Initialize();
    AssetReference GetGroupTemplate(int itemNumber, bool isUnlocked) const;
    Ref<RectTransform> GetParent(int itemId) const { return itemId % 2 == 0 ? row1 : row2; }
    void AdjustContentWidth();
    void OnItemBought(const VirtualPurchaseData& data) override;
    bool HoldsOffer(const VirtualPurchaseData& data) const override;

    // Two offer records are one offer when they hold the same part, lists and flag.
    static bool SameOffer(const VirtualPurchaseData& a, const VirtualPurchaseData& b);
};

// A button that shows one of its page's scroll views.
class VirtualShopSubpageButton : public Component {
public:
    Ref<OnOffChangeImageSpriteBehaviour> onOffChangeImageSpriteBehaviour;
    Ref<Button> button;
    Ref<VirtualShopPageAbstract> virtualShopPage;
    int id = 0;

    void Initialize(VirtualShopPageAbstract& virtualShopPageAbstract, int id);
    void OnButtonClick();
    void Activate(bool activate);
};

}  // namespace sw
