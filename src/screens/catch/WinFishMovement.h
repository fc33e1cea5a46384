#pragma once

#include "platform/async/Event.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/tween/PathFollower.h"
#include "ui/framework/AnimationGroups.h"

namespace sw {

class FishingDataSO;

// Swings the landed, hanging fish up into its pose before the catch panel, and tells when it is there. A smaller fish
// hangs a step further along for each tenth of display scale below 1.
class WinFishMovement : public Component {
public:
    static inline Event<> OnFishShow;

    FishingDataSO* fishingDataSO = nullptr;
    Vec3 endPosition{0, -0.35f, 0.6f};    // local, under the rod's end
    Vec3 pointOneStep{0, 0.03f, -0.04f};  // local, per tenth of scale below 1

protected:
    void OnCreate() override;
};

// Carries a presented fish along a path once, facing the way, and tells when it is at the end. Its speed can be put
// back to normal from an animation or a control.
class WinPanelFishMovement : public Component {
public:
    static inline Event<> OnFishShow;

    Ref<PathComponent> bezierPath;
    EndOfPath endOfPathInstruction = EndOfPath::Stop;
    float normalSpeed = 5;  // units per second
    float speed = 0;
    float distanceTravelled = 0;
    bool running = true;

    void SetNormalSpeed() { speed = normalSpeed; }

protected:
    void OnCreate() override { SetNormalSpeed(); }
    void OnUpdate() override;
};

// The catch panel's entry: its panels show once the landed fish is presented, hanging or in the angler's hands; a
// catch whose model never comes shows them after a while all the same, so that the panel is never left unseen.
class UI_WinPanelStartAnimationsGroupManager : public UI_AnimationsGroupManager {
public:
    static inline Event<> OnFishInHands;  // the fish was put in the angler's hands
    float fallbackDelay = 4;              // seconds

protected:
    void OnEnable() override;
};

}  // namespace sw
