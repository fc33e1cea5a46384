#pragma once

#include <string>

#include "platform/math/Math.h"

namespace sw {

class Runtime;

// The size of the screen from an option written WxH, at least 320x240; throws std::invalid_argument otherwise.
Vec2i ReadScreenSize(const std::string& text);

// Readies the game in a running runtime: registers its content, reads its data, connects its services to the backend
// at that address (whose credentials are kept under its name), and loads its first scene, or the one asked for by key.
void StartGame(Runtime& runtime, const std::string& serverUrl, const std::string& serverName, const std::string& scene);

}  // namespace sw
