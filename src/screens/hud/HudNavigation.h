#pragma once

#include "platform/async/Task.h"

namespace sw {

struct NavigationTabGroupSO;

// Plays the interface click, when the game has sound.
void PlayInterfaceClick();

// Opens a tab group as the menu's tab bar on one of its tabs, without custom sorting; nothing for no group.
Task<> OpenTabGroup(NavigationTabGroupSO* group, int tab);

}  // namespace sw
