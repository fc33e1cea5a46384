#pragma once

#include <vector>

#include "common/AssetKey.h"
#include "platform/async/Routine.h"
#include "platform/async/Scheduler.h"
#include "ui/framework/SlidingPanelAnimation.h"

namespace sw {

class Image;
class RestrictPlayerMovement;
class Text;

// A health counter with a damage overlay: damage flashes the overlay for a second, and at no health left the game
// is over and its scene loads anew.
class PlayerManager : public Component {
public:
    static inline int playerHP = 100;
    static inline bool isGameOver = false;
    Ref<Text> playerHPText;
    Ref<Object> bloodOverlay;
    AssetReferenceScene gameOverScene{"Level"};

    Routine TakeDamage(int damageAmount);

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    bool reloading = false;
};

// The equipment panel that slides in from the side; while open the angler cannot walk. It shows the gear of one
// method at a time.
class EquipmentCanvas : public SlidingPanelAnimation {
public:
    Ref<RestrictPlayerMovement> playerMovement;
    std::vector<Ref<Object>> spinningObjects;
    std::vector<Ref<Object>> floatingObjects;
    std::vector<Ref<Image>> imagesToHide;
    std::vector<Ref<Object>> objToMove;
    Ref<Object> floatingSprite;
    Ref<Object> spinningSprite;

    void OnEQButtonClick();
    void ChangeToFloating();
    void ChangeToSpinning();
    void OnlyFloating(bool state);
    static void SwitchObjectState(const std::vector<Ref<Object>>& list, bool state);
};

// The events panel that slides in from the other side; while open the swipe look is off.
class Events : public SlidingPanelAnimation {
public:
    Ref<RestrictPlayerMovement> playerMovement;
    void OnEventButtonClick();
};

// Shows and hides a map: a camera over the place and the canvas beneath it.
class Map : public Component {
public:
    Ref<Object> map;
    void MapClick();
};

}  // namespace sw
