#pragma once

#include "common/AssetKey.h"

namespace sw {
class Object;
}

namespace sw::content {

// The angler's arms holding the rod and reel, seen in the first-person view.
inline const AssetReference kAnglerArms{"player/angler-arms"};

// Builds the arms, rod and reel under a parent (the level's rod hand). Its animator takes the bools "idle",
// "isWin", "fishHold" and "isCasting"; the rod's tip is the child "RodEnd".
Object& BuildAnglerArms(Object* parent);

// Registers the template, and hangs the arms under the rod hand of every level.
void RegisterAnglerArms();

}  // namespace sw::content
