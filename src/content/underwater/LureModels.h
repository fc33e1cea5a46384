#pragma once

#include <string>
#include <vector>

#include "platform/math/Color.h"

namespace sw {
class Object;
class TwitchBaitGroup;
}  // namespace sw

namespace sw::content {

// A family of lures under water: the model that every bait of the family swims as, and the paint of each bait.
struct LureGroupLook {
    std::string groupName;  // the lure's category; "Twitch" swims its own way
    enum class Shape { Minnow, Crank, Spinner, Spoon, Shad } shape = Shape::Minnow;
    struct Paint {
        std::string bait;  // the bait asset, "equipment/baits/groups/NAME"
        Color back, belly, accent;
    };
    std::vector<Paint> paints;  // the first serves any bait that is not listed
};

const std::vector<LureGroupLook>& LureGroupLooks();

// Builds one group's model under the lure's root, inactive until its bait is chosen: it carries the group, its
// paints and the animator of its swimming, with floats "xAxis", "yAxis" and "blendTreeSpeed" and the state
// "FishFirstAttackRight" for the jolt of the fish's first pass. The lure lies along +z, nose forward.
TwitchBaitGroup& BuildLureGroup(const LureGroupLook& look, Object& parent);

}  // namespace sw::content
