#include "content/models/AnglerArms.h"

#include "content/level/LevelScene.h"
#include "content/models/ModelKit.h"
#include "content/models/Tackle.h"
#include "core/data/FishingDataSO.h"
#include "core/data/FishingEquipmentSO.h"
#include "core/data/PlayerSO.h"
#include "fishing/models/CatchPresentation.h"
#include "fishing/models/FishModels.h"
#include "fishing/models/RodVisuals.h"
#include "platform/animation/Animator.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/data/DataLibrary.h"
#include "platform/render/Material.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderers.h"
#include "platform/scene/Engine.h"

namespace sw::content {
namespace {

constexpr Color kSkin = Rgb(0xE0A882), kSleeve = Rgb(0x4E6A4A), kCuff = Rgb(0x3A4E38);

// A forearm in its sleeve reaching from behind the camera to a hand closed round a grip along +y at the origin.
std::shared_ptr<Mesh> MakeArm(Vec3 elbow, bool onKnob) {
    MeshBuilder builder(false);
    const Vec3 wrist = Normalized(elbow) * 0.06f;
    builder.Tube({elbow, elbow * 0.45f + wrist * 0.55f, wrist + Normalized(elbow) * 0.03f}, {0.052f, 0.047f, 0.043f},
                 {kSleeve, kSleeve, kCuff}, 10);
    builder.Tube({wrist + Normalized(elbow) * 0.035f, wrist}, {0.03f, 0.032f}, {kSkin, kSkin}, 8);
    // The palm, and four fingers curled round the grip, the thumb along it.
    builder.Box({0.018f, 0, -0.004f}, {0.03f, 0.085f, 0.05f}, kNoRotation, kSkin);
    for (int finger = 0; finger < 4; ++finger) {
        const float y = 0.03f - 0.02f * static_cast<float>(finger);
        const float size = onKnob ? 0.7f : 1.f;
        builder.Tube(
            {{0.02f, y, -0.02f}, {0.008f, y, -0.032f * size}, {-0.016f, y, -0.024f * size}, {-0.022f, y, -0.004f}},
            {0.0095f, 0.009f, 0.0085f, 0.008f}, {kSkin, kSkin, kSkin, kSkin.Shaded(0.92f)}, 6);
    }
    builder.Tube({{0.02f, 0.02f, 0.02f}, {0.0f, 0.045f, 0.022f}, {-0.006f, 0.065f, 0.014f}}, {0.011f, 0.01f, 0.009f},
                 {kSkin, kSkin, kSkin.Shaded(0.92f)}, 6);
    return builder.Finish();
}

// The pivot's motions: where the rig's pose differs from rest, as Euler degrees and an offset over the clip.
std::shared_ptr<AnimationClip> PivotClip(std::string name, float seconds, bool looping,
                                         const std::function<Vec3(float)>& turn,
                                         const std::function<Vec3(float)>& move) {
    auto clip = std::make_shared<AnimationClip>(std::move(name), seconds, looping);
    clip->Rotation("Lift/Pivot").Sample(30, [=](float time) { return turn(time / seconds); });
    clip->Position("Lift/Pivot").Sample(30, [=](float time) { return move(time / seconds); });
    return clip;
}

std::shared_ptr<AnimatorController> MakeArmsController() {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddBool("idle", true).AddBool("isWin").AddBool("fishHold").AddBool("isCasting").AddBool("isWinPanel");
    controller->AddTrigger("cast").AddFloat("rodX").AddFloat("rodY");
    const auto wave = [](float phase) { return std::sin(2 * kPi * phase); };
    controller->AddState(
        "Idle", PivotClip(
                    "Idle", 4, true, [=](float p) { return Vec3{2.f * wave(p), 1.5f * wave(p * 2 + 0.25f), 0}; },
                    [=](float p) { return Vec3{0, 0.006f * wave(p * 2), 0}; }));
    // Back over the shoulder, then forward hard, and down toward the water as the line flies.
    controller->AddState("Cast", PivotClip(
                                     "Cast", 1.1f, false,
                                     [](float p) {
                                         const float back = p < 0.35f ? std::sin(kPi / 2 * p / 0.35f) : 0;
                                         const float forward =
                                             p < 0.35f ? 0 : std::sin(kPi * std::min(1.f, (p - 0.35f) / 0.5f));
                                         const float settle = p < 0.35f ? 0 : std::min(1.f, (p - 0.35f) / 0.3f);
                                         return Vec3{-45 * back + 30 * forward * (1 - p) + 10 * settle, 0, 0};
                                     },
                                     [](float p) { return Vec3{0, 0.04f * std::sin(kPi * std::min(p * 2, 1.f)), 0}; }));
    controller->AddState(
        "Hold", PivotClip(
                    "Hold", 3, true, [=](float p) { return Vec3{10 + 1.f * wave(p), 0.8f * wave(p + 0.3f), 0}; },
                    [=](float p) { return Vec3{0, 0.003f * wave(p), 0}; }));
    controller->AddState("Win",
                         PivotClip(
                             "Win", 1.2f, false, [](float p) { return Vec3{-28 * std::sin(kPi / 2 * p), -8 * p, 0}; },
                             [](float p) { return Vec3{-0.06f * p, 0.12f * std::sin(kPi / 2 * p), 0}; }));
    controller->AddState("Lowered", PivotClip(
                                        "Lowered", 0.8f, false, [](float p) { return Vec3{35 * p, 0, 0}; },
                                        [](float p) { return Vec3{0.05f * p, -0.35f * p, 0}; }));
    controller->AddTransition("Idle", "Cast", 0.15f).When("isCasting");
    controller->AddAnyStateTransition("Cast", 0.1f).When("cast");
    controller->AddTransition("Cast", "Hold", 0.3f).AfterExitTime();
    for (const char* from : {"Hold", "Cast"}) {
        controller->AddTransition(from, "Win", 0.4f).When("isWin");
        controller->AddTransition(from, "Lowered", 0.4f).When("fishHold");
    }
    for (const char* from : {"Hold", "Win", "Lowered"}) controller->AddTransition(from, "Idle", 0.5f).When("idle");
    controller->AddTransition("Win", "Lowered", 0.4f).When("fishHold");
    return controller;
}

// The rod's bending set-up for one action: a chain of control points, butt to tip, that turns toward the fish.
Ref<RodBendingData> MakeBendSetUp(Object& rod, const std::vector<Ref<Object>>& bones, const std::string& name,
                                  Vec3 shares) {
    Engine& engine = Engine::Current();
    Object& holder = engine.CreateObject(name, &rod);
    auto& setUp = holder.AddComponent<RodBendingData>();
    Object& pos0 = engine.CreateObject("pos0", &holder);
    Object& pos1 = engine.CreateObject("pos1", &pos0);
    pos1.SetLocalPosition({0, shares.x * kRodLength, 0});
    Object& pos11 = engine.CreateObject("pos11", &pos0);
    pos11.SetLocalPosition(pos1.GetLocalPosition());
    Object& pos2 = engine.CreateObject("pos2", &pos1);
    pos2.SetLocalPosition({0, shares.y * kRodLength, 0});
    Object& pos22 = engine.CreateObject("pos22", &pos1);
    pos22.SetLocalPosition(pos2.GetLocalPosition());
    Object& pos3 = engine.CreateObject("pos3", &pos2);
    pos3.SetLocalPosition({0, shares.z * kRodLength, 0});
    setUp.pos0 = pos0;
    setUp.pos1 = pos1;
    setUp.pos2 = pos2;
    setUp.pos3 = pos3;
    setUp.pos11 = pos11;
    setUp.pos22 = pos22;
    for (std::size_t b = 0; b < bones.size(); ++b) {
        const bool last = b + 1 == bones.size();
        setUp.pointsData.push_back({bones[b], last ? 0.01f * kRodLength : kRodLength / (kRodBones - 1)});
    }
    return Ref<RodBendingData>(setUp);
}

// The arms' pose in the catch view. The animator rests while the rod bends to a landed fish, so the pose is eased in
// on its own object: the rod lifted and swung aside from a hanging fish, or the hands round a fish held in them.
class CatchPose : public Component {
public:
    FishingDataSO* fishingDataSO = nullptr;
    Ref<Object> lift;  // above the animated pivot
    Ref<Object> rightHand, leftHand;
    Ref<WinPanelInHandsFishSpawner> inHands;
    float easeSeconds = 0.6f;
    Vec3 liftAngles{-22, 20, 0};  // degrees, with a fish on the line
    Vec3 liftOffset{0.1f, 0.08f, -0.06f};

protected:
    void OnCreate() override {
        restRight = {rightHand->GetLocalPosition(), rightHand->GetLocalRotation()};
        restLeft = {leftHand->GetLocalPosition(), leftHand->GetLocalRotation()};
    }
    void OnLateUpdate() override {
        const FishingState state =
            fishingDataSO ? fishingDataSO->fishingStateData.GetFishingState() : FishingState::Idle;
        const float step = Time().deltaTime / easeSeconds;
        const auto ease = [step](float& weight, bool on) {
            weight = std::clamp(weight + (on ? step : -step), 0.f, 1.f);
        };
        ease(lifted, state == FishingState::WinPanel);
        const Object* held = inHands ? inHands->GetSpawned() : nullptr;
        ease(holding, held && state == FishingState::WinPanelHoldInHands);
        const float w = lifted * lifted * (3 - 2 * lifted);
        lift->SetLocalPosition(liftOffset * w);
        lift->SetLocalRotation(glm::slerp(kNoRotation, FromEuler(liftAngles), w));
        Place(*rightHand, restRight, held, 1);
        Place(*leftHand, restLeft, held, -1);
    }

private:
    using Pose = std::pair<Vec3, Quat>;

