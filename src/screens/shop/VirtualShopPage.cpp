/*
 * Builds the equipment page of the shop and switches between its scroll views. A tab hands over
 * the page assets, VirtualShopPage::Initialize starts a view and, where one is named, a button for
 * each, and AddViewsAndButtons joins the results. From then on a tapped button passes its id to
 * SetActive, which moves activeId and turns the views on or off. Purchases go through TryPurchase,
 * which asks the shop manager and then tells the view that holds the offer.
 */
#include "screens/shop/VirtualShopPage.h"

#include "common/Log.h"
#include "core/data/PlayerSO.h"
#include "economy/shop/VirtualShopManager.h"
#include "platform/ui/RectTransform.h"
#include "screens/shop/VirtualShopItemView.h"

namespace sw {

void NavigationTabShopPageSO::OnTabCreation(Object& page) { HandShopPages<VirtualShopPage>(page, shopPages); }

// --- Scroll views ---

void VirtualShopScrollViewAbstract::Activate(bool active) {
    IsActive = active;
    if (!defaultAnimations) return;
    active ? defaultAnimations->TurnOn(false) : defaultAnimations->TurnOff(false);
}

void VirtualShopScrollViewAbstract::OnItemBought(const VirtualPurchaseData&) { Log::Warning("Not implemented"); }
void VirtualShopScrollViewAbstract::OnItemBought(const VirtualPurchaseCurrencyData&) {
    Log::Warning("Not implemented");
}
void VirtualShopScrollViewAbstract::OnItemBought(const VirtualPurchasePackData&) { Log::Warning("Not implemented"); }

void VirtualShopScrollViewAbstract::OnDestroy() { ReleaseShopInstance(handle); }

// --- Pages ---

void VirtualShopPageAbstract::SetActive(int newActiveId, bool force) {
    // Choosing the view already shown changes nothing; force lets AddWhenMade apply id 0 to a
    // freshly filled page whatever activeId held.
    if (!force && newActiveId == activeId) return;
    activeId = newActiveId;
    for (std::size_t k = 0; k < scrollViews.size(); ++k) {
        if (scrollViews[k]) scrollViews[k]->Activate(static_cast<int>(k) == activeId);
    }
    for (std::size_t k = 0; k < subpageButtons.size(); ++k) {
        if (subpageButtons[k]) subpageButtons[k]->Activate(static_cast<int>(k) == activeId);
    }
}

void VirtualShopPageAbstract::OnDestroy() {
    for (const Ref<Object>& button : buttonHandles) ReleaseShopInstance(button);
}

Task<Ref<Object>> VirtualShopPageAbstract::CreateButton(AssetReference pageButton, Ref<RectTransform> buttonsParent) {
    // No key or no parent gives an empty Ref rather than no task, so buttonTasks keeps one entry
    // per page asset and button i still belongs to view i.
    if (pageButton.key.empty() || !buttonsParent) co_return Ref<Object>();
    co_return co_await AssetCatalog::Current().TryInstantiate(pageButton, &buttonsParent->GetObject());
}

// Closes the gaps left by views that could not be made. For views {A, none, C} the second button
// is released, A gets id 0 and C gets id 1, since the id comes from scrollViews after the push and
// not from i.
void VirtualShopPageAbstract::AddViewsAndButtons(std::vector<Ref<VirtualShopScrollViewAbstract>> views,
                                                 std::vector<Ref<Object>> buttons) {
    for (std::size_t i = 0; i < views.size(); ++i) {
        Object* button = i < buttons.size() ? buttons[i].Get() : nullptr;
        if (!views[i]) {
            if (button) ReleaseShopInstance(Ref<Object>(*button));
            continue;
        }
        scrollViews.push_back(views[i]);
        if (scrollViews.size() == 1) {
            views[i]->IsActive = true;
            if (views[i]->defaultAnimations) views[i]->defaultAnimations->TurnOn(false);
        }
        if (!button) continue;
        auto* subpage = button->GetComponent<VirtualShopSubpageButton>();
        if (!subpage) continue;
        // Buttons can finish loading in any order; moving each to the end in turn leaves them in
        // page-asset order.
        button->SetAsLastSibling();
        subpage->Initialize(*this, static_cast<int>(scrollViews.size()) - 1);
        subpageButtons.emplace_back(*subpage);
    }
}

Task<> VirtualShopPage::Initialize(std::vector<VirtualShopPageSO*> shopPages) {
    const auto keep = KeepAlive();
    virtualShopPages = std::move(shopPages);
    std::vector<Task<Ref<VirtualShopScrollView>>> viewTasks;
    std::vector<Task<Ref<Object>>> buttonTasks;
    int buttonCount = 0;
    // Two counts decide the look: the number of page assets picks the prefab of the views here,
    // while the number of assets that name a button picks the page offsets below.
    const bool multipleCategories = virtualShopPages.size() > 1;
    for (VirtualShopPageSO* pageSO : virtualShopPages) {
        buttonTasks.push_back(CreateButton(pageSO->pageButton, buttonsParent));
        if (!pageSO->pageButton.key.empty()) ++buttonCount;
        const int level = player ? co_await player->GetPlayerLevel() : 1;
        viewTasks.push_back(VirtualShopScrollView::CreateVirtualShopScrollView(
            parent, pageSO, Ref<VirtualShopPage>(*this), multipleCategories, level));
    }
    AdjustOnSubpagesCount(buttonCount);
    co_await AddWhenMade(std::move(viewTasks), std::move(buttonTasks));
}

// Only a count of zero or less gives the single-page layout; one named button is enough to show
// the button row and use the multiple-page offsets.
void VirtualShopPage::AdjustOnSubpagesCount(int subpagesCount) {
    const bool single = subpagesCount <= 0;
    if (buttonsParent) buttonsParent->GetObject().SetActive(!single);
    if (parent) {
        parent->SetOffsets(single ? offsetMinSinglePage : offsetMinMultiplePage,
                           single ? offsetMaxSinglePage : offsetMaxMultiplePage);
    }
}

// The offer is taken by value, so it lasts while the purchase is awaited. After the await only
// locals are used, not the page's own members.
Task<bool> VirtualShopPage::TryPurchase(VirtualPurchaseData virtualPurchaseData, int purchaseId) {
    // The view that holds the offer now, so that a subpage switched meanwhile is not told of it.
    const Ref<VirtualShopScrollViewAbstract> holder = FindHolder(virtualPurchaseData);
    const bool ok = co_await VirtualShopManager::instance()->OnPurchaseClicked(virtualPurchaseData, purchaseId);
    if (ok && holder) holder->OnItemBought(virtualPurchaseData);
    co_return ok;
}

// --- Equipment offers ---

bool VirtualShopScrollView::SameOffer(const VirtualPurchaseData& a, const VirtualPurchaseData& b) {
    return a.partSO.Get() == b.partSO.Get() && a.purchaseIds == b.purchaseIds && a.cloudSaveItem == b.cloudSaveItem;
}

Task<Ref<VirtualShopScrollView>> VirtualShopScrollView::CreateVirtualShopScrollView(
    Ref<RectTransform> parent, VirtualShopPageSO* virtualShopPageSO, Ref<VirtualShopPage> virtualShopPage,
    bool multipleCategories, int playerLevel) {
    const Ref<VirtualShopScrollView> view = co_await MakeShopPiece<VirtualShopScrollView>(
        AssetReference{multipleCategories ? kCategoriesKey : kSingleKey}, parent);
    if (!view) co_return view;
    // These fields must be set before Initialize, which reads the page asset and the level and
    // passes the page on to each tile.
    view->virtualShopPageSO = virtualShopPageSO;
    view->virtualShopPage = virtualShopPage;
    view->playerLevel = playerLevel;
    co_await view->Initialize();
    co_return view;
}

Task<> VirtualShopScrollView::Initialize() {
    const auto keep = KeepAlive();
    virtualShopPageSO->Initialize();
    std::vector<Task<Ref<VirtualShopItemView>>> tiles;
    const std::vector<VirtualPurchaseData>& offers = virtualShopPageSO->offersData;
    for (std::size_t i = 0; i < offers.size(); ++i) {
        // An offer without a part counts as locked, and the test guards the read of requiredLevel.
        // With requiredLevel 5, level 5 unlocks and level 4 does not.
        const bool isUnlocked = offers[i].partSO && playerLevel >= offers[i].partSO->requiredLevel;
        const int number = static_cast<int>(i);
        tiles.push_back(VirtualShopItemView::CreateItem(GetParent(number), offers[i], virtualShopPage,
                                                        GetGroupTemplate(number, isUnlocked), playerLevel));
    }
    // The results come back in the order of the tasks, so made[i] is the tile of offers[i] and a
    // failed tile drops only its own pair.
    const std::vector<Ref<VirtualShopItemView>> made = co_await WhenAll(std::move(tiles));
    purchaseIdItemsDictionary.clear();
    for (std::size_t i = 0; i < made.size(); ++i) {
        if (made[i]) purchaseIdItemsDictionary.emplace_back(offers[i], made[i]);
    }
    AdjustContentWidth();
}

// In each run of six offers two get a template: numbers 0, 6 and 12 take the Up one, 4, 10 and 16
// the Down one. The lock state is that of this offer alone.
AssetReference VirtualShopScrollView::GetGroupTemplate(int itemNumber, bool isUnlocked) const {
    if (!virtualShopPageSO || !virtualShopPageSO->withGrouping) return {};
    if (itemNumber % 6 == 0) return isUnlocked ? groupImageFull_Up_Template : groupImageFull_Up_Disabled_Template;
    if (itemNumber % 6 == 4) return isUnlocked ? groupImageFull_Down_Template : groupImageFull_Down_Disabled_Template;
    return {};
}

// Measures row1, which takes the even offers and so is given as many tiles as row2 or one more.
// With 3 children of width 200, padding 10 and 10 and spacing 5, the width is 600 + 20 + 10 = 630.
// The first child's width stands for all.
void VirtualShopScrollView::AdjustContentWidth() {
    if (!row1 || !content) return;
    const auto& children = row1->GetObject().GetChildren();
    const int n = static_cast<int>(children.size());
    if (n <= 0) return;
    LayoutRebuilderInvoker::InvokeLayoutRebuild(*row1);
    const auto* first = children.front()->GetComponent<RectTransform>();
    const auto* layout = row1->GetComponent<LinearLayout>();
    const float w = first ? first->GetSize().x : 0;
    const float padding = layout ? layout->padding.left + layout->padding.right : 0;
    const float spacing = layout ? layout->spacing : 0;
    content->SetWidth(w * static_cast<float>(n) + padding + spacing * static_cast<float>(n - 1));
}

bool VirtualShopScrollView::HoldsOffer(const VirtualPurchaseData& data) const {
    for (const auto& [offer, tile] : purchaseIdItemsDictionary) {
        if (SameOffer(offer, data)) return true;
    }
    return false;
}

void VirtualShopScrollView::OnItemBought(const VirtualPurchaseData& data) {
    for (const auto& [offer, tile] : purchaseIdItemsDictionary) {
        if (!SameOffer(offer, data)) continue;
        if (tile) tile->OnItemBought();
        // Stops at the first match, so when a page lists the same offer twice only the first tile
        // is told.
        return;
    }
}

// --- Subpage buttons ---

void VirtualShopSubpageButton::Initialize(VirtualShopPageAbstract& page, int buttonId) {
    button = GetComponent<Button>();
    virtualShopPage = page;
    id = buttonId;
    if (button) Listen(button->onClick, [this] { OnButtonClick(); });
}

void VirtualShopSubpageButton::OnButtonClick() {
    // Not forced, so a tap on the chosen button restarts no animation, though the click is still
    // heard.
    if (virtualShopPage) virtualShopPage->SetActive(id, false);
    PlayShopClick();
}

void VirtualShopSubpageButton::Activate(bool activate) {
    if (!onOffChangeImageSpriteBehaviour) return;
    activate ? onOffChangeImageSpriteBehaviour->TurnOn(false) : onOffChangeImageSpriteBehaviour->TurnOff(false);
}

}  // namespace sw
