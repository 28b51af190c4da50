/*
 * Tests how the spawner takes zombies from their pools, places them at spawn points, gives them
 * its current values and keeps its list of the living. Tests build the level, pools and points
 * first, then the spawner, and run a frame before spawning. Copies are reused, so the later tests
 * follow one zombie through death or an early return into its next life, checking that nothing of
 * the old life comes along.
 */
#include "combatants/ZombieArena.h"

#include "foundation/DependencyController.h"

#include <algorithm>
#include <set>

using namespace engine;

class EnemySpawnerTest : public ZombieArena
{
protected:
    /// Two Normal points and two Mutant points, and the spawner with its current values raised.
    void Level()
    {
        BuildLevel();
        Pools();
        Point({-12, 0, -12}, SpawnType::Normal);
        Point({12, 0, -12}, SpawnType::Mutant, 180);
        Point({-12, 0, 12}, SpawnType::Normal, 90);
        Point({12, 0, 12}, SpawnType::Mutant);
        m_Target = &Target({0, 1, -15});
        m_Spawner = &Spawner(m_Target);
        Frames(1);
        // Set after the spawner has had its first frame, so the zombies can carry these numbers
        // only if they are read at the time of the spawn.
        m_Spawner->zombieHP = 150;
        m_Spawner->zombieDamage = 20;
        m_Spawner->zombieSpeed = 2.5f;
        m_Spawner->zombieMaxSpeed = 6;
    }

    // Both place and facing must match. The dot product bound allows a facing error of about 0.8
    // degrees, so a copy left with another point's rotation fails.
    static bool AtOneOf(const GameObject& copy, const std::vector<Transform*>& points)
    {
        return std::any_of(points.begin(), points.end(),
                           [&](Transform* p)
                           {
                               return glm::distance(copy.GetTransform().Position(), p->Position()) < 1e-4f &&
                                      glm::dot(copy.GetTransform().Forward(), p->Forward()) > 0.9999f;
                           });
    }
};

TEST_F(EnemySpawnerTest, SpawnsTakeTheirOwnPoolsAndPointsWithTheCurrentValues)
{
    Level();
    EXPECT_TRUE(DependencyController::IsLoaded(EnemySpawner::kClassName));
    ASSERT_EQ(m_Spawner->SpawnPoints().size(), 2u);
    ASSERT_EQ(m_Spawner->MutantSpawnPoints().size(), 2u);
    // One row per kind lets the same loop check both tables. The pools are sets because the order
    // and the repeats of random draws do not matter.
    struct Kind
    {
        const char* name;
        bool mutant;
        std::set<std::string> pools;
    };
    const Kind kinds[] = {
        {"plain",
         false,
         {"Zombie1", "Zombie2", "Zombie3", "Zombie4", "Zombie5", "Zombie6", "Zombie7", "Zombie8"}},
        {"mutant", true, {"Bomber", "Brute", "Hunter", "SWAT", "Commando"}},
    };
    std::size_t live = 0;
    for (const Kind& kind : kinds)
    {
        SCOPED_TRACE(kind.name);
        std::set<std::string> seen;
        for (int i = 0; i < 40; ++i)
        {
            GameObject& copy = kind.mutant ? m_Spawner->SpawnRandomMutantZombieAtRandomPosition()
                                           : m_Spawner->SpawnRandomZombieAtRandomPosition();
            seen.insert(copy.Name());
            EXPECT_TRUE(
                AtOneOf(copy, kind.mutant ? m_Spawner->MutantSpawnPoints() : m_Spawner->SpawnPoints()));
            Enemy& zombie = *copy.GetComponent<Enemy>();
            EXPECT_EQ(zombie.MainHealth()->MaxValue(), 150);
            EXPECT_EQ(zombie.MainHealth()->Value(), 150);
            EXPECT_EQ(zombie.damage, 20);
            EXPECT_EQ(zombie.speed, 2.5f);
            EXPECT_EQ(zombie.maxSpeed, 6);
            EXPECT_EQ(zombie.Target(), &m_Target->Owner());
            // A new zombie is appended, so the latest spawn is at the back.
            EXPECT_EQ(m_Spawner->zombies.back().Get(), &zombie);
        }
        // Every name of its table and no other.
        EXPECT_EQ(seen, kind.pools);
        // Both kinds share one list: 40 entries after the plain pass, 80 after the mutants.
        live += 40;
        EXPECT_EQ(m_Spawner->zombies.size(), live);
    }
    // A frame must not drop living zombies from the list.
    Frames(1);
    EXPECT_EQ(m_Spawner->zombies.size(), live);
}

