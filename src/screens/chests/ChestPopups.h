#pragma once

#include <string>

#include "common/AssetKey.h"
#include "core/data/FishingTypes.h"
#include "core/util/BackManager.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/async/Task.h"
#include "platform/scene/Component.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Layout.h"
#include "protocol/CloudCodeRecords.h"

// The popups around the fish chests: the wait while a chest opens, what it gave, and the offer to shorten an opening
// by an ad or skip it for pearls; and the reward rows, which the tournament rewards use too.
namespace sw {

class ChestsDataSO;
class FishingEquipmentPartSO;
class GameFishingEquipmentSO;
class UI_Chests;
class UI_DefaultAnimations;
class UI_ItemStrengthPanel;
class UI_SingleChest;

// Covers the wait while a chest opens on the server: the chest glows, and the popup closes itself once the request
// has ended, after a least time on screen. The player cannot close it.
class UI_ChestOpeningPopup : public Component, public IBackAction {
public:
    static constexpr const char* kTemplate = "ChestOpeningUI";

    const ChestsDataSO* chestsDataSO = nullptr;
    Ref<Image> chestClosedImage;
    Ref<Image> chestOpenedImage;
    Ref<Text> chestName;
    Ref<UI_DefaultAnimations> defaultAnimations;
    float minCloseDelay = 1;  // game seconds on screen at least
    Ref<Object> handle;
    Task<OpenChestRewards> openResponse;
    int chestId = 0;

    // Completes when the popup closes itself; false when it could not be made.
    static Task<bool> OpenChestOpeningPopup(int chestId, Task<OpenChestRewards> openResponse);
    void SetChestData();
    // The click, then the popup hides.
    void OnBackAction() override;

private:
    Task<bool> CloseWatch();
};

// A row of a reward: the amount and the picture, with the row as wide as what it holds.
class UI_RewardPanel : public Component {
public:
    Ref<Text> rewardQuantityText;
    Ref<Image> rewardImage;
    Ref<RectTransform> textPanelRect;  // the row of the text and the picture
    float textPanelWidthMargin = 20;
    float parentWidthMargin = 230;

    void Initialize(int rewardQuantity, Sprite rewardSprite);

protected:
    Routine FitWidth();
};

// A reward row of a bait or lure, with its power lamps.
class UI_RewardPanelPowerable : public UI_RewardPanel {
public:
    Ref<UI_ItemStrengthPanel> powerPanel;

    void Initialize(int rewardQuantity, Sprite rewardSprite, ItemPower itemPower);
};

// Lists what an opened chest gave: a row per currency and per bait or lure.
class UI_ChestRewardPopup : public Component, public IBackAction {
public:
    static constexpr const char* kTemplate = "ChestRewardsUI";

    const GameFishingEquipmentSO* gameFishingEquipmentSO = nullptr;
    AssetReference rewardPanelAsset;
    AssetReference rewardPowerablePanelAsset;
    const ChestsDataSO* chestsDataSO = nullptr;
    Ref<Image> chestImage;
    Ref<Text> chestName;
    Ref<UI_DefaultAnimations> defaultAnimations;
    Ref<RectTransform> rewardsPanel;
    Ref<Object> handle;
    AssetHandle rewardHandle;
    AssetHandle rewardPowerableHandle;
    int chestId = 0;
    bool baitsUpdated = false;
    bool luresUpdated = false;

    static Task<bool> OpenChestRewardPopup(int chestId, OpenChestRewards chestRewards);
    void SetChestData();
    Task<> ProcessRewards(OpenChestRewards rewards);
    Task<> UpdateEquipmentState(const FishingEquipmentPartSO* item);
    void OnBackAction() override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Task<AssetHandle> LoadRow(AssetReference key);
};

// Offers to shorten a chest's opening by watching a rewarded ad, or to skip it for its price.
class UI_ChestSkipOpening : public Component, public IBackAction {
public:
    static constexpr const char* kTemplate = "UI_ChestSkipOpening";

    Ref<UI_DefaultAnimations> defaultAnimations;
    Ref<Button> speedUpAdRewardButton;
    Ref<Button> skipForCurrencyButton;
    Ref<Button> closeButton;
    Ref<Text> skipPriceCurrencyValue;
    Ref<Image> skipPriceCurrencyIcon;
    Ref<Text> speedUpValue;
    AssetReference notEnoughMoneyAsset = "screens/not-enough-money";
    AssetHandle notEnoughMoneyHandle;
    Ref<Object> handle;
    Ref<UI_SingleChest> singleChest;
    Ref<UI_Chests> uI_Chests;

    static Task<bool> OpenChestSkipOpening(Ref<UI_SingleChest> uI_SingleChest, Ref<UI_Chests> uI_Chests);
    Task<> SetSkipData();
    void SetSpeedUp(std::int64_t speedUpMilliseconds);
    void SetSkip(const std::string& currencyId, int currencyAmount);
    void OnSpeedUpButton();
    void OnRewardedAdWatched(const std::string& adUnitId);
    Task<> OnSkipForCurrencyButton();
    void ShowNotEnoughMoneyPopup();
    void OnBackAction() override;

    // "45 s", "1.5 min", "2 h": how much one ad takes off.
    static std::string SpeedUpText(std::int64_t speedUpMilliseconds);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void DetachFromAds();
    void LockActions();
    Subscription rewardReceived;
    Subscription adHidden;
};

}  // namespace sw
