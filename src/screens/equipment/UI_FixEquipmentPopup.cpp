/*
 * Builds the repair popup from its template, fills it with the part's wear and price, and carries
 * a tap on the repair button through to its outcome. The static opener hands the new instance its
 * part and equipment before calling Initialize, which reads the part. Creation also starts loading
 * the not-enough-money template, and a refused repair can show that popup only once the handle is
 * there. Loading and repairing both suspend, so each checks for destruction on resuming, before it
 * touches the popup again.
 */
#include "screens/equipment/UI_FixEquipmentPopup.h"

#include "common/Log.h"
#include "core/data/FishingEquipmentSO.h"
#include "platform/audio/AudioSystem.h"
#include "platform/ui/Kit.h"
#include "screens/hud/HudNavigation.h"
#include "screens/hud/UIDurabilitySlider.h"
#include "ui/framework/ShowHide.h"

namespace sw {

Task<bool> UI_FixEquipmentPopup::ShowFixEquipmentPopup(FishingEquipmentDurablePartSO* durablePart,
                                                       FishingEquipmentSO* equipment) {
    const Ref<Object> made = co_await AssetCatalog::Current().TryInstantiate(TemplateKey);
    UI_FixEquipmentPopup* found = made ? made->GetComponent<UI_FixEquipmentPopup>() : nullptr;
    // Covers both a template that could not be made and one whose object lacks this component.
    if (!found) co_return false;
    found->handle = made;
    found->durablePartSO = durablePart;
    found->fishingEquipmentSO = equipment;
    found->Initialize();
    co_return true;
}

void UI_FixEquipmentPopup::OnCreate() {
    defaultAnimations = Ref<UI_DefaultAnimations>(GetComponent<UI_DefaultAnimations>());
    // The load runs on in the background; a refusal that comes before it ends finds no valid
    // handle and just closes this popup.
    Forget(LoadNotEnoughMoney());
}

Task<> UI_FixEquipmentPopup::LoadNotEnoughMoney() {
    const auto keep = KeepAlive();
    if (!AssetCatalog::IsRegistered(notEnoughMoneyAsset)) co_return;
    AssetHandle loaded = co_await AssetCatalog::Current().Load(notEnoughMoneyAsset);
    // OnDestroy has already run by now and saw no valid handle, so a load that ends late must be
    // released here.
    if (IsDestroyed()) {
        AssetCatalog::Current().Release(loaded);
        co_return;
    }
    notEnoughMoneyHandle = loaded;
}

void UI_FixEquipmentPopup::OnDestroy() {
    // The popup's own instance takes its load with it; the template it loaded itself is released here.
    if (notEnoughMoneyHandle.IsValid() && AssetCatalog::Exists()) AssetCatalog::Current().Release(notEnoughMoneyHandle);
}

void UI_FixEquipmentPopup::Initialize() {
    if (!durablePartSO) return;
    FishingEquipmentDurablePartSO& part = *durablePartSO;
    if (currentDurabilitySlider) currentDurabilitySlider->SetSlider(part.GetCurrentDurabilityPercentage(), false);
    // Durability is a share, so 1 draws the full bar that a repair would give.
    if (fixedDurabilitySlider) fixedDurabilitySlider->SetSlider(1, false);
    if (itemName) itemName->SetText(ui::Translate(part.partName));
    if (fixPrice) fixPrice->SetText(fmt::to_string(part.GetFixPrice()));
    if (itemImage) itemImage->SetSprite(part.partIcon);
}

Task<> UI_FixEquipmentPopup::OnFixButton() {
    if (fixButton) {
        // One repair per popup: a second tap meets a button that no longer answers.
        if (!fixButton->IsInteractable()) co_return;
        fixButton->SetInteractable(false);
    }
    PlayClick();
    if (!durablePartSO || !fishingEquipmentSO) co_return;
    FishingEquipmentDurablePartSO* part = durablePartSO;
    const bool repaired = co_await fishingEquipmentSO->FixEquipmentPart(part);
    if (IsDestroyed()) co_return;
    if (repaired) {
        if (fixCanvasGroup) fixCanvasGroup->TurnOff(false);
        if (fixedCanvasGroup) fixedCanvasGroup->TurnOn(false);
        if (fixQuestionTextCanvasGroup) fixQuestionTextCanvasGroup->TurnOff(false);
        if (currentDurabilitySlider) currentDurabilitySlider->SetSlider(part->GetCurrentDurabilityPercentage(), false);
        co_return;
    }
    // Started before the closing, while notEnoughMoneyHandle still holds the template that
    // OnDestroy releases.
    ShowNotEnoughMoneyPopup();
    if (defaultAnimations) defaultAnimations->OnBackAction();
    // Undoes the lock taken at the tap; the repaired path returns earlier and leaves the button
    // off.
    if (fixButton) fixButton->SetInteractable(true);
}

void UI_FixEquipmentPopup::OnBackAction() {
    PlayClick();
    if (defaultAnimations) defaultAnimations->TurnOff(false);
}

void UI_FixEquipmentPopup::ShowNotEnoughMoneyPopup() {
    // Made on a load of its own: an instance of this popup's load would go with this popup, which closes now.
    if (notEnoughMoneyHandle.IsValid()) Forget(AssetCatalog::Current().Instantiate(notEnoughMoneyAsset));
}

}  // namespace sw
