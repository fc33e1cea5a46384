/*
 * Registers the table's scenes with the scene manager and formats them as an aligned list.
 */
#include "workshop/WorkshopScenes.h"

#include <fmt/format.h>

namespace sw {

void RegisterWorkshopScenes() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    for (const WorkshopScene& scene : WorkshopScenes()) SceneManager::Register(scene.key, scene.build);
}

std::string DescribeWorkshopScenes() {
    std::size_t width = 0;
    // The longest key sets the column: with keys of 3 and 6 letters, the shorter is padded by 3.
    for (const WorkshopScene& scene : WorkshopScenes()) width = std::max(width, scene.key.key.size());
    std::string list;
    for (const WorkshopScene& scene : WorkshopScenes()) {
        list += fmt::format("{:<{}}  {}\n", scene.key.key, width, scene.description);
    }
    return list;
}

}  // namespace sw
