#pragma once

#include <string>

namespace sw {

class Runtime;

// Readies the game in a running runtime: registers its content, reads its data, connects its services to the backend
// at that address (whose credentials are kept under its name), and loads its first scene, or the one asked for by key.
void StartGame(Runtime& runtime, const std::string& serverUrl, const std::string& serverName, const std::string& scene);

}  // namespace sw
