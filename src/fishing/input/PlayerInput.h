#pragma once

#include "platform/async/Event.h"
#include "platform/math/Math.h"

// The player's input reaches the game through these hubs. The on-screen controls call small handler components,
// the handlers raise the hubs' events, and the fishing, fight and world components listen while they are enabled;
// neither side holds the other. Every `pressed` flag is true on the press and false on the release, so listeners can
// treat it as a held state. Raising an event that nobody hears does nothing.
namespace sw {

// The cast button.
struct CastPlayerInput {
    static inline Event<> OnCastPrepareButton;  // a rod with a bonus: the first press opens the skill bar
    static inline Event<> OnCastStartButton;    // the cast itself
};

// The stop-fishing control, by the stage it interrupts.
struct StopFishingPlayerInput {
    static inline Event<> OnInterruptCasting;
    static inline Event<> OnInterruptFloating;
    static inline Event<> OnInterruptSpinning;
};

// Walking and looking round.
struct MovementPlayerInput {
    static inline Event<bool> OnJoystickUpDown;        // pressed
    static inline Event<float, float> OnJoystickMove;  // the joystick's deflection, each in [-1, 1]
    static inline Event<> OnPlayerRotate;
};

// A jump to a new place: a minimap point or a boat's exit.
struct FastTravelPlayerInput {
    static inline Event<Vec3, Quat> OnFastTravel;  // new position, new rotation
};

// The swipe buttons of the underwater stage.
struct SwipesPlayerInput {
    static inline Event<bool> OnSwipeLeft;
    static inline Event<bool> OnSwipeRight;
    static inline Event<bool> OnSwipeReel;
};

// The towing buttons.
struct TowingPlayerInput {
    static inline Event<bool> OnTowLeft;
    static inline Event<bool> OnTowRight;
    static inline Event<bool> OnTowReel;
};

// The fast-tap button.
struct FastTapPlayerInput {
    static inline Event<> OnDealDamageButton;
};

}  // namespace sw
