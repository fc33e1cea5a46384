#include "content/fishing/FishingContent.h"

#include "boot/ScenesManager.h"
#include "content/fishing/FishingHud.h"
#include "content/fishing/WaterEffects.h"
#include "content/level/LevelScene.h"
#include "core/data/FishingEquipmentSO.h"
#include "core/data/PlayerSO.h"
#include "fishing/FishingNotification.h"
#include "fishing/FishingStatesController.h"
#include "fishing/casting/Casting.h"
#include "fishing/casting/CastingLinePosition.h"
#include "fishing/float/FloatCoarse.h"
#include "fishing/float/FloatVisuals.h"
#include "fishing/input/SliderOneDirectional.h"
#include "fishing/line/Catenary.h"
#include "fishing/records/CatchRecords.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/data/DataLibrary.h"
#include "platform/physics/Collider.h"
#include "platform/render/Drawable.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace sw::content {
namespace {

// The flight of a cast in the angler's space: up from the rod, over, and down to the water some twelve metres out.
// The last point is dropped onto the water at each cast.
BezierPath CastPath() { return BezierPath({{0.3f, 1.9f, 0.6f}, {0.3f, 4.2f, 5}, {0.2f, 2.2f, 10}, {0, 0, 13}}); }

Animator* FindAnimator(Object& rodHand) { return rodHand.GetComponentInChildren<Animator>(true); }

// Where a held rod's tip is, from the hand: ahead, up and a little out, at the top right of the view.
constexpr Vec3 kRestingTip{0.5f, 0.8f, 1.5f};

// Ties the line to the rod's tip "RodEnd" under the angler's hand as soon as the arms with their rod are there; till
// then the line starts where a held rod's tip would be.
class RodTipFinder : public Component {
public:
    Ref<Object> rodHand;
    Ref<FishingLine> line;
    Ref<WanderingRodLinePosition> hanging;

protected:
    void OnUpdate() override {
        Object* tip = rodHand ? rodHand->FindDescendant("RodEnd") : nullptr;
        if (!tip) return;
        if (line) line->rodEnd = *tip;
        if (hanging) hanging->rodEnd = *tip;
        Engine::Current().Destroy(*this);
    }
};

// The line from the rod tip, with its look per state: tight in flight, a light sag on the water.
void BuildLine(Engine& engine, LevelScene& level, FishingDataSO& hub) {
    Object* tip = level.rodHand.FindDescendant("RodEnd");
    if (!tip) {
        tip = &engine.CreateObject("RestingRodTip", &level.rodHand);
        tip->SetLocalPosition(kRestingTip);
    }
    Object& rodTip = *tip;
    Object& object = engine.CreateObject("FishingLine", &level.root);
    auto& renderer = object.AddComponent<LineRenderer>();
    renderer.startColor = Rgb(0xF4F1E6, 0.9f);
    renderer.endColor = Rgb(0xF4F1E6, 0.75f);
    renderer.SetWidth(hub.rodData.GetLineWidth());
    auto& line = object.AddComponent<FishingLine>();
    line.rodEnd = rodTip;
    line.fishingDataSO = hub;
    line.wireResolution = 0.25f;
    line.smoothTime = 0;  // the level starts with the line hanging at the float

    auto& looks = object.AddComponent<FishingLineParametersChangeForStates>();
    looks.fishingDataSO = hub;
    const auto look = [](FishingState state, float catenary, float seconds) {
        FishingStateRodLineData data;
        data.fishingState = state;
        data.lineCatenary = {true, catenary, seconds};
        return data;
    };
    // Hanging from the tip, the line's end follows the float at once, walking or turning: a lagging end would leave
    // the line in the air beside it.
    const auto hangingLook = [&look](FishingState state) {
        FishingStateRodLineData data = look(state, 30, 0.4f);
        data.lineSmoothTime = {true, 0, 0.15f};
        return data;
    };
    looks.fishingStateRodLineData = {hangingLook(FishingState::Idle), hangingLook(FishingState::Walking),
                                     hangingLook(FishingState::Boating), look(FishingState::Casting, 60, 0.2f),
                                     look(FishingState::Towing, 80, 0.5f)};

    auto& hanging = object.AddComponent<WanderingRodLinePosition>();
    hanging.fishingDataSO = hub;
    hanging.rodEnd = rodTip;
    hanging.lineLength = 0.7f;
    hanging.enabledForStates = {FishingState::Idle, FishingState::Walking, FishingState::Boating,
                                FishingState::CastingCheck};
    hanging.shouldUpdate = true;

    if (rodTip.GetName() != "RodEnd") {
        auto& finder = object.AddComponent<RodTipFinder>();
        finder.rodHand = level.rodHand;
        finder.line = line;
        finder.hanging = hanging;
    }
}

// The float rig: the body that the bite pushes, the model of the equipped float, and what it does by state.
struct FloatRig {
    Object* rig;
    Object* body;
    FloatModelPosition* modelPosition;
};

FloatRig BuildFloat(Engine& engine, LevelScene& level, FishingDataSO& hub, FishingEquipmentSO& equipment) {
    Object& rig = engine.CreateObject("FloatRig", &level.root);
    rig.AddComponent<FloatLandController>().fishingDataSO = hub;

    Object& body = engine.CreateObject("FloatBody", &rig);
    auto& rb = body.AddComponent<Rigidbody>();
    rb.SetUseGravity(false);
    rb.SetDrag(2.5f);
    rb.SetMass(0.2f);
    auto& collider = body.AddComponent<SphereCollider>();
    collider.SetRadius(0.05f);
    collider.SetTrigger(true);
    auto& modelPosition = body.AddComponent<FloatModelPosition>();
    modelPosition.fishingDataSO = hub;
    auto& lean = body.AddComponent<FloatRotateToPositionChange>();
    lean.floatStateRotateData = {{FloatState::StartTaking, {18, 0, 0}, 2}, {FloatState::Taking, {35, 0, 0}, 4}};
    auto& bob = body.AddComponent<FloatShakeRotation>();
    bob.floatShakes = {{{FloatState::WaterIdle}, {4, 0, 4}, 1.6f, 3, 40},
                       {{FloatState::StartTaking}, {10, 0, 10}, 0.4f, 8, 60}};

    Object& model = engine.CreateObject("Model", &body);
    model.AddComponent<FloatDriftUpDown>();
    auto& models = model.AddComponent<FloatEquipmentManager>();
    models.assetParentTransform = model;
    models.fishingEquipmentSO = equipment;
    auto& tie = model.AddComponent<FloatLineController>();
    tie.fishingDataSO = hub;
    // A light sag on the water that stays above it, tight at the take.
    tie.floatStateRodLinesData = {{FloatState::WaterIdle, 24, 0.6f},
                                  {FloatState::StartTaking, 30, 0.3f},
                                  {FloatState::Taking, 80, 0.2f},
                                  {FloatState::Back, 40, 0.4f}};

    auto& effects = rig.AddComponent<FloatParticles>();
    effects.fishingDataSO = hub;
    effects.middlePoint = body;
    effects.floatLandOnWater = kSplashEffect;
    effects.floatSmallDrops = kDropsEffect;
    effects.floatWaves = kRingsEffect;
    effects.floatEntersUnderwater = kSplashEffect;
    effects.floatBackOnWater = kRingsEffect;
    return {&rig, &body, &modelPosition};
}

// Marks on the water where a cast would land, while the angler stands ready.
void BuildAim(Engine& engine, LevelScene& level, FishingDataSO& hub) {
    Object& aim = engine.CreateObject("Aim", &level.player);
    aim.SetLocalPosition({0, 1.6f, 0.4f});
    aim.SetLocalEulerAngles({8, 0, 0});
    Object& reticle = engine.CreateObject("Reticle", &level.root);
    Object& ring = engine.CreateObject("AimRing", &reticle);
    ring.SetLocalPosition({0, 0.02f, 0});
    auto material = Material::Unlit(Rgb(0xF2A93B, 0.55f));
    material->MakeTransparent();
    ring.AddComponent<MeshRenderer>(ReticleMesh(), material);
    auto& rod = aim.AddComponent<Rod>();
    rod.cast = ring;
    rod.reticle = reticle;
    auto& shown = level.root.AddComponent<OnOffForFishingStates>();
    shown.fishingDataSO = hub;
    shown.targetGO = reticle;
    shown.enabledForStates = {FishingState::Idle, FishingState::CastingCheck};
}

}  // namespace

