#include "match/WaveModeArena.h"

#include "match/DefenseGameMode.h"

using namespace engine;
using TessarokGame::Difficulty;

class DefenseGameModeTest : public WaveModeArena
{
};

/// 600 kills on Standard with ten Normal points, every zombie shot as it comes: passes over the
/// points in order, a mutant every thirtieth spawn that leaves its pass's point to the next
/// spawn, an upgrade every twentieth spawn, the interval down to 1 s, then the mission's end.
TEST_F(DefenseGameModeTest, SixHundredKillsInPassesWithMutantsAndUpgrades)
{
    auto& mode = StartMode<DefenseGameMode>(10, Difficulty::Standard);
    EXPECT_EQ(hud.texts, std::vector<std::string>{"They're coming! Hold the entry points!"});
    EXPECT_TRUE(hud.blinking);
    EXPECT_EQ(hud.counter, std::make_pair(0, 600));
    RunTo(10.5);
    EXPECT_FALSE(hud.blinking);
    EXPECT_EQ(hud.texts.back(), "Entry points holding: 0/0"); // no entry areas in the arena
    EXPECT_EQ(Alive(), 0);
    RunTo(11.05);
    EXPECT_EQ(Alive(), 1); // the first pass starts one tick in

    while (!mode.Clear() && Elapsed() < 2000)
    {
        Frames(1);
        KillAll();
    }
    ASSERT_TRUE(mode.Clear());
    EXPECT_EQ(mode.Killed(), 600);
    EXPECT_EQ(mode.totalSpawned, 600);
    EXPECT_EQ(hud.texts.back(), "Defense successful! Mission complete!");
    EXPECT_EQ(hud.completed, 1);
    EXPECT_EQ(hud.counter, std::make_pair(0, 0));
    RunTo(Elapsed() + 30, true);
    EXPECT_EQ(mode.totalSpawned, 600);
    EXPECT_EQ(hud.completed, 1);

    ASSERT_EQ(spawned.size(), 600u);
    const std::map<ZombieKind, float> halfHP = {{ZombieKind::Brute, 400},
                                                {ZombieKind::Bomber, 212.5f},
                                                {ZombieKind::Swat, 100},
                                                {ZombieKind::Hunter, 125},
                                                {ZombieKind::Commando, 150}};
    const std::map<ZombieKind, std::pair<int, int>> mutantReward = {{ZombieKind::Brute, {100, 4}},
                                                                    {ZombieKind::Bomber, {75, 3}},
                                                                    {ZombieKind::Swat, {30, 2}},
                                                                    {ZombieKind::Hunter, {45, 2}},
                                                                    {ZombieKind::Commando, {70, 2}}};
    int mutants = 0;
    for (std::size_t k = 0; k < spawned.size(); ++k)
    {
        SCOPED_TRACE(k + 1);
        const Spawned& s = spawned[k];
        const int upgrades = static_cast<int>(k / 20);
        const bool mutant = (k + 1) % 30 == 0;
        EXPECT_EQ(s.kind != ZombieKind::Plain, mutant);
        if (!mutant)
        {
            EXPECT_EQ(s.reward, 10 + upgrades);
            EXPECT_FLOAT_EQ(s.hp, 100 + 2.5f * static_cast<float>(upgrades));
            continue;
        }
        ++mutants;
        EXPECT_FLOAT_EQ(s.hp, halfHP.at(s.kind));
        const auto [base, rate] = mutantReward.at(s.kind);
        EXPECT_EQ(s.reward, base + rate * upgrades);
        EXPECT_NEAR(s.at.x, 15, 0.3); // the Mutant point
    }
    EXPECT_EQ(mutants, 20);

    // Passes: runs of spawns a fraction of a second apart. Each one but the last uses the ten
    // Normal points once, in order, whether or not a mutant came in between.
    std::vector<std::vector<const Spawned*>> passes;
    for (std::size_t k = 0; k < spawned.size(); ++k)
    {
        if (k == 0 || spawned[k].time - spawned[k - 1].time > 0.5)
            passes.emplace_back();
        passes.back().push_back(&spawned[k]);
    }
    ASSERT_GT(passes.size(), 2u);
    for (std::size_t p = 0; p + 1 < passes.size(); ++p)
    {
        SCOPED_TRACE(p);
        std::vector<float> xs;
        for (const Spawned* s : passes[p])
            if (s->kind == ZombieKind::Plain)
                xs.push_back(s->at.x);
        ASSERT_EQ(xs.size(), 10u);
        for (int i = 0; i < 10; ++i)
            EXPECT_NEAR(xs[static_cast<std::size_t>(i)], -15.0f + 3.0f * static_cast<float>(i), 0.3);
    }
    // The interval drops by a tick every 20 spawns, to 1 s after 300, and stays there.
    EXPECT_EQ(mode.respawnDuration, 1);
    EXPECT_EQ(mode.zombiesUpgraded, 30);
    EXPECT_FLOAT_EQ(m_Spawner->zombieSpeed, 2 + 30 * 0.125f);
    const double firstGap = passes[1].front()->time - passes[0].back()->time;
    const double lastGap = passes.back().front()->time - passes[passes.size() - 2].back()->time;
    EXPECT_NEAR(firstGap, 16, 0.3);
    EXPECT_NEAR(lastGap, 1, 0.3);
}

