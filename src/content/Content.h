#pragma once

#include "common/AssetKey.h"

namespace sw::content {

// Registers every scene, template, model, picture and sound of the game with the engine, once.
void RegisterAll();

// Connects the content to the running game's online services, once they are up.
void ConnectServices();

// The scene that the game starts in.
AssetReferenceScene FirstScene();

}  // namespace sw::content
