/*
 * Keeps the furnishers in one list that is created on first use, so adding works even while other
 * files' globals are initialised.
 */
#include "content/level/LevelScene.h"

#include <vector>

namespace sw::content {
namespace {

std::vector<LevelFurnisher>& Furnishers() {
    static std::vector<LevelFurnisher> furnishers;
    return furnishers;
}

}  // namespace

void AddLevelFurnisher(LevelFurnisher furnisher) { Furnishers().push_back(std::move(furnisher)); }

void FurnishLevel(LevelScene& level) {
    for (const LevelFurnisher& furnish : Furnishers()) furnish(level);
}

}  // namespace sw::content
