/*
 * Puts a drivable boat into any level that has jetties and wires it to the player, the interface
 * and the views. RegisterBoatContent hands FurnishBoats to the level builder; that function finds
 * the jetties, builds one physics boat with all its models, then adds a boarding point, a berth
 * and a landing marker per jetty. Button presses reach the BoatController, and its mount and
 * dismount events change the camera state and the drive buttons. The level's piers, player and
 * interface must stand before furnishing, because they are looked up by name or taken from the
 * LevelScene.
 */
#include "content/boats/BoatContent.h"

#include "content/hud/HudContent.h"
#include "content/level/LevelBuilder.h"
#include "content/level/LevelScene.h"
#include "content/models/BoatModels.h"
#include "core/data/EquipmentParts.h"
#include "core/data/FishingDataSO.h"
#include "core/data/FishingEquipmentSO.h"
#include "core/data/MapSO.h"
#include "platform/data/DataLibrary.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Kit.h"
#include "ui/Theme.h"
#include "world/CameraManager.h"
#include "world/Joystick.h"
#include "world/WaterDetection.h"
#include "world/WaterSurface.h"
#include "world/boats/BoatBoarding.h"
#include "world/boats/BoatController.h"
#include "world/boats/Buoyancy.h"

namespace sw::content {
namespace {

constexpr float kRound = 128;       // the drive controls
constexpr float kBerthSide = 2.6f;  // the boat lies this far beside a jetty's end

// Looks the object up by name below the root and gives null both when no such object exists and
// when it lacks the component, so callers with an optional part must test the result.
template <class T>
T* FindIn(Object& root, std::string_view name) {
    Object* object = root.FindDescendant(name);
    return object ? object->GetComponent<T>() : nullptr;
}

// The boats in the order the physics boat carries their models.
std::vector<BoatSO*> Boats() {
    // Entry i here belongs to entry i of BoatModelNames(); the boarding points and the physics
    // boat both walk the two lists with one index, so the order must not be changed in one of them
    // alone.
    std::vector<BoatSO*> boats;
    for (const std::string& name : BoatModelNames()) boats.push_back(&Data().Get<BoatSO>("equipment/boats/" + name));
    return boats;
}

// A jetty of the level as its builder left it: the pier object, running out along its own +z, and its deck.
struct Pier {
    Object* object;
    float length;
    float width;
};

// Counts Jetty1, Jetty2 and so on and stops at the first number that is absent or has no deck
// collider. With Jetty1, Jetty2 and Jetty4 in the level, only the first two are found, so the
// numbering must have no gaps.
std::vector<Pier> FindPiers(Object& root) {
    std::vector<Pier> piers;
    for (int index = 1;; ++index) {
        Object* pier = root.FindChild("Jetty" + std::to_string(index));
        if (!pier) break;
        auto* deck = FindIn<BoxCollider>(*pier, "Deck");
        if (!deck) break;
        // The deck's collider gives the measures: its z size is the length along the pier, its x
        // size the width across it.
        piers.push_back({pier, deck->GetSize().z, deck->GetSize().x});
    }
    return piers;
}

// One size and style for the round buttons of both the drive controls and the boarding points.
ui::Element RoundControl(std::string name, Sprite icon) {
    return ui::IconButton(std::move(name), std::move(icon), GetTheme().round).Size(kRound, kRound);
}

// The drive controls: the boat joystick where the walk joystick is, the drive and stop buttons and the landing
// button at the right.
Object& BuildDriveControls(Object& hud, Ref<Joystick>& stick) {
    // Hands back two things: the button group as the result and the joystick through the stick
    // parameter. Both are built inactive, on the level's own interface.
    const Theme& theme = GetTheme();
    Object& joystickArea =
        ui::Panel("BoatJoystick", {kClear})
            .Anchor(Anchor::kBottomLeft, Anchor::kBottomLeft)
            .At(60, 50)
            .Size(400, 400)
            .Add(ui::Panel("Ring", {theme.colors.panel.WithAlpha(0.55f), theme.colors.ink.WithAlpha(0.5f), 150, 5,
                                    theme.colors.panelBorder.WithAlpha(0.9f)})
                     .Anchor(Anchor::kCenter)
                     .Size(300, 300)
                     .PassTouches()
                     .Add(ui::Icon("Wheel", "boats/drive", {120, 120}).Anchor(Anchor::kCenter).PassTouches(),
                          ui::Panel("Knob", {theme.colors.amber, theme.colors.amberDark, 64, 4,
                                             theme.colors.text.WithAlpha(0.85f)})
                              .Anchor(Anchor::kCenter)
                              .Size(128, 128)
                              .PassTouches()))
            .With<Joystick>()
            .Active(false)
            .Build(&hud);
    // The joystick needs its ring and knob as parts, and these can be looked up only once Build
    // has made the objects.
    auto& joystick = *joystickArea.GetComponent<Joystick>();
    joystick.background = joystickArea.FindChild("Ring")->GetComponent<RectTransform>();
    joystick.handle = joystickArea.FindDescendant("Knob")->GetComponent<RectTransform>();
    stick = joystick;
    // The drive and stop buttons share the bottom place, so only one of them may be active at a
    // time; the landing button sits at the top. The height of 128 * 2 + 24 = 280 leaves a gap of
    // 24 between the two places.
    return ui::Group("BoatControls")
        .Anchor(Anchor::kBottomRight, Anchor::kBottomRight)
        .At(-360, 60)
        .Size(kRound, kRound * 2 + 24)
        .Add(RoundControl("DriveButton", "boats/drive").Anchor(Anchor::kBottom, Anchor::kBottom),
             RoundControl("StopButton", "boats/stop").Anchor(Anchor::kBottom, Anchor::kBottom).Active(false),
             RoundControl("LandButton", "boats/land").Anchor(Anchor::kTop, Anchor::kTop).Active(false))
        .Active(false)
        .Build(&hud);
}

// The boarding point at a jetty's end: the moored boat, the trigger that shows its controls, and the controls.
Object& BuildBoardingPoint(const Pier& pier, BoatSwitching& switching, FishingDataSO* hub, int index) {
    Engine& engine = Engine::Current();
    Object& point = engine.CreateObject(fmt::format("BoatEntrance{}", index + 1), pier.object);
    // In the pier's own space, with its origin at mid-length, this is 2 short of the outer end: a
    // pier of length 12 puts the point at z = 4.
    point.SetLocalPosition({0, 0, pier.length / 2 - 2});
    auto& entrance = point.AddComponent<BoatEntrance>();
    entrance.boatSwitching = switching;
    entrance.fishingEquipmentSO = switching.fishingEquipmentSO;
    // Takes the pier's height back out, so that the moored boat stands at world height 0 although
    // it is placed relative to the raised pier: a pier at y = 0.6 gives -0.6.
    const float down = -pier.object->GetPosition().y;
    const std::vector<BoatSO*> boats = Boats();
    const std::vector<std::string> names = BoatModelNames();
    for (std::size_t i = 0; i < boats.size(); ++i) {
        // Each entry pairs a boat's data with the key of its model template, by the shared index.
        entrance.Boats.push_back({.BoatName = boats[i],
                                  .modelTemplate = AssetReference{"boats/" + names[i] + "/model"},
                                  .position = {kBerthSide, down, 0}});
    }
    // Needs at least one boat name, as front() has no meaning on an empty list.
    entrance.defaultBoat = boats.front();

    // The triggers lie on the shore's layer, which the water check's rays pass through.
    point.SetLayer(LevelBuilder::kShoreLayer);
    // The box is centred on the point, so along the pier it runs from 5 before the outer end to 1
    // beyond it, and it is half a unit wider than the deck on either side.
    auto& trigger = point.AddComponent<BoxCollider>();
    trigger.SetTrigger(true);
    trigger.SetSize({pier.width + 1, 3, 6});
    auto& detection = point.AddComponent<BoatDetection>();
    detection.boatSwitching = switching;

    // The row is 128 * 3 + 48 = 432 wide, which is exactly three buttons and the two gaps of 24
    // between them.
    Object& canvas =
        ui::Screen("Canvas", 6)
            .Add(ui::Group("Boarding")
                     .Anchor(Anchor::kBottom, Anchor::kBottom)
                     .At(0, 48)
                     .Size(kRound * 3 + 48, kRound)
                     .Row(24, 0, Anchor::kRight)
                     .Add(RoundControl("JettyShop", "hud/shop"), RoundControl("JettyEquipment", "hud/equipment"),
                          RoundControl("BoardButton", "boats/board")))
            .Active(false)
            .Build(&point);
    // The inner group goes to this call and the whole canvas to the detection, so the two work on
    // different objects and neither undoes the other's switching.
    HideDuringAttempts(*canvas.FindChild("Boarding"), hub);
    detection.canvas = canvas;
    // The handlers hold a plain reference to the entrance, so they must not run after it is
    // destroyed.
    entrance.Listen(FindIn<Button>(canvas, "JettyShop")->onClick, [&entrance] { entrance.OnCurrencyButton(); });
    entrance.Listen(FindIn<Button>(canvas, "JettyEquipment")->onClick, [&entrance] { entrance.OnEquipmentButton(); });
    // Switched off only when fully built; FurnishBoats still finds the board button inside it and
    // passes the point on to the switching and parking components.
    point.SetActive(false);
    return point;
}

// The berth beside a jetty's end where the physics boat waits, bow out over the lake.
Object& BuildWaypoint(Object& root, const Pier& pier, int index) {
    Engine& engine = Engine::Current();
    Object& waypoint = engine.CreateObject(fmt::format("Waypoint{}", index + 1), &root);
    // The same offset from the pier as the moored boat has, turned into world space, so the
    // physics boat waits where the moored one is seen. The height is dropped to 0 whatever the
    // pier's own height is.
    const Vec3 at = pier.object->TransformPoint({kBerthSide, 0, pier.length / 2 - 2});
    waypoint.SetPosition({at.x, 0, at.z});
    Object& berth = engine.CreateObject("Berth", &waypoint);
    berth.SetLocalPosition(Vec3{0});
    // The waypoint itself keeps no heading; the child carries the pier's rotation, and with it the
    // direction of the bow.
    berth.SetRotation(pier.object->GetRotation());
    return waypoint;
}

// A landing marker round a jetty: looking at it from the boat offers the way ashore.
void BuildLandingMarker(Object& root, const Pier& pier) {
    Object& marker = Engine::Current().CreateObject("LandingMarker", &root);
    marker.SetTag("ExitBoatPoint");
    marker.SetLayer(LevelBuilder::kShoreLayer);
    marker.SetPosition(pier.object->GetPosition());
    marker.SetRotation(pier.object->GetRotation());
    auto& box = marker.AddComponent<BoxCollider>();
    box.SetTrigger(true);
    // Centred on the pier, the box reaches 4 past each side and 2 past each end: a deck 3 wide and
    // 12 long gets a box of 11 by 16.
    box.SetSize({pier.width + 8, 4, pier.length + 4});
}

// Builds in dependency order: the body before the parts that push it, the joystick before the
// floaters receive it, the switching and parking before the jetties fill their lists. A level
// without jetties gets no boat and no drive controls.
void FurnishBoats(LevelScene& level) {
    Engine& engine = Engine::Current();
    Object& root = level.root;
    const std::vector<Pier> piers = FindPiers(root);
    if (piers.empty()) return;
    FishingDataSO* hub = level.map.fishingDataSO.Get();
    auto& equipment = Data().Get<FishingEquipmentSO>("equipment/player");
    // Without a water surface the waves are set at height 0.
    const float waterLevel = WaterSurface::Find() ? WaterSurface::Find()->level : 0;

    // A low wave that the boat rides and the lake's mesh follows; it sits in the water, so that on a river it rises
    // and falls with it.
    Object* lake = root.FindChild("Water");
    // Hangs from the level's root when there is no Water object; in that case no WaterManager is
    // added either.
    Object& waves = engine.CreateObject("Waves", lake ? lake : &root);
    waves.SetPosition({0, waterLevel, 0});
    auto& wave = waves.AddComponent<WaveManager>();
    wave.amplitude = 0.04f;
    wave.lenght = 3;
    wave.speed = 0.9f;
    if (lake) lake->AddComponent<WaterManager>();

    // The physics boat: on the angler's layer, so that the water check's rays and the feet pass through it.
    Object& boat = engine.CreateObject("PlayerBoat", &root);
    boat.SetLayer(LevelBuilder::kPlayerLayer);
    auto& body = boat.AddComponent<Rigidbody>();
    body.SetMass(1);
    body.SetUseGravity(false);  // the floaters carry the weight
    body.SetDrag(0.1f);
    body.SetAngularDrag(1);
    auto& hull = boat.AddComponent<BoxCollider>();
    hull.SetSize({1.7f, 0.8f, 4.4f});
    hull.SetCenter({0, 0.15f, 0});
    // Lies below the hull's centre at 0.15 and just below the floaters at -0.1, so the weight
    // works to bring a tilted boat upright.
    body.SetCenterOfMass({0, -0.15f, 0});

    Object& gfx = engine.CreateObject("GFX", &boat);
    const std::vector<BoatSO*> boats = Boats();
    const std::vector<std::string> names = BoatModelNames();
    // All models are built under GFX at once, each marked with its boat data, so the chosen boat
    // can be told from the others without building anew.
    for (std::size_t i = 0; i < boats.size(); ++i) {
        Object& model = BuildBoatModel(names[i], &gfx);
        model.AddComponent<BoatSOProperty>().boatSO = boats[i];
        auto& rocking = model.AddComponent<BoatRocking>();
        rocking.rb = body;
        rocking.maxTiltAngle = 4;
        rocking.rockingSpeed = 0.8f;
        rocking.maxTiltForce = 0.12f;
    }

    auto& controller = boat.AddComponent<BoatController>();
    controller.fishingEquipmentSO = &equipment;
    controller.fishingDataSO = hub;
    controller.rb = body;
    controller.GFX = gfx;
    gfx.AddComponent<BoatSteeringWheelSetter>().boatController = controller;
    // Four points, one near each corner of the hull. The floaterCount below repeats the number of
    // points, so adding or removing one means changing both.
    for (const Vec3 at :
         {Vec3{-0.65f, -0.1f, 1.6f}, Vec3{0.65f, -0.1f, 1.6f}, Vec3{-0.65f, -0.1f, -1.6f}, Vec3{0.65f, -0.1f, -1.6f}}) {
        Object& point = engine.CreateObject("Floater", &boat);
        point.SetLocalPosition(at);
        auto& floater = point.AddComponent<Floater>();
        floater.rb = body;
        floater.floaterCount = 4;
        floater.depthBeforeSubmerged = 0.5f;
        controller.floaters.push_back(floater);
    }
    Object& motor = engine.CreateObject("Motor", &boat);
    motor.SetLocalPosition({0, 0, -1.9f});
    controller.Motor = motor;
    Object& seat = engine.CreateObject("FishingSeat", &boat);
    controller.PlayerPosition = seat;
    Object& helm = engine.CreateObject("DrivingSeat", &boat);
    auto& follow = helm.AddComponent<BoatCameraController>();
    follow.target = boat;
    follow.boatController = controller;
    controller.position = helm;
    Object& boatCamera = engine.CreateObject("BoatCamera", &helm);
    boatCamera.SetLocalPosition({0, 0, -5.5f});
    auto& lens = boatCamera.AddComponent<Camera>();
    lens.depthTexture = true;
    lens.fieldOfView = 60;
    lens.farClip = level.map.cameraFarClipPlane;
    boatCamera.SetActive(false);
    controller.boatCamera = boatCamera;
    controller.player = level.player;
    controller.playerHead = level.player.FindChild("Head");
    controller.playerFishingObjects = level.rodHand;
    controller.Root = root;
    controller.UIWalkJoystick = level.hud.FindChild("WalkJoystick");

    // The reference is empty until BuildDriveControls fills it, so the controller and the floaters
    // can be given the joystick only after that call.
    Ref<Joystick> stick;
    Object& controls = BuildDriveControls(level.hud, stick);
    controller.joystick = stick;
    controller.BoatUI = controls;
    for (const Ref<Floater>& floater : controller.floaters) floater->joystick = stick;

    // The boat's own probes for the water check: the same aims as on foot, from the seat.
    if (auto* water = level.player.GetComponent<WaterDetection>()) {
        water->raycastBoat = water->raycast;
        water->raycastCloseBoat = water->raycastClose;
        water->startBoat = water->start;
        water->stopBoat = water->stop;
    }

    auto& exiting = boat.AddComponent<BoatExiting>();
    // The boat itself is on the player's layer, so leaving that layer and the water out keeps the
    // hull and the surface from hiding the jetty's marker.
    exiting.IgnoreMe = MaskOf(LevelBuilder::kPlayerLayer) | MaskOf(WaterSurface::kWaterLayer);
    exiting.fishingData = hub;
    exiting.exitButton = controls.FindChild("LandButton");
    // Starts disabled; the controller gets it as boatExit.
    exiting.SetEnabled(false);
    controller.boatExit = exiting;

    auto& switching = boat.AddComponent<BoatSwitching>();
    switching.boatsList = boats;
    switching.fishingEquipmentSO = &equipment;
    switching.boatController = controller;
    auto& parking = boat.AddComponent<WaypointManager>();
    parking.Boat = boat;
    parking.boatController = controller;
    controller.wayPointManager = parking;
    // Each jetty adds one entry to all three lists, so an index means the same jetty in the
    // entrances, the boarding points and the waypoints.
    for (std::size_t i = 0; i < piers.size(); ++i) {
        Object& point = BuildBoardingPoint(piers[i], switching, hub, static_cast<int>(i));
        switching.entrances.push_back(point.GetComponent<BoatEntrance>());
        parking.boatEntranceList.push_back(point);
        parking.waypoints.push_back(BuildWaypoint(root, piers[i], static_cast<int>(i)));
        BuildLandingMarker(root, piers[i]);
        // Every jetty's button calls the same MountBoat, as there is a single physics boat for the
        // whole level.
        controller.Listen(FindIn<Button>(point, "BoardButton")->onClick, [&controller] { controller.MountBoat(); });
    }

    // The views and controls follow the boat's modes.
    CameraManager* views = FindIn<CameraManager>(root, "CameraManager");
    // At the wheel the landing control shows as the bow comes up to a jetty.
    auto& look = boatCamera.AddComponent<FaceRaycast>();
    // Taken over from the landing component, so its mask and button must be set before this point.
    look.IgnoreMe = exiting.IgnoreMe;
    look.cameraManager = views;
    look.exitButton = exiting.exitButton;
    // Both assignments hang on the one condition, joined by the comma; a level without a camera
    // manager skips them, and the handlers below test for it too.
    if (views) views->boatJoystick = stick->GetObject(), views->boatController = controller;
    Object& drive = *controls.FindChild("DriveButton");
    Object& stop = *controls.FindChild("StopButton");
    // Seated means at rest with the drive button on offer; not seated means under way with the
    // stop button. One call sets both, so exactly one of them is active.
    const auto seated = [&drive, &stop](bool isSeated) {
        drive.SetActive(isSeated);
        stop.SetActive(!isSeated);
    };
    controller.Listen(BoatController::OnBoatMount, [views, seated] {
        seated(true);
        if (views) views->ChangeCurrentState("Fish");
    });
    // Puts the drive button back as well, so that the next boarding doesn't begin with the stop
    // button left from an earlier drive.
    controller.Listen(BoatController::OnBoatDismount, [views, seated] {
        seated(true);
        if (views) views->ChangeCurrentState("Walk");
    });
    // Setting off: the controller changes mode and takes input again, and the velocity clearing
    // begun by an earlier stop is ended, since it would work against the motor.
    controller.Listen(drive.GetComponent<Button>()->onClick, [&controller, views, seated] {
        controller.ChangeToSwimming();
        controller.SetIsReadingInputs(true);
        controller.StopClearingVelocity();
        controller.OnBoatStartSound();
        if (views) views->ChangeCurrentState("Swim");
        seated(false);
    });
    // The reverse of setting off. The view and the buttons change at once, while the controller's
    // own change to fishing is asked for with a delay of 0.5, during which the velocity is being
    // cleared.
    controller.Listen(stop.GetComponent<Button>()->onClick, [&controller, views, seated] {
        controller.StartExpLerp();
        controller.StartClearingVelocity();
        controller.ChangeToFishingDelayed(0.5f);
        controller.OnBoatStopSound();
        controller.SetIsReadingInputs(false);
        if (views) views->ChangeCurrentState("Fish");
        seated(true);
    });
    exiting.Listen(FindIn<Button>(controls, "LandButton")->onClick, [&exiting] { exiting.TeleportToClosestExit(); });
}

}  // namespace

// The models are registered before the furnisher that builds them, and the furnisher itself is
// only stored here for the levels to come.
void RegisterBoatContent() {
    RegisterBoatModels();
    AddLevelFurnisher(FurnishBoats);
}

}  // namespace sw::content
