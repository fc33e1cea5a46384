#pragma once

#include "common/AssetKey.h"
#include "platform/math/Math.h"
#include "platform/scene/Ref.h"

namespace sw {
class MapSO;
class Object;
}  // namespace sw

namespace sw::content {

// The walking angler that a level is played through: the body with its controller, look and water check, the head
// with the camera and the rod hand, and the level's interface canvas with the walk joystick.
struct AnglerRig {
    Ref<Object> player;       // tag "Player"
    Ref<Object> castingData;  // "CastingData", under the player
    Ref<Object> rodHand;      // tag "RodHand"
    Ref<Object> camera;       // tag "MainCamera"
    Ref<Object> hud;          // outside the level's root
};

// Makes the angler standing at a place under the level's root, and the interface canvas beside it; the ambience
// loops while the level is shown.
AnglerRig BuildAnglerRig(Object& root, const MapSO& map, Vec3 position, Quat rotation, const SoundEvent& ambience);

}  // namespace sw::content
