/*
 * Builds the packs page, fills its tiles with competition and day packs, and runs a pack from its
 * tile through the popup to the purchase. A scroll view loads its page asset's offers, chooses
 * which go on the template's tiles, and resolves their reward ids to parts and currencies. The
 * tile passes its offer and content list to the popup, whose buy button calls the page's
 * TryPurchase. Success grants VIP points, records the pack and tells the scroll view, which marks
 * the tile as bought or refills it with the next competition pack. Tiles are therefore reused, and
 * filling one must first clear what the previous offer left.
 */
#include "screens/shop/VirtualShopPacks.h"

#include <charconv>

#include <fmt/format.h>

#include "core/data/GameFishingEquipmentSO.h"
#include "economy/PlayerBalancesManager.h"
#include "economy/shop/VirtualShopManager.h"
#include "economy/vip/VIPManager.h"
#include "platform/async/Scheduler.h"
#include "platform/ui/Kit.h"
#include "screens/shop/VirtualShopItemView.h"
#include "ui/framework/Widgets.h"

namespace sw {
namespace {

// A reward id that is a 32-bit decimal number names a part.
bool IsNumber(const std::string& id) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), value);
    // The parse must consume the whole id: "12" is a number, "12a" stops early and is not, and
    // "99999999999" fails as out of range. Ids that fail are looked up as currencies.
    return !id.empty() && error == std::errc() && end == id.data() + id.size();
}

}  // namespace

void NavigationTabPacksShopPageSO::OnTabCreation(Object& page) { HandShopPages<VirtualShopPacksPage>(page, shopPages); }

// --- Page ---

Task<> VirtualShopPacksPage::Initialize(std::vector<VirtualShopPagePacksSO*> shopPages) {
    const auto keep = KeepAlive();
    virtualShopPages = std::move(shopPages);
    std::vector<Task<Ref<VirtualShopPacksScrollView>>> viewTasks;
    std::vector<Task<Ref<Object>>> buttonTasks;
    // Both lists grow in step, so the same index in each belongs to the same page asset.
    for (VirtualShopPagePacksSO* pageSO : virtualShopPages) {
        buttonTasks.push_back(CreateButton(pageSO->pageButton, buttonsParent));
        viewTasks.push_back(
            VirtualShopPacksScrollView::CreateVirtualShopScrollView(parent, pageSO, Ref<VirtualShopPacksPage>(*this)));
    }
    co_await AddWhenMade(std::move(viewTasks), std::move(buttonTasks));
}

Task<bool> VirtualShopPacksPage::TryPurchase(VirtualPurchasePackData virtualPurchaseData) {
    // Taken before the purchase: what must be recorded does not depend on the page still being there.
    const Ref<VirtualShopScrollViewAbstract> holder = FindHolder(virtualPurchaseData);
    // The record of bought packs comes from the first page asset's list, whichever page asset the
    // pack was shown from. It stays null when there are no pages or no list, and recording is then
    // skipped.
    VirtualShopPackListSO* packList = virtualShopPages.empty() || !virtualShopPages.front()->packListSO
                                          ? nullptr
                                          : virtualShopPages.front()->packListSO.Get();
    const bool ok = co_await VirtualShopManager::instance()->OnPackPurchaseClicked(virtualPurchaseData);
    // A failed purchase leaves points, record and tile untouched, so the player can try again.
    if (!ok) co_return false;
    if (VIPManager* vip = VIPManager::instance()) vip->GainVipPoints(virtualPurchaseData.vipPointsReward);
    if (packList)
        Forget(packList->GetPurchasedPacksCloudSaveData().SetPackBought(virtualPurchaseData.purchaseId,
                                                                        virtualPurchaseData.timeToExpire));
    // The scroll view may have gone while the purchase ran; the reference is then empty and only
    // the display update is dropped.
    if (holder) holder->OnItemBought(virtualPurchaseData);
    co_return true;
}

// --- Scroll view ---

