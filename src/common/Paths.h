#pragma once

#include <filesystem>
#include <string>

namespace sw {

// The folder of the shipped assets, found from the place of the running program.
std::filesystem::path AssetsDirectory();

// Where a user's saves live unless they choose another place.
std::filesystem::path DefaultDataDirectory();

// The whole content of a file. Throws, naming the file, when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);

}  // namespace sw
