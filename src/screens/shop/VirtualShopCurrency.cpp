/*
 * Sells currency exchanges and hands out free coins. The page makes a scroll view per shop page,
 * and the coins view matches offers to its tiles by purchase id. A tile opens a popup, whose
 * purchase goes back through the page to the shop manager, and the page then tells the view that
 * held the offer. The free coins tile works apart from this: it fetches its claim state, counts
 * down every second, and claims after a rewarded ad. That state is shared by its countdown, its
 * enable step and its claim, so each of them copes with it being unset or replaced.
 */
#include "screens/shop/VirtualShopCurrency.h"

#include <fmt/format.h>

#include "boot/GameInitializator.h"
#include "economy/PlayerBalancesManager.h"
#include "economy/shop/VirtualShopManager.h"
#include "economy/vip/FreeClaims.h"
#include "platform/ads/AdMediation.h"
#include "platform/async/Scheduler.h"
#include "platform/ui/Kit.h"
#include "screens/shop/VirtualShopItemView.h"

namespace sw {

void NavigationTabCurrencyShopPageSO::OnTabCreation(Object& page) {
    HandShopPages<VirtualShopCurrencyPage>(page, shopPages);
}

// --- Page ---

Task<> VirtualShopCurrencyPage::Initialize(std::vector<VirtualShopPageCurrencySO*> shopPages) {
    const auto keep = KeepAlive();
    virtualShopPages = std::move(shopPages);
    std::vector<Task<Ref<VirtualShopCurrencyScrollView>>> viewTasks;
    std::vector<Task<Ref<Object>>> buttonTasks;
    // Both lists are filled in page order, so a button and a view at the same index belong to the
    // same page.
    for (VirtualShopPageCurrencySO* pageSO : virtualShopPages) {
        buttonTasks.push_back(CreateButton(pageSO->pageButton, buttonsParent));
        viewTasks.push_back(VirtualShopCurrencyScrollView::CreateVirtualShopScrollView(
            parent, pageSO, Ref<VirtualShopCurrencyPage>(*this)));
    }
    co_await AddWhenMade(std::move(viewTasks), std::move(buttonTasks));
}

Task<bool> VirtualShopCurrencyPage::TryPurchase(VirtualPurchaseCurrencyData virtualPurchaseData) {
    // The holder is found before the purchase starts, and after the await only locals are used, so
    // the page's members are not read again. A missing holder skips the notification but does not
    // change the result.
    const Ref<VirtualShopScrollViewAbstract> holder = FindHolder(virtualPurchaseData);
    const bool ok = co_await VirtualShopManager::instance()->OnCurrencyPurchaseClicked(virtualPurchaseData);
    if (ok && holder) holder->OnItemBought(virtualPurchaseData);
    co_return ok;
}

// --- Scroll views ---

AssetReference VirtualShopCurrencyScrollView::GetTemplateName(CurrencyType currencyType) {
    // Only this currency type has a template here; another type, or a page without a currency,
    // leads to an empty key.
    return currencyType == CurrencyType::CURRENCY ? AssetReference{"VirtualShopCoinsScrollView"} : AssetReference{};
}

Task<Ref<VirtualShopCurrencyScrollView>> VirtualShopCurrencyScrollView::CreateVirtualShopScrollView(
    Ref<RectTransform> parent, VirtualShopPageCurrencySO* virtualShopPageSO,
    Ref<VirtualShopCurrencyPage> virtualShopPage) {
    const AssetReference key =
        virtualShopPageSO->currency ? GetTemplateName(virtualShopPageSO->currency->currencyType) : AssetReference{};
    const Ref<VirtualShopCurrencyScrollView> view = co_await MakeShopPiece<VirtualShopCurrencyScrollView>(key, parent);
    if (!view) co_return view;
    view->virtualShopPageSO = virtualShopPageSO;
    view->virtualShopPage = virtualShopPage;
    // Initialize reads the page data and passes the page on to the tiles, so both fields must be
    // set first.
    view->Initialize();
    co_return view;
}

// A linear search in which the first entry with the id decides; an entry whose tile is empty gives
// null, just like an unknown id. Callers therefore check the result before using it.
VirtualShopCurrencyView* VirtualShopCoinsScrollView::Find(std::int32_t purchaseId) const {
    for (const auto& [id, tile] : purchaseIdVirtualShopCurrencyViewDictionary) {
        if (id == purchaseId) return tile.Get();
    }
    return nullptr;
}

void VirtualShopCoinsScrollView::Initialize() {
    // The page data is initialized before its offers are read. Offers whose id has no tile are
    // then left out.
    virtualShopPageSO->Initialize();
    for (const VirtualPurchaseCurrencyData& offer : virtualShopPageSO->offersData) {
        if (VirtualShopCurrencyView* tile = Find(offer.purchaseId)) tile->InitializeItem(offer, virtualShopPage);
    }
}

bool VirtualShopCoinsScrollView::HoldsOffer(const VirtualPurchaseCurrencyData& data) const {
    return Find(data.purchaseId) != nullptr;
}

void VirtualShopCoinsScrollView::OnItemBought(const VirtualPurchaseCurrencyData& data) {
    // Exchanges have no bought state: the new balances reach the top panel by themselves.
    if (VirtualShopCurrencyView* tile = Find(data.purchaseId)) tile->OnItemBought();
}

// --- Exchange tiles ---

void VirtualShopCurrencyView::InitializeItem(const VirtualPurchaseCurrencyData& offer,
                                             Ref<VirtualShopCurrencyPage> page) {
    virtualShopCurrencyPage = page;
    virtualPurchase = offer;
    // A tile may be filled again with a new offer; the flag keeps a second listener from opening
    // two popups per tap. The listener reads the members at the time of the tap, so it uses the
    // latest offer without being bound again.
    if (buyButton && !bound) {
        bound = true;
        Listen(buyButton->onClick, [this] {
            Forget(VirtualShopBuyCurrencyPopup::ShowBuyItemPopup(virtualPurchase, virtualShopCurrencyPage,
                                                                 coinGroupSprite));
            PlayShopClick();
        });
    }
    if (itemValueText) itemValueText->SetText(FirstAmountText(offer.rewards));
    if (itemPriceText) itemPriceText->SetText(FirstAmountText(offer.costs));
    if (!offer.costs.empty()) SetCostImage(costImage.Get(), offer.costs.front().id);
}

void VirtualShopCurrencyMultipleView::InitializeItem(const VirtualPurchaseCurrencyData& offer,
                                                     Ref<VirtualShopCurrencyPage> page) {
    virtualShopCurrencyPage = page;
    virtualPurchases.push_back(offer);
    // The first offer is only stored, as the texts need both amounts; the second one triggers the
    // drawing.
    if (virtualPurchases.size() == 2) InitializeOnAllPurchases();
}

void VirtualShopCurrencyMultipleView::InitializeOnAllPurchases() {
    const auto amount = [](const VirtualPurchaseCurrencyData& offer) {
        return offer.rewards.empty() ? 0 : offer.rewards.front().amount;
    };
    const std::int64_t a = amount(virtualPurchases[0]);
    const std::int64_t b = amount(virtualPurchases[1]);
    // Offers may arrive in either order, so the amounts decide: 750 and 500 put 500 in the normal
    // text and 750 in the VIP text. An offer without rewards counts as 0.
    const bool firstSmaller = a <= b;
    if (itemValueText) itemValueText->SetText(fmt::to_string(firstSmaller ? a : b));
    if (vipItemValueText) vipItemValueText->SetText(fmt::to_string(firstSmaller ? b : a));
}

// --- Free coins ---

bool VirtualShopCurrencyFreeView::CanClaimNow() const { return freeCoinsStateData && CanClaim(*freeCoinsStateData); }

// Before the first reply there is no state: CanClaimNow is then false and StartWaitTimeRoutine
// does nothing, so the tile simply waits for GetClaimData.
void VirtualShopCurrencyFreeView::OnEnable() {
    if (CanClaimNow()) {
        if (claimAgainTimer) claimAgainTimer->SetClaimTimer(false, TimeSpan{0});
    } else {
        StartWaitTimeRoutine();
    }
}

void VirtualShopCurrencyFreeView::OnStart() {
    Forget(GetClaimData());
    if (claimButton) Listen(claimButton->onClick, [this] { ClaimButtonEventHandler(); });
}

Task<> VirtualShopCurrencyFreeView::GetClaimData() {
    const auto keep = KeepAlive();
    // The old countdown is stopped first, so that it cannot reach zero and ask for the state again
    // while this request is running.
    StopWaitTimeRoutine();
    const FreeCoinsStateData state = co_await FreeCoinsCloud::CallGetFreeCoinsStateEndpoint();
    // Keeping the object alive does not stop it from being destroyed in the scene, so this is
    // checked before the widgets are used.
    if (IsDestroyed()) co_return;
    freeCoinsStateData = state;
    if (claimAgainTimer)
        claimAgainTimer->SetClaimTimer(!CanClaim(state), ClaimTimes::GetTimeSpanToClaim(state.nextClaim));
    if (itemValueText) itemValueText->SetText(fmt::to_string(state.standardClaimValue));
    if (vipItemValueText) vipItemValueText->SetText(fmt::to_string(state.vipClaimValue));
    StartWaitTimeRoutine();
}

void VirtualShopCurrencyFreeView::StartWaitTimeRoutine() {
    // A countdown makes sense only with a known state, a claim that is not yet due and an active
    // object. When the tile is inactive nothing starts here; OnEnable tries again later.
    if (freeCoinsStateData && !CanClaim(*freeCoinsStateData) && GetObject().ActiveInHierarchy())
        updateWaitTimeRoutine = StartRoutine(UpdateWaitTime());
}

void VirtualShopCurrencyFreeView::StopWaitTimeRoutine() {
    if (updateWaitTimeRoutine.Running()) StopRoutine(updateWaitTimeRoutine);
    updateWaitTimeRoutine = {};
}

Routine VirtualShopCurrencyFreeView::UpdateWaitTime() {
    while (true) {
        // The wait comes first, since the state's arrival has already drawn the text.
        co_await WaitSeconds(1);
        if (!freeCoinsStateData) co_return;
        const std::int64_t nextClaim = freeCoinsStateData->nextClaim;
        if (claimAgainTimer)
            claimAgainTimer->SetClaimTimer(!CanClaim(*freeCoinsStateData), ClaimTimes::GetTimeSpanToClaim(nextClaim));
        // At zero the state is fetched anew and this routine ends; GetClaimData starts another if
        // the new state still has time to wait. With two seconds left, the first tick redraws and
        // loops, and the second gets here.
        if (ClaimTimes::GetSecondsToClaim(nextClaim) <= 0) {
            Forget(GetClaimData());
            co_return;
        }
    }
}

void VirtualShopCurrencyFreeView::ClaimButtonEventHandler() {
    PlayShopClick();
    const std::string& unit = AdsSettings::GetRewardedAdId();
    // The order matters: the ads object is reached only once mediation is running.
    if (!AdMediation::Running() || !Ads().rewarded.IsReady(unit)) {
        if (claimButton) claimButton->SetInteractable(false);
        Log::Error("Failed free coins ad init");
        return;
    }
    // Subscriptions left from an earlier showing are dropped, so that one reward cannot start two
    // claims.
    DetachAd();
    adRewarded = Ads().rewarded.OnReceivedReward.Subscribe(
        GetGuard(), [this](const std::string&, const AdReward&, const AdInfo&) { Forget(OnRewardedAdWatched()); });
    // An ad closed without its reward must not leave the claim waiting for the next rewarded ad anywhere.
    adHidden = Ads().rewarded.OnHidden.Subscribe(GetGuard(), [this](const std::string&, const AdInfo&) { DetachAd(); });
    // Shown last, so both subscriptions are in place before the ad can report anything.
    Ads().rewarded.Show(unit);
}

void VirtualShopCurrencyFreeView::DetachAd() {
    adRewarded.Reset();
    adHidden.Reset();
}

Task<> VirtualShopCurrencyFreeView::OnRewardedAdWatched() {
    const auto keep = KeepAlive();
    // Stopped before the claim is sent, so that the countdown does not fetch the state while the
    // claim is changing it.
    StopWaitTimeRoutine();
    DetachAd();
    const ClaimFreeCoinsData reply = co_await FreeCoinsCloud::CallClaimFreeCoinsEndpoint();
    // The balances are refreshed even if the tile has been destroyed meanwhile, because the claim
    // has gone through and they concern more than this tile. A failed refresh is logged and
    // swallowed, so the tile still gets its new countdown.
    if (reply.claimed) {
        try {
            co_await PlayerBalancesManager::instance()->RefreshBalances();
        } catch (const std::exception& error) {
            Log::Exception(error);
        }
    }
    if (IsDestroyed()) co_return;
    // The reply carries the next claim time and both values whether or not the claim succeeded, so
    // no further state request is needed.
    freeCoinsStateData = FreeCoinsStateData{reply.nextClaim, reply.standardClaimValue, reply.vipClaimValue};
    if (claimAgainTimer)
        claimAgainTimer->SetClaimTimer(!CanClaim(reply), ClaimTimes::GetTimeSpanToClaim(reply.nextClaim));
    StartWaitTimeRoutine();
}

// --- Popup ---

Task<bool> VirtualShopBuyCurrencyPopup::ShowBuyItemPopup(VirtualPurchaseCurrencyData virtualPurchaseData,
                                                         Ref<VirtualShopCurrencyPage> virtualShopCurrencyPage,
                                                         Sprite currencyGroupSprite) {
    const Ref<VirtualShopBuyCurrencyPopup> popup =
        co_await MakeShopPiece<VirtualShopBuyCurrencyPopup>(AssetReference{kTemplateKey});
    if (!popup) co_return false;
    popup->BindCloseButtons();
    popup->virtualPurchase = std::move(virtualPurchaseData);
    popup->virtualShopCurrencyPage = virtualShopCurrencyPage;
    if (popup->currencyGroupImage) popup->currencyGroupImage->SetSprite(currencyGroupSprite);
    // Comes last because it reads the offer stored above.
    popup->InitializeItem();
    co_return true;
}

void VirtualShopBuyCurrencyPopup::InitializeItem() {
    const PlayerBalancesManager* balances = PlayerBalancesManager::instance();
    if (!virtualPurchase.rewards.empty()) {
        const ItemAndAmountSpec& reward = virtualPurchase.rewards.front();
        // Three things can be missing: the balances manager, the entry for this id and the
        // currency behind the entry. In each case the name text keeps its content, while the
        // amount is still shown.
        const DataRef<CurrencySO>* currency = balances ? balances->balancesCurrencyDictionary.Find(reward.id) : nullptr;
        if (currency && *currency && itemNameText) itemNameText->SetText(ui::Translate((*currency)->currencyName));
        if (itemAmountText) itemAmountText->SetText(fmt::format("x{}", reward.amount));
    }
    if (itemPriceText) itemPriceText->SetText(FirstAmountText(virtualPurchase.costs));
    if (buyButton) Listen(buyButton->onClick, [this] { Forget(OnBuyButton()); });
    if (!virtualPurchase.costs.empty()) SetCostImage(costImage.Get(), virtualPurchase.costs.front().id);
}

Task<> VirtualShopBuyCurrencyPopup::OnBuyButton() {
    const Ref<VirtualShopCurrencyPage> page = virtualShopCurrencyPage;
    const VirtualPurchaseCurrencyData offer = virtualPurchase;
    // Without a page nothing is bought: the finished false result sends Buy down its failure path.
    // The equipment popup differs, as it falls back to the shop manager. This lambda is no
    // coroutine; it passes on the page's task, which holds its own copy of the offer.
    co_await Buy([page, offer]() -> Task<bool> {
        if (!page) return FromResult(false);
        return page->TryPurchase(offer);
    });
}

}  // namespace sw