Task<Ref<VirtualShopPacksScrollView>> VirtualShopPacksScrollView::CreateVirtualShopScrollView(
    Ref<RectTransform> parent, VirtualShopPagePacksSO* virtualShopPageSO, Ref<VirtualShopPacksPage> virtualShopPage) {
    const Ref<VirtualShopPacksScrollView> view =
        co_await MakeShopPiece<VirtualShopPacksScrollView>(AssetReference{kTemplateKey}, parent);
    if (!view) co_return view;
    view->virtualShopPageSO = virtualShopPageSO;
    view->virtualShopPage = virtualShopPage;
    // The tiles fill in after the page has shown the view.
    Forget(view->Initialize());
    co_return view;
}

VirtualShopPackView* VirtualShopPacksScrollView::TileAt(std::size_t index) const {
    return index < virtualShopPackViews.size() ? virtualShopPackViews[index].Get() : nullptr;
}

Task<> VirtualShopPacksScrollView::Initialize() {
    const auto keep = KeepAlive();
    // The offer lists are read only after this completes. The page can close in the meantime,
    // hence the check that follows.
    co_await virtualShopPageSO->Initialize();
    if (IsDestroyed()) co_return;
    const std::vector<VirtualPurchasePackData>& competition = virtualShopPageSO->competitionOffersData;
    const int n = static_cast<int>(competition.size());
    int shown = 0;
    for (int i = 0; i < n && shown < competitionPacks; ++i) {
        // Unbought offers first, in order; bought ones only when too few offers are left for the tiles.
        if (competition[static_cast<std::size_t>(i)].bought && n - i > competitionPacks - shown) continue;
        if (VirtualShopPackView* tile = TileAt(static_cast<std::size_t>(shown)))
            InitializePack(*tile, competition[static_cast<std::size_t>(i)]);
        // Remembers the list position of the last offer shown, not the tile's, because skipped
        // offers make the two differ. OnItemBought continues from here.
        competitionPacksLastId = i;
        ++shown;
    }
    const std::vector<VirtualPurchasePackData>& daily = virtualShopPageSO->dailyOffersData;
    for (std::size_t j = 0; j < daily.size(); ++j) {
        // Day packs follow directly after the competition packs placed: with one competition pack,
        // the first day pack takes tile 1, with two it takes tile 2.
        VirtualShopPackView* tile = TileAt(static_cast<std::size_t>(shown) + j);
        if (!tile) {
            Log::Warning("The packs page has no tile for the day pack {}", daily[j].purchaseId);
            continue;
        }
        InitializePack(*tile, daily[j]);
    }
}

void VirtualShopPacksScrollView::InitializePack(VirtualShopPackView& view, const VirtualPurchasePackData& offer) {
    std::vector<std::pair<FishingEquipmentPartSO*, int>> parts;
    std::pair<CurrencySO*, std::int64_t> currency{nullptr, 0};
    const PlayerBalancesManager* balances = PlayerBalancesManager::instance();
    // Sorts the rewards into parts, kept in offer order, and the tile's single currency. An
    // unknown part is skipped, so the rest of the pack is still shown.
    for (const ItemAndAmountSpec& reward : offer.rewards) {
        if (IsNumber(reward.id)) {
            FishingEquipmentPartSO* part =
                fishingEquipmentSO ? fishingEquipmentSO->GetInventoryItem(reward.id) : nullptr;
            if (!part) {
                Log::Error("Package with id {} has unknown reward of id {}", offer.purchaseId, reward.id);
                continue;
            }
            parts.emplace_back(part, static_cast<int>(reward.amount));
        } else {
            // The currency's own display asset, so that the content lists it.
            const DataRef<CurrencySO>* asset =
                balances ? balances->balancesCurrencyDictionary.Find(reward.id) : nullptr;
            // A currency that the balances don't know gives a null asset, and
            // GetNameAmountContentData then leaves it out of the content.
            currency = {asset && *asset ? asset->Get() : nullptr, reward.amount};
        }
    }
    Forget(view.InitializeItem(offer, virtualShopPage, std::move(parts), currency, true));
}

