#include "dev/Autoplay.h"

#include "profile/WeaponNames.h"

#include <gtest/gtest.h>

/// The shooting range played by the bot through the real game with no devices, with the weapon
/// the armory would send: it kills what comes down the lanes, buys its rounds at the crates and
/// logs no error; without a weapon the range sends it back to the menu.
namespace
{
AutoplayResult Range(const std::string& weapon, double seconds, bool touch = false)
{
    AutoplayOptions options;
    options.scene = "ShootingRange";
    options.seconds = seconds;
    options.seed = 5;
    options.touch = touch;
    options.weapon = weapon;
    return PlayAutoplay(options);
}
} // namespace

TEST(RangePlay, AGunAndABladeKillAtTheRange)
{
    struct Case
    {
        const char* weapon;
        bool touch;
    };
    // A gun with fingers and a blade with keys and the mouse (the arsenal test drives every
    // weapon; this is the whole game around one).
    for (const Case c : {Case{"SG500", true}, Case{"M9Knife", false}})
    {
        SCOPED_TRACE(c.weapon);
        AutoplayResult run = Range(c.weapon, 35, c.touch);
        EXPECT_EQ(run.errors, 0);
        EXPECT_EQ(run.endScene, "ShootingRange");
        EXPECT_GT(run.kills, 0);
    }
}

TEST(RangePlay, WithoutAWeaponTheRangeSendsThePlayerBackToTheMenu)
{
    AutoplayResult run = Range("", 5);
    EXPECT_EQ(run.errors, 0);
    EXPECT_NE(run.endScene, "ShootingRange");
}

// Every weapon that the armory can send, with keys and the mouse: the range takes it into the
// hand and the bot kills with it.
class RangeWeapon : public testing::TestWithParam<std::string_view>
{
};

TEST_P(RangeWeapon, TheBotKillsWithIt)
{
    AutoplayResult run = Range(std::string(GetParam()), 30);
    EXPECT_EQ(run.errors, 0);
    EXPECT_EQ(run.endScene, "ShootingRange");
    EXPECT_GT(run.kills, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryArmoryWeapon, RangeWeapon, testing::ValuesIn(WeaponNames::ProfileWeapons()),
                         [](const testing::TestParamInfo<std::string_view>& info)
                         { return std::string(info.param); });
