#pragma once

#include <functional>
#include <string>

#include "platform/scene/Scene.h"
#include "platform/ui/Kit.h"

namespace sw::content {

// The workshop's scenes. Each builds itself whole: its camera, its backdrop and its controls.
void BuildTowingBench(Scene& scene);
void BuildFishViewer(Scene& scene);
void BuildPrototypes(Scene& scene);
void BuildDeveloperTools(Scene& scene);
void BuildDeveloperUnderwater(Scene& scene);
void BuildUnderwaterChecks(Scene& scene);

// Pieces the workshop's scenes share: a calm lake under a day sky seen from the shore, with its camera, and a
// button of the round style showing an icon.
void BuildLakeBackdrop(bool withCamera = true);
ui::Element WorkshopIconButton(std::string name, Sprite icon, std::function<void()> onTap);

}  // namespace sw::content
