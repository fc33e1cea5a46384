#pragma once

#include <string>

namespace sw {

class Runtime;

// Readies the game in a running runtime: registers its content, reads its data, and loads its first scene (or the one
// asked for by key). The backend's address is where its services are.
void StartGame(Runtime& runtime, const std::string& serverUrl, const std::string& scene);

}  // namespace sw
