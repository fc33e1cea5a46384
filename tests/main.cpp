#include <cstdlib>

#include <gtest/gtest.h>

#include "support/ExpectedErrors.h"
#include "support/GraphicsDriver.h"

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", true);
    setenv("SDL_AUDIODRIVER", "dummy", true);
    testing::InitGoogleTest(&argc, argv);
    sw::FailTestsOnUnexpectedErrors();
    // Brings in the leak checker's list of the graphics driver's own allocations, for every test program.
    [[maybe_unused]] auto* keep = &sw::KeepGraphicsDriverLoaded;
    return RUN_ALL_TESTS();
}
