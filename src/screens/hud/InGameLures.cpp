/*
 * Keeps the lure drawer, its set buttons and the pick panel in step through one event that carries
 * the selected lure set, or null for none. A tap stores the selection and then raises the event,
 * and each view rereads the mounted lure or the set's lures for itself. Mounting goes through
 * SetSlotLure into the equipment object, whose own events lead back to a redraw here. The end of a
 * fishing attempt empties the slots of used-up lures.
 */
#include "screens/hud/InGameLures.h"

#include "economy/shop/VirtualShopPages.h"
#include "platform/audio/AudioSystem.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Kit.h"
#include "screens/hud/HudNavigation.h"
#include "screens/shop/ShopWidgets.h"
#include "screens/shop/VirtualShopBuyItemPopup.h"

namespace sw {

namespace {

// Slots count from 1, so 0 or 4 gives null just as missing equipment does; callers treat null as
// an empty slot.
FishingLureSO* SlotLure(const FishingEquipmentSO* equipment, int slot) {
    if (!equipment) return nullptr;
    switch (slot) {
        case 1: return equipment->GetFishingLureSlot1();
        case 2: return equipment->GetFishingLureSlot2();
        case 3: return equipment->GetFishingLureSlot3();
        default: return nullptr;
    }
}

}  // namespace

FishingLureSO* FishingLureSetDataSO::GetActiveLure() const { return SlotLure(fishingEquipmentSO, slotNumber); }

// --- UI_InGameLures ---

void UI_InGameLures::OnEnable() {
    ListenWhileEnabled(onFishingLureActivateDelegate,
                       [this](FishingLureSetDataSO* set) { OnFishingLureActivate(set); });
    // Raises the unchanged selection again, so the listening views reread pictures and counts
    // after a lure changes. With nothing selected it raises null, which keeps the pick panel
    // closed.
    const auto refresh = [this](FishingEquipmentPartSO*, PartType type, const std::vector<FishingMethod>&) {
        if (type == PartType::Lure) onFishingLureActivateDelegate.Raise(activeLureSelection);
    };
    if (fishingEquipment) {
        ListenWhileEnabled(fishingEquipment->OnEquipmentStateChanged, refresh);
        ListenWhileEnabled(fishingEquipment->OnEquipmentPartAdded, refresh);
    }
    if (fishingDataSO)
        ListenWhileEnabled(fishingDataSO->fishingStateData.fishingCompleted,
                           [this](bool success) { CheckLuresStateOnFishingEnd(success); });
    // Once the drawer has finished hiding, the selection is dropped too, so no set stays selected
    // behind a closed drawer.
    if (inGamePanel) ListenWhileEnabled(inGamePanel->onHideCompleted, [this] { HidePickPanel(); });
}

void UI_InGameLures::OnLureButton(FishingLureSetDataSO* lureSetDataSO) {
    PlayClick();
    // With the gold set selected, a second tap on gold turns the argument into null, while a tap
    // on another set passes through and replaces the selection. The field is written before the
    // event is raised, so a listener that reads it sees the new value.
    if (activeLureSelection && activeLureSelection == lureSetDataSO) lureSetDataSO = nullptr;
    activeLureSelection = lureSetDataSO;
    onFishingLureActivateDelegate.Raise(lureSetDataSO);
}

// The number picks one of the three set fields by position; the set's own slotNumber is not
// consulted. Any other number does nothing, not even the click sound.
void UI_InGameLures::OnLureButton(int slot) {
    switch (slot) {
        case 1: OnLureButton(fishingLureSetDataGoldSO); break;
        case 2: OnLureButton(fishingLureSetDataExpSO); break;
        case 3: OnLureButton(fishingLureSetDataWeightSO); break;
        default: break;
    }
}

void UI_InGameLures::OnFishingLureActivate(FishingLureSetDataSO* set) {
    if (!lurePickPanel) return;
    if (set)
        lurePickPanel->TurnOn(false);
    else
        lurePickPanel->TurnOff(false);
}

void UI_InGameLures::ChangeMainPanelVisibility() {
    PlayClick();
    // IsShown has to be read before ChangeState alters it: the pick panel closes along with a
    // drawer that is open now.
    if (inGamePanel && inGamePanel->IsShown && lurePickPanel) lurePickPanel->TurnOff(false);
    if (inGamePanel) inGamePanel->ChangeState(false);
}

// Works on the panels alone: activeLureSelection keeps its value and no event is raised.
void UI_InGameLures::ShowPanelWithoutLurePick() {
    if (inGamePanel && inGamePanel->IsShown && lurePickPanel) lurePickPanel->TurnOff(false);
    if (inGamePanel) inGamePanel->TurnOn(false);
}

// Handing the current selection back makes OnLureButton take it for a second tap and clear it.
// With nothing selected, null is simply raised again.
void UI_InGameLures::HidePickPanel() { OnLureButton(activeLureSelection); }

// Answers true only when the slot was written, which tells the pick panel whether to move its
// highlight. A null lure passes the used-up check and empties the slot.
bool UI_InGameLures::SetSlotLure(int slot, FishingLureSO* lure) {
    PlayClick();
    if (!fishingEquipment) return false;
    // A used-up lure is bought again in the shop, never mounted.
    if (lure && lure->IsCompletelyConsumed()) {
        VirtualPurchaseData offer;
        if (luresVirtualShopPageSO) {
            luresVirtualShopPageSO->Initialize();
            offer = luresVirtualShopPageSO->GetPurchaseDataForItemId(lure->itemId);
        }
        // The popup runs on its own and the method returns at once, so a purchase made there does
        // not mount the lure by itself. Without a shop page the popup gets a default offer.
        Forget(VirtualShopBuyItemPopup::ShowBuyItemPopup(std::move(offer), nullptr));
        return false;
    }
    switch (slot) {
        case 1: fishingEquipment->SetFishingLureSlot1(lure); break;
        case 2: fishingEquipment->SetFishingLureSlot2(lure); break;
        case 3: fishingEquipment->SetFishingLureSlot3(lure); break;
        default: return false;
    }
    return true;
}

bool UI_InGameLures::SetLureToEmptyIfConsumed(int slot) {
    FishingLureSO* lure = SlotLure(fishingEquipment, slot);
    if (!lure || !lure->IsCompletelyConsumed()) return false;
    // Null cannot enter the used-up branch of SetSlotLure, so emptying a slot here opens no buy
    // popup.
    SetSlotLure(slot, nullptr);
    return true;
}

void UI_InGameLures::CheckLuresStateOnFishingEnd(bool) {
    bool emptied = false;
    // The call stands left of the || so that it runs for each slot. The other way round, emptying
    // slot 1 would make the test short-circuit and leave slots 2 and 3 unchecked.
    for (int slot = 1; slot <= 3; ++slot) emptied = SetLureToEmptyIfConsumed(slot) || emptied;
    if (emptied && inGamePanel) inGamePanel->TurnOn(false);
}

// --- UI_InGameLureButton ---

void UI_InGameLureButton::OnCreate() {
    // With this flag set no click handler is added here, so the tap has to be wired up elsewhere.
    if (manualButtonListener) return;
    if (auto* button = GetComponent<Button>())
        Listen(button->onClick, [this] {
            if (uI_InGameLures) uI_InGameLures->OnLureButton(fishingLureSetDataSO);
        });
}

void UI_InGameLureButton::OnEnable() {
    if (uI_InGameLures)
        ListenWhileEnabled(uI_InGameLures->onFishingLureActivateDelegate,
                           [this](FishingLureSetDataSO* set) { OnFishingLureActivate(set); });
    // The selected look needs only the drawer's event, so it is subscribed before this exit; the
    // reloads below need the equipment.
    if (!fishingEquipmentSO) return;
    const auto reload = [this](FishingEquipmentPartSO*, PartType type, const std::vector<FishingMethod>&) {
        if (type == PartType::Lure) LoadData();
    };
    ListenWhileEnabled(fishingEquipmentSO->OnEquipmentChanged, reload);
    ListenWhileEnabled(fishingEquipmentSO->OnEquipmentStateChanged, reload);
    ListenWhileEnabled(fishingEquipmentSO->OnEquipmentPartAdded, reload);
}

void UI_InGameLureButton::LoadData() {
    FishingLureSO* lure =
        fishingLureSetDataSO ? SlotLure(fishingEquipmentSO, fishingLureSetDataSO->slotNumber) : nullptr;
    HandleShowCanvas(lure);
    UpdateLureData(lure);
}

void UI_InGameLureButton::HandleShowCanvas(FishingLureSO* changedPart) {
    if (!iOnOffLurePick) return;
    if (changedPart)
        iOnOffLurePick->TurnOn(false);
    else
        iOnOffLurePick->TurnOff(false);
}

void UI_InGameLureButton::UpdateLureData(FishingLureSO* lure) {
    // An empty slot leaves the old picture and count in place; HandleShowCanvas has already told
    // their group to hide.
    if (!lure) return;
    if (lureImage) lureImage->SetSprite(lure->shopPartIcon);
    if (itemStrengthPanel) itemStrengthPanel->Initialize(lure->itemPower);
    if (lureQuantity) lureQuantity->SetText(fmt::to_string(lure->quantity));
}

void UI_InGameLureButton::OnFishingLureActivate(FishingLureSetDataSO* set) {
    if (!iOnOffLureActivate) return;
    // The null test matters for a button without a set: null equals null, and it would light up
    // whenever the selection is cleared.
    if (set && set == fishingLureSetDataSO)
        iOnOffLureActivate->TurnOn(false);
    else
        iOnOffLureActivate->TurnOff(false);
}

// --- UI_InGameLurePickButton ---

void UI_InGameLurePickButton::OnEnable() {
    if (uI_InGameLures)
        ListenWhileEnabled(uI_InGameLures->onFishingLureActivateDelegate,
                           [this](FishingLureSetDataSO* set) { OnActiveLureChanged(set); });
}

void UI_InGameLurePickButton::OnActiveLureChanged(FishingLureSetDataSO* set) {
    // A cleared selection keeps the last picture and count, so they don't change while the pick
    // panel closes.
    if (!set) return;
    FishingLureSO* lure = nullptr;
    switch (bonusStrength) {
        case BonusStrength::LOW: lure = set->lowLure; break;
        case BonusStrength::MID: lure = set->midLure; break;
        case BonusStrength::HIGH: lure = set->highLure; break;
    }
    if (!lure) return;
    if (lureImage) lureImage->SetSprite(lure->shopPartIcon);
    if (lureQuantity) lureQuantity->SetText(fmt::to_string(lure->quantity));
}

// --- UI_InGameLureSelectionPanel ---

void UI_InGameLureSelectionPanel::OnCreate() {
    // A missing button yields an empty reference, which Select later skips.
    const auto take = [](const Ref<Button>& button) {
        return button ? Ref<Image>(button->GetComponent<Image>()) : Ref<Image>();
    };
    noneButtonImage = take(noneButton);
    lowButtonImage = take(lowButton);
    midButtonImage = take(midButton);
    highButtonImage = take(highButton);
    if (shopButton) Listen(shopButton->onClick, [this] { OnShopButton(); });
    // None is mounted as a null lure, which SetSlotLure writes to the slot as empty.
    if (noneButton) Listen(noneButton->onClick, [this] { OnLureButton(nullptr, *noneButton); });
    // The set's lures are read at the tap: the selection changes while the panel lives.
    if (lowButton)
        Listen(lowButton->onClick, [this] {
            if (fishingLureSetData) OnLureButton(fishingLureSetData->lowLure, *lowButton);
        });
    if (midButton)
        Listen(midButton->onClick, [this] {
            if (fishingLureSetData) OnLureButton(fishingLureSetData->midLure, *midButton);
        });
    if (highButton)
        Listen(highButton->onClick, [this] {
            if (fishingLureSetData) OnLureButton(fishingLureSetData->highLure, *highButton);
        });
}

void UI_InGameLureSelectionPanel::OnEnable() {
    if (uI_InGameLures)
        ListenWhileEnabled(uI_InGameLures->onFishingLureActivateDelegate,
                           [this](FishingLureSetDataSO* set) { OnFishingLureActivate(set); });
}

void UI_InGameLureSelectionPanel::OnFishingLureActivate(FishingLureSetDataSO* set) {
    fishingLureSetData = set;
    FishingLureSO* active = set ? set->GetActiveLure() : nullptr;
    // The highlight is found by the mounted lure's strength, not by comparing lures. An empty slot
    // counts as None and lights the none button.
    SetButtonsState(active ? active->itemPower : ItemPower::None);
    LoadLureData(active);
}

void UI_InGameLureSelectionPanel::SetButtonsState(ItemPower power) {
    switch (power) {
        case ItemPower::Low: Select(lowButtonImage.Get()); break;
        case ItemPower::Average: Select(midButtonImage.Get()); break;
        case ItemPower::High: Select(highButtonImage.Get()); break;
        default: Select(noneButtonImage.Get()); break;
    }
}

// Recolours all four images on each call, so the previous highlight goes without being remembered.
// A null argument leaves each of them in the normal colour.
void UI_InGameLureSelectionPanel::Select(Image* selected) {
    for (const Ref<Image>& image : {noneButtonImage, lowButtonImage, midButtonImage, highButtonImage})
        if (image) image->color = image.Get() == selected ? selectedButtonColor : normalButtonColor;
}

void UI_InGameLureSelectionPanel::OnLureButton(FishingLureSO* fishingLure, Button& buttonPressed) {
    // A tap while the panel hides after the selection cleared has no set to mount into.
    if (!fishingLureSetData || !uI_InGameLures) return;
    const int slot = fishingLureSetData->slotNumber;
    bool changed = false;
    if (slot >= 1 && slot <= 3) changed = uI_InGameLures->SetSlotLure(slot, fishingLure);
    // The name follows the tap even if mounting was refused, but the highlight does not. Tapping a
    // used-up high lure while the mid one is mounted shows the high lure's name and leaves mid
    // coloured.
    LoadLureData(fishingLure);
    if (changed) Select(buttonPressed.GetComponent<Image>());
}

void UI_InGameLureSelectionPanel::LoadLureData(FishingLureSO* fishingLure) {
    if (lureText) lureText->SetText(fishingLure ? ui::Translate(fishingLure->partName) : std::string());
}

void UI_InGameLureSelectionPanel::OnShopButton() {
    PlayClick();
    Forget(OpenTabGroup(shopTabGroupData, 3));
}

// --- LuresTutorialController ---

void LuresTutorialController::GetLuresScript() {
    // The search also finds the overlay's own drawer, which is skipped by identity. If several
    // others exist, the last one found is kept.
    for (UI_InGameLures* lures : Engine::Current().FindObjectsOfType<UI_InGameLures>()) {
        if (lures != inGameLuresTutorial.Get()) inGameLures = *lures;
    }
}

void LuresTutorialController::OnStart() {
    if (inGameLures) inGameLures->ShowPanelWithoutLurePick();
    if (inGameLuresTutorial) inGameLuresTutorial->ShowPanelWithoutLurePick();
}

void LuresTutorialController::OnLureButton(int slot) {
    // Both drawers get the same slot number, since each holds its own selection and its own sets;
    // the overlay is turned off afterwards.
    if (inGameLures) inGameLures->OnLureButton(slot);
    if (inGameLuresTutorial) inGameLuresTutorial->OnLureButton(slot);
    if (defaultAnimations) defaultAnimations->TurnOff(false);
}

}  // namespace sw
