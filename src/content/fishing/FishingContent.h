#pragma once

namespace sw::content {

struct LevelScene;

// The fishing loop's part of every level: the states controller, the cast with its flight, the line, the float
// with its bite and its looks, the catch records, and the cast and strike controls of the HUD; also the fishing
// notification and the effects on the water round the float.
void RegisterFishingContent();

// What the furnisher adds to a level; the registration hands it to the level builder.
void FurnishFishing(LevelScene& level);

}  // namespace sw::content
