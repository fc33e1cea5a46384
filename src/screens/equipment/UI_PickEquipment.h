#pragma once

#include <map>
#include <vector>

#include "common/AssetKey.h"
#include "core/data/FishingEquipmentSO.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/async/Task.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Layout.h"
#include "ui/framework/ShowHide.h"
#include "ui/framework/Widgets.h"

// The in-level list of owned parts of one kind, which a part button of the equipment drawer opens: a tap on a row
// mounts its part, a durable row repairs, the bait row buys more, and the last row leads to the shop. Also the badge
// that warns of a worn part.
namespace sw {

class EquipmentQuantityView;
class GameFishingEquipmentSO;
class UI_ItemStrengthPanel;
class UIDurabilitySlider;
class VirtualShopPageSO;
struct NavigationTabGroupSO;
struct VirtualPurchaseData;

// The badge beside the drawer's button: an almost-worn look, or a worn-out look with its sound.
class EquipmentFixWarning : public Component {
public:
    Ref<OnOffChangeImageSpriteBehaviour> onOffChangeImageSpriteBehaviour;  // on: almost worn; off: worn out
    Ref<UI_DefaultAnimations> defaultAnimations;
    SoundEvent equipmentUsedSoundEvent;
    bool IsAlmostUsed = false;
    bool IsUsed = false;

    // Used up wins over almost worn; neither hides the badge.
    void SetState(bool isAlmostUsed, bool isUsed);
};

class UI_PickEquipment;

// The repair button of a durable row: it answers while the part is worn below a share of its durability, and shows
// dimmed above it. A part that never wears, or one that is counted, has none.
class UI_FixEquipmentButton : public Component {
public:
    float showButtonBelowDurabilityThreshold = 0.75f;
    float notInteractableAlpha = 0.35f;
    Ref<Button> button;
    Ref<UI_PickEquipment> pickEquipment;
    FishingEquipmentDurablePartSO* fixablePartSO = nullptr;
    Ref<CanvasGroup> canvasGroup;  // the button's own

    void Initialize(UI_PickEquipment& pick, FishingEquipmentPartSO* part);
    void UpdateState(FishingEquipmentPartSO* part);
    void OnButtonClick();
};

// The title of the list: the name of the kind of part it shows.
class UI_ShowStringForPartType : public Component {
public:
    struct PartTypeLocalizedString {
        PartType partType = PartType::Rod;
        LocalizedText localizedString;
    };
    std::vector<PartTypeLocalizedString> partTypeLocalizedStrings;
    Ref<Text> text;  // its own, taken at creation

    void LoadStringForPartType(PartType partType);

protected:
    void OnCreate() override;
};

// One row of the list: a part the player owns, marked while it is mounted. While enabled it follows the changes of
// its own part.
class UI_EquipmentItemPanel : public Component {
public:
    Ref<Image> itemBgImage;
    Ref<Image> itemNameBgImage;
    Ref<Image> itemImage;
    Ref<Text> itemName;
    Ref<Text> itemDescription;
    Ref<Object> activeMark;
    Color itemInactiveBgColor = kWhite;
    Color itemActiveBgColor = kWhite;
    Color itemInactiveNameBgColor = kClear;
    Color itemActiveNameBgColor = kClear;
    FishingEquipmentPartSO* fishingEquipmentPartSO = nullptr;
    Ref<UI_PickEquipment> pickEquipment;
    FishingEquipmentSO* fishingEquipmentSO = nullptr;

    virtual void Initialize(UI_PickEquipment& pick, FishingEquipmentSO& equipment, FishingEquipmentPartSO& part,
                            bool isActiveItem);
    virtual void UpdateEquipmentState(FishingEquipmentPartSO* changedPart, PartType partType,
                                      const std::vector<FishingMethod>& fishingMethods);
    void ChangeActivityState(bool isActive);
    void OnItemPick();

protected:
    void OnDisable() override { stateChanged = {}; }
    bool IsOwnPart(const FishingEquipmentPartSO* changedPart) const { return changedPart == fishingEquipmentPartSO; }

private:
    Subscription stateChanged;
};

// A row of a part that wears: its wear bar and repair button.
class UI_EquipmentItemPanelDurable : public UI_EquipmentItemPanel {
public:
    Ref<UIDurabilitySlider> durabilitySlider;
    Ref<UI_FixEquipmentButton> fixEquipmentButton;

    void Initialize(UI_PickEquipment& pick, FishingEquipmentSO& equipment, FishingEquipmentPartSO& part,
                    bool isActiveItem) override;
    void UpdateEquipmentState(FishingEquipmentPartSO* changedPart, PartType partType,
                              const std::vector<FishingMethod>& fishingMethods) override;
    void SetDurabilitySlider();
};

// The bait row: how many are left, the bait's power, and a button that buys more from the shop's bait offers.
class UI_EquipmentItemPanel_Bait : public UI_EquipmentItemPanel {
public:
    Ref<EquipmentQuantityView> quantityView;
    Ref<UI_ItemStrengthPanel> strengthPanel;
    Ref<Button> buyMore;
    VirtualShopPageSO* coarseBaitsShopPage = nullptr;
    VirtualShopPageSO* spinBaitsShopPage = nullptr;

