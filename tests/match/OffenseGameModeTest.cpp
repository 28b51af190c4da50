#include "match/WaveModeArena.h"

#include "match/OffenseGameMode.h"
#include "platform/core/Engine.h"

using namespace engine;
using TessarokGame::Difficulty;

/// Offense on the arena: two areas whose plain places are the arena's Normal points; the
/// first has a barrier object and two mutant places, the second is the last.
class OffenseGameModeTest : public WaveModeArena
{
protected:
    OffenseGameMode& Start(Difficulty difficulty, const std::function<void(OffenseGameMode&)>& tune = {})
    {
        return StartMode<OffenseGameMode>(
            3, difficulty,
            [this, tune](OffenseGameMode& mode)
            {
                auto points = m_Spawner->SpawnPoints();
                auto place = [this](const char* name, glm::vec3 at) -> Transform*
                {
                    auto& object = Active().CreateObject(name);
                    object.GetTransform().SetPosition(at);
                    return &object.GetTransform();
                };
                block = &Active().CreateObject("Barrier");
                OffenseGroup first;
                first.offenseBlock = Ref<GameObject>(*block);
                first.enemySpawners = points;
                first.mutantEnemySpawners = {place("MutantA", {12, 0, 12}), place("MutantB", {-12, 0, 12})};
                first.mutantSpawnCount = 10;
                first.mutantHPRate = 0.5f;
                OffenseGroup last;
                last.enemySpawners = points;
                last.zombiesToKill = 5;
                last.zombieHP = 150;
                last.killReward = 12;
                last.clearReward = 300;
                mode.offenseGroup = {first, last};
                if (tune)
                    tune(mode);
            });
    }

    GameObject* block = nullptr;
};

/// The first area: passes over its three places every 15 s, its 10th and 20th spawns mutants at
/// the first of its two mutant places (the plain place is used again by the next spawn), its
/// clear removes the barrier and pays 100; the next area starts 5 s after the player's entry,
/// and clearing the last completes the mission.
TEST_F(OffenseGameModeTest, AreasRunInOrderAndTheLastOneCompletesTheMission)
{
    auto& mode = Start(Difficulty::Standard);
    EXPECT_EQ(hud.texts, std::vector<std::string>{"Push in and clear the area!"});
    EXPECT_EQ(hud.counter, std::make_pair(0, 0));
    RunTo(10.5);
    EXPECT_EQ(hud.counter, std::make_pair(0, 20));
    RunTo(11.7);
    EXPECT_EQ(Alive(), 3);
    RunTo(25.9);
    EXPECT_EQ(Alive(), 3); // the pass interval counts from the end of the last pass
    RunTo(27.2);
    EXPECT_EQ(Alive(), 6);

    while (!mode.allKilled && Elapsed() < 400)
    {
        Frames(1);
        KillAll();
    }
    ASSERT_TRUE(mode.allKilled);
    ASSERT_EQ(spawned.size(), 20u);
    for (std::size_t k = 0; k < spawned.size(); ++k)
    {
        SCOPED_TRACE(k + 1);
        const bool mutant = (k + 1) % 10 == 0;
        EXPECT_EQ(spawned[k].kind != ZombieKind::Plain, mutant);
        if (mutant)
        {
            EXPECT_NEAR(spawned[k].at.x, 12, 0.3); // never the last mutant place
            const std::map<ZombieKind, float> defaults = {{ZombieKind::Brute, 800},
                                                          {ZombieKind::Bomber, 425},
                                                          {ZombieKind::Swat, 200},
                                                          {ZombieKind::Hunter, 250},
                                                          {ZombieKind::Commando, 300}};
            EXPECT_FLOAT_EQ(spawned[k].hp, 0.5f * defaults.at(spawned[k].kind));
        }
        else
        {
            EXPECT_EQ(spawned[k].reward, 10);
        }
    }
    // The fourth pass: the mutant (10th) came first and left its place to the next spawn, so
    // the pass still used all three places.
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(spawned[static_cast<std::size_t>(10 + i)].at.x, -15 + 3 * i, 0.3);

    Ref<GameObject> barrier(*block);
    Seconds(1.05);
    EXPECT_FALSE(barrier) << "the barrier is gone";
    EXPECT_EQ(hud.texts.back(), "Area secured! Move on to the next area.");
    EXPECT_EQ(PointSystem::Instance()->Points(), 100);
    EXPECT_EQ(hud.pointInfos, std::vector<std::string>{"Area cleared +100"});
    EXPECT_EQ(mode.secured, 0);

    // Nothing happens until the player walks in; then 5 s to the next area.
    Seconds(10);
    EXPECT_EQ(mode.progressed, 0);
    EXPECT_EQ(Alive(), 0);
    mode.isInOffensePosition = true;
    const double entered = Elapsed();
    while (hud.texts.back() != "Push in and clear the area!" && Elapsed() < entered + 2)
        Frames(1);
    EXPECT_LE(Elapsed() - entered, 1.0 + 1e-6); // seen at the next second's check
    const double seen = Elapsed();
    while (mode.progressed == 0 && Elapsed() < seen + 10)
        Frames(1);
    EXPECT_NEAR(Elapsed() - seen, 5, 0.05);
    EXPECT_EQ(mode.progressed, 1);
    EXPECT_EQ(mode.secured, 1);
    EXPECT_EQ(hud.counter, std::make_pair(0, 5));
    EXPECT_FLOAT_EQ(m_Spawner->zombieHP, 150);

    spawned.clear();
    while (!mode.Clear() && Elapsed() < 800)
    {
        Frames(1);
        KillAll();
    }
    ASSERT_TRUE(mode.Clear());
    EXPECT_EQ(spawned.size(), 5u);
    for (const Spawned& s : spawned)
        EXPECT_EQ(s.reward, 12);
    EXPECT_EQ(hud.texts.back(), "All areas secured! Mission complete!");
    EXPECT_EQ(hud.completed, 1);
    EXPECT_EQ(mode.secured, 1); // the last area adds nothing
    EXPECT_EQ(mode.Killed(), 25);
    EXPECT_EQ(PointSystem::Instance()->Points(), 100); // no clear reward for the last area
}