void FurnishFishing(LevelScene& level) {
    Engine& engine = Engine::Current();
    DataLibrary& data = Data();
    auto& hub = data.Get<FishingDataSO>("fishing-data");
    auto& equipment = data.Get<FishingEquipmentSO>("equipment/player");
    auto& player = data.Get<PlayerSO>("player");
    Animator* animator = FindAnimator(level.rodHand);

    Object& stages = engine.CreateObject("Fishing", &level.root);
    auto& states = stages.AddComponent<FishingStatesController>();
    states.fishingDataSO = hub;
    states.playerSO = player;
    states.playerAnimator = animator;
    states.scenesData = &ScenesData::Instance();
    stages.AddComponent<PersonalRecordsController>();
    stages.AddComponent<SeasonsManager>();

    auto& cast = level.player.AddComponent<CastPlayerBehaviour>();
    cast.fishingDataSO = hub;
    cast.playerAnimator = animator;

    Object& flight = engine.CreateObject("CastPath", &level.player);
    auto& path = flight.AddComponent<PathComponent>();
    path.SetPath(CastPath());
    auto& flying = flight.AddComponent<CastingLinePosition>();
    flying.fishingDataSO = hub;
    flying.bezierPath = path;
    flying.speedCurve = Curve{{0, 9}, {0.4f, 22}, {1, 14}};

    BuildLine(engine, level, hub);
    const FloatRig rig = BuildFloat(engine, level, hub, equipment);
    BuildAim(engine, level, hub);

    Object& floatCamera = engine.CreateObject("FloatCamera", &level.player);
    floatCamera.SetLocalPosition({0.8f, 2.2f, -1.5f});
    auto& virtualCamera = floatCamera.AddComponent<VirtualCamera>();
    virtualCamera.priority = 20;
    virtualCamera.lookAt = *rig.body;
    virtualCamera.lens.fieldOfView = 38;
    floatCamera.SetActive(false);

    auto& bite = stages.AddComponent<FloatCoarse>();
    bite.fishingDataSO = hub;
    bite.player = player;
    bite.floatObjects = *rig.rig;
    bite.rb = rig.body->GetComponent<Rigidbody>();
    bite.floatModelPosition = *rig.modelPosition;
    bite.floatVirtualCamera = virtualCamera;
    bite.oneDirectionalSliderSwipeDetector = BuildFishingHud(level.hud, hub, equipment);
}

void RegisterFishingContent() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    AssetCatalog::RegisterTemplate(FishingNotificationUI::kTemplate, BuildFishingNotification);
    RegisterWaterEffects();
    AddLevelFurnisher(FurnishFishing);
}

}  // namespace sw::content
