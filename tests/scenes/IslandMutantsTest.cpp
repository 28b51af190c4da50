#include "support/GameFixture.h"

#include "combatants/BomberZombie.h"
#include "combatants/BruteZombie.h"
#include "combatants/CommandoZombie.h"
#include "combatants/Health.h"
#include "combatants/HunterZombie.h"
#include "combatants/Player.h"
#include "combatants/SwatZombie.h"
#include "foundation/PoolManager.h"
#include "menus/MainScene.h"
#include "platform/core/GameObject.h"

#include <glm/gtc/quaternion.hpp>

using namespace engine;

namespace
{
template <class T>
bool Is(Enemy& zombie)
{
    return dynamic_cast<T*>(&zombie) != nullptr;
}
} // namespace

// The island's mutant pools hand out the mutants' own classes, which the Survival mode tells
// apart by their kind and class name; the bomber comes with its blast point, body and sound,
// and when it dies on the island's ground it bursts into the scene's blood burst and hurts a
// zombie beside it by the distance.
TEST_F(GameTest, TheIslandsMutantPoolsHandOutTheMutants)
{
    ASSERT_TRUE(BootToMenu());
    Eng().LoadScene("sv_island");
    ASSERT_TRUE(
        RunUntil([] { return PoolManager::Instance() && PoolManager::Instance()->GetPoolGroup("Brute"); }));
    PoolManager& pools = *PoolManager::Instance();

    struct Case
    {
        const char* pool;
        ZombieKind kind;
        const char* className;
        bool (*is)(Enemy&);
    };
    const Case cases[] = {
        {"Brute", ZombieKind::Brute, "BruteZombie", &Is<BruteZombie>},
        {"Bomber", ZombieKind::Bomber, "BomberZombie", &Is<BomberZombie>},
        {"Hunter", ZombieKind::Hunter, "HunterZombie", &Is<HunterZombie>},
        {"SWAT", ZombieKind::Swat, "SwatZombie", &Is<SwatZombie>},
        {"Commando", ZombieKind::Commando, "CommandoZombie", &Is<CommandoZombie>},
        {"Zombie3", ZombieKind::Plain, "Enemy", nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pool);
        Enemy& zombie = *pools.Get(c.pool, {0, -50, 0}, glm::quat(1, 0, 0, 0)).GetComponent<Enemy>();
        if (c.is)
        {
            EXPECT_TRUE(c.is(zombie));
        }
        EXPECT_EQ(zombie.Kind(), c.kind);
        EXPECT_EQ(zombie.TypeName(), c.className);
        if (auto* brute = dynamic_cast<BruteZombie*>(&zombie))
        {
            EXPECT_NE(brute->rageSound, nullptr);
        }
        pools.Return(zombie.Owner());
    }

    // Beside the player's start, a bomber and a zombie 2 units from it, on the island's ground.
    ASSERT_TRUE(RunUntil([] { return Player::Instance() != nullptr; }));
    const glm::vec3 feet = Player::Instance()->GetTransform().Position() - glm::vec3(0, 0.9f, 0);
    auto& bomber =
        *pools.Get("Bomber", feet + glm::vec3(0, 0, 3), glm::quat(1, 0, 0, 0)).GetComponent<BomberZombie>();
    Enemy& victim =
        *pools.Get("Zombie3", feet + glm::vec3(2, 0, 3), glm::quat(1, 0, 0, 0)).GetComponent<Enemy>();
    ASSERT_TRUE(bomber.explosionPoint);
    EXPECT_EQ(bomber.explosionPoint->Name(), "ExplosionPoint");
    ASSERT_TRUE(bomber.bodyMesh);
    EXPECT_EQ(bomber.bodyMesh->Name(), "Body");
    EXPECT_NE(bomber.explosionSound, nullptr);
    Frames(2);
    const float d = glm::distance(bomber.GetTransform().Position(), victim.GetTransform().Position());
    ASSERT_NEAR(d, 2, 0.2f);
    bomber.MainHealth()->TakeDamage(100000, DamageType::BallisticPistol);
    Frames(1);
    EXPECT_NEAR(victim.MainHealth()->Value(), 100 - 75 * (1 - d / 5 + 0.2f), 1e-2f) << "the blast reached it";
    EXPECT_FALSE(bomber.bodyMesh->ActiveSelf());
    int bursts = 0;
    for (const auto& copy : pools.GetPoolGroup("BloodExplosion")->objectList)
        bursts += copy->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(bursts, 1);
    EXPECT_EQ(Log::ErrorCount(), m_ErrorsAtStart);
}
