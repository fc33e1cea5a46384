#pragma once

#include <vector>

#include "core/data/FishingDataSO.h"
#include "core/data/FishingEquipmentSO.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphic.h"
#include "ui/framework/ShowHide.h"
#include "ui/framework/Widgets.h"

// The HUD's bonus lures: one button per lure set with the lure mounted in its slot, and the pick panel where the
// player mounts the set's low, mid or high lure, or none.
namespace sw {

struct NavigationTabGroupSO;
class UI_ItemStrengthPanel;
class VirtualShopPageSO;

// One lure set: its equipment slot and its three lures.
class FishingLureSetDataSO {
public:
    int slotNumber = 1;  // 1, 2 or 3
    FishingLureSO* lowLure = nullptr;
    FishingLureSO* midLure = nullptr;
    FishingLureSO* highLure = nullptr;
    FishingEquipmentSO* fishingEquipmentSO = nullptr;

    // The lure mounted in the set's slot; none for a slot number outside 1 to 3.
    FishingLureSO* GetActiveLure() const;
};

enum class BonusStrength : std::int32_t { LOW = 0, MID = 1, HIGH = 2 };

// The lure drawer and the selection of the set whose pick panel is open.
class UI_InGameLures : public Component {
public:
    using FishingLurePickerDelegate = Event<FishingLureSetDataSO*>;

    Ref<UI_DefaultAnimations> inGamePanel;
    Ref<UI_DefaultAnimations> lurePickPanel;
    FishingLureSetDataSO* fishingLureSetDataGoldSO = nullptr;
    FishingLureSetDataSO* fishingLureSetDataExpSO = nullptr;
    FishingLureSetDataSO* fishingLureSetDataWeightSO = nullptr;
    FishingEquipmentSO* fishingEquipment = nullptr;
    FishingDataSO* fishingDataSO = nullptr;
    VirtualShopPageSO* luresVirtualShopPageSO = nullptr;  // the offers of a used-up lure
    FishingLureSetDataSO* activeLureSelection = nullptr;
    FishingLurePickerDelegate onFishingLureActivateDelegate;  // the selected set, or none

    // Selection: a second tap on the selected set clears it.
    void OnLureButton(FishingLureSetDataSO* lureSetDataSO);
    void OnLureButton(int slot);
    void ChangeMainPanelVisibility();
    void ShowPanelWithoutLurePick();
    void HidePickPanel();

    // Mounting; a used-up lure is not mounted: its buy popup opens instead, and the answer is false.
    bool SetSlot1Lure(FishingLureSO* lure) { return SetSlotLure(1, lure); }
    bool SetSlot2Lure(FishingLureSO* lure) { return SetSlotLure(2, lure); }
    bool SetSlot3Lure(FishingLureSO* lure) { return SetSlotLure(3, lure); }
    bool SetSlotLure(int slot, FishingLureSO* lure);
    bool SetLureToEmptyIfConsumed(int slot);
    // After an attempt: used-up lures leave their slots, and the drawer opens to show it.
    void CheckLuresStateOnFishingEnd(bool fishingSuccess);

protected:
    void OnEnable() override;

private:
    void OnFishingLureActivate(FishingLureSetDataSO* set);
};

// A set's button on the drawer: the mounted lure's picture and count, and the selected look.
class UI_InGameLureButton : public Component {
public:
    Ref<UI_InGameLures> uI_InGameLures;
    FishingLureSetDataSO* fishingLureSetDataSO = nullptr;
    Ref<Image> lureImage;
    Ref<Text> lureQuantity;
    Ref<IOnOffMultipleHandler> iOnOffLureActivate;
    Ref<UI_CanvasGroupShowHide> iOnOffLurePick;
    FishingEquipmentSO* fishingEquipmentSO = nullptr;
    Ref<UI_ItemStrengthPanel> itemStrengthPanel;
    bool manualButtonListener = false;

    void LoadData();
    void HandleShowCanvas(FishingLureSO* changedPart);
    void UpdateLureData(FishingLureSO* lure);
    void OnFishingLureActivate(FishingLureSetDataSO* set);

protected:
    void OnCreate() override;
    void OnStart() override { LoadData(); }
    void OnEnable() override;
};

// One strength of the pick panel: the picture and count of the selected set's lure of that strength.
class UI_InGameLurePickButton : public Component {
public:
    BonusStrength bonusStrength = BonusStrength::LOW;
    Ref<UI_InGameLures> uI_InGameLures;
    Ref<Image> lureImage;
    Ref<Text> lureQuantity;

    void OnActiveLureChanged(FishingLureSetDataSO* set);

protected:
    void OnEnable() override;
};

// The pick panel: none, low, mid or high for the selected set, the chosen lure's name, and the shop's lure page.
class UI_InGameLureSelectionPanel : public Component {
public:
    Ref<UI_InGameLures> uI_InGameLures;
    Ref<Button> shopButton, noneButton, lowButton, midButton, highButton;
    Ref<Image> noneButtonImage, lowButtonImage, midButtonImage, highButtonImage;  // taken at creation
    Color normalButtonColor = kWhite;
    Color selectedButtonColor = kWhite;
    Ref<Text> lureText;
    NavigationTabGroupSO* shopTabGroupData = nullptr;
    FishingLureSetDataSO* fishingLureSetData = nullptr;

    void OnFishingLureActivate(FishingLureSetDataSO* set);
    void SetButtonsState(ItemPower power);
    void OnLureButton(FishingLureSO* fishingLure, Button& buttonPressed);
    void LoadLureData(FishingLureSO* fishingLure);
    void OnShopButton();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void Select(Image* selected);
};

// The lure step of the first-play tutorial: an overlay with its own copy of the lure sets. Picking a set there opens
// that set's pick panel on the level's own drawer, and the overlay goes.
class LuresTutorialController : public Component {
public:
    Ref<UI_DefaultAnimations> defaultAnimations;  // of the overlay
    Ref<UI_InGameLures> inGameLuresTutorial;      // the overlay's sets
    Ref<UI_InGameLures> inGameLures;              // the level's drawer, found when created

    void OnLureButton(int slot);

protected:
    void OnCreate() override { GetLuresScript(); }
    void OnStart() override;

private:
    void GetLuresScript();
};

}  // namespace sw
