#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace sw {

class Animator;
class BaitGroupSO;
class BaitSO;
class Material;
class MeshRenderer;
class PlayerSO;
class SkinnedMeshRenderer;

// A lure model's paint jobs: one material per set of baits, the first set serving any bait it does not list.
class TwitchbaitMaterialVariants : public Component {
public:
    struct FishingBaitVariantData {
        std::vector<const BaitSO*> baits;
        std::shared_ptr<sw::Material> Material;
    };

    std::vector<std::shared_ptr<Material>> baitMaterials;  // stepped through by a preview
    std::vector<FishingBaitVariantData> baitVariants;      // at least one
    Ref<MeshRenderer> rend;
    Ref<SkinnedMeshRenderer> skinnedRend;
    bool skinnedMesh = false;  // which of the two renderers paints the model
    int activeMaterialIndex = 0;

    std::shared_ptr<Material> SetUpVariantMaterial(const BaitSO* bait) const;
    void SetUpMaterialOnModel(const BaitSO* bait);
    void SetUpMaterial(int index);
    void PreviousMaterial();
    void NextMaterial();

private:
    void Paint(std::shared_ptr<Material> material);
};

// One group of lure models: its name is the lure's category ("Twitch" swims its own way), and it lists the baits
// that it shows.
class TwitchBaitGroup : public Component {
public:
    std::string groupName;
    std::vector<const BaitGroupSO*> baits;
    Ref<TwitchbaitMaterialVariants> baitVariant;

    bool GroupCheck(const BaitSO* bait) const;
    void MaterialVariantSet(const BaitSO* bait);

protected:
    void OnCreate() override;
};

// Shows the model group of the spin rig's bait when the stage starts, painted for that bait. The last group that
// lists the bait wins; a bait that none lists shows no lure.
class TwitchbaitSetter : public Component {
public:
    PlayerSO* playerSO = nullptr;
    std::vector<Ref<TwitchBaitGroup>> baitGroups;
    const BaitSO* activeBait = nullptr;
    Ref<TwitchBaitGroup> selectedGroup;

    // Runs once; the lure's animation calls it first so that it finds its model.
    void Select();

protected:
    void OnStart() override { Select(); }

private:
    bool selected = false;
};

// Moves the lure as the reel check asks: the pivot turns it, the hook armature carries it up, down or to the centre,
// the model swells or shrinks, and three animator floats blend its swimming. Each move replaces the last one of the
// same property, so that moves asked at every physics step never pile up. Without a model (a bait that no group
// shows) the moves of the model are skipped.
class ReelBaitControler : public Component {
public:
    Ref<Object> fishBaitRoot;
    Vec3 basicFishBaitRotation{0};
    Ref<Object> hookArmatureRoot;
    Ref<Object> baitRoot;
    Ref<Object> baitModel;
    Ref<Animator> anim;
    Vec3 baseModelScale{1};
    Ref<TwitchbaitSetter> twitchBaitSetter;
    std::string baitCategory;
    Tween tween;  // the last move to the centre

    bool IsTwitch() const { return baitCategory == "Twitch"; }

    void CenterBait();
    void CenterBaitContinous(float time, float percentage, bool isUp);
    void UpBaitMove(float time);
    void UpBaitMoveContinous(float time, float percentage);
    void DownBaitMove(float time);
    void DownBaitMoveContinous(float time, float percentage);
    void SetBlendTreeAxisXValue(float value);
    void ChangeModelScale(float scalar);
    void SetBlendTreeAxisYValue(float target, float time);
    void SetBlendTreeSpeed(float target, float time);

protected:
    // The check asks for moves at every step: room is made for them at once.
    void OnCreate() override;
    void OnStart() override;

private:
    Vec3 Up() const;
    void TurnPivot(Vec3 angles, float time);
    Tween MoveArmature(Vec3 target, float time);
    void BlendFloat(const char* name, float target, float time);
    void CentreLook();
};

}  // namespace sw
