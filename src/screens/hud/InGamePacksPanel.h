#pragma once

#include "core/data/FishingDataSO.h"
#include "economy/shop/VirtualShopPages.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphic.h"
#include "ui/framework/ShowHide.h"

namespace sw {

struct NavigationTabGroupSO;

// The packs advert over a level: whenever the player returns to idle after an attempt it shows a random pack on offer
// for a few seconds, then folds into a small shop button. A cast hides both.
class UI_InGamePacksPanel : public Component {
public:
    static constexpr int competitionPacksMaxCount = 2;

    Ref<Text> packNameText;
    Ref<Button> shopButton;
    NavigationTabGroupSO* shopTabGroupData = nullptr;
    VirtualShopPackListSO* virtualShopPackListSO = nullptr;
    Ref<UI_MoveShowHide> mainPanel;
    Ref<UI_MoveShowHide> buttonPanel;
    FishingDataSO* fishingDataSO = nullptr;
    Ref<RectTransform> packIconParent;
    float hideDelay = 3;  // seconds the full advert stays
    RoutineHandle hideFullRoutine;
    Ref<Object> packIconGO;
    bool packAvailable = false;

    void OnFishingStateChanged(FishingState oldState, FishingState newState);
    Task<> GetRandomPack();
    Routine HideAfterDelay(float delay);
    void OnShopButton();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;

private:
    Task<> Advertise(FishingState oldState, FishingState newState);
    void StopFold();
};

// A button that opens the shop bar on one tab, unless the shop is open already.
class UI_OpenShopNavBar : public Component {
public:
    NavigationTabGroupSO* tabGroupData = nullptr;
    int shopTabId = 0;

    void CallOpenShop();
};

}  // namespace sw
