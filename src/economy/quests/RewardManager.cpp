/*
 * Turns a reward id into an economy purchase and hands out the goods in its custom data once that
 * purchase is accepted. A check asks the game server for won rewards and handles them one at a
 * time: grant, note in the local save, popup, claim. The saved count per reward id links one check
 * to the next, since it tells a later check that only the claim is still owed.
 */
#include "economy/quests/RewardManager.h"

#include <algorithm>
#include <map>

#include "common/Log.h"
#include "core/data/PlayerSO.h"
#include "core/persistence/PlayerCloudRecords.h"
#include "economy/PlayerBalancesManager.h"
#include "economy/PlayerInventoryManager.h"
#include "economy/shop/VirtualShopManager.h"
#include "platform/cloud/CloudServices.h"
#include "platform/scene/Engine.h"
#include "platform/storage/LocalSave.h"
#include "screens/competitions/TournamentRewardsPopup.h"
#include "services/GameServerApi.h"

namespace sw {
namespace {

// Gives null for an id the configuration lacks. ConvertRewards then returns two empty lists, while
// ClaimRewards adds no custom goods but still tries the purchase.
const VirtualPurchaseDefinition* FindPurchase(const std::string& rewardId) {
    for (const VirtualPurchaseDefinition& purchase : Cloud().economy.GetConfiguration().virtualPurchases) {
        if (purchase.id == rewardId) return &purchase;
    }
    return nullptr;
}

// Keeps an exception inside its own grant, so that ClaimRewards still finishes the others and
// reports the purchase as made.
Task<> Logged(Task<bool> grant, std::string what) {
    try {
        co_await grant;
    } catch (const std::exception& error) {
        Log::Error("The reward's {} were not granted: {}", what, error.what());
    }
}

using GrantedRewards = std::map<std::string, std::int32_t>;

GrantedRewards ReadGranted() { return Saves().GetRecord<GrantedRewards>(RewardManager::GRANTED_UNCLAIMED_KEY); }

// A missing id starts from 0 and a count of 0 is erased, so this writes only positive counts. With
// no entry, +1 stores 1; the later -1 gives 0 and removes the entry.
void ChangeGranted(const std::string& rewardId, int change) {
    GrantedRewards granted = ReadGranted();
    const int count = std::max(0, granted[rewardId] + change);
    if (count == 0) {
        granted.erase(rewardId);
    } else {
        granted[rewardId] = count;
    }
    Saves().SetRecord(RewardManager::GRANTED_UNCLAIMED_KEY, granted);
}

// Marks one won reward of that id claimed on the game server: true when the server took it.
Task<bool> ClaimOnServer(const std::string& rewardId) {
    // Shared by both callbacks, because this function returns before the server answers. A refused
    // claim ends as false, not as an exception, so the caller simply keeps its note.
    auto source = std::make_shared<TaskSource<bool>>();
    RewardsApiService::ClaimReward(
        rewardId, [source](const HttpResponse&) { source->SetResult(true); },
        [source, rewardId](const RequestError& error) {
            Log::Warning("The reward {} was granted but not marked claimed, it will be again: {}", rewardId,
                         error.what());
            source->SetResult(false);
        });
    return source->GetTask();
}

}  // namespace

void RewardManager::OnCreate() {
    // A second instance removes itself and leaves the first in place. OnDestroy therefore compares
    // before clearing, or the duplicate's end would wipe the pointer to the live one.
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
RewardManager::ConvertRewards(const std::string& rewardId) {
    const VirtualPurchaseDefinition* purchase = FindPurchase(rewardId);
    if (!purchase) return {};
    return {CloudSaveItemsParser::ParseEconomyItems(purchase->rewards),
            CloudSaveItemsParser::ParseCustomCloudSave(purchase->customData.text)};
}

Task<bool> RewardManager::ClaimRewards(std::string rewardId) {
    // The custom data is sorted before the purchase, so a malformed entry, such as a BAIT without
    // an id, throws while nothing has been bought yet.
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
    // A failed refresh must not escape: HandleWonReward would then skip its note of the grant, and
    // the next check would make the purchase again.
    try {
        co_await PlayerBalancesManager::instance()->RefreshBalances();
    } catch (const std::exception& error) {
        Log::Warning("The balances were not read again after a reward: {}", error.what());
    }
    co_return true;
}

void RewardManager::CheckUnclaimedRewards() {
    if (checking) return;
    // Set before the request goes out, so a second call returns at once. It is cleared when the
    // request fails or when the whole list has been handled.
    checking = true;
    RewardsApiService::GetUserUnclaimedRewards(
        [this](const std::vector<UnclaimedRewardViewModel>& rewards) {
            Forget(OnUnclaimedRewardsDataReceived(rewards));
        },
        [this](const RequestError&) { checking = false; }, GetGuard());
}

Task<> RewardManager::OnUnclaimedRewardsDataReceived(std::vector<UnclaimedRewardViewModel> unclaimedRewards) {
    const auto alive = KeepAlive();
    checking = true;
    // One after the other: the local note of a grant must be read after the previous claim of the same id settled.
    for (UnclaimedRewardViewModel& reward : unclaimedRewards) {
        // One reward's failure is logged and the loop goes on, so the flag is still cleared at the
        // end.
        try {
            co_await HandleWonReward(std::move(reward));
        } catch (const std::exception& error) {
            Log::Exception(error);
        }
    }
    checking = false;
}

Task<> RewardManager::HandleWonReward(UnclaimedRewardViewModel reward) {
    const std::string id = reward.RewardUnityId;
    const bool competition = id.starts_with("COMPETITION");
    // Quest rewards are claimed from the quest screens.
    if (!competition && !id.starts_with("SEASON")) co_return;
    // If an id is listed twice and the first claim is refused, the count stays 1 and the second
    // entry only sends a claim. If that one is accepted the count drops to 0, and the reward still
    // open is granted when a later check lists it.
    if (ReadGranted()[id] > 0) {
        // Granted and announced at an earlier check; only the claim is missing.
        if (co_await ClaimOnServer(id)) ChangeGranted(id, -1);
        co_return;
    }
    if (!co_await ClaimRewards(id)) {
        Log::Warning("The won reward {} was not granted; it is left unclaimed for the next check", id);
        co_return;
    }
    // Noted before the steps that can still throw: ConvertRewards may fail on the custom data, and
    // the next check must then find the count and not grant again.
    ChangeGranted(id, +1);
    auto [currencies, items] = ConvertRewards(id);
    const int place = reward.RankFinished.value_or(0);
    if (competition) {
        // The popup is not awaited, so the claim below does not wait for the player to close it.
        Forget(UI_CompetitionRewardsPopup::OpenTournamentRewardPopup(std::move(currencies), std::move(items), place));
    } else {
        Forget(UI_SeasonRewardsPopup::OpenTournamentRewardPopup(std::move(currencies), std::move(items), place));
    }
    if (co_await ClaimOnServer(id)) ChangeGranted(id, -1);
}

// ClaimRewards calls all three adders whatever the custom data held; an empty list counts as done
// and leaves the cloud record untouched.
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
