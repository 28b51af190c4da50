#include "dev/Bench.h"

#include <gtest/gtest.h>

/// The bench's match: the crowd is kept at its size while the player kills from it, the player
/// lives through the measured time however many blows land together, and every figure is
/// taken (the frames, the load and the menu's time, the memory) with no error logged.
TEST(BenchPlay, TheCrowdStaysAtItsSizeAndThePlayerLivesThroughTheMeasure)
{
    BenchOptions options;
    options.zombies = 40;
    options.seconds = 10;
    BenchResult run = PlayBench(options);
    EXPECT_EQ(run.errors, 0);
    EXPECT_EQ(run.zombies, 40);
    EXPECT_EQ(run.zombiesMin, 40);
    EXPECT_GT(run.kills, 0);
    EXPECT_GT(run.frameMsMean, 0);
    EXPECT_GT(run.menuMs, 0);
    EXPECT_GT(run.loadMs, 0);
    EXPECT_GT(run.rssMb, 0);
}
