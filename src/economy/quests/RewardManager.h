#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/persistence/PlayerSaveData.h"
#include "economy/shop/CloudSaveItemsParser.h"
#include "platform/scene/Component.h"

namespace sw {

class PlayerSO;

// Grants the rewards that the backend awards (a claimed quest, a competition or season place). Each is an economy
// virtual purchase: the economy grants its currencies and items when the purchase is made, and its custom data lists
// what the game grants itself: skill cards, baits and lures (ranking points are shown, not granted).
//
// A reward is granted once: the purchase goes first, and only when the economy has accepted it are the skill cards,
// baits and lures added. A purchase that fails grants nothing.
class RewardManager : public Component {
public:
    static inline RewardManager* Instance = nullptr;

    PlayerSO* playerSO = nullptr;  // the owner of the player record; set by the start-up

    // Makes the purchase, then grants its custom rewards and reads the balances again. True when the purchase went
    // through; a failure of the grants after it is logged.
    Task<bool> ClaimRewards(std::string rewardId);
    // What a reward gives, for its popup: the economy's rewards, and the custom ones with their kinds.
    std::pair<std::vector<ItemAndAmountSpec>, std::vector<CloudSaveItemsParser::CustomReward>> ConvertRewards(
        const std::string& rewardId) const;

    Task<bool> AddSkillsCards(std::vector<SkillsCardCustomDataReward> rewards);
    Task<bool> AddBaits(std::vector<ItemAndAmountSpec> rewards);
    Task<bool> AddLures(std::vector<ItemAndAmountSpec> rewards);

private:
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace sw
