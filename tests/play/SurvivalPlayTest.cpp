#include "dev/Autoplay.h"

#include "foundation/Encryptor.h"
#include "foundation/GameConfig.h"
#include "profile/ProfileStore.h"

#include <gtest/gtest.h>

#include <filesystem>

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

// With guns bought in the armory and a cheap one in hand, the bot buys a better one at a locker
// in the match and rounds at a crate, walking to them between the fights.
TEST(SurvivalPlay, WithGunsInTheArmoryTheBotBuysABetterGunAndRounds)
{
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("tessarok-survival-shopping-" + std::to_string(::getpid()));
    std::filesystem::create_directories(data);
    {
        Encryptor::SetPassPhrase(
            GameConfig::Load(std::filesystem::path(TESSAROK_CONTENT_DIR) / "config.json").passPhrase);
        ProfileStore store(data / std::string(ProfileStore::FileName));
        store.CreateNewSaveFile();
        for (Weapon& weapon : ProfileStore::SavedData().weapons)
            if (weapon.WeaponName == "Glock17" || weapon.WeaponName == "MP40")
                weapon.Owned = true;
        // Cheap guns in hand, so that the first hundred points buy something better.
        ProfileStore::SavedData().equipment.primaryWeapon = "PPK";
        ASSERT_TRUE(store.Save());
        ProfileStore::ResetSavedData();
    }
    AutoplayOptions options;
    options.scene = "sv_island";
    // Points come at about one a second, a better gun is bought before rounds, and rounds only
    // once both guns run low: twenty-five minutes.
    options.seconds = 1500;
    options.seed = 3;
    options.invulnerable = true;
    options.dataDir = data.string();
    AutoplayResult run = PlayAutoplay(options);
    std::filesystem::remove_all(data);
    EXPECT_EQ(run.errors, 0);
    EXPECT_GE(run.gunsBought, 1);
    EXPECT_GE(run.ammoBought, 1);
}