// Compares with the offer a tile shows at this moment: once a tile is refilled, its former pack is
// no longer found here.
bool VirtualShopPacksScrollView::HoldsOffer(const VirtualPurchasePackData& data) const {
    for (const auto& tile : virtualShopPackViews) {
        if (tile && tile->packId() == data.purchaseId) return true;
    }
    return false;
}

void VirtualShopPacksScrollView::OnItemBought(const VirtualPurchasePackData& data) {
    for (const auto& tile : virtualShopPackViews) {
        if (!tile || tile->packId() != data.purchaseId) continue;
        const std::vector<VirtualPurchasePackData>& competition = virtualShopPageSO->competitionOffersData;
        // The size is cast to int before 1 is subtracted, so an empty list gives -1 and counts as
        // used up instead of wrapping round. With 4 offers and a last id of 2, one is left: the id
        // becomes 3 and that offer fills the tile.
        if (competitionPacksLastId >= static_cast<int>(competition.size()) - 1) {
            tile->OnItemBought(true);
        } else {
            tile->OnItemBought(false);
            ++competitionPacksLastId;
            InitializePack(*tile, competition[static_cast<std::size_t>(competitionPacksLastId)]);
        }
        // Purchase ids are matched to one tile, and the refill may just have changed this tile's
        // id, so the search ends here.
        return;
    }
}

// --- Tile ---

std::string VirtualShopPackView::TimeLeftText(TimeSpan timeToExpire) {
    using namespace std::chrono;
    // Each cast cuts toward zero and the next works on what is left: 27 h 20 min 45 s gives 1 day,
    // 3 hours and 20 minutes, and the seconds are dropped. Zero time reads as 0h 0min.
    const auto days = duration_cast<duration<std::int64_t, std::ratio<86400>>>(timeToExpire);
    const auto hourPart = duration_cast<hours>(timeToExpire - days);
    const auto minutePart = duration_cast<minutes>(timeToExpire - days - hourPart);
    if (days.count() >= 1)
        return fmt::format("<b>{}</b>d <b>{}</b>h <b>{}</b>min", days.count(), hourPart.count(), minutePart.count());
    return fmt::format("<b>{}</b>h <b>{}</b>min", hourPart.count(), minutePart.count());
}

Task<> VirtualShopPackView::InitializeItem(VirtualPurchasePackData offer, Ref<VirtualShopPacksPage> page,
                                           std::vector<std::pair<FishingEquipmentPartSO*, int>> parts,
                                           std::pair<CurrencySO*, std::int64_t> currency, bool) {
    // Keeps the tile alive across the two loads below. Everything before them runs without
    // suspending, so texts, price and button change together.
    const auto keep = KeepAlive();
    GetObject().SetActive(true);
    virtualShopPacksPage = page;
    virtualPurchase = std::move(offer);
    equipmentPartRewards = std::move(parts);
    currencyReward = currency;
    if (vipPointsRewardText) vipPointsRewardText->SetText(fmt::format("+ {}", virtualPurchase.vipPointsReward));
    if (packageNameText) packageNameText->SetText(ui::Translate(virtualPurchase.packName));
    if (itemPriceText) itemPriceText->SetText(FirstAmountText(virtualPurchase.costs));
    // Reads the part and currency rewards stored just above, so it must follow them. The tile's
    // text and the popup's rows both come from this list.
    nameAmountContentData = GetNameAmountContentData();
    SetContentText();
    if (!virtualPurchase.costs.empty()) SetCostImage(costImage.Get(), virtualPurchase.costs.front().id);
    // Drops the previous offer's subscription before a new one is made; otherwise a refilled tile
    // would open several popups on one press. An offer already bought gets none.
    buyClick.Reset();
    if (!virtualPurchase.bought && buyButton)
        buyClick = buyButton->onClick.Subscribe(GetGuard(), [this] { OnBuyButton(); });
    SetBoughtPanel(virtualPurchase.bought);
    SetTimeLeft(timeLeftText.Get());
    // Removes the previous offer's picture, so a refilled tile does not end up with two.
    if (icon) Engine::Current().Destroy(*icon);
    // Copied before the first suspension, since a refill during the loads replaces
    // virtualPurchase.
    const AssetReference iconTemplate = virtualPurchase.packIconTemplate;
    const VirtualPurchasePackData described = virtualPurchase;
    co_await SpawnOfferDescription(described);
    // The tile may have been destroyed while its description loaded, and a picture without a
    // registered template is simply left out.
    if (IsDestroyed() || !AssetCatalog::IsRegistered(iconTemplate)) co_return;
    Object& iconHolder = iconParent ? iconParent->GetObject() : GetObject();
    icon = co_await AssetCatalog::Current().Instantiate(iconTemplate, &iconHolder);
}