/// The difficulty changes the area's record in place when it starts, and the pass interval
/// and the cap with it.
TEST_F(OffenseGameModeTest, TheDifficultyChangesTheAreaWhenItStarts)
{
    struct Case
    {
        Difficulty difficulty;
        int level;
        float speed, maxSpeed, hp;
        int maxAlive, interval;
    };
    for (Case c : {Case{Difficulty::Standard, 20, 2.2f, 5.5f, 100, 25, 15},
                   Case{Difficulty::Hardcore, 0, 6, 5.5f, 100, 40, 8},
                   Case{Difficulty::Insane, 0, 7.2f, 6, 125, 50, 4}})
    {
        SCOPED_TRACE(static_cast<int>(c.difficulty));
        PlayerDataManager::SavedData().level = c.level;
        auto& mode = Start(c.difficulty);
        RunTo(10.5);
        const OffenseGroup& area = mode.offenseGroup[0];
        EXPECT_FLOAT_EQ(area.zombieSpeed, c.speed);
        EXPECT_FLOAT_EQ(area.zombieMaxSpeed, c.maxSpeed);
        EXPECT_FLOAT_EQ(area.zombieHP, c.hp);
        EXPECT_FLOAT_EQ(m_Spawner->zombieSpeed, c.speed);
        EXPECT_FLOAT_EQ(m_Spawner->zombieHP, c.hp);
        EXPECT_EQ(mode.maxZombieSpawns, c.maxAlive);
        EXPECT_EQ(mode.respawnDuration, c.interval);
        TearDown();
        SetUp();
        spawned.clear();
        hud = {};
    }
}

TEST_F(OffenseGameModeTest, RewardAndIntervalFigures)
{
    EXPECT_EQ(OffenseGameMode::RespawnDuration(5, Difficulty::Hardcore), 3);
    EXPECT_EQ(OffenseGameMode::RespawnDuration(15, Difficulty::Hardcore), 8);
    EXPECT_EQ(OffenseGameMode::RespawnDuration(15, Difficulty::Insane), 4);
    EXPECT_EQ(OffenseGameMode::RespawnDuration(8, Difficulty::Insane), 3);
    EXPECT_EQ(OffenseGameMode::RespawnDuration(15, Difficulty::Standard), 15);
    EXPECT_EQ(OffenseGameMode::ClearReward(100, Difficulty::Standard), 100);
    EXPECT_EQ(OffenseGameMode::ClearReward(100, Difficulty::Hardcore), 200);
    EXPECT_EQ(OffenseGameMode::ClearReward(100, Difficulty::Insane), 250);
    EXPECT_EQ(OffenseGameMode::MutantReward(ZombieKind::Brute, 2, "Brute"), 103);
    EXPECT_EQ(OffenseGameMode::MutantReward(ZombieKind::Swat, 5, "SWAT"), 37);
    EXPECT_THROW(OffenseGameMode::MutantReward(ZombieKind::Plain, 0, "Zombie1"), engine::Exception);
}

/// Clearing an area on Insane pays 100 + 150 and says so.
TEST_F(OffenseGameModeTest, AnInsaneClearPaysTwoAndAHalfTimes)
{
    auto& mode = Start(Difficulty::Insane, [](OffenseGameMode& m) { m.offenseGroup[0].zombiesToKill = 3; });
    while (!mode.allKilled && Elapsed() < 200)
    {
        Frames(1);
        KillAll();
    }
    Seconds(1.05);
    EXPECT_EQ(PointSystem::Instance()->Points(), 250);
    EXPECT_EQ(hud.pointInfos, std::vector<std::string>{"Area cleared +250"});
}
