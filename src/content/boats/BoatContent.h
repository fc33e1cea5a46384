#pragma once

namespace sw::content {

// The player's boat in every level: the physics boat with its four models, a boarding point at each jetty with the
// moored boat and its controls, landing markers, and the drive controls on the level's interface.
void RegisterBoatContent();

}  // namespace sw::content
