/*
 * Follows changes of the fishing state and does the side work each one calls for. A change arrives
 * through a listener that starts an asynchronous handler, which first acts on the state entered,
 * then cleans up after the state left, and finally settles an owed licence prompt. Because the
 * cast waits for its draws, everything after the switch runs later for that state. Objects made on
 * the way are kept in handles, through which the towing object is released later.
 */
#include "fishing/FishingStatesController.h"

#include <boost/describe/enum_to_string.hpp>

#include "boot/ScenesManager.h"
#include "common/Log.h"
#include "core/data/FishingEquipmentSO.h"
#include "core/data/MapSO.h"
#include "economy/licences/LicensesManager.h"
#include "platform/assets/AssetCatalog.h"
#include "screens/licence/UI_License.h"
#include "services/AnalyticsController.h"

namespace sw {
namespace {

bool IsWinState(FishingState state) {
    return state == FishingState::WinPanel || state == FishingState::WinPanelHoldInHands;
}

bool IsAtRest(FishingState state) { return state == FishingState::Idle || state == FishingState::Boating; }

}  // namespace

void FishingStatesController::OnEnable() {
    FishingStateData& state = fishingDataSO->fishingStateData;
    ListenWhileEnabled(state.fishingStateDelegate, [this](FishingState oldState, FishingState newState) {
        // The handler may still be waiting for the cast's draws when the walking sound is dealt
        // with on the next line, so neither may count on the other having finished.
        Forget(OnFishingStateChanged(oldState, newState));
        WalkSoundStateChanged(oldState, newState);
    });
    ListenWhileEnabled(LicensesManager::OnLicenseStateChanged,
                       [this](const LicenseUniversalStateData& licence) { OnLicenseStateChanged(licence); });
}

void FishingStatesController::OnStart() { fishingDataSO->fishingStateData.SetFishingState(startState); }

Task<> FishingStatesController::OnFishingStateChanged(FishingState oldState, FishingState newState) {
    FishingDataSO& hub = *fishingDataSO;
    switch (newState) {
        case FishingState::Idle:
            SetAnimatorBool("idle", true);
            // Coming from Walking or Boating ends no attempt, so nothing is raised. From WinPanel
            // the event carries true, from TowingFail false.
            if (oldState != FishingState::Walking && oldState != FishingState::Boating) {
                hub.fishingStateData.fishingCompleted.Raise(IsWinState(oldState));
            }
            break;
        case FishingState::Casting: {
            MapSO& map = *hub.GetMap();
            FishSO* fish = co_await map.DrawRandomFish();
            // This call is not handed the fish, so the fish is drawn first.
            const float weight = co_await map.DrawRandomWeightForFish();
            const FishingMethod method = hub.fishingGeneralData.GetFishingMethod();
            if (FishingEquipmentSO* equipment = playerSO->fishingEquipmentSO.Get()) {
                // The cast goes on without a fish: the wear is then 0, and the analytics below
                // report id 0.
                equipment->ConsumePlayerEquipment(fish ? fish->equipmentConsumeValue : 0, method);
            }
            AnalyticsController::OnFishingStart(map.mapId, boost::describe::enum_to_string(method, "Coarse"),
                                                fish ? fish->id : 0, weight);
            // Not awaited, since the load includes a delay that would hold up the clean-up of the
            // old state below.
            if (method == FishingMethod::Spin) Forget(LoadUnderwater());
            break;
        }
        case FishingState::Towing:
            // A return from FastTap makes no second towing object, because the first was kept when
            // Towing gave way to FastTap.
            if (oldState == FishingState::Floating || oldState == FishingState::Spinning) {
                Forget(InstantiateInto(towingMechanicTemplate, &FishingStatesController::towingHandle));
            }
            break;
        case FishingState::WinPanel:
        case FishingState::WinPanelHoldInHands:
            Forget(InstantiateInto(winPanelTemplate, &FishingStatesController::winPanelHandle));
            break;
        default: break;
    }

    if (oldState == FishingState::Towing && newState != FishingState::FastTap) {
        // The object outlasts the state: 1 second after TowingFail, 5 after any other exit except
        // FastTap.
        ReleaseAfter(towingHandle, newState == FishingState::TowingFail ? 1.f : 5.f);
    } else {
        switch (oldState) {
            case FishingState::WinPanel: SetAnimatorBool("isWin", false); break;
            case FishingState::WinPanelHoldInHands:
                SetAnimatorBool("isWin", false);
                SetAnimatorBool("fishHold", false);
                break;
            case FishingState::Idle: SetAnimatorBool("idle", false); break;
            case FishingState::Floating: SetAnimatorBool("isCasting", false); break;
            default: break;
        }
    }

    if (forceLicenseShow && IsAtRest(newState) && LicensesManager::instance) {
        // Passes the manager's present licence rather than the one that raised the debt, so a
        // licence that has become active since then shows no popup.
        OnLicenseStateChanged(LicensesManager::instance->license);
    }
}

void FishingStatesController::WalkSoundStateChanged(FishingState oldState, FishingState newState) {
    if (newState == FishingState::Walking) walkSound = Audio().Play(walkSoundEvent);
    if (oldState == FishingState::Walking) Audio().Stop(walkSound, true);
}

void FishingStatesController::OnLicenseStateChanged(const LicenseUniversalStateData& licenseStateData) {
    if (licenseStateData.isActive) return;
    const FishingState state = fishingDataSO->fishingStateData.GetFishingState();
    // Walking allows the popup at once, but an owed prompt waits for IsAtRest, which does not
    // include Walking.
    if (IsAtRest(state) || state == FishingState::Walking) {
        // In a level the popup stays until a licence is bought: it has no close button.
        Forget(UI_License::ShowLicense({}, false, true, true));
        return;
    }
    // Any other state belongs to a running attempt, so the prompt is put off rather than shown
    // over it.
    forceLicenseShow = true;
}

Task<> FishingStatesController::InstantiateInto(AssetReference key, Ref<Object> FishingStatesController::* handle) {
    Ref<Object> made = co_await Assets().Instantiate(key);
    // The handle is written only once the instance exists; until then it still refers to the
    // previous object or to nothing. The member pointer lets one function serve both handles.
    this->*handle = made;
}

void FishingStatesController::ReleaseAfter(Ref<Object> handle, float seconds) {
    if (!handle) return;
    // The callback holds its own copy of the Ref, so a new towing object stored in the member
    // meanwhile is not released by mistake. The inner test covers an object that has gone before
    // the time is up.
    Invoke(seconds, [handle] {
        if (handle) Assets().ReleaseInstance(*handle);
    });
}

Task<> FishingStatesController::LoadUnderwater() {
    if (!scenesData) {
        Log::Warning("A spinning cast found no scene flow to take it under water");
        co_return;
    }
    scenesData->LoadUnderwaterLevelForCurrentLevel(false);
    co_await WaitSeconds(underwaterLoadDelay);
    const FishingDataSO& hub = *fishingDataSO;
    // The depth is looked up after the wait, so it comes from the travel point closest to the
    // rod's end at the dive, not at the cast.
    const WaterDepth depth = hub.GetMap()->GetClosestFastTravelPoint(hub.rodData.GetRodEndPosition()).waterDepth;
    scenesData->ActivateLoadedScene(depth);
}

void FishingStatesController::SetAnimatorBool(const char* name, bool value) {
    // A missing animator is skipped here, so callers need no test of their own.
    if (Animator* animator = playerAnimator.Get()) animator->SetBool(name, value);
}

}  // namespace sw