/// The difficulty sets the growth and the caps; a plain zombie spawned after three upgrades
/// pays 13 on Standard, 18 + 4 on Hardcore and 23 + 11 on Insane.
TEST_F(DefenseGameModeTest, TheDifficultySetsTheGrowthAndTheRewards)
{
    struct Case
    {
        Difficulty difficulty;
        int maxAlive, interval;
        float speed, hp, maxSpeed;
        int rewardAfterThreeUpgrades;
    };
    for (Case c : {Case{Difficulty::Standard, 25, 16, 2, 100, 5, 13},
                   Case{Difficulty::Hardcore, 40, 10, 4, 100, 5, 22},
                   Case{Difficulty::Insane, 50, 10, 4, 125, 6.25f, 34}})
    {
        SCOPED_TRACE(static_cast<int>(c.difficulty));
        auto& mode = StartMode<DefenseGameMode>(10, c.difficulty);
        RunTo(10.5);
        EXPECT_EQ(mode.maxZombieSpawns, c.maxAlive);
        EXPECT_EQ(mode.respawnDuration, c.interval);
        EXPECT_FLOAT_EQ(m_Spawner->zombieSpeed, c.speed);
        EXPECT_FLOAT_EQ(m_Spawner->zombieHP, c.hp);
        EXPECT_FLOAT_EQ(m_Spawner->zombieMaxSpeed, c.maxSpeed);
        while (spawned.size() < 61 && Elapsed() < 400)
        {
            Frames(1);
            KillAll();
        }
        ASSERT_GE(spawned.size(), 61u);
        EXPECT_EQ(spawned[60].reward, c.rewardAfterThreeUpgrades);
        TearDown();
        SetUp();
        spawned.clear();
        hud = {};
    }
}

/// With every zombie spawned no more come, however few are dead; the routine waits for the
/// last kill, which completes the mission at once.
TEST_F(DefenseGameModeTest, OnceAllAreSpawnedTheModeWaitsForTheLastKill)
{
    auto& mode =
        StartMode<DefenseGameMode>(10, Difficulty::Standard, [](DefenseGameMode& m) { m.zombiesToKill = 8; });
    RunTo(60);
    EXPECT_EQ(Alive(), 8);
    EXPECT_EQ(mode.totalSpawned, 8);
    EXPECT_EQ(hud.counter, std::make_pair(8, 8));
    EXPECT_FALSE(mode.Clear());
    KillAll();
    Frames(1);
    EXPECT_TRUE(mode.Clear());
    EXPECT_EQ(mode.Killed(), 8);
    EXPECT_EQ(hud.completed, 1);
    RunTo(120);
    EXPECT_EQ(mode.totalSpawned, 8);
}

TEST_F(DefenseGameModeTest, MutantFigures)
{
    EXPECT_FLOAT_EQ(DefenseGameMode::MutantHP(ZombieKind::Bomber, "Bomber"), 212.5f);
    EXPECT_EQ(DefenseGameMode::MutantReward(ZombieKind::Brute, 5, "Brute"), 120);
    EXPECT_EQ(DefenseGameMode::MutantReward(ZombieKind::Commando, 1, "Commando"), 72);
    EXPECT_THROW(DefenseGameMode::MutantHP(ZombieKind::Plain, "Zombie1"), engine::Exception);
}

/// A pass spawns nothing at a point while the cap on the living is reached, and the growth per
/// upgrade rises with the player's level: b = 0.125 + 0.125 x 0.005 x level.
TEST_F(DefenseGameModeTest, TheCapHoldsAPassAndTheLevelRaisesTheGrowth)
{
    PlayerDataManager::SavedData().level = 20;
    auto& mode = StartMode<DefenseGameMode>(10, Difficulty::Standard,
                                            [](DefenseGameMode& m) { m.maxZombieSpawns = 3; });
    RunTo(60);
    EXPECT_EQ(Alive(), 3);
    EXPECT_EQ(mode.totalSpawned, 3);
    while (mode.zombiesUpgraded < 1 && Elapsed() < 600)
    {
        Frames(1);
        KillAll();
    }
    ASSERT_EQ(mode.zombiesUpgraded, 1);
    EXPECT_FLOAT_EQ(m_Spawner->zombieSpeed, 2 + 0.1375f);
    EXPECT_FLOAT_EQ(m_Spawner->zombieMaxSpeed, 5 + 0.1375f);
}
