#include <cstdlib>

#include <gtest/gtest.h>

#include "support/ExpectedErrors.h"

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", true);
    setenv("SDL_AUDIODRIVER", "dummy", true);
    testing::InitGoogleTest(&argc, argv);
    sw::FailTestsOnUnexpectedErrors();
    return RUN_ALL_TESTS();
}
