#pragma once

#include <string>
#include <vector>

#include "common/AssetKey.h"
#include "economy/shop/CloudSaveItemsParser.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/async/Task.h"
#include "platform/scene/Component.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphic.h"

namespace sw {

class CustomCloudItemsIconSO;
class UI_DefaultAnimations;

// The announcement of a reward won in a competition or a season: the place finished, a trophy for the first 999
// places, and a row per reward granted, currencies first. Its two kinds differ only in their template.
class UI_TournamentRewardsPopup : public Component {
public:
    Ref<Text> placeText;
    Sprite goldTrophySprite, silverTrophySprite, bronzeTrophySprite;
    AssetReference rewardPanelAsset;           // a row with a UI_RewardPanel
    AssetReference rewardPowerablePanelAsset;  // a row with a UI_RewardPanelPowerable
    Ref<UI_DefaultAnimations> defaultAnimations;
    Ref<RectTransform> rewardsPanel;
    const CustomCloudItemsIconSO* customCloudItemsIconSO = nullptr;
    Ref<Button> backButton;
    Ref<Object> handle;
    AssetHandle rewardHandle, rewardPowerableHandle;
    static constexpr float kTrophySize = 350;

    Task<> Initialize(std::vector<ItemAndAmountSpec> currencyRewards,
                      std::vector<CloudSaveItemsParser::CustomReward> itemRewards, int rankFinished);
    Task<> ProcessRewards(std::vector<ItemAndAmountSpec> currencyRewards,
                          std::vector<CloudSaveItemsParser::CustomReward> itemRewards);
    void SpawnTrophy(int playerPlace);
    // The trophy of a place: gold to 100, silver to 500, bronze to 999, none beyond or below 1.
    Sprite TrophyFor(int playerPlace) const;
    virtual void OnBackAction();

protected:
    void OnDestroy() override;

    // Makes the popup of that template and fills it; false when the template does not instantiate.
    template <class Popup>
    static Task<bool> Open(std::vector<ItemAndAmountSpec> currencyRewards,
                           std::vector<CloudSaveItemsParser::CustomReward> itemRewards, int rankFinished);
};

class UI_CompetitionRewardsPopup : public UI_TournamentRewardsPopup {
public:
    static constexpr const char* AssetKey = "UI_CompetitionRewardsPopup";
    static Task<bool> OpenTournamentRewardPopup(std::vector<ItemAndAmountSpec> currencyRewards,
                                                std::vector<CloudSaveItemsParser::CustomReward> itemRewards,
                                                int rankFinished);
};

class UI_SeasonRewardsPopup : public UI_TournamentRewardsPopup {
public:
    static constexpr const char* AssetKey = "UI_SeasonRewardsPopup";
    static Task<bool> OpenTournamentRewardPopup(std::vector<ItemAndAmountSpec> currencyRewards,
                                                std::vector<CloudSaveItemsParser::CustomReward> itemRewards,
                                                int rankFinished);
};

}  // namespace sw
