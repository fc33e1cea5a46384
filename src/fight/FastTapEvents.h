#pragma once

#include "platform/async/Event.h"

namespace sw {

// The events of the fast-tap interlude, the short burst of tapping inside a tow: the tow stops on the first and goes
// on after the last, and the seconds that the taps earn reach its clock through the reward event.
struct FastTapMechanic {
    static inline Event<float> OnAddTimeReward;           // seconds earned by a tap
    static inline Event<> OnFastTapEventPrepareStart;     // the interlude's object was made: its countdown runs
    static inline Event<> OnFastTapEventStart;            // the tapping begins
    static inline Event<> OnFastTapEventPlayerInputStop;  // taps no longer count
    static inline Event<> OnFastTapEventEnd;              // the interlude's fish swam off: the tow goes on
};

}  // namespace sw
