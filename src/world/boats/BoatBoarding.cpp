/*
 * Keeps the chosen boat, the models at the jetties and the player's way ashore in step.
 * BoatSwitching holds the choice: a change clears the jetties, sets up the physics boat and its
 * BoatController, then has the jetties load the new model, which arrives later because loading is
 * asynchronous. BoatExiting moves nothing itself but raises the fast-travel event; on it
 * BoatController takes the player off the boat, and WaypointManager parks the boat at the end of
 * the frame. That delay matters, because the waypoint is chosen from the place where the player
 * has arrived.
 */
#include "world/boats/BoatBoarding.h"

#include "common/Log.h"
#include "core/data/EquipmentParts.h"
#include "core/data/FishingDataSO.h"
#include "core/data/FishingEquipmentSO.h"
#include "core/data/MapSO.h"
#include "fishing/input/PlayerInput.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/audio/AudioSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Engine.h"
#include "platform/tween/Tween.h"
#include "screens/hud/HudNavigation.h"
#include "world/CameraManager.h"
#include "world/boats/BoatController.h"
#include "world/boats/Buoyancy.h"

namespace sw {

// --- BoatSwitching ---

void BoatSwitching::OnStart() {
    activeBoat = fishingEquipmentSO ? fishingEquipmentSO->GetFishingBoat() : nullptr;
    // Without an equipped boat the first of the list is taken before anything is shown, so that the boat boarded is
    // the one the jetty shows and not an empty hull.
    if (!activeBoat && !boatsList.empty()) activeBoat = boatsList.front();
    boatController = GetComponent<BoatController>();
    for (const Ref<BoatEntrance>& entrance : entrances) {
        if (entrance) entrance->SetUpBoat(activeBoat);
    }
    SetUpBoatModel();
    SetUpBoatParameters();
    // Listened to here rather than by the jetties, which are switched off while the player is aboard.
    if (fishingEquipmentSO) {
        Listen(fishingEquipmentSO->OnEquipmentChanged,
               [this](FishingEquipmentPartSO* part, PartType type, const std::vector<FishingMethod>&) {
                   // The cast gives null for a part that is not a BoatSO. SelectBoat looks it up
                   // like any other value, and a boat missing from the list leaves the present one
                   // in place.
                   if (type == PartType::Boat) SelectBoat(dynamic_cast<BoatSO*>(part));
               });
    }
}

void BoatSwitching::SetUpBoatModel() {
    if (!boatController || !boatController->GFX) return;
    // The loop does not stop at the match, because the other models have to be switched off too. A
    // child without a BoatSOProperty is also hidden.
    for (const auto& child : boatController->GFX->GetChildren()) {
        auto* property = child->GetComponentInChildren<BoatSOProperty>(true);
        const bool shown = property && property->boatSO.Get() == activeBoat;
        child->SetActive(shown);
        // Each model carries its own rocking component, so the controller's reference has to
        // follow the shown model; otherwise SwitchBoatRocking would act on a hidden one.
        if (shown) boatController->boatRocking = child->GetComponentInChildren<BoatRocking>(true);
    }
}

void BoatSwitching::SetUpBoatParameters() {
    // Repeated from OnStart because this method is public and Switch can pass on a null entry of
    // the list.
    if (!activeBoat && !boatsList.empty()) activeBoat = boatsList.front();
    if (!activeBoat || !boatController) return;
    BoatController& boat = *boatController;
    boat.MaxSpeed = activeBoat->maxSpeed;
    boat.SteerPower = activeBoat->steerPower;
    boat.Power = activeBoat->power;
    // cameraFishing places the fishing seat and cameraSwimming the driving seat. Both are local
    // positions, so they hold wherever the boat lies and however it is turned.
    if (boat.PlayerPosition) boat.PlayerPosition->SetLocalPosition(activeBoat->cameraFishing);
    if (boat.position) {
        boat.position->SetLocalPosition(activeBoat->cameraSwimming);
        if (auto* camera = boat.position->GetComponent<BoatCameraController>())
            camera->height = activeBoat->cameraHeight;
    }
}

void BoatSwitching::Switch(BoatSO* boat) {
    // The old jetty models go first, since Spawn overwrites spawnedBoat without releasing what it
    // held. The new ones are asked for last, after SetUpBoatParameters has had its chance to
    // replace a null boat.
    for (const Ref<BoatEntrance>& entrance : entrances) {
        if (entrance) entrance->HideAll();
    }
    activeBoat = boat;
    SetUpBoatModel();
    SetUpBoatParameters();
    for (const Ref<BoatEntrance>& entrance : entrances) {
        if (entrance) entrance->SetUpBoat(activeBoat);
    }
}

void BoatSwitching::SelectBoat(BoatSO* boat) {
    const auto found = std::find(boatsList.begin(), boatsList.end(), boat);
    if (found == boatsList.end()) {
        Log::Error("Boat {} has no model on this boat", boat ? boat->GetKey() : std::string("(none)"));
        return;
    }
    // Kept so that NextBoat carries on from the boat selected here.
    boatIndex = static_cast<int>(found - boatsList.begin());
    Switch(boat);
}

void BoatSwitching::NextBoat() {
    if (boatsList.empty()) return;
    // Wraps round at the end: with three boats the index runs 0, 1, 2 and then 0 again.
    boatIndex = boatIndex + 1 < static_cast<int>(boatsList.size()) ? boatIndex + 1 : 0;
    Switch(boatsList[static_cast<std::size_t>(boatIndex)]);
}

void BoatSwitching::BoatParametersUpdate() {
    Object* camera = boatController ? boatController->boatCamera.Get() : nullptr;
    // Remembered because the camera is switched on below whatever its state was; a camera that was
    // off is switched off again at the end.
    const bool wasOn = camera && camera->ActiveSelf();
    if (camera) camera->SetActive(false);
    SetUpBoatParameters();
    if (camera) camera->SetActive(true);
    if (camera && !wasOn) camera->SetActive(false);
}

// --- BoatEntrance ---

const Boat* BoatEntrance::FindBoatByBoatSO(const std::vector<Boat>& boats, BoatSO* boatSO, BoatSO* fallback) {
    // Two passes, so that a boat's own row wins even when the fallback's row stands before it.
    // With duplicate rows the first counts. The result points into the given vector and is valid
    // only while that is unchanged.
    for (const Boat& row : boats) {
        if (row.BoatName == boatSO) return &row;
    }
    for (const Boat& row : boats) {
        if (row.BoatName == fallback) return &row;
    }
    return nullptr;
}

void BoatEntrance::SetUpBoat(BoatSO* boatSO) {
    const Boat* row = FindBoatByBoatSO(Boats, boatSO, defaultBoat);
    if (!row) {
        Log::Error("Jetty {} has no model for its boat", GetObject().GetName());
        return;
    }
    // The number marks this request as the newest. If request 1 is still loading when Switch runs,
    // HideAll raises the counter to 2 and the new request takes 3, so the first load finds 1 != 3
    // and gives its model back.
    Forget(Spawn(*row, ++spawnGeneration));
}

// The row is taken by value: the coroutine reads it again after the load, when a reference into
// the table might no longer hold.
Task<> BoatEntrance::Spawn(Boat row, int generation) {
    // Held across the wait, so that the members read after it still exist even if the jetty was
    // destroyed meanwhile.
    const auto alive = KeepAlive();
    Ref<Object> made = co_await AssetCatalog::Current().Instantiate(row.modelTemplate, &GetObject());
    if (!made) co_return;
    // A newer choice came while this one loaded: it is not wanted any more.
    if (generation != spawnGeneration || IsDestroyed()) {
        AssetCatalog::Current().ReleaseInstance(*made);
        co_return;
    }
    spawnedBoat = made;
    made->SetLocalPosition(row.position);
    made->SetLocalEulerAngles(row.rotation);
    made->SetLocalScale(row.scale);
}

void BoatEntrance::HideAll() {
    // Raising the counter also disowns a model that is still loading, which spawnedBoat does not
    // know about yet.
    ++spawnGeneration;
    if (spawnedBoat && AssetCatalog::Exists()) AssetCatalog::Current().ReleaseInstance(*spawnedBoat);
    spawnedBoat = nullptr;
}

void BoatEntrance::OnEquipmentButton() {
    PlayClick();
    Forget(OpenTabGroup(equipmentTabGroupData, kEquipmentTab));
}

void BoatEntrance::OnCurrencyButton() {
    PlayClick();
    Forget(OpenTabGroup(shopTabGroupData, kShopTab));
}

// --- BoatDetection ---

void BoatDetection::OnTriggerEnter(Collider& other) {
    if (!other.GetObject().CompareTag("Player") || !boatSwitching || !boatSwitching->HasBoat()) return;
    if (canvas) canvas->SetActive(true);
}

void BoatDetection::OnTriggerExit(Collider& other) {
    // Unlike entering, leaving does not ask for a boat, so controls already shown are hidden in
    // either case.
    if (other.GetObject().CompareTag("Player") && canvas) canvas->SetActive(false);
}

// --- WaypointManager ---

void WaypointManager::OnCreate() {
    if (Object* player = Engine::Current().FindWithTag("Player")) Player = *player;
}

void WaypointManager::OnEnable() {
    // The event's position is ignored; the routine measures from the player's own position. The
    // component is handed to the coroutine as an argument because a captured one would live in the
    // temporary lambda, which is gone when the routine resumes.
    ListenWhileEnabled(FastTravelPlayerInput::OnFastTravel, [this](Vec3, Quat) {
        // After every listener of this frame, so that the player has arrived.
        StartRoutine([](WaypointManager* self) -> Routine {
            co_await EndOfFrame();
            self->DisableAllEntrances();
            self->FindClosesWaypoint();
            self->Park(true);
        }(this));
    });
}

void WaypointManager::OnStart() {
    if (Boat) boatController = Boat->GetComponent<BoatController>();
    FindClosesWaypoint();
    // At the start the boat is only moved and keeps the rotation it has in the scene.
    Park(false);
}

void WaypointManager::Park(bool turn) {
    // Done before the checks below, so that the boarding point comes on even when there is no boat
    // or berth to park at.
    if (closestEntrance) closestEntrance->SetActive(true);
    if (!Boat || !closestWaypoint || closestWaypoint->GetChildren().empty()) return;
    const Object& berth = *closestWaypoint->GetChildren().front();
    Boat->SetPosition(berth.GetPosition());
    if (turn) Tween::Rotate(*Boat, berth.GetEulerAngles(), 0.01f);
}

void WaypointManager::FindClosesWaypoint() {
    if (!Player) return;
    const Vec3 at = Player->GetPosition();
    float best = std::numeric_limits<float>::infinity();
    // Waypoints and boarding points are paired by index, so an empty waypoint is skipped without
    // shifting the pairs. On a tie the earlier one stays: distances 12, 7 and 7 choose index 1. If
    // no waypoint is set, the previous choice remains.
    for (std::size_t i = 0; i < waypoints.size(); ++i) {
        if (!waypoints[i]) continue;
        const float distance = glm::distance(at, waypoints[i]->GetPosition());
        if (distance >= best) continue;
        best = distance;
        closestWaypoint = waypoints[i];
        closestEntrance = i < boatEntranceList.size() ? boatEntranceList[i] : Ref<Object>{};
    }
}

void WaypointManager::DisableAllEntrances() {
    for (const Ref<Object>& entrance : boatEntranceList) {
        if (!entrance) continue;
        entrance->SetActive(false);
        // The canvas is switched off in its own right, so it is still hidden when Park turns the
        // boarding point on again.
        if (Object* canvas = entrance->FindChild("Canvas")) canvas->SetActive(false);
    }
}

// --- BoatExiting ---

namespace {

// Whether the first thing a ray meets, through the layers given, is a landing marker.
bool LooksAtExit(const Object& from, LayerMask ignore, float length) {
    // The mask names the layers to look through, hence the inversion; a mask of 0 tests all
    // layers. Triggers count as hits, and anything nearer than the marker hides it.
    const auto hit = Physics().Raycast(from.GetPosition(), from.Forward(), length, ~ignore, QueryTriggers::Hit);
    return hit && hit->object && hit->object->CompareTag("ExitBoatPoint");
}

}  // namespace

void BoatExiting::OnCreate() {
    if (Object* player = Engine::Current().FindWithTag("Player")) Player = *player;
}

void BoatExiting::OnUpdate() {
    if (!exitButton || !Player) return;
    // ChangeToSwimming sets the state to Boating, so this control stays hidden while driving.
    // Without fishing data it is never shown.
    const bool idle = fishingData && fishingData->fishingStateData.GetFishingState() == FishingState::Idle;
    exitButton->SetActive(idle && LooksAtExit(*Player, IgnoreMe, kRayLength));
}

void BoatExiting::TeleportToClosestExit() {
    if (exitButton) exitButton->SetActive(false);
    const MapSO* map = fishingData ? fishingData->GetMap() : nullptr;
    if (!map || map->fastTravelPointsData.empty() || !Player) return;
    const FastTravelPointData& point = map->GetClosestFastTravelPoint(Player->GetPosition());
    // BoatController's listener dismounts and moves the player; WaypointManager's then parks the
    // boat near the arrival point.
    FastTravelPlayerInput::OnFastTravel.Raise(point.inGamePosition, FromEuler(point.inGameRotation));
}

// --- FaceRaycast ---

void FaceRaycast::OnUpdate() {
    if (!exitButton) return;
    const Object& self = GetObject();
    const auto hit = Physics().Raycast(self.GetPosition(), self.Forward(), kRayLength, ~IgnoreMe, QueryTriggers::Hit);
    if (!hit) {
        exitButton->SetActive(false);
        return;
    }
    // Without a camera manager the view counts as walking, so a marker does not bring up the
    // control.
    const auto view = cameraManager ? cameraManager->GetCurrentState() : CameraManager::CameraState::Walk;
    const bool fromBoat = view == CameraManager::CameraState::Swim || view == CameraManager::CameraState::Fish;
    if (hit->object && hit->object->CompareTag("ExitBoatPoint") && fromBoat) exitButton->SetActive(true);
}

}  // namespace sw
