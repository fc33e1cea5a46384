#pragma once

#include "core/data/FishingDataSO.h"
#include "core/data/PlayerSO.h"
#include "fishing/float/FloatState.h"
#include "platform/data/DataAsset.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/VirtualCamera.h"
#include "platform/scene/Component.h"

namespace sw {

class FloatModelPosition;
class OneDirectionalSliderSwipeDetector;

// The bite of the coarse method. A while after the float lands the fish nibbles at it in small pushes, then takes
// it; from the take the player has a short window to set the hook with an upward slide. A hook leads to the tow, a
// miss back to standing with a short notice. Every change of the float's own state is published for its visuals.
class FloatCoarse : public Component {
public:
    static inline Event<FloatState> OnFloatStateChange;  // every assignment, also of the same state
    static constexpr const char* HOOK_TUTORIAL_KEY = "HookTutorial";
    static constexpr const char* TOWING_TUTORIAL_KEY = "TowingTutorial";
    static constexpr const char* VIBRATIONS_KEY = "VIBRATIONS";
    static constexpr float kBiteWait = 5;  // seconds on the water before the bite starts
    static constexpr float kNibbleInterval = 0.2f;

    DataRef<FishingDataSO> fishingDataSO;
    DataRef<PlayerSO> player;
    Vec2i startTakingRepeats{3, 6};  // range of the number of nibbles
    Vec2 leftRightRange{-0.6f, 0.6f};
    Vec2 upDownRange{0.3f, 0.8f};
    float maxTakingTime = 2;  // seconds of the hook window
    float takingTime = 0;
    Ref<OneDirectionalSliderSwipeDetector> oneDirectionalSliderSwipeDetector;
    Ref<Object> floatObjects;
    Ref<VirtualCamera> floatVirtualCamera;
    Ref<Rigidbody> rb;
    Ref<FloatModelPosition> floatModelPosition;
    SoundEvent lureStartMoveSoundEvent = "fishing/nibble";
    SoundEvent lureHookedSoundEvent = "fishing/strike";
    SoundEvent backOverwaterSoundEvent = "fishing/float-land";
    AssetReference hookTutorial;
    AssetReference towingTutorial;
    Vec3 appliedForce{0};
    RoutineHandle fishSequenceCor;
    RoutineHandle backOverWaterCor;  // the float coming back; a stopped attempt stops it, or it would start a tow

    FloatState GetFloatState() const { return floatState; }
    void SetFloatState(FloatState value);

    void OnFishingStateChanged(FishingState oldState, FishingState newState);
    void PlayerSwipe();
    void OnInterruptFloating();
    void StartFishingSequence();
    void ResetFloat();
    void OnFloatStageSuccess();
    void OnFloatStageFail();
    Vec3 GetRandomForce() const;
    // How many nibbles come before the take: fewer with a float that shortens the wait.
    int DrawNibbleCount() const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    Routine FishSequence();
    Routine BackOverWater(bool hooked);
    Routine SetCameraStateWithDelay(bool on, float delay);
    void SetCamera(bool on);
    void ShowSwipe(bool show);
    void ShowTutorialOnce(const AssetReference& tutorial, const char* key);

    FloatState floatState = FloatState::LandIdle;
};

}  // namespace sw