    // A hand under one end of the held fish; at rest on the rod otherwise.
    void Place(Object& hand, const Pose& rest, const Object* held, float side) const {
        hand.SetLocalPosition(rest.first);
        hand.SetLocalRotation(rest.second);
        if (holding <= 0 || !held || held->GetChildren().empty()) return;
        const Object& fish = *held->GetChildren().front();
        const auto* shown = fish.GetComponent<CatchPresentation>();
        const float reach = fish.GetLossyScale().x * (shown ? shown->length : 0.4f) * 0.32f;
        const Vec3 at = fish.GetPosition() + fish.Right() * (reach * side) - fish.Up() * 0.035f;
        const float w = holding * holding * (3 - 2 * holding);
        // The hand keeps its turn, so the forearm still reaches back out of the view.
        hand.SetPosition(glm::mix(hand.GetPosition(), at, w));
    }

    Pose restRight, restLeft;
    float lifted = 0, holding = 0;
};

template <class T>
T* FindData(std::string_view key) {
    try {
        return Data().Find<T>(key);
    } catch (const std::logic_error&) {
        return nullptr;  // no game data: a model shown on its own
    }
}

}  // namespace

Object& BuildAnglerArms(Object* parent) {
    Engine& engine = Engine::Current();
    Object& root = engine.CreateObject("AnglerArms", parent);
    // Dressed while inactive, so that its components wake with their fields set, in a template or not.
    root.SetActive(false);
    Object& lift = engine.CreateObject("Lift", &root);
    Object& pivot = engine.CreateObject("Pivot", &lift);

    // The rod rises forward from the right hand, held at the reel seat.
    Object& rod = engine.CreateObject("Rod", &pivot);
    rod.SetLocalRotation(FromEuler({58, -4, 0}));
    rod.SetLocalPosition(rod.GetLocalRotation() * Vec3{0, -kReelSeatAt * kRodLength - 0.05f, 0});
    std::vector<Ref<Object>> bones;
    Object* previous = &rod;
    for (int b = 0; b < kRodBones; ++b) {
        Object& bone = engine.CreateObject("RodBone" + std::to_string(b), previous);
        bone.SetLocalPosition({0, b == 0 ? 0.f : kRodLength / (kRodBones - 1), 0});
        bones.emplace_back(bone);
        previous = &bone;
    }
    engine.CreateObject("RodEnd", previous);
    auto& blank = rod.AddComponent<SkinnedMeshRenderer>();
    blank.mesh = MakeRodMesh();
    blank.materials = {Materials().Find("materials/rods/" + RodLooks().front().name)};
    blank.bones = bones;
    blank.BindToBones();

    Object& reel = engine.CreateObject("Reel", &rod);
    reel.SetLocalPosition({0, kReelSeatAt * kRodLength, 0.012f});
    reel.SetLocalRotation(LookRotation(kUp, -kForward));
    auto& reelBody = reel.AddComponent<MeshRenderer>(MakeReelMesh(),
                                                     Materials().Find("materials/reels/" + ReelLooks().front().name));

    const auto arm = [&](const char* name, Vec3 at, Vec3 elbow, bool onKnob) {
        Object& hand = engine.CreateObject(name, &pivot);
        hand.SetLocalPosition(at);
        hand.SetLocalRotation(rod.GetLocalRotation());
        auto material = Material::Lit();
        material->SetFloat("_Shine", 0.2f);
        hand.AddComponent<MeshRenderer>(MakeArm(glm::inverse(hand.GetLocalRotation()) * elbow, onKnob), material);
    };
    arm("RightHand", {0, 0, 0}, {0.12f, -0.3f, -0.32f}, false);
    arm("LeftHand",
        rod.GetLocalPosition() + rod.GetLocalRotation() * Vec3{-0.09f, kReelSeatAt * kRodLength - 0.04f, 0.11f},
        {-0.3f, -0.28f, -0.25f}, true);

    auto& animator = root.AddComponent<Animator>();
    animator.SetController(MakeArmsController());

    // What makes it the player's rod: the look of the parts in use, the bend, the tip, the hiding.
    auto* fishingData = FindData<FishingDataSO>("fishing-data");
    auto* equipment = FindData<FishingEquipmentSO>("equipment/player");
    auto& bending = rod.AddComponent<RodBending>();
    bending.fishingDataSO = fishingData;
    bending.player = FindData<PlayerSO>("player");
    bending.rodActionTypeBendingDataDictionary = {
        {RodActionType::FAST_ACTION, MakeBendSetUp(rod, bones, "FastAction", {0.55f, 0.3f, 0.15f})},
        {RodActionType::MODERATE_ACTION, MakeBendSetUp(rod, bones, "ModerateAction", {0.4f, 0.33f, 0.27f})},
        {RodActionType::SLOW_ACTION, MakeBendSetUp(rod, bones, "SlowAction", {0.3f, 0.35f, 0.35f})}};
    auto& arrow = engine.CreateObject("Arrow", &rod);
    bending.arrow = arrow;
    auto& rodAnimation = root.AddComponent<RodAnimatorController>();
    rodAnimation.rodAnimator = animator;
    rodAnimation.fishingDataSO = fishingData;
    previous->GetChildren().front()->AddComponent<RodEndPositionSetter>().fishingDataSO = fishingData;
    auto& hiding = root.AddComponent<PlayerRodDisableForWinPanelHands>();
    hiding.fishingDataSO = fishingData;
    hiding.renderersToDisable = {Ref<Component>(blank), Ref<Component>(reelBody)};
    // The fish taken in the hands, and the pose that lifts a hanging one into view or holds this one.
    Object& fishHold = engine.CreateObject("FishHold", &root);
    fishHold.SetLocalPosition({-0.2f, -0.7f, 0.3f});  // below the view: the fish is lifted from there, and put back
    auto& inHands = root.AddComponent<WinPanelInHandsFishSpawner>();
    inHands.fishingDataSO = fishingData;
    inHands.parent = fishHold;
    auto& catchPose = root.AddComponent<CatchPose>();
    catchPose.fishingDataSO = fishingData;
    catchPose.lift = lift;
    catchPose.rightHand = *pivot.FindChild("RightHand");
    catchPose.leftHand = *pivot.FindChild("LeftHand");
    catchPose.inHands = inHands;
    if (fishingData && equipment) {
        auto& rodLook = rod.AddComponent<PlayerEquipmentMaterialUpdaterSkinnedMeshRenderer>();
        rodLook.partType = PartType::Rod;
        rodLook.fishingEquipmentSO = equipment;
        rodLook.fishingDataSO = fishingData;
        rodLook.meshesToChange = {blank};
        auto& reelLook = reel.AddComponent<PlayerEquipmentMaterialUpdaterMeshRenderer>();
        reelLook.partType = PartType::Reel;
        reelLook.fishingEquipmentSO = equipment;
        reelLook.fishingDataSO = fishingData;
        reelLook.meshesToChange = {reelBody};
    }
    root.SetActive(true);
    return root;
}

void RegisterAnglerArms() {
    AssetCatalog::RegisterTemplate(kAnglerArms, [](Object* parent) -> Object& { return BuildAnglerArms(parent); });
    AddLevelFurnisher([](LevelScene& level) { BuildAnglerArms(&level.rodHand); });
}

}  // namespace sw::content
