#pragma once

#include <functional>

#include "core/data/FishingTypes.h"

namespace sw {
class Camera;
class MapSO;
class Object;
class Scene;
}  // namespace sw

namespace sw::content {

// What the level builder has made of a map's scene when it hands it on to be furnished: the land, the water and the
// angler stand; each folder of the game adds its own part (the fishing rig, the fight, the screens of the road).
struct LevelScene {
    Scene& scene;
    const MapSO& map;
    TimeOfDay timeOfDay;
    Object& root;         // "ROOT": the whole level above water, switched off during a dive
    Object& player;       // tag "Player": the walking angler, with the child "CastingData"
    Object& castingData;  // where a cast leaves the rod
    Object& rodHand;      // tag "RodHand": the arms, rod and reel hang here, in front of the camera
    Object& camera;       // tag "MainCamera"
    Object& hud;          // the level's interface canvas; lives outside "ROOT" so that it works under water
};

// Adds one part to every level that is built from now on. Parts run in the order they were added, after the land,
// water and angler exist, and before the scene's first frame.
using LevelFurnisher = std::function<void(LevelScene&)>;
void AddLevelFurnisher(LevelFurnisher furnisher);

// Runs every furnisher on a freshly built level.
void FurnishLevel(LevelScene& level);

}  // namespace sw::content
