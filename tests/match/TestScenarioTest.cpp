/*
 * Loads a real match, notes the player's points, gun and mutant count, then adds the scenario
 * component to the live scene and measures what it changes. The baselines have to be read after
 * the match has started and before the component exists, because every later expectation is
 * relative to them. One helper filters the spawner's zombies by kind, and the order of its result
 * is what separates new mutants from old.
 */
#include "support/GameFixture.h"

#include "combatants/Enemy.h"
#include "match/EnemySpawner.h"
#include "match/GameManager.h"
#include "match/PointSystem.h"
#include "match/Test.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "weapons/WeaponBase.h"
#include "weapons/WeaponManager.h"

#include <glm/glm.hpp>

using namespace engine;

namespace
{
std::vector<Enemy*> Mutants(const EnemySpawner& spawner)
{
    std::vector<Enemy*> mutants;
    for (const Ref<Enemy>& zombie : spawner.zombies)
        if (zombie && zombie->Kind() != ZombieKind::Plain)
            mutants.push_back(zombie.Get());
    return mutants;
}
} // namespace

// The developer's scenario dropped into a running match (as `tessarok-dev autoplay --scenario`
// does): 10000 points at once; a second later the RecAR15 in hand as the primary in place of the
// loadout's gun, and four mutants standing at the first mutant spawn point.
TEST_F(GameTest, TheTestScenarioGivesPointsThenTheRecAR15AndFourMutants)
{
    ASSERT_TRUE(BootToMenu());
    Eng().LoadScene("sv_proto");
    ASSERT_TRUE(RunUntil([] { return GameManager::Instance() && GameManager::Instance()->Started(); }));
    WeaponManager& weapons = *WeaponManager::Instance();
    EnemySpawner& spawner = *EnemySpawner::Instance();
    ASSERT_FALSE(spawner.MutantSpawnPoints().empty());
    WeaponBase* loadout = weapons.CurrentWeaponBase();
    ASSERT_NE(loadout, nullptr);
    // A loadout that already held this gun would let the later weapon checks pass without any
    // change.
    ASSERT_NE(loadout->WeaponName(), "RecAR15");
    const int points = PointSystem::Instance()->Points();
    const std::size_t mutants = Mutants(spawner).size();

    Eng().ActiveScene().CreateObject("Test").AddComponent<::Test>();
    Frames(2);
    EXPECT_EQ(PointSystem::Instance()->Points(), points + 10000);
    EXPECT_EQ(weapons.CurrentWeaponBase(), loadout) << "the gun changes after a second";
    EXPECT_EQ(Mutants(spawner).size(), mutants);

    Seconds(1.1);
    WeaponBase* rifle = weapons.CurrentWeaponBase();
    ASSERT_NE(rifle, nullptr);
    EXPECT_EQ(rifle->WeaponName(), "RecAR15");
    EXPECT_EQ(weapons.primaryWeapon, weapons.currentWeapon);
    EXPECT_EQ(weapons.PrimaryWeaponBase(), rifle);
    EXPECT_TRUE(rifle->Owner().ActiveSelf());
    EXPECT_FALSE(loadout->Owner().ActiveSelf());
    const std::vector<Enemy*> now = Mutants(spawner);
    ASSERT_EQ(now.size(), mutants + 4);
    const glm::vec3 spawn = spawner.MutantSpawnPoints()[0]->Position();
    // The filter keeps the spawner's order, so mutants added later follow the earlier ones: with 0
    // before, entries 0 to 3 are checked.
    for (std::size_t i = mutants; i < now.size(); ++i)
    {
        const glm::vec3 at = now[i]->GetTransform().Position();
        // Only x and z are compared, so a height difference between mutant and spawn point does
        // not count.
        EXPECT_LT(glm::distance(glm::vec2(at.x, at.z), glm::vec2(spawn.x, spawn.z)), 3.0f);
    }
}
