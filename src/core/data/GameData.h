#pragma once

#include "platform/data/DataLibrary.h"

namespace sw {

// The game's data assets: where each kind lives under assets/data, and the loading of them all.
//
//     fishing-data                  the fishing hub          fish/NAME       a species
//     fish-list, fish-weight-ranges                           maps/NAME       a map
//     world-map                     the maps in order        scenes/NAME     a scene; scenes/levels/NAME a level
//     equipment/KIND/NAME           a part (rods, lines, reels, hooks, floats, boats, lures, baits/single,
//                                   baits/groups, bonuses, pages, pages/lures)
//     equipment/catalog             every part               equipment/player  the player's equipment
//     player, avatars, chests, currencies/NAME, reward-icons, settings/web-links, settings/ServerSettings
//     competitions-data             every competition        competitions/NAME  a competition
namespace GameData {

void RegisterKinds(DataLibrary& library);
// Registers, reads and checks every file, then sets the live state of the assets to its start. Throws DataError.
void Load(DataLibrary& library);

}  // namespace GameData
}  // namespace sw
