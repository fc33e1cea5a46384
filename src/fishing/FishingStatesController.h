#pragma once

#include "common/AssetKey.h"
#include "core/data/FishingDataSO.h"
#include "core/data/PlayerSO.h"
#include "platform/animation/Animator.h"
#include "platform/async/Task.h"
#include "platform/audio/AudioSystem.h"
#include "platform/data/DataAsset.h"
#include "platform/scene/Component.h"
#include "protocol/CloudCodeRecords.h"

namespace sw {

class ScenesData;

// Does the work that belongs to a fishing state rather than to the stage that set it: the level's first state, the
// fish and weight drawn at the cast with the equipment's wear, the underwater load of a spinning cast, the towing
// mini-game and the catch panel, the angler's animator flags, the walking sound, the end of an attempt, and the
// licence prompt. Each stage sets the next state itself; this only follows.
class FishingStatesController : public Component {
public:
    FishingState startState = FishingState::Idle;
    DataRef<FishingDataSO> fishingDataSO;
    DataRef<PlayerSO> playerSO;
    Ref<Animator> playerAnimator;      // may be missing: the flags then go nowhere
    ScenesData* scenesData = nullptr;  // takes a spinning cast under water
    AssetReference winPanelTemplate = "fishing/catch-panel";
    AssetReference towingMechanicTemplate = "fight/towing-mechanic";
    SoundEvent walkSoundEvent = "player/walk";
    float underwaterLoadDelay = 2;  // seconds between the preload and the dive

    // The last towing object and catch panel made.
    Ref<Object> towingHandle;
    Ref<Object> winPanelHandle;
    bool forceLicenseShow = false;  // the prompt is owed at the next return to Idle or Boating

    void OnLicenseStateChanged(const LicenseUniversalStateData& licenseStateData);

protected:
    void OnEnable() override;
    void OnStart() override;

private:
    Task<> OnFishingStateChanged(FishingState oldState, FishingState newState);
    void WalkSoundStateChanged(FishingState oldState, FishingState newState);
    Task<> InstantiateInto(AssetReference key, Ref<Object> FishingStatesController::* handle);
    void ReleaseAfter(Ref<Object> handle, float seconds);
    Task<> LoadUnderwater();
    void SetAnimatorBool(const char* name, bool value);

    SoundHandle walkSound;
};

}  // namespace sw
