#pragma once

#include "common/AssetKey.h"

namespace sw::content {

// Registers every scene, template, model, picture and sound of the game with the engine, once.
void RegisterAll();

// The scene that the game starts in.
AssetReferenceScene FirstScene();

}  // namespace sw::content
