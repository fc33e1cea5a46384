#pragma once

#include "platform/async/Task.h"

namespace sw {

struct NavigationTabGroupSO;

// Whether every page of a group can be made: a group whose pages the game does not have yet opens nothing.
bool CanOpenTabGroup(const NavigationTabGroupSO* group);

// Opens a tab group as the menu's tab bar on one of its tabs, without custom sorting; nothing for no group, or for a
// group with a page the game does not have.
Task<> OpenTabGroup(const NavigationTabGroupSO* group, int tab);

}  // namespace sw
