#include "economy/quests/RewardManager.h"

#include "common/Log.h"
#include "core/data/PlayerSO.h"
#include "core/persistence/PlayerCloudRecords.h"
#include "economy/PlayerBalancesManager.h"
#include "economy/PlayerInventoryManager.h"
#include "economy/shop/VirtualShopManager.h"
#include "platform/cloud/CloudServices.h"
#include "platform/scene/Engine.h"

namespace sw {
namespace {

const VirtualPurchaseDefinition* FindPurchase(const std::string& rewardId) {
    for (const VirtualPurchaseDefinition& purchase : Cloud().economy.GetConfiguration().virtualPurchases) {
        if (purchase.id == rewardId) return &purchase;
    }
    return nullptr;
}

Task<> Logged(Task<bool> grant, std::string what) {
    try {
        co_await grant;
    } catch (const std::exception& error) {
        Log::Error("The reward's {} were not granted: {}", what, error.what());
    }
}

}  // namespace

void RewardManager::OnCreate() {
    if (Instance && Instance != this) {
        Engine::Current().Destroy(*this);
        return;
    }
    Instance = this;
    Engine::Current().MakePersistent(GetObject());
}

void RewardManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

std::pair<std::vector<ItemAndAmountSpec>, std::vector<CloudSaveItemsParser::CustomReward>>
RewardManager::ConvertRewards(const std::string& rewardId) const {
    const VirtualPurchaseDefinition* purchase = FindPurchase(rewardId);
    if (!purchase) return {};
    return {CloudSaveItemsParser::ParseEconomyItems(purchase->rewards),
            CloudSaveItemsParser::ParseCustomCloudSave(purchase->customData.text)};
}

Task<bool> RewardManager::ClaimRewards(std::string rewardId) {
    std::vector<SkillsCardCustomDataReward> cards;
    std::vector<ItemAndAmountSpec> baits;
    std::vector<ItemAndAmountSpec> lures;
    if (const VirtualPurchaseDefinition* purchase = FindPurchase(rewardId); purchase && !purchase->customData.Empty()) {
        const JsonDocument document(purchase->customData.text);
        document.GetRoot().ForEachMember([&](const std::string& name, JsonNode value) {
            const std::string kind = CloudSaveItemsParser::KindOf(name);
            if (kind == "SKILLS_CARDS") {
                cards.push_back(FromJson<SkillsCardCustomDataReward>(value.Dump(), JsonMode::Plain));
            } else if (kind == "BAIT" || kind == "LURE") {
                (kind == "BAIT" ? baits : lures).push_back(CloudSaveItemsParser::ParseItem(name, value));
            } else if (kind != "RANKING_POINTS") {
                Log::Error("Property {} not recognized", name);
            }
        });
    }
    // The economy's purchase is the grant's record: without it nothing is granted, so nothing is granted twice.
    if (!co_await VirtualShopManager::instance()->MakeVirtualPurchaseAsync(rewardId)) co_return false;
    co_await WhenAll(std::vector<Task<>>{Logged(AddSkillsCards(std::move(cards)), "skill cards"),
                                         Logged(AddBaits(std::move(baits)), "baits"),
                                         Logged(AddLures(std::move(lures)), "lures")});
    try {
        co_await PlayerBalancesManager::instance()->RefreshBalances();
    } catch (const std::exception& error) {
        Log::Warning("The balances were not read again after a reward: {}", error.what());
    }
    co_return true;
}

Task<bool> RewardManager::AddSkillsCards(std::vector<SkillsCardCustomDataReward> rewards) {
    if (rewards.empty()) co_return true;
    co_return co_await PlayerCloudRecords::Of(*playerSO).playerCloudSaveData.TryGainLevelupSkillCardsForTypes(
        std::move(rewards));
}

Task<bool> RewardManager::AddBaits(std::vector<ItemAndAmountSpec> rewards) {
    if (rewards.empty()) co_return true;
    co_return co_await PlayerInventoryManager::instance()->baitsCloudSaveData->ChangePartsAmount(std::move(rewards));
}

Task<bool> RewardManager::AddLures(std::vector<ItemAndAmountSpec> rewards) {
    if (rewards.empty()) co_return true;
    co_return co_await PlayerInventoryManager::instance()->luresCloudSaveData->ChangePartsAmount(std::move(rewards));
}

}  // namespace sw
