#pragma once

#include "platform/scene/Ref.h"

namespace sw {
class Object;
class ReelMechanic;
}  // namespace sw

namespace sw::content {

// The controls of the stage under water, made into the scene being built.
struct UnderwaterHud {
    Ref<Object> reelMechanicUI;  // the reel check, shown at the stage's set-up
    Ref<ReelMechanic> reelMechanic;
    Ref<Object> countdown;  // shown after the fish's first pass
    Ref<Object> jamSlider;  // shown at the strike
};

// The reel check (gauge with its target zone, progress bar, reel button), its countdown and the strike slider.
UnderwaterHud BuildUnderwaterHud(bool deep);

// The hint screen of a first dive: how the reel, the zone and the strike work.
Object& BuildSpinningTutorial(Object* parent);

}  // namespace sw::content