void VirtualShopPackView::OnBuyButton() {
    // Hands over the offer, the page and the content list as they are now; later changes to the
    // tile are not followed by the popup.
    Forget(VirtualShopBuyPackPopup::ShowBuyItemPopup(virtualPurchase, virtualShopPacksPage, nameAmountContentData));
    PlayShopClick();
}

std::vector<std::pair<std::string, std::string>> VirtualShopPackView::GetNameAmountContentData() const {
    std::vector<std::pair<std::string, std::string>> entries;
    if (currencyReward.first)
        entries.emplace_back(ui::Translate(currencyReward.first->currencyName),
                             fmt::format("x{}", currencyReward.second));
    for (const auto& [part, amount] : equipmentPartRewards) {
        // Baits and lures show their amount, while other parts read "x1" whatever amount the
        // reward carries.
        const bool counted = part->partType == PartType::Bait || part->partType == PartType::Lure;
        entries.emplace_back(ui::Translate(part->partName), counted ? fmt::format("x{}", amount) : "x1");
    }
    return entries;
}

void VirtualShopPackView::SetContentText() {
    std::string text;
    for (const auto& [name, amount] : nameAmountContentData) {
        // The break goes before each entry but the first, so no empty line trails: Gold x500 and
        // Worm x10 give two lines.
        if (!text.empty()) text += "\n";
        text += name + " " + amount;
    }
    if (contentText) contentText->SetText(text);
}

void VirtualShopPackView::SetTimeLeft(Text* text) {
    // Writes the time stored in the offer once; the text does not count down until it is set
    // again.
    if (text) text->SetText(TimeLeftText(virtualPurchase.timeToExpire));
}

void VirtualShopPackView::SetBoughtPanel(bool bought) {
    if (bought) {
        SetTimeLeft(boughtNextOfferTimeText.Get());
        // Raises the panel above the tile's other children, so that it covers them when shown.
        if (boughtPanel) boughtPanel->SetAsLastSibling();
    }
    if (boughtPanel) boughtPanel->SetActive(bought);
}

Task<> VirtualShopPackView::SpawnOfferDescription(VirtualPurchasePackData offer) {
    const auto keep = KeepAlive();
    // A refilled tile shows the new offer's block alone.
    if (description) Engine::Current().Destroy(*description);
    AssetReference block;
    // The pack type selects one of three templates set on the tile. A template with no key or no
    // registration ends the method with no block shown.
    switch (offer.packType) {
        case PackType::CompetitionOffer: block = offerDescriptionCompetitions; break;
        case PackType::ShopItemOffer: block = offerDescriptionSpecial; break;
        case PackType::StarterPack: block = offerDescriptionStarter; break;
    }
    if (block.key.empty() || !AssetCatalog::IsRegistered(block)) co_return;
    const Ref<Object> made = co_await AssetCatalog::Current().Instantiate(block, &GetObject());
    if (!made) co_return;
    // Stored so that the next fill can destroy this block.
    description = made;
    made->SetSiblingIndex(2);
    if (auto* details = made->GetComponent<VirtualShopPackCompetitionDetails>())
        details->SetCompetitionText(offer.packDescriptionDetails);
    // The block arrives after SetBoughtPanel has run, so a visible bought panel is raised again to
    // stay in front of it.
    if (boughtPanel && boughtPanel->ActiveSelf()) boughtPanel->SetAsLastSibling();
}

