/*
 * Runs the rules of the fast tap: a countdown, a timed burst of taps, and the seconds those taps
 * earn. The prepare event loads the fish's hit points and opens the taps; updates then run the
 * countdown, raise the start event once and count the tapping time down. Running out of time or
 * hit points closes the taps, but the interlude itself ends with a separate event, which the
 * leaping fish raises at the end of its path. Other components follow through the static events or
 * by reading the fields.
 */
#include "fight/fasttap/FastTapMechanic.h"

#include <algorithm>

#include <fmt/format.h>

#include "common/Log.h"
#include "core/data/FishSO.h"
#include "core/data/FishingDataSO.h"
#include "core/data/FishingEquipmentSO.h"
#include "fight/TowingMechanic.h"
#include "fight/fasttap/FastTapTuning.h"
#include "fishing/input/PlayerInput.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/scene/Engine.h"
#include "platform/storage/LocalSave.h"
#include "services/AnalyticsController.h"

namespace sw {

float FastTapMechanic::GetAttackDamage() const {
    return baseDmgPerHit + static_cast<float>(fishingReelSO ? fishingReelSO->fastTapBonusDmg : 0);
}

void FastTapMechanic::OnCreate() {
    if (TowingMechanic* tow = GetObject().GetComponentInParent<TowingMechanic>()) towingMechanic = *tow;
    prepareTimeLeft = prepareTime;
    tapTimeLeft = maxTapTime;
}

void FastTapMechanic::OnEnable() {
    ListenWhileEnabled(FastTapPlayerInput::OnDealDamageButton, [this] { OnDealDamageButton(); });
    ListenWhileEnabled(OnFastTapEventPrepareStart, [this] { OnFastTapEventPrepareStartAction(); });
    ListenWhileEnabled(TowingMechanic::DebugReset, [this] { Reset(); });
    if (!Saves().Has(FAST_TAP_TUTORIAL_KEY)) {
        if (fastTapTutorial && AssetCatalog::IsRegistered(fastTapTutorial))
            Forget(Assets().Instantiate(fastTapTutorial));
        Saves().SetBool(FAST_TAP_TUTORIAL_KEY, true);
    }
}

void FastTapMechanic::OnFastTapEventPrepareStartAction() {
    const FishSO* fish = fishingDataSO ? fishingDataSO->fish.Get() : nullptr;
    const FastTapFishDependentDataSO* entry = fish && fastTapFishDependentDataSetSO
                                                  ? fastTapFishDependentDataSetSO->GetFishDependentDataSOForFish(*fish)
                                                  : nullptr;
    if (!entry || !towingMechanic) {
        // The data's checks require an entry per rarity; a hand-made set without one, or an interlude made outside
        // a tow, has nothing to tap.
        Log::Error("The fast tap cannot start: {}",
                   !towingMechanic ? std::string("no tow among its parents")
                                   : fmt::format("no hit points for the rarity {} of {}",
                                                 static_cast<int>(fish ? fish->type : FishType::Common),
                                                 fish ? fish->GetKey() : "no fish"));
        SkipInterlude();
        return;
    }
    maxFishHp = entry->maxHp;
    fishHp = entry->maxHp;
    eventStarted = true;
    // Looked up once here, so the damage of a tap keeps to the same reel for the whole interlude.
    fishingReelSO = fishingEquipmentSO ? fishingEquipmentSO->GetFishingReel() : nullptr;
}

void FastTapMechanic::OnUpdate() {
    if (!eventStarted) return;
    const float dt = Time().deltaTime;
    if (prepareTimeLeft > 0) {
        // Taps already count during the countdown, so the fish can run out of hit points here. The
        // input then stops without the start event ever having been raised.
        if (CheckForInputStop()) return;
        prepareTimeLeft -= dt;
        return;
    }
    if (!prepareCompleted) {
        // The flag keeps the start event to a single raise, on the first update after the
        // countdown has run out.
        prepareCompleted = true;
        OnFastTapEventStart.Raise();
    }
    tapTimeLeft -= dt;
    CheckForInputStop();
}

bool FastTapMechanic::CheckForInputStop() {
    if (!eventStarted) return false;
    const bool towOver = !towingMechanic || towingMechanic->GetTimeLeft() <= 0;
    if (tapTimeLeft > 0 && fishHp > 0 && !towOver) return false;
    // Cleared before the event is raised, so listeners see the taps as closed and a repeated check
    // cannot report the result twice.
    eventStarted = false;
    OnFastTapEventPlayerInputStop.Raise();
    AnalyticsController::OnFastTapResult(static_cast<int>(maxFishHp), static_cast<int>(fishHp));
    return true;
}

void FastTapMechanic::OnDealDamageButton() {
    if (!eventStarted) return;
    const float before = fishHp;
    // Stopping at 0 keeps the reward to what was really taken: with 3 of 100 left, a hit of 5 is
    // paid for a share of 0.03, not 0.05.
    fishHp = std::max(0.f, fishHp - GetAttackDamage());
    const float seconds =
        reward ? reward->GetTimeReward(before / maxFishHp, fishHp / maxFishHp, towingMechanic->GetMaxPullSpeed(),
                                       towingMechanic->GetFishPullSpeed())
               : 0.f;
    if (seconds > 0) OnAddTimeReward.Raise(seconds);
}

// Restores the clocks alone; the hit points and eventStarted are set by the prepare event.
void FastTapMechanic::Reset() {
    prepareCompleted = false;
    prepareTimeLeft = prepareTime;
    tapTimeLeft = maxTapTime;
}

// Raises the end event without the input-stop event and reports no result to the analytics.
void FastTapMechanic::SkipInterlude() {
    eventStarted = false;
    OnFastTapEventEnd.Raise();
    GetObject().SetActive(false);
}

}  // namespace sw
