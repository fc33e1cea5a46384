/*
 * Charges for and carries out a reset of one kind of skill. The confirm handler runs in two
 * stages, payment and reset, and the paid flag joins them: it is set between the two, so a
 * repeated confirm starts at the stage that failed. Success raises OnSkillsReseted and removes the
 * popup.
 */
#include "screens/skills/UI_SkillsResetPopup.h"

#include <fmt/format.h>

#include "common/Log.h"
#include "core/persistence/PlayerCloudSaveData.h"
#include "economy/GameEquipmentEconomy.h"
#include "economy/PlayerBalancesManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/cloud/CloudError.h"
#include "platform/scene/Engine.h"
#include "screens/hud/HudNavigation.h"
#include "screens/skills/UI_UserSkills.h"

namespace sw {

void UI_SkillsResetPopup::OnStart() {
    if (costUiText) costUiText->SetText(fmt::format("<b>{}</b>x", cost));
    Forget(ReadResetState());
}

// Only ever disables the button, and only when the chosen kind has nothing to reset. The opener
// must have set IsForPracticalSkills by the time OnStart calls this.
Task<> UI_SkillsResetPopup::ReadResetState() {
    PlayerCloudSaveData& record = SkillsRecord(*playerSO);
    const bool nothing = IsForPracticalSkills ? NothingToReset(co_await record.RequestPracticalSkills())
                                              : NothingToReset(co_await record.RequestTechnicalSkills());
    if (nothing && resetSkillsButton) resetSkillsButton->SetInteractable(false);
}

Task<> UI_SkillsResetPopup::ResetButtonEventHandler() {
    PlayClick();
    // Disabled before the first await, so a second tap cannot start another charge while this one
    // is pending; the failure paths below enable it again.
    if (resetSkillsButton) resetSkillsButton->SetInteractable(false);
    if (!paid) {
        try {
            co_await GameEquipmentEconomy().DecrementBalance(PlayerBalancesManager::kPremiumCurrency, cost);
        } catch (const EconomyError& refusal) {
            Log::Warning("Couldn't reset skills: {}", refusal.what());
            if (resetSkillsButton) resetSkillsButton->SetInteractable(true);
            co_return;
        } catch (const CloudError& error) {
            Log::Warning("Couldn't reset skills: {}", error.what());
            if (resetSkillsButton) resetSkillsButton->SetInteractable(true);
            co_return;
        }
        // Set as soon as the charge succeeds. With cost 50, if the reset then throws, the next
        // confirm skips the charge and the total stays 50.
        paid = true;
        // The balance shown is only a copy: a failed read of it must not keep back what was paid for.
        try {
            if (PlayerBalancesManager::instance()) co_await PlayerBalancesManager::instance()->RefreshBalances();
        } catch (const std::exception& error) {
            Log::Warning("Couldn't read the balances after the skills reset was paid: {}", error.what());
        }
    }
    try {
        PlayerCloudSaveData& record = SkillsRecord(*playerSO);
        if (IsForPracticalSkills)
            co_await record.ResetPracticalSkills();
        else
            co_await record.ResetTechnicalSkills();
    } catch (const std::exception& error) {
        Log::Error("The paid skills reset failed and can be tried again: {}", error.what());
        if (resetSkillsButton) resetSkillsButton->SetInteractable(true);
        co_return;
    }
    // Raised before the popup is destroyed, because the event is a member of it.
    OnSkillsReseted.Raise();
    Engine::Current().Destroy(GetObject());
}

void UI_SkillsResetPopup::CloseButtonEventHandler() {
    PlayClick();
    Engine::Current().Destroy(GetObject());
}

}  // namespace sw
