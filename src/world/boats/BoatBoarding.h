#pragma once

#include <string>
#include <vector>

#include "common/AssetKey.h"
#include "platform/async/Task.h"
#include "platform/data/DataAsset.h"
#include "platform/math/Math.h"
#include "platform/physics/Collision.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace sw {

class BoatController;
class BoatSO;
class Collider;
class FishingDataSO;
class FishingEquipmentSO;
struct NavigationTabGroupSO;
class CameraManager;

// Names the boat that a boat model shows.
class BoatSOProperty : public Component {
public:
    DataRef<BoatSO> boatSO;
};

// A row of a jetty's model table: which model shows a boat there, and where.
struct Boat {
    BoatSO* BoatName = nullptr;
    AssetReference modelTemplate;
    Vec3 position{0};
    Vec3 rotation{0};  // Euler degrees
    Vec3 scale{1};
};

class BoatEntrance;

// Chooses the boat that is shown and driven: the equipped one, or the first of the list when none is equipped. It
// switches the physics boat's models, copies the boat's values into the controller and shows the boat at every
// jetty; a boat equipped later, aboard or ashore, replaces it at once.
class BoatSwitching : public Component {
public:
    std::vector<BoatSO*> boatsList;  // every boat with a model on this boat, in order
    BoatSO* activeBoat = nullptr;
    std::vector<Ref<BoatEntrance>> entrances;
    DataRef<FishingEquipmentSO> fishingEquipmentSO;
    Ref<BoatController> boatController;  // taken from its own object
    int boatIndex = 0;

    void SelectBoat(BoatSO* boat);
    void NextBoat();
    bool HasBoat() const { return activeBoat != nullptr; }
    // Copies the boat's values again, with the driving camera switched off and on around it.
    void BoatParametersUpdate();
    void SetUpBoatModel();
    void SetUpBoatParameters();

protected:
    void OnStart() override;

private:
    void Switch(BoatSO* boat);
};

// A jetty: the model of the player's boat moored beside it, and the controls to board it or to open the equipment
// and shop screens.
class BoatEntrance : public Component {
public:
    std::vector<Boat> Boats;
    BoatSO* defaultBoat = nullptr;  // shown when the wanted boat has no row
    NavigationTabGroupSO* equipmentTabGroupData = nullptr;
    NavigationTabGroupSO* shopTabGroupData = nullptr;
    DataRef<FishingEquipmentSO> fishingEquipmentSO;
    Ref<BoatSwitching> boatSwitching;
    Ref<Object> spawnedBoat;

    void SetUpBoat(BoatSO* boatSO);
    void HideAll();
    // The row to show for a boat: its own, else the default boat's; null when neither has one.
    static const Boat* FindBoatByBoatSO(const std::vector<Boat>& boats, BoatSO* boatSO, BoatSO* fallback);

    // Bound to the jetty's controls.
    void OnEquipmentButton();
    void OnCurrencyButton();

    static constexpr int kEquipmentTab = 7;
    static constexpr int kShopTab = 9;

private:
    Task<> Spawn(Boat row, int generation);
    int spawnGeneration = 0;
};

// The trigger round a jetty's end: it shows the boarding controls while the player stands in it.
class BoatDetection : public Component {
public:
    Ref<BoatSwitching> boatSwitching;
    Ref<Object> canvas;

protected:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

// Parks the boat at the waypoint nearest the player and keeps only that jetty's boarding point on, at the start and
// after every fast travel.
class WaypointManager : public Component {
public:
    std::vector<Ref<Object>> waypoints;         // the first child of each is where the boat lies
    std::vector<Ref<Object>> boatEntranceList;  // boarding point i belongs to waypoint i; each has a "Canvas"
    Ref<Object> Boat;
    Ref<BoatController> boatController;
    Ref<Object> Player;
    Ref<Object> closestWaypoint;
    Ref<Object> closestEntrance;

    void DisableAllEntrances();
    void FindClosesWaypoint();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

private:
    void Park(bool turn);
};

// While the player is aboard: shows the exit control when the player looks at a landing marker from the seat, and
// takes the player ashore to the nearest fast-travel point when it is pressed.
class BoatExiting : public Component {
public:
    LayerMask IgnoreMe = 0;
    Ref<Object> Player;
    FishingDataSO* fishingData = nullptr;
    Ref<Object> exitButton;

    static constexpr float kRayLength = 30;

    void TeleportToClosestExit();

protected:
    void OnCreate() override;
    void OnUpdate() override;
};

// The same look at the landing markers from a camera's side, for the views from the boat.
class FaceRaycast : public Component {
public:
    LayerMask IgnoreMe = 0;
    Ref<CameraManager> cameraManager;
    Ref<Object> exitButton;

    static constexpr float kRayLength = 10;

protected:
    void OnUpdate() override;
};

}  // namespace sw