    void Initialize(UI_PickEquipment& pick, FishingEquipmentSO& equipment, FishingEquipmentPartSO& part,
                    bool isActiveItem) override;
    void UpdateEquipmentState(FishingEquipmentPartSO* changedPart, PartType partType,
                              const std::vector<FishingMethod>& fishingMethods) override;
    void SetQuantity();
    Task<> OnBuyMoreButton();
    // The shop's offer of a bait, from the coarse page when it serves coarse fishing, else the spin page; an empty
    // offer for a bait of neither.
    VirtualPurchaseData GetVirtualPurchaseDataForBait(BaitSO& bait);

private:
    VirtualShopPageSO* ShopPageFor(const BaitSO& bait) const;
    void InitializeShopPage(const BaitSO& bait);
};

// The rows of the other durable kinds add the stat of their kind, written as the shop writes it.
class UI_EquipmentItemPanel_Float : public UI_EquipmentItemPanelDurable {
public:
    Ref<Text> waitTimeReductionText;
    void Initialize(UI_PickEquipment& pick, FishingEquipmentSO& equipment, FishingEquipmentPartSO& part,
                    bool isActiveItem) override;
};
class UI_EquipmentItemPanel_Hook : public UI_EquipmentItemPanelDurable {
public:
    Ref<Text> hookBonusValue;
    void Initialize(UI_PickEquipment& pick, FishingEquipmentSO& equipment, FishingEquipmentPartSO& part,
                    bool isActiveItem) override;
};
class UI_EquipmentItemPanel_Line : public UI_EquipmentItemPanelDurable {
public:
    Ref<Text> lineBonusValue;
    void Initialize(UI_PickEquipment& pick, FishingEquipmentSO& equipment, FishingEquipmentPartSO& part,
                    bool isActiveItem) override;
};
class UI_EquipmentItemPanel_Reel : public UI_EquipmentItemPanelDurable {
public:
    Ref<Text> reelFastTapBonus;
    void Initialize(UI_PickEquipment& pick, FishingEquipmentSO& equipment, FishingEquipmentPartSO& part,
                    bool isActiveItem) override;
};
// The rod row: the heaviest fish in the player's unit, and the icon of its bonus when it has one.
class UI_EquipmentItemPanel_Rod : public UI_EquipmentItemPanelDurable {
public:
    Ref<Text> kgValue;
    Ref<Image> bonusIcon;
    Ref<Object> itemBonusRect;
    void Initialize(UI_PickEquipment& pick, FishingEquipmentSO& equipment, FishingEquipmentPartSO& part,
                    bool isActiveItem) override;
};

// The list itself. Its row templates load once when it starts; each opening rebuilds the rows, each hiding removes
// them, and a part of the shown kind that the player buys meanwhile joins the list at once.
class UI_PickEquipment : public Component {
public:
    static constexpr const char* kBuyNewTemplate = "PickEquipment_ItemPanel_BuyNew";

    FishingDataSO* fishingDataSO = nullptr;
    FishingEquipmentSO* fishingEquipmentSO = nullptr;
    Ref<RectTransform> contentPanel;
    Ref<LinearLayout> contentLayoutGroup;
    Ref<UI_DefaultAnimations> panelAnimations;
    Ref<UI_ShowStringForPartType> showStringForPartType;
    GameFishingEquipmentSO* gameFishingEquipmentSO = nullptr;
    const NavigationTabGroupSO* shopTabGroupData = nullptr;
    std::vector<Ref<UI_EquipmentItemPanel>> equipmentItemPanels;
    Ref<Object> buyNewPanel;
    PartType partType = PartType::Rod;
    FishingMethod fishingMethod = FishingMethod::Coarse;
    std::map<PartType, AssetHandle> PartTypeItemTemplateDictionary;
    AssetHandle buyNewItemTemplate;
    std::vector<AssetHandle> itemHandles;

    FishingMethod ActiveFishingMethod() const { return fishingMethod; }
    // The row template of a kind; lures and boats have none.
    static const char* GetItemTemplateKey(PartType partType);

    void OpenPanel(PartType type, FishingMethod method);
    void OnItemPick(FishingEquipmentPartSO& part);
    Task<> FixEquipmentPart(FishingEquipmentDurablePartSO* part);
    Task<> OnShopButton();
    static int GetShopTab(PartType type);
    void DestroyItemPanels();
    Task<> SpawnItemPanels(PartType type, FishingMethod method, FishingEquipmentPartSO* activeItem);
    void AdjustContentSize();
    void RefreshListOnEquipmentAdded(FishingEquipmentPartSO* changedPart, PartType type,
                                     const std::vector<FishingMethod>& fishingMethods);
    void PreloadPickItemTemplates();

protected:
    void OnStart() override { PreloadPickItemTemplates(); }
    void OnEnable() override;
    void OnDestroy() override;

private:
    Task<> Rebuild();
    Task<> PreloadTemplate(PartType type, AssetReference key, bool shopRow);
    void UpdateEquipmentPanelsState(const FishingEquipmentPartSO& picked);
    int generation = 0;  // counts the rebuilds, so that a late row of an earlier one is dropped
};

}  // namespace sw
