#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/persistence/PlayerSaveData.h"
#include "economy/shop/CloudSaveItemsParser.h"
#include "platform/scene/Component.h"
#include "protocol/GameServerModels.h"

namespace sw {

class PlayerSO;

// Grants the rewards that the backend awards (a claimed quest, a competition or season place). Each is an economy
// virtual purchase: the economy grants its currencies and items when the purchase is made, and its custom data lists
// what the game grants itself: skill cards, baits and lures (ranking points are shown, not granted).
//
// A reward is granted once: the purchase goes first, and only when the economy has accepted it are the skill cards,
// baits and lures added. A purchase that fails grants nothing.
//
// Competition and season rewards are won on the game server and found by a check when the menu starts. Each is
// granted, then marked claimed on the server, then announced. A grant is noted in the local save until its claim has
// gone through, so that a claim that failed is sent again at the next check without a second grant; a grant that
// failed is not claimed, so that the next check tries it again.
class RewardManager : public Component {
public:
    static inline RewardManager* Instance = nullptr;
    // Won rewards granted whose claim the server has not acknowledged yet: reward id to how many.
    static constexpr const char* GRANTED_UNCLAIMED_KEY = "TournamentRewardsGrantedUnclaimed";

    PlayerSO* playerSO = nullptr;  // the owner of the player record; set by the start-up

    // Makes the purchase, then grants its custom rewards and reads the balances again. True when the purchase went
    // through; a failure of the grants after it is logged.
    Task<bool> ClaimRewards(std::string rewardId);
    // What a reward gives, for its popup: the economy's rewards, and the custom ones with their kinds.
    static std::pair<std::vector<ItemAndAmountSpec>, std::vector<CloudSaveItemsParser::CustomReward>> ConvertRewards(
        const std::string& rewardId);

    // Asks the game server for the competition and season rewards won and not claimed, and handles them.
    void CheckUnclaimedRewards();
    // Grants, claims and announces each competition and season reward in the list's order; others are left alone.
    Task<> OnUnclaimedRewardsDataReceived(std::vector<UnclaimedRewardViewModel> unclaimedRewards);
    bool IsChecking() const { return checking; }

    Task<bool> AddSkillsCards(std::vector<SkillsCardCustomDataReward> rewards);
    Task<bool> AddBaits(std::vector<ItemAndAmountSpec> rewards);
    Task<bool> AddLures(std::vector<ItemAndAmountSpec> rewards);

private:
    void OnCreate() override;
    void OnDestroy() override;
    Task<> HandleWonReward(UnclaimedRewardViewModel reward);
    bool checking = false;  // a check in flight: another would grant the same rewards at the same time
};

// Placed in a scene whose start looks for won rewards: the menu.
class RewardChecker : public Component {
protected:
    void OnStart() override {
        if (RewardManager::Instance) RewardManager::Instance->CheckUnclaimedRewards();
    }
};

}  // namespace sw
