/*
 * Assembles the angler for a level: the body with its walking, looking and water probing
 * components, the eye view, the rod hand, the real camera, the HUD and the camera manager. The
 * parts that follow the fishing state share the map's fishingDataSO, and two small local
 * components listen to it to play footsteps and switch to the catch view. BuildAnglerRig creates
 * objects before the components that refer to them, so the HUD comes before the restriction that
 * needs its joystick.
 */
#include "content/world/AnglerRig.h"

#include "content/level/LevelBuilder.h"
#include "core/data/FishingDataSO.h"
#include "core/data/MapSO.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSystem.h"
#include "platform/physics/CharacterController.h"
#include "platform/render/Camera.h"
#include "platform/render/VirtualCamera.h"
#include "platform/ui/Kit.h"
#include "ui/Theme.h"
#include "world/CameraManager.h"
#include "world/Joystick.h"
#include "world/MovementInputHandlers.h"
#include "world/PlayerMovement.h"
#include "world/WaterDetection.h"
#include "world/WaterSurface.h"

namespace sw::content {
namespace {

// Used by both the Head object and the bob clips, so the view does not jump when the animator
// takes over. The capsule is 1.8 high, so the eyes are 0.9 + 0.72 = 1.62 above its foot.
constexpr float kEyeHeight = 0.72f;  // above the capsule's centre

// The sound components ask this before using Audio(), so they can be enabled or disabled while no
// audio system runs.
bool SoundRuns() { return AudioSystem::Running(); }

// Footsteps while the angler walks.
class FootstepsSound : public Component {
public:
    // Must be set when OnEnable runs, since a null there means that nothing is subscribed until
    // the next enabling.
    FishingDataSO* fishingDataSO = nullptr;

protected:
    void OnEnable() override {
        if (!fishingDataSO) return;
        ListenWhileEnabled(fishingDataSO->fishingStateData.fishingStateDelegate,
                           [this](FishingState, FishingState now) {
                               if (!SoundRuns()) return;
                               // The playing test matters when Walking is reported twice: a second
                               // Play would overwrite the handle and leave the first sound out of
                               // reach of Stop.
                               if (now == FishingState::Walking && !Audio().IsPlaying(steps))
                                   steps = Audio().Play("player/walk");
                               if (now != FishingState::Walking) Audio().Stop(steps);
                           });
    }
    // The listening ends with the component, so no later state change would stop steps that are
    // still sounding.
    void OnDisable() override {
        if (SoundRuns()) Audio().Stop(steps);
    }

private:
    SoundHandle steps;
};

// The sound of the place, looping while the level is shown.
class AmbienceLoop : public Component {
public:
    SoundEvent key;

protected:
    void OnEnable() override {
        if (SoundRuns()) loop = Audio().Play(key);
    }
    void OnDisable() override {
        if (SoundRuns()) Audio().Stop(loop);
    }

private:
    SoundHandle loop;
};

// Opens the catch view while a landed fish is shown, and leaves it for the view it came from afterwards.
class CatchViewSwitch : public Component {
public:
    FishingDataSO* fishingDataSO = nullptr;
    Ref<CameraManager> views;

protected:
    void OnEnable() override {
        if (!fishingDataSO || !views) return;
        ListenWhileEnabled(
            fishingDataSO->fishingStateData.fishingStateDelegate, [this](FishingState, FishingState now) {
                const bool catchShown = now == FishingState::WinPanel || now == FishingState::WinPanelHoldInHands;
                const bool inView = views->GetCurrentState() == CameraManager::CameraState::Win;
                // UIOnOffButton is a toggle, so it is pressed only when the view differs from what
                // the state wants. Going from WinPanel to WinPanelHoldInHands leaves both flags
                // true and the view open; the next other state makes catchShown false and closes
                // it.
                if (catchShown != inView) views->UIOnOffButton();
            });
    }
};

// A slow bob of the head while walking, and stillness while standing.
std::shared_ptr<AnimatorController> HeadBob() {
    auto stand = std::make_shared<AnimationClip>("Stand", 1.f);
    // Two equal keys hold the head still and give the walk a rest pose to blend back to. The track
    // name Head must match the child that BuildAnglerRig makes.
    stand->Position("Head").Key(0, {0, kEyeHeight, 0}).Key(1, {0, kEyeHeight, 0});
    auto walk = std::make_shared<AnimationClip>("Walk", 0.9f);
    walk->Position("Head").Sample(12, [](float t) {
        return Vec3{0.025f * std::sin(2 * kPi * t), kEyeHeight + 0.04f * std::sin(4 * kPi * t), 0};
    });
    auto controller = std::make_shared<AnimatorController>();
    controller->AddBool("isWalking");
    controller->AddState("Stand", stand);
    controller->AddState("Walk", walk);
    controller->AddTransition("Stand", "Walk", 0.2f).When("isWalking");
    controller->AddTransition("Walk", "Stand", 0.3f).When("isWalking", ConditionMode::IfNot);
    return controller;
}

Object& Probe(Object& parent, const char* name, Vec3 at, Vec3 angles) {
    Object& probe = Engine::Current().CreateObject(name, &parent);
    probe.SetLocalPosition(at);
    probe.SetLocalEulerAngles(angles);
    return probe;
}

// The walk joystick: a ring in the panels' teal with the main action's amber knob, bottom left.
Object& BuildHud(Ref<JoystickMovementInputHandler>& handlerSlot) {
    const Theme& theme = GetTheme();
    const Color ring = theme.colors.panel.WithAlpha(0.55f);
    // The clear 400 wide panel takes the touches, because Ring and Knob let them through, so a
    // finger may land up to 50 outside the 300 wide ring.
    Object& hud = ui::Screen("HUD", 5)
                      .Add(ui::Panel("WalkJoystick", {kClear})
                               .Anchor(Anchor::kBottomLeft, Anchor::kBottomLeft)
                               .At(60, 50)
                               .Size(400, 400)
                               .Add(ui::Panel("Ring", {ring, theme.colors.ink.WithAlpha(0.5f), 150, 5,
                                                       theme.colors.panelBorder.WithAlpha(0.9f)})
                                        .Anchor(Anchor::kCenter)
                                        .Size(300, 300)
                                        .PassTouches()
                                        .Add(ui::Panel("Knob", {theme.colors.amber, theme.colors.amberDark, 64, 4,
                                                                theme.colors.text.WithAlpha(0.85f)})
                                                 .Anchor(Anchor::kCenter)
                                                 .Size(128, 128)
                                                 .PassTouches()))
                               .With<Joystick>()
                               .With<JoystickMovementInputHandler>()
                               .Bind(handlerSlot))
                      .Build();
    Object& area = *hud.FindChild("WalkJoystick");
    auto& joystick = *area.GetComponent<Joystick>();
    joystick.background = area.FindChild("Ring")->GetComponent<RectTransform>();
    joystick.handle = area.FindDescendant("Knob")->GetComponent<RectTransform>();
    auto& handler = *area.GetComponent<JoystickMovementInputHandler>();
    handler.joystick = joystick;
    handler.Listen(joystick.BoatStickDown, [&handler] { handler.OnJoystickUpDown(true); });
    handler.Listen(joystick.BoatStickUp, [&handler] { handler.OnJoystickUpDown(false); });
    return hud;
}

}  // namespace

// The HUD is built as a screen of its own and not as a child of root, so the caller has to reach
// it through rig.hud.
AnglerRig BuildAnglerRig(Object& root, const MapSO& map, Vec3 position, Quat rotation, const SoundEvent& ambience) {
    Engine& engine = Engine::Current();
    FishingDataSO* hub = map.fishingDataSO.Get();
    AnglerRig rig;

    Object& player = engine.CreateObject("Player", &root);
    player.SetTag("Player");
    player.SetLayer(LevelBuilder::kPlayerLayer);
    player.SetPosition(position);
    player.SetRotation(rotation);
    auto& controller = player.AddComponent<CharacterController>();
    controller.SetRadius(0.35f);
    controller.SetHeight(1.8f);
    controller.SetStepOffset(0.35f);
    rig.player = player;

    Object& feet = engine.CreateObject("GroundCheck", &player);
    // Just above the capsule's foot, which lies 0.9 below the centre.
    feet.SetLocalPosition({0, -0.85f, 0});
    Object& head = engine.CreateObject("Head", &player);
    head.SetLocalPosition({0, kEyeHeight, 0});
    // The tilt sits on a child of Head, so the bob moves the eyes without touching their angle.
    // RodHand hangs below Eyes and follows both, while CastingData hangs on the body and ignores
    // the bob.
    Object& eyes = engine.CreateObject("Eyes", &head);
    eyes.SetLocalEulerAngles({9, 0, 0});  // a little down, towards the water in front
    auto& view = eyes.AddComponent<VirtualCamera>();
    view.lens.fieldOfView = 62;
    view.lens.nearClip = 0.08f;

    Object& rodHand = engine.CreateObject("RodHand", &eyes);
    rodHand.SetTag("RodHand");
    rodHand.SetLocalPosition({0.28f, -0.3f, 0.55f});
    rig.rodHand = rodHand;
    Object& casting = engine.CreateObject("CastingData", &player);
    casting.SetLocalPosition({0.3f, 0.6f, 0.8f});
    rig.castingData = casting;

    auto& animator = player.AddComponent<Animator>();
    animator.SetController(HeadBob());
    // The ground is every layer but these three, so the check at the feet does not take the
    // angler's own capsule, the water or the shore layer for a floor.
    const LayerMask ground =
        ~(MaskOf(LevelBuilder::kPlayerLayer) | MaskOf(WaterSurface::kWaterLayer) | MaskOf(LevelBuilder::kShoreLayer));
    auto& walk = player.AddComponent<PlayerMovement>();
    walk.controller = controller;
    walk.speed = 5;
    walk.groundCheck = feet;
    walk.groundLayer = ground;
    walk.playerAnimator = animator;
    walk.fishingDataSO = hub;
    auto& look = player.AddComponent<PlayerLookRotate>();
    look.mouseSensitivity = 12;
    look.playerBody = player;
    look.fishingDataSO = hub;
    auto& swipe = player.AddComponent<SwipeMovementInputHandler>();
    swipe.Listen(look.OnPlayerRotated, [&swipe] { swipe.OnPlayerRotate(); });

    // The water check's probes turn with the angler: far, near, and a little to each side, all aimed down.
    auto& water = player.AddComponent<WaterDetection>();
    water.fishingDataSO = hub;
    // Unlike the ground mask, this one does not name the water layer, which the probes have to be
    // able to hit.
    water.IgnoreMe = MaskOf(LevelBuilder::kPlayerLayer) | MaskOf(LevelBuilder::kShoreLayer);
    // From 1.5 above level ground, the far probe's 4.5 degrees reach it about 19 ahead, and the
    // near probe's 72 degrees only about 0.5 ahead of its start.
    water.raycast = Probe(player, "ProbeFar", {0, 0.6f, 0.5f}, {4.5f, 0, 0});
    water.raycastClose = Probe(player, "ProbeNear", {0, 0.6f, 1.25f}, {72, 0, 0});
    water.start = Probe(player, "ProbeLeft", {-0.5f, 0.6f, 1.0f}, {14, -32, 0});
    water.stop = Probe(player, "ProbeRight", {0.5f, 0.6f, 1.0f}, {14, 32, 0});
    auto& travel = player.AddComponent<PlayerController>();
    travel.playerAnimator = animator;
    travel.playerVirtualCamera = view;
    travel.characterController = controller;
    player.AddComponent<FootstepsSound>().fishingDataSO = hub;

    // A child of the root and not of the eyes: the CameraBrain brings it to the view of the
    // virtual camera.
    Object& camera = engine.CreateObject("MainCamera", &root);
    camera.SetTag("MainCamera");
    auto& lens = camera.AddComponent<Camera>();
    lens.depthTexture = true;
    camera.AddComponent<CameraBrain>();
    rig.camera = camera;

    Ref<JoystickMovementInputHandler> handler;
    Object& hud = BuildHud(handler);
    rig.hud = hud;

    auto& restrict = player.AddComponent<RestrictPlayerMovement>();
    restrict.movementJoystick = *hud.FindChild("WalkJoystick");
    restrict.cameraLook = look;
    restrict.cc = controller;
    auto& views = engine.CreateObject("CameraManager", &root).AddComponent<CameraManager>();
    // The field is named PlayerMovement but takes the RestrictPlayerMovement, which gathers the
    // joystick, the look and the capsule's controller.
    views.PlayerMovement = restrict;
    views.Hands = rodHand;
    views.PlayerCapsule = player;
    views.GetObject().AddComponent<AmbienceLoop>().key = ambience;
    auto& catchView = views.GetObject().AddComponent<CatchViewSwitch>();
    catchView.fishingDataSO = hub;
    catchView.views = views;
    return rig;
}

}  // namespace sw::content
