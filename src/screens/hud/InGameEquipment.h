#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

#include "core/data/FishingDataSO.h"
#include "core/data/FishingEquipmentSO.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphic.h"
#include "screens/equipment/UI_PickEquipment.h"
#include "screens/hud/UIDurabilitySlider.h"
#include "ui/framework/ShowHide.h"
#include "ui/framework/Widgets.h"

// The HUD's equipment drawer: the parts mounted for the current method with their wear, the method switch, and the
// warnings of worn parts; a part's button opens the pick-equipment list.
namespace sw {

// The part buttons of one method: shown when it is the current method.
class UI_InGameEquipmentMethodPanel : public Component, public IOnOff {
public:
    FishingMethod method = FishingMethod::Coarse;
    std::vector<Ref<UI_DefaultAnimations>> panels;

    void TurnOn(bool instant) override;
    void TurnOff(bool instant) override;
};

// The drawer: opens by its button, by a cast refused for worn equipment and after an attempt that wore a part out.
class UI_InGameEquipment : public Component {
public:
    static constexpr const char* kWarningKey = "EquipmentWarning";
    static constexpr const char* kWarningShownKey = "EquipmentWarningShown";

    Ref<UI_DefaultAnimations> inGamePanel;
    FishingDataSO* fishingDataSO = nullptr;
    FishingEquipmentSO* fishingEquipmentSO = nullptr;
    Ref<UI_PickEquipment> pickEquipmentUI;
    Ref<EquipmentFixWarning> equipmentFixWarning;
    Ref<UI_DefaultAnimations> equipmentFixInfoBoxAnim;
    std::map<FishingMethod, Ref<UI_InGameEquipmentMethodPanel>> methodPanels;

    FishingMethod ActiveFishingMethod() const;
    void ActivateNewMethod(FishingMethod fishingMethod, bool activateGlobally, bool changeStateInstant);
    void ChangeMainPanelVisibility();
    void ShowPanel(bool showEquipmentFixInfo);
    void HandleFishingEnd(bool fishingSuccess);
    void OpenPickEquipmentPanel(PartType partType, FishingMethod fishingMethod);
    void CheckForWarning();

protected:
    void OnStart() override;
    void OnEnable() override;
};

// A method switch: makes its method the current one.
class UI_PickFishingMethod : public Component {
public:
    FishingMethod fishingMethod = FishingMethod::Coarse;
    Ref<UI_InGameEquipment> uI_InGameEquipment;

    void ActivateMethod();
};

// The background of a part button, which fades in and out without end while the part is used up.
class EquipmentPartBg : public UI_CanvasGroupShowHide {
public:
    bool state = false;

    void SetState(bool consumed);
    void Show() { TurnOn(false); }
    void Hide() { TurnOff(false); }

private:
    Subscription showCompleted, hideCompleted;
};

// A button of the drawer showing one mounted part; a tap opens the pick-equipment list for it.
class EquipmentPartButton : public Component {
public:
    Ref<Image> partImage;
    FishingEquipmentSO* equipmentSO = nullptr;
    PartType partType = PartType::Rod;
    FishingMethod fishingMethod = FishingMethod::Coarse;
    Ref<UI_InGameEquipment> inGameEquipment;
    Ref<EquipmentPartBg> equipmentBg;  // optional
    Ref<Button> button;

    FishingEquipmentPartSO* GetPart() const;
    virtual Sprite GetEquipmentSprite() const;
    virtual void UpdateEquipmentPart(FishingEquipmentPartSO* changedPart, PartType type,
                                     const std::vector<FishingMethod>& methods);
    virtual void UpdateEquipmentState(FishingEquipmentPartSO* changedPart, PartType type,
                                      const std::vector<FishingMethod>& methods);
    void HandleBgAnimations(bool isConsumed);
    void OnButtonClick();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    bool Concerns(PartType type, const std::vector<FishingMethod>& methods) const;
    void ShowIcon();
};

// A part that wears: its button also shows the wear bar.
class EquipmentDurablePartButton : public EquipmentPartButton {
public:
    Ref<UIDurabilitySlider> uIDurabilitySlider;  // optional

    float GetDurabilityPercentage() const;
    bool IsIndestructible() const;
    void SetDurability(float durabilityPercentage, bool isIndestructible);
    void UpdateEquipmentPart(FishingEquipmentPartSO* changedPart, PartType type,
                             const std::vector<FishingMethod>& methods) override;
    void UpdateEquipmentState(FishingEquipmentPartSO* changedPart, PartType type,
                              const std::vector<FishingMethod>& methods) override;

protected:
    void OnCreate() override;
    FishingEquipmentDurablePartSO* GetDurablePart() const;
};

// The members of the family differ only in the part they read, which the active equipment finds by kind and method.
class FishingRodPartButton : public EquipmentDurablePartButton {};
class FishingHookPartButton : public EquipmentDurablePartButton {};
class FishingFloatPartButton : public EquipmentDurablePartButton {};
class FishingLinePartButton : public EquipmentDurablePartButton {};
class FishingReelPartButton : public EquipmentDurablePartButton {};

// The line's button of the line tutorial, over the level: it opens the level's equipment drawer and shows the line
// of the method in use, which a tap opens in the pick panel.
class FishingLineTutorialPartButton : public EquipmentDurablePartButton {
public:
    FishingDataSO* fishingData = nullptr;

protected:
    void OnCreate() override;
};

// The bait of a method: its count, or the infinity sign.
class BaitPartButton : public EquipmentPartButton {
public:
    Ref<Text> baitQuantityText;
    Ref<Object> baitInfinityImage;

    BaitSO* GetBait() const;
    Sprite GetEquipmentSprite() const override;
    virtual void SetPartQuantity();
    void UpdateEquipmentPart(FishingEquipmentPartSO* changedPart, PartType type,
                             const std::vector<FishingMethod>& methods) override;
    void UpdateEquipmentState(FishingEquipmentPartSO* changedPart, PartType type,
                              const std::vector<FishingMethod>& methods) override;

protected:
    void OnCreate() override;
};

}  // namespace sw
