#pragma once

#include <string>
#include <vector>

#include "content/level/LevelScene.h"
#include "platform/math/Color.h"
#include "platform/math/Math.h"

namespace sw::content {

struct Landform;
struct Lighting;

// Builds the level scenes of the maps from their data: the map's asset and its landform file. Each map gets a day
// and a night scene, "levels/NAME/day" and "levels/NAME/night".
namespace LevelBuilder {

// Physics layers of the level besides the water's.
inline constexpr int kPlayerLayer = 8;
inline constexpr int kShoreLayer = 9;  // the invisible wall at the water's edge

// Registers the day and night scenes of a map: its asset "maps/NAME" and its landform "assets/maps/NAME.yaml".
void RegisterMap(const std::string& name);
// Every map that has a landform, and follows the downloads of those that the backend holds.
void RegisterAll();
void ConnectDownloads();
// The names of the maps, in the order of their ids.
const std::vector<std::string>& MapNames();

// The colour of the ground at a place of a landform, by its height above the water and its steepness.
Color GroundColour(const Landform& land, const Lighting& light, Vec2 place, float height, float steep);

// Builds a level into the scene being loaded and furnishes it.
void Build(Scene& scene, const MapSO& map, const Landform& landform, TimeOfDay timeOfDay);

}  // namespace LevelBuilder
}  // namespace sw::content
