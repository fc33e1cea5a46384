#pragma once

#include "common/AssetKey.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/async/Task.h"
#include "platform/scene/Component.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphic.h"

namespace sw {

class FishingEquipmentDurablePartSO;
class FishingEquipmentSO;
class UI_CanvasGroupShowHide;
class UI_DefaultAnimations;
class UIDurabilitySlider;

// The popup that repairs one worn part: its wear now and after the repair, the price in gold, and the repair button.
// A refused payment shows the not-enough-money popup and closes this one; a repair keeps it open on its repaired look
// until the player closes it.
class UI_FixEquipmentPopup : public Component {
public:
    static constexpr const char* TemplateKey = "FixEquipmentPopupUI";

    Ref<UI_DefaultAnimations> defaultAnimations;
    Ref<Object> handle;  // the popup's own instance
    Ref<UIDurabilitySlider> currentDurabilitySlider;
    Ref<UIDurabilitySlider> fixedDurabilitySlider;
    Ref<UI_CanvasGroupShowHide> fixQuestionTextCanvasGroup;
    Ref<UI_CanvasGroupShowHide> fixCanvasGroup;    // shown before the repair
    Ref<UI_CanvasGroupShowHide> fixedCanvasGroup;  // shown after it
    Ref<Text> itemName;
    Ref<Text> fixPrice;
    Ref<Image> itemImage;
    Ref<Button> fixButton;
    AssetReference notEnoughMoneyAsset = "screens/not-enough-money";
    AssetHandle notEnoughMoneyHandle;
    FishingEquipmentDurablePartSO* durablePartSO = nullptr;
    FishingEquipmentSO* fishingEquipmentSO = nullptr;

    // Opens the popup for a part; false when its template could not be made. It does not wait for the repair.
    static Task<bool> ShowFixEquipmentPopup(FishingEquipmentDurablePartSO* durablePart, FishingEquipmentSO* equipment);

    void Initialize();
    Task<> OnFixButton();
    void OnBackAction();
    void ShowNotEnoughMoneyPopup();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Task<> LoadNotEnoughMoney();
};

}  // namespace sw
