#include "screens/hud/HudNavigation.h"

#include "platform/audio/AudioSystem.h"

namespace sw {

void PlayInterfaceClick() {
    if (AudioSystem::Running()) Audio().PlayClick();
}

Task<> OpenTabGroup(NavigationTabGroupSO* group, int tab) {
    (void)group;
    (void)tab;
    co_return;
}

}  // namespace sw
