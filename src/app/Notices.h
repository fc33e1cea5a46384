#pragma once

namespace sw {

// Tells the player, once at start, that the save of this device could not be read and was set aside.
void ShowSaveSetAsideNotice();

}  // namespace sw
