#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/data/FishingTypes.h"
#include "platform/async/Routine.h"
#include "platform/math/Math.h"
#include "platform/render/Drawable.h"
#include "platform/render/MeshRenderers.h"
#include "platform/scene/Component.h"

namespace sw {

class Animator;
class FishingDataSO;
class FishingEquipmentPartSO;
class FishingEquipmentSO;
class Material;
class PlayerSO;

// One bone of a rod's bending chain and its pose at rest.
struct WayPointData {
    Ref<Object> point;
    float step = 0;  // the bone's share of the length along the curve
    Vec3 startPosition{0};
    Quat startRotation = kNoRotation;
};

// One set-up of a rod's bones: how they bend along a curve through four control points, from butt to tip.
class RodBendingData : public Component {
public:
    std::vector<WayPointData> pointsData;
    Vec3 localRotator{0};  // degrees, turned onto every bone after it is aimed
    Ref<Object> pos0, pos1, pos2, pos3;
    Ref<Object> pos22, pos11;  // the rest orientations of pos2 and pos1
    float rodBendLength = 0;

    // Takes each bone's pose now as its pose at rest, and sums the steps.
    void RecordStartPose();
    void ResetBones();
};

// Bends the player's rod toward the line's end while a fish is on, stiffer or softer by how heavy the fish is for
// the rod.
class RodBending : public Component {
public:
    FishingDataSO* fishingDataSO = nullptr;
    PlayerSO* player = nullptr;
    bool firstFrameAfterEnabled = false;
    std::map<RodActionType, Ref<RodBendingData>> rodActionTypeBendingDataDictionary;
    Ref<RodBendingData> rodBendingData;
    float finalizedTime = 1;
    Vec3 myHead{0};
    float distance = 0;
    Vec3 direction{0};
    Ref<Object> arrow;
    float normalized = 0;
    float MaxPower = 0.4f;
    Vec3 targetPosition{0};
    float smoothTime = 0.3f;
    Vec3 velocity{0};
    FishingState fishingState = FishingState::Idle;
    float winPanelSideMoveStrength = 1.5f;
    float curWinPanelSideMoveStrength = 0;
    float sideMoveStrengthSmoothTime = 0.5f;
    float defaultSmoothTime = 0.3f;
    float winPanelHangingSmoothTime = 0.75f;
    float winPanelHangingFinalizedTimeTime = 1;
    float winPanelHangingFinalizedTimeDelay = 1.5f;
    float winPanelHangingFinalizedTime = 0.35f;
    float winPanelHandsSmoothTime = 0.5f;
    float winPanelHandsFinalizedTimeTime = 1;
    float winPanelHandsFinalizedTime = 0.35f;
    float winPanelHandsFinalizedTimeDelay = 0.25f;

    bool IsEnabled() const { return isEnabled; }
    void SetIsEnabled(bool value);
    Vec3 CurrentTargetPosition() const;
    void SetRodActionTypeData();
    void ResetBones();
    void OnFishingStateChanged(FishingState oldState, FishingState newState);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnLateUpdate() override;

private:
    void Bend();
    bool isEnabled = false;
};

// Drives the rod's animator through the attempt: the cast, and off while the bones are bent.
class RodAnimatorController : public Component {
public:
    Ref<Animator> rodAnimator;
    FishingDataSO* fishingDataSO = nullptr;

    void OnFishingStateChanged(FishingState oldState, FishingState newState);

protected:
    void OnEnable() override;

private:
    Routine ChangeStateWithDelay(bool enabled, bool atEndOfFrame);
};

// Publishes where the rod's tip is.
class RodEndPositionSetter : public Component {
public:
    FishingDataSO* fishingDataSO = nullptr;

protected:
    void OnUpdate() override;
};

// Keeps an object at the line's end.
class RodLineEndPosition : public Component {
public:
    FishingDataSO* fishingDataSO = nullptr;

protected:
    void OnLateUpdate() override;
};

// Hides the rod while the player holds the fish in the hands.
class PlayerRodDisableForWinPanelHands : public Component {
public:
    FishingDataSO* fishingDataSO = nullptr;
    std::vector<Ref<Component>> renderersToDisable;

    void OnFishingStateChanged(FishingState oldState, FishingState newState);

protected:
    void OnEnable() override;

private:
    Routine DelayObjectStateChange(bool enabled, float delay);
};

// Gives a model of the rig the material of the active part of its type.
class PlayerEquipmentMaterialUpdater : public Component {
public:
    PartType partType = PartType::Rod;
    FishingEquipmentSO* fishingEquipmentSO = nullptr;
    FishingDataSO* fishingDataSO = nullptr;

    void SetMaterialForCurrentEquipment();
    FishingEquipmentPartSO* GetCurrentPartType() const;
    std::shared_ptr<Material> GetMaterial(const FishingEquipmentPartSO* part) const;
    void OnEquipmentChanged(FishingEquipmentPartSO* changedPart, PartType changedType,
                            const std::vector<FishingMethod>& fishingMethods);
    void OnFishingMethodChanged(FishingMethod fishingMethod);
    virtual void SetMaterial(const FishingEquipmentPartSO* part, const std::shared_ptr<Material>& material) = 0;

protected:
    void OnCreate() override { SetMaterialForCurrentEquipment(); }
    void OnEnable() override;
};

// The material updater for plain and for skinned renderers.
template <class RendererType>
class PlayerEquipmentMaterialUpdaterFor : public PlayerEquipmentMaterialUpdater {
public:
    std::vector<Ref<RendererType>> meshesToChange;

    void SetMaterial(const FishingEquipmentPartSO*, const std::shared_ptr<Material>& material) override {
        if (!material) return;
        for (const auto& mesh : meshesToChange) {
            if (mesh) mesh->materials = {material};
        }
    }
};
using PlayerEquipmentMaterialUpdaterMeshRenderer = PlayerEquipmentMaterialUpdaterFor<MeshRenderer>;
using PlayerEquipmentMaterialUpdaterSkinnedMeshRenderer = PlayerEquipmentMaterialUpdaterFor<SkinnedMeshRenderer>;

}  // namespace sw
