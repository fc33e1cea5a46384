/*
 * Shows the owned parts of one kind and fishing method as rows, and turns taps on them into
 * mounting, repairing or buying. Opening stores the kind and method, clears the old rows, makes
 * new ones from preloaded templates, fills them and then sizes the scroll content. Because making
 * rows suspends, a shared generation counter tells a finished build whether its list is still
 * wanted. Rows refresh themselves from the equipment's state event, while picks and repairs go
 * back through the list. The warning badge is independent of the list and is driven by its two
 * flags alone.
 */
#include "screens/equipment/UI_PickEquipment.h"

#include <algorithm>
#include <optional>

#include "common/Log.h"
#include "core/data/GameFishingEquipmentSO.h"
#include "economy/shop/VirtualShopPages.h"
#include "platform/audio/AudioSystem.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Kit.h"
#include "screens/equipment/UI_FixEquipmentPopup.h"
#include "screens/hud/HudNavigation.h"
#include "screens/hud/UIDurabilitySlider.h"
#include "screens/menu/NavigationBar.h"
#include "screens/shop/PartStats.h"
#include "screens/shop/ShopWidgets.h"
#include "screens/shop/VirtualShopBuyItemPopup.h"

namespace sw {

// --- EquipmentFixWarning ---

void EquipmentFixWarning::SetState(bool isAlmostUsed, bool isUsed) {
    // The two flags are never left true together: a call with both set takes the worn-out branch
    // and ends with IsUsed true and IsAlmostUsed false. The sound plays on each call with isUsed
    // set, not just on the change, so repeating the call repeats the sound.
    if (!isAlmostUsed && !isUsed) {
        if (defaultAnimations) defaultAnimations->TurnOff(false);
        IsAlmostUsed = false;
        IsUsed = false;
        return;
    }
    if (defaultAnimations) defaultAnimations->TurnOn(false);
    if (isUsed) {
        if (onOffChangeImageSpriteBehaviour) onOffChangeImageSpriteBehaviour->TurnOff(true);
        IsUsed = true;
        if (AudioSystem::Running()) Audio().Play(equipmentUsedSoundEvent);
        IsAlmostUsed = false;
    } else {
        if (onOffChangeImageSpriteBehaviour) onOffChangeImageSpriteBehaviour->TurnOn(true);
        IsAlmostUsed = true;
        IsUsed = false;
    }
}

// --- UI_FixEquipmentButton ---

void UI_FixEquipmentButton::Initialize(UI_PickEquipment& pick, FishingEquipmentPartSO* part) {
    if (button) Listen(button->onClick, [this] { OnButtonClick(); });
    canvasGroup = Ref<CanvasGroup>(GetComponent<CanvasGroup>());
    pickEquipment = pick;
    // Sets the first look; later changes of the part come through UpdateState alone, which leaves
    // the click listener as it is.
    UpdateState(part);
}

// The cast gives null both for a null part and for one that does not wear, and either hides the
// whole button. With the default threshold of 0.75, a part at 0.74 gets a live button, while one
// at exactly 0.75 gets a dimmed one at alpha 0.35.
void UI_FixEquipmentButton::UpdateState(FishingEquipmentPartSO* part) {
    fixablePartSO = dynamic_cast<FishingEquipmentDurablePartSO*>(part);
    if (!fixablePartSO || fixablePartSO->isIndestructible) {
        GetObject().SetActive(false);
        return;
    }
    // Brings the button back if an earlier update had hidden it.
    GetObject().SetActive(true);
    const bool worn = fixablePartSO->GetCurrentDurabilityPercentage() < showButtonBelowDurabilityThreshold;
    if (canvasGroup) {
        canvasGroup->interactable = worn;
        canvasGroup->alpha = worn ? 1 : notInteractableAlpha;
    }
}

void UI_FixEquipmentButton::OnButtonClick() {
    PlayClick();
    if (!fixablePartSO) return;
    const float share = fixablePartSO->GetCurrentDurabilityPercentage();
    // The exact opposite of the test in UpdateState, made again on the current durability because
    // the part may have changed since the button was last drawn.
    if (share >= showButtonBelowDurabilityThreshold) {
        Log::Error("Item durability {} is above repair threshold", share);
        return;
    }
    if (pickEquipment) Forget(pickEquipment->FixEquipmentPart(fixablePartSO));
}

// --- UI_ShowStringForPartType ---

void UI_ShowStringForPartType::OnCreate() { text = Ref<Text>(GetComponent<Text>()); }

// The loop does not stop at a match, so of two entries for one kind the later one wins. A kind
// without an entry leaves the previous title standing.
void UI_ShowStringForPartType::LoadStringForPartType(PartType type) {
    for (const PartTypeLocalizedString& entry : partTypeLocalizedStrings)
        if (entry.partType == type && text) text->SetText(ui::Translate(entry.localizedString));
}

// --- The rows ---

void UI_EquipmentItemPanel::Initialize(UI_PickEquipment& pick, FishingEquipmentSO& equipment,
                                       FishingEquipmentPartSO& part, bool isActiveItem) {
    pickEquipment = pick;
    // Set before the subscription below, since the overrides of UpdateEquipmentState compare the
    // changed part with this row's own.
    fishingEquipmentSO = &equipment;
    fishingEquipmentPartSO = &part;
    stateChanged = equipment.OnEquipmentStateChanged.Subscribe(
        GetGuard(), [this](FishingEquipmentPartSO* changed, PartType type, const std::vector<FishingMethod>& methods) {
            // A virtual call, so a durable or bait row receives the change in its own override.
            UpdateEquipmentState(changed, type, methods);
        });
    if (itemName) itemName->SetText(ui::Translate(part.partName));
    if (itemDescription) itemDescription->SetText(ui::Translate(part.partDescription));
    if (itemImage) itemImage->SetSprite(part.partIcon);
    ChangeActivityState(isActiveItem);
}

// A plain row shows nothing that depends on wear or quantity, so the change is ignored here; the
// mounted mark is moved by the list instead.
void UI_EquipmentItemPanel::UpdateEquipmentState(FishingEquipmentPartSO*, PartType, const std::vector<FishingMethod>&) {
}

void UI_EquipmentItemPanel::ChangeActivityState(bool isActive) {
    if (itemBgImage) itemBgImage->color = isActive ? itemActiveBgColor : itemInactiveBgColor;
    if (itemNameBgImage) itemNameBgImage->color = isActive ? itemActiveNameBgColor : itemInactiveNameBgColor;
    if (activeMark) activeMark->SetActive(isActive);
}

// The row does not mark itself: the list mounts the part and then updates the mark on all its
// rows, so the former one loses it.
void UI_EquipmentItemPanel::OnItemPick() {
    PlayClick();
    if (pickEquipment && fishingEquipmentPartSO) pickEquipment->OnItemPick(*fishingEquipmentPartSO);
}

void UI_EquipmentItemPanelDurable::Initialize(UI_PickEquipment& pick, FishingEquipmentSO& equipment,
                                              FishingEquipmentPartSO& part, bool isActiveItem) {
    // The base goes first because SetDurabilitySlider reads the part that it stores.
    UI_EquipmentItemPanel::Initialize(pick, equipment, part, isActiveItem);
    if (fixEquipmentButton) fixEquipmentButton->Initialize(pick, &part);
    SetDurabilitySlider();
}

void UI_EquipmentItemPanelDurable::UpdateEquipmentState(FishingEquipmentPartSO* changedPart, PartType,
                                                        const std::vector<FishingMethod>&) {
    // The event reports changes of any part of the equipment, so those of other rows are dropped
    // here.
    if (!IsOwnPart(changedPart)) return;
    SetDurabilitySlider();
    if (fixEquipmentButton) fixEquipmentButton->UpdateState(changedPart);
}

void UI_EquipmentItemPanelDurable::SetDurabilitySlider() {
    if (!durabilitySlider) return;
    auto* durable = dynamic_cast<FishingEquipmentDurablePartSO*>(fishingEquipmentPartSO);
    // Switched both ways, so a part that does not wear hides the bar and a durable one shows it
    // even if the template has it off.
    durabilitySlider->GetObject().SetActive(durable != nullptr);
    if (durable) durabilitySlider->SetSlider(durable->GetCurrentDurabilityPercentage(), durable->isIndestructible);
}

void UI_EquipmentItemPanel_Bait::Initialize(UI_PickEquipment& pick, FishingEquipmentSO& equipment,
                                            FishingEquipmentPartSO& part, bool isActiveItem) {
    UI_EquipmentItemPanel::Initialize(pick, equipment, part, isActiveItem);
    // A cast to a reference throws std::bad_cast on a mismatch, so this row must only be given
    // baits; SpawnItemPanels ensures that by choosing the template by kind.
    auto& bait = dynamic_cast<BaitSO&>(part);
    BaitStat{strengthPanel}.Show(bait);
    SetQuantity();
    if (buyMore) {
        if (bait.isInfinite) {
            // Hides the parent, so whatever surrounds the button goes with it.
            if (Object* parent = buyMore->GetObject().GetParent()) parent->SetActive(false);
        }
        Listen(buyMore->onClick, [this] { Forget(OnBuyMoreButton()); });
    }
}

void UI_EquipmentItemPanel_Bait::UpdateEquipmentState(FishingEquipmentPartSO* changedPart, PartType,
                                                      const std::vector<FishingMethod>&) {
    if (IsOwnPart(changedPart)) SetQuantity();
}

void UI_EquipmentItemPanel_Bait::SetQuantity() {
    auto* bait = dynamic_cast<BaitSO*>(fishingEquipmentPartSO);
    if (quantityView && bait) quantityView->SetQuantityView(bait->quantity, bait->isInfinite);
}

// The result is also null when the matching page field is unset, so both callers test it before
// use.
VirtualShopPageSO* UI_EquipmentItemPanel_Bait::ShopPageFor(const BaitSO& bait) const {
    if (bait.IsAvailableForFishingMethod(FishingMethod::Coarse)) return coarseBaitsShopPage;
    if (bait.IsAvailableForFishingMethod(FishingMethod::Spin)) return spinBaitsShopPage;
    return nullptr;
}

void UI_EquipmentItemPanel_Bait::InitializeShopPage(const BaitSO& bait) {
    if (VirtualShopPageSO* page = ShopPageFor(bait)) page->Initialize();
}

VirtualPurchaseData UI_EquipmentItemPanel_Bait::GetVirtualPurchaseDataForBait(BaitSO& bait) {
    // The page is initialized before it is asked for the offer, on each request.
    InitializeShopPage(bait);
    VirtualShopPageSO* page = ShopPageFor(bait);
    return page ? page->GetPurchaseDataForItemId(bait.itemId) : VirtualPurchaseData{};
}

Task<> UI_EquipmentItemPanel_Bait::OnBuyMoreButton() {
    auto* bait = dynamic_cast<BaitSO*>(fishingEquipmentPartSO);
    if (!bait) co_return;
    VirtualPurchaseData offer = GetVirtualPurchaseDataForBait(*bait);
    PlayClick();
    co_await VirtualShopBuyItemPopup::ShowBuyItemPopup(std::move(offer), nullptr);
}

void UI_EquipmentItemPanel_Float::Initialize(UI_PickEquipment& pick, FishingEquipmentSO& equipment,
                                             FishingEquipmentPartSO& part, bool isActiveItem) {
    // The durable base supplies texts, wear bar and repair button, and only the stat of the kind
    // is added after it; the hook, line, reel and rod rows follow the same order.
    UI_EquipmentItemPanelDurable::Initialize(pick, equipment, part, isActiveItem);
    FloatStat{waitTimeReductionText}.Show(part);
}

void UI_EquipmentItemPanel_Hook::Initialize(UI_PickEquipment& pick, FishingEquipmentSO& equipment,
                                            FishingEquipmentPartSO& part, bool isActiveItem) {
    UI_EquipmentItemPanelDurable::Initialize(pick, equipment, part, isActiveItem);
    HookStat{hookBonusValue}.Show(part);
}

void UI_EquipmentItemPanel_Line::Initialize(UI_PickEquipment& pick, FishingEquipmentSO& equipment,
                                            FishingEquipmentPartSO& part, bool isActiveItem) {
    UI_EquipmentItemPanelDurable::Initialize(pick, equipment, part, isActiveItem);
    LineStat{lineBonusValue}.Show(part);
}

void UI_EquipmentItemPanel_Reel::Initialize(UI_PickEquipment& pick, FishingEquipmentSO& equipment,
                                            FishingEquipmentPartSO& part, bool isActiveItem) {
    UI_EquipmentItemPanelDurable::Initialize(pick, equipment, part, isActiveItem);
    ReelStat{reelFastTapBonus}.Show(part);
}

void UI_EquipmentItemPanel_Rod::Initialize(UI_PickEquipment& pick, FishingEquipmentSO& equipment,
                                           FishingEquipmentPartSO& part, bool isActiveItem) {
    UI_EquipmentItemPanelDurable::Initialize(pick, equipment, part, isActiveItem);
    RodStat{kgValue, bonusIcon}.Show(part);
    // The starter rods carry no bonus: their bonus area goes rather than show an empty frame.
    if (itemBonusRect) itemBonusRect->SetActive(part.equipmentBonuses.HasBonus());
}

// --- UI_PickEquipment ---

const char* UI_PickEquipment::GetItemTemplateKey(PartType type) {
    // PreloadPickItemTemplates names just the six kinds listed here, so the null of the default
    // case does not reach the catalog from there. A new kind of row has to be added in both
    // places.
    switch (type) {
        case PartType::Hook: return "PickEquipment_ItemPanel_Hook";
        case PartType::Line: return "PickEquipment_ItemPanel_Line";
        case PartType::Reel: return "PickEquipment_ItemPanel_Reel";
        case PartType::Rod: return "PickEquipment_ItemPanel_Rod";
        case PartType::Bait: return "PickEquipment_ItemPanel_Bait";
        case PartType::Float: return "PickEquipment_ItemPanel_Float";
        default: return nullptr;
    }
}

void UI_PickEquipment::PreloadPickItemTemplates() {
    itemHandles.clear();
    PartTypeItemTemplateDictionary.clear();
    // The loads run independently and may end in any order; each enters its own template when it
    // is done.
    for (PartType type :
         {PartType::Hook, PartType::Line, PartType::Reel, PartType::Rod, PartType::Bait, PartType::Float})
        Forget(PreloadTemplate(type, GetItemTemplateKey(type), false));
    // The kind is a mere filler: with shopRow set the handle goes to buyNewItemTemplate and the
    // type is not read.
    Forget(PreloadTemplate(PartType::Rod, kBuyNewTemplate, true));
}

Task<> UI_PickEquipment::PreloadTemplate(PartType type, AssetReference key, bool shopRow) {
    AssetHandle loaded = co_await AssetCatalog::Current().Load(std::move(key));
    // OnDestroy has already gone through itemHandles, so a handle added now would not be released
    // by it.
    if (IsDestroyed()) {
        AssetCatalog::Current().Release(loaded);
        co_return;
    }
    // This vector is what OnDestroy releases, the shop row's handle included; the dictionary and
    // buyNewItemTemplate serve for lookup and must not be released as well.
    itemHandles.push_back(loaded);
    if (shopRow)
        buyNewItemTemplate = loaded;
    else
        PartTypeItemTemplateDictionary[type] = loaded;
}

void UI_PickEquipment::OnDestroy() {
    if (!AssetCatalog::Exists()) return;
    for (AssetHandle& handle : itemHandles) AssetCatalog::Current().Release(handle);
}

void UI_PickEquipment::OnEnable() {
    // The rows stay until the hiding animation has completed, so the panel does not empty while it
    // is still visible.
    if (panelAnimations) ListenWhileEnabled(panelAnimations->onHideCompleted, [this] { DestroyItemPanels(); });
    if (fishingEquipmentSO)
        ListenWhileEnabled(fishingEquipmentSO->OnEquipmentPartAdded, [this](FishingEquipmentPartSO* part, PartType type,
                                                                            const std::vector<FishingMethod>& methods) {
            RefreshListOnEquipmentAdded(part, type, methods);
        });
}

void UI_PickEquipment::OpenPanel(PartType type, FishingMethod method) {
    if (panelAnimations) panelAnimations->TurnOn(false);
    // Kind and method are stored before Rebuild, which reads them, and they also decide later
    // picks, shop tabs and refreshes.
    partType = type;
    fishingMethod = method;
    if (showStringForPartType) showStringForPartType->LoadStringForPartType(type);
    Forget(Rebuild());
}

Task<> UI_PickEquipment::Rebuild() {
    // Runs before the equipment check, so the old rows go even when there is nothing to show in
    // their place.
    DestroyItemPanels();
    if (!fishingEquipmentSO) co_return;
    // Lures fill three slots rather than one: none of them is the list's mounted part.
    FishingEquipmentPartSO* active =
        partType == PartType::Lure ? nullptr : fishingEquipmentSO->GetActiveItem(partType, fishingMethod);
    co_await SpawnItemPanels(partType, fishingMethod, active);
    // Waits for the spawning, because the height is computed from the rows that were really added.
    AdjustContentSize();
}

Task<> UI_PickEquipment::SpawnItemPanels(PartType type, FishingMethod method, FishingEquipmentPartSO* activeItem) {
    if (!contentPanel || !fishingEquipmentSO || !gameFishingEquipmentSO) co_return;
    // Remembers which build this is. If one opening starts at generation 1 and another follows
    // before its rows are ready, the counter becomes 2, and the first build then finds 1 against 2
    // and discards its rows.
    const int build = generation;
    Object* parent = &contentPanel->GetObject();
    AssetCatalog& catalog = AssetCatalog::Current();
    // Every row is made at once, then each is filled in list order.
    std::vector<FishingEquipmentPartSO*> owned;
    std::vector<Task<Ref<Object>>> making;
    const auto rowTemplate = PartTypeItemTemplateDictionary.find(type);
    // A kind without a template, or one whose template is still loading, gets no part rows, but
    // the shop row can still appear.
    if (rowTemplate != PartTypeItemTemplateDictionary.end()) {
        owned = fishingEquipmentSO->GetOwnedParts(type, method,
                                                  gameFishingEquipmentSO->GetAllItemsSortedKeysListByType(type));
        for (std::size_t i = 0; i < owned.size(); ++i)
            making.push_back(catalog.TryInstantiate(rowTemplate->second, parent));
    }
    // Until the shop row's template has loaded the list has no shop row; the next opening shows it.
    std::optional<Task<Ref<Object>>> makingShopRow;
    if (buyNewItemTemplate.IsValid()) makingShopRow = catalog.TryInstantiate(buyNewItemTemplate, parent);
    std::vector<Ref<Object>> made;
    // Each task is awaited even if the build is already outdated, so that the rows it made can be
    // destroyed below. Failed ones stay as empty entries, which keeps made[i] in step with
    // owned[i].
    for (Task<Ref<Object>>& task : making) made.push_back(co_await task);
    Ref<Object> shopRow = makingShopRow ? co_await *makingShopRow : Ref<Object>();
    // A later opening or a hiding came first: these rows belong to a list that is gone.
    if (build != generation) {
        for (const Ref<Object>& row : made)
            if (row) Engine::Current().Destroy(*row);
        if (shopRow) Engine::Current().Destroy(*shopRow);
        co_return;
    }
    for (std::size_t i = 0; i < made.size(); ++i) {
        auto* row = made[i] ? made[i]->GetComponent<UI_EquipmentItemPanel>() : nullptr;
        if (!row) continue;
        // Without an active item no row is marked; otherwise the mark goes by the address of the
        // part.
        row->Initialize(*this, *fishingEquipmentSO, *owned[i], activeItem && owned[i] == activeItem);
        equipmentItemPanels.push_back(Ref<UI_EquipmentItemPanel>(*row));
    }
    if (!shopRow) co_return;
    // Kept apart from equipmentItemPanels because it has no part; AdjustContentSize counts it and
    // DestroyItemPanels removes it.
    buyNewPanel = shopRow;
    if (auto* button = shopRow->GetComponent<Button>()) Listen(button->onClick, [this] { Forget(OnShopButton()); });
}

void UI_PickEquipment::AdjustContentSize() {
    if (!contentPanel || equipmentItemPanels.empty() || !equipmentItemPanels.front()) return;
    // The first row's height stands for all, the shop row included. Three parts and a shop row of
    // height 100, with spacing 10 and padding 5 above and below, give 400 + 30 + 10 = 440.
    const float rowHeight = equipmentItemPanels.front()->GetObject().GetComponent<RectTransform>()->GetSizeDelta().y;
    const int rows = static_cast<int>(equipmentItemPanels.size()) + (buyNewPanel ? 1 : 0);
    float height = rowHeight * static_cast<float>(rows);
    if (contentLayoutGroup) {
        height += contentLayoutGroup->spacing * static_cast<float>(rows - 1) + contentLayoutGroup->padding.top +
                  contentLayoutGroup->padding.bottom;
    }
    // Only the height changes; the width is written back as it was.
    contentPanel->SetSizeDelta({contentPanel->GetSizeDelta().x, height});
}

void UI_PickEquipment::DestroyItemPanels() {
    // Raised even when there are no rows yet, since a build still waiting for its instances must
    // be invalidated too.
    ++generation;
    Engine& engine = Engine::Current();
    for (const Ref<UI_EquipmentItemPanel>& row : equipmentItemPanels)
        if (row) engine.Destroy(row->GetObject());
    equipmentItemPanels.clear();
    if (buyNewPanel) engine.Destroy(*buyNewPanel);
    buyNewPanel = {};
}

void UI_PickEquipment::RefreshListOnEquipmentAdded(FishingEquipmentPartSO*, PartType type,
                                                   const std::vector<FishingMethod>& fishingMethods) {
    // A part of another kind, or one that does not serve the shown method, would not appear in
    // this list, so no rebuild is started.
    if (type != partType || std::ranges::find(fishingMethods, fishingMethod) == fishingMethods.end()) return;
    Forget(Rebuild());
}

void UI_PickEquipment::OnItemPick(FishingEquipmentPartSO& part) {
    if (!fishingEquipmentSO) return;
    FishingEquipmentSO& equipment = *fishingEquipmentSO;
    // The kind shown by the list picks the setter, and the cast passes null if the part were of
    // another type. Line, reel and boat are set without a fishing method, the others for the one
    // shown.
    switch (partType) {
        case PartType::Rod: equipment.SetFishingRod(dynamic_cast<FishingRodSO*>(&part), fishingMethod); break;
        case PartType::Line: equipment.SetFishingLine(dynamic_cast<FishingLineSO*>(&part)); break;
        case PartType::Reel: equipment.SetFishingReel(dynamic_cast<FishingReelSO*>(&part)); break;
        case PartType::Hook: equipment.SetFishingHook(dynamic_cast<FishingHookSO*>(&part), fishingMethod); break;
        case PartType::Bait: equipment.SetFishingBait(dynamic_cast<BaitSO*>(&part), fishingMethod); break;
        case PartType::Float: equipment.SetFishingFloat(dynamic_cast<FishingFloatSO*>(&part), fishingMethod); break;
        case PartType::Boat: equipment.SetFishingBoat(dynamic_cast<BoatSO*>(&part)); break;
        default: break;
    }
    // Moves the mark on the existing rows, so a pick needs no rebuild and leaves the list's rows
    // in place.
    UpdateEquipmentPanelsState(part);
}

void UI_PickEquipment::UpdateEquipmentPanelsState(const FishingEquipmentPartSO& picked) {
    for (const Ref<UI_EquipmentItemPanel>& row : equipmentItemPanels)
        if (row) row->ChangeActivityState(row->fishingEquipmentPartSO == &picked);
}

// Completes once the popup has opened or failed to, not when the part is repaired. The row redraws
// itself when OnEquipmentStateChanged reports its part.
Task<> UI_PickEquipment::FixEquipmentPart(FishingEquipmentDurablePartSO* part) {
    co_await UI_FixEquipmentPopup::ShowFixEquipmentPopup(part, fishingEquipmentSO);
}

// The numbers are passed to OpenTabGroup with shopTabGroupData, so they have to change together
// with the tabs of that group. Kinds without a case, such as lures and boats, give 0.
int UI_PickEquipment::GetShopTab(PartType type) {
    switch (type) {
        case PartType::Rod: return 4;
        case PartType::Line: return 6;
        case PartType::Reel: return 5;
        case PartType::Hook: return 7;
        case PartType::Bait: return 2;
        case PartType::Float: return 8;
        default: return 0;
    }
}

Task<> UI_PickEquipment::OnShopButton() {
    PlayClick();
    // Reads the kind at the time of the tap, so the shop opens on the kind the list is showing.
    co_await OpenTabGroup(shopTabGroupData, GetShopTab(partType));
}

}  // namespace sw
