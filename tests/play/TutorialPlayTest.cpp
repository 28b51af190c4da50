#include "dev/Autoplay.h"

#include <gtest/gtest.h>

/// The tutorial played through by the bot on input alone, with keys and the mouse and with
/// fingers: every fight, the gun from the locker, the walk to the end pad, and back in the menu
/// with no error logged.
TEST(TutorialPlay, TheBotFinishesTheTutorialWithKeysAndWithFingers)
{
    for (bool touch : {false, true})
    {
        SCOPED_TRACE(touch ? "touch" : "keys");
        AutoplayOptions options;
        options.scene = "Tutorial";
        options.seconds = 600;
        options.seed = 5;
        options.touch = touch;
        options.invulnerable = true;
        AutoplayResult run = PlayAutoplay(options);
        EXPECT_EQ(run.errors, 0);
        EXPECT_EQ(run.endScene, "Main");
        EXPECT_EQ(run.kills, 9);
        EXPECT_EQ(run.gunsBought, 1);
    }
}
