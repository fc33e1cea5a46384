#pragma once

#include <string>
#include <vector>

#include "platform/scene/SceneManager.h"

namespace sw {

// A scene that no road of the game leads to: a bench for tuning a mechanic, a viewer, or a prototype. The game and
// the driver open one by its key with --scene, and --scene list names them all.
struct WorkshopScene {
    AssetReferenceScene key;
    std::string description;  // one line
    SceneBuilder build;
};

// The workshop's scenes, in the order that the list shows them. A scene joins by one line of this table.
const std::vector<WorkshopScene>& WorkshopScenes();

// Registers them with the scene manager, once.
void RegisterWorkshopScenes();

// The list that --scene list prints: one line a scene, its key and its description.
std::string DescribeWorkshopScenes();

}  // namespace sw
