/*
 * Listens for gained levels and runs one reward sequence for each announcement: analytics, popup,
 * server level, gold, cards, marks and avatar. The awaited steps run one after another, so an
 * exception from one ends the sequence and leaves the later rewards ungranted. RewardsFor supplies
 * only the extras of particular levels; gold comes from the player data.
 */
#include "economy/levels/LevelingController.h"

#include "core/data/PlayerSO.h"
#include "core/persistence/PlayerCloudRecords.h"
#include "economy/PlayerBalancesManager.h"
#include "economy/levels/ProgressionEvents.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/storage/LocalSave.h"
#include "screens/levelup/UI_NewLevelPopup.h"
#include "services/AnalyticsController.h"
#include "services/GameServerApi.h"

namespace sw {
namespace {

// What each level brings beyond its gold and level-up cards.
struct LevelRewards {
    bool unlockCards = false;
    bool technicalUnlockCard = false;
    bool mapHighlight = false;
    int avatar = 0;  // 0: none
};

// Fields not named in a case keep their defaults, so level 4 brings only the map highlight. Levels
// without a case, such as 8 or 11, bring no extras.
LevelRewards RewardsFor(int level) {
    switch (level) {
        case 2: return {.unlockCards = true, .mapHighlight = true, .avatar = 1};
        case 3:
        case 5: return {.unlockCards = true};
        case 4: return {.mapHighlight = true};
        case 6: return {.mapHighlight = true, .avatar = 3};
        case 7: return {.technicalUnlockCard = true};
        case 9: return {.technicalUnlockCard = true, .mapHighlight = true};
        case 10: return {.avatar = 5};
        case 15: return {.avatar = 7};
        case 20: return {.avatar = 9};
        default: return {};
    }
}

}  // namespace

void LevelingController::OnStart() {
    // The handler's task is not awaited, so whoever sets the level does not wait for the rewards.
    Listen(MockLevelGainedEventRaiser::OnLevelGained, [this](int level) { Forget(LevelGainedEventHandler(level)); });
}

// Completes once the popup exists, not when the player closes it. An asset without the popup
// component is still instantiated but receives no level.
Task<> LevelingController::ShowPopup(int level) {
    const Ref<Object> popup = co_await AssetCatalog::Current().Instantiate(newLevelPopup);
    if (auto* levelUp = popup->GetComponent<UI_NewLevelPopup>()) levelUp->Initialize(level);
}

// Shows the popup as for level 2 and grants nothing.
void LevelingController::MockShowPopup() { Forget(ShowPopup(2)); }

Task<> LevelingController::LevelGainedEventHandler(int newLevel) {
    // Held in the coroutine until it ends, across all the waits below.
    const auto keep = KeepAlive();
    PlayerSO& player = *playerSO;
    AnalyticsController::OnPlayerLevelUp(newLevel);
    co_await ShowPopup(newLevel);
    // Passes no callbacks, so the rewards below go on whatever the server answers.
    UsersApiService::AdvanceUserLevel(nullptr, nullptr);
    // The gold list starts at level 2: level 2 reads index 0 and level 5 reads index 3. Level 1
    // would wrap to a huge index, which the check of newLevel rules out; levels past the list's
    // end bring no gold.
    const std::size_t goldIndex = static_cast<std::size_t>(newLevel - 2);
    if (newLevel >= 2 && goldIndex < player.goldForLevel.size()) {
        co_await PlayerBalancesManager::instance()->AddCurrency(goldRemoteId, player.goldForLevel[goldIndex]);
    }
    PlayerCloudSaveData& record = PlayerCloudRecords::Of(player).playerCloudSaveData;
    // Granted at every level, before the extras.
    co_await record.TryGainLevelupSkillCards(1);
    Saves().SetBool(SKILLS_UNVISITED_SAVE_KEY, true);

    const LevelRewards rewards = RewardsFor(newLevel);
    if (rewards.unlockCards) co_await record.TryGainUnlockSkillCards(1);
    if (rewards.technicalUnlockCard) co_await record.TryGainUnlockTechnicalSkillCards(1);
    if (rewards.mapHighlight) Saves().SetBool(MAP_BUTTON_HIGHLIGHT_SAVE_KEY, true);
    if (rewards.avatar) co_await record.TryUnlockAvatar(rewards.avatar);
}

}  // namespace sw
