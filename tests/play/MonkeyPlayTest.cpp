#include "dev/Autoplay.h"

#include <gtest/gtest.h>

/// The monkey: random taps, drags, keys, back presses, resizes and focus changes from the menu
/// on, through whatever scenes follow, with the mouse and with fingers. Nothing it does may
/// raise an error (cash below 0 is logged as one).
TEST(MonkeyPlay, RandomInputThroughTheWholeGameRaisesNoError)
{
    struct Case
    {
        std::uint64_t seed;
        bool touch;
    };
    for (const Case c : {Case{3, false}, Case{4, true}, Case{7, false}})
    {
        SCOPED_TRACE(testing::Message()
                     << "seed " << c.seed << (c.touch ? " with fingers" : " with the mouse"));
        AutoplayOptions options;
        options.scene = "Main";
        options.seconds = 300;
        options.seed = c.seed;
        options.touch = c.touch;
        options.monkey = true;
        AutoplayResult run = PlayAutoplay(options);
        EXPECT_EQ(run.errors, 0);
        EXPECT_GE(run.gameSeconds, 300 - 1e-6);
    }
}
