#include "platform/core/Log.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Tests provoke errors on purpose; they read the counters instead of the console.
    engine::Log::SetConsoleLevel(engine::Log::Level::Error);
    return RUN_ALL_TESTS();
}
