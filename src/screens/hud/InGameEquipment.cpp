/*
 * Keeps the in-game equipment drawer in step with the active fishing method and the state of its
 * equipment. UI_InGameEquipment switches the method panels, opens the drawer after a failed cast
 * or an attempt that left something used, and governs the warning through two saved flags. The
 * part buttons listen to the equipment's two events, let through by Concerns only those for their
 * own part type and method, and redraw their icon and background. The durable and bait buttons
 * extend the same calls with a durability slider or a count.
 */
#include "screens/hud/InGameEquipment.h"

#include <algorithm>

#include "platform/audio/AudioSystem.h"
#include "platform/scene/Engine.h"
#include "platform/storage/LocalSave.h"
#include "platform/ui/Kit.h"
#include "screens/hud/HudControls.h"
#include "screens/hud/HudNavigation.h"

namespace sw {

// --- UI_InGameEquipmentMethodPanel ---

void UI_InGameEquipmentMethodPanel::TurnOn(bool instant) {
    for (const Ref<UI_DefaultAnimations>& panel : panels)
        if (panel) panel->TurnOn(instant);
}

void UI_InGameEquipmentMethodPanel::TurnOff(bool instant) {
    for (const Ref<UI_DefaultAnimations>& panel : panels)
        if (panel) panel->TurnOff(instant);
}

// --- UI_InGameEquipment ---

FishingMethod UI_InGameEquipment::ActiveFishingMethod() const {
    // Without fishing data the drawer falls back to Coarse.
    return fishingDataSO ? fishingDataSO->fishingGeneralData.GetFishingMethod() : FishingMethod::Coarse;
}

// Not activated globally: the start only shows the panel of the method already in force, without
// animation.
void UI_InGameEquipment::OnStart() { ActivateNewMethod(ActiveFishingMethod(), false, true); }

void UI_InGameEquipment::OnEnable() {
    // One handler serves both events and ignores their arguments, because CheckForWarning reads
    // the equipment afresh.
    const auto check = [this](FishingEquipmentPartSO*, PartType, const std::vector<FishingMethod>&) {
        CheckForWarning();
    };
    if (fishingEquipmentSO) {
        ListenWhileEnabled(fishingEquipmentSO->OnEquipmentChanged, check);
        ListenWhileEnabled(fishingEquipmentSO->OnEquipmentStateChanged, check);
    }
    if (fishingDataSO) {
        ListenWhileEnabled(fishingDataSO->fishingStateData.castFailedEquipmentNeedFix,
                           [this](bool showInfo) { ShowPanel(showInfo); });
        ListenWhileEnabled(fishingDataSO->fishingStateData.fishingCompleted,
                           [this](bool success) { HandleFishingEnd(success); });
    }
}

void UI_InGameEquipment::ActivateNewMethod(FishingMethod fishingMethod, bool activateGlobally,
                                           bool changeStateInstant) {
    PlayClick();
    if (activateGlobally && fishingDataSO) {
        // The drawer may still be open as a cast starts: the attempt keeps the method it was cast with, which its
        // stages follow.
        const auto outside = UI_StatesAnimationsGroupManager::OutsideAttempt();
        // Returns before the panels are switched too, so the drawer goes on showing the method
        // that is in force.
        if (std::ranges::find(outside, fishingDataSO->fishingStateData.GetFishingState()) == outside.end()) return;
        fishingDataSO->fishingGeneralData.SetFishingMethod(fishingMethod);
    }
    // Exactly the panel filed under the method is turned on and the others are turned off, so a
    // method with no panel leaves them all off.
    for (const auto& [method, panel] : methodPanels) {
        if (!panel) continue;
        if (method == fishingMethod)
            panel->TurnOn(changeStateInstant);
        else
            panel->TurnOff(changeStateInstant);
    }
    CheckForWarning();
}

void UI_InGameEquipment::ChangeMainPanelVisibility() {
    PlayClick();
    LocalSave& saves = Saves();
    // Opening or closing the drawer counts as having seen the almost-used warning. The saved mark
    // keeps it from returning at the next check, while the used part of the warning stays as it
    // was.
    if (equipmentFixWarning && equipmentFixWarning->IsAlmostUsed && saves.GetBool(kWarningKey) &&
        !saves.GetBool(kWarningShownKey)) {
        saves.SetBool(kWarningShownKey, true);
        equipmentFixWarning->SetState(false, equipmentFixWarning->IsUsed);
    }
    if (inGamePanel) inGamePanel->ChangeState(false);
    if (equipmentFixInfoBoxAnim) equipmentFixInfoBoxAnim->TurnOff(false);
}

void UI_InGameEquipment::ShowPanel(bool showEquipmentFixInfo) {
    if (showEquipmentFixInfo && equipmentFixInfoBoxAnim) equipmentFixInfoBoxAnim->TurnOn(false);
    if (inGamePanel) inGamePanel->TurnOn(false);
}

void UI_InGameEquipment::HandleFishingEnd(bool) {
    // Success or failure makes no difference: the drawer opens only when something of the active
    // method is used.
    if (fishingEquipmentSO && fishingEquipmentSO->IsAnyEquipmentUsed(ActiveFishingMethod()) && inGamePanel)
        inGamePanel->TurnOn(false);
}

void UI_InGameEquipment::OpenPickEquipmentPanel(PartType partType, FishingMethod fishingMethod) {
    if (pickEquipmentUI) pickEquipmentUI->OpenPanel(partType, fishingMethod);
}

// kWarningKey records that an almost-used spell is running, kWarningShownKey that the player has
// seen its warning. When the spell begins, the first is false, so the second is reset and the
// warning shows. After ChangeMainPanelVisibility sets the second, later checks pass false and the
// warning stays away. Once nothing is almost used the first is cleared, and the next spell warns
// again.
void UI_InGameEquipment::CheckForWarning() {
    if (!fishingEquipmentSO) return;
    const FishingMethod method = ActiveFishingMethod();
    const bool almost = fishingEquipmentSO->IsAnyEquipmentAlmostUsed(method);
    const bool used = fishingEquipmentSO->IsAnyEquipmentUsed(method);
    LocalSave& saves = Saves();
    if (!used && equipmentFixInfoBoxAnim) equipmentFixInfoBoxAnim->TurnOff(false);
    if (almost && !used) {
        // Must be tested before the next line sets the key. Otherwise the seen mark of an earlier
        // spell would never be reset and would silence the new one.
        if (!saves.GetBool(kWarningKey)) saves.SetBool(kWarningShownKey, false);
        saves.SetBool(kWarningKey, true);
        if (equipmentFixWarning) equipmentFixWarning->SetState(!saves.GetBool(kWarningShownKey), false);
    } else if (almost && used) {
        // The saved flags are left alone here, so an almost-used warning already seen stays hidden
        // while the used one shows.
        if (equipmentFixWarning) equipmentFixWarning->SetState(!saves.GetBool(kWarningShownKey), true);
    } else {
        // Reached when nothing is almost used, though something may still be used; that is why
        // used is passed on instead of false.
        saves.SetBool(kWarningKey, false);
        if (equipmentFixWarning) equipmentFixWarning->SetState(false, used);
    }
}

void UI_PickFishingMethod::ActivateMethod() {
    // Unlike the drawer's own start, a pick by the player writes the method to the shared fishing
    // data and animates the change.
    if (uI_InGameEquipment) uI_InGameEquipment->ActivateNewMethod(fishingMethod, true, false);
}

// --- EquipmentPartBg ---

void EquipmentPartBg::SetState(bool consumed) {
    // Equipment events can repeat the same state; without this return each would subscribe anew
    // and start the animation over.
    if (consumed == state) return;
    state = consumed;
    if (consumed) {
        // Each finished show starts a hide and each finished hide a show, so the background pulses
        // for as long as the part is consumed.
        showCompleted = onShowCompleted.Subscribe(GetGuard(), [this] { Hide(); });
        hideCompleted = onHideCompleted.Subscribe(GetGuard(), [this] { Show(); });
        Show();
    } else {
        // Both subscriptions are dropped before the last Hide, or its completion would call Show
        // and the pulse would go on.
        showCompleted = {};
        hideCompleted = {};
        Hide();
    }
}

// --- EquipmentPartButton ---

FishingEquipmentPartSO* EquipmentPartButton::GetPart() const {
    return equipmentSO ? equipmentSO->GetActiveItem(partType, fishingMethod) : nullptr;
}

Sprite EquipmentPartButton::GetEquipmentSprite() const {
    FishingEquipmentPartSO* part = GetPart();
    return part ? part->partIcon : Sprite{};
}

void EquipmentPartButton::ShowIcon() {
    if (!partImage) return;
    const Sprite icon = GetEquipmentSprite();
    partImage->SetSprite(icon);
    // Without an icon the image is switched off, so that no empty graphic is drawn.
    partImage->SetEnabled(static_cast<bool>(icon));
}

void EquipmentPartButton::OnCreate() {
    // The sprite comes from the virtual GetEquipmentSprite, so a bait button shows its bait
    // through this same call.
    ShowIcon();
    button = GetComponent<Button>();
    if (button) Listen(button->onClick, [this] { OnButtonClick(); });
}

// Takes the path of a change event with the button's own type and method, which Concerns lets
// through. This sets the consumed background for a part that was already used up when the screen
// opened.
void EquipmentPartButton::OnStart() { UpdateEquipmentPart(GetPart(), partType, {fishingMethod}); }

void EquipmentPartButton::OnEnable() {
    if (!equipmentSO) return;
    ListenWhileEnabled(equipmentSO->OnEquipmentChanged,
                       [this](FishingEquipmentPartSO* part, PartType type, const std::vector<FishingMethod>& methods) {
                           UpdateEquipmentPart(part, type, methods);
                       });
    ListenWhileEnabled(equipmentSO->OnEquipmentStateChanged,
                       [this](FishingEquipmentPartSO* part, PartType type, const std::vector<FishingMethod>& methods) {
                           UpdateEquipmentState(part, type, methods);
                       });
}

bool EquipmentPartButton::Concerns(PartType type, const std::vector<FishingMethod>& methods) const {
    // Both must match: a change of the same part type for other methods leaves this button alone.
    return type == partType && std::ranges::find(methods, fishingMethod) != methods.end();
}

void EquipmentPartButton::UpdateEquipmentPart(FishingEquipmentPartSO* changedPart, PartType type,
                                              const std::vector<FishingMethod>& methods) {
    if (!Concerns(type, methods)) return;
    ShowIcon();
    // An empty slot, where changedPart is null, counts as not consumed.
    HandleBgAnimations(changedPart && changedPart->IsCompletelyConsumed());
}

void EquipmentPartButton::UpdateEquipmentState(FishingEquipmentPartSO* changedPart, PartType type,
                                               const std::vector<FishingMethod>& methods) {
    if (!Concerns(type, methods)) return;
    // Only the background follows a change of state; the icon is left, since the item itself is
    // the same.
    HandleBgAnimations(changedPart && changedPart->IsCompletelyConsumed());
}

void EquipmentPartButton::HandleBgAnimations(bool isConsumed) {
    if (equipmentBg) equipmentBg->SetState(isConsumed);
}

void EquipmentPartButton::OnButtonClick() {
    PlayClick();
    if (inGameEquipment) inGameEquipment->OpenPickEquipmentPanel(partType, fishingMethod);
}

// --- EquipmentDurablePartButton ---

FishingEquipmentDurablePartSO* EquipmentDurablePartButton::GetDurablePart() const {
    // Null both for an empty slot and for a part that is not durable. The callers then report a
    // durability of 0 and not indestructible.
    return dynamic_cast<FishingEquipmentDurablePartSO*>(GetPart());
}

float EquipmentDurablePartButton::GetDurabilityPercentage() const {
    FishingEquipmentDurablePartSO* part = GetDurablePart();
    return part ? part->GetCurrentDurabilityPercentage() : 0.f;
}

bool EquipmentDurablePartButton::IsIndestructible() const {
    FishingEquipmentDurablePartSO* part = GetDurablePart();
    return part && part->isIndestructible;
}

void EquipmentDurablePartButton::SetDurability(float durabilityPercentage, bool isIndestructible) {
    if (uIDurabilitySlider) uIDurabilitySlider->SetSlider(durabilityPercentage, isIndestructible);
}

void EquipmentDurablePartButton::OnCreate() {
    EquipmentPartButton::OnCreate();
    SetDurability(GetDurabilityPercentage(), IsIndestructible());
}

void FishingLineTutorialPartButton::OnCreate() {
    const std::vector<UI_InGameEquipment*> panels = Engine::Current().FindObjectsOfType<UI_InGameEquipment>();
    if (!panels.empty()) {
        // The first panel found is taken, and its drawer is opened.
        inGameEquipment = *panels.front();
        if (inGameEquipment->inGamePanel) inGameEquipment->inGamePanel->TurnOn(false);
    }
    // Set before the base OnCreate, which reads the icon and the durability for fishingMethod.
    if (fishingData) fishingMethod = fishingData->fishingGeneralData.GetFishingMethod();
    EquipmentDurablePartButton::OnCreate();
}

void EquipmentDurablePartButton::UpdateEquipmentPart(FishingEquipmentPartSO* changedPart, PartType type,
                                                     const std::vector<FishingMethod>& methods) {
    EquipmentPartButton::UpdateEquipmentPart(changedPart, type, methods);
    // Asked again because the base call returns nothing that tells whether it ignored the event.
    if (Concerns(type, methods)) SetDurability(GetDurabilityPercentage(), IsIndestructible());
}

void EquipmentDurablePartButton::UpdateEquipmentState(FishingEquipmentPartSO* changedPart, PartType type,
                                                      const std::vector<FishingMethod>& methods) {
    EquipmentPartButton::UpdateEquipmentState(changedPart, type, methods);
    if (Concerns(type, methods)) SetDurability(GetDurabilityPercentage(), IsIndestructible());
}

// --- BaitPartButton ---

BaitSO* BaitPartButton::GetBait() const { return equipmentSO ? equipmentSO->GetFishingBait(fishingMethod) : nullptr; }

Sprite BaitPartButton::GetEquipmentSprite() const {
    // Bait is looked up by method through GetFishingBait and not through GetPart, hence the
    // separate sprite.
    BaitSO* bait = GetBait();
    return bait ? bait->partIcon : Sprite{};
}

void BaitPartButton::SetPartQuantity() {
    BaitSO* bait = GetBait();
    // A method without bait shows neither a count nor the infinity sign.
    if (baitInfinityImage) baitInfinityImage->SetActive(bait && bait->isInfinite);
    if (baitQuantityText) {
        // The count and the infinity sign exclude each other: a finite bait with a quantity of 12
        // shows "12" and no sign, an infinite one the sign alone.
        baitQuantityText->GetObject().SetActive(bait && !bait->isInfinite);
        if (bait && !bait->isInfinite) baitQuantityText->SetText(fmt::to_string(bait->quantity));
    }
}

void BaitPartButton::OnCreate() {
    EquipmentPartButton::OnCreate();
    SetPartQuantity();
}

void BaitPartButton::UpdateEquipmentPart(FishingEquipmentPartSO* changedPart, PartType type,
                                         const std::vector<FishingMethod>& methods) {
    EquipmentPartButton::UpdateEquipmentPart(changedPart, type, methods);
    if (Concerns(type, methods)) SetPartQuantity();
}

void BaitPartButton::UpdateEquipmentState(FishingEquipmentPartSO* changedPart, PartType type,
                                          const std::vector<FishingMethod>& methods) {
    EquipmentPartButton::UpdateEquipmentState(changedPart, type, methods);
    // The count is refreshed on this event as well, so it follows a change of the bait's state and
    // not only a change of bait.
    if (Concerns(type, methods)) SetPartQuantity();
}

}  // namespace sw
