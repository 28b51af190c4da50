#include "dev/Autoplay.h"

#include <gtest/gtest.h>

/// Whole matches on the island played by the bot through the real game with no devices: it must
/// fight (kills, waves), log no error, and repeat exactly for one seed.
namespace
{
AutoplayResult Play(std::uint64_t seed, bool touch = false, const char* difficulty = "standard")
{
    AutoplayOptions options;
    options.scene = "sv_island";
    options.seconds = 70;
    options.seed = seed;
    options.touch = touch;
    options.difficulty = difficulty;
    return PlayAutoplay(options);
}
} // namespace

TEST(SurvivalPlay, TheBotFightsTheFirstWaveWithKeysAndMouseAndTheSameSeedRepeats)
{
    AutoplayResult first = Play(11);
    EXPECT_EQ(first.errors, 0);
    EXPECT_GE(first.wave, 1);
    EXPECT_GT(first.kills, 0);
    EXPECT_GT(first.gameSeconds, 30);

    AutoplayResult again = Play(11);
    EXPECT_EQ(again.stateHash, first.stateHash);
    EXPECT_EQ(again.kills, first.kills);

    AutoplayResult other = Play(12);
    EXPECT_NE(other.stateHash, first.stateHash);
}

TEST(SurvivalPlay, TheBotFightsWithThreeFingersOnHardcore)
{
    AutoplayResult run = Play(13, true, "hardcore");
    EXPECT_EQ(run.errors, 0);
    EXPECT_GE(run.wave, 1);
    EXPECT_GT(run.kills, 0);
}
