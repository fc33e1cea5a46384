#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace sw {

class Animator;
class BoatController;
class RestrictPlayerMovement;

// Two lists of objects that the catch view shows and hides together.
class Assets_and_UI_Visibiilty : public Component {
public:
    std::vector<Ref<Object>> Fish_and_UI;
    std::vector<Ref<Object>> Fish_and_UI2;
    bool visible = true;
    bool visible2 = true;

    // Switches the first list to the state given.
    void Visibility(bool isVisible);
    // Switches the second list over.
    void Visibility2();
};

// The views of the world above water: walking, the catch view, and the two views from a boat. Each view blocks or
// frees walking and looking and shows its own controls.
class CameraManager : public Component {
public:
    enum class CameraState { Walk = 0, Win = 1, Swim = 2, Fish = 3 };

    CameraState currentState = CameraState::Walk;
    CameraState previousState = CameraState::Walk;
    Ref<Assets_and_UI_Visibiilty> UIVisibility;
    Ref<RestrictPlayerMovement> PlayerMovement;
    Ref<Object> boatJoystick;
    Ref<Object> Hands;
    Ref<Animator> HandsAnim;             // bool "isWinPanel"; found on the hands at the first frame
    Ref<BoatController> boatController;  // the seat view stops it reading the boat joystick; none without a boat
    Ref<Object> PlayerCapsule;
    Ref<Object> UI;  // shown in the catch view

    // "Walk", "Win", "Swim" or "Fish": enters that view.
    void ChangeCurrentState(std::string_view state);
    // Opens the catch view, or leaves it for the view it came from.
    void UIOnOffButton();
    CameraState GetCurrentState() const { return currentState; }
    void ChangePrievToWalk() { previousState = CameraState::Walk; }

protected:
    void OnStart() override;

private:
    void SetWinPanel(bool value);
    void SetVisibility(bool visible);
    void SetActive(const Ref<Object>& object, bool active);
};

}  // namespace sw
