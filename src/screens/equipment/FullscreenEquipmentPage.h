#pragma once

#include <vector>

#include "core/data/GameFishingEquipmentSO.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/async/Task.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Layout.h"
#include "screens/menu/NavigationBar.h"
#include "ui/framework/ShowHide.h"
#include "ui/framework/Widgets.h"

// The equipment screen: a tab page of owned parts, one scroll view per page asset (a kind of part, for one method or
// one kind of lure bonus), with buttons that switch between them. A tile's button mounts its part; durable parts show
// their wear and are repaired below three quarters of it; used-up baits and lures lead to the shop.
namespace sw {

class EquipmentItemView;
class EquipmentQuantityView;
class EquipmentScrollView;
class EquipmentSubpageButton;
class FullscreenEquipmentPage;
class PlayerSO;
class UIDurabilitySlider;
class UI_ItemStrengthPanel;
class UI_ItemStrengthVariableStepsPanel;

// The tab of an equipment page: it hands the page the page assets it shows, once, when the page is made.
class NavigationTabEquipmentPageSO : public NavigationTabSO {
public:
    std::vector<EquipmentPageSO*> equipmentPages;

    void OnTabCreation(Object& page) override;
};

// The page. Views and buttons keep page-asset order; a view whose template failed is left out with its button.
class FullscreenEquipmentPage : public Component {
public:
    NavigationTabGroupSO shopTabGroupData;
    PlayerSO* player = nullptr;
    Vec2 offsetMinSinglePage{0}, offsetMaxSinglePage{0};
    Vec2 offsetMinMultiplePage{0}, offsetMaxMultiplePage{0};
    std::vector<EquipmentPageSO*> virtualShopPages;
    Ref<RectTransform> buttonsParent;
    Ref<RectTransform> parent;
    std::vector<Ref<EquipmentSubpageButton>> subpageButtons;
    std::vector<Ref<EquipmentScrollView>> scrollViews;
    int activeId = -1;
    std::vector<Ref<Object>> buttonHandles;  // each button's own instance, which takes its load with it

    Task<> Initialize(std::vector<EquipmentPageSO*> equipmentPages);
    void SetActive(int newActiveId, bool force);
    void AdjustOnSubpagesCount(int subpagesCount);
    // The shop's tab of a kind of part: baits 2, lures 3, any other 0.
    static int GetShopPageForPartType(PartType partType);
};

// One page asset's owned parts, on two rows: even tiles above, odd ones below.
class EquipmentScrollView : public Component {
public:
    static constexpr const char* kSingleKey = "EquipmentScrollView";
    static constexpr const char* kCategoriesKey = "EquipmentScrollView_Categories";

    Ref<UI_DefaultAnimations> defaultAnimations;
    bool IsActive = false;
    Ref<Object> handle;  // the view's own instance
    Ref<RectTransform> row1, row2;
    Ref<RectTransform> content;
    Ref<Object> emptyNote;  // shown while the page lists no part
    EquipmentPageSO* equipmentPageSO = nullptr;
    Ref<FullscreenEquipmentPage> fullScreenEquipmentPage;
    std::vector<Ref<EquipmentItemView>> fishingEquipmentPartViews;  // in owned-part order

    static Task<Ref<EquipmentScrollView>> CreateEquipmentScrollView(
        Ref<RectTransform> parent, EquipmentPageSO* equipmentPageSO,
        Ref<FullscreenEquipmentPage> fullScreenEquipmentPage, bool multipleCategories);
    Task<> Initialize();
    void Activate(bool active);
    void SelectItem(FishingEquipmentPartSO& partToSelect);
    Task<> TryFixEquipmentPart(FishingEquipmentDurablePartSO* durablePart);
    Task<> OpenShop();
    void OnEquipmentFixed(FishingEquipmentPartSO* changedPart, PartType partType,
                          const std::vector<FishingMethod>& fishingMethods);
    Ref<RectTransform> GetParent(int itemId) const { return itemId % 2 == 0 ? row1 : row2; }
    void AdjustContentWidth();
};

// A button that shows one of its page's scroll views.
class EquipmentSubpageButton : public Component {
public:
    Ref<OnOffChangeImageSpriteBehaviour> onOffChangeImageSpriteBehaviour;
    Ref<Button> button;
    Ref<FullscreenEquipmentPage> equipmentPage;
    int id = 0;

