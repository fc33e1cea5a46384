/*
 * Fills the profile page, renames the player, and runs the VIP page with its free points. Profile
 * numbers come from the player's records, while the ranking arrives separately through a server
 * callback. A rename goes to the server first, and the nickname it returns is saved locally, shown
 * and announced. On the VIP page, a granted claim adds its points to the cloud record before the
 * level, the points and the claim area are drawn again.
 */
#include "screens/profile/UI_Profile.h"

#include <algorithm>

#include <fmt/format.h>

#include "common/Log.h"
#include "core/data/EquipmentEconomy.h"
#include "core/data/PlayerSO.h"
#include "core/persistence/PlayerCloudRecords.h"
#include "economy/vip/FreeClaims.h"
#include "economy/vip/VIPManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/scene/Engine.h"
#include "platform/storage/LocalSave.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Kit.h"
#include "screens/hud/HudNavigation.h"
#include "screens/menu/UI_PlayerPanel.h"
#include "screens/shop/ShopWidgets.h"
#include "services/GameServerApi.h"

namespace sw {
namespace {

// The label may be unset, in which case the number is dropped; the two helpers below treat their
// widgets the same way, so callers need no checks.
void SetNumber(const Ref<Text>& text, int value) {
    if (text) text->SetText(fmt::to_string(value));
}

void Show(const Ref<Text>& text, bool shown) {
    if (text) text->GetObject().SetActive(shown);
}

void SetAlpha(const Ref<CanvasGroup>& group, float alpha) {
    if (group) group->alpha = alpha;
}

}  // namespace

// --- Profile ---

Task<> UI_Profile::Initialize() {
    const auto keep = KeepAlive();
    if (nameChangeErrorText) nameChangeErrorText->SetText("");
    Task<int> level = player->GetPlayerLevel();
    Task<int> experience = player->GetPlayerRecords()->RequestExperience();
    // The answer to an empty list is the player's own row alone.
    SeasonsApiService::GetUsersSeasonRanking(
        {},
        [this](const std::vector<UserViewModel>& rows) {
            // Any other number of rows cannot be read as the player's own, so the labels stay as
            // they are.
            if (rows.size() != 1) return;
            SetNumber(rankingPointsText, rows.front().RankingPoints);
            if (currentRankText) {
                // A player without ranking points gets a dash for a place: with 0 points and rank
                // 812, the page shows "0" and "-".
                currentRankText->SetText(rows.front().RankingPoints <= 0 ? "-" : fmt::to_string(rows.front().Rank));
            }
        },
        nullptr, GetGuard());
    const int playerLevel = co_await level;
    const int playerExperience = co_await experience;
    // One check after both waits is enough, because no widget is touched between them.
    if (IsDestroyed()) co_return;

    // The name is read from the local save, where a successful rename stores it, with a default
    // until then. It is text a player typed, so it is set as plain text.
    if (playerNameText)
        playerNameText->SetPlainText(
            Saves().GetString(UI_PlayerPanel::PLAYER_NAME_KEY, UI_PlayerPanel::kDefaultPlayerName));
    SetNumber(upperCurrentLevelText, playerLevel);
    SetNumber(currentPlayerLevelText, playerLevel);
    SetNumber(nextPlayerLevelText, playerLevel + 1);
    SetNumber(upperNextLevelText, playerLevel + 1);
    SetNumber(upperPreviousLevelText, playerLevel - 1);
    // At level 1 the previous label would read 0, and at the top level the upper next label would
    // name a level that does not exist, so they are hidden there.
    Show(upperPreviousLevelText, playerLevel != 1);
    Show(upperNextLevelText, playerLevel != player->MaxLevel());

    SetNumber(currentExperiencePointsText, playerExperience);
    const int levelStart = player->GetExperienceForLevel(playerLevel);
    const int levelEnd = player->GetExperienceForLevel(playerLevel + 1);
    SetNumber(currentLevelExperiencePointsText, levelStart);
    SetNumber(nextLevelExperiencePointsText, levelEnd);
    if (expProgressSlider) {
        // Progress is the share of this level's span already earned: with 150 experience in a
        // level running from 100 to 300, it is 50 / 200 = 0.25. When both ends are equal there is
        // no span to divide by, and the bar shows full.
        const float progress = levelEnd == levelStart ? 1.0f
                                                      : static_cast<float>(playerExperience - levelStart) /
                                                            static_cast<float>(levelEnd - levelStart);
        expProgressSlider->SetNormalizedValue(progress, false);
    }
}

void UI_Profile::NameChangeButtonEventHandler() {
    PlayClick();
    if (nameChangeErrorText) nameChangeErrorText->SetText("");
    const std::string typed = nameChangeNewUsernameText ? nameChangeNewUsernameText->GetValue() : std::string();
    // Shared by the two ways a rename can fail: an answer without a player, and a failed request.
    // Both callbacks hold a copy, since they run after this method has returned.
    const auto refused = [this] {
        if (nameChangeErrorText) nameChangeErrorText->SetText(ui::Translate(kRenameError));
    };
    UsersApiService::RenameUser(
        {typed},
        [this, refused](const std::optional<UserViewModel>& user) {
            // An answer without the player holds no name to keep.
            if (!user) return refused();
            if (nameChangeErrorText) nameChangeErrorText->SetText("");
            // The server's nickname is kept, not the typed one, so the save and the label match
            // what the server recorded. The popup closes on this path alone; after a refusal it
            // stays open with the error.
            Saves().SetString(UI_PlayerPanel::PLAYER_NAME_KEY, user->Nickname);
            if (playerNameText) playerNameText->SetPlainText(user->Nickname);
            MockNameChangedEventRaiser::RaiseNameChangedEvent(user->Nickname);
            if (renamePopupMainObject) renamePopupMainObject->SetActive(false);
        },
        [refused](const RequestError&) { refused(); }, GetGuard());
}

void UI_RenamePopup::OnEnable() {
    if (BackManager* back = BackManager::instance()) back->RegisterObject(*this);
}

void UI_RenamePopup::OnDisable() {
    // The back manager is left alone while the engine quits.
    if (Engine::Current().IsQuitting()) return;
    if (BackManager* back = BackManager::instance()) back->UnregisterObject(*this);
}

void UI_RenamePopup::OnBackAction() {
    PlayClick();
    // Hiding the object also disables this component, and OnDisable then takes the popup off the
    // back manager.
    GetObject().SetActive(false);
}

// --- VIP ---

void UI_UserVIP::OnCreate() {
    if (claimPointsButton) Listen(claimPointsButton->onClick, [this] { Forget(ClaimVipPoints()); });
}

void UI_UserVIP::OnStart() {
    SetActivityText(PlayerStatus::IsVip());
    Forget(SetVipPointsRelatedData());
    Forget(SetClaimPointsPanel(false, {}));
}

void UI_UserVIP::SetActivityText(bool isVip) {
    if (vipActivityText) vipActivityText->SetText(ui::Translate(isVip ? vipActiveString : vipInactiveString));
}

Task<> UI_UserVIP::SetVipPointsRelatedData() {
    const auto keep = KeepAlive();
    const int points = co_await PlayerCloudRecords::Of(*player).playerVipCloudSaveData.RequestPoints();
    if (IsDestroyed()) co_return;
    const int level = co_await player->GetVipLevel();
    if (IsDestroyed()) co_return;
    // Level 0 has no level before it, so the label that would read -1 is hidden, just as the next
    // level is hidden at the maximum.
    SetNumber(prevVipLevelText, level - 1);
    Show(prevVipLevelText, level > 0);
    SetNumber(curVipLevelText, level);
    SetNumber(nextVipLevelText, level + 1);
    Show(nextVipLevelText, level < player->MaxVipLevel());
    SetNumber(curVipPointsText, points);
    if (nextLevelVipPointsText) {
        nextLevelVipPointsText->SetText(
            level < player->MaxVipLevel() ? fmt::to_string(player->GetVipPointsForLevel(level)) : std::string("-"));
    }
}

// The state is taken by value because the coroutine reads it after its waits, when a caller's
// temporary would be gone.
Task<> UI_UserVIP::SetClaimPointsPanel(bool passPointsData, FreeVipPointsStateData freePointsData) {
    const auto keep = KeepAlive();
    if (!passPointsData) freePointsData = co_await VIPCloud::CallGetFreePointsStateEndpoint();
    if (IsDestroyed()) co_return;
    SetNumber(claimPointsValueText, freePointsData.pointsToClaim);
    // The same widgets serve all the states, so this branch also undoes the mask, panels and
    // dimming that an earlier unclaimable state left behind.
    if (CanClaim(freePointsData)) {
        if (claimMaskPanel) claimMaskPanel->GetObject().SetActive(false);
        if (claimTimerPanel) claimTimerPanel->GetObject().SetActive(false);
        if (claimMaxLevelPanel) claimMaxLevelPanel->GetObject().SetActive(false);
        if (claimPointsButton) claimPointsButton->SetInteractable(true);
        SetAlpha(claimPointsCanvasGroup, 1);
        SetAlpha(nextLevelCanvasGroup, 1);
        co_return;
    }
    // The button is blocked before the wait below, so no press can start a claim while the level
    // is being fetched.
    if (claimPointsButton) claimPointsButton->SetInteractable(false);
    if (claimMaskPanel) claimMaskPanel->GetObject().SetActive(true);
    SetAlpha(claimPointsCanvasGroup, kDimmedAlpha);
    const int level = co_await VIPManager::instance()->GetVipLevel();
    if (IsDestroyed()) co_return;
    // Below the top level the player just has to wait, so a countdown is shown. At the top level
    // there is nothing more to gain, so the maximum-level panel replaces it and the next level is
    // dimmed.
    if (level < VIPManager::instance()->MaxVipLevel()) {
        if (claimTimerPanel) {
            claimTimerPanel->GetObject().SetActive(true);
            // A next claim already due shows no time left rather than a time past.
            const TimeSpan left = std::max(ClaimTimes::GetTimeSpanToClaim(freePointsData.nextClaim), TimeSpan{0});
            claimTimerPanel->SetClaimTimer(true, left);
        }
        if (claimMaxLevelPanel) claimMaxLevelPanel->GetObject().SetActive(false);
        SetAlpha(nextLevelCanvasGroup, 1);
    } else {
        if (claimMaxLevelPanel) claimMaxLevelPanel->GetObject().SetActive(true);
        if (claimTimerPanel) claimTimerPanel->GetObject().SetActive(false);
        SetAlpha(nextLevelCanvasGroup, kDimmedAlpha);
        if (nextLevelVipPointsText) nextLevelVipPointsText->SetText("-");
    }
}

Task<> UI_UserVIP::ClaimVipPoints() {
    const auto keep = KeepAlive();
    PlayClick();
    const ClaimFreePointsData reply = co_await VIPCloud::CallClaimFreePointsEndpoint();
    // A claim that was not granted leaves the page and the record as they were.
    if (!WasClaimed(reply)) co_return;
    // The gain is recorded before the page is checked, so points the cloud has granted are still
    // kept when the player closes the page during the request.
    co_await PlayerCloudRecords::Of(*player).playerVipCloudSaveData.TryGainPoints(reply.pointsToClaim);
    if (IsDestroyed()) co_return;
    // This has to follow the recording above, since it reads the points back from the record. The
    // claim area is then drawn from the reply itself, which saves a second request for the state.
    co_await SetVipPointsRelatedData();
    co_await SetClaimPointsPanel(true, {reply.nextClaim, reply.canClaim, reply.maxLevelReached, reply.pointsToClaim});
}

}  // namespace sw
