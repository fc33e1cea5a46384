#pragma once

#include <filesystem>
#include <string>

#include "platform/async/Task.h"

namespace sw::content {

// The maps that are not shipped with the game come from the backend, one bundle a map ("NAME.bundle") that holds
// its landform. Once the player has signed in, the backend's list of bundles is read, and every scene of a listed
// map (day, night, shallow and deep, and its download key) waits for that map's bundle.
namespace MapDownloads {

inline constexpr const char* kLandformFile = "landform.yaml";

std::string BundleName(const std::string& mapName);

// Follows the sign-ins of the running game's cloud client.
void Connect();
// Reads the backend's list of bundles and ties each listed map's scenes to its bundle.
Task<> Sync();

// A map's landform: in its bundle once that is downloaded, else the one shipped with the game.
std::filesystem::path LandformFile(const std::string& mapName);

}  // namespace MapDownloads
}  // namespace sw::content
