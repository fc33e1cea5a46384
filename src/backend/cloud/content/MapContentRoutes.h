#pragma once

#include <filesystem>
#include <vector>

namespace sw::backend {

class Router;
struct Context;

// Map content: the bundle files that lie in the given folders (the data directory's maps/ first, then
// assets/backend/maps/), each with its size and SHA-256, downloadable whole or by byte ranges.
void AddMapContentRoutes(Router& router, Context& context, std::vector<std::filesystem::path> folders);

}  // namespace sw::backend
