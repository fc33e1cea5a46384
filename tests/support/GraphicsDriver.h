#pragma once

namespace sw {

// Keeps the system's OpenGL driver loaded once a window has opened, so that the leak checker can name (and pass over)
// the allocations it keeps for the life of the process. Test programs that open windows call it after the first one.
void KeepGraphicsDriverLoaded();

}  // namespace sw
