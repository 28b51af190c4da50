/*
 * Checks that errors are counted and warnings are not, resetting the shared counters before and
 * after the test.
 */
#include "platform/core/Log.h"

#include <gtest/gtest.h>

TEST(Log, CountsErrors)
{
    engine::Log::SetConsoleLevel(engine::Log::Level::Error);
    engine::Log::ResetCounters();
    engine::Log::Warning("not counted");
    engine::Log::Error("counted {}", 1);
    EXPECT_EQ(engine::Log::ErrorCount(), 1);
    EXPECT_EQ(engine::Log::LastError(), "counted 1");
    engine::Log::ResetCounters();
}
