#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    // The tests run with no display or sound card; a test that wants one sets it up itself.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ::testing::InitGoogleTest(&argc, argv);
    // Tests provoke errors on purpose; they read the counters instead of the console.
    engine::Log::SetConsoleLevel(engine::Log::Level::Error);
    return RUN_ALL_TESTS();
}
