#pragma once

#include "platform/math/Math.h"

namespace sw {

// One finger's touch on the interface, in window pixels from the top left.
struct PointerEvent {
    int finger = 0;
    Vec2 position{0};
    Vec2 pressPosition{0};
    // The movement since the last event of this finger.
    Vec2 delta{0};
    // Set by a handler that takes the event, so that it goes no further up.
    bool used = false;
};

// What a component hears of the fingers that press on its element or on one below it. The deepest element under the
// finger that hears an event gets it: presses and taps go to the press handler, a finger that moves beyond the drag
// threshold goes to the nearest drag handler, which then keeps it until it lifts, and the press is cancelled.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    // Whether the element takes presses and taps, and whether it takes drags.
    virtual bool HandlesPress() const { return false; }
    virtual bool HandlesDrag() const { return false; }

    virtual void OnPointerDown(PointerEvent&) {}
    virtual void OnPointerUp(PointerEvent&) {}
    // The finger lifted where it went down, without a drag.
    virtual void OnPointerClick(PointerEvent&) {}
    // The press went to a drag handler, or the element's object went away.
    virtual void OnPointerCancel(PointerEvent&) {}
    virtual void OnBeginDrag(PointerEvent&) {}
    virtual void OnDrag(PointerEvent&) {}
    virtual void OnEndDrag(PointerEvent&) {}
};

}  // namespace sw
