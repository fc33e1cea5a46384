/*
 * Builds the equipment tab from its page assets: the page makes a scroll view for each, plus a
 * button where the asset names one, and each view fills two rows with tiles of owned parts.
 * Creation is asynchronous: the tasks are collected first and then awaited in order, so results
 * keep the order of the assets. A tap on a tile goes to its view, which writes the part into the
 * shared equipment data and refreshes the mount marks of its tiles. Changes to that equipment come
 * back through its event, which the view passes on to the tiles.
 */
#include "screens/equipment/FullscreenEquipmentPage.h"

#include <optional>

#include "common/Log.h"
#include "platform/audio/AudioSystem.h"
#include "platform/ui/Kit.h"
#include "screens/equipment/UI_FixEquipmentPopup.h"
#include "screens/hud/HudNavigation.h"
#include "screens/hud/UIDurabilitySlider.h"
#include "screens/shop/PartStats.h"
#include "screens/shop/ShopWidgets.h"

namespace sw {
namespace {

// Gives back an instance that will not be used. It does nothing for an empty reference or once the
// catalog is gone, so callers need not check either.
void ReleaseMade(const Ref<Object>& made) {
    if (made && AssetCatalog::Exists()) AssetCatalog::Current().ReleaseInstance(*made);
}

}  // namespace

// --- The tab ---

void NavigationTabEquipmentPageSO::OnTabCreation(Object& page) {
    auto* equipmentPage = page.GetComponent<FullscreenEquipmentPage>();
    if (!equipmentPage) {
        Log::Warning("Tab doesn't contain FullscreenEquipmentPage component");
        return;
    }
    // The task is not awaited, so creating the tab does not wait for the views and tiles to be
    // made.
    Forget(equipmentPage->Initialize(equipmentPages));
}

// --- FullscreenEquipmentPage ---

Task<> FullscreenEquipmentPage::Initialize(std::vector<EquipmentPageSO*> equipmentPages) {
    virtualShopPages = std::move(equipmentPages);
    const bool multipleCategories = virtualShopPages.size() > 1;
    std::vector<std::optional<Task<Ref<Object>>>> buttons;
    std::vector<Task<Ref<EquipmentScrollView>>> views;
    int buttonCount = 0;
    for (EquipmentPageSO* page : virtualShopPages) {
        if (!page->pageButton.key.empty()) {
            buttons.emplace_back(AssetCatalog::Current().TryInstantiate(page->pageButton, &buttonsParent->GetObject()));
            ++buttonCount;
        } else {
            // The empty entry keeps buttons and views equally long, so that index i means the same
            // page asset in both lists.
            buttons.emplace_back();
        }
        views.push_back(EquipmentScrollView::CreateEquipmentScrollView(parent, page, *this, multipleCategories));
    }
    // The layout follows the number of buttons asked for, before it is known which of them can be
    // made. Three page assets without a button key count as 0 and get the single-page layout,
    // although their views use the categories template.
    AdjustOnSubpagesCount(buttonCount);
    std::vector<Ref<EquipmentScrollView>> madeViews;
    // Awaiting in list order keeps the results lined up with the page assets, whichever template
    // is ready first.
    for (Task<Ref<EquipmentScrollView>>& view : views) madeViews.push_back(co_await view);
    std::vector<Ref<Object>> madeButtons;
    for (auto& button : buttons) madeButtons.push_back(button ? co_await *button : Ref<Object>());
    // A page asset whose view could not be made goes with its button, so that button k shows view k.
    for (std::size_t i = 0; i < madeViews.size(); ++i) {
        if (madeButtons[i]) buttonHandles.push_back(madeButtons[i]);
        if (!madeViews[i]) {
            ReleaseMade(madeButtons[i]);
            continue;
        }
        scrollViews.push_back(madeViews[i]);
        if (scrollViews.size() == 1) {
            scrollViews.front()->IsActive = true;
            if (scrollViews.front()->defaultAnimations) scrollViews.front()->defaultAnimations->TurnOn(false);
        }
        if (!madeButtons[i]) continue;
        auto* button = madeButtons[i]->GetComponent<EquipmentSubpageButton>();
        if (!button) continue;
        // Moving each button last in turn leaves them in page-asset order, whatever order their
        // instances were attached in.
        madeButtons[i]->SetAsLastSibling();
        button->Initialize(*this, static_cast<int>(subpageButtons.size()));
        subpageButtons.push_back(Ref<EquipmentSubpageButton>(*button));
    }
    // The pass over all views and buttons also turns the others off, so each starts in a known
    // state. Forcing it makes the pass run even if activeId is already 0.
    SetActive(0, true);
}

// Turns on the view and the button at newActiveId and turns off the others. Choosing the active id
// again is ignored unless forced, so its animation is not replayed. An id beyond either list is no
// error: nothing in that list matches, and all of it is turned off.
void FullscreenEquipmentPage::SetActive(int newActiveId, bool force) {
    if (!force && newActiveId == activeId) return;
    activeId = newActiveId;
    for (std::size_t k = 0; k < scrollViews.size(); ++k)
        if (scrollViews[k]) scrollViews[k]->Activate(static_cast<int>(k) == activeId);
    for (std::size_t k = 0; k < subpageButtons.size(); ++k)
        if (subpageButtons[k]) subpageButtons[k]->Activate(static_cast<int>(k) == activeId);
}

// No buttons means the single-page layout: the button bar is hidden and the view area takes the
// single-page offsets. One button is already enough for the multiple-page layout.
void FullscreenEquipmentPage::AdjustOnSubpagesCount(int subpagesCount) {
    const bool single = subpagesCount <= 0;
    if (buttonsParent) buttonsParent->GetObject().SetActive(!single);
    if (parent) {
        parent->SetOffsets(single ? offsetMinSinglePage : offsetMinMultiplePage,
                           single ? offsetMaxSinglePage : offsetMaxMultiplePage);
    }
}

int FullscreenEquipmentPage::GetShopPageForPartType(PartType partType) {
    switch (partType) {
        case PartType::Bait: return 2;
        case PartType::Lure: return 3;
        default: return 0;
    }
}

// --- EquipmentScrollView ---

Task<Ref<EquipmentScrollView>> EquipmentScrollView::CreateEquipmentScrollView(
    Ref<RectTransform> parent, EquipmentPageSO* equipmentPageSO, Ref<FullscreenEquipmentPage> fullScreenEquipmentPage,
    bool multipleCategories) {
    Ref<Object> made =
        co_await AssetCatalog::Current().TryInstantiate(multipleCategories ? kCategoriesKey : kSingleKey);
    auto* view = made ? made->GetComponent<EquipmentScrollView>() : nullptr;
    // An empty result covers both a template that did not instantiate and one without the view
    // component. The page tests for it and leaves the view out.
    if (!view) co_return Ref<EquipmentScrollView>();
    made->SetParent(&parent->GetObject());
    // These fields must be set before Initialize, which reads the page asset and hands this view
    // to its tiles.
    view->handle = made;
    view->equipmentPageSO = equipmentPageSO;
    view->fullScreenEquipmentPage = fullScreenEquipmentPage;
    // Awaited here, so a view that is returned already has its tiles, and the page's wait for its
    // views covers their tiles too.
    co_await view->Initialize();
    co_return Ref<EquipmentScrollView>(*view);
}

Task<> EquipmentScrollView::Initialize() {
    equipmentPageSO->Initialize();
    // The view listens once it knows its page, which its creation sets after the template is made.
    if (auto* equipment = equipmentPageSO->fishingEquipmentSO.Get()) {
        Listen(equipment->OnEquipmentStateChanged,
               [this](FishingEquipmentPartSO* part, PartType type, const std::vector<FishingMethod>& methods) {
                   if (IsActiveAndEnabled()) OnEquipmentFixed(part, type, methods);
               });
    }
    FishingEquipmentPartSO* selected = equipmentPageSO->GetSelectedItem();
    std::vector<Task<Ref<EquipmentItemView>>> making;
    const std::vector<FishingEquipmentPartSO*> owned = equipmentPageSO->ownedParts;
    // The row comes from the part's index in the owned list, not from the tiles made so far: parts
    // 0, 2 and 4 go to row1, 1 and 3 to row2. A tile that fails leaves its row one short and does
    // not shift the others between rows.
    for (std::size_t i = 0; i < owned.size(); ++i)
        making.push_back(EquipmentItemView::CreateItem(GetParent(static_cast<int>(i)), owned[i], *this, selected));
    for (Task<Ref<EquipmentItemView>>& tile : making) {
        Ref<EquipmentItemView> made = co_await tile;
        // A tile whose template failed is left out: the view never calls a tile that is not there.
        if (made) fishingEquipmentPartViews.push_back(made);
    }
    // Decided by the tiles made, so this has to wait until all of them have been awaited. The note
    // also appears when parts are owned but no tile could be made.
    if (emptyNote) emptyNote->SetActive(fishingEquipmentPartViews.empty());
    AdjustContentWidth();
}

void EquipmentScrollView::Activate(bool active) {
    IsActive = active;
    if (!defaultAnimations) return;
    if (active)
        defaultAnimations->TurnOn(false);
    else
        defaultAnimations->TurnOff(false);
}

// Sizes the scroll content to row1, which takes the even indices and so is never the shorter row
// when every tile was made. All tiles are taken to be as wide as the first. Five tiles of 200 with
// spacing 10 and padding 20 on both sides give 1000 + 20 + 40 + 20 = 1080. An empty row leaves the
// width as it was.
void EquipmentScrollView::AdjustContentWidth() {
    if (!row1 || !content) return;
    const auto& children = row1->GetObject().GetChildren();
    if (children.empty()) return;
    const float width = children.front()->GetComponent<RectTransform>()->GetSizeDelta().x;
    const auto* layout = row1->GetComponent<LinearLayout>();
    const float count = static_cast<float>(children.size());
    float total = width * count;
    if (layout) total += layout->padding.left + layout->spacing * (count - 1) + layout->padding.right;
    content->SetSizeDelta({total, content->GetSizeDelta().y});
}

void EquipmentScrollView::SelectItem(FishingEquipmentPartSO& part) {
    // The kind and method come from the page asset, not from the part, so the two must agree: a
    // part of another class makes the dynamic_cast yield null, and the setter receives that null.
    // The setters for line, reel, lure and boat take no method.
    const auto [kind, method] = equipmentPageSO->itemTypeData();
    FishingEquipmentSO& equipment = *equipmentPageSO->fishingEquipmentSO;
    switch (kind) {
        case PartType::Rod: equipment.SetFishingRod(dynamic_cast<FishingRodSO*>(&part), method); break;
        case PartType::Line: equipment.SetFishingLine(dynamic_cast<FishingLineSO*>(&part)); break;
        case PartType::Reel: equipment.SetFishingReel(dynamic_cast<FishingReelSO*>(&part)); break;
        case PartType::Hook: equipment.SetFishingHook(dynamic_cast<FishingHookSO*>(&part), method); break;
        case PartType::Bait: equipment.SetFishingBait(dynamic_cast<BaitSO*>(&part), method); break;
        case PartType::Float: equipment.SetFishingFloat(dynamic_cast<FishingFloatSO*>(&part), method); break;
        case PartType::Lure: {
            auto* lure = dynamic_cast<FishingLureSO*>(&part);
            const BonusData* bonus = part.equipmentBonuses.GetBonusData();
            // A lure fills the slot of its bonus; one without a bonus has no slot to fill.
            if (!bonus) {
                Log::Warning("The lure {} has no bonus and fills no slot", part.itemId);
                break;
            }
            // The slot follows from the bonus type alone, so two Exp lures both go to slot 2 and
            // the player has no choice of slot here.
            switch (bonus->GetBonusType()) {
                case BonusType::Gold: equipment.SetFishingLureSlot1(lure); break;
                case BonusType::Exp: equipment.SetFishingLureSlot2(lure); break;
                case BonusType::Weight: equipment.SetFishingLureSlot3(lure); break;
            }
            break;
        }
        case PartType::Boat: equipment.SetFishingBoat(dynamic_cast<BoatSO*>(&part)); break;
        default: break;
    }
    // Every tile compares itself with the part, so the one mounted before loses its mark without
    // having to be remembered.
    for (const Ref<EquipmentItemView>& tile : fishingEquipmentPartViews)
        if (tile) tile->SetState(&part);
}

// The tiles are not refreshed here: their wear display follows the equipment's change event, which
// arrives in OnEquipmentFixed.
Task<> EquipmentScrollView::TryFixEquipmentPart(FishingEquipmentDurablePartSO* durablePart) {
    co_await UI_FixEquipmentPopup::ShowFixEquipmentPopup(durablePart, equipmentPageSO->fishingEquipmentSO.Get());
}

Task<> EquipmentScrollView::OpenShop() {
    if (!fullScreenEquipmentPage) co_return;
    const NavigationTabGroupSO& shop = fullScreenEquipmentPage->shopTabGroupData;
    // The page asset's kind picks the tab, so a bait page opens shop tab 2 and a rod page tab 0.
    co_await OpenTabGroup(&shop, FullscreenEquipmentPage::GetShopPageForPartType(equipmentPageSO->partType));
}

void EquipmentScrollView::OnEquipmentFixed(FishingEquipmentPartSO* changedPart, PartType,
                                           const std::vector<FishingMethod>&) {
    // The event's kind and methods are not needed, because each tile checks the changed part
    // against its own.
    for (const Ref<EquipmentItemView>& tile : fishingEquipmentPartViews)
        if (tile) tile->OnEquipmentFixed(changedPart);
}

// --- EquipmentSubpageButton ---

void EquipmentSubpageButton::Initialize(FullscreenEquipmentPage& page, int buttonId) {
    button = Ref<Button>(GetComponent<Button>());
    equipmentPage = page;
    id = buttonId;
    if (button) Listen(button->onClick, [this] { OnButtonClick(); });
}

void EquipmentSubpageButton::OnButtonClick() {
    PlayClick();
    // Not forced, so pressing the button of the active view plays the click and changes nothing
    // else.
    if (equipmentPage) equipmentPage->SetActive(id, false);
}

void EquipmentSubpageButton::Activate(bool activate) {
    if (!onOffChangeImageSpriteBehaviour) return;
    if (activate)
        onOffChangeImageSpriteBehaviour->TurnOn(false);
    else
        onOffChangeImageSpriteBehaviour->TurnOff(false);
}

// --- The tiles ---

const char* EquipmentItemView::GetTemplateKey(PartType partType) {
    switch (partType) {
        case PartType::Rod: return "EquipmentItemView_Rod";
        case PartType::Line: return "EquipmentItemView_Line";
        case PartType::Reel: return "EquipmentItemView_Reel";
        case PartType::Hook: return "EquipmentItemView_Hook";
        case PartType::Bait: return "EquipmentItemView_Bait";
        case PartType::Float: return "EquipmentItemView_Float";
        case PartType::Lure: return "EquipmentItemView_Lure";
        case PartType::Boat: return "EquipmentItemView_Boat";
        // A kind without a case of its own falls back to the common template.
        default: return "EquipmentItemView";
    }
}

Task<Ref<EquipmentItemView>> EquipmentItemView::CreateItem(Ref<RectTransform> parent, FishingEquipmentPartSO* part,
                                                           Ref<EquipmentScrollView> scrollView,
                                                           FishingEquipmentPartSO* selectedPart) {
    // The part must not be null, since its kind picks the template before anything else happens.
    Ref<Object> made = co_await AssetCatalog::Current().TryInstantiate(GetTemplateKey(part->partType));
    auto* tile = made ? made->GetComponent<EquipmentItemView>() : nullptr;
    if (!tile) co_return Ref<EquipmentItemView>();
    made->SetParent(&parent->GetObject());
    tile->handle = made;
    tile->equipmentScrollView = scrollView;
    tile->fishingEquipmentPartSO = part;
    // This virtual call runs the version of the tile's own class. All versions dereference the
    // part, so it must be set by now.
    tile->InitializeItem();
    tile->SetState(selectedPart);
    co_return Ref<EquipmentItemView>(*tile);
}

// Meant to run once per tile, since each call listens to the button again. Overrides call this
// version, directly or through their parent class, before adding their own widgets.
void EquipmentItemView::InitializeItem() {
    FishingEquipmentPartSO& part = *fishingEquipmentPartSO;
    if (itemNameText) itemNameText->SetText(ui::Translate(part.partName));
    if (itemImage) itemImage->SetSprite(part.shopPartIcon);
    if (selectButton) {
        Listen(selectButton->onClick, [this] {
            if (equipmentScrollView && fishingEquipmentPartSO) equipmentScrollView->SelectItem(*fishingEquipmentPartSO);
            PlayClick();
        });
    }
}

// A plain tile shows nothing that depends on wear, so it ignores the change; durable tiles
// override this.
void EquipmentItemView::OnEquipmentFixed(FishingEquipmentPartSO*) {}

// Mounted means that the selected part is the very object this tile shows, as pointers are
// compared and not item ids. With nothing selected, the tile offers its mount button.
void EquipmentItemView::SetState(const FishingEquipmentPartSO* selectedPart) {
    const bool mounted = selectedPart && selectedPart == fishingEquipmentPartSO;
    if (selectButtonGO) selectButtonGO->SetActive(!mounted);
    if (selectedButtonGO) selectedButtonGO->SetActive(mounted);
}

void EquipmentItemViewCountable::InitializeItem() {
    EquipmentItemView::InitializeItem();
    // The cast is to a reference, so a part that is not countable throws std::bad_cast here
    // instead of giving null.
    auto& part = dynamic_cast<FishingEquipmentCountablePartSO&>(*fishingEquipmentPartSO);
    if (quantityView) quantityView->SetQuantityView(part.quantity, part.isInfinite);
    if (!buyMoreButton) return;
    // An infinite part counts as held even at quantity 0. A finite one at 0 shows the buy button,
    // and at 1 or more hides it and adds no listener.
    const bool hasSome = part.isInfinite || part.quantity > 0;
    buyMoreButton->GetObject().SetActive(!hasSome);
    if (hasSome) return;
    Listen(buyMoreButton->onClick, [this] {
        PlayClick();
        if (equipmentScrollView) Forget(equipmentScrollView->OpenShop());
        // Nothing in this class enables the button again, so repeated taps cannot request the shop
        // twice from the same tile.
        buyMoreButton->SetInteractable(false);
    });
}

void EquipmentItemViewDurable::InitializeItem() {
    EquipmentItemView::InitializeItem();
    // A part that does not wear gives null here. UpdateDurabilityData then returns at once, and a
    // press on the repair button does nothing.
    durablePart = dynamic_cast<FishingEquipmentDurablePartSO*>(fishingEquipmentPartSO);
    if (fixButton) {
        Listen(fixButton->onClick, [this] {
            if (equipmentScrollView && durablePart) Forget(equipmentScrollView->TryFixEquipmentPart(durablePart));
        });
    }
    UpdateDurabilityData();
}

void EquipmentItemViewDurable::UpdateDurabilityData() {
    if (!durablePart) return;
    if (durabilitySlider)
        durabilitySlider->SetSlider(durablePart->GetCurrentDurabilityPercentage(), durablePart->isIndestructible);
    // The limit itself is excluded: a value of 0.75 hides the repair button and 0.74 shows it. An
    // indestructible part never offers repair, whatever its value.
    const bool worn =
        !durablePart->isIndestructible && durablePart->GetCurrentDurabilityPercentage() < kRepairBelowShare;
    if (fixButton) fixButton->GetObject().SetActive(worn);
}

void EquipmentItemViewDurable::OnEquipmentFixed(FishingEquipmentPartSO* changedPart) {
    // The view tells all its tiles about a change, so each must answer only for its own part. The
    // new wear is read from the part, as the event does not carry it.
    if (changedPart == fishingEquipmentPartSO) UpdateDurabilityData();
}

void EquipmentItemView_Bait::InitializeItem() {
    EquipmentItemViewCountable::InitializeItem();
    // The stat object lives only for this statement: it is built around the tile's widget and
    // writes the part's stat into it. The other kinds work the same way.
    BaitStat{strengthPanel}.Show(*fishingEquipmentPartSO);
}

void EquipmentItemView_Lure::InitializeItem() {
    EquipmentItemViewCountable::InitializeItem();
    // The widgets are passed by position, the icon before the panel.
    LureStat{bonusIcon, strengthPanel}.Show(*fishingEquipmentPartSO);
}

void EquipmentItemView_Boat::InitializeItem() {
    EquipmentItemView::InitializeItem();
    BoatStat{strengthPanel}.Show(*fishingEquipmentPartSO);
}

// As with hook, line, reel and rod, the durable step runs first and sets up the wear display and
// repair button; only the stat is added here.
void EquipmentItemView_Float::InitializeItem() {
    EquipmentItemViewDurable::InitializeItem();
    FloatStat{waitTimeReductionText}.Show(*fishingEquipmentPartSO);
}

void EquipmentItemView_Hook::InitializeItem() {
    EquipmentItemViewDurable::InitializeItem();
    HookStat{hookBonusValue}.Show(*fishingEquipmentPartSO);
}

void EquipmentItemView_Line::InitializeItem() {
    EquipmentItemViewDurable::InitializeItem();
    LineStat{lineBonusValue}.Show(*fishingEquipmentPartSO);
}

void EquipmentItemView_Reel::InitializeItem() {
    EquipmentItemViewDurable::InitializeItem();
    ReelStat{reelFastTapBonus}.Show(*fishingEquipmentPartSO);
}

void EquipmentItemView_Rod::InitializeItem() {
    EquipmentItemViewDurable::InitializeItem();
    // Here the text comes first and the icon second, unlike the lure's stat, which starts with the
    // icon.
    RodStat{kgValue, bonusIcon}.Show(*fishingEquipmentPartSO);
    // The whole bonus area is hidden for a rod without a bonus, so no empty frame is left beside
    // the weight.
    if (itemBonusRect) itemBonusRect->SetActive(fishingEquipmentPartSO->equipmentBonuses.HasBonus());
}

}  // namespace sw