TEST_F(EnemySpawnerTest, IndicesOutsideTheirListAreRefusedAndOnePointIsAlwaysUsed)
{
    BuildLevel();
    Pools();
    // With one point of each kind, 0 is the only valid index, so 1 is just past the end and -1
    // just before the start.
    Point({5, 0, -12}, SpawnType::Normal);
    Point({12, 0, -12}, SpawnType::Mutant);
    m_Target = &Target({0, 1, -15});
    m_Spawner = &Spawner(m_Target);
    Frames(1);
    EXPECT_THROW(m_Spawner->SpawnRandomZombie(1), ArgumentOutOfRange);
    EXPECT_THROW(m_Spawner->SpawnRandomMutantZombie(-1), ArgumentOutOfRange);
    // A refused index must leave no zombie behind in the list.
    EXPECT_TRUE(m_Spawner->zombies.empty());
    // Repeated, since a random pick that could step outside a list of one might still hit the
    // right point once.
    for (int i = 0; i < 10; ++i)
    {
        EXPECT_TRUE(AtOneOf(m_Spawner->SpawnRandomZombieAtRandomPosition(), m_Spawner->SpawnPoints()));
        EXPECT_TRUE(
            AtOneOf(m_Spawner->SpawnRandomMutantZombieAtRandomPosition(), m_Spawner->MutantSpawnPoints()));
    }
}

TEST_F(EnemySpawnerTest, ADeadZombieLeavesTheListAndItsNextLifeGetsTheNewValues)
{
    Level();
    Enemy& zombie = *m_Spawner->SpawnRandomZombie(0).GetComponent<Enemy>();
    // Stays alive throughout, to show that a death removes only the zombie that died.
    Enemy& other = *m_Spawner->SpawnRandomZombie(1).GetComponent<Enemy>();
    const std::size_t listeners = zombie.OnDead().ListenerCount();
    EXPECT_EQ(listeners, 1u);
    // A marker value: the last check expects it unchanged, which shows that spawning does not
    // touch the reward.
    zombie.Owner().GetComponent<KillReward>()->points = 33;
    Frames(1);
    zombie.MainHealth()->Kill();
    Frames(1);
    ASSERT_EQ(m_Spawner->zombies.size(), 1u);
    EXPECT_EQ(m_Spawner->zombies[0].Get(), &other);
    EXPECT_EQ(zombie.OnDead().ListenerCount(), 0u);
    // The list lets go of the zombie within a frame of its death, but the body becomes inactive
    // later, so the test waits before asking for it again.
    Seconds(3.1);
    ASSERT_FALSE(zombie.Owner().ActiveSelf());

    m_Spawner->zombieHP = 180;
    m_Spawner->zombieDamage = 25;
    PoolManager& pools = *PoolManager::Instance();
    GameObject* again = nullptr;
    // The pool is picked at random, so the test draws until the same object comes back. Wrong
    // draws are returned to be available again, except the other zombie, which is still in play.
    // The limit ends the loop if the object never turns up, and the assertion after it reports
    // that.
    for (int tries = 0; tries < 100 && again != &zombie.Owner(); ++tries)
    {
        if (again && again != &other.Owner())
            pools.Return(*again);
        again = &m_Spawner->SpawnRandomZombie(0);
    }
    ASSERT_EQ(again, &zombie.Owner());
    EXPECT_EQ(zombie.MainHealth()->Value(), 180);
    EXPECT_FALSE(zombie.MainHealth()->isDead);
    EXPECT_EQ(zombie.damage, 25);
    // One listener and not two: the old life's was removed at death and the new spawn added its
    // own.
    EXPECT_EQ(zombie.OnDead().ListenerCount(), 1u);
    // The reward is the mode's to set; until then it stays.
    EXPECT_EQ(zombie.Owner().GetComponent<KillReward>()->points, 33);
}

/// A zombie handed back to its pool alive (the lab's elevator ride) leaves the live list, its
/// death listeners and its stun behind: its next life is counted once and moves.
TEST_F(EnemySpawnerTest, AZombieHandedBackAliveLeavesEverythingOfThatLifeBehind)
{
    Level();
    Enemy& zombie = *m_Spawner->SpawnRandomZombie(0).GetComponent<Enemy>();
    int deaths = 0;
    // A listener from outside the spawner. It must go with this life, or the kill at the end would
    // raise the count.
    zombie.OnDead().AddListener([&](Enemy&) { ++deaths; });
    Frames(1);
    // Far longer than the frame that follows, so the stun can end only through the return to the
    // pool, not by running out.
    zombie.Stun(30);
    ASSERT_TRUE(zombie.Stunned());
    PoolManager::Instance()->Return(zombie.Owner());
    Frames(1);
    EXPECT_TRUE(m_Spawner->zombies.empty());
    EXPECT_EQ(zombie.OnDead().ListenerCount(), 0u);
    EXPECT_FALSE(zombie.Stunned());

    GameObject* again = nullptr;
    for (int tries = 0; tries < 100 && again != &zombie.Owner(); ++tries)
    {
        if (again)
            PoolManager::Instance()->Return(*again);
        again = &m_Spawner->SpawnRandomZombie(0);
    }
    ASSERT_EQ(again, &zombie.Owner());
    EXPECT_EQ(m_Spawner->zombies.size(), 1u);
    EXPECT_EQ(zombie.OnDead().ListenerCount(), 1u); // the spawner's own, of this life
    // The kill must reach the spawner's new listener, which empties the list, and not the old
    // counter, which stays at 0.
    zombie.MainHealth()->Kill();
    Frames(1);
    EXPECT_EQ(deaths, 0);
    EXPECT_TRUE(m_Spawner->zombies.empty());
}
