/*
 * Builds a popup that shows the rewards won, the place reached and a trophy for it. Opening goes
 * through one coroutine shared by the competition and season popups, which differ here only in
 * their type and its asset key. It instantiates the popup, then waits while the currency rows and
 * the item rows are made one after another; the place and the trophy follow last. The two row
 * assets are loaded once per popup, kept in handles while it lives and released when it is
 * destroyed.
 */
#include "screens/competitions/TournamentRewardsPopup.h"

#include "common/Log.h"
#include "core/data/GameFishingEquipmentSO.h"
#include "economy/PlayerBalancesManager.h"
#include "platform/ui/Kit.h"
#include "screens/chests/ChestPopups.h"
#include "screens/competitions/RankingList.h"
#include "ui/framework/ShowHide.h"

namespace sw {

// Gives false when there is no catalogue, the popup's asset fails to load or the made object has
// no Popup component. Once the popup is found the result is true, even if it is closed while its
// rows load. The rewards are passed by value so that they stay in the coroutine across its waits.
template <class Popup>
Task<bool> UI_TournamentRewardsPopup::Open(std::vector<ItemAndAmountSpec> currencyRewards,
                                           std::vector<CloudSaveItemsParser::CustomReward> itemRewards,
                                           int rankFinished) {
    if (!AssetCatalog::Exists()) co_return false;
    Ref<Object> made;
    try {
        made = co_await AssetCatalog::Current().Instantiate(AssetReference{Popup::AssetKey});
    } catch (const AssetError& error) {
        // A failed load is only logged; made stays null, and the check below turns that into
        // false.
        Log::Exception(error);
    }
    Popup* popup = made ? made->GetComponent<Popup>() : nullptr;
    if (!popup) co_return false;
    popup->handle = made;
    co_await popup->Initialize(std::move(currencyRewards), std::move(itemRewards), rankFinished);
    co_return true;
}

Task<bool> UI_CompetitionRewardsPopup::OpenTournamentRewardPopup(
    std::vector<ItemAndAmountSpec> currencyRewards, std::vector<CloudSaveItemsParser::CustomReward> itemRewards,
    int rankFinished) {
    return Open<UI_CompetitionRewardsPopup>(std::move(currencyRewards), std::move(itemRewards), rankFinished);
}

Task<bool> UI_SeasonRewardsPopup::OpenTournamentRewardPopup(std::vector<ItemAndAmountSpec> currencyRewards,
                                                            std::vector<CloudSaveItemsParser::CustomReward> itemRewards,
                                                            int rankFinished) {
    return Open<UI_SeasonRewardsPopup>(std::move(currencyRewards), std::move(itemRewards), rankFinished);
}

Task<> UI_TournamentRewardsPopup::Initialize(std::vector<ItemAndAmountSpec> currencyRewards,
                                             std::vector<CloudSaveItemsParser::CustomReward> itemRewards,
                                             int rankFinished) {
    const auto alive = KeepAlive();
    // Closing comes first, so that a popup whose rows fail to load can still be closed.
    if (backButton) Listen(backButton->onClick, [this] { OnBackAction(); });
    co_await ProcessRewards(std::move(currencyRewards), std::move(itemRewards));
    // The player may have closed the popup during the wait, so its texts and panel must not be
    // touched before this check.
    if (IsDestroyed()) co_return;
    placeText->SetText(fmt::to_string(rankFinished));
    SpawnTrophy(rankFinished);
}

Task<> UI_TournamentRewardsPopup::ProcessRewards(std::vector<ItemAndAmountSpec> currencyRewards,
                                                 std::vector<CloudSaveItemsParser::CustomReward> itemRewards) {
    const auto alive = KeepAlive();
    AssetCatalog& assets = AssetCatalog::Current();
    Task<AssetHandle> plain = assets.Load(rewardPanelAsset);
    Task<AssetHandle> powerable = assets.Load(rewardPowerablePanelAsset);
    rewardHandle = co_await plain;
    rewardPowerableHandle = co_await powerable;
    if (IsDestroyed() || !rewardsPanel) co_return;
    Object* parent = &rewardsPanel->GetObject();
    const auto* balances = PlayerBalancesManager::instance();
    for (const ItemAndAmountSpec& currency : currencyRewards) {
        const auto* shown = balances ? balances->balancesCurrencyDictionary.Find(currency.id) : nullptr;
        // The icon comes from the balances, so a currency unknown to them gets no row, and without
        // the balances manager no currency does.
        if (!shown || !*shown) continue;
        // Each row is awaited before the next is begun, which keeps the rows in the order of the
        // rewards.
        const Ref<Object> row = co_await assets.Instantiate(rewardHandle, parent);
        if (auto* panel = row ? row->GetComponent<UI_RewardPanel>() : nullptr)
            panel->Initialize(currency.amount, (*shown)->icon);
    }
    for (const auto& [item, type] : itemRewards) {
        const Sprite icon = customCloudItemsIconSO ? customCloudItemsIconSO->GetSprite(type, item, 1) : Sprite{};
        // Bait and lures also show their power, which needs the other row asset; the remaining
        // kinds share the plain row with the currencies.
        if (type == RewardType::BAIT || type == RewardType::LURE) {
            const Ref<Object> row = co_await assets.Instantiate(rewardPowerableHandle, parent);
            if (auto* panel = row ? row->GetComponent<UI_RewardPanelPowerable>() : nullptr) {
                panel->Initialize(item.amount, icon, customCloudItemsIconSO->GetItemPower(type, item));
            }
        } else {
            const Ref<Object> row = co_await assets.Instantiate(rewardHandle, parent);
            if (auto* panel = row ? row->GetComponent<UI_RewardPanel>() : nullptr) panel->Initialize(item.amount, icon);
        }
    }
}

// Both ends of each range belong to it: 100 is gold, 101 and 500 silver, 501 and 999 bronze. Place
// 0, negative places and 1000 upwards give an empty sprite, for which SpawnTrophy adds nothing.
Sprite UI_TournamentRewardsPopup::TrophyFor(int playerPlace) const {
    if (playerPlace >= 1 && playerPlace <= 100) return goldTrophySprite;
    if (playerPlace >= 101 && playerPlace <= 500) return silverTrophySprite;
    if (playerPlace >= 501 && playerPlace <= 999) return bronzeTrophySprite;
    return {};
}

void UI_TournamentRewardsPopup::SpawnTrophy(int playerPlace) {
    const Sprite trophy = TrophyFor(playerPlace);
    if (!trophy || !rewardsPanel) return;
    ui::Icon("Trophy", trophy, {kTrophySize, kTrophySize})
        .Preferred(kTrophySize, kTrophySize)
        .PassTouches()
        .Build(&rewardsPanel->GetObject());
}

// Only turns the popup off through its animations; the loaded row assets stay held until
// OnDestroy.
void UI_TournamentRewardsPopup::OnBackAction() {
    RankingList::PlayClick();
    if (defaultAnimations) defaultAnimations->TurnOff(false);
}

void UI_TournamentRewardsPopup::OnDestroy() {
    // The catalogue may be gone before the popup, and Current must not be asked for then.
    if (!AssetCatalog::Exists()) return;
    // The instance itself goes with this object; the catalogue lets its load go then.
    AssetCatalog& assets = AssetCatalog::Current();
    // A popup destroyed before its row assets arrived has handles that were never filled, and
    // these are skipped.
    if (rewardHandle.IsValid()) assets.Release(rewardHandle);
    if (rewardPowerableHandle.IsValid()) assets.Release(rewardPowerableHandle);
}

}  // namespace sw