void VirtualShopPackView::OnItemBought(bool deactivate) {
    // Stops further presses from buying the same pack again. Without deactivation the caller
    // refills the tile at once, and InitializeItem subscribes anew if that offer is unbought.
    buyClick.Reset();
    if (deactivate) SetBoughtPanel(true);
}

// --- Content rows ---

void VirtualShopPackSingleItemContent::SetItemData(const std::string& name, const std::string& amount) {
    if (itemName) itemName->SetText(name);
    if (itemAmount) itemAmount->SetText(amount);
    StartRoutine(SetSizes());
}

Routine VirtualShopPackSingleItemContent::SetSizes() {
    // The texts were set just before; sizes are taken at the end of the frame. The parent is
    // resized first, so that the layout rebuild works with its new size.
    co_await EndOfFrame();
    if (resizeParentToChild) resizeParentToChild->ResizeParent();
    LayoutRebuilderInvoker::InvokeLayoutRebuild(RequireComponent<RectTransform>());
}

// --- Popup ---

Task<bool> VirtualShopBuyPackPopup::ShowBuyItemPopup(VirtualPurchasePackData virtualPurchaseData,
                                                     Ref<VirtualShopPacksPage> virtualShopPage,
                                                     std::vector<std::pair<std::string, std::string>> contentItems) {
    const Ref<VirtualShopBuyPackPopup> popup =
        co_await MakeShopPiece<VirtualShopBuyPackPopup>(AssetReference{kTemplateKey});
    if (!popup) co_return false;
    popup->BindCloseButtons();
    popup->virtualPurchase = std::move(virtualPurchaseData);
    popup->virtualShopPacksPage = virtualShopPage;
    // The content fills in after the popup is open. The true result below therefore means that the
    // popup was made, not that the pack was bought.
    Forget(popup->InitializeItem(std::move(contentItems), popup->virtualPurchase.packIconTemplate));
    co_return true;
}

Task<> VirtualShopBuyPackPopup::InitializeItem(std::vector<std::pair<std::string, std::string>> contentItems,
                                               AssetReference packIcon) {
    // The list and the icon reference are held by value, so they outlast the tile that supplied
    // them; this keeps the popup itself alive through the loads.
    const auto keep = KeepAlive();
    if (packNameText) packNameText->SetText(ui::Translate(virtualPurchase.packName));
    if (itemPriceText) itemPriceText->SetText(FirstAmountText(virtualPurchase.costs));
    if (buyButton) Listen(buyButton->onClick, [this] { Forget(OnBuyButton()); });
    if (!virtualPurchase.costs.empty()) SetCostImage(costImage.Get(), virtualPurchase.costs.front().id);
    if (shopItemIconParentRect && AssetCatalog::IsRegistered(packIcon))
        co_await AssetCatalog::Current().Instantiate(packIcon, &shopItemIconParentRect->GetObject());
    // The popup may have been closed while the picture loaded, so nothing more is added to it.
    if (IsDestroyed() || !contentParent || !AssetCatalog::IsRegistered(contentTemplate)) co_return;
    // Rows are awaited one at a time, which keeps them in the order of the content list. A row
    // that cannot be made ends the list there.
    for (const auto& [name, amount] : contentItems) {
        const Ref<Object> row =
            co_await AssetCatalog::Current().Instantiate(contentTemplate, &contentParent->GetObject());
        if (!row) co_return;
        if (auto* content = row->GetComponent<VirtualShopPackSingleItemContent>()) content->SetItemData(name, amount);
    }
}

Task<> VirtualShopBuyPackPopup::OnBuyButton() {
    // Page and offer are copied into the purchase callback, so it needs nothing from the popup. If
    // the page has gone by the time it runs, it reports failure without starting a purchase.
    const Ref<VirtualShopPacksPage> page = virtualShopPacksPage;
    const VirtualPurchasePackData offer = virtualPurchase;
    co_await Buy([page, offer]() -> Task<bool> {
        if (!page) return FromResult(false);
        return page->TryPurchase(offer);
    });
}

}  // namespace sw