    void Initialize(FullscreenEquipmentPage& page, int buttonId);
    void OnButtonClick();
    void Activate(bool activate);
};

// A tile of an owned part: its name and picture, and the button that mounts it, or the mark that it is mounted.
class EquipmentItemView : public Component {
public:
    Ref<Text> itemNameText;
    Ref<Image> itemImage;  // optional
    Ref<Button> selectButton;
    Ref<Object> selectButtonGO;    // shown while the part is not mounted
    Ref<Object> selectedButtonGO;  // shown while it is
    FishingEquipmentPartSO* fishingEquipmentPartSO = nullptr;
    Ref<Object> handle;  // the tile's own instance
    Ref<EquipmentScrollView> equipmentScrollView;

    // The tile template of a kind of part.
    static const char* GetTemplateKey(PartType partType);
    static Task<Ref<EquipmentItemView>> CreateItem(Ref<RectTransform> parent, FishingEquipmentPartSO* part,
                                                   Ref<EquipmentScrollView> scrollView,
                                                   FishingEquipmentPartSO* selectedPart);
    virtual void InitializeItem();
    virtual void OnEquipmentFixed(FishingEquipmentPartSO* changedPart);
    void SetState(const FishingEquipmentPartSO* selectedPart);
};

// A bait or lure: how many are held, and while none are, a button to the shop's tab of its kind, pressed once.
class EquipmentItemViewCountable : public EquipmentItemView {
public:
    Ref<EquipmentQuantityView> quantityView;
    Ref<Button> buyMoreButton;

    void InitializeItem() override;
};

// A part that wears: its wear bar, and below three quarters of its durability the repair button.
class EquipmentItemViewDurable : public EquipmentItemView {
public:
    static constexpr float kRepairBelowShare = 0.75f;

    Ref<UIDurabilitySlider> durabilitySlider;
    Ref<Button> fixButton;
    FishingEquipmentDurablePartSO* durablePart = nullptr;

    void InitializeItem() override;
    void OnEquipmentFixed(FishingEquipmentPartSO* changedPart) override;
    void UpdateDurabilityData();
};

// The tiles of each kind add their kind's stat, in the wording of the shop's tiles.
class EquipmentItemView_Bait : public EquipmentItemViewCountable {
public:
    Ref<UI_ItemStrengthPanel> strengthPanel;
    void InitializeItem() override;
};
class EquipmentItemView_Lure : public EquipmentItemViewCountable {
public:
    Ref<Image> bonusIcon;
    Ref<UI_ItemStrengthPanel> strengthPanel;
    void InitializeItem() override;
};
// Boats never wear in play that a screen shows: their tile has no wear bar and no repair.
class EquipmentItemView_Boat : public EquipmentItemView {
public:
    Ref<UI_ItemStrengthVariableStepsPanel> strengthPanel;
    void InitializeItem() override;
};
class EquipmentItemView_Float : public EquipmentItemViewDurable {
public:
    Ref<Text> waitTimeReductionText;
    void InitializeItem() override;
};
class EquipmentItemView_Hook : public EquipmentItemViewDurable {
public:
    Ref<Text> hookBonusValue;
    void InitializeItem() override;
};
class EquipmentItemView_Line : public EquipmentItemViewDurable {
public:
    Ref<Text> lineBonusValue;
    void InitializeItem() override;
};
class EquipmentItemView_Reel : public EquipmentItemViewDurable {
public:
    Ref<Text> reelFastTapBonus;
    void InitializeItem() override;
};
class EquipmentItemView_Rod : public EquipmentItemViewDurable {
public:
    Ref<Text> kgValue;
    Ref<Image> bonusIcon;
    Ref<Object> itemBonusRect;
    void InitializeItem() override;
};

}  // namespace sw
